/*
 * Feeds hand-built frames to StationDecoding::apply and checks the kind it returns and the fields
 * it leaves in a supply's or a hot-air station's record. JSON answers come from the helper below,
 * while answers that are plain bytes or deliberately broken are written out in the tests. Some
 * tests apply several frames to one record, so their later expectations rest on what the earlier
 * frames left there, and the order of the calls matters.
 */
#include "instruments/station/StationDecoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The content is the bare JSON, without the leading bytes and the CRC, because apply takes a frame
// that StationFrames has already split off.
StationFrames::Frame json(quint16 type, const QJsonObject &object)
{
    return {type, QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

// Mixes numbers sent as texts with real numbers, and puts blank items and stray spaces into some
// lists. Two tests share it: the second one overlays it with a shorter record and expects values
// from here to survive, so a change here moves the expectations of both.
const QJsonObject FullDetail {{"pageIndex", "3"}, {"pageFocus", 242}, {"voltage", "4.200,3.987,4.000,0.000"},
    {"current", "5.000,123.4mA,2.000,1.234A"}, {"power", "0.492,0.000"}, {"M1", "M1:1.8v/8.0a"}, {"MSelect", "2"},
    {"popWinSetVolt", 13.5}, {"popWinSelect", 1}, {"KCUSB-A", "5.01,1.20,6.01,131mAh"}, {"KCUSB-DPDM", "0.600,,0.550"},
    {"axiMax", "6,1.5"}, {"outState", "1,0,2"}, {"voltageProtect", " 1 , ,24.02 "}, {"language", "1"},
    {"range", "3,1"}};

} // namespace

TEST(StationDecoding, TheSuppliesDetailRecordFillsItsFields)
{
    ST_TARVOSK_TRANSFER_DATA record;
    EXPECT_EQ(StationDecoding::apply(record, json(StationFrames::DetailAnswer, FullDetail)), 5);
    const ST_TARVOSK_DETAIL_DATA &d = record.detail;
    EXPECT_EQ(d.pageIndex, 3) << "numbers come as texts";
    EXPECT_EQ(d.pageFocus, 242) << "or as numbers";
    // The voltage and the current list run in the same order: DC set, DC out, boot set, boot out.
    // Values stay texts, which keeps a unit such as the one in "123.4mA".
    EXPECT_EQ(QStringList({d.dcSetVoltage, d.dcOutVoltage, d.bootSetVoltage, d.bootOutVoltage}),
        QStringList({"4.200", "3.987", "4.000", "0.000"}));
    EXPECT_EQ(QStringList({d.dcSetCurrent, d.dcOutCurrent, d.bootSetCurrent, d.bootOutCurrent}),
        QStringList({"5.000", "123.4mA", "2.000", "1.234A"}));
    EXPECT_EQ(d.dcPower, "0.492");
    EXPECT_EQ(d.presetSelect, 2);
    EXPECT_DOUBLE_EQ(d.popupVoltage, 13.5);
    EXPECT_EQ(d.kcusbA, "5.01,1.20,6.01,131mAh");
    EXPECT_EQ(d.dPlusVoltage, "0.600") << "empty items are skipped";
    EXPECT_EQ(d.dMinusVoltage, "0.550");
    EXPECT_EQ(d.currentAxisMax, "1.5");
    EXPECT_EQ(std::tuple(d.dcOutputOn, d.regulationMode, d.bootOutputState), std::tuple(1, 0, 2));
    // Items are trimmed before blank ones are dropped: " 1 , ,24.02 " comes down to 1 and 24.02,
    // so the limit voltage is the second item left.
    EXPECT_EQ(d.limitEnabled, 1);
    EXPECT_EQ(d.limitVoltage, "24.02");
    EXPECT_EQ(std::pair(d.dcRange, d.bootRange), std::pair(3, 1));
}

TEST(StationDecoding, ShortListsKeepTheirFieldsAndMissingKeysClearTheRest)
{
    ST_TARVOSK_TRANSFER_DATA record;
    StationDecoding::apply(record, json(StationFrames::DetailAnswer, FullDetail));
    // A list shorter than expected leaves its fields as they were. The voltages and currents count
    // together: three and four make seven, where eight are needed, so neither list is taken.
    const QJsonObject sparse {{"pageIndex", "7"}, {"voltage", "1,2,3"}, {"current", "4,5,6,7"}, {"power", "9"},
        {"KCUSB-DPDM", "0.7"}, {"axiMax", "8"}, {"outState", "0,1"}, {"voltageProtect", "0"}, {"range", "2"}};
    StationDecoding::apply(record, json(StationFrames::DetailAnswer, sparse));
    const ST_TARVOSK_DETAIL_DATA &d = record.detail;
    EXPECT_EQ(d.pageIndex, 7);
    EXPECT_EQ(d.dcOutCurrent, "123.4mA") << "seven values are too few";
    EXPECT_EQ(d.dcPower, "0.492");
    EXPECT_EQ(d.dPlusVoltage, "0.600");
    EXPECT_EQ(d.voltAxisMax, "6");
    EXPECT_EQ(d.dcOutputOn, 1);
    EXPECT_EQ(d.limitVoltage, "24.02");
    EXPECT_EQ(d.dcRange, 3);
    // The first record had 242 here, so the 0 shows that a missing key overwrites the field,
    // unlike a list that is too short.
    EXPECT_EQ(d.pageFocus, 0) << "absent";
    EXPECT_EQ(d.presetM1, "") << "absent";
    EXPECT_EQ(d.kcusbA, "") << "absent";
    EXPECT_EQ(d.presetSelect, 0) << "absent";

    StationDecoding::apply(record, {StationFrames::DetailAnswer, "[1,2]"});
    EXPECT_EQ(record.detail.pageIndex, 7) << "a detail that is no object changes nothing";
}

TEST(StationDecoding, KindsOfTheAnswers)
{
    ST_TARVOSK_TRANSFER_DATA supply;
    ST_BRISKEL_TRANSFER_DATA hotAir;
    struct Case
    {
        StationFrames::Frame frame;
        int kind;
    };
    // All cases run in this order on the same two records. The name is given with its length of 9,
    // as the two zero bytes behind its seven characters have to be part of the content. A basic
    // record that does not parse gives the negative kind, a detail that does not parse still gives
    // 5, and an unknown type gives 0.
    const Case cases[] = {
        {{StationFrames::ResultAnswer, "\x01"}, 1},
        {{StationFrames::StopAnswer, "\x01"}, 2},
        {{StationFrames::NameAnswer, QByteArray("Bench 3\0\0", 9)}, 3},
        {json(StationFrames::BasicAnswer, {{"wifiOpenSta", 1}, {"bleLinkSta", "3"}}), 4},
        {{StationFrames::BasicAnswer, "{\"wifiOpenSta\":"}, -4},
        {{StationFrames::DetailAnswer, "not json"}, 5},
        {{0xAA01, "{}"}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(StationDecoding::apply(supply, c.frame), c.kind) << c.frame.type;
        EXPECT_EQ(StationDecoding::apply(hotAir, c.frame), c.kind) << c.frame.type;
    }
    // The zero bytes at the end are cut off. The same answer fills a different field in each of
    // the two records.
    EXPECT_EQ(supply.modelText, "Bench 3");
    EXPECT_EQ(hotAir.customName, "Bench 3");
    EXPECT_FALSE(supply.wifiOn) << "the broken basic record changed nothing";
    EXPECT_EQ(supply.bleLinkState, 3);
    EXPECT_EQ(hotAir.resultFlag, 1);
}

TEST(StationDecoding, TheHotAirRecords)
{
    ST_BRISKEL_TRANSFER_DATA record;
    StationDecoding::apply(record,
        json(StationFrames::BasicAnswer,
            {{"ver", "V2.1.6"}, {"wifiSingal", 3}, {"bleLinkSta", 2}, {"volOpenSta", 0}, {"lan", "1"}}));
    EXPECT_EQ(record.ver, "V2.1.6");
    EXPECT_TRUE(record.wifiOn) << "a missing \"wifiOpenSta\" counts as 0";
    // The two switches have opposite senses: 0 turns voiceOn off, while 0 for "wifiOpenSta" turns
    // wifiOn on.
    EXPECT_FALSE(record.voiceOn);
    EXPECT_EQ(record.lan, 1);
    StationDecoding::apply(record,
        json(StationFrames::DetailAnswer,
            {{"realTimeTemp", 352}, {"setTemp", "350"}, {"M1Preset", "350,80"}, {"M2Preset", "T380 S90"},
                {"usedMLevel", "1"}, {"pageIndex", 2}, {"heatFlag", true}, {"time", "10:24"}}));
    EXPECT_EQ(std::pair(record.realTimeTemp, record.setTemp), std::pair(352, 350));
    // A preset is read as two numbers whatever stands around them, so "350,80" and "T380 S90" both
    // work; the third preset was not sent and gives zeros.
    EXPECT_EQ(std::pair(record.m1Temp, record.m1Fan), std::pair(350, 80));
    EXPECT_EQ(std::pair(record.m2Temp, record.m2Fan), std::pair(380, 90));
    EXPECT_EQ(std::pair(record.m3Temp, record.m3Fan), std::pair(0, 0));
    EXPECT_EQ(record.usedMLevel, 1);
    EXPECT_TRUE(record.heatFlag);
    EXPECT_EQ(record.time, "10:24");
}

// Fractions are cut off, and what an int cannot hold becomes 0, as converting such a double is
// undefined in C++. 2147483648 is just one above the largest int, and NaN needs care because it
// compares false with both bounds.
TEST(StationDecoding, NumbersBeyondTheRangeOfIntReadAsMissingOnes)
{
    const struct
    {
        QJsonValue sent;
        int read;
    } cases[] = {
        {352.7, 352},
        {"-40", -40},
        {1e300, 0},
        {-1e300, 0},
        {"1e300", 0},
        {2147483648.0, 0},
        {"nan", 0},
        {QJsonValue(), 0},
    };
    for (const auto &c : cases) {
        ST_BRISKEL_TRANSFER_DATA record;
        StationDecoding::apply(record, json(StationFrames::DetailAnswer, {{"realTimeTemp", c.sent}}));
        // The value is wrapped in an array for the message because a QJsonDocument holds only an
        // object or an array.
        EXPECT_EQ(record.realTimeTemp, c.read) << QJsonDocument(QJsonArray {c.sent}).toJson().constData();
    }
}
