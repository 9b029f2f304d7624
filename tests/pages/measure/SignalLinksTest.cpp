#include "MeasureFixtures.h"

#include "pages/measure/FunAreaSignalDetectPage.h"
#include "pages/measure/SignalBoxLinks.h"

#include "core/Preferences.h"
#include "datafiles/BusData.h"
#include "instruments/link/CKolSerialPort.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/dialogs/GeneralProgressDlg.h"

#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "MdnsResponder.h"
#include "MeterInstruments.h"
#include "PortList.h"
#include "TcpInstrument.h"

#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// An official bus of the drawing's model.
void addBus(const QString &model, const QString &label, const QString &devices, const QString &sda = "TP1,TP2")
{
    CKolBusDataName *entry = CKolBusDataResultNew::findCKolBusDataName(g_busOther.official, model, "g", label);
    CKolBusData record;
    record.kindNumber = 0;
    record.recordId = int(g_busAllRecords.size()) + 1;
    record.modelKey = model;
    record.deviceName = label;
    record.pointText = devices;
    record.busText1 = sda;
    record.busNote = "备注";
    entry->addCKolBusData(record, g_busAllRecords);
}

// A HALBERN box on a pseudo-terminal and two drawings with a signal detection page each; the first is shown.
class BoxBench : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TextInstrument::Settings settings;
        settings.model = "HALBERN";
        settings.version = "V2.0.1";
        box = std::make_unique<BusBoxInstrument>(
            PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "box"), settings);
        PortList::write({{box->serial().port().linkPath(), "KOLV_RFFE_T1"}});
        MeasureFixtures::writeDataFile("halbern.bin", MeasureFixtures::firmwareImage(3000, "V2.0.1"));
        first = MeasureFixtures::addDrawing("pcb-one", "model-one");
        second = MeasureFixtures::addDrawing("pcb-two", "model-two");
        addBus("model-one", "RFFE1", "U3-3~U5-5~U9-0~");
        addBus("model-one", "RFFE2", "U1-20~");
        SignalBoxLinks::setCurrentDrawingSource([this] { return shown; });
        pageOne = std::make_unique<FunAreaSignalDetectPage>();
        pageOne->setIndex(first);
        pageTwo = std::make_unique<FunAreaSignalDetectPage>();
        pageTwo->setIndex(second);
        pageOne->showHandle(true);
    }

    void replaceByUnpluggingBox(const QString &name, const QString &serialNumber, int restartMs)
    {
        box.reset();
        box = MeasureFixtures::unpluggingInstrument<BusBoxInstrument>(
            "HALBERN", "V2.0.1", name, serialNumber, restartMs);
    }

    void connectBox()
    {
        pageOne->button("refreshBtn")->click();
        ASSERT_TRUE(pageTwo->combo("deviceComboBox")->currentText().startsWith("HALBERN("));
        pageOne->button("connectBtn")->click();
        ASSERT_EVENTUALLY(box->boxWords().contains("kol_bus_rffe"));
    }

    std::unique_ptr<BusBoxInstrument> box;
    int first = -1;
    int second = -1;
    int shown = 0;
    std::unique_ptr<FunAreaSignalDetectPage> pageOne;
    std::unique_ptr<FunAreaSignalDetectPage> pageTwo;
};

} // namespace

TEST_F(BoxBench, ADetectionMarksEachPartByWhetherItsAddressAnsweredOnTheShownDrawingOnly)
{
    ASSERT_EQ(pageOne->combo("signalComboBox")->currentText(), BusSources::official());
    ASSERT_EQ(pageOne->combo("signalDataComboBox")->count(), 2);
    EXPECT_EQ(pageOne->resultTable()->rowCount(), 3);
    EXPECT_EQ(cell(pageOne->resultTable(), 0, 1), "U9"); // sorted by address
    EXPECT_EQ(pageOne->button("SDABtn")->text(), "SDA(2)");
    connectBox();
    EXPECT_EQ(box->instrument().words().count("KOL_identity"), 1);
    EXPECT_EQ(pageTwo->button("connectBtn")->text(), "断开");

    box->answering = {3};
    pageOne->button("startDetectBtn")->click();
    EXPECT_EVENTUALLY(!pageOne->lastVerdict().isEmpty());
    EXPECT_EQ(pageOne->expectedReply(), "{RES:??1?1??????????}");
    EXPECT_EQ(pageOne->lastVerdict(), "异常");
    EXPECT_EQ(cell(pageOne->resultTable(), 0, 2), "暂无数据");
    EXPECT_EQ(cell(pageOne->resultTable(), 1, 2), "正常");
    EXPECT_EQ(cell(pageOne->resultTable(), 2, 2), "异常");
    // Red, and readable on the page's ground.
    const QColor abnormal = pageOne->resultTable()->item(2, 2)->foreground().color();
    EXPECT_EQ(abnormal.hslHue(), 0);
    EXPECT_GE(contrastRatio(abnormal, QColor(themed("#23252c", "#eef8ff"))), 4.5) << abnormal.name().toStdString();
    EXPECT_TRUE(pageTwo->lastVerdict().isEmpty());
    // The scan details that follow fill the raw table, "00" read as "FF".
    EXPECT_EVENTUALLY(cell(pageOne->rawTable(), 3, 3) == "03");
    EXPECT_EQ(cell(pageOne->rawTable(), 4, 1), "FF");

    // The binary scan reply fills the raw table, and the box's key starts a detection by itself.
    box->answering = {3, 5};
    box->binaryScan = true;
    box->pressKey();
    EXPECT_EVENTUALLY(pageOne->lastVerdict() == "正常");
    EXPECT_EVENTUALLY(cell(pageOne->rawTable(), 3, 3) == "3");
    EXPECT_EQ(cell(pageOne->rawTable(), 3, 1), "12");
    EXPECT_EQ(cell(pageOne->rawTable(), 3, 3), "3");
    EXPECT_EQ(cell(pageOne->rawTable(), 4, 1), "0");
}

// With no box on a serial port the search finds the Wi-Fi box, which answers a detection over TCP.
TEST_F(BoxBench, TheWifiBoxOfTheSimulatedInstrumentsAnswersADetectionOverTcp)
{
    box.reset();
    PortList::write({});
    TcpInstrument wifi({.model = "YORVENT"});
    ASSERT_NE(wifi.port(), 0);
    BusBoxInstrument wifiBox(wifi);
    wifiBox.binaryScan = true;
    wifiBox.answering = {3};
    MdnsResponder responder;
    PortList::pointMdnsAt(responder.port());
    PortList::pointWifiAt(wifi.port());
    responder.addService({"YORVENT-0001", "yorvent-0001.local", QHostAddress::LocalHost, wifi.port()});

    pageOne->button("refreshBtn")->click();
    ASSERT_EVENTUALLY(pageOne->combo("deviceComboBox")->currentText() == "YORVENT(WiFi)");
    pageOne->button("connectBtn")->click();
    // Connected once the box has the link's connect frame.
    ASSERT_EVENTUALLY(wifi.commands() == QList<QByteArray> {QByteArray::fromHex("5832")});
    pageOne->button("startDetectBtn")->click();
    EXPECT_EVENTUALLY(!pageOne->lastVerdict().isEmpty());
    EXPECT_EQ(wifiBox.boxWords(), (QList<QByteArray> {"KOL_Hello", "{ADDR:123456789ABCDEF}"}));
    EXPECT_EQ(pageOne->lastVerdict(), "异常");
    EXPECT_EQ(cell(pageOne->resultTable(), 1, 2), "正常");
    EXPECT_EQ(cell(pageOne->resultTable(), 2, 2), "异常");
    EXPECT_EQ(cell(pageOne->rawTable(), 3, 3), "3");
}

TEST_F(BoxBench, ABusThatABoxCannotScanIsRefusedBeforeAnythingIsSent)
{
    connectBox();
    ModalBoxAnswerer boxes;
    boxes.accept();
    pageOne->combo("signalDataComboBox")->setCurrentIndex(1); // one device, at address 20
    pageOne->button("startDetectBtn")->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes()[0].texts.contains("总线数据有误，器件数量范围为1-16"));
    QTest::qWait(100);
    EXPECT_FALSE(box->boxWords().contains("KOL_Hello"));
}

TEST_F(BoxBench, AFirmwareUpgradeCutByAnUnplugIsReportedAsFailed)
{
    MeasureFixtures::writeDataFile("halbern.bin", MeasureFixtures::firmwareImage(9000, "V2.0.2"));
    ModalBoxAnswerer boxes;
    boxes.accept().accept(); // the offer, then the warning
    replaceByUnpluggingBox("box2", "KOLV_RFFE_T2", 60000);
    ASSERT_NO_FATAL_FAILURE(MeasureFixtures::connectThroughACutUpgrade(*pageOne, boxes));
    EXPECT_FALSE(SignalBoxLinks::existing()->progressDialog()->isVisible());
    EXPECT_FALSE(SignalBoxLinks::existing()->firmware().upgrading());
}

TEST_F(BoxBench, ABoxThatComesBackWhileTheFailureIsShownIsConnectedAfterwards)
{
    MeasureFixtures::writeDataFile("halbern.bin", MeasureFixtures::firmwareImage(9000, "V2.0.2"));
    replaceByUnpluggingBox("box3", "KOLV_RFFE_T3", 200);
    SignalBoxLinks *links = SignalBoxLinks::existing();
    links->serialLink()->setReconnect(100, 50);
    ModalBoxAnswerer boxes;
    boxes.accept().act([&](QWidget *failure) {
        // The user reads the failure while the box returns in its boot loader and the link greets it again.
        EXPECT_EVENTUALLY(box->instrument().words().count("KOL_identity") == 2);
        qobject_cast<QDialog *>(failure)->accept();
    });
    ASSERT_NO_FATAL_FAILURE(MeasureFixtures::connectThroughACutUpgrade(*pageOne, boxes));
    // At once, before the loader's own restart could mend anything.
    EXPECT_TRUE(links->connected());
    EXPECT_EQ(pageOne->button("connectBtn")->text(), "断开");
    EXPECT_EQ(pageTwo->button("connectBtn")->text(), "断开");
}
