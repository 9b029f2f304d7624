#include "MeasureFixtures.h"

#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/PinTable.h"
#include "pages/measure/ResistanceMeterLinks.h"

#include "core/Preferences.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/serial/SerialPorts.h"
#include "widgets/ComboBoxes.h"

#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "MeterInstruments.h"
#include "PortList.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(BluetoothAdapter, IsFoundByItselfListsItsMeterConnectsOnlyOnItsWordAndOutlivesTheFirstDrawing)
{
    BluetoothAdapterInstrument adapter(PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "blue"));
    PortList::write({{adapter.port().linkPath(), "kolv_blue_T1"}}); // the mark in any letter case
    const int first = MeasureFixtures::addDrawing("pcb-one", "m");
    const int second = MeasureFixtures::addDrawing("pcb-two", "m");
    int shown = second;
    ResistanceMeterLinks::setCurrentDrawingSource([&] { return shown; });
    auto pageOne = std::make_unique<FunAreaResisPreviewPage>();
    pageOne->setIndex(first);
    FunAreaResisPreviewPage pageTwo;
    pageTwo.setIndex(second);
    ResistanceMeterLinks *links = ResistanceMeterLinks::existing();
    ASSERT_EVENTUALLY(links->bluetoothOpen());

    pageOne->button("refreshBtn")->click();
    EXPECT_EVENTUALLY(pageTwo.deviceComboBox()->currentText() == "QUARDEL01");

    // A refusal changes nothing; only the adapter's word of success connects.
    adapter.refuseConnect = true;
    pageTwo.button("connectBtn")->click();
    EXPECT_EVENTUALLY(adapter.requestTypes().contains(0x0300));
    QTest::qWait(200);
    EXPECT_FALSE(links->connected());
    EXPECT_EQ(pageTwo.button("connectBtn")->text(), "连接");
    adapter.refuseConnect = false;
    pageTwo.button("connectBtn")->click();
    EXPECT_EVENTUALLY(links->connected());
    EXPECT_EQ(adapter.connectedAddress(), QByteArray::fromHex("A1B2C3D4E5F6"));
    EXPECT_EQ(pageOne->button("connectBtn")->text(), "断开");
    // A refresh asks the adapter for its list again; the connection keeps its look.
    pageTwo.button("refreshBtn")->click();
    EXPECT_EVENTUALLY(pageTwo.deviceComboBox()->currentText() == "QUARDEL01");
    EXPECT_EQ(pageOne->button("connectBtn")->text(), "断开");

    pageOne.reset();
    pageTwo.loadResistanceAnalysisData(MeasureFixtures::pinList(second, "U1", {"A", "B"}, {"100", "100"}));
    pageTwo.pdfSearchTextSlots("U1", true);
    adapter.sendReading(0.1f);
    EXPECT_EVENTUALLY(pageTwo.currentTable()->item(0, PinTable::ValueColumn)->text() == "100");
    EXPECT_TRUE(links->scanning());

    pageTwo.button("connectBtn")->click();
    EXPECT_FALSE(links->connected()); // at once
    EXPECT_EVENTUALLY(pageTwo.button("connectBtn")->text() == "连接");
    EXPECT_EVENTUALLY(!adapter.meterConnected());
}

// Once the adapter's link is open: its meter found by a refresh and connected.
static void connectAdapterMeter(FunAreaResisPreviewPage &page, ResistanceMeterLinks *links)
{
    ASSERT_EVENTUALLY(links->bluetoothOpen());
    page.button("refreshBtn")->click();
    ASSERT_EVENTUALLY(page.deviceComboBox()->currentText() == "QUARDEL01");
    page.button("connectBtn")->click();
    ASSERT_EVENTUALLY(links->connected());
}

TEST(BluetoothAdapter, PulledWhileItsMeterIsConnectedLeavesEveryPageReadyToConnectAgain)
{
    BluetoothAdapterInstrument adapter(PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "blue"));
    PortList::write({{adapter.port().linkPath(), "KOLV_BLUE_T1"}});
    FunAreaResisPreviewPage pageOne;
    pageOne.setIndex(MeasureFixtures::addDrawing("pcb-one", "m"));
    FunAreaResisPreviewPage pageTwo;
    pageTwo.setIndex(MeasureFixtures::addDrawing("pcb-two", "m"));
    ResistanceMeterLinks *links = ResistanceMeterLinks::existing();
    ASSERT_NO_FATAL_FAILURE(connectAdapterMeter(pageOne, links));

    // A pulled adapter reports that it is gone before its port closes: the close may never be heard.
    emit links->bluetoothLink()->signal_recvSerialError(QSerialPort::ResourceError);
    EXPECT_FALSE(links->bluetoothOpen());
    EXPECT_FALSE(links->connected());
    for (FunAreaResisPreviewPage *page : {&pageOne, &pageTwo})
        EXPECT_EQ(page->button("connectBtn")->text(), "连接");
}

TEST(BluetoothAdapter, AMeterOnTheAdapterIsNotOfferedTheWifiSetUpOfASerialMeter)
{
    // The radio module is reached on a meter's serial link; the adapter speaks its own frames only.
    BluetoothAdapterInstrument adapter(PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "blue"));
    PortList::write({{adapter.port().linkPath(), "KOLV_BLUE_T1"}});
    const int drawing = MeasureFixtures::addDrawing("pcb-one", "m");
    FunAreaResisPreviewPage page;
    page.setIndex(drawing);
    ResistanceMeterLinks *links = ResistanceMeterLinks::existing();
    ASSERT_NO_FATAL_FAILURE(connectAdapterMeter(page, links));

    ModalBoxAnswerer boxes;
    boxes.accept();
    page.button("WIFIConBtn")->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.messages(), QStringList {"设备未连接"});
    EXPECT_EQ(adapter.requestTypes(), (QList<int> {0x0400, 0x0300}));
}

TEST(BluetoothAdapter, TheScanEndsWithTheLastPageAndANewPageStartsAnother)
{
    const int drawing = MeasureFixtures::addDrawing("pcb-one", "m");
    auto page = std::make_unique<FunAreaResisPreviewPage>();
    page->setIndex(drawing);
    ASSERT_TRUE(ResistanceMeterLinks::existing()->scanning());
    page.reset();
    EXPECT_FALSE(ResistanceMeterLinks::existing()->scanning());
    FunAreaResisPreviewPage next;
    next.setIndex(drawing);
    EXPECT_TRUE(ResistanceMeterLinks::existing()->scanning());
}

TEST(BluetoothAdapter, APortHeldElsewhereIsTriedAgainWithOneWarningUntilItOpens)
{
    BluetoothAdapterInstrument adapter(PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "blue"));
    PortList::write({{adapter.port().linkPath(), "KOLV_BLUE_T1"}});
    const SerialPortInfo port = SerialPorts::find("KOLV_BLUE_T1", QString());
    ASSERT_FALSE(port.isNull());
    CKolSerialPort holder("holder");
    ASSERT_TRUE(holder.openSerialPort(port.serialNumber, port.portName, 115200));

    ModalBoxAnswerer boxes;
    boxes.accept();
    const int drawing = MeasureFixtures::addDrawing("pcb-one", "m");
    FunAreaResisPreviewPage page;
    page.setIndex(drawing);
    ResistanceMeterLinks *links = ResistanceMeterLinks::existing();
    ASSERT_EVENTUALLY(links->bluetoothLink());
    QSignalSpy tries(links->bluetoothLink(), &CKolSerialPort::signal_recvSerialConnect);
    ASSERT_EVENTUALLY(tries.size() >= 2);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes()[0].texts.contains("串口连接失败：串口在此程序已被连接。"));
    EXPECT_FALSE(links->bluetoothOpen());

    holder.closeSerialPort();
    EXPECT_EVENTUALLY(links->bluetoothOpen());
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST(BluetoothAdapter, ListsItsMeterAtTheFirstRefreshAfterASerialMeterLeftBytesWithoutAFrameEnd)
{
    TextInstrument::Settings settings;
    settings.model = "PELLAN";
    settings.version = "V1.0.5";
    MeterInstrument meter(PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "meter"), settings);
    PortList::write({{meter.serial().port().linkPath(), "KOLV_PELLAN_T1"}});
    MeasureFixtures::writeDataFile("KOLV_PELLAN.bin", MeasureFixtures::firmwareImage(4097, "V1.0.5"));
    const int drawing = MeasureFixtures::addDrawing("pcb-one", "m");
    ResistanceMeterLinks::setCurrentDrawingSource([drawing] { return drawing; });
    FunAreaResisPreviewPage page;
    page.setIndex(drawing);
    ResistanceMeterLinks *links = ResistanceMeterLinks::existing();
    page.button("refreshBtn")->click();
    page.button("connectBtn")->click();
    ASSERT_EVENTUALLY(meter.meterWords().contains("kol_bus_resis"));
    QSignalSpy chunks(links->serialLink(), &CKolSerialPort::signal_recvSerialData);
    meter.instrument().answer("KOL_OK\r\n"); // a word with its line end: no word of the table, no frame
    ASSERT_EVENTUALLY(chunks.size() == 1);
    page.button("connectBtn")->click();
    ASSERT_EVENTUALLY(!links->connected());

    BluetoothAdapterInstrument adapter(PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "blue"));
    PortList::write({{adapter.port().linkPath(), "KOLV_BLUE_T1"}});
    ASSERT_EVENTUALLY(links->bluetoothOpen());
    page.button("refreshBtn")->click();
    EXPECT_EVENTUALLY(page.deviceComboBox()->currentText() == "QUARDEL01");
}
