/*
 * Runs the boot-detect pages against simulated serial and USB instruments and a local HTTP server,
 * and checks what their log and result views show. A test registers an instrument, presses the
 * page's refresh and connect slots, waits while events deliver the log, and then reads the text
 * browsers; the tests of raw text hand it straight to the page's slot. Fault codes, theme, edition
 * name, USB bus and drawing list are global, so tests that change one of the first four put it
 * back, clear it or unset it. Connection state is shared between tabs, and two tests close the tab
 * that made the links.
 */
#include "BootPageFixture.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/DataPath.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PlainFiles.h"
#include "pages/bootdetect/BootLinks.h"
#include "pages/bootdetect/FunAreaIphoneBootUp.h"
#include "sample/set/BoardGenerator.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/ToolButton.h"

#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"

#include "SimulatedDevices.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

// Only the model word is set; the other settings keep their defaults, so a test that needs more
// changes the returned copy.
TextInstrument::Settings model(const char *name)
{
    TextInstrument::Settings settings;
    settings.model = name;
    return settings;
}

// A drawing with a real board, so that located parts show as highlighted.
int addBoardDrawing(BootPageFixture &fixture, const QString &name)
{
    const SampleBoard::Board board = SampleBoard::generate({30}, name);
    const QString file = name + QStringLiteral(".bin");
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns int.
    EXPECT_TRUE(BoardFile::write(dataFolder() + u'/' + file, board.file));
    DrawingInfo entry;
    entry.nameKey = name;
    entry.parentNameKey = QStringLiteral("Board model");
    entry.boardFileName = file;
    // Taken before the entry is appended, so it equals the position the entry gets: with two
    // drawings in the list the new one has index 2 and lands at nodeInfos[2]. Appending first
    // would make it one too high.
    entry.index = int(CKolFunction::nodeInfos.size());
    CKolFunction::nodeInfos.push_back(entry);
    // The fixture does no work here; the cast keeps the unused parameter from raising a warning.
    static_cast<void>(fixture);
    return entry.index;
}

// Runs its tests under the edition name "KLV CAR", which is global, and keeps the former name for
// the time of the test. The analysis requests of these tests are expected under the car address.
class VehicleLog : public BootPageFixture
{
protected:
    void SetUp() override
    {
        m_appName = g_appName;
        // Set before the base set-up, so that whatever is created there already finds the vehicle
        // name.
        g_appName = QStringLiteral("KLV CAR");
        BootPageFixture::SetUp();
    }
    void TearDown() override
    {
        // The base is taken down while the name is still the one it was set up under; the name
        // changes back afterwards.
        BootPageFixture::TearDown();
        // The tests after this one run as the edition they ran as before.
        g_appName = m_appName;
    }

private:
    QString m_appName;
};

// Follows one log all the way: the adapter's groups land in views 1 and 2, the button of view 1
// sends its group for analysis, and the link in the answer highlights a part on the board.
TEST_F(VehicleLog, TheNuvellLogIsGroupedAndAGroupAnalysedWithLinksToItsParts)
{
    const int drawing = addBoardDrawing(*this, QStringLiteral("CARBOARD"));
    InteractiveView *view = showDrawing(drawing);
    // A reference into the global list, held to the end of the test. Drawings have to be added
    // above this line, since another append could move the entries and leave it dangling.
    DrawingInfo &info = CKolFunction::nodeInfos[drawing];
    // The names arrive some time after the drawing is shown. The answer must link to a part the
    // board really has, so the first name can be taken only once the list is filled.
    ASSERT_EVENTUALLY(!info.partNames.isEmpty());
    const QString part = info.partNames.first();
    // Both %1 are replaced by the same name: for a part R1 the answer reads "[R1](R1)", a Markdown
    // link whose text and target are equal.
    server->setFixture(QJsonObject {{"aiAnswer", QStringLiteral("检查 [%1](%1) 的供电").arg(part)}});

    SerialInstrument &adapter = addInstrument(QStringLiteral("KOLV_NUVELL_0007"), model("NUVELL"));
    UartAdapter::Settings play;
    const QByteArray group1 = UartAdapter::bootLog(30, "[first] ");
    play.log = UartAdapter::groupedLog({group1, UartAdapter::bootLog(5, "[second] ")},
        {SupplyRecords::record(SupplyRecords::Kind::Tarvosk, 5.0, 0.2)}, 40);
    UartAdapter log(adapter.instrument(), play);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    BootUpForm &ui = *page->form();
    ASSERT_TRUE(ui.IphonePage->isHidden() || ui.BootUpStackedWidget->currentIndex() == 0);

    page->on_bottomOpeRefreshBtn_clicked();
    page->on_bottomOpeConnectBtn_clicked();
    // The adapter delivers the currents itself: the capture starts, the instrument controls hide.
    ASSERT_EVENTUALLY(page->capturing());
    // isHidden() tells a widget that was hidden on purpose from one whose page has merely not been
    // shown, which isVisible() would not.
    EXPECT_TRUE(ui.topOpeWidget->isHidden());
    // Five lines are numbered 0 to 4, so this text belongs to the last line of the second group.
    // Waiting for it gives the first group time to arrive whole before it is compared.
    ASSERT_EVENTUALLY(ui.logTextBrowsers[2]->toPlainText().contains(QStringLiteral("[second] 4")));
    // Carriage returns are taken out on both sides, so the comparison does not depend on how the
    // view keeps line ends.
    EXPECT_EQ(ui.logTextBrowsers[1]->toPlainText().remove(u'\r'), QString::fromLatin1(group1).remove(u'\r'));
    // One supply record was mixed into the log and gives one sample. The comparison above shows
    // that it left no trace in the first group's text.
    EXPECT_EQ(page->capture().sampleCount(), 1);

    page->on_AiBtn1_clicked();
    // The answer appears in the browser that also held the first group's log, not in a view of its
    // own.
    QTextBrowser *answer = ui.logTextBrowsers[1];
    ASSERT_EVENTUALLY(answer->toHtml().contains(QStringLiteral("href=\"%1\"").arg(part)));
    EXPECT_TRUE(answer->toPlainText().contains(QStringLiteral("AI分析结果")));
    // Emitting the signal does what a click on the link would do, without having to find the
    // link's place on the screen. The highlight is checked right after it, so it must be set
    // within the call.
    emit answer->anchorClicked(QUrl(part));
    EXPECT_FALSE(info.highlightedItems.isEmpty());
    // Asked again, the view goes back to its answer's heading and nothing is sent.
    const QString ai = QStringLiteral("/api/ai/car/uart/chat/stream");
    ASSERT_EQ(server->requests(ai).size(), 1);
    page->on_AiBtn1_clicked();
    EXPECT_EQ(answer->textCursor().block().text(), QStringLiteral("AI分析结果"));
    EXPECT_EQ(server->requests(ai).size(), 1);
    static_cast<void>(view);
}

// Adds nothing to the base: the edition name stays as it is, unlike under VehicleLog.
class PhoneLog : public BootPageFixture
{ };

// A tab reads a boot loop through links that a tab already closed had made. The repeating panic
// must end the capture, match the one known fault code and give its texts, and data that still
// comes in afterwards must change nothing.
TEST_F(PhoneLog, ARepeatingPanicIsReadAndDiagnosedAfterTheFirstDrawingClosed)
{
    // The list is global; emptied first, it leaves the code built below as the only possible
    // match.
    g_faultCodes.clear();
    BreakDownCode code;
    code.codeId = 50002;
    code.codeName = QStringLiteral("pmu");
    code.pattern2 = QStringLiteral("undervoltage");
    code.matchKind = 28;
    code.chineseText = QStringLiteral("电池供电欠压");
    code.chineseText2 = QStringLiteral("先测电池座的供电");
    code.list2 = {QStringLiteral("U2700")};
    // The bucket is not written by hand: a sample panic is put through the page's own parser and
    // the result copied into the code, so the two stay in step if the parser changes.
    BootPanicEntry probe;
    probe.panicText
        = QStringLiteral("iBoot Panic ========\r\npanic: pmu: PMU_VBAT undervoltage event, Board: D321AP:0x12\r\n");
    CrashRecord line;
    ASSERT_TRUE(probe.extractPanicLine(line));
    // Filled in before the append, because the list keeps a copy of the code.
    code.bucket = line.panicBucket2;
    g_faultCodes.append(code);

    SerialInstrument &tool = addInstrument(QStringLiteral("KOLV_TALVIRO_0008"), model("TALVIRO"));
    UartAdapter::Settings play;
    // Cut into pieces of 90, so that a line of the panic may be split between two deliveries and
    // has to be put together again.
    play.log = UartAdapter::pieces(PhoneBootLog::panicLoop(5), 90);
    UartAdapter log(tool.instrument(), play);
    const int first = addDrawing(QStringLiteral("FIRST"), QStringLiteral("iPhone XS Max"));
    const int second = addDrawing(QStringLiteral("SECOND"), QStringLiteral("iPhone XS Max"));
    FunAreaBootUpDetectPage *firstPage = openPage(first);
    // Opened before the first page closes, so there is no moment without a page and the links pass
    // from one tab to the next.
    FunAreaBootUpDetectPage *secondPage = openPage(second);
    closePage(firstPage); // its tab made the links
    showDrawing(second);
    FunAreaIphoneBootUp *tab = secondPage->form()->IphonePage;
    tab->on_refreshBtn_clicked();
    // The serial number's "KOLV_" and its number are not in the label: KOLV_TALVIRO_0008 is listed
    // as "TALVIRO(" with something behind it that is not checked.
    ASSERT_TRUE(tab->deviceBox()->currentText().startsWith(QStringLiteral("TALVIRO(")));
    tab->on_connectBtn_clicked();
    ASSERT_EVENTUALLY(FunAreaIphoneBootUp::connected());
    EXPECT_EQ(tab->connectButton()->text(), QStringLiteral("断开"));
    // Started by hand after the connection stands, so the log's beginning is not sent to a tab
    // that is not listening yet.
    log.play();
    // The panic repeats: the capture stops by itself and the analysis follows.
    ASSERT_EVENTUALLY(!FunAreaIphoneBootUp::connected());
    const QString result = tab->resultBox()->toPlainText();
    EXPECT_TRUE(result.contains(QStringLiteral("电池供电欠压")));
    EXPECT_TRUE(result.contains(QStringLiteral("先测电池座的供电")));
    // The log repeats the panic, but the result must quote its heading a single time.
    EXPECT_EQ(result.count(QStringLiteral("iBoot Panic ========")), 1);
    // The target "partName~U2700" comes from list2 of the matched code, so this also shows that
    // the code's parts reach the result as links.
    EXPECT_TRUE(tab->resultBox()->toHtml().contains(QStringLiteral("href=\"partName~U2700\"")));
    EXPECT_TRUE(tab->logBox()->toPlainText().contains(QStringLiteral("PMU_VBAT")));
    // Shown as it came, piece after piece, from its start.
    QTextDocument whole;
    // The expected text goes through a document of its own and so gets the same treatment of line
    // ends as the log box; only then can the two be compared.
    whole.setPlainText(QString::fromUtf8(PhoneBootLog::panicLoop(5)));
    // A prefix and not equality, as the capture stops by itself before the log has to be complete.
    EXPECT_TRUE(whole.toPlainText().startsWith(tab->logBox()->toPlainText()));

    // The tool goes on: what was on its way is dropped, nothing connects again and no box opens.
    const ModalBoxAnswerer boxes;
    const QString shown = tab->logBox()->toPlainText();
    // Hands the static receiver twelve further logs directly, as data that was still queued when
    // the connection ended. Each holds the whole loop, enough to end a live capture by itself.
    for (int i = 0; i < 12; ++i)
        FunAreaIphoneBootUp::handleSerialData(PhoneBootLog::panicLoop(5));
    // Lets queued deliveries run first; without it the checks below could pass merely because
    // nothing had happened yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(FunAreaIphoneBootUp::connected());
    EXPECT_EQ(tab->connectButton()->text(), QStringLiteral("连接"));
    EXPECT_EQ(tab->logBox()->toPlainText(), shown);
    EXPECT_EQ(tab->resultBox()->toPlainText(), result);
    g_faultCodes.clear();
}

} // namespace

namespace {

// The analysis address answers with HTTP 500, so the way back is what counts: the thinking notice
// goes, the log stays, and the button works a second time.
TEST_F(VehicleLog, AFailedAnalysisLeavesTheLogAndCanBeAskedAgain)
{
    server->setFault(QStringLiteral("/api/ai/car/uart/chat/stream"), Standin::Fault::httpStatus(500));
    SerialInstrument &adapter = addInstrument(QStringLiteral("KOLV_NUVELL_0009"), model("NUVELL"));
    UartAdapter::Settings play;
    const QByteArray group1 = UartAdapter::bootLog(30, "[first] ");
    play.log = UartAdapter::groupedLog({group1}, {}, 40);
    UartAdapter log(adapter.instrument(), play);
    // A drawing without a board is enough here, since no link has to find a part.
    const int drawing = addDrawing(QStringLiteral("CAR"), QStringLiteral("Model 3"));
    showDrawing(drawing);
    FunAreaBootUpDetectPage *page = openPage(drawing);
    page->resize(785, 890);
    page->show();
    page->on_bottomOpeRefreshBtn_clicked();
    page->on_bottomOpeConnectBtn_clicked();
    QTextBrowser *view = page->form()->logTextBrowsers[1];
    ASSERT_EVENTUALLY(view->toPlainText().contains(QStringLiteral("[first] 29")));
    // Pressed through the button itself, where the grouped log's test calls the slot, so the
    // connection from button to slot is covered too.
    page->form()->AiBtns[1]->click();
    // The request must have been sent before the notice is looked for; otherwise its absence could
    // mean that the analysis had not begun.
    ASSERT_EVENTUALLY(server->requests(QStringLiteral("/api/ai/car/uart/chat/stream")).size() == 1);
    // The client ends a failed request with "[DONE]": the heading goes again and a second press asks anew.
    ASSERT_EVENTUALLY(!view->toPlainText().contains(QStringLiteral("AI正在思考中")));
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("[first] 29")));
    EXPECT_FALSE(view->toPlainText().contains(QStringLiteral("AI分析结果")));
    // click() does nothing on a disabled button, so a second request also shows that the failure
    // left the button enabled.
    page->form()->AiBtns[1]->click();
    EXPECT_EVENTUALLY(server->requests(QStringLiteral("/api/ai/car/uart/chat/stream")).size() == 2);
}

} // namespace

namespace {

// Over USB the receive loop is started and stopped by whichever tab lives, not by the one that made the links.
TEST_F(PhoneLog, AUsbBoxIsReadAfterTheTabThatMadeTheLinksClosed)
{
    auto bus = std::make_shared<SimulatedUsbBus>();
    auto box = std::make_shared<SimulatedUsbBox>(UsbDeviceInfo {"KOLV", "Xeraph-0011", "Boot box", "001/011"},
        [](const QByteArray &) { return QList<QByteArray>(); });
    // The test keeps its own shared pointer to the box, to push replies into it and to read its
    // channel count after the bus has it.
    bus->add(box);
    // In place before any page opens or searches, so the tab finds the simulated box and no real
    // device.
    UsbDevice::setBus(bus);
    const int first = addDrawing(QStringLiteral("FIRST"), QStringLiteral("iPhone XS Max"));
    const int second = addDrawing(QStringLiteral("SECOND"), QStringLiteral("iPhone XS Max"));
    FunAreaBootUpDetectPage *firstPage = openPage(first);
    FunAreaBootUpDetectPage *secondPage = openPage(second);
    closePage(firstPage);
    showDrawing(second);
    FunAreaIphoneBootUp *tab = secondPage->form()->IphonePage;
    tab->on_refreshBtn_clicked();
    // The label is the part of "Xeraph-0011" before the dash and, unlike a serial tool's label,
    // has no bracket behind it.
    ASSERT_EQ(tab->deviceBox()->currentText(), QStringLiteral("Xeraph"));
    tab->on_connectBtn_clicked();
    ASSERT_EVENTUALLY(FunAreaIphoneBootUp::connected());
    const QByteArray log = PhoneBootLog::panicLoop(5);
    // Slices of 400 bytes; mid() returns what is left at the end, so a log of 1000 bytes goes out
    // as 400, 400 and 200.
    for (qsizetype at = 0; at < log.size(); at += 400)
        box->pushReply(log.mid(at, 400));
    // The panic repeats: the capture stops by itself, with the loop, and the analysis follows.
    ASSERT_EVENTUALLY(!FunAreaIphoneBootUp::connected());
    EXPECT_TRUE(tab->logBox()->toPlainText().contains(QStringLiteral("iBoot Panic")));
    EXPECT_EQ(tab->resultBox()->toPlainText().count(QStringLiteral("iBoot Panic ========")), 1);
    // The channel closes some time after the tab reports the disconnect, so it is waited for, and
    // the bus is taken away only after that.
    EXPECT_EVENTUALLY(box->openChannels() == 0);
    UsbDevice::setBus(nullptr);
}

// After the links to parts, the caption of the nets is text again, and the links read in either theme.
TEST_F(PhoneLog, ResultCaptionsAreNoLinksAndLinksTakeTheThemesAccent)
{
    // The theme is global, so the value found here is put back at the end.
    const bool dark = g_darkTheme;
    // The light theme's accent is darkened in its own hue until it reads on the page.
    for (const auto &[theme, accent] :
        {std::pair {true, std::string("#3df3f7")}, std::pair {false, lightPageAccent().name().toStdString()}}) {
        // Switched before the tab is made, so that both the tab and the links it writes take this
        // theme's colours.
        g_darkTheme = theme;
        FunAreaIphoneBootUp tab;
        tab.resultBox()->clear();
        // Captions and links alternate, so a link format that ran on into the next caption would
        // be seen. Entries marked true are expected to come out as anchors, the others as plain
        // text.
        tab.showAnalysis({{QStringLiteral("相关器件:")}, {QStringLiteral("<a href=\"partName~U2700\">U2700</a>"), true},
            {QStringLiteral("相关网络:")}, {QStringLiteral("<a href=\"netName~PP_VDD_MAIN\">PP_VDD_MAIN</a>"), true}});
        QStringList captions, links;
        for (QTextBlock block = tab.resultBox()->document()->begin(); block.isValid(); block = block.next()) {
            // A fragment is a run of text in one character format. A caption drawn into a link
            // would therefore be an anchor here and be missing from the captions, and its text
            // would not be counted twice.
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (!format.isAnchor()) {
                    captions.append(fragment.fragment().text());
                    continue;
                }
                links.append(format.anchorHref());
                // name() gives lower-case "#rrggbb", so the expected accent has to be written in
                // lower case. Plain strings also print readably when the check fails.
                EXPECT_EQ(format.foreground().color().name().toStdString(), accent)
                    << format.anchorHref().toStdString();
            }
        }
        EXPECT_EQ(captions.join(u'|').toStdString(), "相关器件:|相关网络:");
        EXPECT_EQ(links.join(u'|').toStdString(), "partName~U2700|netName~PP_VDD_MAIN");
    }
    g_darkTheme = dark;
}

} // namespace

namespace {

// Its tests hand text straight to the page's slot, so neither an instrument nor a connection takes
// part.
class UartLog : public BootPageFixture
{ };

TEST_F(UartLog, TextWithoutLineBreaksIsShownWholeInLinesOfBoundedLength)
{
    FunAreaBootUpDetectPage *page = openPage(addDrawing(QStringLiteral("BOARD"), QStringLiteral("iPhone XS Max")));
    QString sent;
    for (int i = 0; i < 300; ++i) {
        // Chunks grow from 120 characters ("<0>" forty times) to 200 ("<299>" forty times), 55600
        // in all, without one line break. The running numbers make a lost or swapped chunk
        // visible.
        const QString chunk = QStringLiteral("<%1>").arg(i).repeated(40);
        page->uartDataSlots(chunk, false);
        sent += chunk;
    }
    page->uartDataSlots(QStringLiteral("\r\nshort line\r\n"), false);
    const QTextDocument *document = page->form()->logTextBrowsers[0]->document();
    int longest = 0;
    // A block's length counts its separator, so one is taken off to get the characters of the
    // line.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        longest = std::max(longest, block.length() - 1);
    EXPECT_LE(longest, 1024);
    // 55600 / 1024 gives 54, so more than 54 blocks are asked for: the text must really have been
    // broken and not cut off.
    EXPECT_GT(document->blockCount(), sent.size() / 1024);
    const QString shown = document->toPlainText();
    // remove() changes the string it is called on, so a copy is used and the text stays whole for
    // the next check. With the breaks out, the input must be left exactly: wrapping may add breaks
    // but lose nothing.
    EXPECT_EQ(QString(shown).remove(u'\n'), sent + QStringLiteral("short line"));
    // Each "\r\n" has become a single break, and the last one leaves the cursor's line empty at
    // the end.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\nshort line\n")));
}

// A log without end keeps its newest part, cut at the start of a line, and goes on at its end.
TEST_F(UartLog, AViewKeepsTheNewestPartOfTheLog)
{
    FunAreaBootUpDetectPage *page = openPage(addDrawing(QStringLiteral("BOARD"), QStringLiteral("iPhone XS Max")));
    const QTextDocument *document = page->form()->logTextBrowsers[0]->document();
    QString last;
    // Fills the view until less than about one line is missing to the limit, without reaching the
    // cut. Each turn adds 1000 characters and a break.
    for (int i = 0; document->characterCount() < FunAreaBootUpDetectPage::LogTail - 1000; ++i) {
        last = QStringLiteral("line %1 ").arg(i).leftJustified(1000, u'.') + QStringLiteral("\r\n");
        page->uartDataSlots(last, false);
    }
    // Kept from before the overflow: ten more lines add about 10000 characters, which takes the
    // log past the limit and must push this line out.
    const QString first = document->firstBlock().text();
    for (int i = 0; i < 10; ++i) {
        last = QStringLiteral("later %1 ").arg(i).leftJustified(1000, u'.') + QStringLiteral("\r\n");
        page->uartDataSlots(last, false);
    }
    EXPECT_LE(document->characterCount(), FunAreaBootUpDetectPage::LogTail);
    // The cut may not take too much either: at least half of the limit has to remain.
    EXPECT_GE(document->characterCount(), FunAreaBootUpDetectPage::LogTail / 2);
    EXPECT_NE(document->firstBlock().text(), first);
    // A cut inside a line would leave padding dots or half a number in front. That a "line" and
    // not a "later" line comes first shows that older text was kept too.
    EXPECT_TRUE(document->firstBlock().text().startsWith(QStringLiteral("line "))) << "a whole line first";
    EXPECT_TRUE(document->toPlainText().endsWith(QStringLiteral("later 9 ").leftJustified(1000, u'.') + u'\n'));
}

} // namespace
