/*
 * Checks the free helpers of CKolFunction for text, digests, hex, splitting, wrapping and sorting
 * against fixed results. Tables of input and expected output carry the plain cases, and a failing
 * row prints its input. The digest and folder tests work in the application folder that
 * TestEnvironment supplies. The wrapping test reuses one widget, so its steps depend on the size
 * and font set just before.
 */
#include "core/TextUtils.h"

#include "support/TestEnvironment.h"

#include "LogCapture.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

using namespace CKolFunction;

TEST(TextUtils, FirstCharBucket)
{
    const struct
    {
        const char *text;
        // The first lower-case letter or digit decides: a to z give 1 to 26, a digit gives 100
        // plus its value. Other characters are passed over, so "Xa" gives 1 and "-9z" gives 109; a
        // text with neither gives 0.
        int bucket;
    } cases[] = {{"ABC", 0}, {"Xa", 1}, {"-9z", 109}, {"", 0}, {"z", 26}, {"0", 100}, {"中文b", 2}, {"É-", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(firstCharIndex(QString::fromUtf8(c.text)), c.bucket) << c.text;
}

TEST(TextUtils, GroundNets)
{
    for (const char *name : {"GND", "GND1", "GND7", "GND9"})
        EXPECT_TRUE(isGroundNet(name)) << name;
    for (const char *name : {"GND0", "gnd", "GND10", " GND", "GND ", "", "AGND", "GNDA"})
        EXPECT_FALSE(isGroundNet(name)) << name;
}

TEST(TextUtils, DigestsAreUpperCaseMd5)
{
    EXPECT_EQ(md5OfString(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(md5OfString("abc"), "900150983CD24FB0D6963F7D28E17F72");
    const QByteArray gbk("\xd6\xd0\xce\xc4", 4);
    EXPECT_EQ(md5OfString(QString::fromUtf8("中文")), md5OfBytes(reinterpret_cast<const uchar *>(gbk.data()), 4))
        << "a text's digest is that of its GBK bytes";
    EXPECT_EQ(md5OfBytes(reinterpret_cast<const uchar *>("abc"), 3), "900150983CD24FB0D6963F7D28E17F72");

    const QString path = TestEnvironment::applicationFolder() + "/digest.bin";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    EXPECT_EQ(md5OfFile(path), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(md5OfFile(path + ".missing"), "");
    EXPECT_EQ(md5OfFile(TestEnvironment::applicationFolder()), "") << "a folder cannot be read";
}

TEST(TextUtils, HexTexts)
{
    const uchar bytes[] = {0x00, 0xff, 0x12, 0xab};
    EXPECT_EQ(toHexString(bytes, 2), "00ff");
    EXPECT_EQ(toHexString(bytes, 4), "00ff12ab");
    EXPECT_EQ(reverseOrder("abc"), "cba");
    EXPECT_EQ(toOrderHexStringReverse(QString::fromLatin1("\x12")), "21");
    // The hex digits are reversed one by one, not byte by byte, which would give C4CED0D6.
    EXPECT_EQ(toOrderHexStringReverse(QString::fromUtf8("中文")), "4CEC0D6D") << "D6D0CEC4 reversed";
}

TEST(TextUtils, NumbersAsTextWithTheirOwnLogLine)
{
    LogCapture log;
    EXPECT_EQ(PtrToStr(0), "0");
    EXPECT_TRUE(log.next().startsWith("CKolFunction::PtrToStr(*ThreadName="));
    EXPECT_TRUE(log.next().startsWith("0(*ThreadName="));
    EXPECT_EQ(PtrToStr(std::numeric_limits<quint64>::max()), "18446744073709551615");
}

TEST(TextUtils, SplitKeepsInnerEmptyPieces)
{
    const struct
    {
        const char *text;
        // An empty piece counts when a separator follows it; the empty rest after a last separator
        // is dropped. So "a,,b," gives three pieces, "," gives one empty piece and an empty text
        // gives none.
        QStringList pieces;
    } cases[] = {
        {"a,,b,", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"", {}},
        {",", {""}},
        {"abc", {"abc"}},
        {"a,b", {"a", "b"}},
    };
    for (const auto &c : cases) {
        QStringList out {"kept"};
        splitTextBy(',', QString::fromLatin1(c.text), out);
        EXPECT_EQ(out, QStringList {"kept"} + c.pieces) << c.text;
    }
}

TEST(TextUtils, DistanceToSegment)
{
    const struct
    {
        QPointF p, a, b;
        // Where the perpendicular foot lies outside the segment, the nearer end counts: (13,4) is
        // 3 across and 4 up from (10,0), hence 5 and not 4. The first row is a segment of length
        // zero.
        double distance;
    } cases[] = {
        {{3, 4}, {0, 0}, {0, 0}, 5},
        {{5, 3}, {0, 0}, {10, 0}, 3},
        {{13, 4}, {0, 0}, {10, 0}, 5},
        {{-3, -4}, {0, 0}, {10, 0}, 5},
        {{0, 0}, {-1, 1}, {1, 1}, 1},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(pointToSegmentDistance(c.p, c.a, c.b), c.distance) << c.p.x() << "," << c.p.y();
}

TEST(TextUtils, WrapBreaksWhereTheWidgetEnds)
{
    QWidget widget;
    QFont font = widget.font();
    // The measuring copy is set to 13 pixels while the widget keeps its own size, so the limits
    // below hold only as long as wrapTextToWidth measures at 13 pixels too.
    font.setPixelSize(13);
    const QFontMetrics metrics(font);

    widget.resize(1000, 20);
    EXPECT_EQ(wrapTextToWidth(&widget, "short"), "short");

    widget.resize(1, 20);
    EXPECT_EQ(wrapTextToWidth(&widget, "abc"), "\na\nb\nc") << "narrower than one character";

    const QString text = "0123456789012345678901234567890123456789";
    widget.resize(metrics.boundingRect("0123456789").width() + 1, 20);
    const QStringList lines = wrapTextToWidth(&widget, text).split('\n');
    EXPECT_EQ(lines.join(""), text);
    ASSERT_GT(lines.size(), 1);
    for (const QString &line : lines)
        EXPECT_LT(metrics.boundingRect(line).width(), widget.width()) << line.toStdString();

    // Words are kept whole: a line ends at its last space.
    widget.resize(metrics.boundingRect("Charging t").width() + 1, 20);
    // The width has room up to the first "t" of "test", so the break moves back to the space, and
    // the line feed replaces it.
    EXPECT_EQ(wrapTextToWidth(&widget, "Charging test"), "Charging\ntest");
    EXPECT_EQ(wrapTextToWidth(&widget, "Flash data lookup"), "Flash data\nlookup");

    // A text wrapped once is wrapped anew at another width or in another font.
    widget.resize(1000, 20);
    EXPECT_EQ(wrapTextToWidth(&widget, "Charging test"), "Charging test");
    widget.resize(metrics.boundingRect("Charging t").width() + 1, 20);
    QFont wider = widget.font();
    // Spacing widens the text by 4 pixels a character at an unchanged pixel size and widget width,
    // so a result remembered by text, width and size alone would be wrong here.
    wider.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    widget.setFont(wider);
    wider.setPixelSize(13);
    const QString spaced = wrapTextToWidth(&widget, "Charging test");
    EXPECT_NE(spaced, "Charging\ntest");
    for (const QString &line : spaced.split('\n'))
        EXPECT_LT(QFontMetrics(wider).boundingRect(line).width(), widget.width()) << line.toStdString();
}

TEST(TextUtils, SortOrders)
{
    QStringList texts {"b", "a", "B", "c"};
    std::sort(texts.begin(), texts.end(), compareStringsDescending);
    EXPECT_EQ(texts, (QStringList {"c", "b", "a", "B"}));
    // std::sort needs a strict order: equal texts must compare false, or its behaviour is
    // undefined.
    EXPECT_FALSE(compareStringsDescending("a", "a"));

    QList<QPair<QString, qint8>> signalList {{"x", 5}, {"y", -3}, {"z", 0}};
    std::sort(signalList.begin(), signalList.end(), compareByNumber);
    // Ascending by signed value; read as unsigned, -3 would be 253 and come last.
    EXPECT_EQ(signalList.first().first, "y");
    EXPECT_EQ(signalList.last().first, "x");
}

TEST(TextUtils, FilesAndFolders)
{
    EXPECT_EQ(appDirPath(), TestEnvironment::applicationFolder());
    EXPECT_TRUE(fileExists(appDirPath()));
    EXPECT_FALSE(fileExists(appDirPath() + "/none"));
}
