#include "instruments/livepages/BRISKELSpecHeatingPage1.h"
#include "instruments/livepages/HotAirRecord.h"
#include "instruments/livepages/WindowHelpers.h"
#include "support/Eventually.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <qcustomplot.h>

namespace {

ST_BRISKEL_TRANSFER_DATA detail(int temperature, int setTemp, bool heating = false)
{
    return hotAirRecord(temperature, setTemp, heating);
}

struct HotAirPage : ::testing::Test
{
    template<typename T = QLabel> T *child(const char *name) { return page.findChild<T *>(QLatin1String(name)); }
    QColor colour(const char *name) { return child(name)->palette().color(QPalette::WindowText); }
    void send(const ST_BRISKEL_TRANSFER_DATA &data, int kind = 5) { page.Deal_transfer_BRISKEL_heat_data(kind, data); }

    BRISKELSpecHeatingPage1 page;
};

// The station's colours, as far lighter as they must be to read on the page's dark ground.
const QColor Highlight = hotAirInk(QColor(139, 152, 15));
const QColor Heating = hotAirInk(QColor(246, 66, 3));
const QColor Holding = hotAirInk(QColor(37, 217, 26));

} // namespace

TEST_F(HotAirPage, TheLargeDigitsShowTheSetTemperatureWithinFiveDegrees)
{
    struct Case
    {
        int temperature;
        bool heating;
        const char *shown;
        QColor colour;
    };
    const Case cases[] = {
        {352, false, "350", Holding},
        {352, true, "350", Heating},
        {343, false, "343", Holding},
        {356, false, "356", Holding},
    };
    for (const Case &c : cases) {
        BRISKELSpecHeatingPage1 fresh;
        fresh.Deal_transfer_BRISKEL_heat_data(5, detail(c.temperature, 350, c.heating));
        auto *digits = fresh.findChild<QLabel *>("bigTempLabel");
        EXPECT_EQ(digits->text(), c.shown) << c.temperature;
        EXPECT_EQ(digits->palette().color(QPalette::WindowText), c.colour) << c.temperature;
    }
}

TEST_F(HotAirPage, ANewSetTemperatureShowsForAWhileThenTheRuleReturns)
{
    send(detail(200, 350));
    EXPECT_EQ(child("bigTempLabel")->text(), "200") << "the first record never highlights";
    send(detail(200, 360));
    EXPECT_EQ(child("bigTempLabel")->text(), "360");
    EXPECT_EQ(colour("bigTempLabel"), Highlight);
    EXPECT_EQ(colour("setTempCaption"), Heating);
    EXPECT_EQ(colour("setTempValue"), Heating);
    EXPECT_EQ(child("setTempValue")->text(), "360℃");

    EXPECT_EVENTUALLY((send(detail(200, 360)), child("bigTempLabel")->text() == "200"));
    EXPECT_EQ(colour("setTempCaption"), Qt::white);
    EXPECT_EQ(colour("bigTempLabel"), Holding);
}

TEST_F(HotAirPage, APresetChangeMarksItsButtonAndShowsItsValuesWithoutRecolouring)
{
    send(detail(200, 350));
    ST_BRISKEL_TRANSFER_DATA next = detail(200, 380);
    next.usedMLevel = 1;
    next.setFanSpeed = 90;
    send(next);
    EXPECT_TRUE(child<QPushButton>("m2Button")->isChecked());
    EXPECT_FALSE(child<QPushButton>("m1Button")->isChecked());
    EXPECT_EQ(child("bigTempLabel")->text(), "380");
    EXPECT_EQ(child("bigFanLabel")->text(), "90");
    EXPECT_EQ(colour("setTempCaption"), Qt::white);
    EXPECT_EQ(child<QPushButton>("m1Button")->text(), "M1:T350 S80");
}

TEST_F(HotAirPage, TheModeLabelNamesTheHeatingOrTheWorkMode)
{
    struct Case
    {
        int workStatus;
        int heatMode;
        const char *text;
        QString colour;
        const char *workState;
    };
    const Case cases[] = {
        {5, 0, "冷风模式开启,停止加热", "color:white;", ""},
        {1, 2, "常规拆焊系统:柔和模式(连接器拆焊)", "color:" + hotAirBannerInk(QColor(10, 205, 28)).name() + ";",
            "工作中"},
        {0, 0, "常规拆焊系统:极速模式(芯片快速拆焊)", "color:" + hotAirBannerInk(QColor(244, 35, 35)).name() + ";",
            "休眠中"},
        {3, 1, "强制工作模式,取消休眠", "color:white;", ""},
    };
    for (const Case &c : cases) {
        BRISKELSpecHeatingPage1 fresh;
        ST_BRISKEL_TRANSFER_DATA data = detail(200, 350);
        data.workStatus = c.workStatus;
        data.heatMode = c.heatMode;
        fresh.Deal_transfer_BRISKEL_heat_data(5, data);
        auto *mode = fresh.findChild<QLabel *>("modeLabel");
        EXPECT_EQ(mode->text(), QString::fromUtf8(c.text)) << c.workStatus;
        EXPECT_TRUE(mode->styleSheet().contains(c.colour)) << qPrintable(mode->styleSheet());
        EXPECT_EQ(fresh.findChild<QLabel *>("workStateLabel")->text(), QString::fromUtf8(c.workState));
    }
}

TEST_F(HotAirPage, TheStatusBarShowsTheCustomNameUnlessTheStationWorksWithItsFan)
{
    send(detail(200, 350));
    EXPECT_TRUE(child("customNameLabel")->isHidden());
    EXPECT_FALSE(child("workStateLabel")->isHidden());
    EXPECT_FALSE(child("timeLabel")->isHidden());

    ST_BRISKEL_TRANSFER_DATA named;
    named.customName = QStringLiteral("Bench 3");
    send(named, 3);
    send(detail(200, 350));
    EXPECT_TRUE(child("customNameLabel")->isHidden()) << "working with the fan running";
    EXPECT_FALSE(child("workStateLabel")->isHidden());
    ST_BRISKEL_TRANSFER_DATA idle = detail(30, 350);
    idle.workStatus = 0;
    send(idle);
    EXPECT_EQ(child("customNameLabel")->text(), "Bench 3");
    EXPECT_FALSE(child("customNameLabel")->isHidden());
    EXPECT_TRUE(child("workStateLabel")->isHidden());
}

TEST_F(HotAirPage, TheCurveScrollsAfterFortySecondsAndEachPageCountsItsOwnPoints)
{
    BRISKELSpecHeatingPage1 other;
    ST_BRISKEL_TRANSFER_DATA curve = detail(300, 350);
    curve.pageIndex = 2;
    for (int i = 0; i < 307; ++i)
        send(curve);
    EXPECT_EQ(child<QStackedWidget>("displayStack")->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(page.curve()->xAxis->range().lower, 0) << "t = 39.91 s";
    send(curve);
    EXPECT_GT(page.curve()->xAxis->range().lower, 0) << "t = 40.04 s";
    EXPECT_EQ(page.sampleCounter(), 308u);

    other.Deal_transfer_BRISKEL_heat_data(5, curve);
    EXPECT_EQ(other.sampleCounter(), 1u) << "another station's page does not shift this curve";
    EXPECT_DOUBLE_EQ(other.curve()->graph(0)->data()->at(0)->key, 0.13);

    for (int i = 0; i < 2000; ++i)
        send(curve);
    EXPECT_LE(page.curve()->graph(0)->dataCount(), int(40 / 0.13) + 2) << "points out of view are dropped";

    const int points = page.curve()->graph(0)->dataCount();
    curve.pageIndex = 0;
    send(curve);
    EXPECT_EQ(child<QStackedWidget>("displayStack")->currentIndex(), 0);
    EXPECT_EQ(page.curve()->graph(0)->dataCount(), points);
}

TEST_F(HotAirPage, TheFanBarFollowsTheModelAndTheViewsTheWindow)
{
    const std::pair<const char *, int> ranges[]
        = {{"KOLV_BRISKEL", 150}, {"CARDUN", 120}, {"VELMOT-2", 100}, {"velmot", 150}, {"OTHER", 150}};
    for (const auto &[model, top] : ranges) {
        BRISKELSpecHeatingPage1 fresh;
        fresh.setFanRangeByModel(QLatin1String(model));
        EXPECT_EQ(fresh.findChild<QProgressBar *>("fanBar")->maximum(), top) << model;
    }

    page.resize(1152, 760);
    page.rescaleViews(1152, 760);
    EXPECT_DOUBLE_EQ(page.viewFactor(), 2);
    EXPECT_EQ(child("wifiIcon")->size(), QSize(40, 40));
    EXPECT_EQ(child("modeLabel")->size(), QSize(640, 56));
    EXPECT_EQ(child("bigTempLabel")->font().pointSize(), 280);
    page.rescaleViews(535, 361);
    EXPECT_NEAR(page.viewFactor(), 535.0 / 576, 1e-9);
}
