#include "fixture/KnowledgeFixture.h"
#include "fixture/UrlCatcher.h"
#include "support/Contrast.h"
#include "support/Eventually.h"

#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PartSpecs.h"
#include "datafiles/ReferencePackages.h"
#include "knowledge/ai/FunAreaAIQuestionAnswerPage.h"
#include "knowledge/crash/FunAreaCrashAnalyPage.h"
#include "knowledge/notes/FunAreaFaultLocationPage.h"
#include "knowledge/search/BuyLinkDialogs.h"
#include "knowledge/search/FunAreaFullWordBankPage.h"
#include "knowledge/search/FunAreaFunctionAnnotationPage.h"
#include "knowledge/search/HardwareSearchPage.h"
#include "knowledge/search/PageNavigatorWidget.h"
#include "knowledge/search/PartSearchPage.h"
#include "knowledge/search/PartTypes.h"
#include "widgets/ComboBoxes.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <limits>

namespace {

using SearchPages = KnowledgeFixture;

// Builds a server record from defaults. The given values are inserted last and replace a default
// of the same key: {"userType", 2} turns the default 0 into 2, and a "model" replaces MODEL-2.
QJsonObject part(int type, const QString &deviceName, const QJsonObject &values)
{
    QJsonObject record {{"deviceType", type}, {"model", "MODEL-2"}, {"deviceName", deviceName}, {"userType", 0}};
    for (auto value = values.begin(); value != values.end(); ++value)
        record.insert(value.key(), value.value());
    return record;
}

QStringList rowOf(const QTableWidget *table, int row)
{
    QStringList cells;
    // A cell without an item counts as an empty text, so the result has one entry for each column
    // and can be compared with a full row.
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// A model node with its main board, as the catalogue lists them; the index of the board.
int addModelWithMainBoard(const QString &model)
{
    DrawingInfo node;
    node.nameKey = model;
    node.code = model + QStringLiteral("-code");
    // An entry's index is its position in the list, so it is taken before the entry is added: in a
    // list of 5 the node gets 5 and its board 6.
    node.index = int(CKolFunction::nodeInfos.size());
    CKolFunction::nodeInfos.push_back(node);
    DrawingInfo board;
    board.nameKey = model + QStringLiteral(" motherboard");
    // The board is tied to its model in two ways, by the name ending in "motherboard" and by the
    // node's code as its parent.
    board.parentCode = node.code;
    board.index = int(CKolFunction::nodeInfos.size());
    CKolFunction::nodeInfos.push_back(board);
    return board.index;
}

} // namespace

TEST_F(SearchPages, EachPartTypeSendsItsValuesAndUnitsAndShowsItsColumns)
{
    addDrawing();
    QJsonObject fixture;
    // Each of the three types has one record, so a query that finds its record must show exactly
    // one row.
    fixture.insert("partSpecs",
        QJsonArray {
            part(0, "R7", {{"resistance", "10"}, {"resistanceType", 1}, {"power", ""}, {"schematicNumber", -11}}),
            part(1, "C3", {{"capacityValue", "2.2"}, {"resistanceType", 9}, {"withstandVoltage", "6.3"}}),
            part(4, "U2", {{"specs", "xAByab"}, {"userType", 2}})});
    server->setFixture(fixture);
    PartSearchPage page;
    page.setIndex(index);
    auto *type = page.findChild<GradBgComboBox *>("partTypeComboBox");
    const auto edit = [&](const char *name, const QString &text) { page.findChild<QLineEdit *>(name)->setText(text); };
    auto *table = page.resultTable();
    const struct
    {
        int type;
        QString first, second, third;
        QJsonObject sent;
        QStringList row;
    } cases[] = {
        {0, "10", {}, {}, {{"resistance", "10"}, {"resistanceType", 1}},
            {"1", "未知名称", "有", "10kΩ", "", "", "---", "R7", "官方库"}},
        // A unit outside the list shows the value alone.
        {1, " 2.2 ", "6.3", {}, {{"capacityValue", "2.2"}, {"withstandVoltage", "6.3"}, {"ecType", 0}},
            {"1", "未知名称", "无", "2.2", "6.3V", "", "", "C3", "官方库"}},
        {4, {}, {}, "ab", {{"specs", "ab"}},
            {"1", "未知名称", "无",
                QStringLiteral("<font color='white'>x</font><font color='%1'>AB</font><font color='white'>y</font>"
                               "<font color='%1'>ab</font>")
                    .arg(panelRed().name()),
                "U2", "我的库"}},
    };
    // Every pass uses the same page, so the type is chosen first and all three fields are then
    // written, which clears what the pass before left in them.
    for (const auto &c : cases) {
        type->setCurrentIndex(c.type);
        if (c.type == 1) // the capacity's unit is not that of the record
            page.findChild<GradBgComboBox *>("hasUnitCond1ComboBox")->setCurrentIndex(9 % 4);
        edit("hasUnitCond1LineEdit", c.first);
        edit("hasUnitCond2LineEdit", c.second);
        edit("cond3LineEdit", c.third);
        page.findChild<QPushButton *>("queryBtn")->click();
        // The click returns when the query is over, so the last request on this route is the one
        // of this pass.
        const QJsonObject sent
            = server->requests("/api/v1/drawing_device_specs_controller/query_specs_list").last().json().object();
        EXPECT_EQ(sent.value("deviceType").toInt(), c.type);
        EXPECT_EQ(sent.value("size").toInt(), 200);
        EXPECT_FALSE(sent.contains("series") || sent.contains("model")) << "any brand, every model";
        // Only the listed keys are compared, other keys may be there as well. For type 1 the text
        // " 2.2 " must arrive trimmed as "2.2".
        for (auto key = c.sent.begin(); key != c.sent.end(); ++key)
            EXPECT_EQ(sent.value(key.key()), key.value()) << c.type << " " << key.key().toStdString();
        if (c.type == 1)
            continue; // the stand-in finds no record of another unit
        ASSERT_EQ(table->rowCount(), 1) << c.type;
        // For type 0 the value 10 with unit 1 reads 10kΩ. For type 4 the search "ab" marks both
        // hits in "xAByab" in red, each in its own case, with the rest in white.
        EXPECT_EQ(rowOf(table, 0), c.row) << c.type;
    }
}

TEST(PartTypes, TheSchematicColumnTellsAnyNumberBeyondTenOfEitherSign)
{
    // The part-specification file stores the number as it is, the least int included.
    for (const auto &[number, shown] : {std::pair {std::numeric_limits<qint32>::min(), "有"}, {-11, "有"}, {-10, "无"},
             {0, "无"}, {10, "无"}, {11, "有"}, {std::numeric_limits<qint32>::max(), "有"}}) {
        // The limits are tried on both sides: 10 and -10 still give 无, 11 and -11 give 有. The
        // least int has no positive counterpart, so a check that first took the absolute value
        // would overflow on it.
        PartSpecInfo record;
        record.schematicNumber = number;
        EXPECT_EQ(PartTypes::cellText(PartTypes::Column::Schematic, record), QString::fromUtf8(shown)) << number;
    }
}

TEST_F(SearchPages, AnEmptyValueIsRefusedAndAConnectorFromTheBoardTakesItsPadCount)
{
    addDrawing();
    PartSearchPage page;
    page.setIndex(index);
    page.findChild<GradBgComboBox *>("partTypeComboBox")->setCurrentIndex(2);
    page.findChild<QLineEdit *>("hasUnitCond1LineEdit")->setText(QStringLiteral("4.7"));
    // Blanks alone count as no value. The message asks for the current, and the query must stop
    // before a request goes out.
    page.findChild<QLineEdit *>("hasUnitCond2LineEdit")->setText(QStringLiteral("   "));
    boxes.accept();
    page.findChild<QPushButton *>("queryBtn")->click();
    EXPECT_EQ(shownTexts(), QStringList({"请输电流值"}));
    EXPECT_TRUE(server->requests("/api/v1/drawing_device_specs_controller/query_specs_list").isEmpty());

    page.partSpecsSearchSlots(QStringLiteral("J24"), Model);
    EXPECT_EQ(page.findChild<GradBgComboBox *>("partTypeComboBox")->currentIndex(), 3);
    EXPECT_EQ(page.findChild<QLineEdit *>("cond3LineEdit")->text(), QStringLiteral("24"));
    // This type has no use for the first value field, so it is hidden. isVisibleTo is asked
    // because the page itself is not shown.
    EXPECT_FALSE(page.findChild<QLineEdit *>("hasUnitCond1LineEdit")->isVisibleTo(&page));
    // A resistor clicked on the board brings its value and unit from the local data.
    PartSpecInfo resistor;
    resistor.model = Model;
    resistor.deviceName = QStringLiteral("R7");
    resistor.resistance = QStringLiteral("4.7");
    resistor.resistanceType = 2;
    g_partSpecTables[Resistor].records = {resistor};
    page.partSpecsSearchSlots(QStringLiteral("R7"), Model);
    // The global table is emptied as soon as the page has taken the values into its fields, before
    // the checks, so that the record does not reach other tests.
    g_partSpecTables[Resistor].records.clear();
    EXPECT_EQ(page.findChild<GradBgComboBox *>("partTypeComboBox")->currentIndex(), 0);
    EXPECT_EQ(page.findChild<QLineEdit *>("hasUnitCond1LineEdit")->text(), QStringLiteral("4.7"));
    // Unit 2 is shown as MΩ, as unit 1 was shown as kΩ in the query results.
    EXPECT_EQ(page.findChild<GradBgComboBox *>("hasUnitCond1ComboBox")->currentText(), QStringLiteral("MΩ"));
    page.partSpecsSearchSlots(QStringLiteral("q7"), Model);
    EXPECT_EQ(page.findChild<GradBgComboBox *>("partTypeComboBox")->currentIndex(), 4) << "any other letter: a chip";
}

TEST_F(SearchPages, APageThatCouldNotBeFetchedLeavesTheNavigatorWhereTheRowsAre)
{
    addDrawing();
    QJsonArray parts;
    // 450 records at 200 a page make three pages: two full ones and a last one of 50.
    for (int i = 0; i < 450; ++i)
        parts.append(part(5, QStringLiteral("D%1").arg(i), {{"specs", "BAT54"}}));
    QJsonObject fixture;
    fixture.insert("partSpecs", parts);
    server->setFixture(fixture);
    PartSearchPage page;
    page.setIndex(index);
    page.findChild<GradBgComboBox *>("partTypeComboBox")->setCurrentIndex(5);
    page.findChild<QLineEdit *>("cond3LineEdit")->setText(QStringLiteral("bat"));
    page.findChild<QPushButton *>("queryBtn")->click();
    EXPECT_EQ(page.resultTable()->rowCount(), 200);
    EXPECT_EQ(page.navigator()->pageCount(), 3);
    EXPECT_FALSE(page.navigator()->isHidden());

    const QString path = QStringLiteral("/api/v1/drawing_device_specs_controller/query_specs_list");
    // The fault is set after the first query and serves one reply, so only the first fetch of page
    // 3 fails.
    server->setFault(path, Standin::Fault::httpStatus(502).once());
    page.navigator()->goToPage(3);
    // The navigator moves at once, before the answer is known. When the fetch has failed it must
    // go back to page 1, whose rows are still in the table.
    EXPECT_EQ(page.navigator()->currentPage(), 3);
    // Two requests are the query and the failed page. Waiting for isQuerying as well makes sure
    // that the answer has been dealt with.
    ASSERT_EVENTUALLY(server->requests(path).size() == 2 && !page.isQuerying());
    EXPECT_EQ(page.navigator()->currentPage(), 1);
    EXPECT_EQ(page.resultTable()->item(0, 4)->text(), QStringLiteral("D0"));
    page.navigator()->goToPage(3);
    ASSERT_EVENTUALLY(page.resultTable()->rowCount() == 50);
    // The row numbers start again on each page: the first row of page 3 is 1 and not 401.
    EXPECT_EQ(page.resultTable()->item(0, 0)->text(), QStringLiteral("1"));
}

TEST_F(SearchPages, AQueryAskedForWhileOneWaitsIsNotSent)
{
    addDrawing();
    QJsonObject fixture;
    fixture.insert("partSpecs", QJsonArray {part(4, "U2", {{"specs", "PMU"}})});
    server->setFixture(fixture);
    PartSearchPage page;
    page.setIndex(index);
    auto *edit = page.findChild<QLineEdit *>("cond3LineEdit");
    edit->setText(QStringLiteral("PMU"));
    const QString path = QStringLiteral("/api/v1/drawing_device_specs_controller/query_specs_list");
    server->setFault(path, Standin::Fault::stall());
    // While the first answer is held, Return asks again and a page is asked for; then the answer comes.
    int ticks = 0;
    QTimer meanwhile;
    QObject::connect(&meanwhile, &QTimer::timeout, [&] {
        // Ticks are counted only while one answer is held, so the two further asks surely fall
        // into the wait.
        if (server->heldReplies() != 1)
            return;
        // The further asks are made once, on the first tick. The answer is let through on the
        // fifth, which leaves a few turns of the event loop for an unwanted request to show up.
        if (++ticks == 1) {
            edit->setText(QStringLiteral("other"));
            emit edit->returnPressed();
            page.doGoPage(2, false);
        } else if (ticks == 5) {
            server->clearFaults();
        }
    });
    meanwhile.start(10);
    page.findChild<QPushButton *>("queryBtn")->click();
    meanwhile.stop();
    ASSERT_EVENTUALLY(!page.isQuerying());
    // Lets anything still queued run, so that a late second request would be counted below.
    QCoreApplication::processEvents();
    EXPECT_EQ(server->requests(path).size(), 1);
    // The stored query must be the one that the rows came from, although the field now reads
    // "other". Turning the page relies on it.
    EXPECT_EQ(page.storedQuery().value("specs").toString(), QStringLiteral("PMU"));
    ASSERT_EQ(page.resultTable()->rowCount(), 1);
}

TEST_F(SearchPages, AResultOpensTheMainBoardOfItsModel)
{
    addDrawing();
    // The expected index is that of the board and not of its model node, because the board is what
    // gets opened.
    const int board = addModelWithMainBoard(QStringLiteral("MODEL-2"));
    QJsonObject fixture;
    fixture.insert("partSpecs",
        QJsonArray {part(4, "U2", {{"specs", "PMU"}}), part(4, "U3", {{"specs", "PMU"}, {"model", "NO-BOARD"}})});
    server->setFixture(fixture);
    PartSearchPage page;
    page.setIndex(index);
    page.findChild<QLineEdit *>("cond3LineEdit")->setText(QStringLiteral("PMU"));
    page.findChild<QPushButton *>("queryBtn")->click();
    ASSERT_EQ(page.resultTable()->rowCount(), 2);
    QSignalSpy located(&page, &PartSearchPage::partLocateSignal);
    // The signal is emitted by hand with a row and a column. The two double-clicks use different
    // columns, as the row alone decides which part is meant.
    emit page.resultTable()->cellDoubleClicked(0, 2);
    ASSERT_EQ(located.size(), 1);
    EXPECT_EQ(located.first(), QVariantList({board, QStringLiteral("U2")}));
    boxes.accept();
    emit page.resultTable()->cellDoubleClicked(1, 0);
    // The count stays at 1: for a model without a board there is a message in place of the signal.
    EXPECT_EQ(located.size(), 1);
    EXPECT_EQ(shownTexts(), QStringList({"未知名称:该图纸数据暂无，跳转打开图纸失败"}));
}

// The page box and the count lie on the part-search page's background: near-white in the light theme, dark in the
// dark one.
TEST(PageNavigator, ThePageBoxAndTheCountReadInBothThemes)
{
    // The theme is a global switch. Dark comes first and light last, so the loop leaves the light
    // theme behind for later tests.
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        const QColor page = dark ? QColor(27, 27, 32) : QColor(248, 250, 255);
        PageNavigatorWidget navigator;
        navigator.setPageCount(2);
        // The navigator is not shown here, and its style would otherwise be applied only on
        // showing. Without this call the palette could still hold the default colours.
        navigator.ensurePolished();
        const auto *count = navigator.findChild<QLabel *>("label");
        const auto *box = navigator.findChild<QLineEdit *>("curPageLineEdit");
        ASSERT_TRUE(count && box);
        EXPECT_GE(contrastRatio(count->palette().color(QPalette::WindowText), page), 4.5) << dark;
        EXPECT_GE(contrastRatio(box->palette().color(QPalette::Text), page), 4.5) << dark;
    }
}

TEST(PageNavigator, TheCurrentPagesNumberReadsOnItsBlue)
{
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        PageNavigatorWidget navigator;
        navigator.setPageCount(5);
        navigator.goToPage(2);
        navigator.show();
        // The contrast is measured on the button as shown, so the window must be on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&navigator));
        // Counts the checked buttons. Without the count the test would also pass if no button were
        // checked and nothing had been measured.
        int measured = 0;
        for (QPushButton *button : navigator.numberButtons()) {
            if (!button->isChecked())
                continue;
            ++measured;
            EXPECT_GE(shownContrast(&navigator, button), 4.5) << dark;
        }
        EXPECT_EQ(measured, 1);
    }
    g_darkTheme = false;
}

TEST(PageNavigator, TheNumberButtonsFollowTheCurrentPage)
{
    PageNavigatorWidget navigator;
    QSignalSpy asked(&navigator, &PageNavigatorWidget::toPage);
    // Writes the buttons as one line with the current page in brackets, so that a whole state can
    // be compared as a text such as "1 2 [3] 4 5".
    const auto numbers = [&] {
        QStringList texts;
        for (const QPushButton *button : navigator.numberButtons())
            texts << (button->isChecked() ? u'[' + button->text() + u']' : button->text());
        return texts.join(u' ');
    };
    navigator.setPageCount(12);
    const struct
    {
        int page;
        const char *buttons;
    } cases[] = {{3, "1 2 [3] 4 5"}, {6, "4 5 [6] 7 8"}, {10, "8 9 [10] 11 12"}, {12, "8 9 10 11 [12]"}};
    for (const auto &c : cases) {
        navigator.goToPage(c.page);
        EXPECT_EQ(numbers(), QString::fromLatin1(c.buttons)) << c.page;
    }
    EXPECT_EQ(navigator.findChild<QLabel *>("label")->text(), QStringLiteral("12/12"));
    EXPECT_FALSE(navigator.findChild<QPushButton *>("nextPageBtn")->isEnabled());
    // Four moves to another page make four signals; setting the page count made none.
    EXPECT_EQ(asked.size(), 4);
    navigator.goToPage(12);
    EXPECT_EQ(asked.size(), 4) << "the current page is not asked for";
    auto *edit = navigator.findChild<QLineEdit *>("curPageLineEdit");
    edit->setText(QStringLiteral("99"));
    emit edit->editingFinished();
    EXPECT_EQ(asked.size(), 4) << "99 is page 12, the current one";
    int position = 0;
    EXPECT_EQ(edit->validator()->validate(*new QString(QStringLiteral("07")), position), QValidator::Invalid);

    navigator.setPageCount(3);
    // A new page count goes back to page 1, although page 12 was current, and fewer than five
    // pages give fewer buttons.
    EXPECT_EQ(numbers(), QStringLiteral("[1] 2 3"));
    navigator.setPageCount(1);
    EXPECT_EQ(numbers(), QStringLiteral("[1]"));
    EXPECT_FALSE(navigator.findChild<QPushButton *>("lastPageBtn")->isEnabled());
}

TEST_F(SearchPages, TheFlashDataOfTheModelListsItsVersionsAndDownloadsInTheBrowser)
{
    addDrawing();
    addSampleChain();
    drawing().hasSignalChain = true;
    QJsonObject fixture;
    // The record holds two versions joined with "@", and the table must show one row for each of
    // them.
    fixture.insert("wordBank",
        QJsonArray {QJsonObject {{"exCode", "E1"}, {"model", Model}, {"series", "S1"}, {"url", "/bank/model-1.zip"},
            {"wordVersion", "V1@V2"}}});
    server->setFixture(fixture);
    // Takes the addresses that would go to the browser, so it must exist before the first
    // double-click.
    UrlCatcher browser;
    FunAreaFullWordBankPage page;
    page.setIndex(index);
    page.showHandle(true);
    EXPECT_EQ(page.modelBox()->currentIndex(), -1) << "nothing is asked before a choice";
    EXPECT_EQ(page.ispTree()->topLevelItemCount(), 0) << "without the catalogue the first show ends early";
    page.showHandle(true);
    ASSERT_EQ(page.ispTree()->topLevelItemCount(), 1);
    EXPECT_EQ(page.ispTree()->topLevelItem(0)->text(0), QStringLiteral("ISP测试点"));

    page.findChild<QPushButton *>("queryBtn")->click();
    ASSERT_EQ(page.table()->rowCount(), 2);
    EXPECT_EQ(page.table()->item(1, 2)->text(), QStringLiteral("V2"));
    emit page.table()->cellDoubleClicked(1, 3);
    ASSERT_EQ(browser.opened.size(), 1);
    // The record has only a path, so just the end of the opened address is compared; the page puts
    // the server in front of it.
    EXPECT_TRUE(browser.opened.first().toString().endsWith(QStringLiteral("/bank/model-1.zip")));
    // Only web addresses are opened.
    QJsonObject share = fixture;
    share.insert("wordBank",
        QJsonArray {QJsonObject {{"exCode", "E2"}, {"model", Model}, {"series", "S1"},
            {"url", "smb://host/share/run.exe"}, {"wordVersion", "V3"}}});
    server->setFixture(share);
    page.findChild<QPushButton *>("queryBtn")->click();
    ASSERT_EQ(page.table()->rowCount(), 1);
    boxes.accept();
    emit page.table()->cellDoubleClicked(0, 3);
    // The count is still 1 from the first download, so the "smb" address has not been opened.
    EXPECT_EQ(browser.opened.size(), 1);
    // The double-click says why nothing opens.
    EXPECT_EQ(shownTexts().last(),
        QStringLiteral("这条全字库数据的下载地址不是网页地址，无法打开：smb://host/share/"
                       "run.exe\n请联系技术支持获取正确的地址。"));
    // The two-version record comes back here, since the last query of the test expects its two
    // rows.
    server->setFixture(fixture);

    // A lost login empties the table; its rows go with the records.
    server->setFault("/api/v1/word/bank/query", Standin::Fault::envelope("1007").once());
    boxes.accept();
    page.findChild<QPushButton *>("queryBtn")->click();
    EXPECT_EQ(shownTexts().last(), QStringLiteral("当前账号已在其他电脑上登录，请重新登录"));
    EXPECT_EQ(page.table()->rowCount(), 0);
    // Row 1 no longer exists. The page must cope with a double-click for a row that has no record
    // behind it, and open nothing.
    emit page.table()->cellDoubleClicked(1, 3);
    EXPECT_EQ(browser.opened.size(), 1);

    // The refusal above ended the login, so a new one is needed before the next query can get as
    // far as the 502.
    ASSERT_TRUE(logIn());
    server->setFault("/api/v1/word/bank/query", Standin::Fault::httpStatus(502).once());
    boxes.accept();
    page.findChild<QPushButton *>("queryBtn")->click();
    EXPECT_TRUE(shownTexts().last().startsWith(QStringLiteral("查询失败"))) << shownTexts().last().toStdString();
    page.findChild<QPushButton *>("queryBtn")->click();
    EXPECT_EQ(page.table()->rowCount(), 2) << "the button asks again";
}

// Where the page has room, the catalogue tree is as wide as its longest shown name, the test-point tree keeping
// its own; where it has not, the short test-point names still show whole and the catalogue scrolls sideways.
TEST(FlashDataPage, LongNamesInItsTreesAreNotCut)
{
    // The narrow page has no room for both trees at full width, the wide one has.
    for (const int pageWidth : {360, 560}) {
        SCOPED_TRACE(pageWidth);
        FunAreaFullWordBankPage page;
        page.resize(pageWidth, 600);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        const struct
        {
            const char *name;
            const char *folder;
            const char *document;
        } trees[] = {{"treeWidget", "Huawei full flash data", "Mate 40 Pro full flash data, second edition"},
            {"treeWidget_2", "ISP test points", "Flash supply"}};
        QList<std::pair<QTreeWidget *, QTreeWidgetItem *>> shown;
        for (const auto &[name, folderName, documentName] : trees) {
            auto *tree = page.findChild<QTreeWidget *>(QLatin1String(name));
            ASSERT_TRUE(tree);
            auto *folder = new QTreeWidgetItem(tree, {QString::fromLatin1(folderName)});
            // The order of this list matters below: entry 0 is the catalogue tree and entry 1 the
            // test-point tree, each with its innermost item.
            shown.append({tree, new QTreeWidgetItem(folder, {QString::fromLatin1(documentName)})});
            folder->setExpanded(true);
        }
        // Adding and expanding items leaves layout work in the event queue. It has to run before
        // the rectangles and widths are read.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        for (const auto &[tree, document] : shown) {
            SCOPED_TRACE(tree->objectName().toStdString());
            // The space a name needs runs from the tree's left edge: the item's own left edge,
            // which already includes the indentation, plus the icon and the text.
            const int needed = tree->visualItemRect(document).left()
                + tree->fontMetrics().horizontalAdvance(document->text(0)) + tree->iconSize().width();
            // QRect::right is the last pixel inside the rectangle, so 1 is added to compare it
            // with a width.
            EXPECT_GE(tree->visualItemRect(document).right() + 1, needed) << "the name is whole";
            // On the wide page both trees must show their names without scrolling, on the narrow
            // one only the test-point tree.
            if (pageWidth > 360 || tree == shown[1].first) {
                EXPECT_GE(tree->viewport()->width(), needed) << "the tree shows it without scrolling";
            }
        }
        if (pageWidth == 360) {
            EXPECT_LT(shown[0].first->viewport()->width(), shown[0].first->visualItemRect(shown[0].second).right())
                << "too narrow for both: the catalogue scrolls";
        }
    }
}

TEST_F(SearchPages, AnnotationsFollowTheBoardAndAreSavedWithOneWarningForThoseThatFailed)
{
    addDrawing(true);
    FunAreaFunctionAnnotationPage page;
    page.setIndex(index);
    ASSERT_EQ(page.partModel()->rowCount(), 3);
    ASSERT_EQ(page.netModel()->rowCount(), 4);
    // Column 2 takes the annotation. The Chinese text goes out as absCn and the English one as
    // absEn.
    page.partModel()->setData(page.partModel()->index(0, 2), QStringLiteral("电源管理芯片"));
    page.netModel()->setData(page.netModel()->index(1, 2), QStringLiteral("battery"));
    page.findChild<QPushButton *>("saveBtn")->click();
    const auto saved = server->requests("/api/v1/drawing_function_note_controller/add");
    // Two requests for seven rows: only the rows that were given a text are sent, the part's
    // before the net's.
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved.at(0).json()["absCn"].toString(), QStringLiteral("电源管理芯片"));
    EXPECT_EQ(saved.at(1).json()["absEn"].toString(), QStringLiteral("battery"));
    EXPECT_EQ(saved.at(1).json()["iType"].toString(), QStringLiteral("2"));
    EXPECT_TRUE(shownTexts().isEmpty());

    server->setFault("/api/v1/drawing_function_note_controller/add", Standin::Fault::envelope("1002"));
    // A single answer is queued for two failed requests, as the page must gather the failures and
    // warn once with their number.
    boxes.accept();
    page.findChild<QPushButton *>("saveBtn")->click();
    EXPECT_EQ(shownTexts(), QStringList({"有2条注释未能保存，请检查网络后重新保存"}));

    emit page.netTable()->clicked(page.netModel()->index(0, 1)); // GND is never located
    EXPECT_TRUE(highlighted().isEmpty());
    emit page.netTable()->clicked(page.netModel()->index(1, 0));
    EXPECT_EQ(highlighted(), QStringList({"U1.1", "U1.2"}));
    page.selectObjSlots(2, {}, QStringLiteral("SDA"));
    EXPECT_FALSE(page.netTable()->selectionModel()->hasSelection()) << "the part tab is showing";
    page.pdfSearchTextSlots(QStringLiteral("R7"));
    // value(0) gives an invalid index with row -1 when nothing is selected, so a missing selection
    // fails the check without an access beyond the list.
    EXPECT_EQ(page.partTable()->selectionModel()->selectedRows().value(0).row(), 1);
}

// The name column is as wide as the longest name, however narrow the page: the notes column takes the rest. The
// number column holds the last number of a board of thousands of parts, which is far out of sight when the page
// shows, and a note longer than its cell is whole in its tool tip.
TEST_F(SearchPages, TheAnnotationTablesShowWholeNamesAndNumbers)
{
    addDrawing(true);
    drawing().netNames << QStringLiteral("PP5V0_BOOST_LDO_OUT_MAIN_RAIL");
    // With the three parts of the sample the last row number is 12003. The number column must have
    // room for five digits, although the rows in sight need only one or two.
    for (int part = 0; part < 12000; ++part)
        drawing().partNames << QStringLiteral("C%1").arg(part);
    FunAreaFunctionAnnotationPage page;
    page.resize(420, 600);
    page.setIndex(index);
    page.show();
    for (QTableView *table : {page.partTable(), page.netTable()}) {
        const QAbstractItemModel *model = table->model();
        const QFontMetrics metrics(table->font());
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString name = model->index(row, 1).data().toString();
            // The column must be wider than the text alone, since a cell also needs some margin
            // around it.
            EXPECT_GT(table->columnWidth(1), metrics.horizontalAdvance(name)) << name.toStdString();
        }
        // The last number has the most digits, so if it fits the others do too.
        const QString last = model->index(model->rowCount() - 1, 0).data().toString();
        EXPECT_GT(table->columnWidth(0), metrics.horizontalAdvance(last)) << last.toStdString();
    }
    const QString note = QStringLiteral("电源管理芯片负责为处理器、内存和显示屏提供多路电压，短路时先测对地阻值");
    const QModelIndex cell = page.partModel()->index(11000, 2);
    page.partModel()->setData(cell, note);
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), note);
}

TEST_F(SearchPages, StorageChipsAreFoundByAnyPartOfTheirModelAndOpenTheirBoard)
{
    addDrawing();
    const int board = addModelWithMainBoard(QStringLiteral("iPhone X"));
    g_hardDiskModels = {{"THGBX6T0T8LLFXF", "64G", "NAND", "Toshiba", "UFFS", "", "", "", {"iPhone X", "iPhone 8"}},
        {"KLMAG2GEAC-B001", "16G", "EMMC", "Samsung", "EMMC", "2G", "LPDDR3", "<b>r</b>", {}}};
    // Names the chip's part on the first of its two device models. The second has no entry here,
    // so its row will have an empty part name.
    g_modelParts = {{"iPhone X", "U0601"}};
    HardwareSearchPage page;
    page.setIndex(index);
    EXPECT_EQ(page.results()->columnCount(), 0) << "no columns before a search";
    page.findChild<QLineEdit *>("lineEdit")->setText(QStringLiteral("t"));
    // The first chip gives one row for each of its two device models, and the search runs as soon
    // as the text changes, without a button.
    ASSERT_EQ(page.results()->rowCount(), 2);
    EXPECT_EQ(page.results()->index(0, 2).data().toString(), QStringLiteral("U0601"));
    EXPECT_TRUE(page.results()->index(1, 2).data().toString().isEmpty());
    page.findChild<QLineEdit *>("lineEdit")->setText(QStringLiteral("emac"));
    ASSERT_EQ(page.results()->rowCount(), 0);
    page.findChild<QLineEdit *>("lineEdit")->setText(QStringLiteral("gea"));
    ASSERT_EQ(page.results()->rowCount(), 1);
    // The lower-case "gea" is found inside "KLMAG2GEAC-B001". The hit is coloured in its stored
    // case and the text is cut into the parts before and after it.
    EXPECT_EQ(page.results()->index(0, 3).data().toString(),
        QStringLiteral("<font color='white'>KLMAG2</font><font color='%1'>GEA</font><font color='white'>C-B001</font>")
            .arg(panelRed().name()));
    page.findChild<QLineEdit *>("lineEdit")->clear();
    EXPECT_EQ(page.results()->rowCount(), 1) << "an empty search keeps the last result";

    // Brings the first chip back into the result, since the one listed last has no device model
    // and so no board to open.
    page.findChild<QLineEdit *>("lineEdit")->setText(QStringLiteral("THGB"));
    QSignalSpy located(&page, &HardwareSearchPage::partLocateSignal);
    emit page.resultTable()->doubleClicked(page.results()->index(0, 5));
    ASSERT_EQ(located.size(), 1);
    EXPECT_EQ(located.first(), QVariantList({board, QStringLiteral("U0601")}));
    g_hardDiskModels.clear();
    g_modelParts.clear();
}

TEST_F(SearchPages, BuyLinksCarryTheAccountAndTheModelEncoded)
{
    addDrawing();
    // The name holds characters with a meaning in an address. Left as they are, "&model=x" would
    // read as another parameter and "#" would end the query.
    drawing().parentNameKey = QStringLiteral("iPhone 12&model=x#");
    UrlCatcher browser;
    // The storage-chip page is given its drawing like the other pages; its buy dialog names that drawing's model.
    HardwareSearchPage chipPage;
    chipPage.setIndex(index);
    boxes.act([](QWidget *dialog) {
        dialog->findChild<QPushButton *>("btn2")->click();
        // The dialog is closed by hand after the button, so that the click on goBuyBtn can return.
        qobject_cast<QDialog *>(dialog)->reject();
    });
    chipPage.findChild<QPushButton *>("goBuyBtn")->click();
    PartBuyLinkDialog parts(index);
    EXPECT_FALSE(parts.findChild<QPushButton *>("btn1")->isVisibleTo(&parts));
    parts.findChild<QPushButton *>("btn2")->click();
    ASSERT_EQ(browser.opened.size(), 2);
    // The addresses are kept in the order they were opened: the chip dialog's first, then the part
    // dialog's. Each must lead to its own route.
    const QUrl chipShop = browser.opened.at(0);
    EXPECT_EQ(chipShop.path(), QStringLiteral("/api/v1/drawing_external_links_controller/taobaoUrl3"));
    const QUrlQuery query(chipShop);
    EXPECT_EQ(query.queryItemValue("userId", QUrl::FullyDecoded), CKolFunction::loginInfo.userId);
    // Decoded, the value must be the whole name again, which shows that it was encoded as one
    // parameter.
    EXPECT_EQ(query.queryItemValue("model", QUrl::FullyDecoded), QStringLiteral("iPhone 12&model=x#"));
    EXPECT_EQ(browser.opened.at(1).path(), QStringLiteral("/api/v1/drawing_external_links_controller/taobaoUrl1"));
}

TEST_F(SearchPages, APageMayGoWhileItsRequestWaits)
{
    addDrawing(true);
    QJsonObject fixture;
    fixture.insert("partSpecs", QJsonArray {part(4, "U2", {{"specs", "PMU"}})});
    server->setFixture(fixture);
    // Each case gives the route to hold, a way to build the page and the click that starts the
    // request.
    const struct
    {
        const char *path;
        std::function<QWidget *()> make;
        std::function<void(QWidget *)> start;
    } cases[] = {
        {"/api/v1/drawing_device_specs_controller/query_specs_list",
            [this] {
                auto *page = new PartSearchPage;
                page->setIndex(index);
                page->findChild<QLineEdit *>("cond3LineEdit")->setText(QStringLiteral("PMU"));
                return page;
            },
            [](QWidget *page) { page->findChild<QPushButton *>("queryBtn")->click(); }},
        {"/api/v1/word/bank/query",
            [this] {
                auto *page = new FunAreaFullWordBankPage;
                page->setIndex(index);
                page->showHandle(true);
                return page;
            },
            [](QWidget *page) { page->findChild<QPushButton *>("queryBtn")->click(); }},
        {"/api/v1/drawing_function_note_controller/add",
            [this] {
                auto *page = new FunAreaFunctionAnnotationPage;
                page->setIndex(index);
                page->partModel()->setData(page->partModel()->index(0, 2), QStringLiteral("注释"));
                // Two annotations are set, so when the first reply arrives the save still has a
                // second one to send, by then without its page.
                page->partModel()->setData(page->partModel()->index(1, 2), QStringLiteral("注释"));
                return page;
            },
            [](QWidget *page) { page->findChild<QPushButton *>("saveBtn")->click(); }},
    };
    for (const auto &c : cases) {
        // The QPointer turns null when the page is deleted, which both the timer and the last
        // check rely on.
        QPointer<QWidget> page = c.make();
        server->setFault(QString::fromLatin1(c.path), Standin::Fault::stall());
        // The request waits in an event loop of its own; the page goes from there, as a closed tab would.
        bool returned = false;
        QTimer closing;
        QObject::connect(&closing, &QTimer::timeout, [&] {
            // The page is deleted only while its request is held, and clearing the faults lets the
            // reply go afterwards. The null pointer keeps later ticks from doing it again.
            if (page && server->heldReplies() == 1) {
                delete page;
                server->clearFaults();
            }
        });
        closing.start(10);
        // Started from the event loop, so the test can wait below while the click is still inside
        // its request.
        QTimer::singleShot(0, page, [&] {
            c.start(page);
            returned = true;
        });
        EXPECT_EVENTUALLY(returned) << c.path;
        EXPECT_FALSE(page) << c.path;
    }
}

TEST_F(SearchPages, EveryPageServesAManualsTabWithoutDrawing)
{
    const struct
    {
        std::function<QWidget *()> make;
        const char *button; // one that reads the drawing or asks the server
        // The number of message boxes expected from choosing the page without a drawing and
        // pressing the button.
        int warnings;
    } pages[] = {
        {[] { return new FunAreaFullWordBankPage; }, "queryBtn", 1},
        {[] { return new FunAreaFunctionAnnotationPage; }, "saveBtn", 0},
        {[] { return new PartSearchPage; }, "queryBtn", 1},
        {[] { return new HardwareSearchPage; }, nullptr, 0},
        {[] { return new FunAreaFaultLocationPage; }, "queryBtn", 0},
        {[] { return new FunAreaAIQuestionAnswerPage; }, "pushButton", 1},
        {[] { return new FunAreaCrashAnalyPage; }, nullptr, 0},
    };
    for (const auto &c : pages) {
        std::unique_ptr<QWidget> page(c.make());
        // The pages are held as QWidget, so the cast finds the FunctionPage side of the same
        // object, through which the index is set.
        auto *bound = dynamic_cast<FunctionPage *>(page.get());
        ASSERT_TRUE(bound);
        // -1 stands for no drawing. The page must still take being chosen, shown and clicked.
        bound->setIndex(-1);
        bound->showHandle(true);
        page->show();
        for (int i = 0; i < c.warnings; ++i)
            boxes.accept();
        if (c.button)
            page->findChild<QPushButton *>(QLatin1String(c.button))->click();
        // Every queued answer must have been used up, so a page that leaves out its expected
        // warning fails here.
        EXPECT_EQ(boxes.pendingAnswers(), 0) << page->metaObject()->className();
    }
}
