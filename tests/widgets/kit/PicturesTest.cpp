#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString sourcePath(const QString &relative)
{
    return TestEnvironment::sourceFolder() + u'/' + relative;
}

QStringList expandVariants(const QString &path)
{
    const qsizetype open = path.indexOf(u'{'), close = path.indexOf(u'}');
    if (open < 0 || close < open)
        return {path};
    QStringList paths;
    for (const QString &alternative : path.mid(open + 1, close - open - 1).split(u','))
        paths << path.left(open) + alternative + path.mid(close + 1);
    return paths;
}

struct ListedPicture
{
    QString path;
    QSize size;
};

// The pictures of one list: path and size of every line, with its variants.
QList<ListedPicture> listedPictures(const QString &listFile)
{
    QList<ListedPicture> pictures;
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pictures;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u'$'))
            continue;
        const QStringList tokens = line.split(space);
        const QStringList size = tokens.value(1).split(u'x');
        for (const QString &path : expandVariants(tokens.first()))
            pictures.append({path, QSize(size.value(0).toInt(), size.value(1).toInt())});
    }
    return pictures;
}

// Every resource path the lists and the committed resource files give, with ":/".
QSet<QString> knownResources()
{
    QSet<QString> known;
    QDirIterator lists(sourcePath("resources"), {"pictures.list"}, QDir::Files, QDirIterator::Subdirectories);
    while (lists.hasNext()) {
        for (const ListedPicture &picture : listedPictures(lists.next()))
            known.insert(QStringLiteral(":/") + picture.path);
    }
    QDirIterator files(sourcePath("resources"), QDir::Files, QDirIterator::Subdirectories);
    static const QRegularExpression committed(QStringLiteral("^resources/[^/]+(?:/[^/]+)*?/files/(.+)$"));
    while (files.hasNext()) {
        const QString relative = QDir(TestEnvironment::sourceFolder()).relativeFilePath(files.next());
        if (const auto match = committed.match(relative); match.hasMatch())
            known.insert(QStringLiteral(":/") + match.captured(1));
        // Translations are compiled at build time and embedded at the resource root under their own name.
        if (relative.endsWith(QLatin1String(".ts")))
            known.insert(QStringLiteral(":/") + QFileInfo(relative).completeBaseName() + QStringLiteral(".qm"));
    }
    return known;
}

// Every ":/..." path that the code and the style sheets name, with the file where it stands.
QList<QPair<QString, QString>> namedResources()
{
    QList<QPair<QString, QString>> named;
    static const QRegularExpression path(QStringLiteral("(?<=[\"'(>]):/[^\"')<\\s]+"));
    for (const char *folder : {"src", "resources"}) {
        QDirIterator it(
            sourcePath(folder), {"*.cpp", "*.h", "*.ui", "*.qss", "*.css"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const auto &match : path.globalMatch(text))
                named.append({match.captured(), QDir(TestEnvironment::sourceFolder()).relativeFilePath(it.filePath())});
        }
    }
    return named;
}

bool exists(const QSet<QString> &known, const QString &path)
{
    return known.contains(path) || QFile::exists(path);
}

// A path with placeholders stands for its theme variants (one placeholder before the extension: "" and "_light",
// or the state words of the top bar); a placeholder elsewhere stands for a name that at least one resource must
// match. A program's translations are looked up by language number, and most languages have none.
QString missingVariant(const QSet<QString> &known, const QString &pattern)
{
    if (!pattern.contains(u'%'))
        return exists(known, pattern) ? QString() : pattern;
    if (pattern.endsWith(QLatin1String(".qm")))
        return {};
    if (pattern.contains(QRegularExpression(QStringLiteral("%\\d\\.[a-z]+$"))) && pattern.count(u'%') == 1) {
        const QList<QStringList> families = {{"", "_light"}, {"checked", "normal", "light", "hover"}};
        for (const QStringList &family : families) {
            if (std::all_of(family.begin(), family.end(),
                    [&](const QString &word) { return exists(known, QString(pattern).arg(word)); }))
                return {};
        }
        return pattern.arg(QString()) + QStringLiteral(" or its \"_light\" variant");
    }
    QString expression = QRegularExpression::escape(pattern);
    // escape() has put a backslash before each "%".
    expression.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral("[^/]*"));
    const QRegularExpression wildcard(QStringLiteral("^") + expression + u'$');
    const bool any
        = std::any_of(known.begin(), known.end(), [&](const QString &k) { return wildcard.match(k).hasMatch(); });
    return any ? QString() : pattern;
}

} // namespace

TEST(Pictures, EveryResourcePathTheCodeNamesExists)
{
    const QSet<QString> known = knownResources();
    const auto named = namedResources();
    ASSERT_FALSE(named.isEmpty()) << "no resource path found under " << qPrintable(sourcePath("src"));
    for (const auto &[path, file] : named) {
        // The main program's translations are optional: without one the interface shows its source texts.
        if (path.startsWith(QLatin1String(":/translation/")))
            continue;
        const QString missing = missingVariant(known, path);
        EXPECT_TRUE(missing.isEmpty()) << qPrintable(file) << ": " << qPrintable(missing);
    }
}

// The libraries' resources all land under ":/" in one program, where one of two pictures of the same path hides
// the other: a path listed by several lists must be drawn alike by each (palette names and theme variants
// resolved), or the page that meant the hidden one shows the other.
TEST(Pictures, APathListedTwiceIsTheSamePictureInEveryList)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression name(QStringLiteral("\\$[A-Za-z]+"));
    QHash<QString, QString> palette;
    QFile paletteFile(sourcePath("resources/palette.list"));
    ASSERT_TRUE(paletteFile.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!paletteFile.atEnd()) {
        const QString line = QString::fromUtf8(paletteFile.readLine()).trimmed();
        if (const qsizetype equals = line.indexOf(u'='); line.startsWith(u'$') && equals > 0)
            palette.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    const auto resolve = [&](QString spec, int variant) {
        for (int round = 0; round < 4 && spec.contains(u'$'); ++round) {
            QString next;
            qsizetype from = 0;
            for (auto it = name.globalMatch(spec); it.hasNext();) {
                const auto match = it.next();
                next
                    += spec.mid(from, match.capturedStart() - from) + palette.value(match.captured(), match.captured());
                from = match.capturedEnd();
            }
            spec = next + spec.mid(from);
        }
        QStringList tokens = spec.split(space, Qt::SkipEmptyParts);
        for (QString &token : tokens) {
            const qsizetype equals = token.indexOf(u'=');
            const QStringList alternatives = token.mid(equals + 1).split(u'|');
            token = token.left(equals + 1) + alternatives.value(std::min<qsizetype>(variant, alternatives.size() - 1));
        }
        return tokens.join(u' ');
    };
    QHash<QString, QPair<QString, QString>> drawn; // path: spec, list
    int shared = 0;
    QDirIterator lists(sourcePath("resources"), {"pictures.list"}, QDir::Files, QDirIterator::Subdirectories);
    while (lists.hasNext()) {
        const QString listFile = lists.next();
        QFile file(listFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(listFile);
        const QString list = QDir(sourcePath("resources")).relativeFilePath(listFile);
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u'$'))
                continue;
            const QString path = line.section(space, 0, 0);
            const QString spec = line.section(space, 1);
            const QStringList paths = expandVariants(path);
            for (int variant = 0; variant < paths.size(); ++variant) {
                const QString picture = resolve(spec, variant);
                if (const auto known = drawn.constFind(paths[variant]); known != drawn.constEnd()) {
                    ++shared;
                    EXPECT_EQ(known->first, picture) << qPrintable(paths[variant]) << " in "
                                                     << qPrintable(known->second) << " and " << qPrintable(list);
                } else {
                    drawn.insert(paths[variant], {picture, list});
                }
            }
        }
    }
    EXPECT_GT(drawn.size(), 100);
    EXPECT_GT(shared, 0) << "the log-in dialog's tick is listed by the measurement pages too";
}

TEST(Pictures, TheKitsPicturesAreCompiledInAtTheirListedSizes)
{
    const auto pictures = listedPictures(sourcePath("resources/widgets/pictures.list"));
    ASSERT_GT(pictures.size(), 100);
    for (const ListedPicture &picture : pictures) {
        const QImage image(QStringLiteral(":/") + picture.path);
        ASSERT_FALSE(image.isNull()) << qPrintable(picture.path);
        EXPECT_EQ(image.size(), picture.size) << qPrintable(picture.path);
        bool painted = false;
        for (int y = 0; y < image.height() && !painted; ++y) {
            for (int x = 0; x < image.width() && !painted; ++x)
                painted = qAlpha(image.pixel(x, y)) > 0;
        }
        EXPECT_TRUE(painted) << qPrintable(picture.path) << " is empty";
    }
}

TEST(Pictures, DialogBackgroundsAreDarkWithTransparentCorners)
{
    // Translucent windows show the desktop where these are transparent; their texts are white in both themes.
    for (const char *name : {"form_bg_01_icon", "form_bg_02_icon", "form_bg_03_icon", "form_bg_04_icon",
             "form_bg_06_icon", "menu_bg_img"}) {
        const QImage image(QStringLiteral(":/imgs/dialog/%1.png").arg(QLatin1String(name)));
        ASSERT_FALSE(image.isNull()) << name;
        const int w = image.width() - 1, h = image.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << name;
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_GT(middle.alpha(), 200) << name;
        EXPECT_LT(middle.lightness(), 70) << name;
    }
}
