/*
 * Turns the scrambled containers and the plain pictures of the data folder into usable content.
 * DocumentContainer::open does the reading, descrambling and checking for both container
 * extensions and reports the outcome as a Failure. openFileMac and openJmpp then narrow the result
 * by the kind in the header and translate a failure into an error text or a trace suffix.
 * openPngJpg goes past the container and shares just the image decoding with openJmpp. Nothing is
 * kept between calls.
 */
#include "datafiles/Documents.h"

#include "core/TextUtils.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/Scrambling.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <memory>

namespace DocumentContainer {

Opened open(const QString &name, const QString &extension)
{
    Opened result;
    const QString fileName = name + u'.' + extension;
    const auto path = dataFilePath(fileName);
    // value_or lets the QFile be constructed even when no path was found; the test of path comes
    // first in the condition, so open is not tried then.
    QFile file(path.value_or(QString()));
    if (!path || !file.open(QIODevice::ReadOnly)) {
        result.failure = Failure::Open;
        return result;
    }
    QByteArray bytes = file.readAll();
    const qsizetype size = bytes.size();
    // At 72 bytes or fewer there is no room for a payload. Passing this check also means that the
    // header and trailer cut out below are complete and do not overlap.
    if (size <= HeaderSize + TrailerSize) {
        result.failure = Failure::Size;
        return result;
    }
    const ContainerOffsets offsets = containerOffsets(name, *path);
    QByteArray header = bytes.left(HeaderSize);
    CKolFileRW::decodeData(header, offsets.header);
    const qint32 length = qFromLittleEndian<qint32>(header.constData());
    QByteArray trailer = bytes.right(TrailerSize);
    // The trailer's offset depends on the length stored in the header, so the header has to be
    // descrambled first.
    CKolFileRW::decodeData(trailer, offsets.trailer(length));
    // A digest text shorter than the trailer ends at a NUL; a full MD5 text of 32 characters
    // leaves no room for one, and then the whole trailer is the digest.
    const qsizetype nul = trailer.indexOf('\0');
    const QString digest = QString::fromLatin1(nul < 0 ? trailer : trailer.left(nul));
    // The digest covers the 40 header bytes after descrambling. It does not cover the payload, so
    // damage there shows only when the PDF or image is decoded.
    const QString expected
        = CKolFunction::md5OfBytes(reinterpret_cast<const uchar *>(header.constData()), int(HeaderSize));
    // Set before the check, so kind is filled in on a Check failure too; it counts only when
    // failure is None.
    result.kind = qFromLittleEndian<quint32>(header.constData() + 36);
    // A file of 1072 bytes must claim a length of 1000, which is 1072 - 40 - 32. A negative length
    // can never match, since size is above 72 here.
    if (digest.compare(expected, Qt::CaseInsensitive) != 0 || qint64(length) != size - HeaderSize - TrailerSize) {
        result.failure = Failure::Check;
        return result;
    }
    result.payload = bytes.mid(HeaderSize, length);
    CKolFileRW::decodeData(result.payload, offsets.payload);
    return result;
}

} // namespace DocumentContainer

namespace {

// Decodes from memory, the given format only.
bool loadImage(const QByteArray &bytes, const char *format, QImage *image)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer, format);
    // Keeps the reader to the given format, so JPEG bytes offered as "png" fail instead of being
    // recognised by their content.
    reader.setDecideFormatFromContent(false);
    *image = reader.read();
    return !image->isNull();
}

} // namespace

namespace CKolFileRW {

QByteArray *openFileMac(const QString &name, int *length, QString *error)
{
    QString traceName = QStringLiteral("CKolFileRW::openFileMac");
    FunctionTrace trace(traceName);
    *length = 0;
    DocumentContainer::Opened opened = DocumentContainer::open(name, QStringLiteral("jmpf"));
    // A container that is intact but of another kind is handled like a failed check and so ends in
    // the default branch below.
    if (opened.failure == DocumentContainer::Failure::None && opened.kind != DocumentContainer::PdfOrPng)
        opened.failure = DocumentContainer::Failure::Check;
    switch (opened.failure) {
    case DocumentContainer::Failure::None:
        break;
    case DocumentContainer::Failure::Open:
        *error = QStringLiteral("open error");
        return nullptr;
    default:
        *error = QStringLiteral("file length error");
        return nullptr;
    }
    *length = int(opened.payload.size());
    // The move may leave the payload empty, which is why its size is taken before.
    return new QByteArray(std::move(opened.payload));
}

QByteArray *openJmpf(const QString &name, int *length, QString *error)
{
    QString traceName = QStringLiteral("CKolFileRW::openJmpf");
    FunctionTrace trace(traceName);
    return openFileMac(name, length, error);
}

bool openJmpp(const QString &name, QImage *image)
{
    QString traceName = QStringLiteral("CKolFileRW::openJmpp");
    FunctionTrace trace(traceName);
    const DocumentContainer::Opened opened = DocumentContainer::open(name, QStringLiteral("jmpp"));
    switch (opened.failure) {
    case DocumentContainer::Failure::Open:
        traceName += QStringLiteral(",文件打开失败");
        return false;
    case DocumentContainer::Failure::Size:
        traceName += QStringLiteral(",文件大小错误");
        return false;
    case DocumentContainer::Failure::Check:
        traceName += QStringLiteral(",文件校验失败");
        return false;
    case DocumentContainer::Failure::None:
        break;
    }
    // In a ".jmpp" the PdfOrPng value stands for a PNG, while openFileMac takes the same value in
    // a ".jmpf" for a PDF. Other kinds give no format and are refused.
    const char *format = opened.kind == DocumentContainer::PdfOrPng ? "png"
        : opened.kind == DocumentContainer::Jpeg                    ? "jpg"
                                                                    : nullptr;
    if (!format) {
        traceName += QStringLiteral(",文件校验失败");
        return false;
    }
    traceName += u',' + QLatin1String(format);
    return loadImage(opened.payload, format, image);
}

bool openPngJpg(const QString &name, QImage *image)
{
    QString traceName = QStringLiteral("CKolFileRW::openPngJpg");
    FunctionTrace trace(traceName);
    const auto path = dataFilePath(name);
    QFile file(path.value_or(QString()));
    if (!path || !file.open(QIODevice::ReadOnly)) {
        traceName += QStringLiteral(",文件打开失败");
        return false;
    }
    // The comparison is case-sensitive: "a.png" is decoded as PNG, "A.PNG" gets no format and the
    // call returns false.
    const char *format = name.contains(QLatin1String(".png")) ? "png"
        : name.contains(QLatin1String(".jpg"))                ? "jpg"
                                                              : nullptr;
    if (!format) {
        traceName += QStringLiteral(",文件校验失败");
        return false;
    }
    traceName += u',' + QLatin1String(format);
    return loadImage(file.readAll(), format, image);
}

} // namespace CKolFileRW
