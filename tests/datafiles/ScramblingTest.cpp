#include "datafiles/Scrambling.h"
#include "datafiles/Inflation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

// The table is generated from a fixed seed by our own shuffle; this freezes it.
constexpr char FrozenDigest[] = "3f5f41ab71e86d0dddb42f3513fb36ee8a74c0eb3a7983193543293debb23c51";

TEST(Scrambling, TableIsFrozenAndEachRowIsUndoneByItsPartner)
{
    const uchar *table = substitutionTable();
    const QByteArray bytes(reinterpret_cast<const char *>(table), 256 * 256);
    // Files written with one table can only be read with the same table.
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), QByteArray(FrozenDigest));
    for (int row = 0; row < 128; ++row) {
        for (int b = 0; b < 256; ++b)
            ASSERT_EQ(table[(row + 128) * 256 + table[row * 256 + b]], b) << row;
    }
}

TEST(Scrambling, RoundTripsEveryLengthAndOffset)
{
    for (const qsizetype length : {0, 1, 127, 128, 129, 70000}) {
        for (const qint32 offset : {0, 10, 17, 29, 30, 1000003}) {
            QByteArray data(length, '\0');
            QRandomGenerator(uint(length + offset)).fillRange(reinterpret_cast<quint32 *>(data.data()), length / 4);
            QByteArray copy = data;
            CKolFileRW::encodeData(copy, offset);
            if (length > 16) {
                EXPECT_NE(copy, data);
            }
            CKolFileRW::decodeData(copy, offset);
            EXPECT_EQ(copy, data) << length << " " << offset;
        }
    }
}

TEST(Scrambling, FirstRowDependsOnLengthAndOffset)
{
    const uchar *table = substitutionTable();
    struct Case
    {
        qsizetype length;
        int firstRow;
    } cases[] = {{118, 0}, {119, 1}, {1, 11}};
    for (const Case &c : cases) {
        QByteArray data(c.length, '\x05');
        CKolFileRW::encodeData(data, 10);
        EXPECT_EQ(uchar(data[0]), table[c.firstRow * 256 + 5]) << c.length;
    }
    // Starting at row 1, the 128th byte wraps from row 127 back to row 0.
    QByteArray data(247, '\x07');
    CKolFileRW::encodeData(data, 10);
    EXPECT_EQ(uchar(data[126]), table[127 * 256 + 7]);
    EXPECT_EQ(uchar(data[127]), table[0 * 256 + 7]);
}

TEST(Inflation, SafeUncompressTakesBareOrPrefixedStreamsAndRefusesTruncatedOnes)
{
    const QByteArray text = QByteArray("电路图数据").repeated(300);
    const QByteArray stream = qCompress(text).mid(4); // bare zlib stream, first byte 0x78
    QByteArray littleEndian(4, '\0');
    qToLittleEndian<qint32>(qint32(text.size()), littleEndian.data());
    EXPECT_EQ(CKolFileRW::safeUncompress(stream, Inflated::Package), text);
    EXPECT_EQ(CKolFileRW::safeUncompress(littleEndian + stream, Inflated::Package), text);
    EXPECT_TRUE(CKolFileRW::safeUncompress(stream.left(stream.size() / 2), Inflated::Package).isEmpty());
    EXPECT_TRUE(CKolFileRW::safeUncompress(QByteArray(), Inflated::Package).isEmpty());
}

TEST(Inflation, EachKindIsBoundedAndAFileOverItsBoundIsRefused)
{
    const qint64 log = inflationBound(Inflated::UpdateLog);
    const qint64 package = inflationBound(Inflated::Package);
    const QByteArray logStream = qCompress(QByteArray(log + 1, '\0')).mid(4);
    const QByteArray packageFile = qCompress(QByteArray(package + 1, '\0'));
    // The same stream claiming a single byte: the claim passes, the stream must still stop at the bound.
    const QByteArray understated = QByteArray("\0\0\0\1", 4) + packageFile.mid(4);
    // A claimed size just over the bound in front of a stream long enough for the claim: nothing may be
    // allocated for it. 0x10000078 starts with 0x78, so that only the third way of the robust reader takes it.
    const auto claiming = [](qint32 size, bool bigEndian) {
        QByteArray prefix(4, '\0');
        if (bigEndian)
            qToBigEndian<qint32>(size, prefix.data());
        else
            qToLittleEndian<qint32>(size, prefix.data());
        return prefix + qCompress(QByteArray("model")).mid(4) + QByteArray(300000, 'x');
    };
    const struct
    {
        const char *name;
        std::function<QByteArray()> inflate;
        qint64 size; // -1: refused
    } cases[] = {
        {"log over its bound", [&] { return inflateZlibStream(logStream, Inflated::UpdateLog); }, -1},
        {"log prefixed", [&] { return CKolFileRW::safeUncompress(logStream, Inflated::UpdateLog); }, -1},
        {"log as a package", [&] { return inflateZlibStream(logStream, Inflated::Package); }, log + 1},
        {"log at its bound",
            [&] { return inflateZlibStream(qCompress(QByteArray(log, '\0')).mid(4), Inflated::UpdateLog); }, log},
        {"package over its bound", [&] { return plainUncompress(packageFile, Inflated::Package); }, -1},
        {"package robust", [&] { return CKolFileRW::uncompressRobust(packageFile, "p", Inflated::Package); }, -1},
        {"package as a board", [&] { return plainUncompress(packageFile, Inflated::Board); }, package + 1},
        {"package understating its size", [&] { return plainUncompress(understated, Inflated::Package); }, -1},
        {"package understating, robust",
            [&] { return CKolFileRW::uncompressRobust(understated, "p", Inflated::Package); }, -1},
        {"understated package as a board", [&] { return plainUncompress(understated, Inflated::Board); }, package + 1},
        {"model claiming more",
            [&] {
                return plainUncompress(claiming(qint32(inflationBound(Inflated::Model) + 1), true), Inflated::Model);
            },
            -1},
        {"board claiming more",
            [&] { return CKolFileRW::uncompressRobust(claiming(0x10000078, false), "b", Inflated::Board); }, -1},
    };
    ASSERT_LT(inflationBound(Inflated::Board), 0x10000078);
    for (const auto &c : cases) {
        const QByteArray out = c.inflate();
        EXPECT_EQ(out.isEmpty() ? -1 : out.size(), c.size) << c.name;
    }
}

namespace {

const QByteArray &boardText()
{
    static const QByteArray text = QByteArray("board").repeated(1000);
    return text;
}

// The board text's zlib stream behind a little-endian size.
QByteArray sized(qint32 n)
{
    QByteArray prefix(4, '\0');
    qToLittleEndian<qint32>(n, prefix.data());
    return prefix + qCompress(boardText()).mid(4);
}

} // namespace

TEST(Inflation, RobustTriesThreeWaysAndRefusesImpossibleSizes)
{
    const QByteArray &text = boardText();
    EXPECT_EQ(CKolFileRW::uncompressRobust(qCompress(text), QStringLiteral("a"), Inflated::Board), text);
    // A little-endian size in front: the second way skips the prefix.
    EXPECT_EQ(CKolFileRW::uncompressRobust(sized(0), QStringLiteral("b"), Inflated::Board), text);
    // Random bytes, an empty input and a claimed size the input could never inflate to give nothing.
    EXPECT_TRUE(
        CKolFileRW::uncompressRobust(QByteArray("\x01\x02\x03\x04garbage!", 12), QStringLiteral("c"), Inflated::Board)
            .isEmpty());
    EXPECT_TRUE(CKolFileRW::uncompressRobust(QByteArray(), QStringLiteral("d"), Inflated::Board).isEmpty());
    // A size whose first byte is 0x78 defeats the second way; the third fills exactly that many bytes.
    const QByteArray third = CKolFileRW::uncompressRobust(sized(0x1478), QStringLiteral("f"), Inflated::Board);
    ASSERT_EQ(third.size(), 0x1478);
    EXPECT_EQ(third.left(text.size()), text);
    EXPECT_EQ(third.mid(text.size()), QByteArray(0x1478 - text.size(), '\0'));
    EXPECT_TRUE(CKolFileRW::uncompressRobust(sized(0x0178), QStringLiteral("g"), Inflated::Board).isEmpty());
    QByteArray huge(4, '\0');
    qToLittleEndian<qint32>(0x7FFFFFFF, huge.data());
    EXPECT_TRUE(
        CKolFileRW::uncompressRobust(huge + QByteArray(8, 'x'), QStringLiteral("e"), Inflated::Board).isEmpty());
}

// Read from a file piece by piece, a stream inflates as its bytes would, and what lies behind it is not read.
TEST(Inflation, AFileInflatesAsItsBytesAndIsReadNoFurtherThanItsStream)
{
    const QByteArray &text = boardText();
    const QTemporaryDir folder;
    const QByteArray behind(1 << 20, 'j');
    for (const QByteArray &bytes : {qCompress(text), qCompress(text).mid(4), sized(0), sized(0x1478), sized(0x0178),
             QByteArray("\x01\x02\x03\x04garbage!", 12), QByteArray("ab")}) {
        const QByteArray expected = CKolFileRW::uncompressRobust(bytes, QStringLiteral("m"), Inflated::Board);
        for (const QByteArray &tail : {QByteArray(), behind}) {
            QFile file(folder.filePath(QStringLiteral("f")));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
            file.write(bytes + tail);
            EXPECT_EQ(CKolFileRW::uncompressFile(file, QStringLiteral("f"), Inflated::Board), expected)
                << bytes.left(8).toHex().constData();
            if (!expected.isEmpty() && !tail.isEmpty()) {
                EXPECT_LT(file.pos(), bytes.size() + tail.size() / 2);
            }
        }
    }
}
