#include "SupplyFixture.h"

#include "instruments/livepages/WindowHelpers.h"

namespace {

using SupplyLiveData = SupplyFixture;

// The station's readable red, as its readouts take it.
const QString Red = stationRedSheet() + QStringLiteral("background:transparent;");
const QString Blue = QStringLiteral("color:#0000FF;background:transparent;");
const QString Black = QStringLiteral("color:#000000;background:transparent;");
const QString Focused = stationTileSheet(true);
const QString Unfocused = stationTileSheet(false);
// The blues under white text, as dark as white needs.
const QString BlueFill = stationFillSheet(QColor(0x52, 0x9B, 0xFF));
const QString BlueHeader = BlueFill + QStringLiteral("border-radius:7px;");
const QString ChosenRange = stationFillSheet(QColor(0x01, 0x84, 0xFF));

} // namespace

TEST_F(SupplyLiveData, TheDcReadoutShowsWhatTheOutputGivesOrWhatIsSet)
{
    send(1);
    EXPECT_EQ(text("dcVoltValue"), "5.000");
    EXPECT_EQ(sheet("dcVoltValue"), Red);
    EXPECT_EQ(text("dcCurrentValue"), "123.4");
    EXPECT_EQ(sheet("dcCurrentValue"), Blue);
    EXPECT_EQ(text("dcUnitCurrent"), "mA");
    ASSERT_EQ(points(), 2) << "the first sample brings a zero point";
    EXPECT_DOUBLE_EQ(window.curve()->graph(0)->data()->at(1)->value, 5.0);
    EXPECT_DOUBLE_EQ(window.curve()->graph(1)->data()->at(1)->value, 0.1234);
    EXPECT_DOUBLE_EQ(window.curve()->yAxis->range().upper, 6) << "the station's axis maxima";
    ST_TARVOSK_TRANSFER_DATA small = record(1);
    small.detail.dcOutCurrent = QStringLiteral("80.0mA");
    send(small);
    EXPECT_EQ(text("dcCurrentValue"), "80.0");
    EXPECT_DOUBLE_EQ(window.curve()->graph(1)->data()->at(points() - 1)->value, 0.08);

    ST_TARVOSK_TRANSFER_DATA off = record(1);
    off.detail.dcOutputOn = 0;
    send(off);
    EXPECT_EQ(text("dcVoltValue"), "4.200");
    EXPECT_EQ(text("dcCurrentValue"), "5.000");
    EXPECT_EQ(text("dcUnitCurrent"), "A");
    EXPECT_EQ(sheet("dcVoltValue"), Black);
    EXPECT_EQ(sheet("dcPowerValue"), Black);
}

TEST_F(SupplyLiveData, EveryCurrentLabelCarriesTheUnitOfWhatItShows)
{
    struct Case
    {
        int page;
        int focus;
        const char *bootCurrent;
        const char *unitLabel;
        const char *unit;
        const char *shown;
    };
    const Case cases[] = {
        {4, 0, "123.4mA", "bootUnitCurrent", "mA", "123.4"},
        {4, 0, "1.234A", "bootUnitCurrent", "A", "1.234"},
        {4, 242, "123.4mA", "bootUnitCurrent", "A", "2.000"}, // the set current, in amperes
        {6, 0, "123.4mA", "digitalCurrentUnit", "mA", "123.4"},
        {6, 0, "1.234A", "digitalCurrentUnit", "A", "1.234"},
        {6, 242, "123.4mA", "digitalCurrentUnit", "A", "2.000"},
        // A current below 100 mA has fewer digits: its unit is no part of the reading.
        {4, 0, "80.0mA", "bootUnitCurrent", "mA", "80.0"},
        {6, 0, "80.0mA", "digitalCurrentUnit", "mA", "80.0"},
        {6, 0, "5.2A", "digitalCurrentUnit", "A", "5.2"},
    };
    for (const Case &c : cases) {
        TARVOSKSpecPages fresh;
        ST_TARVOSK_TRANSFER_DATA data = record(c.page, c.focus);
        data.detail.bootOutCurrent = QLatin1String(c.bootCurrent);
        fresh.Deal_transfer_TARVOSK_heat_data(5, data);
        EXPECT_EQ(fresh.findChild<QLabel *>(c.unitLabel)->text(), c.unit)
            << c.page << " " << c.focus << " " << c.bootCurrent;
        const char *value = c.page == 4 ? "bootCurrentValue" : "digitalCurrentValue";
        EXPECT_EQ(fresh.findChild<QLabel *>(value)->text(), c.shown) << c.page << " " << c.focus;
    }
}

TEST_F(SupplyLiveData, TheDialReadsTheCurrentOnTheScaleOfTheRange)
{
    ST_TARVOSK_TRANSFER_DATA data = record(2);
    data.detail.dcOutCurrent = QStringLiteral("0.150A");
    send(data);
    EXPECT_EQ(window.pointer()->fullScale(), 300);
    EXPECT_EQ(window.pointer()->unit(), "mA");
    EXPECT_DOUBLE_EQ(window.pointer()->needleAngle(), 90);
    EXPECT_EQ(text("pointerSetVolt"), "4.200V");
    EXPECT_EQ(text("pointerOutCurrent"), "0.150A");

    data.detail.dcRange = 3;
    data.detail.dcOutCurrent = QStringLiteral("250.0mA");
    send(data);
    EXPECT_EQ(window.pointer()->fullScale(), 5);
    EXPECT_EQ(window.pointer()->divisions(), 5);
    EXPECT_EQ(window.pointer()->unit(), "A");
    EXPECT_DOUBLE_EQ(window.pointer()->needleAngle(), 0.25 / 5 * 140 + 20);
}

TEST_F(SupplyLiveData, TheKnobFocusRestylesTheTilesOnlyWhenItMoves)
{
    send(2, 1);
    EXPECT_EQ(sheet("dcRangeTile"), Focused);
    EXPECT_EQ(sheet("dcDigitalTile"), Unfocused);
    child<QWidget>("dcRangeTile")->setStyleSheet(QStringLiteral("marker"));
    send(2, 1);
    EXPECT_EQ(sheet("dcRangeTile"), "marker");
    send(2, 0);
    EXPECT_EQ(sheet("dcDigitalTile"), Focused);
    EXPECT_EQ(sheet("dcRangeTile"), Unfocused);
    send(2, 241);
    EXPECT_EQ(sheet("dcDigitalTile"), Unfocused) << "no tile has the focus while a value is edited";
    EXPECT_TRUE(sheet("pointerSetVolt").startsWith(stationInkSheet(QColor(0x00, 0xCD, 0x66))));
}

TEST_F(SupplyLiveData, PresetsAreMarkedInBothViews)
{
    ST_TARVOSK_TRANSFER_DATA data = record(3);
    data.detail.presetSelect = 2;
    send(data);
    for (const char *name : {"pointerPresetM2", "digitalPresetM2"})
        EXPECT_TRUE(sheet(name).startsWith("background:#0184FF;")) << name;
    EXPECT_TRUE(sheet("digitalPresetM1").startsWith("background:transparent;"));
    EXPECT_EQ(text("digitalPresetM1"), "M1:1.8v/8.0a");
    data.detail.presetSelect = 0;
    send(data);
    for (const char *name : {"pointerPresetM1", "pointerPresetM2", "pointerPresetM3", "digitalPresetM1",
             "digitalPresetM2", "digitalPresetM3"})
        EXPECT_TRUE(sheet(name).startsWith("background:transparent;")) << name;
}

TEST_F(SupplyLiveData, ThePortCardsAndTheDataLineMeans)
{
    ST_TARVOSK_TRANSFER_DATA data = record(7);
    data.detail.kcusbA = QStringLiteral("5.01,1.20,6.01,131mAh");
    data.detail.kcusbC = QStringLiteral("9.00,2.00");
    data.detail.dPlusVoltage = QStringLiteral("0.500");
    data.detail.dMinusVoltage = QStringLiteral("0.400");
    for (int i = 0; i < 3; ++i)
        send(data);
    EXPECT_EQ(text("dPlusValue"), "0.005V") << "three readings are not yet a mean";
    send(data);
    EXPECT_EQ(text("dPlusValue"), "0.500V");
    EXPECT_EQ(text("dMinusValue"), "0.400V");
    EXPECT_EQ(text("typeCVoltValue"), "5.01");
    EXPECT_EQ(text("typeCCapacity"), "131mAh");
    EXPECT_EQ(sheet("typeCCapacity"), stationInkSheet(QColor(0xFF, 0x00, 0xFF)));
    EXPECT_EQ(text("usbVoltValue"), "0.000") << "a port text of two items leaves its card";
    EXPECT_EQ(sheet("typeCHeader"), BlueHeader);

    data.detail.kcusbA = QStringLiteral("5.01,1.20,6.01,131");
    data.detail.pageFocus = 1;
    send(data);
    EXPECT_EQ(sheet("typeCCapacity"), stationInkSheet(QColor(0x02, 0x84, 0xFF)));
    EXPECT_EQ(sheet("usbHeader"), BlueHeader);

    TARVOSKSpecPages other;
    other.Deal_transfer_TARVOSK_heat_data(5, data);
    EXPECT_EQ(other.findChild<QLabel *>("dPlusValue")->text(), "0.005V") << "each window averages its own readings";
}

TEST_F(SupplyLiveData, TheFastChargeCurvePlotsTheSelectedPortsCurrent)
{
    ST_TARVOSK_TRANSFER_DATA data = record(8, 0);
    data.detail.kcusbA = QStringLiteral("5.01,350mA,1.75,131mAh");
    data.detail.kcusbC = QStringLiteral("9.00,2.00A,18.0,20mAh");
    send(data);
    ASSERT_EQ(points(), 2);
    EXPECT_DOUBLE_EQ(window.curve()->graph(1)->data()->at(1)->value, 0.35);
    EXPECT_FALSE(child<QWidget>("typeCTile")->isHidden());
    EXPECT_TRUE(child<QWidget>("usbATile")->isHidden());
    EXPECT_EQ(text("fastChargeCapacity"), "131mAh");

    data.detail.pageFocus = 1;
    send(data);
    EXPECT_EQ(points(), 1) << "another port starts the curve again";
    EXPECT_DOUBLE_EQ(window.curve()->graph(1)->data()->at(0)->value, 2.0);
    EXPECT_FALSE(child<QWidget>("usbATile")->isHidden());

    data.detail.kcusbC = QStringLiteral("9.00,2.00A");
    send(data);
    EXPECT_EQ(points(), 1) << "a short port text adds no point";
    EXPECT_EQ(text("fastVoltValue"), "9.00");
}

TEST_F(SupplyLiveData, TheStationsDialogBoxesCoverThePageBelow)
{
    send(2);
    ST_TARVOSK_TRANSFER_DATA box = record(13);
    box.detail.popupVoltage = 13.5;
    box.detail.popupSelection = 1;
    send(box);
    EXPECT_EQ(window.pageStack()->currentIndex(), TARVOSKSpecPages::MeasuringPage);
    EXPECT_EQ(window.viewStack()->currentIndex(), TARVOSKSpecPages::PointerView);
    EXPECT_FALSE(child<QWidget>("overlayLayer")->isHidden());
    EXPECT_FALSE(child<QWidget>("overVoltageBox")->isHidden());
    EXPECT_EQ(text("overVoltageValue"), "13.500 V");
    EXPECT_TRUE(sheet("overVoltageNoButton").contains(BlueFill));
    send(2);
    EXPECT_TRUE(child<QWidget>("overlayLayer")->isHidden());

    send(12);
    EXPECT_FALSE(child<QWidget>("connectRequestBox")->isHidden());
    EXPECT_TRUE(child<QWidget>("overVoltageBox")->isHidden());
    send(2);
    EXPECT_TRUE(child<QWidget>("overlayLayer")->isHidden());
}

TEST_F(SupplyLiveData, AFirstRecordOfTheConnectionRequestLeavesTheWindowAsItWas)
{
    send(12);
    EXPECT_EQ(window.titleText(), "TARVOSK");
    EXPECT_TRUE(child<QWidget>("overlayLayer")->isHidden());
    EXPECT_FALSE(window.hintTimer().isActive());
    send(2);
    EXPECT_EQ(window.titleText(), "DC输出") << "the next record is the first again";
}

TEST_F(SupplyLiveData, TheRangePagesMarkTheRangeInUse)
{
    ST_TARVOSK_TRANSFER_DATA data = record(9);
    data.detail.dcRange = 4;
    send(data);
    EXPECT_EQ(window.pageStack()->currentIndex(), TARVOSKSpecPages::RangePage);
    EXPECT_EQ(text("rangeTop"), "8A");
    EXPECT_TRUE(sheet("rangeTop").contains(ChosenRange));
    EXPECT_TRUE(sheet("range300mA").contains("#E5E6EA"));
    send(11, 3);
    EXPECT_EQ(text("rangeTop"), "5A");
    EXPECT_TRUE(sheet("rangeTop").contains(ChosenRange)) << "the boot line's range follows the knob";

    ST_TARVOSK_TRANSFER_DATA limit = record(10, 2);
    limit.detail.limitEnabled = 1;
    limit.detail.limitVoltage = QStringLiteral("24.02");
    send(limit);
    EXPECT_EQ(window.pageStack()->currentIndex(), TARVOSKSpecPages::LimitPage);
    EXPECT_EQ(text("limitValue"), "024.02 V");
    EXPECT_TRUE(sheet("limitValue").startsWith(stationInkSheet(QColor(0x00, 0xCD, 0x66))));
    EXPECT_TRUE(sheet("limitOnLabel").startsWith("background:#8A8AC6;"));
}
