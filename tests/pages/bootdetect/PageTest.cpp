/*
 * Puts a boot-detect page through its work with simulated supplies and log adapters: search,
 * connection, capture, firmware upgrade, replay, saving, Wi-Fi set-up and the look of its buttons.
 * A test adds instruments or announces services, presses the page's slots as a user would, and
 * waits until events have brought the expected state. The pages share one set of links,
 * BootLinks::instance(), so what one page connects another one shows; a few tests set its fields
 * by hand to do without a connection. Current records reach the capture from a serial link, from
 * TCP or from within an adapter's log, and much of the file is about which source counts when
 * several are present.
 */
#include "BootPageFixture.h"

#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/DataPath.h"
#include "datafiles/BusData.h"
#include "datafiles/DrawingInfo.h"
#include "instruments/link/CKolSerialPort.h"
#include "pages/bootdetect/BootLinks.h"
#include "pages/bootdetect/CustomPlotEx.h"
#include "pages/bootdetect/PlotHelpers.h"
#include "pages/common/WifiDialogs.h"
#include "pages/common/WifiSetup.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/ToolButton.h"
#include "widgets/dialogs/GeneralProgressDlg.h"

#include "support/Contrast.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"

#include "PortList.h"
#include "TcpInstrument.h"

#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// In an unnamed namespace, as is the function of the same name in the log view tests, so the two
// do not clash when linked together.
TextInstrument::Settings model(const char *name)
{
    TextInstrument::Settings settings;
    settings.model = name;
    return settings;
}

// Looks for the text anywhere within a received word, so a longer command that contains it counts
// as well. It tells that the word came at some time, not when.
bool heard(SerialInstrument &instrument, const char *word)
{
    // Kept in a local so that both iterators below belong to the same list.
    const QList<QByteArray> words = instrument.instrument().words();
    return std::any_of(words.cbegin(), words.cend(), [word](const QByteArray &w) { return w.contains(word); });
}

// Adds nothing of its own; the adapter fixtures further down derive from it.
class BootPage : public BootPageFixture
{ };

// The plain case of a supply on a cable: found, connected, capturing without a press of the start
// button, and ended by the time limit instead of by the user.
TEST_F(BootPage, ASupplyStartsByItselfPlotsWithStatisticsAndStopsAtTheTimeLimit)
{
    SerialInstrument &tool = addInstrument(QStringLiteral("KOLV_TARVOSK_0001"), model("TARVOSK"));
    CurrentSupply supply(tool.instrument(), {});
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    BootUpForm &ui = *page->form();
    // Read as seconds: the capture must end by itself, and the sample time then shows "1s".
    ui.detectTimeLineEdit->setText(QStringLiteral("1"));

    page->on_topOpeRefreshBtn_clicked();
    ASSERT_EQ(ui.topOpeDeviceComboBox->count(), 1);
    EXPECT_TRUE(ui.topOpeDeviceComboBox->itemText(0).startsWith(QStringLiteral("KOLV_TARVOSK(")));
    page->on_topOpeConnectBtn_clicked();

    // Identity, version, the curve word and "KOLX_open"; the capture starts by itself.
    ASSERT_EVENTUALLY(page->capturing());
    EXPECT_EQ(ui.topOpeConnectBtn->text(), QStringLiteral("断开"));
    EXPECT_TRUE(heard(tool, "kol_curr_curve"));
    EXPECT_TRUE(heard(tool, "KOLX_open"));
    // Waits for data while the capture still runs; the limit of one second is what ends it
    // afterwards.
    ASSERT_EVENTUALLY(page->capture().sampleCount() > 20);
    // Graphs 0 and 1 are the two live curves. Graph 2, the saved reference, is checked in the
    // replay test.
    EXPECT_GT(ui.customPlot->graph(0)->dataCount(), 0);
    EXPECT_GT(ui.customPlot->graph(1)->dataCount(), 0);
    EXPECT_EQ(ui.realtimeVolValue->text(), QStringLiteral("5.000V"));
    EXPECT_TRUE(ui.averageCurrentValue->text().startsWith(QStringLiteral("0.")));

    // The time limit ends the capture as the stop button does: the button goes back and the instrument is told.
    ASSERT_EVENTUALLY(!page->capturing());
    EXPECT_FALSE(ui.startDetectBtn->isChecked());
    ASSERT_EVENTUALLY(heard(tool, "KOL_cv_upload_close"));
    ASSERT_EVENTUALLY(!supply.streaming());
    EXPECT_EQ(ui.sampleTimeValue->text(), QStringLiteral("1s"));
}

// The instrument restarts during the upgrade and its port vanishes meanwhile. The page must hold
// on to the upgrade, finish it on the port that returns, and then carry on with the ordinary
// connection.
TEST_F(BootPage, AnUpgradeGoesOnWhileTheInstrumentRestartsIntoItsBootLoader)
{
    TextInstrument::Settings settings = model("PELLAN");
    // With this the port goes away for the restart, here for 300 ms, as a real instrument's cable
    // link would.
    settings.restartUnplugs = true;
    settings.restartMs = 300;
    SerialInstrument &tool = addInstrument(QStringLiteral("KOLV_PELLAN_0002"), settings);
    // The bytes written are kept to compare with what the instrument receives. The version inside
    // the file is what the page offers as an upgrade.
    const QByteArray image = writeFirmware(QStringLiteral("KOLV_PELLAN.bin"), 5000, "KOLV_PELLAN_Version_V1.0.4");
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    // Set before connecting, because the restart follows from the connection and the link has to
    // look for its port again.
    BootLinks::instance().toolPort->setReconnect(100, 50);

    ModalBoxAnswerer answers;
    // The answer is laid down before the connect: the box is modal and would otherwise hold the
    // test until someone pressed it.
    answers.clickButton(QStringLiteral("确定"));
    page->on_topOpeRefreshBtn_clicked();
    page->on_topOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(tool.instrument().upgrades() == 1);
    // The image must arrive byte for byte, although the link broke on the way.
    EXPECT_EQ(tool.instrument().image(), image);
    ASSERT_EQ(answers.boxes().size(), 1);
    EXPECT_TRUE(answers.boxes()[0].texts.join(u' ').contains(QStringLiteral("PELLAN有新版本可升级：")));
    ASSERT_EVENTUALLY(page->progressDialog()->isHidden());
    // The instrument comes back with the new version, which is not offered again.
    ASSERT_EVENTUALLY(heard(tool, "kol_curr_curve"));
    EXPECT_EQ(answers.boxes().size(), 1);
}

// Model word and firmware path live in the shared links. A supply without firmware must empty
// them, or it would be offered the firmware of the instrument connected before it.
TEST_F(BootPage, ALabelWithoutFirmwareLeavesNoneOfThePreviousInstrument)
{
    // A newer file for WESTRA makes the page ask, which fills the links; the question is then
    // declined so that no upgrade runs.
    const QByteArray image = writeFirmware(QStringLiteral("KOLV_WESTRA.bin"), 3000, "KOLV_WESTRA_Version_V2.0.0");
    SerialInstrument &westra = addInstrument(QStringLiteral("KOLV_WESTRA_0003"), model("WESTRA"));
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    FunAreaBootUpDetectPage *page = openPage(drawing);
    BootLinks &links = BootLinks::instance();
    ModalBoxAnswerer answers;
    answers.clickButton(QStringLiteral("取消"));
    page->on_topOpeRefreshBtn_clicked();
    page->on_topOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(answers.boxes().size() == 1);
    EXPECT_EQ(links.modelWord(), QStringLiteral("WESTRA"));
    static_cast<void>(westra);
    // The same port comes back as a supply that names no firmware.
    instruments.clear();
    // Both lists are emptied, so the next search finds the supply alone.
    ports.clear();
    SerialInstrument &supply = addInstrument(QStringLiteral("KOLV_TARVOSK_0003"), model("TARVOSK"));
    page->on_topOpeRefreshBtn_clicked();
    page->on_topOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(heard(supply, "kol_curr_curve"));
    EXPECT_TRUE(links.modelWord().isEmpty());
    EXPECT_TRUE(links.toolFirmware.firmwarePath().isEmpty());
    // Still the one box of the first instrument: the supply brought up no question.
    EXPECT_EQ(answers.boxes().size(), 1);
}

// Takes a capture through its whole life: recorded, replayed, saved while the replay runs, a
// failed save, a second replay, and shown as the reference after the drawing is opened again.
TEST_F(BootPage, AReplayedCaptureIsSavedAndShownAsTheReferenceOfTheReopenedDrawing)
{
    SerialInstrument &tool = addInstrument(QStringLiteral("KOLV_TARVOSK_0004"), model("TARVOSK"));
    CurrentSupply::Settings stream;
    // Five records every 10 ms fill the capture quickly, so that 900 samples do not take long.
    stream.recordsPerTick = 5;
    stream.tickMs = 10;
    const CurrentSupply supply(tool.instrument(), stream);
    static_cast<void>(supply);
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    // Capture time passes faster than the clock: 25 ms per reading of it.
    qint64 fakeNow = 0;
    // If each sample reads the clock once, 900 samples span 22.5 seconds, more than the 20 asked
    // for below. The variable is captured by reference, so the page may not read this clock once
    // the test has ended; it is closed before that.
    page->setCaptureClock([&fakeNow] { return fakeNow += 25; });
    page->on_topOpeRefreshBtn_clicked();
    page->on_topOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(page->capturing());
    ASSERT_EVENTUALLY(page->capture().sampleCount() > 900);
    page->form()->startDetectBtn->click();
    ASSERT_FALSE(page->capturing());
    // A copy, since the replay and the later starts work on the page's own capture while the
    // comparisons need the first recording.
    const CurrentCapture::Series recorded = page->capture().recorded();
    ASSERT_GE(recorded.durationMs, 20000);

    ModalBoxAnswerer answers;
    // Two answers for two boxes: the save that works and the one that fails.
    answers.accept().accept();
    page->on_playbackBtn_clicked();
    // The replay has begun but shows only a part, which is the state the save has to cope with.
    ASSERT_EVENTUALLY(page->capture().times().size() > 10);
    // Saved during the replay: the recording, not the replay, is what is stored.
    page->on_saveBtn_clicked();
    page->form()->currentNameLineEdit->setText(QStringLiteral("正常开机"));
    page->form()->enCurrentNameLineEdit->setText(QStringLiteral("normal boot"));
    page->on_saveToServerBtn_clicked();
    ASSERT_EQ(answers.boxes().size(), 1);
    EXPECT_TRUE(answers.boxes()[0].texts.contains(QStringLiteral("保存成功")));
    const CurrentAnalysisRecord &saved = page->curveRecord();
    // The length is that of the recording; the few points replayed so far would give a shorter
    // one.
    EXPECT_EQ(saved.intervalTime, int(recorded.durationMs));
    // The conversion drops the fraction: a rate of 40.7 is stored as "40/s".
    EXPECT_EQ(saved.errorType, QStringLiteral("%1/s").arg(int(recorded.rate)));
    // Saved again under the same name, but its file cannot be written: the older file is not uploaded in its
    // place and the save says it failed.
    const QString upload = QStringLiteral("/api/v1/drawing_current_analysis_controller/add");
    ASSERT_EQ(server->requests(upload).size(), 1);
    const QString plain = dataFilePath(saved.fileName + QStringLiteral(".kolavt")).value_or(QString());
    ASSERT_TRUE(QFile::remove(plain));
    // A directory in the file's place makes opening it for writing fail on any platform, without
    // touching permissions.
    ASSERT_TRUE(QDir().mkpath(plain));
    page->on_saveToServerBtn_clicked();
    ASSERT_EQ(answers.boxes().size(), 2);
    EXPECT_TRUE(answers.boxes()[1].texts.contains(QStringLiteral("保存失败，请重试")));
    // Still one upload: the failed save must stop before it sends anything.
    EXPECT_EQ(server->requests(upload).size(), 1);
    ASSERT_TRUE(QDir(plain).removeRecursively());
    // A second replay shows the whole capture again from its start.
    page->on_playbackBtn_clicked();
    // Checked right after the press, so at most the first point can be there; the points of the
    // earlier replay must be gone.
    EXPECT_LE(page->capture().times().size(), 1);
    EXPECT_EQ(page->capture().recorded().currents.size(), recorded.currents.size());

    closePage(page);
    FunAreaBootUpDetectPage *reopened = openPage(drawing);
    // Showing the page is what fills the tree with the drawing's saved curves, here the single one
    // saved above.
    reopened->showHandle(true);
    QTreeWidget *tree = reopened->form()->treeWidget;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *item = tree->topLevelItem(0);
    EXPECT_EQ(item->text(0),
        CKolFunction::pickByLanguage(QStringLiteral("正常开机"), QStringLiteral("normal boot"))
            + QStringLiteral("(我的数据)"));
    reopened->on_treeWidget_itemClicked(item, 0);
    // Every recorded point is in the reference, though the save took place in the middle of a
    // replay.
    EXPECT_EQ(reopened->form()->customPlot->graph(2)->dataCount(), recorded.currents.size());
}

// A supply that is known by its network announcement alone, from the search to records over TCP.
TEST_F(BootPage, AWifiSupplyIsFoundByItsAnnouncementAndCapturesOverTcp)
{
    TcpInstrument wifi(model("TARVOSK"));
    CurrentSupply supply(wifi, {});
    // The service carries the local address and the port of the simulated instrument, so the
    // announcement leads back to this process.
    responder->addService({"TARVOSK-0001", "tarvosk-0001.local", QHostAddress::LocalHost, wifi.port()});
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    PortList::pointWifiAt(wifi.port()); // the port of the deployment settings
    BootUpForm &ui = *page->form();
    page->on_topOpeRefreshBtn_clicked(); // no serial port: the Wi-Fi supply is offered once it is resolved
    ASSERT_EVENTUALLY(ui.topOpeDeviceComboBox->currentText() == QStringLiteral("TARVOSK(WiFi)"));
    page->on_topOpeConnectBtn_clicked();
    // Compared as raw bytes and as a whole command; unlike heard(), a longer command that contains
    // them would not do.
    ASSERT_EVENTUALLY(wifi.commands().contains(QByteArray::fromHex("5832")));
    // The parse type says how this link's records are to be read; until it is set a start does
    // nothing.
    ASSERT_EVENTUALLY(BootLinks::instance().parseType == 19);
    // An announcement while connected changes neither the box nor the button.
    responder->addService({"TARVOSK-0002", "tarvosk-0002.local", QHostAddress::LocalHost, wifi.port()});
    // The click toggles, so a running capture right after it also shows that connecting alone had
    // not started one.
    ui.startDetectBtn->click();
    ASSERT_TRUE(page->capturing());
    ASSERT_EVENTUALLY(page->capture().sampleCount() > 20);
    EXPECT_EQ(ui.topOpeConnectBtn->text(), QStringLiteral("断开"));
    ui.startDetectBtn->click();
    ASSERT_EVENTUALLY(!supply.streaming());
}

// Two ways to miss a supply that is listed: its port refuses, or its announcement has ended. Each
// must bring its own message and leave the link unconnected.
TEST_F(BootPage, AWifiSupplyThatTakesNoConnectionOrIsNoLongerAnnouncedIsNamedInAWarning)
{
    quint16 closed = 0;
    {
        QTcpServer probe; // a port on which nothing listens once the probe is gone
        // Without a port given, the system picks a free one. It has to be read while the probe
        // listens; at the closing brace the probe goes and connections to that port are refused.
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closed = probe.serverPort();
    }
    PortList::pointWifiAt(closed);
    // Announced with the dead port as well, so the supply resolves and is listed, and the failure
    // comes at the connection and not at the search.
    responder->addService({"TARVOSK-0003", "tarvosk-0003.local", QHostAddress::LocalHost, closed});
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    BootUpForm &ui = *page->form();
    page->on_topOpeRefreshBtn_clicked();
    ASSERT_EVENTUALLY(ui.topOpeDeviceComboBox->currentText() == QStringLiteral("TARVOSK(WiFi)"));
    ModalBoxAnswerer answers;
    // Laid down before the connect, since the warning is modal.
    answers.accept();
    page->on_topOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(answers.boxes().size() == 1);
    EXPECT_TRUE(
        answers.boxes()[0].texts.contains(QStringLiteral("与WiFi设备TARVOSK (127.0.0.1:%1)的连接失败").arg(closed)))
        << answers.boxes()[0].texts.join(',').toStdString();
    EXPECT_FALSE(BootLinks::instance().toolConnected);
    EXPECT_EQ(ui.topOpeConnectBtn->text(), QStringLiteral("连接"));

    // Gone from the network while still in the box: nothing to connect to, and the user is told.
    BootLinks::instance().toolChoice.lost(QStringLiteral("TARVOSK-0003"));
    // The first answer was for the first warning; this one needs its own.
    answers.accept();
    page->on_topOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(answers.boxes().size() == 2);
    EXPECT_TRUE(answers.boxes()[1].texts.join(',').contains(QStringLiteral("未找到WiFi设备TARVOSK")));
    EXPECT_FALSE(BootLinks::instance().toolConnected);
}

// The box may be filled again whenever an instrument comes or goes. The user's choice must survive
// that, and give way only when the chosen instrument itself is gone.
TEST_F(BootPage, AnAnnouncementKeepsTheSupplyTheUserPicked)
{
    // Nothing is connected in this test, so the port number is of no importance.
    responder->addService({"TARVOSK-0004", "tarvosk-0004.local", QHostAddress::LocalHost, 9});
    responder->addService({"PELLAN-0005", "pellan-0005.local", QHostAddress::LocalHost, 9});
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    QComboBox *box = page->form()->topOpeDeviceComboBox;
    page->on_topOpeRefreshBtn_clicked();
    ASSERT_EVENTUALLY(box->count() == 2);
    // Takes whichever entry is not selected now, as the order of arrival is not fixed. Picking the
    // entry that was current anyway would not show that a choice is kept.
    const int second = box->currentIndex() == 0 ? 1 : 0;
    const QString picked = box->itemText(second);
    box->setCurrentIndex(second);
    // Another instrument comes: the pick stays. The picked one leaves: the box offers what is left.
    responder->addService({"NUVELL-0006", "nuvell-0006.local", QHostAddress::LocalHost, 9});
    ASSERT_EVENTUALLY(box->count() == 3);
    EXPECT_EQ(box->currentText(), picked);
    // The box and the shared choice must agree, because other pages and the connect go by the
    // choice.
    EXPECT_EQ(BootLinks::instance().toolChoice.label(), picked);
    // The page is told the service name, while the box shows a label, so the name is worked out
    // from the label: "PELLAN(WiFi)" stands for PELLAN-0005, the other for TARVOSK-0004.
    page->handleDeviceLost(
        picked.startsWith(QLatin1String("PELLAN")) ? QStringLiteral("PELLAN-0005") : QStringLiteral("TARVOSK-0004"));
    EXPECT_EQ(box->count(), 2);
    EXPECT_NE(box->currentText(), picked);
}

// A connected Wi-Fi supply that leaves the network gives way to another listed instrument once its connection
// ends, whichever comes first: the end of the connection or the end of its announcement.
class LeavingWifiSupply : public BootPageFixture, public ::testing::WithParamInterface<bool>
{ };

// Both orders lead to the same end: the supply is off the list, the other instrument is selected
// and the button offers to connect.
TEST_P(LeavingWifiSupply, GivesWayToAnotherListedOnceItsConnectionEnds)
{
    const bool announcementEndsFirst = GetParam();
    TcpInstrument wifi(model("TARVOSK"));
    CurrentSupply supply(wifi, {});
    // Lets the Wi-Fi connection go to the simulated supply's own port; the PELLAN service is
    // merely listed and not connected to.
    PortList::pointWifiAt(wifi.port());
    responder->addService({"TARVOSK-0007", "tarvosk-0007.local", QHostAddress::LocalHost, wifi.port()});
    responder->addService({"PELLAN-0008", "pellan-0008.local", QHostAddress::LocalHost, 9});
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    BootUpForm &ui = *page->form();
    page->on_topOpeRefreshBtn_clicked();
    ASSERT_EVENTUALLY(ui.topOpeDeviceComboBox->count() == 2);
    // findText() gives -1 for a missing label, which would clear the selection; the next check
    // catches that.
    ui.topOpeDeviceComboBox->setCurrentIndex(ui.topOpeDeviceComboBox->findText(QStringLiteral("TARVOSK(WiFi)")));
    ASSERT_EQ(ui.topOpeDeviceComboBox->currentText(), QStringLiteral("TARVOSK(WiFi)"));
    page->on_topOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(ui.topOpeConnectBtn->text() == QStringLiteral("断开"));
    if (announcementEndsFirst) {
        responder->removeService("TARVOSK-0007");
        // An empty address is the sign that the end of the announcement has been taken in, so the
        // checks after it see the state between the two events.
        ASSERT_EVENTUALLY(BootLinks::instance().toolChoice.addressOf(QStringLiteral("TARVOSK")).isEmpty());
        // While connected the box keeps the connected supply.
        EXPECT_EQ(ui.topOpeDeviceComboBox->currentText(), QStringLiteral("TARVOSK(WiFi)"));
        wifi.leaveNetwork();
    } else {
        wifi.leaveNetwork();
        // Waits until the page has noticed the broken connection before the service is withdrawn;
        // otherwise the two events could arrive in the other order.
        ASSERT_EVENTUALLY(ui.topOpeConnectBtn->text() == QStringLiteral("连接"));
        responder->removeService("TARVOSK-0007");
    }
    ASSERT_EVENTUALLY(ui.topOpeDeviceComboBox->findText(QStringLiteral("TARVOSK(WiFi)")) < 0);
    // The entry left over is selected but not connected: connecting stays with the user.
    EXPECT_EQ(ui.topOpeDeviceComboBox->currentText(), QStringLiteral("PELLAN(WiFi)"));
    EXPECT_EQ(ui.topOpeConnectBtn->text(), QStringLiteral("连接"));
    EXPECT_FALSE(BootLinks::instance().toolConnected);
}

// Gives the two runs readable endings in place of /0 and /1. Such names may hold letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(
    BootPage, LeavingWifiSupply, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &info) {
        return info.param ? std::string("AnnouncementEndsFirst") : std::string("ConnectionEndsFirst");
    });

// A Wi-Fi chunk that carries only the tail of a record is kept while the record is open, whichever way
// the supply's records are assembled; without an open record such a chunk is dropped.
TEST_F(BootPage, AWifiRecordSplitAcrossChunksGivesOneSample)
{
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    BootLinks &links = BootLinks::instance();
    const QByteArray record = SupplyRecords::record(SupplyRecords::Kind::Tarvosk, 5.0, 0.25);
    // Splits the record in two: the head holds everything before "{T:", the tail the rest.
    const qsizetype cut = record.indexOf("{T:");
    // Guards the test itself: a tail that contained "host" would no longer be the case meant here.
    ASSERT_FALSE(record.mid(cut).contains("host"));
    // Before the link has said how its records read, a start does nothing and the button says so.
    links.toolConnected = true;
    page->form()->startDetectBtn->click();
    EXPECT_FALSE(page->capturing());
    EXPECT_FALSE(page->form()->startDetectBtn->isChecked());
    // The two ways of assembling records that other tests meet over Wi-Fi: 19 with the TARVOSK
    // supply and 27 with the PELLAN one.
    for (const int type : {19, 27}) {
        // The fields a real connection would fill are set by hand, on every turn, so that one turn
        // does not lean on what the one before left.
        links.toolConnected = true;
        links.wifiMode = true;
        links.parseType = type;
        page->form()->startDetectBtn->click();
        ASSERT_TRUE(page->capturing()) << type;
        // A tail without an open record joins nothing.
        FunAreaBootUpDetectPage::handleTcpRustavelData(record.mid(cut));
        FunAreaBootUpDetectPage::handleTcpRustavelData(record.left(cut));
        // Neither the stray tail nor the head alone makes a sample. Had the stray tail been kept,
        // it could have upset the record that begins after it.
        EXPECT_EQ(page->capture().sampleCount(), 0) << type;
        FunAreaBootUpDetectPage::handleTcpRustavelData(record.mid(cut));
        // The tail now completes the open record: one sample with both values of the record, 0.25
        // and 5.0.
        ASSERT_EQ(page->capture().sampleCount(), 1) << type;
        EXPECT_DOUBLE_EQ(page->capture().currents().value(0), 0.25) << type;
        EXPECT_DOUBLE_EQ(page->capture().voltages().value(0), 5.0) << type;
        FunAreaBootUpDetectPage::handleTcpRustavelData(record);
        // A whole record in one chunk still counts, so the counts run 0, 1, 2, and a finished
        // record leaves nothing open behind it.
        EXPECT_EQ(page->capture().sampleCount(), 2) << type;
        // Stops the capture, so the next type starts a new one whose count begins at 0 again.
        page->form()->startDetectBtn->click();
        ASSERT_FALSE(page->capturing()) << type;
    }
}

// A replay exists only while it runs: playback() is empty again when the last point is shown, and
// also when the user starts a capture in the middle.
TEST_F(BootPage, AReplayIsReleasedWhenItEndsAndANewCaptureStopsIt)
{
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    BootLinks &links = BootLinks::instance();
    // Connected by hand, as for the split record, so that the start button works without an
    // instrument.
    links.toolConnected = true;
    links.wifiMode = true;
    links.parseType = 27;
    ToolButton *start = page->form()->startDetectBtn;
    start->click();
    for (const double amperes : {0.1, 0.2, 0.3})
        FunAreaBootUpDetectPage::handleTcpRustavelData(
            SupplyRecords::record(SupplyRecords::Kind::Tarvosk, 5.0, amperes));
    start->click();
    ASSERT_EQ(page->capture().sampleCount(), 3);

    page->on_playbackBtn_clicked();
    ASSERT_TRUE(page->playback());
    ASSERT_EVENTUALLY(!page->playback());
    // Exact equality is meant: the replay hands on the recorded values and does not compute them
    // anew.
    EXPECT_EQ(page->capture().currents(), (QList<double> {0.1, 0.2, 0.3}));

    page->on_playbackBtn_clicked();
    ASSERT_TRUE(page->playback());
    // Pressed while the replay runs. The capture must win, and begin empty instead of adding to
    // the replayed points.
    start->click();
    ASSERT_TRUE(page->capturing());
    EXPECT_FALSE(page->playback());
    EXPECT_TRUE(page->capture().currents().isEmpty());
    // Stops the capture again, so the page is idle when the test ends.
    start->click();
}

// The user may click into the log while it grows. New text must still go to the end and not to
// where the cursor stands.
TEST_F(BootPage, TheUartLogIsAppendedAtTheEndWhereverTheCursorWasPut)
{
    TextInstrument::Settings settings = model("HALBERN");
    SerialInstrument &adapter = addInstrument(QStringLiteral("KOLV_RFFE_0005"), settings);
    UartAdapter::Settings play;
    // Forty lines in pieces of 50, so much is still to come when the cursor is moved.
    play.log = UartAdapter::pieces(UartAdapter::bootLog(40), 50);
    UartAdapter log(adapter.instrument(), play);
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    page->on_bottomOpeRefreshBtn_clicked();
    // "HALBERN(" is eight characters long. The label comes from a table or rule of its own and not
    // from the serial number, which says RFFE.
    ASSERT_EQ(page->form()->bottomOpeDeviceComboBox->currentText().left(8), QStringLiteral("HALBERN("));
    page->on_bottomOpeConnectBtn_clicked();
    QTextBrowser *view = page->form()->logTextBrowsers[0];
    ASSERT_EVENTUALLY(view->toPlainText().contains(QStringLiteral("[    0.000] 5 ")));
    page->on_logBtn0_clicked(); // the cursor to the start
    ASSERT_EVENTUALLY(!log.playing());
    // The adapter has sent its last piece, but the page may not have taken it in; this lets the
    // queued delivery run.
    QCoreApplication::processEvents();
    // The whole log in its order; a piece inserted at the cursor would stand near the beginning.
    EXPECT_EQ(view->toPlainText().remove(u'\r'), QString::fromLatin1(UartAdapter::bootLog(40)).remove(u'\r'));
}

TEST_F(BootPage, PickedNamesAreAddedWholeAndOnce)
{
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    FunAreaBootUpDetectPage *page = openPage(drawing);
    page->selectObjSlots(1, QStringLiteral("R10"), {}); // not in pick mode: nothing
    EXPECT_TRUE(page->form()->relativePartLineEdit->text().isEmpty());
    // Opens the save form and with it the pick mode, in which parts and nets chosen on the board
    // go into the lines.
    page->on_saveBtn_clicked();
    // R1 is contained in R10, so a plain text search would take it for already listed. It must be
    // added, while the second R10, equal as a whole name, must not.
    for (const char *part : {"R10", "R1", "R10"})
        page->selectObjSlots(1, QLatin1String(part), {});
    // Kind 2 is a net: its name goes to the net line, and the part U1 that comes with it is not
    // added to the parts.
    page->selectObjSlots(2, QStringLiteral("U1"), QStringLiteral("PP_VBAT"));
    EXPECT_EQ(page->form()->relativePartLineEdit->text(), QStringLiteral("R10,R1"));
    EXPECT_EQ(page->form()->relativeNetLineEdit->text(), QStringLiteral("PP_VBAT"));
}

// Upper and lower box share one set of ports. A port the upper box has in use is not offered
// below, and the upper box still finds it when it searches again.
TEST_F(BootPage, TheUartBoxOffersOnlyPortsItCanOpenAndConnectsTheOnePicked)
{
    addInstrument(QStringLiteral("KOLV_PELLAN_0011"), model("PELLAN"));
    addInstrument(QStringLiteral("KOLV_NUVELL_0011"), model("NUVELL"));
    SerialInstrument &halbern = addInstrument(QStringLiteral("KOLV_RFFE_0011"), model("HALBERN"));
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    BootUpForm &ui = *page->form();
    // Measured while the boxes are empty; the long labels that fill them must not widen the page.
    const int leastWidth = page->minimumSizeHint().width();
    page->on_topOpeRefreshBtn_clicked();
    ASSERT_TRUE(ui.topOpeDeviceComboBox->currentText().startsWith(QStringLiteral("KOLV_PELLAN(")));
    page->on_topOpeConnectBtn_clicked();
    // Link and button are checked together, since one may change a moment before the other.
    ASSERT_EVENTUALLY(BootLinks::instance().toolConnected && ui.topOpeConnectBtn->text() == QStringLiteral("断开"));

    // Cuts each label at its first bracket, "KOLV_NUVELL(...)" to "KOLV_NUVELL", because what
    // stands in the brackets differs from run to run.
    const auto listed = [](QComboBox *box) {
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all.append(box->itemText(i).section(u'(', 0, 0));
        return all;
    };
    page->on_bottomOpeRefreshBtn_clicked();
    EXPECT_EQ(listed(ui.bottomOpeDeviceComboBox), (QStringList {"KOLV_NUVELL", "HALBERN"}))
        << "the meter's adapter is the upper box's";
    EXPECT_EQ(page->minimumSizeHint().width(), leastWidth) << "the filled boxes move no button";
    // The second entry, not the one selected by itself, so the check below shows that the user's
    // pick decides.
    ui.bottomOpeDeviceComboBox->setCurrentIndex(1);
    page->on_bottomOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(BootLinks::instance().uartConnected);
    EXPECT_EQ(BootLinks::instance().uartPortInfo.serialNumber, QStringLiteral("KOLV_RFFE_0011"));
    // Heard on the HALBERN instrument itself, which confirms that the right port was opened and
    // not merely recorded.
    ASSERT_EVENTUALLY(halbern.instrument().words().contains("KOL_identity"));

    // The upper box, searching again, still offers its own port, which it closes for the search.
    page->on_topOpeRefreshBtn_clicked();
    EXPECT_EQ(listed(ui.topOpeDeviceComboBox), QStringList {"KOLV_PELLAN"});
}

// Connecting an adapter starts the record stream afresh: a plain log adapter leaves the supply's capture stopped,
// and the start button says so; the NUVELL adapter, whose records come in its log, captures at once.
class AdapterDuringCapture : public BootPage
{
protected:
    // Brings the page to a running capture from a supply on the cable and then connects the given
    // adapter. Its fatal checks end this function alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void connectDuringCapture(const char *serialNumber, const char *adapterModel)
    {
        SerialInstrument &tool = addInstrument(QStringLiteral("KOLV_TARVOSK_0012"), model("TARVOSK"));
        supply = std::make_unique<CurrentSupply>(tool.instrument(), CurrentSupply::Settings {});
        addInstrument(QLatin1String(serialNumber), model(adapterModel));
        const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
        showDrawing(drawing);
        page = openPage(drawing);
        page->on_topOpeRefreshBtn_clicked();
        page->on_topOpeConnectBtn_clicked();
        ASSERT_EVENTUALLY(page->capturing() && page->form()->startDetectBtn->isChecked());
        page->on_bottomOpeRefreshBtn_clicked();
        ASSERT_TRUE(page->form()->bottomOpeDeviceComboBox->currentText().contains(QLatin1String(adapterModel)));
        page->on_bottomOpeConnectBtn_clicked();
        ASSERT_EVENTUALLY(BootLinks::instance().uartConnected);
    }

    void TearDown() override
    {
        supply.reset(); // before its instrument goes
        BootPage::TearDown();
    }

    // A member and not a local of the helper, because the stream has to go on after the helper
    // returns.
    std::unique_ptr<CurrentSupply> supply;
    FunAreaBootUpDetectPage *page = nullptr;
};

TEST_F(AdapterDuringCapture, APlainLogAdapterStopsTheCaptureAndItsButtonSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(connectDuringCapture("KOLV_RFFE_0012", "HALBERN"));
    ToolButton *start = page->form()->startDetectBtn;
    EXPECT_FALSE(page->capturing());
    EXPECT_FALSE(start->isChecked());
    const qsizetype before = page->capture().sampleCount();
    // One press must be enough. The click toggles, so a button still down from the stopped capture
    // would have stopped where it should start.
    start->click();
    // More samples than before can come only from the supply's stream, which must still be usable
    // after the adapter was connected.
    ASSERT_EVENTUALLY(page->capturing() && page->capture().sampleCount() > before);
    EXPECT_TRUE(start->isChecked());
}

// The opposite of the plain adapter: its log brings records, so the capture runs without a press,
// and the closing of the supply above must not end it.
TEST_F(AdapterDuringCapture, TheNuvellAdapterCapturesAtOnceWithItsButtonDown)
{
    ASSERT_NO_FATAL_FAILURE(connectDuringCapture("KOLV_NUVELL_0012", "NUVELL"));
    EXPECT_TRUE(page->capturing());
    EXPECT_TRUE(page->form()->startDetectBtn->isChecked());
    // The supply above is closed for the adapter; its close runs to its end within the test.
    ASSERT_EVENTUALLY(page->form()->topOpeConnectBtn->text() == QStringLiteral("连接"));
    EXPECT_TRUE(page->capturing());
}

// The NUVELL adapter brings its own current. A supply connected above it, by cable or over Wi-Fi, is closed as its
// own disconnect would once the adapter connects and hides its row: the curve has the adapter's records only (at
// 12 V, the supply's are at 5 V), and the row comes back with its link usable once the adapter goes.
class NuvellBesideASupply : public BootPage, public ::testing::WithParamInterface<bool>
{
protected:
    // The parameter chooses how the upper supply is connected; the adapter below is on a cable in
    // both runs.
    bool wifi() const { return GetParam(); }

    // Called twice, at the start and once the adapter is gone. By cable the capture starts by
    // itself; over Wi-Fi the supply is picked in the box and the start button pressed.
    void connectSupply()
    {
        BootUpForm &ui = *page->form();
        page->on_topOpeRefreshBtn_clicked();
        if (!wifi()) {
            ASSERT_TRUE(ui.topOpeDeviceComboBox->currentText().startsWith(QStringLiteral("KOLV_TARVOSK(")));
            page->on_topOpeConnectBtn_clicked();
            ASSERT_EVENTUALLY(page->capturing());
            return;
        }
        // The adapter's port is a supply's too, and a cable wins: the user picks the Wi-Fi supply.
        ASSERT_EVENTUALLY(ui.topOpeDeviceComboBox->findText(QStringLiteral("PELLAN(WiFi)")) >= 0);
        ui.topOpeDeviceComboBox->setCurrentIndex(ui.topOpeDeviceComboBox->findText(QStringLiteral("PELLAN(WiFi)")));
        page->on_topOpeConnectBtn_clicked();
        // The shared links could still hold 27 from an earlier connection, so the open TCP
        // connection is asked for as well.
        ASSERT_EVENTUALLY(BootLinks::instance().parseType == 27 && tcpTool->connected());
        ui.startDetectBtn->click();
        ASSERT_TRUE(page->capturing());
    }

    // Records of the supply that are still under way when its link closes.
    static void lateRecord(bool overWifi)
    {
        // At 5 V, so a record that got through would stand out among the adapter's 12 V.
        const QByteArray record = SupplyRecords::record(SupplyRecords::Kind::Tarvosk, 5.0, 0.43);
        if (overWifi)
            FunAreaBootUpDetectPage::handleTcpRustavelData(record);
        else
            FunAreaBootUpDetectPage::handleSerialDataRustavel(record);
    }

    void TearDown() override
    {
        supply.reset(); // before their instruments go
        adapterLog.reset();
        // Goes after the supply, which was built on it. In the cable run it is empty and reset()
        // does nothing.
        tcpTool.reset();
        BootPage::TearDown();
    }

    // Declared before the supply that refers to it: members are destroyed in reverse order, so the
    // instrument also outlives its stream should the resets not run.
    std::unique_ptr<TcpInstrument> tcpTool;
    std::unique_ptr<CurrentSupply> supply;
    std::unique_ptr<UartAdapter> adapterLog;
    FunAreaBootUpDetectPage *page = nullptr;
};

TEST_P(NuvellBesideASupply, TheAdapterIsTheCurvesOnlySourceAndGivesTheUpperRowBack)
{
    if (wifi()) {
        tcpTool = std::make_unique<TcpInstrument>(model("PELLAN"));
        supply = std::make_unique<CurrentSupply>(*tcpTool, CurrentSupply::Settings {});
        PortList::pointWifiAt(tcpTool->port());
        responder->addService({"PELLAN-0013", "pellan-0013.local", QHostAddress::LocalHost, tcpTool->port()});
    } else {
        SerialInstrument &tool = addInstrument(QStringLiteral("KOLV_TARVOSK_0013"), model("TARVOSK"));
        supply = std::make_unique<CurrentSupply>(tool.instrument(), CurrentSupply::Settings {});
    }
    SerialInstrument &adapter = addInstrument(QStringLiteral("KOLV_NUVELL_0013"), model("NUVELL"));
    UartAdapter::Settings play;
    play.log = UartAdapter::groupedLog(
        {UartAdapter::bootLog(3)}, {SupplyRecords::record(SupplyRecords::Kind::Tarvosk, 12.0, 0.2)}, 400);
    // Repeats the log, so records keep coming for as long as the test waits for more of them.
    play.loop = true;
    adapterLog = std::make_unique<UartAdapter>(adapter.instrument(), play);
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    page = openPage(drawing);
    BootUpForm &ui = *page->form();
    ASSERT_NO_FATAL_FAILURE(connectSupply());
    // The supply really delivers before the adapter comes; otherwise the curve would be free of 5
    // V without any effort.
    ASSERT_EVENTUALLY(supply->streaming() && page->capture().sampleCount() > 5);

    page->on_bottomOpeRefreshBtn_clicked();
    ASSERT_TRUE(ui.bottomOpeDeviceComboBox->currentText().startsWith(QStringLiteral("KOLV_NUVELL(")));
    page->on_bottomOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(BootLinks::instance().uartConnected && page->capturing());
    // Handed in after the adapter has taken over, as a record that was still on its way. The count
    // of voltages below would show it.
    lateRecord(wifi());
    FunAreaBootUpDetectPage *other = openPage(addDrawing(QStringLiteral("SECOND"), QStringLiteral("iPhone 11")));
    // isVisibleTo() asks whether the row would show if its page did, so it works for pages that
    // are not on the screen.
    const auto upperRowShown
        = [](FunAreaBootUpDetectPage *shown) { return shown->form()->topOpeWidget->isVisibleTo(shown); };
    EXPECT_FALSE(upperRowShown(page));
    EXPECT_FALSE(upperRowShown(other)) << "a page opened now has no upper row either";
    EXPECT_FALSE(BootLinks::instance().toolConnected);
    for (FunAreaBootUpDetectPage *shown : {page, other})
        EXPECT_EVENTUALLY(shown->form()->topOpeConnectBtn->text() == QStringLiteral("连接"));
    // Counted from here, so the twenty further samples come after the supply's link was given up.
    const qsizetype taken = page->capture().sampleCount();
    ASSERT_EVENTUALLY(page->capture().sampleCount() > taken + 20);
    // A reference to the live list: no events run between the count and the size, so both see the
    // same samples. A single 5 V value would make them differ.
    const QList<double> &volts = page->capture().voltages();
    EXPECT_EQ(volts.count(12.0), volts.size()) << "only the adapter's records are plotted";
    EXPECT_TRUE(page->capturing()) << "the upper link's close leaves the adapter's capture running";

    // The same button now disconnects. The capture ends with its only source, and the row is back
    // on both pages without waiting.
    page->on_bottomOpeConnectBtn_clicked();
    EXPECT_FALSE(page->capturing());
    for (FunAreaBootUpDetectPage *shown : {page, other})
        EXPECT_TRUE(upperRowShown(shown));
    // The supply alone again, on the one page left (a started supply starts every idle page, the last one winning).
    closePage(other);
    // Connects again through the row that came back, which shows that its link was left usable.
    ASSERT_NO_FATAL_FAILURE(connectSupply());
    ASSERT_EVENTUALLY(page->capture().sampleCount() > 20);
    // The capture started anew: none of the adapter's 12 V samples are left in it.
    EXPECT_EQ(page->capture().voltages().count(12.0), 0);
}

INSTANTIATE_TEST_SUITE_P(ByCableOrWifi, NuvellBesideASupply, ::testing::Bool(),
    [](const auto &info) { return info.param ? "Wifi" : "Cable"; });

TEST_F(BootPage, TheUartConnectButtonLooksLikeItsNeighboursAndTurnsOrangeWhenConnected)
{
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    FunAreaBootUpDetectPage *page = openPage(drawing);
    BootUpForm &ui = *page->form();
    page->resize(900, 700);
    page->show();
    // Sizes, styles and pixels are settled only once the window is on the screen, and all three
    // are read below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    auto *connect = qobject_cast<PushButton *>(ui.bottomOpeConnectBtn);
    ASSERT_TRUE(connect);
    // The button's sheet begins with the neighbour's whole sheet, so its own rules can only be
    // added behind it.
    EXPECT_TRUE(connect->styleSheet().startsWith(ui.bottomOpeRefreshBtn->styleSheet())) << "the themed look";
    EXPECT_EQ(connect->height(), ui.bottomOpeRefreshBtn->height());
    // QFontInfo reports the font in use after matching, and in pixels, so fonts given in different
    // units can be compared.
    EXPECT_EQ(QFontInfo(connect->font()).pixelSize(), QFontInfo(ui.bottomOpeRefreshBtn->font()).pixelSize());
    // The middle of the third row below the top edge, where the fill shows and the label does not
    // reach.
    const QColor normal = connect->grab().toImage().pixelColor(connect->width() / 2, 3);
    connect->setProperty("isConnected", true);
    // Qt does not evaluate a sheet's property selectors again when a property changes; setting the
    // sheet anew makes it do so.
    connect->setStyleSheet(connect->styleSheet());
    const QColor orange = connect->grab().toImage().pixelColor(connect->width() / 2, 3);
    EXPECT_NE(normal, orange);
    EXPECT_EQ(orange, QColor(0xFF, 0x8C, 0x00));
}

// The connection belongs to the shared links and not to the page that opened it. A page opened
// later shows it, and can end it after the first page is gone.
TEST_F(BootPage, ASecondPageShowsTheSharedConnectionAndTheLinksOutliveTheFirst)
{
    SerialInstrument &adapter = addInstrument(QStringLiteral("KOLV_RFFE_0006"), model("HALBERN"));
    static_cast<void>(adapter);
    const int first = addDrawing(QStringLiteral("FIRST"), QStringLiteral("iPhone X"));
    const int second = addDrawing(QStringLiteral("SECOND"), QStringLiteral("iPhone 11"));
    FunAreaBootUpDetectPage *page = openPage(first);
    page->on_bottomOpeRefreshBtn_clicked();
    page->on_bottomOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(BootLinks::instance().uartConnected);
    FunAreaBootUpDetectPage *other = openPage(second);
    // The second page was opened after the connection and saw no signal of it, so it must read the
    // state when it is built.
    EXPECT_EQ(other->form()->bottomOpeConnectBtn->text(), QStringLiteral("断开"));
    EXPECT_TRUE(other->form()->bottomOpeConnectBtn->property("isConnected").toBool());
    EXPECT_EQ(
        other->form()->bottomOpeDeviceComboBox->currentText(), page->form()->bottomOpeDeviceComboBox->currentText());
    closePage(page);
    // A closed page leaves the static list, or later data would be handed to a page that no longer
    // exists.
    EXPECT_EQ(FunAreaBootUpDetectPage::pageList, QList<FunAreaBootUpDetectPage *> {other});
    other->on_bottomOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(other->form()->bottomOpeConnectBtn->text() == QStringLiteral("连接"));
}

} // namespace

namespace {

TEST_F(BootPage, TheChosenUartEntryLocatesItsSdaPointInTheBoardView)
{
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    FunAreaBootUpDetectPage *page = openPage(drawing);
    auto *entry = new CKolBusDataName {QStringLiteral("iPhone X"), {}, QStringLiteral("UART J1"), {}};
    auto *record = new CKolBusData;
    // Part and pin in one text: "J1.4" must reach the board view split at the dot, as part J1 and
    // pin 4.
    record->busText1 = QStringLiteral("J1.4");
    entry->records.append(record);
    g_busUart.official.append(entry);
    QList<QStringList> located;
    QObject::connect(page, &FunAreaBootUpDetectPage::locatePartPinNetPdfViewToPcbViewSignals,
        [&located](const QString &part, const QString &pin, int kind) {
            located.append({part, pin, QString::number(kind)});
        });
    // The item carries the entry's index in the official list, not the entry. size() - 1 is the
    // one just appended, whatever the list held before.
    page->form()->uartComboBox->addItem(entry->deviceName, int(g_busUart.official.size() - 1));
    page->on_skipUartBtn_clicked();
    EXPECT_EQ(located, (QList<QStringList> {{"J1", "4", "1"}}));
}

} // namespace

namespace {

// One supply in two shapes: the cable instrument takes the Wi-Fi data and joins, the TCP one
// stands for it on the network afterwards. The stream is tied to the TCP shape, so the samples at
// the end can come from there alone.
TEST_F(BootPage, AfterItsWifiSetUpAndWithItsCableOutASupplyCapturesOverTcp)
{
    SerialInstrument &tool = addInstrument(QStringLiteral("KOLV_PELLAN_0010"), model("PELLAN"));
    TcpInstrument wifi(model("PELLAN"));
    CurrentSupply supply(wifi, {});
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    page->wifiSetup()->setTiming({30, 30, 60, 5});
    PortList::pointWifiAt(wifi.port()); // the port of the deployment settings
    page->on_topOpeRefreshBtn_clicked();
    page->on_topOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(BootLinks::instance().toolConnected);
    // The version check over the cable starts a capture by itself.
    ASSERT_EVENTUALLY(page->capturing());

    ModalBoxAnswerer answers;
    answers
        .act([](QWidget *box) {
            // The networks the module sees come in while the dialog is open; the user picks one.
            auto *dialog = qobject_cast<WIFIConnectDialog *>(box);
            // Inside the lambda a failed ASSERT leaves the lambda only; the dialog is then not
            // accepted here and the wait for three boxes does not succeed.
            ASSERT_TRUE(dialog);
            ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->table()->rowCount() == 3; }, 30000));
            dialog->completePassword(QStringLiteral("bench-lab"), QStringLiteral("solder-flux"));
            dialog->accept();
        })
        .accept() // the wait dialog (hidden, not cancelled)
        .accept(); // the join's result
    page->on_wifiBtn_clicked();
    // All three boxes must have been up before the third one's text is read: the network dialog,
    // the wait dialog and the result.
    ASSERT_EVENTUALLY(answers.boxes().size() == 3);
    EXPECT_TRUE(answers.boxes()[2].texts.contains(QStringLiteral("WiFi连接成功")));
    // The message alone is not enough: the instrument's own radio must have joined.
    EXPECT_TRUE(tool.instrument().radio().joined());

    // The cable comes out; the module announces the supply on the network.
    tool.port().unplug();
    responder->addService({"PELLAN-0010", "pellan-0010.local", QHostAddress::LocalHost, wifi.port()});
    page->on_topOpeRefreshBtn_clicked();
    // The cable's capture ends with its link, before the link's own late report of the unplug.
    EXPECT_FALSE(page->capturing());
    EXPECT_FALSE(page->form()->startDetectBtn->isChecked());
    // With the cable out, the announced service is what remains to be offered.
    ASSERT_EVENTUALLY(page->form()->topOpeDeviceComboBox->currentText() == QStringLiteral("PELLAN(WiFi)"));
    page->on_topOpeConnectBtn_clicked();
    ASSERT_EVENTUALLY(BootLinks::instance().parseType == 27);
    // Nothing starts by itself over Wi-Fi: the user's start tells the supply to stream.
    EXPECT_FALSE(page->capturing());
    // A press starts the capture on the page and the stream on the instrument, hence the two
    // checks that follow.
    page->form()->startDetectBtn->click();
    ASSERT_TRUE(page->capturing());
    ASSERT_EVENTUALLY(supply.streaming());
    ASSERT_EVENTUALLY(page->capture().sampleCount() > 20);
}

} // namespace

namespace {

TEST_F(BootPage, ConfirmingTheSettingsKeepsTheColoursInEveryLanguage)
{
    CKolFunction::loginInfo.language = 0; // English
    const int drawing = addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X"));
    FunAreaBootUpDetectPage *page = openPage(drawing);
    // Opening the settings fills their controls from the current colours, which the confirmation
    // then writes back.
    page->on_settingsBtn_clicked();
    page->form()->startCurrentValueLineEdit->setText(QStringLiteral("5"));
    page->on_settingsOkBtn_clicked();
    QColor voltage, current, reference;
    int jump = 0;
    // Fills all four variables through references, so they are read after this call and not
    // before.
    page->form()->customPlot->plotSettingsValues(voltage, current, reference, jump);
    EXPECT_EQ(jump, 5);
    // Red is hue 0: the slider does not move for it, and the colour must still be red, not an invalid black.
    EXPECT_EQ(current.rgb(), QColor(255, 0, 0).rgb());
    // rgb() compares the channel values alone; comparing QColor objects would also tell a colour
    // set by hue from the same one set by red, green and blue.
    EXPECT_EQ(voltage.rgb(), QColor(255, 255, 0).rgb());
    EXPECT_EQ(reference.rgb(), QColor(0, 255, 0).rgb());
}

} // namespace

TEST_F(BootPage, TheLogsAiButtonShowsItsTextWholeBetweenThePicturesMarks)
{
    FunAreaBootUpDetectPage *page = openPage(addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X")));
    page->resize(785, 890);
    page->show();
    QPushButton *ai = page->form()->AiBtn0;
    EXPECT_EQ(ai->text(), QStringLiteral("AI日志分析"));
    // Measures the room the style leaves for the label. A button 150 wide has to keep it between
    // 28 and 122, which is 95 pixels, and the text must fit into that.
    const auto shownWhole = [ai] {
        QStyleOptionButton option;
        option.initFrom(ai);
        const QRect room = ai->style()->subElementRect(QStyle::SE_PushButtonContents, &option, ai);
        // The picture's marks take 28 pixels at either end.
        return room.left() >= 28 && room.right() <= ai->width() - 28
            && room.width() >= ai->fontMetrics().horizontalAdvance(ai->text());
    };
    ASSERT_EVENTUALLY(ai->isVisible());
    // Waited for, because the layout may still be settling after the page has become visible.
    EXPECT_EVENTUALLY(shownWhole());
    // Another text of another width: the room has to be worked out from the current label and not
    // fixed for the first one.
    ai->setText(QStringLiteral("AI log analysis")); // the English text
    EXPECT_EVENTUALLY(shownWhole());
}

// The AI button's white marks as the button shows them, its picture's ends stretched to its height: the stars
// (drawn at 8, 4, 16 x 16 of the picture's 24 rows) and the robot (at 1 and 22 x 22 in its right end, which begins at
// 72 of 100), each against the teal beside it in its row. And the curve buttons' icons at the size the page shows
// them, on the panel of each theme: most of what each mark draws reads, not only its core.
TEST_F(BootPage, TheAiButtonsAndTheCurveButtonsMarksReadAtTheSizeShown)
{
    FunAreaBootUpDetectPage *page = openPage(addDrawing(QStringLiteral("A2111"), QStringLiteral("iPhone X")));
    page->resize(785, 890);
    page->show();
    QPushButton *ai = page->form()->AiBtn0;
    ASSERT_EVENTUALLY(ai->isVisible());
    QImage shown(ai->size(), QImage::Format_RGB32);
    // The button's picture may be partly transparent, so the panel's colour is laid underneath as
    // on the page.
    shown.fill(panelGround());
    // Without flags the window background is not drawn, so the ground filled in above stays where
    // the button draws nothing.
    ai->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    // Scales rows of the picture to the button: at 36 pixels high a unit is 1.5, so the stars run
    // from row 6 over 24 rows. Columns are not scaled, as the ends keep their width.
    const double unit = shown.height() / 24.0;
    // The right end is 28 pixels wide, the picture's columns 72 to 100, so its start is counted
    // from the button's right edge.
    const int right = shown.width() - 28;
    const struct
    {
        const char *what;
        QRect mark;
        // The column the ground is read from, just outside the mark: 26 for stars that fill 8 to
        // 23, and the one left of the robot.
        int beside;
    } marks[] = {{"stars", QRect(8, int(4 * unit), 16, int(std::ceil(16 * unit))), 26},
        {"robot", QRect(right + 1, int(unit), 22, int(std::ceil(22 * unit))), right}};
    for (const auto &mark : marks) {
        // The ground is read anew for every row, so a teal that changes from top to bottom is
        // compared with its own row.
        const MarkReading reading
            = markReading(shown, mark.mark, [&](int y) { return shown.pixelColor(mark.beside, y); });
        EXPECT_TRUE(reading.reads()) << mark.what << " at " << shown.width() << " x " << shown.height() << ": "
                                     << reading.reading << " of " << reading.drawn << " pixels at 4.5";
    }

    const bool dark = g_darkTheme;
    for (const bool theme : {true, false}) {
        // Set before the ground and the pictures are asked for, since both follow the theme.
        g_darkTheme = theme;
        const QColor ground = panelGround();
        for (const char *name :
            {"clear_realtime_curve_icon", "clear_import_curve_icon", "clip_icon", "open_file_icon", "playback_icon",
                "reset_curve_icon", "save_icon", "settings_icon", "undo_all_icon", "start_detect_icon"}) {
            // The second argument puts a "%1" back into the path, so "clip_icon" gives
            // ".../clip_icon%1.png" and themedPicture() still has a place to fill in.
            const QImage drawn
                = QIcon(themedPicture(QStringLiteral(":/imgs/fun_area_page/%1%2.png").arg(QLatin1String(name), "%1")))
                      .pixmap(23, 23)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32);
            const MarkReading reading = markReadingOn(drawn, ground);
            EXPECT_TRUE(reading.reads()) << name << (theme ? " dark" : " light") << ": " << reading.reading << " of "
                                         << reading.drawn << " pixels at 4.5";
        }
    }
    // The theme is global; the tests that follow get the one found at the start.
    g_darkTheme = dark;
}
