/*
 * Checks a reader that walks through a byte array and remembers its first failure, and a helper
 * that does the same kind of size check on a QDataStream.
 */
#include "core/base/ByteReader.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

TEST(ByteReader, ReadsLittleAndBigEndianAndFailsForGoodPastTheEnd)
{
    // Thirteen bytes: two little-endian numbers of four bytes for the point, four big-endian
    // bytes, then a single one.
    const QByteArray data = QByteArray::fromHex("0100000002000000ff00000003");
    ByteReader in(data);
    EXPECT_EQ(in.point(), QPoint(1, 2));
    EXPECT_EQ(in.u32be(), 0xff000000u);
    EXPECT_EQ(in.u8(), 3);
    EXPECT_TRUE(in.ok());
    EXPECT_TRUE(in.atEnd());
    // Reading past the end gives 0, so callers have to ask ok() to tell this from a stored zero.
    EXPECT_EQ(in.u8(), 0);
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.remaining(), 0);
    EXPECT_TRUE(in.bytes(0).isEmpty());
}

TEST(ByteReader, CountRefusesWhatTheRestCannotHold)
{
    // The count is four little-endian bytes, checked against the rest: 2 x 2 fits the four bytes
    // left, 3 x 2 does not. Zero elements fit whatever their size.
    struct Case
    {
        const char *hex;
        qsizetype elementSize;
        bool fits;
    } cases[] = {
        {"02000000aabbccdd", 2, true}, // two 2-byte elements follow exactly
        {"03000000aabbccdd", 2, false}, // a third cannot follow
        {"ffffffff", 1, false}, // negative
        {"ffffff7f", 8, false}, // huge
        {"000000", 1, false}, // no room for the count itself
        {"00000000", 40, true},
    };
    for (const Case &c : cases) {
        const QByteArray data = QByteArray::fromHex(c.hex);
        ByteReader in(data);
        EXPECT_EQ(in.count(c.elementSize).has_value(), c.fits) << c.hex;
        EXPECT_EQ(in.ok(), c.fits) << c.hex;
    }
}

TEST(ByteReader, StreamFitsLooksAtTheBytesLeft)
{
    QByteArray data(12, '\0');
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    qint32 skipped;
    stream >> skipped;
    // Four of the twelve bytes are read, so 2 x 4 just fits the eight left.
    EXPECT_TRUE(streamFits(stream, 2, 4));
    EXPECT_FALSE(streamFits(stream, 3, 4));
    EXPECT_FALSE(streamFits(stream, -1, 4));
}
