/*
 * Takes the resistance page through one meter's move from its serial port to TCP: connect over
 * serial, hand the meter a Wi-Fi network, lose the serial port, then search and connect again. Two
 * simulated instruments of the same model play the meter's two sides, and the mDNS responder
 * announces the TCP one. The page, the links object and the instruments carry their state from
 * step to step, so the steps depend on their order.
 */
#include "MeasureFixtures.h"

#include "pages/common/WifiDialogs.h"
#include "pages/common/WifiSetup.h"
#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/PinTable.h"
#include "pages/measure/ResistanceMeterLinks.h"

#include "core/WifiList.h"
#include "widgets/ComboBoxes.h"

#include "support/DebugOutput.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "MdnsResponder.h"
#include "MeterInstruments.h"
#include "PortList.h"
#include "TcpInstrument.h"

#include <QPushButton>

#include <gtest/gtest.h>

TEST(WifiMeter, JoinsANetworkAndOnceItsSerialPortIsGoneIsReadOverTcp)
{
    // The meter's Wi-Fi side listens on a free loopback port, where the pages are pointed.
    TcpInstrument wifi({.model = "PELLAN"});
    ASSERT_NE(wifi.port(), 0);
    MeterInstrument wifiMeter(wifi);
    MdnsResponder responder;
    PortList::pointMdnsAt(responder.port());
    PortList::pointWifiAt(wifi.port());
    MeterInstrument meter(PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "meter"), {.model = "PELLAN"});
    PortList::write({{meter.serial().port().linkPath(), "KOLV_PELLAN_T1"}});
    const int drawing = MeasureFixtures::addDrawing("pcb-one", "m");
    ResistanceMeterLinks::setCurrentDrawingSource([&] { return drawing; });
    FunAreaResisPreviewPage page;
    page.setIndex(drawing);
    ResistanceMeterLinks *links = ResistanceMeterLinks::existing();

    page.button("refreshBtn")->click();
    // The service is announced after the search was started, and the box is read without waiting,
    // so the serial entry has to be there as soon as the click returns.
    responder.addService({"PELLAN-0001", "pellan-0001.local", QHostAddress::LocalHost, wifi.port()});
    EXPECT_TRUE(page.deviceComboBox()->currentText().startsWith("PELLAN(tty")); // the serial meter wins
    page.button("connectBtn")->click();
    ASSERT_EVENTUALLY(links->connected());

    const DebugOutput debug;
    ModalBoxAnswerer boxes;
    boxes.accept().accept(); // the wait dialog, the result
    links->wifi().setTiming({30, 30, 60, 5});
    WIFI_INFO network;
    network.name = "bench-lab";
    const QByteArray name = network.name.toUtf8();
    // Name and password go in as raw UTF-8 bytes with a separate count, which must count bytes and
    // not characters: "bench-lab" gives 9, "solder-flux" 11.
    std::copy(name.begin(), name.end(), network.nameBytes.begin());
    network.nameByteCount = qint32(name.size());
    const QByteArray password = "solder-flux";
    std::copy(password.begin(), password.end(), network.passwordBytes.begin());
    network.passwordByteCount = qint32(password.size());
    links->wifi().handleWifiNamePsw(network);
    ASSERT_EVENTUALLY(!links->wifi().joining());
    EXPECT_TRUE(meter.instrument().radio().joined());
    // The debug output has been collected since before the join, so a password logged at any step
    // of it would show up here.
    EXPECT_FALSE(debug.lines().join('\n').contains("solder-flux"));

    // The serial port goes; the next search finds the meter on Wi-Fi.
    page.button("connectBtn")->click();
    ASSERT_EVENTUALLY(!links->connected());
    meter.serial().port().unplug();
    // With the port list empty, the announced service is what is left for the search to find.
    PortList::write({});
    page.button("refreshBtn")->click();
    EXPECT_EVENTUALLY(page.deviceComboBox()->currentText() == "PELLAN(WiFi)");
    page.button("connectBtn")->click();
    EXPECT_EVENTUALLY(wifi.commands().size() == 2);
    EXPECT_EQ(wifi.commands()[0], QByteArray::fromHex("5832"));
    EXPECT_EQ(wifi.commands()[1], QByteArray::fromHex("0101"));

    page.loadResistanceAnalysisData(MeasureFixtures::pinList(drawing, "U1", {"A"}, {"100"}));
    page.pdfSearchTextSlots("U1", true);
    // Its probes read once the connection has set the resistance mode.
    wifiMeter.probe({.resistances = {"0.099"}, .voltages = {"1.800"}, .intervalMs = 20, .lineFree = {}});
    // The probe's 0.099 is shown as 99, a factor of 1000 between the instrument's reading and the
    // table.
    EXPECT_EVENTUALLY(page.currentTable()->item(0, PinTable::ValueColumn)->text() == "99");
}
