/*
 * Checks the frames exchanged with a Wi-Fi module in both directions: the command lines built for
 * it, the decoding of its answers, and the collector that joins an answer arriving in pieces.
 * Commands are compared with fixed bytes. Answers come from the simulated RadioModule, which
 * either frames given content or replies to a scan frame. In both directions a line is a text
 * prefix, a binary frame and a line end, and the frame states its own length, since its content
 * may hold any byte.
 */
#include "instruments/link/radio/WlanProtocal.h"

#include "core/WifiList.h"

#include "RadioModule.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Fills the name as text and as bytes, with the byte counts beside the arrays. Name and password
// must fit their arrays, as std::copy checks no bounds.
WIFI_INFO network(const QByteArray &name, const QByteArray &password, bool saved = false)
{
    WIFI_INFO wifi;
    wifi.name = QString::fromUtf8(name);
    std::copy(name.begin(), name.end(), wifi.nameBytes.begin());
    wifi.nameByteCount = qint32(name.size());
    std::copy(password.begin(), password.end(), wifi.passwordBytes.begin());
    wifi.passwordByteCount = qint32(password.size());
    wifi.saved = saved;
    return wifi;
}

// Wraps content the way the module sends it, so a test can choose any type and content.
QByteArray answerLine(quint16 type, const QByteArray &content)
{
    return WlanProtocal::AnswerPrefix + RadioModule::frame(type, content) + "\r\n";
}

} // namespace

TEST(RadioFrame, BuildsTheSetUpLinesByteForByte)
{
    const struct
    {
        QByteArray line;
        const char *frame;
    } cases[] = {
        {WlanProtocal::scanLine(), "0100180000000160616263646566676869 6A6B6C6D6E6F30"},
        {WlanProtocal::joinLine(), "04000B0000000152013362"},
        {WlanProtocal::addressQueryLine(), "0100090000000154CB"},
    };
    for (const auto &c : cases) {
        const QByteArray frame = QByteArray::fromHex(QByteArray(c.frame).replace(' ', ""));
        EXPECT_EQ(c.line, WlanProtocal::CommandPrefix + frame + "\r\n") << c.frame;
    }
    // 13 bytes of prefix, a frame of 24 and the line end of 2. The frame's 24 is also its third
    // byte, 0x18, because the length counts the whole frame.
    EXPECT_EQ(WlanProtocal::scanLine().size(), 39);
}

TEST(RadioFrame, PacksIntoTheBufferOnlyWhatFits)
{
    char buffer[16] = {};
    // The content must already stand at offset 7; packing puts 7 bytes before it and one after it.
    // Nine content bytes would need 17 of the 16 available, so the result is 0, while one byte
    // gives a frame of 9.
    buffer[7] = 0x54;
    EXPECT_EQ(WlanProtocal::pack_struct_to_byte(1, buffer, 9, 16), 0);
    EXPECT_EQ(buffer[0], 0) << "a refused frame writes nothing";
    ASSERT_EQ(WlanProtocal::pack_struct_to_byte(1, buffer, 1, 16), 9);
    EXPECT_EQ(QByteArray(buffer, 9), QByteArray::fromHex("0100090000000154CB"));

    // A line may have 512 bytes: 489 of content and 8 of framing, plus prefix and line end, fill
    // it exactly. One more byte gives an empty line.
    EXPECT_FALSE(WlanProtocal::commandLine(4, QByteArray(512 - 13 - 2 - 8, 'x')).isEmpty());
    EXPECT_TRUE(WlanProtocal::commandLine(4, QByteArray(512 - 13 - 2 - 7, 'x')).isEmpty());
}

TEST(RadioFrame, CredentialsCarryTheModeOfTheAttempt)
{
    const WIFI_INFO lab = network("lab", "12345678");
    const struct
    {
        int attempt;
        char mode;
    } attempts[] = {{1, '7'}, {2, '3'}, {3, '4'}, {4, '6'}};
    // The second byte counts the text behind it: "lab;" is 4, "12345678;" is 9 and the mode 1,
    // together 14 or 0x0E. The saved network below ends in two characters, hence 0x0F.
    for (const auto &a : attempts) {
        const QByteArray content = WlanProtocal::credentialsContent(lab, a.attempt);
        EXPECT_EQ(content,
            QByteArray("\x54\x0E"
                       "lab;12345678;")
                + a.mode)
            << a.attempt;
    }
    EXPECT_EQ(WlanProtocal::credentialsContent(network("lab", "12345678", true), 1),
        "\x54\x0F"
        "lab;12345678;66");

    // The text's length travels in one byte.
    EXPECT_EQ(WlanProtocal::credentialsContent(network(QByteArray(200, 'n'), QByteArray(52, 'p')), 1).size(), 257);
    // 200 and 52 bytes with two semicolons and the mode make 255, the most one byte can count; a
    // password of 53 makes 256 and is refused. A saved network's longer ending moves that border
    // down by one.
    EXPECT_TRUE(WlanProtocal::credentialsContent(network(QByteArray(200, 'n'), QByteArray(53, 'p')), 1).isEmpty());
    EXPECT_FALSE(
        WlanProtocal::credentialsContent(network(QByteArray(200, 'n'), QByteArray(51, 'p'), true), 1).isEmpty());
    EXPECT_TRUE(
        WlanProtocal::credentialsContent(network(QByteArray(200, 'n'), QByteArray(52, 'p'), true), 1).isEmpty());
}

TEST(RadioFrame, DecodesAddressesAndNetworksAndRefusesBrokenFrames)
{
    using WlanProtocal::Answer;
    // The size is given because the content holds a zero byte, and the address must end before it.
    // The literal is split after \x0C, since the hex escape would otherwise swallow the digits of
    // the address.
    const auto address = WlanProtocal::decodeAnswer(answerLine(0xAA01,
        QByteArray("\x54\x0C"
                   "192.168.4.20\0xx",
            16)));
    EXPECT_EQ(address.kind, Answer::Address);
    EXPECT_EQ(address.address, "192.168.4.20");

    RadioModule module;
    QList<QByteArray> replies;
    module.take(RadioModule::frame(1,
                    QByteArrayLiteral("\x60"
                                      "abcdefghijklmno"))
            + "\r\n",
        replies);
    ASSERT_EQ(replies.size(), 1);
    // Text in front of the prefix must be skipped.
    const auto networks = WlanProtocal::decodeAnswer(QByteArray("noise before ") + replies.first());
    ASSERT_EQ(networks.kind, Answer::Networks);
    ASSERT_EQ(networks.networks.size(), 3);
    EXPECT_EQ(networks.networks[0].name, "bench-lab");
    EXPECT_EQ(networks.networks[2].level, 0);

    const QByteArray good = answerLine(0xAA01,
        QByteArray("\x54\x04"
                   "1.2.3.4",
            9));
    // The frame starts at offset 15, behind the prefix, so 15 + 2 and 15 + 3 are the low and high
    // byte of its length. 7 is less than the 8 bytes of framing alone, and the size of the whole
    // line is more than the frame has.
    QByteArray shortLength = good, longLength = good, hugeLength = good;
    shortLength[15 + 2] = 7;
    longLength[15 + 2] = char(good.size());
    hugeLength[15 + 2] = 0x10;
    hugeLength[15 + 3] = 0x04; // 1040: content beyond the record's 1024 bytes
    // The 1100 extra bytes behind hugeLength make the claimed 1040 really present, so only the
    // record's capacity can refuse it. The intact frame with 2048 spaces is refused for its total
    // size.
    const struct
    {
        QByteArray data;
        Answer::Kind kind;
    } cases[] = {
        {answerLine(0xAA01,
             QByteArray("\x54\x07"
                        "ip_lost",
                 9)),
            Answer::NotJoined},
        {answerLine(0xAA02,
             QByteArray("\x54\x04"
                        "1.2.3.4",
                 9)),
            Answer::Ignored},
        {answerLine(0xAA04, QByteArray("\x54", 1)), Answer::Ignored},
        {answerLine(0xAA01, QByteArray("\x70", 1)), Answer::Ignored},
        {"KOL_User", Answer::Ignored},
        {shortLength, Answer::Refused},
        {longLength, Answer::Refused},
        {hugeLength + QByteArray(1100, 'x'), Answer::Refused},
        {good + QByteArray(2048, ' '), Answer::Refused},
        {QByteArray(WlanProtocal::AnswerPrefix) + "\x01", Answer::Refused},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WlanProtocal::decodeAnswer(c.data).kind, c.kind) << c.data.toHex().left(60).constData();

    ST_ESP_PROTOCAL unread;
    EXPECT_TRUE(unread.contentView().isEmpty()) << "a record not read from a frame holds nothing";
    // The length field alone must not carry the view past the end of the content array.
    unread.len = 0xFFFF;
    EXPECT_EQ(unread.contentView().size(), ST_ESP_PROTOCAL::ContentCapacity);
}

TEST(RadioFrame, CollectsAnAnswerSplitAnywhereAndOneThatHoldsALineEnd)
{
    // A network whose name holds a line end.
    RadioModule module;
    module.visible = {{"x\r\ny", 3}, {"b", 2}};
    QList<QByteArray> replies;
    module.take(RadioModule::frame(1,
                    QByteArrayLiteral("\x60"
                                      "abcdefghijklmno"))
            + "\r\n",
        replies);
    const QByteArray line = "KOL_User" + replies.first();
    // Makes sure that a line end really occurs inside the frame; a collector that stopped at the
    // first one would cut the answer short.
    ASSERT_LT(line.indexOf("\r\n"), line.size() - 2);
    // Tries each split into two non-empty parts, with a new collector each time so that nothing
    // carries over. An answer may be complete after the first part or only after the second.
    for (qsizetype cut = 1; cut < line.size(); ++cut) {
        WlanProtocal::AnswerCollector collector;
        std::optional<QByteArray> answer = collector.add(line.left(cut));
        if (!answer)
            answer = collector.add(line.mid(cut));
        ASSERT_TRUE(answer) << cut;
        const auto decoded = WlanProtocal::decodeAnswer(*answer);
        ASSERT_EQ(decoded.networks.size(), 2) << cut;
        EXPECT_EQ(decoded.networks[0].name, "x\r\ny");
    }
}

TEST(RadioFrame, RandomBytesNeitherCrashNorGrowTheCollector)
{
    QRandomGenerator random(11);
    // One collector serves all rounds, so leftovers of earlier chunks meet the later ones.
    WlanProtocal::AnswerCollector collector;
    for (int round = 0; round < 2000; ++round) {
        QByteArray chunk(random.bounded(1, 300), '\0');
        for (char &byte : chunk)
            byte = char(random.bounded(256));
        // About one chunk in four gets a real prefix at a random place, which random bytes alone
        // would hardly ever form. Without it the collector would seldom start on an answer.
        if (random.bounded(4) == 0)
            chunk.insert(random.bounded(int(chunk.size())), WlanProtocal::AnswerPrefix);
        if (const auto answer = collector.add(chunk)) {
            EXPECT_LE(answer->size(), WlanProtocal::AnswerLimit + 300);
            // The result does not matter here, only that decoding returns.
            WlanProtocal::decodeAnswer(*answer);
        }
        WlanProtocal::decodeAnswer(chunk);
    }
    SUCCEED();
}
