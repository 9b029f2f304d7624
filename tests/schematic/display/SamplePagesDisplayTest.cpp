#include "schematic/pages/FunAreaSchematicPage.h"
#include "schematic/pages/LayoutImagePage.h"
#include "schematic/pages/LayoutPage.h"

#include "boardview/view/InteractiveView.h"
#include "core/Preferences.h"
#include "core/ReferenceTables.h"
#include "core/base/DataPath.h"
#include "datafiles/Documents.h"
#include "datafiles/DrawingInfo.h"
#include "sample/set/BoardGenerator.h"
#include "sample/set/BoardPhoto.h"
#include "sample/set/SampleContent.h"
#include "sample/set/SchematicPdf.h"
#include "sample/writers/FileWriters.h"
#include "schematic/fixture/SchematicFixture.h"
#include "schematic/pdf/LayOutView.h"
#include "schematic/pdf/PdfView.h"
#include "schematic/window/PdfOrImgShowWindow.h"
#include "support/DisplayTest.h"

#include <QDir>
#include <QLabel>
#include <QMap>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

using SamplePages = DisplayTest;

SampleBoard::Board sampleBoard()
{
    return SampleBoard::generate(SampleBoard::Size {}, QStringLiteral("SAMPLE_PCB"));
}

// What the main window's style sheet gives a document page in the function area: the theme's ground and text.
void styleAsInTheMainWindow(QWidget &page, bool dark)
{
    const QString look = dark ? QStringLiteral("background-color: rgb(27, 27, 32); color: white;")
                              : QStringLiteral("background-color: white; color: black;");
    page.setStyleSheet(QStringLiteral("#%1, #%1 QTreeWidget, #%1 QWidget#pdfBoxLeftWidget, #%1 QWidget#titleWidget, "
                                      "#%1 QWidget#schematicToolBarContents, #%1 QLabel { %2 }")
                           .arg(page.objectName(), look));
}

const char *themeName(bool dark)
{
    return dark ? "dark" : "light";
}

} // namespace

TEST_F(SamplePages, SchematicSearchListsAndStepsThroughItsHits)
{
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        const Schematic schematic = drawSchematic(sampleBoard(), QStringLiteral("Sample 电路图 Schematic"));
        FunAreaSchematicPage page;
        page.setObjectName(QStringLiteral("schematicPage"));
        styleAsInTheMainWindow(page, dark);
        page.resize(1200, 800);
        page.setIndex(addDrawing(schematic.pdf, schematic.partRects, schematic.netRects, schematic.sites));
        page.loadData(page.drawingIndex());
        ASSERT_TRUE(showAndWait(&page));

        // A rail that the schematic names at several pins.
        QMap<QString, int> uses;
        for (const SearchItem &net : schematic.netRects)
            ++uses[net.text];
        uses.remove(QStringLiteral("GND"));
        const QString part = std::max_element(uses.cbegin(), uses.cend()).key();
        page.pdfSearchTextSlots(part, true);
        const int hits = int(page.pdfView()->searchItems.size());
        ASSERT_GT(hits, 1) << part.toStdString();
        EXPECT_EQ(page.resultLabel()->text(), QStringLiteral("%1(%2)").arg(part).arg(hits));
        EXPECT_EQ(page.resultTree()->topLevelItemCount(), hits);
        EXPECT_GE(page.resultPanel()->width(), 200); // the rows can be read
        page.pdfSearchTextSlots(part.toLower(), true);
        EXPECT_EQ(page.pdfView()->currentHitIndex, 1);
        const SearchItem &shown = page.pdfView()->searchItems[1];
        EXPECT_EQ(page.pdfView()->locatedPage(), shown.page);
        const QRectF located
            = pdfPageRectToDevice(page.pdfView()->pageGeometry(shown.page), page.pdfView()->locatedRect());
        EXPECT_TRUE(QRectF(page.pdfView()->viewport()->rect()).contains(located));
        ASSERT_TRUE(waitForInk(*page.pdfView(), page.pdfView()->viewport()->rect()));
        const QRectF stillShown
            = pdfPageRectToDevice(page.pdfView()->pageGeometry(shown.page), page.pdfView()->locatedRect());
        EXPECT_TRUE(QRectF(page.pdfView()->viewport()->rect()).contains(stillShown));
        screenshot(themeName(dark), &page);
    }
}

TEST_F(SamplePages, LayoutDrawingOpensWithBookmarksAndClosesWhileItsTextIsRead)
{
    const SampleBoard::Board board = sampleBoard();
    const QByteArray layout
        = drawTextDocument(QStringLiteral("Sample 位置图 Layout"), SampleContent::layoutSections(board));
    const int index = addDrawing(layout, {}, {}, {});
    for (const SampleBoard::Part &part : board.parts)
        CKolFunction::nodeInfos[size_t(index)].partNames.append(part.name);
    for (int round = 0; round < 3; ++round) {
        const bool dark = round == 1;
        g_darkTheme = dark;
        auto *page = new LayoutPage(index);
        styleAsInTheMainWindow(*page, dark);
        page->resize(1000, 760);
        ASSERT_TRUE(showAndWait(page));
        EXPECT_GT(page->resultTree()->topLevelItemCount(), 1);
        EXPECT_EQ(
            page->pageCountLabel()->text(), QStringLiteral("共%1页").arg(SampleContent::layoutSections(board).size()));
        if (round < 2) {
            ASSERT_TRUE(waitForInk(*page->layOutView(), page->layOutView()->viewport()->rect()));
            screenshot(QStringLiteral("bookmarks-%1").arg(themeName(dark)), page);
        }
        LayOutView *view = page->layOutView();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->pageTextsBeingRead() || view->pageTextsDone(); }, 10000));
        delete page; // the page texts are still being read
    }
}

TEST_F(SamplePages, EncipheredManualsOpenWithTheirBookmarks)
{
    const SampleContent::Manual manual = SampleContent::helpCatalogue().manuals.first();
    QDir().mkpath(dataFolder());
    ASSERT_TRUE(SampleWriters::writeHelpDocument(dataFolder() + "/" + manual.fileName + ".pdfx",
        drawTextDocument(manual.title, manual.sections), QStringLiteral("TRWK#PLX%HAE*CUY")));
    DrawingInfo &entry = g_manualDocuments.emplace_back();
    entry.displayName = manual.fileName;
    const int position = int(g_manualDocuments.size() - 1);
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        LayoutPage page(-position);
        styleAsInTheMainWindow(page, dark);
        page.resize(1000, 760);
        ASSERT_TRUE(showAndWait(&page));
        EXPECT_EQ(page.pageCountLabel()->text(), QStringLiteral("共%1页").arg(manual.sections.size()));
        EXPECT_EQ(page.resultTree()->topLevelItemCount(), manual.sections.size());
        ASSERT_TRUE(waitForInk(*page.layOutView(), page.layOutView()->viewport()->rect()));
        screenshot(themeName(dark), &page);
    }
}

TEST_F(SamplePages, PictureBoardsShowInABoardViewOfTheirOwn)
{
    const QByteArray photo = SampleBoard::photo(sampleBoard(), 1200);
    ASSERT_TRUE(SampleWriters::writeDocument(
        dataFolder(), QStringLiteral("PICTURE_BOARD"), QStringLiteral("jmpp"), photo, DocumentContainer::Jpeg));
    keepServicesOnLoopback();
    if (CKolFunction::nodeInfos.empty())
        CKolFunction::nodeInfos.emplace_back();
    DrawingInfo &record = CKolFunction::nodeInfos.emplace_back();
    record.isPictureBoard = true;
    record.firstDocumentName = QStringLiteral("PICTURE_BOARD");
    const int index = int(CKolFunction::nodeInfos.size() - 1);

    LayoutImagePage page(index);
    page.resize(900, 700);
    ASSERT_TRUE(showAndWait(&page));
    EXPECT_EQ(page.drawingIndex(), index);
    EXPECT_EQ(CKolFunction::nodeInfos[size_t(index)].view, page.boardView());
    EXPECT_FALSE(CKolFunction::nodeInfos[size_t(index)].photo.isNull());
    // The board view draws on an OpenGL viewport, whose picture only the screen shows.
    screenshot("picture-board");

    LayoutImagePage missing(9999); // no such drawing: an empty board view
    EXPECT_TRUE(showAndWait(&missing));
}

// In the dark theme the document window's tool bar lies on its dark ground: the page number and the page count
// stand out from it.
TEST_F(SamplePages, DocumentWindowShowsThePageNumberInTheDarkTheme)
{
    const int index = addDrawing(
        drawTextDocument(QStringLiteral("Sample 位置图 Layout"), SampleContent::layoutSections(sampleBoard())), {}, {},
        {});
    g_darkTheme = true;
    auto window = std::make_unique<PdfOrImgShowWindow>();
    window->openDrawingTab(index);
    window->present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto *page = qobject_cast<LayoutPage *>(window->stack()->currentWidget());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitForInk(*page->layOutView(), page->layOutView()->viewport()->rect()));
    screenshot("document-dark", window.get());
    for (const char *name : {"currentPageLineEdit", "totalPageNumLabel"}) {
        auto *widget = window->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(widget, nullptr) << name;
        const auto [ground, farthest] = contrast(window.get(), widget);
        EXPECT_LT(ground, 100) << name;
        EXPECT_GT(farthest, 100) << name << ": its text shows";
    }
    g_darkTheme = false;
}

TEST_F(SamplePages, DocumentWindowHoldsHelpLogAndDocuments)
{
    const int index = addDrawing(
        drawTextDocument(QStringLiteral("Sample 位置图 Layout"), SampleContent::layoutSections(sampleBoard())), {}, {},
        {});
    PdfOrImgShowWindow *window = documentWindow();
    EXPECT_EQ(window, g_documentWindow);
    window->showHelp(PdfOrImgShowWindow::SignalDetectionHelp);
    window->uartDataSlots(QStringLiteral("[boot] iBoot-7459\r\n"), false);
    window->showHelp(PdfOrImgShowWindow::CurrentAnalysisHelp);
    window->present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    screenshot("help", window);
    window->openDrawingTab(index);
    auto *page = qobject_cast<LayoutPage *>(window->stack()->currentWidget());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitForInk(*page->layOutView(), page->layOutView()->viewport()->rect()));
    screenshot("document", window);

    // A reference picture, stretched over its page.
    ASSERT_TRUE(
        QImage::fromData(SampleBoard::photo(sampleBoard(), 600)).save(dataFolder() + "/CurrentReference01.png"));
    g_currentReferenceImages = {{QStringLiteral("高通CPU参考波形"), QStringLiteral("CurrentReference01.png"), false}};
    window->openReferenceTab(0);
    auto *reference = qobject_cast<LayoutPage *>(window->stack()->currentWidget());
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->layOutView()->isPicture());
    QCoreApplication::processEvents();
    screenshot("picture", window);
    delete window;
    EXPECT_EQ(g_documentWindow, nullptr);
}
