/*
 * Runs the station window against simulated stations, from an empty list to a station's screen
 * mirrored in its live page. The port list names the simulated ports, the shared DeviceManager
 * takes those it recognises, and the window gives such a station a list entry and a page, found by
 * its location. The page's mirror switch starts the stream, and the first detail record brings up
 * the live page. Much of this happens only after the call that causes it, so the tests wait before
 * they use a device, a page or the commands a station received.
 */
#include "StationFixture.h"

#include "core/Preferences.h"
#include "core/config/ServerAddress.h"
#include "core/config/UserConfig.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/livepages/BRISKELSpecHeatingPage1.h"
#include "instruments/livepages/TARVOSKSpecPages.h"
#include "instruments/station/DevUpgrade.h"
#include "instruments/station/Dev_Upgrade.h"
#include "instruments/station/StationFrames.h"
#include "support/Contrast.h"
#include "support/Eventually.h"
#include "widgets/animated/SwitchButton.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

using StationWindow = StationFixture;

// Only the two temperatures vary, so a label that changes between two records changes because of
// them.
QJsonObject hotAirDetail(int temperature, int setTemp)
{
    return {{"time", "10:24"}, {"heatMode", 1}, {"workStatus", 1}, {"heatPercent", 40}, {"realTimeTemp", temperature},
        {"setTemp", setTemp}, {"realTimeFanSpeed", 80}, {"setFanSpeed", 80}, {"M1Preset", "350,80"},
        {"M2Preset", "380,90"}, {"M3Preset", "300,60"}, {"usedMLevel", "0"}, {"pageIndex", 0}, {"heatFlag", 0}};
}

// A label that is not found gives a text with its name, so the comparison fails with a readable
// message and no null pointer is followed.
QString text(QWidget *page, const char *name)
{
    auto *label = page->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

TEST_F(StationWindow, StartsItsDutiesAndShowsTheHintWhileNoStationIsThere)
{
    // The fixture has already listed its three ports; they have to go before the window is made,
    // or stations would turn up in it.
    PortList::write({});
    Dev_Upgrade window;
    {
        // The list is shared under this mutex. The inner scope releases it before the window is
        // used further.
        QMutexLocker lock(&g_serverAddrMutex);
        // Stops the test here if the size is wrong, as the lines below index into the list.
        ASSERT_EQ(g_serverAddrList.size(), 4);
        EXPECT_EQ(g_serverAddrList[0].name, "server_hk");
        EXPECT_EQ(g_serverAddrList[0].port, 443);
        EXPECT_EQ(g_serverAddrList[2].name, "server_usa");
        EXPECT_EQ(g_serverAddrList[2].port, 8080);
        for (const ST_SERVER_ADDR_INFO &server : std::as_const(g_serverAddrList))
            EXPECT_EQ(server.direct, 1) << qPrintable(server.name) << ": no proxy is set up here";
    }
    EXPECT_TRUE(QDir(dataDirPath()).exists("temporary"));
    EXPECT_TRUE(QDir(dataDirPath()).exists("userData"));
    EXPECT_NE(g_userConfigStore, nullptr);
    EXPECT_TRUE(window.showsHint());
    EXPECT_EQ(window.stationList()->count(), 0);
}

TEST_F(StationWindow, TakesTheStationsAndLeavesTheMetersPortFree)
{
    Dev_Upgrade window;
    // Three ports are listed, but the meter is no station and gets no entry.
    ASSERT_EVENTUALLY(window.stationList()->count() == 2);
    EXPECT_FALSE(window.showsHint());
    const Device *hot = deviceOn(*hotAir);
    const Device *power = deviceOn(*supply);
    ASSERT_TRUE(hot && power);
    EXPECT_EQ(hot->model, "BRISKEL") << "from the option list";
    EXPECT_EQ(hot->options.Ver_Name, "ORVELL_BRISKEL");
    // The fixture lists options for BRISKEL alone, so this name can only have been taken out of
    // "KOLV_TARVOSK_0001".
    EXPECT_EQ(power->model, "TARVOSK") << "from the serial number";
    EXPECT_TRUE(power->supply);
    EXPECT_FALSE(SerialPorts::OpenPorts::holds(meter->port().linkPath()));
    EXPECT_TRUE(qobject_cast<BRISKELSpecHeatingPage1 *>(window.page(hot->systemLocation)->livePage()));
    EXPECT_TRUE(qobject_cast<TARVOSKSpecPages *>(window.page(power->systemLocation)->livePage()));

    // Really opening the port proves more than the bookkeeping above: a link of another kind can
    // use the meter while the window is there.
    CKolSerialPort meterLink("meter");
    EXPECT_TRUE(meterLink.openSerialPort("KOLV_PELLAN_0001", meter->port().linkPath(), 115200));
}

TEST_F(StationWindow, TwoStationsOfOneModelAreToldApartByTheirSerialNumbers)
{
    const QString folder = TestEnvironment::applicationFolder();
    // Declared before the window, so it is destroyed after it and its port exists as long as the
    // window does.
    StationInstrument second(PortList::uniqueLinkPath(folder, "supply2"),
        StationInstrument::Settings {StationInstrument::Supply, "TARVOSK", 0, 25});
    PortList::write({{hotAir->port().linkPath(), "KOLV_BRISKEL_0001"}, {supply->port().linkPath(), "KOLV_TARVOSK_0001"},
        {second.port().linkPath(), "KOLV_TARVOSK_0002"}});
    Dev_Upgrade window;
    ASSERT_EVENTUALLY(window.stationList()->count() == 3);
    // Sorted, so that the comparison does not depend on the order in which the stations were
    // found.
    const auto entries = [&window] {
        QStringList texts;
        for (int row = 0; row < window.stationList()->count(); ++row)
            texts.append(window.stationList()->item(row)->text());
        texts.sort();
        return texts;
    };
    EXPECT_EQ(entries(), QStringList({"BRISKEL", "TARVOSK\nKOLV_TARVOSK_0001", "TARVOSK\nKOLV_TARVOSK_0002"}));
    // The first supply is not touched, yet its entry has to change: with no second TARVOSK left,
    // its serial number is dropped from the text.
    second.port().unplug();
    ASSERT_EVENTUALLY(window.stationList()->count() == 2);
    EXPECT_EQ(entries(), QStringList({"BRISKEL", "TARVOSK"})) << "alone, a station goes by its model";
}

TEST_F(StationWindow, LeavesAPortThatAnotherLinkHolds)
{
    CKolSerialPort other("boot-up page");
    // Opened before the window exists, so the port is already taken when the registry first looks
    // at it for this window.
    ASSERT_TRUE(other.openSerialPort("KOLV_TARVOSK_0001", supply->port().linkPath(), 115200));
    Dev_Upgrade window;
    // Once the hot-air station is there, the registry has looked at the ports; the extra scan
    // gives it one more chance to take the supply. Only then does a missing device mean that the
    // port was left alone and not just that it was too early.
    ASSERT_EVENTUALLY(deviceOn(*hotAir));
    DeviceManager::instance()->Deal_timer_scan_ports();
    EXPECT_EQ(deviceOn(*supply), nullptr);
    // No scan is asked for after this: the registry has to return to the freed port by itself.
    other.closeSerialPort();
    EXPECT_EVENTUALLY(deviceOn(*supply));
}

TEST_F(StationWindow, TheMirrorSwitchStreamsTheStationIntoItsLivePageAndTheCloseButtonStopsIt)
{
    Dev_Upgrade window;
    ASSERT_EVENTUALLY(deviceOn(*hotAir));
    DevUpgrade *page = window.page(deviceOn(*hotAir)->systemLocation);
    TransferPageSlotDialog *live = page->livePage();
    EXPECT_EQ(live->size(), QSize(535, 361));

    page->mirrorSwitch()->click();
    EXPECT_TRUE(page->mirrorMode());
    ASSERT_EVENTUALLY(hotAir->streaming());
    EXPECT_TRUE(live->isHidden()) << "shown with the first detail record";
    hotAir->sendDetail(hotAirDetail(343, 350));
    ASSERT_EVENTUALLY(!live->isHidden());
    EXPECT_EQ(text(live, "bigTempLabel"), "343");
    EXPECT_EQ(text(live, "modelLabel"), "BRISKEL");
    // A reading close to the set temperature is shown as the set temperature: 349 with 350 set
    // appears as 350, while 343 above appeared unchanged.
    hotAir->sendDetail(hotAirDetail(349, 350));
    EXPECT_EVENTUALLY(text(live, "bigTempLabel") == "350");

    SwitchButton *mirror = page->mirrorSwitch();
    // The knob's travel is known once the switch has its size: the station's page is shown.
    window.show();
    // The row is looked up by the location kept in the item's data, as the order of the stations
    // is not fixed.
    for (int row = 0; row < window.stationList()->count(); ++row) {
        if (window.stationList()->item(row)->data(Qt::UserRole) == deviceOn(*hotAir)->systemLocation)
            window.stationList()->setCurrentRow(row);
    }
    // The two ends must differ first. While they are still the same, the waits for the knob's
    // position would prove nothing about its movement.
    ASSERT_EVENTUALLY(mirror->onPosition() > mirror->offPosition());
    ASSERT_EVENTUALLY(mirror->knobPosition() == mirror->onPosition());
    // Found by its place among the page's buttons in the order of their creation, so a button
    // added before it shifts this index.
    live->findChildren<QPushButton *>().at(3)->click(); // the title bar's close button
    EXPECT_FALSE(page->mirrorMode());
    EXPECT_FALSE(mirror->isChecked());
    EXPECT_EVENTUALLY(mirror->knobPosition() == mirror->offPosition()); // it shows "OFF"
    EXPECT_TRUE(live->isHidden());
    ASSERT_EVENTUALLY(!hotAir->streaming());
    // Comparing the whole list also shows that neither command was sent twice.
    EXPECT_EQ(hotAir->commands(), (QList<quint16> {StationFrames::StartStream, StationFrames::StopStream}));
}

TEST_F(StationWindow, ALivePageMinimisedWhenTheMirrorEndedComesBackWholeInTheMiddleOfTheScreen)
{
    Dev_Upgrade window;
    ASSERT_EVENTUALLY(deviceOn(*hotAir));
    DevUpgrade *page = window.page(deviceOn(*hotAir)->systemLocation);
    TransferPageSlotDialog *live = page->livePage();
    page->mirrorSwitch()->click();
    ASSERT_EVENTUALLY(hotAir->streaming());
    hotAir->sendDetail(hotAirDetail(343, 350));
    ASSERT_EVENTUALLY(!live->isHidden());
    live->showMinimized();
    // Leaves the window minimised and in the corner, so that anything kept from the first mirror
    // would show in the checks at the end.
    live->move(0, 0);
    // The switch toggles: this click ends the mirror, and the next one starts a new one. The page
    // must be hidden at once, so there is no waiting.
    page->mirrorSwitch()->click();
    ASSERT_TRUE(live->isHidden());

    page->mirrorSwitch()->click();
    ASSERT_EVENTUALLY(hotAir->streaming());
    // A new detail record is needed, since starting the stream alone does not show the page.
    hotAir->sendDetail(hotAirDetail(344, 350));
    ASSERT_EVENTUALLY(!live->isHidden());
    EXPECT_FALSE(live->isMinimized());
    // The available area leaves out panels and may not begin at 0,0, hence its top left corner is
    // added. On an area of 1920 by 1080, a page of 535 by 361 would stand 692 to the right and 359
    // down from that corner.
    const QRect area = window.screen()->availableGeometry();
    EXPECT_EQ(
        live->pos(), area.topLeft() + QPoint((area.width() - live->width()) / 2, (area.height() - live->height()) / 2));
}

TEST_F(StationWindow, SwitchingSuppliesOffOrUnpluggingRemovesTheSupplyAndItsMirror)
{
    Dev_Upgrade window;
    ASSERT_EVENTUALLY(deviceOn(*supply) && deviceOn(*hotAir));
    // A copy, as the device it comes from is gone once the supplies are switched off, and the
    // location is still needed to ask for the page and the port.
    const QString location = deviceOn(*supply)->systemLocation;
    DevUpgrade *page = window.page(location);
    page->mirrorSwitch()->click();
    ASSERT_EVENTUALLY(supply->streaming());
    supply->sendDetail(supply->scriptedDetail());
    ASSERT_EVENTUALLY(!page->livePage()->isHidden());
    // A QPointer turns null when its object is deleted, so it can be asked after the page is gone.
    QPointer<TransferPageSlotDialog> live = page->livePage();

    DeviceManager::instance()->setSupplyStationsEnabled(false);
    ASSERT_EVENTUALLY(!window.page(location));
    EXPECT_TRUE(live.isNull()) << "the mirror goes with the supply";
    EXPECT_TRUE(deviceOn(*hotAir)) << "hot-air stations stay";
    EXPECT_FALSE(SerialPorts::OpenPorts::holds(location)) << "the port is free for the drawing's pages";

    DeviceManager::instance()->setSupplyStationsEnabled(true);
    // The supply comes back with a new page. The pointer taken earlier belongs to the removed one,
    // so the window is asked again by location.
    ASSERT_EVENTUALLY(window.page(location));
    supply->port().unplug();
    ASSERT_EVENTUALLY(!window.page(location));
    EXPECT_EQ(window.stationList()->count(), 1);
    hotAir->port().unplug();
    ASSERT_EVENTUALLY(window.showsHint());
}

TEST_F(StationWindow, ASupplyThatAlsoSpeaksTheBootUpPagesTextIsMirroredOnItsOneLine)
{
    // Two simulators share one pseudo-terminal: this one answers the text commands, and the
    // station below handles the frames on the same port. The station uses the port of this one and
    // is therefore declared after it, which destroys it first.
    SerialInstrument bench(PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "bench"),
        TextInstrument::Settings {.model = "TARVOSK"});
    StationInstrument station(bench.port(), {StationInstrument::Supply, "TARVOSK", 0, 25});
    // This port takes the meter's place in the list, next to the fixture's own supply of the same
    // model.
    PortList::write({{hotAir->port().linkPath(), "KOLV_BRISKEL_0001"}, {supply->port().linkPath(), "KOLV_TARVOSK_0001"},
        {bench.port().linkPath(), "KOLV_TARVOSK_0002"}});
    Dev_Upgrade window;
    ASSERT_EVENTUALLY(deviceOn(station));
    DevUpgrade *page = window.page(deviceOn(station)->systemLocation);
    page->mirrorSwitch()->click();
    ASSERT_EVENTUALLY(station.streaming());
    station.sendDetail(station.scriptedDetail());
    ASSERT_EVENTUALLY(!page->livePage()->isHidden());
    page->mirrorSwitch()->click();
    ASSERT_EVENTUALLY(!station.streaming());
    EXPECT_EQ(station.commands(), (QList<quint16> {StationFrames::StartStream, StationFrames::StopStream}));
}

// In both themes the mirror switch's "ON" and "OFF", the hint below it, the chosen station and the hint of an empty
// list read against what they stand on.
TEST_F(StationWindow, TheDevicePagesTextsReadInBothThemes)
{
    const bool theme = g_darkTheme;
    for (const bool dark : {true, false}) {
        // Set before the window is made, so that it is built in this theme; each round has a
        // window of its own.
        g_darkTheme = dark;
        Dev_Upgrade window;
        window.resize(1100, 600);
        ASSERT_EVENTUALLY(deviceOn(*hotAir));
        const QString location = deviceOn(*hotAir)->systemLocation;
        for (int row = 0; row < window.stationList()->count(); ++row) {
            if (window.stationList()->item(row)->data(Qt::UserRole) == location)
                window.stationList()->setCurrentRow(row);
        }
        window.show();
        DevUpgrade *page = window.page(location);
        SwitchButton *mirror = page->mirrorSwitch();
        ASSERT_EVENTUALLY(mirror->onPosition() > mirror->offPosition());
        // The text beside the knob, at either end.
        const int knob = mirror->height() - 4;
        for (const bool on : {false, true}) {
            mirror->setChecked(on);
            ASSERT_EVENTUALLY(mirror->knobPosition() == (on ? mirror->onPosition() : mirror->offPosition()));
            // The free part of the switch, in its own coordinates. With a width of 60, a height of
            // 28 and knob positions 2 and 34, the knob counts as 24 wide: when on, the strip runs
            // from 4 to 32, two pixels short of the knob; when off, from 28 to 56.
            const QRect text = on ? QRect(4, 4, mirror->onPosition() - 6, mirror->height() - 8)
                                  : QRect(mirror->offPosition() + knob + 2, 4,
                                      mirror->width() - mirror->offPosition() - knob - 6, mirror->height() - 8);
            EXPECT_GE(shownContrastIn(&window, text.translated(mirror->mapTo(&window, QPoint(0, 0)))), 4.5)
                << (on ? "ON" : "OFF") << " dark " << dark;
        }
        EXPECT_GE(shownContrast(&window, page->findChild<QLabel *>(QStringLiteral("mirrorHint"))), 4.5) << dark;
        QListWidget *list = window.stationList();
        // The item's rectangle is relative to the viewport, not to the list with its frame, so it
        // is mapped from the viewport.
        const QRect chosen = list->visualItemRect(list->currentItem());
        EXPECT_GE(
            shownContrastIn(&window, QRect(list->viewport()->mapTo(&window, chosen.topLeft()), chosen.size())), 4.5)
            << dark;

        // Empties the list within the round to bring up the hint. The start at the end of the
        // round creates new stations for the next theme, and after the last one leaves something
        // for the fixture's TearDown to stop.
        stop();
        ASSERT_EVENTUALLY(window.showsHint());
        EXPECT_GE(shownContrast(&window, window.findChild<QLabel *>(QStringLiteral("noStationHint"))), 4.5) << dark;
        start();
    }
    g_darkTheme = theme;
}
