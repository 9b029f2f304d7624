/*
 * Checks both directions of the stations' wire format: frame() builds the bytes of a command, and
 * add() collects pieces of a stream and returns the frames completed by them. Bytes of an
 * unfinished frame stay in the object between calls, so the tests take a fresh StationFrames for
 * each separate stream.
 */
#include "instruments/station/StationFrames.h"
#include "instruments/link/radio/WlanProtocal.h"

#include <gtest/gtest.h>

namespace {

QList<quint16> types(const QList<StationFrames::Frame> &frames)
{
    QList<quint16> out;
    for (const StationFrames::Frame &frame : frames)
        out.append(frame.type);
    return out;
}

} // namespace

TEST(StationFrames, BuildsTheCommandsOfTheMirrorMode)
{
    // The type comes first, low byte first, then the length of the whole frame. Seven leading
    // bytes and the CRC make 8 without content; the stop command below carries one byte and so has
    // 9.
    EXPECT_EQ(StationFrames::frame(StationFrames::StartStream).toHex(' '), "c3 00 08 00 00 00 01 b7");
    // The length is given because the content is a single zero byte, which would otherwise end the
    // text.
    const QByteArray stop = StationFrames::frame(StationFrames::StopStream, QByteArrayView("\0", 1));
    ASSERT_EQ(stop.size(), 9);
    EXPECT_EQ(stop.first(8).toHex(' '), "c2 00 09 00 00 00 01 00");
    EXPECT_EQ(quint8(stop.back()), WlanProtocal::crc8(stop.first(8)));
    // The content alone already reaches the limit, so with the framing the frame would exceed it;
    // the result is empty, not cut short.
    EXPECT_TRUE(StationFrames::frame(StationFrames::StartStream, QByteArray(StationFrames::MaxFrame, 'x')).isEmpty());
}

TEST(StationFrames, SplitsTheStreamWhateverItsPiecesAndSkipsWhatIsNoFrame)
{
    const QByteArray name = StationFrames::frame(StationFrames::NameAnswer, "TARVOSK");
    const QByteArray detail = StationFrames::frame(StationFrames::DetailAnswer, R"({"pageIndex":"2"})");
    QByteArray broken = StationFrames::frame(StationFrames::BasicAnswer, "{}");
    // The content starts at index 7, so this replaces the closing brace while the CRC stays that
    // of "{}".
    broken[8] = '[';

    struct Case
    {
        const char *why;
        QByteArray stream;
        QList<quint16> expected;
    };
    // The impossible length is 4, less than the 8 bytes of a frame without content. Reading must
    // go on behind it and find the detail.
    const Case cases[] = {
        {"two whole frames", name + detail, {0xAAC1, 0xAAC4}},
        {"noise before, between and after", "\x01\xff" + name + "KOL_OK\r\n" + detail + "\x02", {0xAAC1, 0xAAC4}},
        {"a frame whose CRC is wrong", name + broken + detail, {0xAAC1, 0xAAC4}},
        {"a header with an impossible length", QByteArray::fromHex("c4aa0400000001") + detail, {0xAAC4}},
    };
    for (const Case &c : cases) {
        StationFrames whole;
        EXPECT_EQ(types(whole.add(c.stream)), c.expected) << c.why;
        // Pieces of one byte cut the stream at all places; seven ends the first piece right behind
        // the leading bytes of a frame that starts the stream.
        for (const int piece : {1, 3, 7, 11}) {
            StationFrames split;
            QList<StationFrames::Frame> frames;
            for (qsizetype at = 0; at < c.stream.size(); at += piece)
                frames += split.add(c.stream.mid(at, piece));
            EXPECT_EQ(types(frames), c.expected) << c.why << " in pieces of " << piece;
        }
    }

    StationFrames frames;
    const QList<StationFrames::Frame> got = frames.add(detail);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].content, R"({"pageIndex":"2"})") << "without the seven leading bytes and the CRC";
    // Five bytes end inside the leading seven.
    EXPECT_TRUE(frames.add(name.first(5)).isEmpty());
    EXPECT_EQ(frames.pending(), 5) << "a frame cut off waits for the rest";
    EXPECT_EQ(types(frames.add(name.mid(5))), (QList<quint16> {0xAAC1}));
    EXPECT_EQ(frames.pending(), 0);
}
