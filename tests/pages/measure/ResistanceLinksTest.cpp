/*
 * Runs the resistance pages against simulated meters, one kind on a pseudo-terminal and one behind
 * a simulated camera. Refresh and connect on one page start a link that the pages share; a reading
 * then travels from the instrument over that link into the table of the drawing that the current
 * drawing source names. Delivery takes time, so results are awaited, and the absence of a result
 * is checked after a later message or a fixed wait. The order of shutdown needs a program of its
 * own and is tested in a child process.
 */
#include "MeasureFixtures.h"

#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/PinTable.h"
#include "pages/measure/ProjectionScreen.h"
#include "pages/measure/ResistanceMeterLinks.h"

#include "core/LogCapture.h"
#include "core/Preferences.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/CKolUvc.h"
#include "widgets/ComboBoxes.h"
#include "widgets/dialogs/GeneralProgressDlg.h"

#include "support/ChildProcess.h"
#include "support/DebugOutput.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "MeterInstruments.h"
#include "PortList.h"
#include "SimulatedDevices.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString cell(PinTable *table, int row, int column)
{
    // A null table reads as empty text, so a check can be made before a tab exists.
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

// A PELLAN meter on a pseudo-terminal, listed as the program's own serial port, and two drawings with a page each;
// the first drawing is shown.
class MeterBench : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_sameNetworkAutoFill = false;
        g_skipEmptySolder = g_skipGroundSolder = false;
        TextInstrument::Settings settings;
        settings.model = "PELLAN";
        settings.version = "V1.0.5";
        meter = std::make_unique<MeterInstrument>(
            PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "meter"), settings);
        PortList::write({{meter->serial().port().linkPath(), "KOLV_PELLAN_T1"}});
        // The file carries the version that the meter reports, so connecting brings no upgrade
        // offer. A test that wants one writes a newer file over this before it connects.
        MeasureFixtures::writeDataFile("KOLV_PELLAN.bin", MeasureFixtures::firmwareImage(4097, fileVersion));
        first = MeasureFixtures::addDrawing("pcb-one", "model-one");
        second = MeasureFixtures::addDrawing("pcb-two", "model-two");
        // The function reads the member at each call, so a test changes the shown drawing just by
        // assigning it; -1 stands for the home tab.
        ResistanceMeterLinks::setCurrentDrawingSource([this] { return shown; });
        pageOne = std::make_unique<FunAreaResisPreviewPage>();
        pageOne->setIndex(first);
        pageTwo = std::make_unique<FunAreaResisPreviewPage>();
        pageTwo->setIndex(second);
        shown = first;
    }

    void openPart(FunAreaResisPreviewPage &page, int drawing, const QString &part, const QStringList &nets)
    {
        page.loadResistanceAnalysisData(MeasureFixtures::pinList(drawing, part, nets, QStringList(nets.size(), "100")));
        page.pdfSearchTextSlots(part, true);
    }

    void connectMeter()
    {
        pageOne->button("refreshBtn")->click();
        // The refresh was clicked on page one, yet page two's box is checked: the device list is
        // common to both.
        ASSERT_EQ(pageTwo->deviceComboBox()->currentText(),
            QStringLiteral("PELLAN(%1)").arg(QFileInfo(meter->serial().port().linkPath()).fileName()));
        pageOne->button("connectBtn")->click();
        // Waits for the resistance command to reach the meter, so a test goes on with the
        // connection made and not just the button clicked.
        ASSERT_EVENTUALLY(meter->meterWords().contains("kol_bus_resis"));
    }

    void replaceByUnpluggingMeter(const QString &name, const QString &serialNumber, int restartMs)
    {
        // The old meter goes first. A plain assignment would build the new instrument while the
        // old one still held its link.
        meter.reset();
        meter
            = MeasureFixtures::unpluggingInstrument<MeterInstrument>("PELLAN", "V1.0.5", name, serialNumber, restartMs);
    }

    // SetUp has already written the file when a test body runs, so changing this member has no
    // effect until the test writes the file again.
    QByteArray fileVersion = "V1.0.5";
    std::unique_ptr<MeterInstrument> meter;
    int first = -1;
    int second = -1;
    int shown = -1;
    // Declared after the meter and therefore destroyed before it, so the pages do not see their
    // instrument vanish at the end of a test.
    std::unique_ptr<FunAreaResisPreviewPage> pageOne;
    std::unique_ptr<FunAreaResisPreviewPage> pageTwo;
};

} // namespace

TEST_F(MeterBench, AConnectedMeterIsAskedOnceAndItsReadingsFillTheShownDrawingsTable)
{
    openPart(*pageOne, first, "U1", {"A", "B"});
    openPart(*pageTwo, second, "U7", {"A", "B"});
    connectMeter();
    EXPECT_EQ(meter->instrument().words().count("KOL_identity"), 1); // once, with two pages
    EXPECT_EQ(pageOne->button("connectBtn")->text(), "断开");
    EXPECT_EQ(pageTwo->button("connectBtn")->text(), "断开");

    {
        const DebugOutput debug;
        // 0.090 is shown as 90, which is 10 away from the reference of 100 and so within the error
        // range.
        meter->sendReading("0.090");
        EXPECT_EVENTUALLY(cell(pageOne->table(0), 0, PinTable::ValueColumn) == "90");
        EXPECT_EQ(cell(pageOne->table(0), 0, PinTable::StatusColumn), "正常");
        EXPECT_FALSE(debug.lines().join('\n').contains("0.090")) << "no trace per reading";
    }
    EXPECT_EQ(cell(pageTwo->table(0), 0, PinTable::ValueColumn), "");

    // A mode switch on one page switches every page, and the meter.
    pageTwo->measureComboBox()->setCurrentIndex(1);
    EXPECT_EQ(pageOne->measureComboBox()->currentIndex(), 1);
    EXPECT_EVENTUALLY(meter->voltageMode());
    meter->sendReading("3.3");
    EXPECT_EVENTUALLY(cell(pageOne->table(0), 0, PinTable::ValueColumn) == "3.3");
    // A page created after the switch and the connection has missed both changes, so it must take
    // over the current mode and button text by itself.
    FunAreaResisPreviewPage third;
    third.setIndex(MeasureFixtures::addDrawing("pcb-three", "m"));
    EXPECT_EQ(third.measureComboBox()->currentIndex(), 1);
    EXPECT_EQ(third.button("connectBtn")->text(), "断开");

    // A reading of the other kind is refused with one warning.
    ModalBoxAnswerer boxes;
    boxes.accept();
    // The raw answer names its own type, so a resistance reading can arrive while the pages are on
    // voltage.
    meter->instrument().answer(R"({"type":"resis","value":"0.1"})");
    EXPECT_EVENTUALLY(boxes.boxes().size() == 1);
    EXPECT_TRUE(boxes.boxes()[0].texts.contains("设备上请切换电压测量"));

    // While connected, the same button disconnects; the meter is told to leave its multimeter
    // mode, and page two's button follows.
    pageOne->button("connectBtn")->click();
    EXPECT_EVENTUALLY(meter->meterWords().contains("kol_bus_close_multimeter"));
    EXPECT_EVENTUALLY(pageTwo->button("connectBtn")->text() == "连接");
}

TEST_F(MeterBench, AReadingThatCannotBeAResistanceIsPassedOverAndOnlyTheOtherModeAsksForASwitch)
{
    openPart(*pageOne, first, "U1", {"A", "B"});
    connectMeter();
    ModalBoxAnswerer boxes; // no box is expected until the voltage reading
    LogCapture log;
    // The bad replies go out before a good one on the same link. Once the good one shows as 90
    // they have been handled, so the empty row 1 and the missing box prove that they were passed
    // over and not just late.
    for (const char *reply : {R"({"resis":"-0.5"})", R"({"type":"resis","value":"-0.5"})",
             R"({"type":"resis","value":"abc"})", R"({"type":"screen","value":"1"})"})
        meter->instrument().answer(reply);
    meter->sendReading("0.090");
    EXPECT_EVENTUALLY(cell(pageOne->table(0), 0, PinTable::ValueColumn) == "90") << "the first good reading";
    EXPECT_EQ(cell(pageOne->table(0), 1, PinTable::ValueColumn), "");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // Marks the end of the log, so that the loop below knows when the lines of the readings are
    // through; an empty line ends it too if the marker does not come.
    CKolFunction::sendLog(QStringLiteral("end of the readings"));
    QStringList lines;
    for (QByteArray line = log.next(); !line.isEmpty() && line != "end of the readings"; line = log.next())
        lines.append(QString::fromUtf8(line));
    EXPECT_TRUE(lines.contains(R"(meter reading passed over: type "resis", value "-0.5")"))
        << lines.join('\n').toStdString();
    // The first reply has neither a type nor a value key, so both are logged as empty.
    EXPECT_TRUE(lines.contains(R"(meter reading passed over: type "", value "")"));

    boxes.accept();
    meter->instrument().answer(R"({"type":"voltage","value":"3.3"})");
    EXPECT_EVENTUALLY(boxes.boxes().size() == 1);
    EXPECT_TRUE(boxes.boxes()[0].texts.contains("设备上请切换阻值测量"));
}

TEST_F(MeterBench, AVersionThatArrivesInOneReadWithAReadingIsReadWithoutIt)
{
    openPart(*pageOne, first, "U1", {"A", "B"});
    connectMeter();
    ModalBoxAnswerer boxes; // no offer: the meter runs the file's version
    // The meter announces itself again, which brings a second resistance command; connectMeter has
    // already waited for the first.
    meter->instrument().answer("KOL_User");
    ASSERT_EVENTUALLY(meter->meterWords().count("kol_bus_resis") == 2);
    // Version and reading arrive as one piece. If the version took in the text behind it, it would
    // differ from the file's and an upgrade would be offered; if the rest were dropped, the 90
    // would not appear.
    meter->instrument().answer(R"(KOLV_PELLAN_Version_V1.0.5{"type":"resis","value":"0.090"})");
    EXPECT_EVENTUALLY(meter->meterWords().count("kol_bus_resis") == 3);
    EXPECT_EVENTUALLY(cell(pageOne->table(0), 0, PinTable::ValueColumn) == "90");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(MeterBench, TheProjectionScreenOpensOnceShowsScreenReadingsAndClosesOnTheMeter)
{
    connectMeter();
    pageOne->button("startDetectBtn")->click();
    ResistanceMeterLinks *links = ResistanceMeterLinks::existing();
    ASSERT_TRUE(links->projectionScreen());
    EXPECT_EVENTUALLY(meter->screenOpen());
    pageTwo->on_startDetectBtn_clicked(); // from another drawing: the same screen
    meter->sendScreenReading("1.5");
    EXPECT_EVENTUALLY(links->projectionScreen()->valueLabel()->text() == "1.5");
    EXPECT_EQ(meter->meterWords().count("kol_bus_open_screen"), 1);

    // The meter's key from the home tab opens nothing; the screen's switch flips every page's mode.
    links->projectionScreen()->switchoverButton()->click();
    EXPECT_EQ(pageTwo->measureComboBox()->currentIndex(), 1);
    links->projectionScreen()->closeButton()->click();
    EXPECT_EVENTUALLY(!links->projectionScreen());
    EXPECT_EVENTUALLY(!meter->screenOpen());
    shown = -1;
    meter->pressKey();
    meter->sendReading("1");
    // Nothing can be awaited when nothing should happen, so a fixed time gives a wrongly opened
    // screen the chance to show up.
    QTest::qWait(200);
    EXPECT_FALSE(links->projectionScreen());
}

TEST_F(MeterBench, AnAcceptedFirmwareOfferArrivesWholeAndItsProgressEnds)
{
    fileVersion = "V1.0.6";
    const QByteArray image = MeasureFixtures::firmwareImage(5000, fileVersion);
    // Replaces the file from SetUp with a newer version than the meter's V1.0.5, which is what
    // brings the offer on connecting.
    MeasureFixtures::writeDataFile("KOLV_PELLAN.bin", image);
    ModalBoxAnswerer boxes;
    boxes.accept();
    pageOne->button("refreshBtn")->click();
    pageOne->button("connectBtn")->click();
    ASSERT_EVENTUALLY(meter->instrument().upgrades() == 1);
    EXPECT_EQ(meter->instrument().image(), image);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes()[0].texts.join(' ').contains("有新版本可升级"));
    EXPECT_EVENTUALLY(!ResistanceMeterLinks::existing()->progressDialog()->isVisible());
}

TEST_F(MeterBench, AFirmwareUpgradeCutByAnUnplugIsReportedAsFailedAndLeavesNoProgress)
{
    // The meter is pulled after 4096 bytes, so an image of 9000 makes sure that the cut falls in
    // the middle of the transfer.
    MeasureFixtures::writeDataFile("KOLV_PELLAN.bin", MeasureFixtures::firmwareImage(9000, "V1.0.6"));
    ModalBoxAnswerer boxes;
    boxes.accept().accept(); // the offer, then the warning
    // With a restart after a minute the meter stays away for the rest of the test, so the link has
    // nothing to return to.
    replaceByUnpluggingMeter("meter2", "KOLV_PELLAN_T2", 60000);
    // A fatal failure inside the helper ends just the helper; this wrapper makes it end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(MeasureFixtures::connectThroughACutUpgrade(*pageOne, boxes));
    ResistanceMeterLinks *links = ResistanceMeterLinks::existing();
    EXPECT_FALSE(links->progressDialog()->isVisible());
    EXPECT_FALSE(links->firmware().upgrading());
    EXPECT_EVENTUALLY(pageTwo->button("connectBtn")->text() == "连接");
}

TEST_F(MeterBench, AMeterThatComesBackWhileTheFailureIsShownIsConnectedAfterwards)
{
    MeasureFixtures::writeDataFile("KOLV_PELLAN.bin", MeasureFixtures::firmwareImage(9000, "V1.0.6"));
    replaceByUnpluggingMeter("meter3", "KOLV_PELLAN_T3", 200);
    ResistanceMeterLinks *links = ResistanceMeterLinks::existing();
    // Set before the pull, so that the link looks for the meter again soon enough to find it while
    // the failure box is still open.
    links->serialLink()->setReconnect(100, 50);
    ModalBoxAnswerer boxes;
    // The first box is the offer and is simply accepted. The second is held open until the link is
    // back, so the return happens inside the modal box and not after it.
    boxes.accept().act([&](QWidget *box) {
        // The user reads the failure while the meter returns in its boot loader.
        EXPECT_EVENTUALLY(links->connected());
        qobject_cast<QDialog *>(box)->accept();
    });
    ASSERT_NO_FATAL_FAILURE(MeasureFixtures::connectThroughACutUpgrade(*pageOne, boxes));
    // At once, before the loader's own restart could mend anything.
    EXPECT_TRUE(links->connected());
    EXPECT_EQ(pageOne->button("connectBtn")->text(), "断开");
    EXPECT_EQ(pageTwo->button("connectBtn")->text(), "断开");
    EXPECT_EVENTUALLY(meter->instrument().upgrades() == 1); // the loader asks again and gets the image
}

TEST_F(MeterBench, TheProjectionScreenOutlivesItsDrawingAndShowsReadingsOnTheHomeTab)
{
    connectMeter();
    pageOne->button("startDetectBtn")->click();
    ResistanceMeterLinks *links = ResistanceMeterLinks::existing();
    ASSERT_TRUE(links->projectionScreen());
    ASSERT_EVENTUALLY(meter->screenOpen());

    // Destroys the page that opened the screen. The screen belongs to the shared links, so it has
    // to go on showing readings, switching the mode and closing without that page.
    pageOne.reset(); // its drawing is closed
    shown = -1; // the home tab
    meter->sendScreenReading("1.25");
    EXPECT_EVENTUALLY(links->projectionScreen()->valueLabel()->text() == "1.25");
    links->projectionScreen()->switchoverButton()->click();
    EXPECT_EQ(pageTwo->measureComboBox()->currentIndex(), 1);
    EXPECT_EVENTUALLY(meter->voltageMode());
    links->projectionScreen()->closeButton()->click();
    EXPECT_EVENTUALLY(!links->projectionScreen());
    EXPECT_EVENTUALLY(!meter->screenOpen());

    // It opens again from the drawing that is left.
    shown = second;
    pageTwo->button("startDetectBtn")->click();
    ASSERT_TRUE(links->projectionScreen());
    EXPECT_EVENTUALLY(meter->screenOpen());
}

// A program whose connected meter is pulled as it ends. What a link's thread delivers while the application
// object is torn down may find none, so the links must be gone while it still stands: a routine registered
// before them runs after theirs as the application object goes, and tells whether they are.
KLV_CHILD_ROLE(meterPulledAtProgramEnd)
{
    qAddPostRoutine([] {
        ChildProcess::tell(ResistanceMeterLinks::existing() ? QStringLiteral("links outlive the application")
                                                            : QStringLiteral("links ended"));
    });
    TextInstrument::Settings settings;
    settings.model = "PELLAN";
    settings.version = "V1.0.5";
    auto meter = std::make_unique<MeterInstrument>(
        PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "meter"), settings);
    PortList::write({{meter->serial().port().linkPath(), "KOLV_PELLAN_T1"}});
    MeasureFixtures::writeDataFile("KOLV_PELLAN.bin", MeasureFixtures::firmwareImage(4097, "V1.0.5"));
    const int drawing = MeasureFixtures::addDrawing("pcb-one", "m");
    ResistanceMeterLinks::setCurrentDrawingSource([drawing] { return drawing; });
    FunAreaResisPreviewPage page;
    page.setIndex(drawing);
    page.button("refreshBtn")->click();
    page.button("connectBtn")->click();
    // The child reports through its exit code: 2 means that the meter was not connected in time,
    // and the parent expects 0.
    if (!QTest::qWaitFor([&] { return meter->meterWords().contains("kol_bus_resis"); }, KLV_EVENTUALLY_TIMEOUT))
        return 2;
    meter->sendReading("0.090");
    // The meter goes right after its reading is sent, so the link may still have both the reading
    // and the loss to deliver while the program ends.
    meter.reset();
    return 0;
}

TEST(MeterLinks, EndBeforeTheApplicationObjectWhileTheirMeterIsPulled)
{
    auto child = ChildProcess::start(QStringLiteral("meterPulledAtProgramEnd"));
    // The told line shows the order of the teardown; the exit status and code below also catch a
    // child that told it and then crashed.
    EXPECT_EQ(ChildProcess::readLine(*child).value_or(QString()).toStdString(), "links ended");
    ASSERT_TRUE(child->waitForFinished(30000));
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 0);
}

TEST(CameraMeter, TakesTheGearOfTheMeasureModeWhenConnectedAndAtEverySwitch)
{
    auto cameras = std::make_shared<SimulatedCameras>();
    auto meter = std::make_shared<SimulatedCameraMeter>("ZORLAMIN Meter");
    cameras->add(meter);
    // The backend is set for the whole process. It has to be in place before the refresh looks for
    // cameras, and it is taken away at the end so that later tests do not find this one.
    UvcDevice::setBackend(cameras);
    const int drawing = MeasureFixtures::addDrawing("pcb-one", "m");
    ResistanceMeterLinks::setCurrentDrawingSource([drawing] { return drawing; });
    FunAreaResisPreviewPage page;
    page.setIndex(drawing);
    page.loadResistanceAnalysisData(MeasureFixtures::pinList(drawing, "U1", {"A", "B"}, {"100", "100"}));
    page.pdfSearchTextSlots("U1", true);
    // Chosen before connecting, so the first gear check covers the mode sent on connecting and the
    // later one covers a switch while connected.
    page.measureComboBox()->setCurrentIndex(1); // voltage, before the meter is chosen

    const ModalBoxAnswerer boxes; // a wrong-mode warning fails the test
    page.button("refreshBtn")->click();
    ASSERT_EQ(page.deviceComboBox()->currentText(), "ZORLAMIN");
    meter->setValue("3.301");
    page.button("connectBtn")->click();
    ASSERT_EVENTUALLY(cell(page.currentTable(), 0, PinTable::ValueColumn) == "3.301");
    EXPECT_EQ(meter->gear(), 1);

    // The readings of the old gear already on their way are taken before the switch.
    CKolUvc *link = ResistanceMeterLinks::existing()->findChild<CKolUvc *>();
    ASSERT_TRUE(link);
    // An interval of an hour halts the polling while mode and value change. Otherwise 3.301 could
    // be polled after the switch to resistance and bring the warning that fails the test.
    link->setPollInterval(3600 * 1000);
    QCoreApplication::processEvents();
    page.measureComboBox()->setCurrentIndex(0);
    meter->setValue("0.100");
    link->setPollInterval(50);
    // The row is left open, because several voltage readings may have moved the place for the next
    // value.
    EXPECT_EVENTUALLY(page.currentTable()->values().contains("100"));
    EXPECT_EQ(meter->gear(), 5);

    page.button("connectBtn")->click();
    EXPECT_EVENTUALLY(page.button("connectBtn")->text() == "连接");
    UvcDevice::setBackend(nullptr);
}

TEST_F(MeterBench, APageKeepsItsWidthAsItsDeviceBoxFillsAndItsMeterConnects)
{
    pageOne->show();
    // The page is shown first so that its layout is settled before the width is taken for
    // comparison.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pageOne.get()));
    const int empty = pageOne->minimumSizeHint().width();
    connectMeter();
    QCoreApplication::processEvents();
    EXPECT_EQ(pageOne->minimumSizeHint().width(), empty) << "the filled box moves no button";
}
