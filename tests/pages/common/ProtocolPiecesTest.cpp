#include "pages/common/BraceObjects.h"
#include "pages/common/BusBoxReplies.h"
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

TEST(BraceObjects, CutTheWholeMeterValuesOutOfAChunkAndLeaveItsOtherText)
{
    const struct
    {
        const char *chunk;
        QList<QByteArray> values;
        const char *rest;
    } cases[] = {
        {R"(KOLV_PELLAN_Version_V1.0.3{"type":"screen_r","value":"0.750"})", {R"({"type":"screen_r","value":"0.750"})"},
            "KOLV_PELLAN_Version_V1.0.3"},
        {R"({"type":"resis","value":"1"}KOL_User{"type":"resis","value":"2"})",
            {R"({"type":"resis","value":"1"})", R"({"type":"resis","value":"2"})"}, "KOL_User"},
        {R"({RES:0110}{"type":"voltage","value":"3"})", {R"({"type":"voltage","value":"3"})"}, "{RES:0110}"},
        {R"({"value":"1"} {CMD: {"type":"resis","value":"4"})", {R"({"type":"resis","value":"4"})"},
            R"({"value":"1"} {CMD: )"},
        {R"(KOL_Boot{"type":"resis","va)", {}, R"(KOL_Boot{"type":"resis","va)"},
    };
    for (const auto &c : cases) {
        QByteArray chunk = c.chunk;
        EXPECT_EQ(cutMeterValues(chunk), c.values) << c.chunk;
        EXPECT_EQ(chunk, c.rest) << c.chunk;
    }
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

TEST(DeviceChoice, ABoxListsEveryCandidateItCanOpenAndTakesTheOnePicked)
{
    using S = DeviceChoice::Source;
    DeviceChoice choice({{S::Serial, "KOLV_RFFE", "HALBERN(%1)"}, {S::Serial, "KOLV_PELLAN", "KOLV_PELLAN(%1)"},
        {S::Serial, "KOLV_NUVELL", "KOLV_NUVELL(%1)"}, {S::Wifi, "TARVOSK", "TARVOSK(%1)"}});
    const QList<SerialPortInfo> ports
        = {{"ttyPELLAN", "KOLV_PELLAN_1", "/dev/ttyPELLAN"}, {"ttyOTHER", "OTHER", "/dev/ttyOTHER"},
            {"ttyNUVELL", "KOLV_NUVELL_1", "/dev/ttyNUVELL"}, {"ttyHALBERN", "KOLV_RFFE_1", "/dev/ttyHALBERN"}};
    // The meter's box holds the PELLAN adapter: the other box no longer offers it, but the meter's own box,
    // which closes it for its new search, still does.
    const QString held = SerialPorts::OpenPorts::add("/dev/ttyPELLAN");
    const auto labels = [&choice] {
        QStringList all;
        for (const DeviceChoice::Choice &candidate : choice.choices())
            all.append(candidate.label);
        return all;
    };
    const struct
    {
        QString own;
        QStringList listed;
    } cases[] = {
        {{}, {"KOLV_NUVELL(ttyNUVELL)", "HALBERN(ttyHALBERN)", "TARVOSK(WiFi)"}},
        {"/dev/ttyPELLAN",
            {"KOLV_PELLAN(ttyPELLAN)", "KOLV_NUVELL(ttyNUVELL)", "HALBERN(ttyHALBERN)", "TARVOSK(WiFi)"}},
    };
    for (const auto &c : cases) {
        choice.refresh(openablePorts(ports, c.own));
        choice.found({"TARVOSK-1", "127.0.0.7"});
        EXPECT_EQ(labels(), c.listed) << c.own.toStdString();
        ASSERT_TRUE(choice.choose());
        EXPECT_EQ(choice.label(), c.listed.first()) << "the first is chosen until the user picks another";
    }
    ASSERT_TRUE(choice.pick("HALBERN(ttyHALBERN)"));
    EXPECT_EQ(choice.choice()->port.systemLocation, "/dev/ttyHALBERN");
    ASSERT_TRUE(choice.pick("TARVOSK(WiFi)"));
    EXPECT_EQ(choice.choice()->source, S::Wifi);
    EXPECT_FALSE(choice.pick("WESTRA(ttyWESTRA)"));
    EXPECT_EQ(choice.label(), "TARVOSK(WiFi)") << "a label no candidate has leaves the choice";
    SerialPorts::OpenPorts::remove(held);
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
    QStringList questions, warnings;
    QObject::connect(&transfer, &TextDataTransfer::send, [&](const QByteArray &bytes) { sent.append(bytes); });
    QObject::connect(&transfer, &TextDataTransfer::question, [&](const QString &text) { questions.append(text); });
    QObject::connect(&transfer, &TextDataTransfer::warning, [&](const QString &text) { warnings.append(text); });
    transfer.queryVersion();
    EXPECT_EQ(sent.last(), "KOL_text_version" + QByteArray::number(data.size()) + '\x04');

    for (const char *reply : {"TEXT_DATA_Version_4", "TEXT_DATA_Version_9"})
        transfer.handle(reply);
    EXPECT_TRUE(questions.isEmpty());
    for (const char *reply : {"TEXT_DATA_Version_3", "TEXT_DATA_Version_x"})
        transfer.handle(reply);
    EXPECT_EQ(questions.size(), 2);

    // Accepted while the link is down: nothing starts.
    transfer.setOnline(false);
    sent.clear();
    transfer.answer(true);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(warnings, QStringList {"设备异常断开，升级失败"});
    transfer.setOnline(true);

    for (int round = 0; round < 3; ++round) {
        sent.clear();
        if (round == 0) {
            ASSERT_TRUE(transfer.offer()) << "the update button asks as the version reply does";
            transfer.answer(true);
        } else {
            transfer.force();
        }
        for (int i = 0; i < 808; ++i)
            transfer.handle("KOL_text_ok");
        ASSERT_EQ(sent.size(), 1 + 807 + 1) << round;
        EXPECT_EQ(sent.first(), "KOL_init_data_start");
        EXPECT_EQ(sent.last(), "KOL_init_data_end");
        EXPECT_EQ(sent.mid(1, 807).join(), data);
    }

    // The program ships no text data: the box is still asked, with the size as shipped, and offered nothing.
    TextDataTransfer empty;
    QList<QByteArray> toBox;
    int asked = 0;
    QObject::connect(&empty, &TextDataTransfer::send, [&](const QByteArray &bytes) { toBox.append(bytes); });
    QObject::connect(&empty, &TextDataTransfer::question, [&] { ++asked; });
    empty.queryVersion();
    EXPECT_EQ(toBox, QList<QByteArray> {"KOL_text_version0\x04"});
    empty.handle("TEXT_DATA_Version_1");
    EXPECT_FALSE(empty.offer());
    EXPECT_FALSE(empty.force());
    empty.answer(true);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(toBox.size(), 1);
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

TEST(MeterValues, ReadTypeAndValueAndPassOverWhatIsNoObject)
{
    const struct
    {
        const char *object;
        std::optional<std::pair<QString, QString>> value;
    } cases[] = {
        {R"({"type":"screen_r","value":"12.5"})", std::pair<QString, QString> {"screen_r", "12.5"}},
        {R"({"type":"resis","value":3})", std::pair<QString, QString> {"resis", ""}},
        {R"({"value":"1"})", std::pair<QString, QString> {"", "1"}},
        {R"({"type":"resis","value":)", std::nullopt},
        {R"(["type","resis"])", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<MeterValue> read = readMeterValue(c.object);
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.object;
        if (read) {
            EXPECT_EQ(read->type, c.value->first) << c.object;
            EXPECT_EQ(read->value, c.value->second) << c.object;
        }
    }
}

namespace {

// One segment of a scan text reply: the address at character 7 and the three codes at 19, 29 and 39.
QString segment(char address, const char *model, const char *maker, const char *unique)
{
    return QStringLiteral("DEVICE_%1_model1d=0x%2;\r\nmakr=0x%3; uniq=0x%4;")
        .arg(QChar::fromLatin1(address))
        .arg(model, maker, unique);
}

} // namespace

TEST(BusBoxReplies, ScanTextsGiveTheirRowsAndOneDigitPerDeviceAfterTheFirst)
{
    const QString reply = "{SCAN:" + segment('0', "11", "22", "33") + segment('1', "5a", "00", "01")
        + segment('2', "00", "00", "00") + segment('G', "01", "02", "03") + "}";
    const ScanResult result = decodeScanText(reply);
    EXPECT_EQ(result.resultText, "{RES:101}");
    ASSERT_EQ(result.rows.size(), 3) << "the segment of address G has no row";
    EXPECT_EQ(result.rows[0].address, 0);
    EXPECT_EQ((QStringList {result.rows[1].model, result.rows[1].maker, result.rows[1].unique}),
        (QStringList {"5A", "FF", "01"}));
    EXPECT_EQ((QStringList {result.rows[2].model, result.rows[2].maker, result.rows[2].unique}),
        (QStringList {"FF", "FF", "FF"}));
    EXPECT_EQ(decodeScanText("{SCAN:}").resultText, "{RES:}");
    EXPECT_TRUE(decodeScanText("DEV").rows.isEmpty());
}

TEST(BusBoxReplies, BinaryScansNeedAllTheirGroups)
{
    QByteArray groups;
    for (int k = 0; k < 16; ++k)
        groups += k == 1 ? QByteArray::fromHex("00FF00")
            : k == 5     ? QByteArray::fromHex("000012")
                         : QByteArray(3, '\xFF');
    const std::optional<ScanResult> result = decodeBinaryScan("xxSCAN2:" + groups);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->resultText, "{RES:000010000000000}");
    ASSERT_EQ(result->rows.size(), 16);
    EXPECT_EQ((QStringList {result->rows[1].model, result->rows[1].maker, result->rows[1].unique}),
        (QStringList {"0", "ff", "0"}));
    EXPECT_EQ(result->rows[5].unique, "12");
    EXPECT_FALSE(decodeBinaryScan("SCAN2:" + groups.left(47)));
    EXPECT_FALSE(decodeBinaryScan(groups));
}

TEST(BusBoxReplies, TheBusModeWordFollowsTheModel)
{
    const struct
    {
        const char *model;
        QByteArray word;
    } cases[] = {{"HALBERN", "kol_bus_rffe\r\n"}, {"WESTRA", "kol_bus_rffe\r\n"}, {"WYNDAL", "KOL_RFFE\r\n"},
        {"", "KOL_RFFE\r\n"}, {"YORVENT", {}}};
    for (const auto &c : cases)
        EXPECT_EQ(busModeCommand(c.model), c.word) << c.model;
}
