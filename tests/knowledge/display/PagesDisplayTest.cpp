// Every page and dialog of the repair knowledge on the display, in both themes, with content in it.
#include "fixture/FolderPhone.h"
#include "fixture/KnowledgeFixture.h"
#include "support/DisplayTest.h"
#include "support/Eventually.h"
#include "support/SourceTranslation.h"
#include "support/TestEnvironment.h"

#include "core/Preferences.h"
#include "core/WindowState.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/ReferencePackages.h"
#include "knowledge/ai/AnswerText.h"
#include "knowledge/ai/FunAreaAIQuestionAnswerPage.h"
#include "knowledge/crash/FunAreaCrashAnalyPage.h"
#include "knowledge/notes/FaultNotesAddDialog.h"
#include "knowledge/notes/FunAreaFaultLocationPage.h"
#include "knowledge/search/BuyLinkDialogs.h"
#include "knowledge/search/FunAreaFullWordBankPage.h"
#include "knowledge/search/FunAreaFunctionAnnotationPage.h"
#include "knowledge/search/HardwareSearchPage.h"
#include "knowledge/search/PartSearchPage.h"
#include "shell/MainWindowStyle.h"
#include "widgets/ComboBoxes.h"
#include "widgets/FunArea.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace {

// Supplies the helpers shared by the tests below. Each test fills the drawings, notes, server
// answers or global tables first, then runs once per theme, building fresh pages so that nothing
// carries over from the other colours.
class KnowledgeDisplay : public KnowledgeFixture
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once, so neither the base set-up nor addTickets() runs
        // and the test body is left out. TearDown still follows.
        if (!TestEnvironment::hasDisplay())
            GTEST_SKIP() << "no X display: DISPLAY is not set (scripts/test provides one)";
        KnowledgeFixture::SetUp();
        addTickets();
    }

    // Republishes the three helpers as public names, so the fixture can call them without deriving
    // from a second test class.
    struct Display : DisplayTest
    {
        using DisplayTest::contrast;
        using DisplayTest::screenshot;
        using DisplayTest::showAndWait;
    };

    // The page in a window with the function area's colours of the theme.
    static std::unique_ptr<QWidget> host(QWidget *page, QSize size)
    {
        // g_darkTheme is read here once and baked into the style sheet, so a test must set it
        // before calling host().
        auto window = std::make_unique<QWidget>();
        // The #host rule below finds the window by this name; without it the background colour
        // would apply to nothing.
        window->setObjectName(QStringLiteral("host"));
        // The main window's own style sheet, which styles the pages by their object names.
        const QString text = g_darkTheme ? QStringLiteral("white") : QStringLiteral("#333333");
        // The rules for this window follow the main sheet, so they win where both match equally
        // strongly. arg() binds to the second literal alone, which leaves any percent sign in the
        // main sheet untouched, and it fills both uses of %2 with the text colour.
        window->setStyleSheet(mainWindowStyleSheet()
            + QStringLiteral("#host{background:%1;} QLabel,QCheckBox{color:%2;font-size:14px;}"
                             "QListView,QTableView{background:transparent;color:%2;}")
                  .arg(g_darkTheme ? QStringLiteral("#1b1b20") : QStringLiteral("#ffffff"), text));
        auto *layout = new QVBoxLayout(window.get());
        // Without margins the page gets the whole requested size.
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout already belongs to the window, so this makes the page its child. The tests
        // therefore create pages with a bare new and let the returned window delete them.
        layout->addWidget(page);
        window->resize(size);
        return window;
    }
    // A text box follows the theme: in the dark one it lies on the page's dark background, and in both its text
    // stands out from its background.
    static void expectThemedBox(QWidget *window, const char *name)
    {
        auto *edit = window->findChild<QLineEdit *>(QLatin1String(name));
        // A missing box ends only this helper, not the calling test, which goes on to its next
        // step.
        ASSERT_TRUE(edit);
        // Callers put text in the box and shoot the window first, so there is a shown, painted box
        // with characters to measure.
        const auto [background, farthest] = Display::contrast(window, edit);
        if (g_darkTheme) {
            EXPECT_LT(background, 100) << name;
        }
        EXPECT_GT(farthest, 100) << name << ": the typed text shows";
    }
    static void shoot(QWidget *window, const char *name)
    {
        // A window that fails to show is recorded as a failure, yet the picture is still taken.
        EXPECT_TRUE(Display::showAndWait(window));
        // Runs the event loop for a moment so that pending layout and paint events are handled
        // before the picture.
        QTest::qWait(50);
        // The suffix keeps the themes apart: "part-search" becomes "part-search-dark" and
        // "part-search-light".
        Display::screenshot(QString::fromLatin1(name) + (g_darkTheme ? "-dark" : "-light"), window);
    }
};

// Light comes last, so a test that runs to its end leaves g_darkTheme false.
const bool themes[] = {true, false};

} // namespace

TEST_F(KnowledgeDisplay, FaultLocationPageAndNoteDialog)
{
    addDrawing(true);
    addSampleChain();
    storeNote(FaultRemark::PartNote, {"U1"}, QStringLiteral("不开机，U1 对地短路，更换后正常"), "T-SHORT");
    storeNote(FaultRemark::NetNote, {"VBAT"}, QStringLiteral("VBAT 电容漏电"));
    for (const bool dark : themes) {
        g_darkTheme = dark;
        auto *page = new FunAreaFaultLocationPage;
        page->setObjectName(QStringLiteral("faultLocationPage"));
        page->setIndex(index);
        auto window = host(page, {620, 640});
        page->findChild<QTreeWidget *>("treeWidget")->expandAll();
        // click() runs the connected slots before it returns, and the result list is read straight
        // afterwards.
        page->findChild<QPushButton *>("queryBtn")->click();
        auto *results = page->findChild<QListWidget *>("queryResultList");
        results->setCurrentRow(0);
        shoot(window.get(), "fault-location");
        page->findChild<QPushButton *>("showOrHideSearchListBtn")->click();
        // QLineEdit emits textEdited only for a user's typing, not for setText, so the slot is
        // invoked by name.
        QMetaObject::invokeMethod(page, "on_searchLineEdit_textEdited", Q_ARG(QString, QStringLiteral("1")));
        shoot(window.get(), "fault-location-search");

        FaultRemark note;
        note.remarkType = FaultRemark::PartNote;
        note.remarkObj = {"U1"};
        note.model = Model;
        note.ticketCodes = {"T-SHORT"};
        note.descCn = QStringLiteral("不开机");
        // The dialog gets a pointer to the local note. The note is declared first and so outlives
        // the dialog.
        FaultNotesAddDialog dialog(index, &note);
        shoot(&dialog, "fault-note-dialog");
    }
}

// Each caption of the pages stands whole, in either language and theme: no button or label is held smaller than its
// caption needs with the window's padding.
TEST_F(KnowledgeDisplay, CaptionsStandWhole)
{
    addDrawing(true);
    addSampleChain();
    // Factories rather than ready pages: two languages, two themes and three pages make twelve
    // fresh builds, each constructed under its own language and theme. The name becomes the page's
    // object name, which the main style sheet selects by.
    const std::pair<const char *, std::function<QWidget *()>> pages[] = {
        {"faultLocationPage", [] { return new FunAreaFaultLocationPage; }},
        {"partSearchPage", [] { return new PartSearchPage; }},
        {"hardwareSearchPage", [] { return new HardwareSearchPage; }},
    };
    for (const bool english : {false, true}) {
        // Lives for one language pass. The windows are declared further inside, so they are gone
        // before the translation is.
        std::optional<SourceTranslation> translation;
        if (english)
            translation.emplace(QStringList {QStringLiteral("knowledge")});
        for (const bool dark : themes) {
            g_darkTheme = dark;
            for (const auto &[name, make] : pages) {
                QWidget *page = make();
                page->setObjectName(QLatin1String(name));
                // The factories return plain widgets, so the index is set through the common base.
                // An entry added to the table must derive from FunctionPage, since the cast result
                // is used directly.
                dynamic_cast<FunctionPage *>(page)->setIndex(index);
                // Tests the page at a tight size: each dimension is the larger of the page's own
                // minimum and 480 by 400, so a minimum of 520 by 300 gives 520 by 400.
                auto window = host(page, page->minimumSizeHint().expandedTo({480, 400}));
                // Must come before measuring: until the window is shown its children are not
                // visible and the loop below would skip them all.
                ASSERT_TRUE(Display::showAndWait(window.get()));
                const std::string where = QStringLiteral("%1, %2 %3")
                                              .arg(name, english ? "English" : "Chinese", dark ? "dark" : "light")
                                              .toStdString();
                int measured = 0;
                for (QWidget *widget : page->findChildren<QWidget *>()) {
                    // The search goes through all levels of children. Hidden widgets are passed
                    // over, as are those that are neither button nor label.
                    if (!widget->isVisible()
                        || !(qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLabel *>(widget)))
                        continue;
                    ++measured;
                    const QSize needed = widget->sizeHint();
                    EXPECT_GE(widget->width(), needed.width()) << widget->objectName().toStdString() << ", " << where;
                    EXPECT_GE(widget->height(), needed.height()) << widget->objectName().toStdString() << ", " << where;
                }
                // Guards against an empty pass: with nothing measured, the size checks above would
                // never run and the test would succeed.
                EXPECT_GE(measured, 2) << where;
            }
        }
    }
}

TEST_F(KnowledgeDisplay, CrashAnalysisPage)
{
    QTemporaryDir work;
    // Restored at the end, before the temporary directory is removed on return.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    auto phone = FolderPhone::install();
    phone->area = work.filePath(QStringLiteral("area"));
    phone->info = {QStringLiteral("00008030"), QStringLiteral("Tom 的 iPhone"), QStringLiteral("iPhone12,1"), "16.6",
        QStringLiteral("F2LXK0QJN1"), {}, {}, 77, 1, 64};
    QDir().mkpath(phone->area);
    // The only file placed in the phone's area, and written before the phone is attached; the list
    // is later awaited with exactly one entry.
    QFile report(phone->area + QStringLiteral("/panic-full-2024-05-06-102107.ips"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write(FunAreaCrashAnalyPage::sampleReport().toUtf8());
    report.close();
    BreakDownCode code;
    code.codeId = 767;
    code.chineseText = QStringLiteral("SMC 报告传感器读取失败");
    code.chineseText2 = QStringLiteral("检查 SMC 供电与传感器排线");
    code.list2 = {"U1", "R7"};
    code.list3 = {"VBAT"};
    g_faultCodes = {code};
    setCurrentFunAreaPageName(QStringLiteral("crashAnalysisPage"));
    addDrawing(true);
    QJsonObject fixture;
    fixture.insert("aiAnswer", QStringLiteral("## 分析\n- SMC 传感器读数异常\n- 建议检查 **U1** 供电"));
    server->setFixture(fixture);
    for (const bool dark : themes) {
        g_darkTheme = dark;
        auto *page = new FunAreaCrashAnalyPage;
        page->setObjectName(QStringLiteral("crashAnalysisPage"));
        page->setIndex(index);
        auto window = host(page, {560, 700});
        {
            // The phone's state is changed under its guard. The block releases the lock before the
            // waiting below begins.
            const QMutexLocker lock(&phone->guard);
            phone->attached = true;
        }
        EXPECT_TRUE(Display::showAndWait(window.get()));
        ASSERT_EVENTUALLY(page->reportList()->count() == 1);
        page->showFileContent(page->reportList()->item(0));
        shoot(window.get(), "crash-analysis");
        page->findChild<QPushButton *>("AiBtn")->click();
        // The answer arrives later than the click. The awaited words stop short of the bold part,
        // so they match whether or not the asterisks are rendered.
        ASSERT_EVENTUALLY(page->analysisView()->toPlainText().contains(QStringLiteral("建议检查")));
        shoot(window.get(), "crash-analysis-ai");
        // The page goes before the phone is detached, and before the guard is taken, so its
        // destruction does not run under the lock.
        window.reset();
        const QMutexLocker lock(&phone->guard);
        phone->attached = false;
        phone->info.udid += u'x'; // the next page's reader serves the phone anew
    }
    setCurrentFunAreaPageName({});
    FolderPhone::uninstall();
    g_faultCodes.clear();
    QDir::setCurrent(previous);
}

TEST_F(KnowledgeDisplay, AiQuestionPage)
{
    addDrawing(true);
    addSampleChain();
    QJsonObject fixture;
    // The chain matches are JSON between two tree markers, with ordinary text before and after.
    // The first match leads from its root 电源 through VBAT线 to 充电.
    fixture.insert("aiAnswer",
        QStringLiteral("不开机时先量 VBAT，再查 U1 与 R7。\n") + AnswerText::treeMarker()
            + QStringLiteral(R"({"matches":[{"signalRoot":"电源","signalNode":["VBAT线","充电"]},)"
                             R"({"signalRoot":"ISP测试点","signalNode":["ISP线"]}]})")
            + AnswerText::treeMarker() + QStringLiteral("\n以上为相关电路。"));
    server->setFixture(fixture);
    for (const bool dark : themes) {
        g_darkTheme = dark;
        auto *page = new FunAreaAIQuestionAnswerPage;
        page->setIndex(index);
        auto window = host(page, {560, 660});
        page->findChild<QTextEdit *>("textEdit")->setPlainText(QStringLiteral("手机不开机，大电流"));
        page->findChild<QPushButton *>("pushButton")->click();
        ASSERT_EVENTUALLY(!page->isAnswering());
        // Typed only after the answer has ended, so the picture shows a finished answer together
        // with text in the question box.
        page->findChild<QTextEdit *>("textEdit")->setPlainText(QStringLiteral("下一个问题"));
        shoot(window.get(), "ai-question");
    }
}

TEST_F(KnowledgeDisplay, SearchPages)
{
    addDrawing(true);
    addSampleChain();
    drawing().hasSignalChain = true;
    QJsonArray parts;
    for (int i = 0; i < 230; ++i) {
        // Mixes the rows: every third part, from U0 on, is a PM8150B and the rest are SN74AUP1G08,
        // while every fifth has userType 2. U10 is thus an SN74AUP1G08 with userType 2. That
        // leaves 153 of the 230 parts whose specs contain AUP.
        parts.append(QJsonObject {{"deviceType", 4}, {"model", "MODEL-2"}, {"deviceName", QStringLiteral("U%1").arg(i)},
            {"specs", i % 3 ? "SN74AUP1G08" : "PM8150B"}, {"userType", i % 5 == 0 ? 2 : 0}, {"schematicNumber", 12}});
    }
    QJsonObject fixture;
    fixture.insert("partSpecs", parts);
    // One entry carries three versions, joined by @ signs.
    fixture.insert("wordBank",
        QJsonArray {QJsonObject {
            {"model", Model}, {"series", "S1"}, {"url", "/bank/m1.zip"}, {"wordVersion", "V1.2@V1.3@V2.0"}}});
    server->setFixture(fixture);
    g_hardDiskModels
        = {{"THGBX6T0T8LLFXF", "64G", "NAND", "Toshiba", "UFFS", "2G", "LPDDR4", "", {"iPhone X", "iPhone 8"}},
            {"KLMAG2GEAC-B001", "16G", "EMMC", "Samsung", "EMMC", "2G", "LPDDR3", "常见", {"Galaxy S7"}}};
    // The names repeat those in the chips' model lists above; iPhone 8 is left without an entry.
    g_modelParts = {{"iPhone X", "U0601"}, {"Galaxy S7", "U1"}};
    for (const bool dark : themes) {
        g_darkTheme = dark;
        {
            // Each page has its own block, so its window is destroyed before the next page is
            // built.
            auto *page = new PartSearchPage;
            page->setObjectName(QStringLiteral("partSearchPage"));
            page->setIndex(index);
            auto window = host(page, {600, 700});
            // Typed in lower case, while the specs above hold AUP in capitals.
            page->findChild<QLineEdit *>("cond3LineEdit")->setText(QStringLiteral("aup"));
            page->findChild<QPushButton *>("queryBtn")->click();
            shoot(window.get(), "part-search");
            expectThemedBox(window.get(), "cond3LineEdit");
        }
        {
            auto *page = new HardwareSearchPage;
            page->setObjectName(QStringLiteral("hardwareSearchPage"));
            page->setIndex(index);
            auto window = host(page, {600, 420});
            // No button is pressed here: the picture follows from the text change alone. Both chip
            // models contain a G.
            page->findChild<QLineEdit *>("lineEdit")->setText(QStringLiteral("g"));
            shoot(window.get(), "storage-chip-search");
            expectThemedBox(window.get(), "lineEdit");
        }
        {
            auto *page = new FunAreaFullWordBankPage;
            page->setIndex(index);
            auto window = host(page, {560, 600});
            // Shown twice in a row, so the picture is of the page after a repeated show.
            page->showHandle(true);
            page->showHandle(true);
            page->findChild<QPushButton *>("queryBtn")->click();
            shoot(window.get(), "flash-data-bank");
        }
        {
            auto *page = new FunAreaFunctionAnnotationPage;
            page->setIndex(index);
            auto window = host(page, {560, 400});
            // Row and column count from zero, so this fills the third column of the first part.
            page->partModel()->setData(page->partModel()->index(0, 2), QStringLiteral("电源管理芯片"));
            shoot(window.get(), "function-annotations");
        }
        // This name hides the JSON array of the same name, which was already copied into the
        // fixture. The dialogs are built while the global chip tables are still filled.
        PartBuyLinkDialog parts(index);
        shoot(&parts, "part-buy");
        HardDiskBuyLinkDialog chips(index);
        shoot(&chips, "storage-chip-buy");
    }
    // These tables are global to the process, so they are emptied for the tests that follow.
    g_hardDiskModels.clear();
    g_modelParts.clear();
}
