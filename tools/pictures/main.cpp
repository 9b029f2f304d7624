// Renders picture lists into PNG files at build time; a path ending in ".svg" gets an SVG document that holds
// the rendered picture, for the places that load an icon by that name.
//   klv_pictures <icon folder> <output folder> <list>...
// Every list may use the macros of the lists before it; only the pictures of the last list are written.

#include "Layers.h"
#include "PictureList.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSet>

#include <cstdio>

namespace {

int failWith(const QString &message)
{
    std::fprintf(stderr, "klv_pictures: %s\n", qPrintable(message));
    return 1;
}

bool render(const PictureEntry &entry, const QString &iconFolder, QImage &image, QString &error)
{
    image = QImage(entry.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    LayerPainter layers(painter, entry.size, iconFolder);
    for (const QStringList &layer : entry.layers) {
        if (!layers.paint(layer)) {
            error = QStringLiteral("%1: %2: %3").arg(entry.origin, entry.path, layers.error());
            return false;
        }
    }
    return true;
}

// The picture as an SVG document of its size that shows it.
QByteArray svgDocument(const QImage &image)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    const QByteArray size
        = QStringLiteral("width=\"%1\" height=\"%2\"").arg(image.width()).arg(image.height()).toLatin1();
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + size
        + " viewBox=\"0 0 " + QByteArray::number(image.width()) + ' ' + QByteArray::number(image.height())
        + "\"><image " + size + " xlink:href=\"data:image/png;base64," + png.data().toBase64() + "\"/></svg>\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return failWith(QStringLiteral("usage: klv_pictures <icon folder> <output folder> <list>..."));
    const QString iconFolder = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[2]));

    PictureList lists;
    qsizetype ownFirst = 0;
    for (int i = 3; i < argc; ++i) {
        ownFirst = lists.entries().size();
        if (!lists.read(QString::fromLocal8Bit(argv[i])))
            return failWith(lists.error());
    }

    QSet<QString> written;
    for (qsizetype i = ownFirst; i < lists.entries().size(); ++i) {
        const PictureEntry &entry = lists.entries()[i];
        const bool svg = entry.path.endsWith(".svg");
        if (entry.path.startsWith(u'/') || entry.path.contains(QStringLiteral(".."))
            || !(svg || entry.path.endsWith(".png")))
            return failWith(
                QStringLiteral("%1: \"%2\" is not a relative .png or .svg path").arg(entry.origin, entry.path));
        if (written.contains(entry.path))
            return failWith(QStringLiteral("%1: \"%2\" is listed twice").arg(entry.origin, entry.path));
        written.insert(entry.path);

        QImage image;
        QString error;
        if (!render(entry, iconFolder, image, error))
            return failWith(error);
        const QString fileName = output.filePath(entry.path);
        QDir().mkpath(QFileInfo(fileName).path());
        QSaveFile file(fileName);
        const bool saved = svg ? file.open(QIODevice::WriteOnly) && file.write(svgDocument(image)) > 0
                               : file.open(QIODevice::WriteOnly) && image.save(&file, "PNG");
        if (!saved || !file.commit())
            return failWith(fileName + QStringLiteral(": cannot be written"));
    }
    return 0;
}
