#include "schematic/pages/FunAreaSchematicPage.h"
#include "schematic/pages/LayoutPage.h"

#include "core/Preferences.h"
#include "core/base/DataPath.h"
#include "datafiles/DrawingInfo.h"
#include "sample/writers/FileWriters.h"
#include "sample/writers/PdfOutline.h"
#include "schematic/fixture/SchematicFixture.h"
#include "schematic/pdf/LayOutView.h"
#include "schematic/pdf/PdfView.h"
#include "support/Eventually.h"
#include "support/SourceTranslation.h"
#include "widgets/Theme.h"
#include "widgets/labels/ElidedLabel.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPdfPageNavigator>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Pages whose texts hold R12 four times (pages 1, 1, 2, 3), C7 once and U2 on every page.
int textDrawing(int pages = 3)
{
    TestSchematic sheets;
    sheets.pages = pages;
    sheets.lines = {{"R12 U2 R12 C7 U2"}, {"U2 R12 and more"}, {"R12 U2 after"}};
    return addDrawing(makePdf(sheets), {}, {}, {});
}

// The page shows the text drawing's schematic at that size.
void showTextSchematic(FunAreaSchematicPage &page, QSize size)
{
    g_darkTheme = false;
    page.resize(size);
    page.setIndex(textDrawing());
    page.loadData(page.drawingIndex());
    page.show();
}

QPushButton *button(QWidget &page, const char *name)
{
    return page.findChild<QPushButton *>(QLatin1String(name));
}

QStringList rows(QTreeWidget *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(0));
    return texts;
}

} // namespace

// The hits are red as dark or light as the list's ground needs (the schematic's result panel and the catalogue
// column, #f4fbff light and #23252c dark, stand alike).
TEST(HighlightKeyword, MarksEveryOccurrenceInAReadableRedAndEscapesTheRest)
{
    struct Row
    {
        bool dark;
        const char *keyword;
        const char *text;
        const char *html; // %1 the red
    };
    const Row rows[] = {
        {false, "ab", "xABy", "<font color='black'>x</font><font color='%1'>AB</font><font color='black'>y</font>"},
        {false, "b", "a<b", "<font color='black'>a&lt;</font><font color='%1'>b</font>"},
        {true, "r1", "R1 r1",
            "<font color='white'></font><font color='%1'>R1</font><font color='white'> </font>"
            "<font color='%1'>r1</font>"},
        {false, "x", "", ""},
        {false, "", "a&b", "<font color='black'>a&amp;b</font>"},
    };
    for (const Row &row : rows) {
        g_darkTheme = row.dark;
        EXPECT_EQ(highlightKeyword(row.keyword, row.text), QString::fromUtf8(row.html).arg(panelRed().name()))
            << row.text;
    }
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        const QColor red = panelRed();
        EXPECT_EQ(red.hslHue(), 0);
        for (const QColor ground : {panelGround(), QColor(dark ? "#23252c" : "#f4fbff")})
            EXPECT_GE(contrastRatio(red, ground), 4.5) << ground.name().toStdString();
    }
    g_darkTheme = false;
}

TEST(SchematicPage, SearchListsHitsAndStepsThroughThem)
{
    FunAreaSchematicPage page;
    showTextSchematic(page, QSize(900, 600));
    PdfView *view = page.pdfView();

    page.pdfSearchTextSlots("R12", true);
    EXPECT_EQ(page.resultLabel()->text(), "R12(4)");
    EXPECT_TRUE(page.resultPanel()->isVisible());
    ASSERT_EQ(page.resultTree()->topLevelItemCount(), 4);
    EXPECT_TRUE(rows(page.resultTree())[2].startsWith("<font color='black'>2:  </font>"));
    EXPECT_TRUE(
        rows(page.resultTree())[2].contains(QStringLiteral("<font color='%1'>R12</font>").arg(panelRed().name())));
    EXPECT_EQ(view->currentHitIndex, 0);
    EXPECT_EQ(page.resultTree()->currentItem(), page.resultTree()->topLevelItem(0));

    // The same text in another case steps; past the last hit the first comes again.
    for (const int expected : {1, 2, 3, 0, 1}) {
        page.pdfSearchTextSlots("r12", true);
        EXPECT_EQ(view->currentHitIndex, expected);
        EXPECT_EQ(page.resultTree()->currentItem(), page.resultTree()->topLevelItem(expected));
        EXPECT_EQ(view->locatedPage(), view->searchItems[expected].page);
    }
    EXPECT_EQ(page.resultLabel()->text(), "R12(4)");

    // A clicked row shows its hit; stepping goes on from where the steps had got to.
    emit page.resultTree()->itemClicked(page.resultTree()->topLevelItem(3), 0);
    EXPECT_EQ(view->locatedPage(), 2);
    page.pdfSearchTextSlots("R12", true);
    EXPECT_EQ(view->currentHitIndex, 2);
}

// In a function area of its first width the list of hits is wide enough to read a line, and the schematic keeps
// the rest.
TEST(SchematicPage, TheResultListTakesTheWidthOfAResultLine)
{
    FunAreaSchematicPage page;
    showTextSchematic(page, QSize(440, 600));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.pdfSearchTextSlots("U2", true);
    ASSERT_EQ(page.resultTree()->topLevelItemCount(), 4);
    QCoreApplication::processEvents();
    EXPECT_GE(page.resultTree()->viewport()->width(),
        static_cast<const QAbstractItemView *>(page.resultTree())->sizeHintForColumn(0));
    EXPECT_GE(page.pdfView()->width(), 440 / 3 - 10);
}

// In a narrow function area a long hit line is not cut: the list scrolls sideways to it. The page field names
// the page at the top while several pages are in sight, and a picked name shows from its start.
TEST(SchematicPage, NarrowTheLinesThePageAndTheNameReadWhole)
{
    g_darkTheme = false;
    TestSchematic sheets;
    sheets.pages = 3;
    sheets.lines = {{"PP_VDD_BOOST_LDO_OUTPUT_MAIN_RAIL_A F9"}, {"F9 PP_VDD_BOOST_LDO_OUTPUT_MAIN_RAIL_B"}, {"F9"}};
    FunAreaSchematicPage page;
    page.resize(300, 900);
    page.setIndex(addDrawing(makePdf(sheets), {}, {}, {}));
    page.loadData(page.drawingIndex());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QCoreApplication::processEvents();
    EXPECT_EQ(page.pageLine()->text(), "1") << "the first page is at the top";

    page.pdfSearchTextSlots("F9", true);
    ASSERT_EQ(page.resultTree()->topLevelItemCount(), 3);
    QCoreApplication::processEvents();
    const int widest = static_cast<const QAbstractItemView *>(page.resultTree())->sizeHintForColumn(0);
    EXPECT_GE(page.resultTree()->header()->sectionSize(0), widest);

    page.locatePartPinNetPdfViewToPcbViewSlots("PP_VDD_BOOST_LDO_OUTPUT_MAIN_RAIL_A", "3", PdfView::LocatePin);
    EXPECT_EQ(page.searchLine()->cursorPosition(), 0);
}

// A search text far longer than the panel is whole in the result label's text, which the label ends in an
// ellipsis: the panel needs no more than the width its rows take, which leaves the function area its width and
// the schematic its share, and the label is not cut.
TEST(SchematicPage, ALongSearchTextLeavesThePanelItsWidth)
{
    FunAreaSchematicPage page;
    showTextSchematic(page, QSize(440, 600));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QString text = QStringLiteral("PP_VDD_MAIN_SUPPLY_RAIL_FOR_THE_WHOLE_BOARD_NOT_THERE_1234567890_%1").arg(7);
    page.searchLine()->setText(text);
    button(page, "searchBtn")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(page.resultLabel()->text(), QStringLiteral("未找到:") + text);
    EXPECT_TRUE(static_cast<ElidedLabel *>(page.resultLabel())->isElided());
    EXPECT_GE(page.resultPanel()->width(), page.resultPanel()->minimumSizeHint().width());
    EXPECT_EQ(page.width(), 440);
    EXPECT_GE(page.pdfView()->width(), 440 / 3 - 10);
}

// Thousands of hits: the list is as wide as its widest line, also one far from the lines in sight and from the
// list's ends, the keys reach its end, and Return shows the hit of the row they reached.
TEST(SchematicPage, AListOfThousandsOfHitsIsMeasuredWholeAndKeysReachItsEnd)
{
    g_darkTheme = false;
    TestSchematic sheets;
    sheets.pages = 120;
    sheets.lines.fill(QStringList(10, QStringLiteral("U2 U2 U2 U2 U2 U2 U2 U2 U2 U2")), sheets.pages);
    sheets.lines[60] = QStringList(10, QStringLiteral("WWWWW U2 WWWWWWWWWW")); // hits 6000 to 6009
    FunAreaSchematicPage page;
    page.resize(700, 600);
    page.setIndex(addDrawing(makePdf(sheets), {}, {}, {}));
    page.loadData(page.drawingIndex());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    page.pdfSearchTextSlots("U2", true);
    QTreeWidget *tree = page.resultTree();
    ASSERT_EQ(tree->topLevelItemCount(), 11910);
    QCoreApplication::processEvents();
    const QModelIndex widest = tree->model()->index(6005, 0);
    ASSERT_TRUE(widest.data().toString().contains("WWWW "));
    EXPECT_GE(tree->header()->sectionSize(0), tree->sizeHintForIndex(widest).width());

    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_End);
    const QModelIndex last = tree->model()->index(tree->topLevelItemCount() - 1, 0);
    EXPECT_EQ(tree->currentIndex(), last);
    EXPECT_TRUE(tree->viewport()->rect().intersects(tree->visualRect(last)));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(page.pdfView()->locatedPage(), 119) << "Return shows the row's hit";
}

TEST(SchematicPage, OneHitOrNoneLeavesNoRowsAndSearchesAgain)
{
    FunAreaSchematicPage page;
    page.loadData(textDrawing());
    page.show();
    PdfView *view = page.pdfView();

    page.pdfSearchTextSlots("C7", true);
    EXPECT_FALSE(page.resultPanel()->isVisible());
    EXPECT_EQ(page.resultTree()->topLevelItemCount(), 0);
    EXPECT_EQ(view->locatedPage(), 0);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    page.pdfSearchTextSlots("C7", true); // searched again, and shown again
    EXPECT_EQ(view->searchItems.size(), 1);
    EXPECT_LT(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());

    page.pdfSearchTextSlots("r12", true);
    EXPECT_EQ(page.resultLabel()->text(), "未找到:r12");
    EXPECT_TRUE(page.resultPanel()->isVisible());
    EXPECT_EQ(page.resultTree()->topLevelItemCount(), 0);
    page.pdfSearchTextSlots("R12", true); // the last search found nothing: this one searches
    EXPECT_EQ(page.resultLabel()->text(), "R12(4)");
}

TEST(SchematicPage, PageControlsFollowTheDocument)
{
    struct Row
    {
        int pages;
        const char *typed;
        QString shown;
        int current;
    };
    const Row rows[] = {
        {12, "999", "12", 11},
        {12, "3", "3", 2},
        {12, "0", "1", 0}, // refused by the validator
        {12, "ab", "1", 0},
    };
    for (const Row &row : rows) {
        FunAreaSchematicPage page;
        page.loadData(textDrawing(row.pages));
        page.show();
        EXPECT_EQ(page.pageCountLabel()->text(), "共12页");
        page.pageLine()->clear();
        QTest::keyClicks(page.pageLine(), row.typed);
        if (page.pageLine()->text().isEmpty())
            page.pageLine()->setText("1");
        QTest::keyClick(page.pageLine(), Qt::Key_Return);
        EXPECT_EQ(page.pageLine()->text(), row.shown) << row.typed;
        EXPECT_EQ(page.pdfView()->pageNavigator()->currentPage(), row.current) << row.typed;
        EXPECT_EQ(button(page, "prevPageBtn")->isEnabled(), row.current > 0);
        EXPECT_EQ(button(page, "nextPageBtn")->isEnabled(), row.current < 11);
    }

    FunAreaSchematicPage single;
    single.loadData(textDrawing(1));
    EXPECT_EQ(single.pageLine()->text(), "1");
    EXPECT_FALSE(button(single, "prevPageBtn")->isEnabled());
    EXPECT_FALSE(button(single, "nextPageBtn")->isEnabled());

    FunAreaSchematicPage none;
    none.loadData(-1); // a manual's tab has no drawing
    EXPECT_TRUE(none.pageLine()->text().isEmpty());
    none.pdfSearchTextSlots("R12", true);
    EXPECT_EQ(none.resultLabel()->text(), "未找到:R12");
}

// A page whose document did not open: its failure text stands in the view's place and its search is off.
static void expectFailureShown(QWidget &page, QWidget *view, QWidget *search, const char *text)
{
    auto *failure = page.findChild<QLabel *>("failureLabel");
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->text(), text);
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(search->isEnabled());
}

// A schematic that does not open says so in the view's place, in the interface language, and leaves no control
// that acts on nothing; a tab without a drawing has no schematic to miss.
TEST(SchematicPage, ASchematicThatDoesNotOpenSaysSo)
{
    const SourceTranslation english({QStringLiteral("schematic")});
    for (const QByteArray &bytes : {QByteArray("%PDF-1.4\n1 0 obj"), QByteArray(5000, 'x')}) {
        FunAreaSchematicPage page;
        page.resize(600, 500);
        page.loadData(addDrawing(bytes, {}, {}, {}));
        page.show();
        expectFailureShown(page, page.pdfView(), page.searchLine(), "The schematic file is damaged or cannot be read.");
        EXPECT_FALSE(button(page, "zoomOutBtn")->isEnabled());
    }
    FunAreaSchematicPage none;
    none.loadData(-1);
    EXPECT_EQ(none.findChild<QLabel *>("failureLabel"), nullptr);
}

TEST(SchematicPage, SearchLineTakesPickedNamesAndDrivesThePanel)
{
    FunAreaSchematicPage page;
    page.loadData(textDrawing());
    page.show();
    page.locatePartPinNetPdfViewToPcbViewSlots("U2", "3", PdfView::LocatePin);
    EXPECT_EQ(page.searchLine()->text(), "U2");
    EXPECT_FALSE(page.resultPanel()->isVisible());

    button(page, "searchBtn")->click();
    EXPECT_TRUE(page.resultPanel()->isVisible());
    EXPECT_EQ(page.resultLabel()->text(), "U2(4)");
    page.searchLine()->clear();
    EXPECT_FALSE(page.resultPanel()->isVisible());
    button(page, "searchBtn")->click(); // an empty line searches nothing
    EXPECT_FALSE(page.resultPanel()->isVisible());
    EXPECT_EQ(page.resultLabel()->text(), "U2(4)");

    // The zoom buttons: the plus icon enlarges.
    const double before = page.pdfView()->viewZoomFactor();
    button(page, "zoomOutBtn")->click();
    EXPECT_DOUBLE_EQ(page.pdfView()->viewZoomFactor(), before * 1.5);
    button(page, "zoomInBtn")->click();
    EXPECT_DOUBLE_EQ(page.pdfView()->viewZoomFactor(), before);
}

// At a width where the tool bar has scrolled the search button out of view, Return in the line searches as the
// button would.
TEST(SchematicPage, ReturnSearchesWithTheButtonOutOfView)
{
    FunAreaSchematicPage page;
    showTextSchematic(page, QSize(300, 700));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QCoreApplication::processEvents();
    EXPECT_TRUE(button(page, "searchBtn")->visibleRegion().isEmpty());
    page.searchLine()->setFocus();
    QTest::keyClicks(page.searchLine(), QStringLiteral("U2"));
    QTest::keyClick(page.searchLine(), Qt::Key_Return);
    ASSERT_EVENTUALLY(page.resultLabel()->text() == QStringLiteral("U2(4)"));
    EXPECT_TRUE(page.resultPanel()->isVisible());
}

namespace {

int bookmarkedDrawing()
{
    TestSchematic sheets;
    sheets.pages = 4;
    sheets.lines = {{"Power R12 overview"}, {"Power rails R12"}, {"Audio path"}, {"Audio amplifier C7"}};
    const QByteArray pdf = addPdfBookmarks(makePdf(sheets),
        {{"Power", 0, 300, {{"Rails", 1, 300, {}}}}, {"Audio", 2, 300, {{"Amplifier", 3, 300, {}}}},
            {"End", 3, 100, {}}});
    EXPECT_FALSE(pdf.isEmpty());
    return addDrawing(pdf, {}, {}, {});
}

} // namespace

TEST(LayoutPage, BookmarksShowUntilTheFirstSearch)
{
    LayoutPage page(bookmarkedDrawing());
    page.show();
    QTreeWidget *tree = page.resultTree();
    ASSERT_EQ(rows(tree), (QStringList {"Power", "Audio", "End"}));
    EXPECT_TRUE(page.resultPanel()->isVisible());
    EXPECT_FALSE(tree->topLevelItem(0)->icon(0).isNull());
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_TRUE(tree->topLevelItem(0)->child(0)->icon(0).isNull());

    // The folder icon and the title stand side by side: what the title adds lies right of the icon.
    const QRect firstRow = tree->visualItemRect(tree->topLevelItem(0));
    const QImage titled = tree->viewport()->grab(firstRow).toImage();
    tree->topLevelItem(0)->setText(0, QString());
    const QImage bare = tree->viewport()->grab(firstRow).toImage();
    tree->topLevelItem(0)->setText(0, "Power");
    const auto leftmost = [](const QImage &a, const QImage &b) {
        for (int x = 0; x < a.width(); ++x) {
            for (int y = 0; y < a.height(); ++y) {
                if (a.pixel(x, y) != b.pixel(x, y))
                    return x;
            }
        }
        return -1;
    };
    QImage background(bare.size(), bare.format());
    background.fill(bare.pixel(bare.width() - 1, bare.height() / 2));
    const int icon = leftmost(bare, background);
    ASSERT_GE(icon, 0);
    EXPECT_GE(leftmost(titled, bare), icon + tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree));
    // Titles are plain text in the tree's own text colour, white in the dark theme.
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Text, QColor(230, 0, 0));
    tree->setPalette(palette);
    const QImage coloured = tree->viewport()->grab(firstRow).toImage();
    bool red = false;
    for (int x = 0; x < coloured.width() && !red; ++x) {
        for (int y = 0; y < coloured.height() && !red; ++y) {
            const QColor c = coloured.pixelColor(x, y);
            red = c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    }
    EXPECT_TRUE(red);

    const auto click = [tree](QTreeWidgetItem *item) { emit tree->itemClicked(item, 0); };
    click(tree->topLevelItem(1));
    EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
    click(tree->topLevelItem(1)->child(0));
    EXPECT_EQ(page.layOutView()->pageNavigator()->currentPage(), 3);
    click(tree->topLevelItem(1));
    EXPECT_FALSE(tree->topLevelItem(1)->isExpanded());

    page.pdfSearchTextSlots("R12", true);
    EXPECT_EQ(rows(tree).size(), 2);
    page.searchLine()->setText("x");
    page.searchLine()->clear();
    EXPECT_FALSE(page.resultPanel()->isVisible());
    for (const QString &row : rows(tree))
        EXPECT_TRUE(row.contains("R12"));

    // A result row only shows its hit.
    click(tree->topLevelItem(1));
    EXPECT_EQ(page.layOutView()->locatedPage(), 1);
}

TEST(LayoutPage, ARepeatedSearchStepsAndSearchesAgainOnlyAfterNoHit)
{
    LayoutPage page(bookmarkedDrawing());
    page.show();
    page.pdfSearchTextSlots("r12", true);
    EXPECT_EQ(page.resultLabel()->text(), "未找到:r12");
    page.pdfSearchTextSlots("R12", true);
    EXPECT_EQ(page.resultLabel()->text(), "R12(2)");

    // One hit: asked for again, the hit stays where the user has since scrolled to.
    LayOutView *view = page.layOutView();
    page.pdfSearchTextSlots("C7", true);
    ASSERT_EQ(view->searchItems.size(), 1);
    view->verticalScrollBar()->setValue(0);
    page.pdfSearchTextSlots("c7", true);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view->searchItems.size(), 1);
}

TEST(LayoutPage, PicturesGetAnEmptyPanelAndNoPageCount)
{
    QDir().mkpath(dataFolder());
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.save(dataFolder() + "/CurrentReference11.png");
    LayoutPage page(QStringLiteral("CurrentReference11.png"));
    page.show();
    EXPECT_TRUE(page.layOutView()->isPicture());
    EXPECT_TRUE(page.resultPanel()->isVisible());
    EXPECT_EQ(page.resultTree()->topLevelItemCount(), 0);
    EXPECT_TRUE(page.pageLine()->text().isEmpty());
    EXPECT_TRUE(page.pageCountLabel()->text().isEmpty());
}

TEST(LayoutPage, ClosesWhileItsTextIsRead)
{
    TestSchematic sheets;
    sheets.pages = 80;
    const int index = bookmarkedDrawing();
    CKolFunction::nodeInfos[size_t(index)].partNames = {"R12", "C7"};
    const int big = addDrawing(addPdfBookmarks(makePdf(sheets), {{"Start", 0, 300, {}}}), {}, {}, {}, "big");
    for (const int drawing : {index, big}) {
        auto *page = new LayoutPage(drawing);
        page->show();
        LayOutView *view = page->layOutView(); // its text pass starts once the first pages are drawn
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->pageTextsBeingRead() || view->pageTextsDone(); }, 10000));
        EXPECT_GE(page->resultTree()->topLevelItemCount(), 1);
        delete page;
    }
}

namespace {

// A manual of the help tree, enciphered as the shipped ones are, at the next position of the manual list.
int addManual(const QString &name, const QByteArray &pdf, const QString &passphrase = "TRWK#PLX%HAE*CUY")
{
    QDir().mkpath(dataFolder());
    EXPECT_TRUE(SampleWriters::writeHelpDocument(dataFolder() + "/" + name + ".pdfx", pdf, passphrase));
    DrawingInfo &entry = g_manualDocuments.emplace_back();
    entry.displayName = name;
    entry.index = int(g_manualDocuments.size() - 1);
    return entry.index;
}

} // namespace

TEST(LayoutPage, EncipheredManualsOpenByTheirPositionInTheManualList)
{
    TestSchematic sheets;
    sheets.lines = {{"车身控制器 manual R12"}};
    const QByteArray pdf = addPdfBookmarks(makePdf(sheets), {{"车身控制器", 0, 300, {}}, {"低压电源", 2, 300, {}}});
    const int first = addManual("Model 3 车身控制器维修手册", pdf);
    const int second = addManual("Model 3 低压电源系统", pdf);
    for (const int position : {first, second}) {
        LayoutPage page(-position);
        EXPECT_EQ(page.pageCountLabel()->text(), "共3页") << position;
        EXPECT_EQ(rows(page.resultTree()), (QStringList {"车身控制器", "低压电源"}));
        EXPECT_EQ(g_manualDocuments[size_t(position)].documentView, page.layOutView());
        page.pdfSearchTextSlots("R12", true);
        EXPECT_EQ(page.layOutView()->searchItems.size(), 1);
        page.pdfSearchTextSlots("manual", false); // a manual has no drawing, so no names
        EXPECT_TRUE(page.layOutView()->searchItems.isEmpty());
    }

    // A wrong key, a damaged file, a missing one, a name that leaves the data folder: an empty, usable page.
    const int wrongKey = addManual("other key", pdf, "another passphrase");
    const int damaged = addManual("damaged", pdf);
    QFile::resize(dataFolder() + "/damaged.pdfx", 100);
    const int missing = addManual("missing", pdf);
    QFile::remove(dataFolder() + "/missing.pdfx");
    g_manualDocuments.emplace_back().displayName = "../outside";
    for (const int position : {wrongKey, damaged, missing, int(g_manualDocuments.size() - 1), 99}) {
        LayoutPage page(-position);
        EXPECT_FALSE(page.layOutView()->isLoaded()) << position;
        EXPECT_TRUE(page.pageCountLabel()->text().isEmpty());
        EXPECT_EQ(page.resultTree()->topLevelItemCount(), 0);
        page.pdfSearchTextSlots("R12", true);
        EXPECT_EQ(page.resultLabel()->text(), "未找到:R12");
    }
}

// A document drawing that does not open says so on its tab as the schematic page does; a manual's failure is
// told by its caller, which then shows no page at all.
TEST(LayoutPage, ADocumentThatDoesNotOpenSaysSo)
{
    const SourceTranslation english({QStringLiteral("schematic")});
    addDrawing(makePdf(TestSchematic()), {}, {}, {}); // drawing 0 is never a document's index here
    LayoutPage page(addDrawing(QByteArray("%PDF-1.4\n1 0 obj"), {}, {}, {}));
    page.resize(600, 500);
    page.show();
    expectFailureShown(page, page.layOutView(), page.searchLine(), "The document file is damaged or cannot be read.");
}

TEST(LayoutPage, AManualThatDoesNotOpenSaysWhyAndIsFetchedAgainNextTime)
{
    TestSchematic sheets;
    const QByteArray pdf = makePdf(sheets);
    const int wrongKey = addManual("other key", pdf, "another passphrase");
    const int damaged = addManual("damaged", pdf);
    QFile::resize(dataFolder() + "/damaged.pdfx", 100);
    const int missing = addManual("missing", pdf);
    QFile::remove(dataFolder() + "/missing.pdfx");
    const struct
    {
        int position;
        const char *name;
        bool setAside;
    } cases[] = {{wrongKey, "other key", true}, {damaged, "damaged", true}, {missing, "missing", false}};
    for (const auto &c : cases) {
        QString failure;
        EXPECT_EQ(LayoutPage::openManual(c.position, failure), nullptr) << c.name;
        const QString expected = c.setAside
            ? QStringLiteral("手册“%1”无法打开：文件无法解密，可能已损坏或没有下载完整。\n"
                             "已将它移到一旁，请重新打开以再次下载。")
            : QStringLiteral("手册“%1”无法打开：文件不存在或无法读取。请重新打开以再次下载。");
        EXPECT_EQ(failure, expected.arg(QString::fromUtf8(c.name))) << c.name;
        // Gone from its place, so that the next open downloads it; kept beside for a look.
        EXPECT_FALSE(QFile::exists(dataFolder() + "/" + QString::fromUtf8(c.name) + ".pdfx")) << c.name;
        EXPECT_EQ(QDir(dataFolder()).entryList({"*" + QString::fromUtf8(c.name) + ".pdfx"}).size(), c.setAside ? 1 : 0)
            << c.name;
    }
    const int good = addManual("good", pdf);
    QString failure;
    const std::unique_ptr<LayoutPage> page(LayoutPage::openManual(good, failure));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->layOutView()->isLoaded());
    EXPECT_TRUE(failure.isEmpty());
}
