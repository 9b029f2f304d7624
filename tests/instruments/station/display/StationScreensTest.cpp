/*
 * Shows the window and the live pages on a real display, takes screenshots of them and tries
 * moving, resizing and the see-through mode. In the station tests the simulated stations stream by
 * themselves at a given period, and counters of records or the page's index tell when a screen is
 * ready. The last test uses bare live pages without a station. The pointer is driven from outside
 * through xdotool, so a drag passes through the window system as a user's would, and its effect
 * has to be waited for.
 */
#include "StationFixture.h"

#include "instruments/livepages/BRISKELSpecHeatingPage1.h"
#include "instruments/livepages/TARVOSKSpecPages.h"
#include "instruments/station/DevUpgrade.h"
#include "instruments/station/Dev_Upgrade.h"
#include "platform/gui/Compositing.h"
#include "platform/gui/DisplaySync.h"
#include "support/DisplayTest.h"
#include "support/Eventually.h"
#include "widgets/animated/SwitchButton.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <qcustomplot.h>

namespace {

class StationScreens : public DisplayTest, protected SimulatedStations
{
protected:
    // Real presses and moves of the pointer through the X server, from one point of the screen to another.
    static bool drag(QPoint from, QPoint to)
    {
        const auto at = [](QPoint p) {
            return QStringList {"mousemove", QString::number(p.x()), QString::number(p.y())};
        };
        // The stop halfway gives the window a move while the button is down, before the one that
        // ends the drag. A command that fails ends the chain and makes the result false.
        return xdotool(at(from)) && xdotool({"mousedown", "1"}) && xdotool(at((from + to) / 2)) && xdotool(at(to))
            && xdotool({"mouseup", "1"});
    }

    // The station must already be registered, otherwise the result is null. Its row is found by
    // the exact name shown in the list and selected, so that the page is on view when its switch
    // is clicked. The caller still has to wait for the live page, which needs a detail record.
    DevUpgrade *openMirror(Dev_Upgrade &window, StationInstrument &station)
    {
        const Device *device = deviceOn(station);
        if (!device)
            return nullptr;
        DevUpgrade *page = window.page(device->systemLocation);
        window.stationList()->setCurrentRow(
            window.stationList()->row(window.stationList()->findItems(page->displayName(), Qt::MatchExactly).value(0)));
        page->mirrorSwitch()->click();
        return page;
    }
};

} // namespace

TEST_F(StationScreens, TheHotAirStationMirrorsItsScreenAndTheWindowMovesResizesAndTurnsSeeThrough)
{
    // Only the hot-air station streams, a record every 40 ms; the supply is listed but sends
    // nothing by itself.
    start(40, 0);
    Dev_Upgrade window;
    window.resize(900, 480);
    ASSERT_TRUE(showAndWait(&window));
    ASSERT_EVENTUALLY(window.stationList()->count() == 2);
    DevUpgrade *device = openMirror(window, *hotAir);
    ASSERT_NE(device, nullptr);
    auto *live = qobject_cast<BRISKELSpecHeatingPage1 *>(device->livePage());
    ASSERT_EVENTUALLY(live->isVisible());
    screenshot("station-window", &window);
    auto *stack = live->findChild<QStackedWidget *>("displayStack");
    // Index 0 is the screen with the digits and 1 the one with the curve. Waiting for more than 20
    // records lets the digits fill before the picture is taken.
    ASSERT_EVENTUALLY(stack->currentIndex() == 0 && hotAir->detailsSent() > 20);
    screenshot("hot-air-digits", live);
    // Sixty samples take the station some seconds to send, more under the sanitizers: a longer limit here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stack->currentIndex() == 1 && live->sampleCounter() > 60; }, 60000));
    screenshot("hot-air-curve", live);

    const QPoint before = live->pos();
    // Both ends are worked out before the pointer moves, so the window's own movement does not
    // shift the target. From 300,18 to 200,118 is 100 to the left and 100 down, which is what the
    // position must change by.
    ASSERT_TRUE(drag(live->mapToGlobal(QPoint(300, 18)), live->mapToGlobal(QPoint(200, 118))));
    EXPECT_EVENTUALLY(live->pos() == before + QPoint(-100, 100));
    const QSize size = live->size();
    // Grabs the window two pixels inside its corner and pulls it 152 to the right and 102 down.
    // The check asks for less, as the window need not follow to the last pixel.
    ASSERT_TRUE(drag(live->mapToGlobal(QPoint(size.width() - 2, size.height() - 2)),
        live->mapToGlobal(QPoint(size.width() + 150, size.height() + 100))));
    EXPECT_EVENTUALLY(live->width() > size.width() + 100 && live->height() > size.height() + 60);
    auto *preset = live->findChild<QPushButton *>("m1Button");
    // The new size reaches the buttons only when the layout runs again, so this waits until the
    // preset's text fits before the picture is taken.
    ASSERT_EVENTUALLY(preset->width() >= preset->fontMetrics().horizontalAdvance(preset->text())) << "laid out again";
    screenshot("hot-air-larger", live);
    live->findChildren<QPushButton *>().at(0)->click(); // the see-through button
    ASSERT_TRUE(live->isTransparent());
    // Twelve pixels above the lower edge, on the bottom bar. The colour is read from the screen
    // and not from the widget, because only the screen shows what comes through from behind.
    const QPoint inside = live->mapToGlobal(QPoint(live->width() / 2, live->height() - 12));
    const auto pixel = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(0, inside.x(), inside.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    EXPECT_EVENTUALLY(pixel() != QColor(36, 47, 52)) << "the bottom bar lost its background";
    screenshot("hot-air-see-through");
    // The same button turns the background on again.
    live->findChildren<QPushButton *>().at(0)->click();
    EXPECT_FALSE(live->isTransparent());

    live->findChildren<QPushButton *>().at(3)->click();
    EXPECT_TRUE(live->isHidden());
    EXPECT_EVENTUALLY(!hotAir->streaming());
}

TEST_F(StationScreens, TheSupplyWalksThroughAllItsScreens)
{
    // The supply sends a record every 50 ms and moves on after 10 of them, so a screen stays for
    // about half a second.
    start(0, 50, 10);
    Dev_Upgrade window;
    window.resize(900, 480);
    ASSERT_TRUE(showAndWait(&window));
    ASSERT_EVENTUALLY(deviceOn(*supply));
    DevUpgrade *device = openMirror(window, *supply);
    auto *live = qobject_cast<TARVOSKSpecPages *>(device->livePage());
    ASSERT_EVENTUALLY(live->isVisible());
    // Each screen as the station's walk reaches it, a few records after it came.
    QSet<int> taken;
    // Runs until each of the 13 screens has been taken once. A screen that passes too quickly is
    // left out in that round and caught when the walk comes by again.
    while (taken.size() < 13) {
        const int page = live->pageIndex();
        const int entered = supply->detailsSent();
        // Five of a screen's ten records fill it and still leave time for the picture. The wait
        // also ends when the screen changes, so the index is checked again below.
        ASSERT_EVENTUALLY(supply->detailsSent() >= entered + 5 || live->pageIndex() != page);
        if (live->pageIndex() == page && page >= 1 && page <= 13 && !taken.contains(page)) {
            screenshot(QStringLiteral("supply-page-%1").arg(page, 2, 10, QLatin1Char('0')), live);
            taken.insert(page);
        }
        // Waits for the next screen, so that the following round counts its records from near
        // their start.
        ASSERT_EVENTUALLY(live->pageIndex() != page);
    }
    // The walk starts over after its last screen, so waiting for a certain one ends in time.
    ASSERT_EVENTUALLY(live->pageIndex() == 3);
    live->findChildren<QPushButton *>().at(0)->click();
    ASSERT_TRUE(live->isTransparent());
    // The page is no longer white; without a compositor it lies on the window's own ground, not on black.
    const QPoint inside = live->mapToGlobal(QPoint(20, live->height() - 20));
    const auto shown = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(0, inside.x(), inside.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    EXPECT_EVENTUALLY(shown() != QColor(Qt::white));
    // With a compositor the pixel may show whatever lies behind the window, so the exact colours
    // are checked only without one.
    if (!Platform::desktopComposites()) {
        EXPECT_NE(shown(), QColor(Qt::black));
        // The status strip keeps its colour, so that its white title still reads on that ground.
        auto *strip = live->findChild<QWidget *>(QStringLiteral("statusBar"));
        // Three pixels from the strip's left end, to meet its ground and not its title.
        const QPoint onStrip = strip->mapToGlobal(QPoint(3, strip->height() / 2));
        EXPECT_EVENTUALLY(
            QGuiApplication::primaryScreen()->grabWindow(0, onStrip.x(), onStrip.y(), 1, 1).toImage().pixelColor(0, 0)
            == QColor(92, 108, 116));
    }
    screenshot("supply-see-through");
    live->findChildren<QPushButton *>().at(0)->click();
    live->resize(1100, 780);
    // Against 535 by 361, the size given to both live pages in the test below, the window is about
    // 2.06 times as wide and 2.16 times as high.
    ASSERT_EVENTUALLY(live->viewScale() > 1.9);
    ASSERT_EVENTUALLY(live->pageIndex() == 2);
    // The index changes as soon as the screen does; three more records give its fields their
    // values at the new scale.
    const int entered = supply->detailsSent();
    ASSERT_EVENTUALLY(supply->detailsSent() >= entered + 3);
    screenshot("supply-larger", live);

    // Switched off while the mirror is still running, so the registry has to let go of a supply in
    // the middle of its stream.
    DeviceManager::instance()->setSupplyStationsEnabled(false);
    EXPECT_EVENTUALLY(!deviceOn(*supply));
}

TEST_F(StationScreens, EachLivePageStillMovesAndResizesAfterItWasMaximisedAndRestored)
{
    BRISKELSpecHeatingPage1 hotAir;
    TARVOSKSpecPages supply;
    for (TransferPageSlotDialog *page : std::initializer_list<TransferPageSlotDialog *> {&hotAir, &supply}) {
        const char *name = page == &hotAir ? "hot air" : "supply";
        page->setMinimumSize(535, 361);
        page->resize(535, 361);
        page->move(300, 200);
        ASSERT_TRUE(showAndWait(page)) << name;
        // Where the window stands on the screen, followed by the test itself: the window's own idea of it is what
        // may go wrong. How the window system reports a restore varies from one time to the next: several rounds.
        QPoint at(300, 200);
        for (int round = 0; round < 6; ++round) {
            page->maxButton()->click();
            // State and size are both awaited, as one may change before the other. A restored page
            // is 535 wide, well below 600, and a maximised one must be over 1000.
            ASSERT_EVENTUALLY(page->isMaximized() && page->width() > 1000) << name;
            page->maxButton()->click();
            ASSERT_EVENTUALLY(!page->isMaximized() && page->width() < 600) << name;
            // Compares the place the window system reports with the one Qt believes in. If they
            // differed, the next drag would start from a wrong position.
            EXPECT_EVENTUALLY(Platform::placeOnDisplay(page->windowHandle()) == page->pos())
                << name << ", round " << round << ": restored on the screen too";
            // Even rounds move the window right and down, odd rounds back by the same amount, so
            // after six rounds it is at 300,200 again and never near the edge of the screen.
            const QPoint step = round % 2 ? QPoint(-30, -20) : QPoint(30, 20);
            ASSERT_TRUE(drag(at + QPoint(200, 18), at + QPoint(200, 18) + step));
            at += step;
            EXPECT_EVENTUALLY(page->pos() == at)
                << name << ", round " << round << ": at " << page->x() << "," << page->y();
            // Once the window is not where the test expects it, the next drags would grab the
            // wrong spot and only repeat the failure.
            if (page->pos() != at)
                break;
        }
        const QPoint corner = at + QPoint(page->width() - 2, page->height() - 2);
        const QSize size = page->size();
        ASSERT_TRUE(drag(corner, corner + QPoint(120, 80)));
        EXPECT_EVENTUALLY(page->width() > size.width() + 100 && page->height() > size.height() + 60) << name;
        // The next page opens at the same place, and this one could otherwise catch the pointer
        // meant for it.
        page->hide();
    }
}
