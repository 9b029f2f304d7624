/*
 * Tests the page that lists a phone's crash reports, diagnoses them and asks the AI about them. A
 * folder plays the phone: the fixture writes a panic report and one fault code, then a test
 * attaches the phone and the page's reader copies the report in its own thread until the list
 * shows it. Selecting the entry fills the log and analysis panes, whose links light parts and nets
 * in the drawing. State shared with the reader is changed under the phone's guard. The last tests
 * measure the page's captions and pictures without a phone.
 */
#include "fixture/FolderPhone.h"
#include "fixture/KnowledgeFixture.h"
#include "support/Contrast.h"
#include "support/Eventually.h"

#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/ReferenceTables.h"
#include "core/WindowState.h"
#include "datafiles/FaultFiles.h"
#include "knowledge/crash/CrashAnalysisThread.h"
#include "knowledge/crash/FunAreaCrashAnalyPage.h"
#include "server/ai/AIClient.h"
#include "widgets/Theme.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

namespace {

// The report is two JSON objects in a row, a header line and the body. The doubled backslash
// leaves \n as an escape inside the JSON string, which the page has to turn into a real line
// break: the log is expected to show "no checkins" and "Debugger message" on separate lines.
const QByteArray Report = "{\"bug_type\":\"210\"}\n{\n  \"product\" : \"iPhone12,1\",\n"
                          "  \"panicString\" : \"panic(cpu 1 caller 0xfffffff0): watchdog timeout: no checkins\\n"
                          "Debugger message: panic\\n\"\n}\n";

class CrashPage : public KnowledgeFixture
{
protected:
    // The working directory moves into a temporary folder because copied reports are stored below
    // it. The phone and the fault codes must be ready before a test builds its page.
    void SetUp() override
    {
        KnowledgeFixture::SetUp();
        ASSERT_TRUE(work.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(work.path());
        phone = FolderPhone::install();
        phone->area = work.filePath(QStringLiteral("area"));
        phone->info.udid = QStringLiteral("00008030-001A");
        phone->info.serialNumber = QStringLiteral("F2LXK0QJN1");
        // Markup and an apostrophe in the name show whether a label or a view takes the phone's
        // text as HTML.
        phone->info.deviceName = QStringLiteral("<b>Tom's</b> iPhone");
        phone->info.uniqueChipId = 77;
        phone->info.totalDiskGB = 64;
        phone->info.mode = 1;
        QDir().mkpath(phone->area);
        QFile report(phone->area + QStringLiteral("/panic-full-2024-05-06.ips"));
        ASSERT_TRUE(report.open(QIODevice::WriteOnly));
        report.write(Report);
        BreakDownCode code;
        code.codeId = 50001;
        code.codeName = QStringLiteral("watchdog timeout");
        code.matchKind = 18;
        code.bucket = 23; // "w": the panic text is long, its bucket is that of ": watchdog"
        // The <i> is part of the text and must appear as typed in the analysis, not as formatting.
        code.chineseText = QStringLiteral("看门狗超时 <i>");
        code.chineseText2 = QStringLiteral("查供电");
        code.list2 = {QStringLiteral("U1")};
        code.list3 = {QStringLiteral("VBAT")};
        g_faultCodes = {code};
        setCurrentFunAreaPageName(QStringLiteral("crashAnalysisPage"));
    }
    // The fault codes, the page name and the working directory are global to the process, so they
    // are put back for the next test. The directory is left here, before the member "work" is
    // destroyed and removes the folder. Pages are locals of the test bodies and are gone by now.
    void TearDown() override
    {
        setCurrentFunAreaPageName({});
        g_faultCodes.clear();
        FolderPhone::uninstall();
        QDir::setCurrent(previous);
        KnowledgeFixture::TearDown();
    }

    // The page with its phone's reports listed.
    std::unique_ptr<FunAreaCrashAnalyPage> pageWithReports()
    {
        addDrawing(true);
        auto page = std::make_unique<FunAreaCrashAnalyPage>();
        page->setIndex(index);
        {
            // The reader thread looks at the same state, so the change needs the lock. The block
            // ends before the wait below, since holding the guard there would keep the reader from
            // going on.
            const QMutexLocker lock(&phone->guard);
            phone->attached = true;
        }
        page->show();
        // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and this
        // function has to return the page.
        EXPECT_EVENTUALLY(page->reportList()->count() == 1);
        return page;
    }

    QTemporaryDir work;
    QString previous;
    std::shared_ptr<FolderPhone::State> phone;
};

} // namespace

TEST_F(CrashPage, AReportIsListedDiagnosedAndItsLinksLocate)
{
    auto page = pageWithReports();
    EXPECT_EQ(page->findChild<QLabel *>("modelVal")->text(), QStringLiteral("<b>Tom's</b> iPhone 64G 正常模式"));
    EXPECT_EQ(page->findChild<QLabel *>("modelVal")->textFormat(), Qt::PlainText) << "the phone's name is no markup";
    EXPECT_EQ(page->findChild<QLabel *>("crashNum")->text(), QStringLiteral("1"));
    QListWidgetItem *item = page->reportList()->item(0);
    EXPECT_EQ(item->text(), QStringLiteral("panic-full-2024-05-06.ips"));

    page->showFileContent(item);
    EXPECT_TRUE(page->logView()->toPlainText().contains(QStringLiteral("no checkins\nDebugger message: panic\n")));
    const QString analysis = page->analysisView()->toPlainText();
    EXPECT_TRUE(analysis.contains(QStringLiteral("崩溃描述：看门狗超时 <i>"))) << analysis.toStdString();
    EXPECT_FALSE(analysis.contains(QStringLiteral("关键代码"))) << "a code's diagnosis shows no key line";
    EXPECT_TRUE(analysis.contains(QStringLiteral("维修经验：查供电")));
    // A link holds a kind and a name joined by "~". partName lights the part, and netName lights
    // the pads on the net, so VBAT gives U1.1 and U1.2.
    const QString html = page->analysisView()->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"partName~U1\"")));

    page->linkClickHandle(QUrl(QStringLiteral("partName~U1")));
    EXPECT_EQ(highlighted(), QStringList({"U1"}));
    page->linkClickHandle(QUrl(QStringLiteral("netName~VBAT")));
    EXPECT_EQ(highlighted(), QStringList({"U1.1", "U1.2"}));
    // R7 is a part of the drawing, but the link ending in "help" must not be read as it. The click
    // changes nothing, so the pads of the click before stay lit.
    page->linkClickHandle(QUrl(QStringLiteral("partName~R7help")));
    EXPECT_EQ(highlighted(), QStringList({"U1.1", "U1.2"})) << "a link that says help is no part";
}

TEST_F(CrashPage, TheAiAnalysisStreamsBehindTheReportAndIsShownAsItsAnswer)
{
    QJsonObject fixture;
    // The answer mixes Markdown with HTML. The asterisks are applied and vanish from the plain
    // text, while the <b> tags stay visible as characters.
    fixture.insert("aiAnswer", QStringLiteral("**根因**：<b>看门狗</b>，检查 U1"));
    server->setFixture(fixture);
    auto page = pageWithReports();
    page->showFileContent(page->reportList()->item(0));
    page->findChild<QPushButton *>("AiBtn")->click();
    ASSERT_EVENTUALLY(page->analysisView()->toPlainText().contains(QStringLiteral("根因：<b>看门狗</b>，检查 U1")));
    const QString html = page->analysisView()->toHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("<b>看门狗"))) << "the answer's markup is shown, not applied";
    EXPECT_FALSE(page->analysisView()->toPlainText().contains(QStringLiteral("AI正在思考中")));
    const auto requests = server->requests(QStringLiteral("/api/ai/mobile/log/stream"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests.first().json()["message"].toString().contains(QStringLiteral("watchdog timeout")));

    // A second click only scrolls to the answer.
    page->findChild<QPushButton *>("AiBtn")->click();
    EXPECT_EQ(server->requests(QStringLiteral("/api/ai/mobile/log/stream")).size(), 1);
}

// An answer cut at its bound says so under the part that came.
TEST_F(CrashPage, AnAnswerCutShortSaysSo)
{
    QJsonObject fixture;
    fixture.insert("aiAnswer", QString(400, u'答'));
    server->setFixture(fixture);
    auto page = pageWithReports();
    page->findChild<AIClient *>()->setAnswerLimit(200);
    page->showFileContent(page->reportList()->item(0));
    page->findChild<QPushButton *>("AiBtn")->click();
    ASSERT_EVENTUALLY(page->analysisView()->toPlainText().contains(QStringLiteral("（AI的回答没有完整收到")));
    EXPECT_FALSE(page->analysisView()->toPlainText().contains(QStringLiteral("AI正在思考中")));
}

TEST_F(CrashPage, WithNoReportShownOnlyTheSampleAccountAsksAboutTheSampleReport)
{
    addDrawing();
    const QString path = QStringLiteral("/api/ai/mobile/log/stream");
    // A new page is built on each call, so no earlier answer stands in the way of the request. The
    // count is taken before the click, which lets the second call wait for its own request and not
    // find the first one.
    const auto askWithoutReport = [&] {
        FunAreaCrashAnalyPage page;
        page.setIndex(index);
        const qsizetype asked = server->requests(path).size();
        page.findChild<QPushButton *>("AiBtn")->click();
        EXPECT_EVENTUALLY(server->requests(path).size() == asked + 1);
        return server->requests(path).last().json()["message"].toString();
    };
    EXPECT_EQ(askWithoutReport(), QString()) << "no account is the sample account unless the settings name it";
    // The account of the current login becomes the sample account. The next page then sends the
    // built-in report, where the first sent an empty message.
    writeDeployment("[accounts]\ncrashSample=" + CKolFunction::loginInfo.userId.toUtf8() + "\n");
    EXPECT_EQ(askWithoutReport(), FunAreaCrashAnalyPage::sampleReport());
}

TEST_F(CrashPage, ThePageGoesWhileItsReaderCopiesAndItsAnswerStreams)
{
    auto page = pageWithReports();
    page->showFileContent(page->reportList()->item(0));
    // The answer is stalled first, so that one reply is surely open when the reader is brought to
    // a halt as well.
    server->setFault(QStringLiteral("/api/ai/mobile/log/stream"), Standin::Fault::stall(20));
    page->findChild<QPushButton *>("AiBtn")->click();
    ASSERT_EVENTUALLY(server->heldReplies() == 1);
    {
        const QMutexLocker lock(&phone->guard);
        // With a new identity the phone counts as another one, so the reader starts a second copy.
        // With no reads allowed before the hold, it stops at the first.
        phone->info.udid = QStringLiteral("another phone");
        phone->info.serialNumber = QStringLiteral("C39XYZ");
        phone->readsBeforeHold = 0;
    }
    ASSERT_EVENTUALLY([&] {
        const QMutexLocker lock(&phone->guard);
        return phone->held;
    }());
    // Destroying the page has to end both the held copy and the open answer. The server is
    // released only after that.
    page.reset();
    server->release();
}

TEST_F(CrashPage, ThePanesCaptionsStandOffTheirBorder)
{
    FunAreaCrashAnalyPage page;
    page.resize(519, 661);
    // The page is not shown, so its layouts have not placed anything yet. They are activated by
    // hand, first the page's and then that of the pane around the caption.
    page.layout()->activate();
    for (const char *name : {"crashRecordLabel", "analyResultLabel"}) {
        auto *caption = page.findChild<QLabel *>(QLatin1String(name));
        ASSERT_TRUE(caption) << name;
        caption->parentWidget()->layout()->activate();
        const int textWidth = caption->fontMetrics().horizontalAdvance(caption->text());
        // The text is taken as centred in its label, so half of the spare width lies to its left.
        // A label at x = 2 with a width of 100 and a text of 80 starts at 2 + 10 = 12, which
        // passes the bound of 6.
        const int textLeft = caption->mapTo(&page, QPoint()).x() + (caption->width() - textWidth) / 2;
        EXPECT_GE(textLeft, 6) << name;
    }
}

// The AI button's white stars (drawn at 7, 4, 15 x 15 of its picture, which the button shows at its own size) read on
// the teal beside them in each row: most of what they draw, not only the core of their strokes.
TEST_F(CrashPage, TheAiButtonsStarsReadOnItsTeal)
{
    FunAreaCrashAnalyPage page;
    auto *ai = page.findChild<QPushButton *>("AiBtn");
    ASSERT_TRUE(ai);
    // The button is not shown, so its style is applied here before its size is read. The image is
    // filled with the panel's colour first, since the button may leave pixels uncovered.
    ai->ensurePolished();
    QImage shown(ai->size(), QImage::Format_RGB32);
    shown.fill(panelGround());
    ai->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    // The stars cover x from 7 to 21, so x = 24 lies just right of them and gives the ground of
    // the same row.
    const MarkReading stars = markReading(shown, QRect(7, 4, 15, 15), [&](int y) { return shown.pixelColor(24, y); });
    EXPECT_TRUE(stars.reads()) << stars.reading << " of " << stars.drawn << " pixels at 4.5";
}

// The zoom button's arrows, to widen the analysis and to narrow it again, read on the panel of each theme at the size
// the button shows them.
TEST_F(CrashPage, TheZoomButtonsArrowsReadOnThePanelOfEachTheme)
{
    const bool dark = g_darkTheme;
    // The picture and the ground are both looked up after the flag is set, so they belong to the
    // same theme. The flag is global and gets its old value back after the loops.
    for (const bool theme : {true, false}) {
        g_darkTheme = theme;
        for (const char *picture : {"magnification_icon%1.png", "shrink_icon%1.png"}) {
            const QImage drawn = QImage(themedPicture(QStringLiteral(":/imgs/fun_area_page/") + QLatin1String(picture)))
                                     .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(drawn.size(), QSize(18, 18)) << picture;
            const MarkReading arrows = markReadingOn(drawn, panelGround());
            EXPECT_TRUE(arrows.reads()) << picture << (theme ? " dark" : " light") << ": " << arrows.reading << " of "
                                        << arrows.drawn << " pixels at 4.5";
        }
    }
    g_darkTheme = dark;
}
