/*
 * Tests the parsing of streamed answers on plain byte arrays, without a network or a client. The
 * helper replays a list of reads: it buffers them, passes on whole events and flushes the
 * remainder at the end. The table and the split character go through that helper, while the last
 * test calls outsidePieces directly with the line format of outside services.
 */
#include "server/ai/AIClient.h"

#include <gtest/gtest.h>

namespace {

// What the client emits for a stream that arrives in these reads: whole events only, the rest
// once it is complete or the reply ends.
QStringList pieces(const QList<QByteArray> &reads)
{
    QStringList out;
    QByteArray pending;
    for (const QByteArray &read : reads) {
        pending += read;
        // Zero means that no event is complete yet, so the bytes stay buffered. "data: Hel" waits;
        // with "lo" and the blank line added, all 13 bytes are taken at once.
        const qsizetype whole = AiStream::completeEventsLength(pending);
        if (whole == 0)
            continue;
        const QString text = AiStream::piece(pending.first(whole));
        pending.remove(0, whole);
        if (!text.isEmpty())
            out.append(text);
    }
    // A stream may end without the last blank line: what is left over, such as "data: b", still
    // becomes a piece.
    if (const QString rest = AiStream::piece(pending); !rest.isEmpty())
        out.append(rest);
    return out;
}

} // namespace

TEST(AiStream, EventsBecomePieces)
{
    const struct
    {
        const char *name;
        QList<QByteArray> reads;
        // Events of one read form one piece. One space after the colon is dropped, so the second
        // space before "world" survives, and the break between two data lines is doubled.
        QStringList expected;
    } cases[] = {
        {"two events in one read", {"data: Hello\n\ndata:  world\n\n"}, {"Hello world"}},
        {"two data lines of one event", {"data: a\ndata: b\n\n"}, {"a\n\nb"}},
        {"empty data", {"data: \n\n"}, {}},
        {"the server's own end", {"data: x\n\n", "data: [DONE]\n\n"}, {"x", "[DONE]"}},
        {"an event split over two reads", {"data: Hel", "lo\n\n"}, {"Hello"}},
        {"the field name split", {"da", "ta: ok\n\n"}, {"ok"}},
        {"a last event without its blank line", {"data: a\n\ndata: b"}, {"a", "b"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pieces(c.reads), c.expected) << c.name;
}

TEST(AiStream, ACharacterSplitBetweenReadsArrivesWhole)
{
    const QByteArray event = QString::fromUtf8("data: 电阻\n\n").toUtf8();
    // Cut inside the three bytes of the first character.
    EXPECT_EQ(pieces({event.first(7), event.sliced(7)}), QStringList {QString::fromUtf8("电阻")});
}

TEST(AiStream, OutsideServiceLines)
{
    QStringList out;
    // False means that no error was met. The empty choices, the line that is not JSON and the end
    // marker add nothing to the output.
    EXPECT_FALSE(AiStream::outsidePieces("data: {\"choices\":[{\"delta\":{\"content\":\"Hi\"}}]}\n"
                                         "data: {\"choices\":[]}\n"
                                         "data: not json\n"
                                         "data: [DONE]\n",
        out));
    EXPECT_EQ(out, QStringList {"Hi"});

    out.clear();
    // An error gives true and a translated message, and the content on the line after it is not
    // added.
    EXPECT_TRUE(AiStream::outsidePieces("data: {\"error\":{\"message\":\"Insufficient Balance\"}}\n"
                                        "data: {\"choices\":[{\"delta\":{\"content\":\"dropped\"}}]}\n",
        out));
    ASSERT_EQ(out.size(), 1);
    EXPECT_TRUE(out.first().contains(QString::fromUtf8("余额不足")));

    out.clear();
    // The error also counts when it comes as a bare object without "data:" in front.
    EXPECT_TRUE(
        AiStream::outsidePieces(QString::fromUtf8("{\"error\":{\"message\":\"网页解析失败\"}}\n").toUtf8(), out));
    EXPECT_EQ(out.size(), 2);
}
