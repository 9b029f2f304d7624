#include "pages/common/BraceObjects.h"
#include "pages/common/DeviceChoice.h"
#include "pages/common/ScanCollector.h"
#include "pages/common/TcpFrames.h"
#include "pages/common/TestPoints.h"
#include "pages/common/TextDataTransfer.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

TEST(BraceObjects, KeepsAnObjectCutByAChunkAndDropsOneThatNeverEnds)
{
    BraceObjects objects;
    EXPECT_EQ(objects.add(R"(x{"type":"screen_r","value":"1"}{"type":"screen_v","value":"2"}y)"),
        (QList<QByteArray> {R"({"type":"screen_r","value":"1"})", R"({"type":"screen_v","value":"2"})"}));
    EXPECT_TRUE(objects.add(R"(}} {"type":"resis","va)").isEmpty()) << "stray closing braces are passed over";
    EXPECT_EQ(objects.add(R"(lue":"12.5"} tail)"), (QList<QByteArray> {R"({"type":"resis","value":"12.5"})"}));
    EXPECT_TRUE(objects.add(R"({"type":"resis", {"type":"voltage","value":"3"})").size() == 1)
        << "a new object before the end of the last one replaces it";

    objects.add("{" + QByteArray(BraceObjects::Limit + 10, 'x'));
    EXPECT_EQ(objects.pending(), 0);
    QRandomGenerator random(2);
    for (int i = 0; i < 1000; ++i) {
        QByteArray chunk(random.bounded(1, 200), '\0');
        for (char &byte : chunk)
            byte = "{}ab\""[random.bounded(5)];
        objects.add(chunk);
        EXPECT_LE(objects.pending(), BraceObjects::Limit);
    }
    EXPECT_EQ(extractJson("a{b}c}d"), "{b}c}");
    EXPECT_EQ(extractJson("}a{"), "");
}

TEST(ScanCollector, GathersAReplyInPiecesAndDropsOneThatNeverEnds)
{
    ScanCollector scan;
    EXPECT_EQ(scan.start("{SCAN:DEVICE0...}"), QString("{SCAN:DEVICE0...}"));
    EXPECT_FALSE(scan.start("{SCAN:DEVICE0"));
    EXPECT_FALSE(scan.add("DEVICE1 KOL_User"));
    EXPECT_EQ(scan.add("DEVICE2}"), QString("{SCAN:DEVICE0DEVICE1 KOL_UserDEVICE2}"));
    EXPECT_FALSE(scan.collecting());

    scan.collectAfterResult();
    scan.add(QByteArray(ScanCollector::Limit + 1, 'x'));
    EXPECT_FALSE(scan.collecting()) << "bounded";
    EXPECT_FALSE(scan.add("}"));
}

TEST(TestPoints, SplitAtCommasAndStartAgainAfterTheLast)
{
    const struct
    {
        const char *text;
        QStringList points;
    } cases[] = {{"A1,,B2,", {"A1", "", "B2"}}, {"A1", {"A1"}}, {"", {}}, {"U1_3,U1_4", {"U1_3", "U1_4"}}};
    for (const auto &c : cases)
        EXPECT_EQ(TestPoints(c.text).points(), c.points) << c.text;
    TestPoints sda("U1_3,U1_4");
    EXPECT_EQ((QStringList {sda.next(), sda.next(), sda.next()}), (QStringList {"U1_3", "U1_4", "U1_3"}));
    EXPECT_EQ(TestPoints::buttonText("SDA点", 3), "SDA点(3)");

    QStringList order;
    for (const BusDevice &device : readBusDevices("U1-3~U3-1~U4~U5-x~U6-7"))
        order.append(QStringLiteral("%1:%2").arg(device.part).arg(device.address));
    EXPECT_EQ(order, (QStringList {"U5:0", "U3:1", "U1:3"})) << "U4 has no address, U6 no end";
    EXPECT_TRUE(readBusDevices("缺数据").isEmpty());
    EXPECT_EQ(readBusDevices("R1-300~").first().address, qint8(300 & 0xFF));
}

TEST(DeviceChoice, TheFirstPortThenTheFirstBoxThenTheFirstWifiInstrumentWins)
{
    using S = DeviceChoice::Source;
    DeviceChoice choice({{S::Serial, "KOLV_RFFE", "HALBERN(%1)"}, {S::Serial, "KOLV_WESTRA", "WESTRA(%1)"},
        {S::Usb, "Xeraph", "Xeraph"}, {S::Wifi, "YORVENT", "YORVENT(%1)"}});
    choice.refresh({{"ttyUSB0", "OTHER", "/dev/ttyUSB0"}, {"ttyUSB1", "KOLV_WESTRA_1", "/dev/ttyUSB1"},
        {"ttyUSB2", "KOLV_RFFE_2", "/dev/ttyUSB2"}});
    ASSERT_TRUE(choice.choose());
    EXPECT_EQ(choice.label(), "WESTRA(ttyUSB1)") << "ports before words";

    choice.refresh({}, {{"KOLV", "Xeraph-1", "box", "1/2"}});
    choice.found({"YORVENT-7", "127.0.0.5"});
    ASSERT_TRUE(choice.choose());
    EXPECT_EQ(choice.label(), "Xeraph");

    choice.refresh({});
    EXPECT_FALSE(choice.choose());
    EXPECT_EQ(choice.label(), "");
    choice.found({"YORVENT-7", "127.0.0.5"});
    choice.found({"YORVENT-7", "127.0.0.6"});
    EXPECT_EQ(choice.wifiDevices().size(), 1) << "a known name takes its new address";
    ASSERT_TRUE(choice.choose());
    EXPECT_EQ(choice.label(), "YORVENT(WiFi)");
    EXPECT_EQ(choice.addressOf("YORVENT"), "127.0.0.6");
    choice.lost("YORVENT-7");
    EXPECT_FALSE(choice.choose());
    EXPECT_EQ(choice.label(), "YORVENT(WiFi)") << "stays offered until the next refresh";
    EXPECT_EQ(choice.addressOf("YORVENT"), "");
}

TEST(TextDataTransfer, SendsEveryLineOnEveryTransferAndNothingWhileThereIsNoData)
{
    const QString path = TestEnvironment::applicationFolder() + "/text_data.bin";
    QByteArray data;
    for (int i = 0; i < 807; ++i)
        data += QByteArray("{a;b;c;d;e;f;U") + QByteArray::number(i) + "|1,2,3}\r\n";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
    file.close();

    TextDataTransfer transfer(path);
    QList<QByteArray> sent;
    QStringList questions;
    QObject::connect(&transfer, &TextDataTransfer::send, [&](const QByteArray &bytes) { sent.append(bytes); });
    QObject::connect(&transfer, &TextDataTransfer::question, [&](const QString &text) { questions.append(text); });
    ASSERT_TRUE(transfer.queryVersion());
    EXPECT_EQ(sent.last(), "KOL_text_version" + QByteArray::number(data.size()) + '\x04');

    for (const char *reply : {"TEXT_DATA_Version_4", "TEXT_DATA_Version_9"})
        transfer.handle(reply);
    EXPECT_TRUE(questions.isEmpty());
    for (const char *reply : {"TEXT_DATA_Version_3", "TEXT_DATA_Version_x"})
        transfer.handle(reply);
    EXPECT_EQ(questions.size(), 2);

    for (int round = 0; round < 2; ++round) {
        sent.clear();
        if (round == 0)
            transfer.answer(true);
        else
            transfer.force();
        for (int i = 0; i < 808; ++i)
            transfer.handle("KOL_text_ok");
        ASSERT_EQ(sent.size(), 1 + 807 + 1) << round;
        EXPECT_EQ(sent.first(), "KOL_init_data_start");
        EXPECT_EQ(sent.last(), "KOL_init_data_end");
        EXPECT_EQ(sent.mid(1, 807).join(), data);
    }

    TextDataTransfer empty(TestEnvironment::applicationFolder() + "/none.bin");
    QList<QByteArray> nothing;
    QObject::connect(&empty, &TextDataTransfer::send, [&](const QByteArray &bytes) { nothing.append(bytes); });
    EXPECT_FALSE(empty.queryVersion());
    EXPECT_FALSE(empty.force());
    EXPECT_TRUE(TextDataTransfer().size() == 0) << "the program ships no text data";
    EXPECT_TRUE(nothing.isEmpty());
}

TEST(TcpFrames, AreTheHeaderTheCommandTheLengthAndThePayload)
{
    EXPECT_EQ(TcpFrames::addSpaceEveryTwoChars("a1b2c3"), "a1 b2 c3");
    EXPECT_EQ(TcpFrames::addSpaceEveryTwoChars(""), "");
    EXPECT_EQ(TcpFrames::connect(), "12 66 0A 00 00 00 00 58 01 32");
    EXPECT_EQ(TcpFrames::voltageMode(), "12 66 0A 00 00 00 00 01 01 02");
    const QByteArray address = QByteArray::fromHex(TcpFrames::addressCommand().replace(' ', ""));
    EXPECT_EQ(address, QByteArray::fromHex("12660A000000001116") + "{ADDR:123456789ABCDEF}");
    EXPECT_TRUE(TcpFrames::textCommand(QByteArray(256, 'x')).isEmpty());
}
