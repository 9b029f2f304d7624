#include "SupplyFixture.h"

#include "instruments/livepages/FittedLabel.h"
#include "support/Eventually.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>

namespace {

using SupplyWindow = SupplyFixture;

} // namespace

TEST_F(SupplyWindow, TheTitleNamesTheScreenGroupThenAlternatesWithTheKnobHint)
{
    EXPECT_EQ(window.titleText(), "TARVOSK");
    send(2);
    EXPECT_EQ(window.titleText(), "DC输出");
    EXPECT_TRUE(window.hintDelayTimer().isActive());
    EXPECT_EVENTUALLY(window.titleText() == "短按旋钮切换指针/数显/曲线");
    EXPECT_TRUE(window.hintTimer().isActive());
    EXPECT_EVENTUALLY(window.titleText() == "TARVOSK");

    send(9);
    EXPECT_EQ(window.titleText(), "量程设置");
    EXPECT_FALSE(window.hintTimer().isActive());
    send(2);
    EXPECT_EQ(window.titleText(), "短按旋钮切换指针/数显/曲线");
    EXPECT_TRUE(window.hintTimer().isActive());

    TARVOSKSpecPages other;
    other.Deal_transfer_TARVOSK_heat_data(5, record(3));
    other.Deal_transfer_TARVOSK_heat_data(5, record(9));
    EXPECT_EQ(other.titleText(), "DC输出") << "from the digits the range screen keeps the title";

    window.setCustomName({});
    EXPECT_EQ(window.titleText(), "TARVOSK");
    window.setCustomName(QStringLiteral("Bench 3"));
    EXPECT_EQ(window.titleText(), "Bench 3");
    ST_TARVOSK_TRANSFER_DATA name;
    name.modelText = QStringLiteral("TARVOSK-2");
    send(name, TARVOSKSpecPages::Name);
    EXPECT_EQ(window.titleText(), "TARVOSK-2");
}

TEST_F(SupplyWindow, EachScreenOfTheStationHasItsView)
{
    struct Case
    {
        int page;
        int stack;
        int view;
        int panel;
        const char *shown; // a panel item that this arrangement shows
        const char *hidden;
    };
    using P = TARVOSKSpecPages;
    const Case cases[] = {
        {1, P::MeasuringPage, P::CurveView, P::DcPanel, "dcPointerTile", "dcCurveTile"},
        {2, P::MeasuringPage, P::PointerView, P::DcPanel, "dcRangeTile", "dcReadout"},
        {3, P::MeasuringPage, P::DigitalView, P::DcPanel, "dcVoltTile2", "dcVoltTile1"},
        {4, P::MeasuringPage, P::CurveView, P::BootPanel, "bootReadout", "bootBlankTile"},
        {5, P::MeasuringPage, P::PointerView, P::BootPanel, "bootRangeTile", "bootPointerTile"},
        {6, P::MeasuringPage, P::DigitalView, P::BootPanel, "bootBlankTile", "bootDigitalTile"},
        {7, P::PortPage, -1, -1, nullptr, nullptr},
        {8, P::MeasuringPage, P::CurveView, P::FastChargePanel, nullptr, nullptr},
        {9, P::RangePage, -1, -1, nullptr, nullptr},
        {10, P::LimitPage, -1, -1, nullptr, nullptr},
        {11, P::RangePage, -1, -1, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        window.showPage(c.page - 1);
        EXPECT_EQ(window.pageStack()->currentIndex(), c.stack) << c.page;
        if (c.view >= 0) {
            EXPECT_EQ(window.viewStack()->currentIndex(), c.view) << c.page;
            EXPECT_EQ(window.panelStack()->currentIndex(), c.panel) << c.page;
        }
        if (c.shown) {
            EXPECT_FALSE(child<QWidget>(c.shown)->isHidden()) << c.page << " " << c.shown;
            EXPECT_TRUE(child<QWidget>(c.hidden)->isHidden()) << c.page << " " << c.hidden;
            EXPECT_FALSE(c.panel == P::BootPanel && child<QWidget>("bootOnTile")->isHidden()) << c.page;
        }
    }
    window.showPage(1);
    for (int page : {12, 13, 0, 14}) {
        send(page);
        EXPECT_EQ(window.viewStack()->currentIndex(), P::PointerView) << page;
        EXPECT_EQ(window.pageStack()->currentIndex(), P::MeasuringPage) << page;
    }
}

TEST_F(SupplyWindow, TheKeyWStepsThroughThePageTypes)
{
    for (int press = 0; press < 11; ++press) {
        QTest::keyClick(&window, Qt::Key_W);
        const int expected[] = {0, 0, 0, 0, 0, 0, 1, 0, 2, 3, 2};
        EXPECT_EQ(window.pageStack()->currentIndex(), expected[press]) << press;
    }
    QTest::keyClick(&window, Qt::Key_W); // the twelfth: page type 11 changes nothing
    EXPECT_EQ(window.pageStack()->currentIndex(), TARVOSKSpecPages::RangePage);
    QTest::keyClick(&window, Qt::Key_W);
    EXPECT_EQ(window.pageStack()->currentIndex(), TARVOSKSpecPages::MeasuringPage);
    EXPECT_EQ(window.viewStack()->currentIndex(), TARVOSKSpecPages::CurveView);
}

TEST_F(SupplyWindow, TheCurveKeepsItsLastSamplesAndWidensItsAxes)
{
    for (int i = 0; i < 281; ++i)
        window.appendCurvePoint(0.1, 0.01);
    EXPECT_EQ(points(), 282);
    EXPECT_DOUBLE_EQ(window.curve()->graph(0)->data()->at(0)->value, 0) << "the zero point is still there";
    window.appendCurvePoint(0.1, 0.01);
    EXPECT_EQ(points(), 282);
    EXPECT_DOUBLE_EQ(window.curve()->graph(0)->data()->at(0)->value, 0.1);
    const QCPRange keys = window.curve()->xAxis->range();
    EXPECT_DOUBLE_EQ(keys.upper - keys.lower, TARVOSKSpecPages::CurveSpan);

    window.appendCurvePoint(2.0, 0.5);
    EXPECT_DOUBLE_EQ(window.curve()->yAxis->range().upper, 2.4);
    EXPECT_DOUBLE_EQ(window.curve()->yAxis2->range().upper, 0.6);
    EXPECT_EQ(text("curveVoltMaxLabel"), "2.4");
    EXPECT_EQ(text("curveCurrentMaxLabel"), "0.6");
}

TEST_F(SupplyWindow, EmptyingTheCurveOftenKeepsItWithinAFullCurve)
{
    const int pages[] = {1, 4, 1, 4};
    for (int page : pages) {
        for (int i = 0; i < 600; ++i)
            send(page);
        EXPECT_LE(points(), 282) << "page " << page;
    }
    const double newest = window.curve()->graph(0)->data()->at(points() - 1)->key;
    EXPECT_DOUBLE_EQ(window.curve()->xAxis->range().upper, newest) << "the newest sample at the right edge";
    window.findChildren<QPushButton *>().at(3)->click();
    for (int i = 0; i < 600; ++i)
        window.appendCurvePoint(0.1, 0.01);
    EXPECT_LE(points(), 282) << "after the close button";
}

TEST_F(SupplyWindow, TheCloseButtonEmptiesTheCurveAndAsksToLeaveTheMirror)
{
    send(1);
    ASSERT_GT(points(), 0);
    QSignalSpy leave(&window, &TransferPageSlotDialog::sg_show_device_window_mode);
    window.findChildren<QPushButton *>().at(3)->click();
    EXPECT_EQ(leave.count(), 1);
    EXPECT_EQ(points(), 0);
    EXPECT_TRUE(window.isHidden()) << "the station window hides it";
}

TEST_F(SupplyWindow, TheViewsScaleWithTheWindow)
{
    struct Case
    {
        QSize window;
        double scale;
        int titlePoints;
    };
    // The window adds its title bar (34), the status bar and a border of 1 around the page stack.
    const Case cases[] = {
        {{534, 34 + 368 + 2}, 1.0, 16},
        {{2 * 534, 34 + 368 + 2}, 1.0, 16},
        {{int(532 * 2.4) + 2, 34 + 2 * 368 + 2}, 2.0, 25},
    };
    for (const Case &c : cases) {
        TARVOSKSpecPages fresh;
        fresh.resize(c.window);
        fresh.show();
        ASSERT_EVENTUALLY(fresh.isVisible());
        QCoreApplication::processEvents();
        fresh.rescaleViews();
        EXPECT_NEAR(fresh.viewScale(), c.scale, 0.02) << c.window.width() << "x" << c.window.height();
        EXPECT_EQ(fresh.findChild<QLabel *>("titleLabel")->font().pointSize(), c.titlePoints);
    }
}

TEST_F(SupplyWindow, AChangeOfRegulationFlashesItsBanner)
{
    send(1);
    send(1);
    ST_TARVOSK_TRANSFER_DATA constantCurrent = record(1);
    constantCurrent.detail.regulationMode = 1;
    send(constantCurrent);
    EXPECT_FALSE(child<QWidget>("modeBanner")->isHidden());
    EXPECT_FALSE(child<QWidget>("ccModeLabel")->isHidden());
    EXPECT_TRUE(child<QWidget>("cvModeLabel")->isHidden());
    EXPECT_EVENTUALLY(child<QWidget>("modeBanner")->isHidden());
}

TEST_F(SupplyWindow, NoReadingCaptionOrBannerIsCutAtTheOpeningSizeOrLarger)
{
    const auto cuts = [](QWidget *top) {
        QStringList found;
        for (QLabel *label : top->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(top) || label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            auto *fitted = qobject_cast<FittedLabel *>(label);
            const QRectF room = label->contentsRect();
            const QRectF needed = QFontMetricsF(fitted ? fitted->shownFont() : label->font())
                                      .boundingRect(room, int(label->alignment()), label->text());
            const QRect inParent(label->mapTo(label->parentWidget(), QPoint()), label->size());
            const bool outside = !label->parentWidget()->rect().adjusted(-1, -1, 1, 1).contains(inParent);
            if (needed.width() > room.width() + 1 || needed.height() > room.height() + 1 || outside)
                found << QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
        }
        return found;
    };
    for (const QSize size : {QSize(550, 368), QSize(820, 550), QSize(1100, 736)}) {
        TARVOSKSpecPages fresh;
        fresh.setMinimumSize(550, 368);
        fresh.resize(size);
        fresh.show();
        ASSERT_EVENTUALLY(fresh.isVisible());
        for (const int page : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
            ST_TARVOSK_TRANSFER_DATA data = record(page);
            data.detail.dcOutVoltage = QStringLiteral("15.000");
            data.detail.dcOutCurrent = QStringLiteral("10.617");
            fresh.Deal_transfer_TARVOSK_heat_data(5, data);
            QCoreApplication::processEvents();
            const QStringList cut = cuts(&fresh);
            EXPECT_TRUE(cut.isEmpty()) << size.width() << "x" << size.height() << " page " << page << ": "
                                       << cut.join(", ").toStdString();
        }
    }
}
