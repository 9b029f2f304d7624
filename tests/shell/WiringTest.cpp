/*
 * Builds the main window, opens a drawing in it and checks that the signals, slots and menu items
 * joining its parts reach their handlers. The parameterised tests run once for each edition, which
 * decides the settings in force before the window is made and the board that is opened.
 * Connections are proved by taking them apart, clicks by the state they leave behind, and slots
 * connected by name by the warnings Qt prints. Function pages are made lazily, so a test must
 * bring a page into being before it can look at its wiring.
 */
#include "ShellFixture.h"
#include "support/DebugOutput.h"
#include "support/ModalBoxAnswerer.h"

#include "boardview/pages/JoinPage.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/Preferences.h"
#include "core/WindowState.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/FaultRemark.h"
#include "knowledge/search/FunAreaFunctionAnnotationPage.h"
#include "knowledge/search/HardwareSearchPage.h"
#include "knowledge/search/PartSearchPage.h"
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"
#include "pages/measure/FunAreaResisPreviewPage.h"
#include "platform/AppFolder.h"
#include "sample/set/SampleSet.h"
#include "schematic/pages/FunAreaSchematicPage.h"
#include "schematic/pages/LayoutImagePage.h"
#include "schematic/pdf/PdfView.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "shell/TopForm.h"
#include "widgets/FunArea.h"
#include "widgets/buttons/MenuItem.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"

#include <QShowEvent>
#include <QStackedWidget>

#include <algorithm>
#include <functional>
#include <ostream>

// Every signal of a board tab, every top-bar item and every slot connected by name reaches its handler, in both
// editions.

namespace {

// One parameter of the suite. The name labels the run in test names and messages, the flag selects
// the vehicle settings, and the board is a drawing's text identifier, turned into a number when
// the board is opened.
struct Edition
{
    const char *name;
    bool vehicle;
    const char *board;
};

const Edition editions[] = {
    {"phone", false, "IDS_IPHONE_12_motherboard_PCB"},
    {"vehicle", true, "IDS_TSL_MODEL3_motherboard_PCB"},
};

// GoogleTest finds this overload through the type's namespace and uses it when it prints the
// parameter, so a message says "phone" instead of dumping the bytes of the struct.
void PrintTo(const Edition &edition, std::ostream *out)
{
    *out << edition.name;
}

class WiringTest : public ShellFixture, public ::testing::WithParamInterface<Edition>
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the vehicle edition switched on over it. Both come
        // before any window exists, because each test calls makeWindow() in its own body.
        ShellFixture::SetUp();
        if (GetParam().vehicle)
            useVehicleEdition();
    }

    // Opens the edition's board in tab 1.
    PcbPage *openBoard()
    {
        // Opening goes through the same slot as a double click in the tree. The cast gives null
        // when the page shown is not a PcbPage, so each test asserts the result before using the
        // board.
        window->doTreeItemDoubleClicked(drawingNumber(QString::fromLatin1(GetParam().board)), QString());
        return qobject_cast<PcbPage *>(window->leftPage(window->currentTab()));
    }
};

// The slots that Qt found no form object and signal for. Three pages show their tables in item views and
// connect those slots to the views' own signals by hand.
QStringList unmatchedSlots(const QStringList &output)
{
    // A slot listed here is passed over wherever Qt reports it, so a name belongs in the list only
    // while its page connects that slot by hand.
    static const QStringList byHand = {QStringLiteral("on_tableWidget_cellDoubleClicked"),
        QStringLiteral("on_deviceAnnotationsTableWidget_cellClicked"),
        QStringLiteral("on_networkAnnotationsTableWidget_cellClicked")};
    QStringList unmatched;
    for (const QString &line : output) {
        if (!line.contains(QLatin1String("connectSlotsByName")))
            continue;
        // The opening parenthesis ends the slot's name in Qt's message. So
        // "on_tableWidget_cellDoubleClicked(int,int)" is accepted, while a longer name that merely
        // starts the same way would still be reported.
        const bool handled = std::any_of(
            byHand.begin(), byHand.end(), [&line](const QString &slot) { return line.contains(slot + u'('); });
        if (!handled)
            unmatched << line;
    }
    return unmatched;
}

} // namespace

TEST_P(WiringTest, EverySlotNamedAfterAFormObjectFindsItsSignal)
{
    // Has to exist before the window: Qt prints its connectSlotsByName warnings while the forms
    // are being set up, and those printed earlier would be missed.
    const DebugOutput output;
    makeWindow();
    PcbPage *board = openBoard();
    ASSERT_TRUE(board);
    // The function pages that wait for their first showing are built by their buttons.
    FunAreaPage *functions = window->funAreaPage(window->currentTab());
    // Clicking a button is what makes its page, and the page's form is set up in the same click.
    // Pages that already exist are skipped, as are indexes that have no button in this edition.
    for (int index = 0; index < FunCustomisation; ++index) {
        if (!functions->page(index) && functions->button(index))
            functions->button(index)->click();
    }
    // And the dialogs of the top bar's settings item and of the board menu's problem feedback.
    ModalBoxAnswerer boxes;
    // One answer for each of the two dialogs opened below, queued beforehand because the test
    // cannot act while a modal dialog holds the call that opened it.
    boxes.reject().reject();
    window->topForm()->menuItem(QStringLiteral("setupMenuItem"))->click();
    board->graphicsView()->clickMenuItemSlot(8, QPoint());
    // Without this count, a dialog that never opened would print no warnings and the test would
    // pass without having looked at its slots.
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(unmatchedSlots(output.lines()), QStringList());
}

TEST_P(WiringTest, EveryRowOfANewBoardsWiringIsConnected)
{
    makeWindow();
    PcbPage *board = openBoard();
    ASSERT_TRUE(board);
    InteractiveView *view = board->graphicsView();
    MainWidget *main = window.get();
    TopForm *top = window->topForm();
    FunAreaPage *functions = window->funAreaPage(window->currentTab());
    // The schematic is made, and wired, at its first show, or when asked for.
    EXPECT_FALSE(functions->schematicPage());
    // madePage() makes the page if it is not there yet, whereas page() and schematicPage() only
    // report what exists. That is why the check for null above has to come first.
    auto *schematic = qobject_cast<FunAreaSchematicPage *>(functions->madePage(FunSchematic));
    ASSERT_TRUE(schematic);
    PdfView *pdf = schematic->pdfView();
    auto *parts = qobject_cast<PartSearchPage *>(functions->madePage(FunPartSearch));
    auto *resistance = qobject_cast<FunAreaResisPreviewPage *>(functions->madePage(FunResistanceAnalysis));
    // The boot-up page is made, and wired, at its first show.
    EXPECT_FALSE(functions->page(FunBootUpDetection));
    // Until the boot-up page is made, the stack holds another widget at its index, and a show
    // event sent to that widget triggers the making. sendEvent() delivers at once, so the page can
    // be fetched on the next line.
    QShowEvent firstShow;
    QCoreApplication::sendEvent(functions->pageStack()->widget(FunBootUpDetection), &firstShow);
    auto *bootUp = qobject_cast<FunAreaBootUpDetectPage *>(functions->page(FunBootUpDetection));
    auto *notes = qobject_cast<FunAreaFunctionAnnotationPage *>(functions->madePage(FunFunctionAnnotations));
    auto *chips = qobject_cast<HardwareSearchPage *>(functions->madePage(FunHardDiskSearch));
    auto *connections = qobject_cast<JoinPage *>(window->joinStack()->currentWidget());
    // A failed cast leaves a null pointer, and the rows below use each of these six as sender or
    // receiver.
    ASSERT_TRUE(parts && resistance && bootUp && notes && chips && connections);

    using V = InteractiveView;
    // Disconnecting succeeds only for a connection that was made, from that sender to that receiver's slot.
    const struct
    {
        const char *row;
        // Wrapped in a function so that nothing is disconnected while the table is being built.
        // The lambdas capture the local pointers by reference, which is sound because the table is
        // used within this same test.
        std::function<bool()> disconnect;
    } rows[] = {
        {"schematic double click",
            [&] {
                return QObject::disconnect(
                    pdf, &PdfView::pdfViewMouseDClickSignal, main, &MainWidget::pdfViewMouseDClickSlot);
            }},
        {"selection to top bar",
            [&] { return QObject::disconnect(view, &V::selectObjSignals, top, &TopForm::selectObjSlots); }},
        {"search text to top bar",
            [&] { return QObject::disconnect(view, &V::pdfSearchTextSignals, top, &TopForm::pdfSearchTextSlots); }},
        {"schematic locate to board",
            [&] { return QObject::disconnect(pdf, &PdfView::pdfLocatePartNetSignals, view, &V::LocatePartNetSlots); }},
        {"schematic click to board",
            [&] {
                // This signal of the schematic view has two receivers, the board view here and the
                // schematic page in a later row. Each row names its receiver, so taking one
                // connection apart leaves the other to be checked.
                return QObject::disconnect(pdf, &PdfView::locatePartPinNetPdfViewToPcbViewSignals, view,
                    &V::locatePartPinNetPdfViewToPcbViewSlots);
            }},
        {"search text to schematic",
            [&] {
                // The search text fans out to four receivers: the top bar, the schematic, the
                // resistance page and the annotations. Each has a row of its own, so a single
                // missing wire is named in the failure.
                return QObject::disconnect(
                    view, &V::pdfSearchTextSignals, schematic, &FunAreaSchematicPage::pdfSearchTextSlots);
            }},
        {"pin to schematic",
            [&] {
                return QObject::disconnect(
                    view, &V::pdfAccuratePositioningPinSignals, pdf, &PdfView::pdfAccuratePositioningPinSlots);
            }},
        {"double click to function area",
            [&] {
                return QObject::disconnect(
                    view, &V::hideBtnGroupBtnSignals, functions, &FunAreaPage::hideBtnGroupBtnSlot);
            }},
        {"schematic click to schematic page",
            [&] {
                return QObject::disconnect(pdf, &PdfView::locatePartPinNetPdfViewToPcbViewSignals, schematic,
                    &FunAreaSchematicPage::locatePartPinNetPdfViewToPcbViewSlots);
            }},
        {"part search locate",
            [&] {
                return QObject::disconnect(parts, &PartSearchPage::partLocateSignal, main, &MainWidget::partLocateSlot);
            }},
        {"part specs to part search",
            [&] {
                return QObject::disconnect(
                    view, &V::partSpecsSearchSignals, parts, &PartSearchPage::partSpecsSearchSlots);
            }},
        {"pins to resistance page",
            [&] {
                return QObject::disconnect(view, &V::ResistanceAnalysisDataSignals, resistance,
                    &FunAreaResisPreviewPage::loadResistanceAnalysisData);
            }},
        {"search text to resistance page",
            [&] {
                return QObject::disconnect(
                    view, &V::pdfSearchTextSignals, resistance, &FunAreaResisPreviewPage::pdfSearchTextSlots);
            }},
        {"resistance page locate",
            [&] {
                // The resistance page declares its own signal under the same name as the schematic
                // view's. Both end in the same slot of the board view, as does the boot-up page's,
                // so the sender is what tells these rows apart.
                return QObject::disconnect(resistance,
                    &FunAreaResisPreviewPage::locatePartPinNetPdfViewToPcbViewSignals, view,
                    &V::locatePartPinNetPdfViewToPcbViewSlots);
            }},
        {"selection to resistance page",
            [&] {
                return QObject::disconnect(
                    view, &V::selectObjSignals, resistance, &FunAreaResisPreviewPage::selectObjSlots);
            }},
        {"selection to boot-up page",
            [&] {
                return QObject::disconnect(
                    view, &V::selectObjSignals, bootUp, &FunAreaBootUpDetectPage::selectObjSlots);
            }},
        {"boot-up page locate",
            [&] {
                return QObject::disconnect(bootUp, &FunAreaBootUpDetectPage::locatePartPinNetPdfViewToPcbViewSignals,
                    view, &V::locatePartPinNetPdfViewToPcbViewSlots);
            }},
        {"search text to annotations",
            [&] {
                return QObject::disconnect(
                    view, &V::pdfSearchTextSignals, notes, &FunAreaFunctionAnnotationPage::pdfSearchTextSlots);
            }},
        {"selection to annotations",
            [&] {
                return QObject::disconnect(
                    view, &V::selectObjSignals, notes, &FunAreaFunctionAnnotationPage::selectObjSlots);
            }},
        {"storage chip locate",
            [&] {
                // The storage chip page and the part search page share one slot of the main
                // window, again told apart by the sender.
                return QObject::disconnect(
                    chips, &HardwareSearchPage::partLocateSignal, main, &MainWidget::partLocateSlot);
            }},
        {"fault note from the connections panel",
            [&] {
                return QObject::disconnect(connections, &JoinPage::addFaultRemarkSignal, view, &V::FaultRemarkAddSlots);
            }},
    };
    // Every row is tried even after a failure. Checking consumes the connection, so a second row
    // for the same sender, signal, receiver and slot would fail unless the connection had been
    // made twice.
    for (const auto &row : rows)
        EXPECT_TRUE(row.disconnect()) << row.row;
}

TEST_P(WiringTest, EveryTopBarItemActsOnTheWindowOrTheBoardShown)
{
    makeWindow();
    PcbPage *board = openBoard();
    ASSERT_TRUE(board);
    const int number = drawingNumber(QString::fromLatin1(GetParam().board));
    // Held by reference, so the rows below read what each click has just changed in the record
    // itself.
    DrawingInfo &drawing = CKolFunction::nodeInfos[size_t(number)];
    InteractiveView *view = board->graphicsView();
    TopForm *top = window->topForm();
    auto *catalogue = window->findChild<QWidget *>(QStringLiteral("leftWidget"));
    ASSERT_TRUE(catalogue);
    // Each edition keeps its own flag for hidden notes. It is cleared first, so that one click on
    // the label item must turn it to true.
    bool &notesHidden = GetParam().vehicle ? g_hideFaultRemarkItemsCar : g_hideFaultRemarkItems;
    notesHidden = false;
    // The starting state is remembered instead of being forced, since the row only asks whether
    // the click flipped it.
    const bool flyLines = drawing.flyLinesShown;

    // The order of the zoom rows matters, since each builds on the level left by the one before:
    // 0, plus gives 1, minus gives 0, plus gives 1, full view gives 0. The second plus is there so
    // that full view has something to undo. Mirroring is read from the view's horizontal scale,
    // which turns negative.
    const struct
    {
        const char *item;
        std::function<bool()> done; // what the click did, read after it
    } rows[] = {
        {"contentsMenuItem", [&] { return catalogue->isHidden(); }},
        {"labelMenultem", [&] { return notesHidden; }},
        {"zoomPlusMenuItem", [&] { return drawing.zoomLevel == 1; }},
        {"zoomMinusMenuItem", [&] { return drawing.zoomLevel == 0; }},
        {"zoomPlusMenuItem", [&] { return drawing.zoomLevel == 1; }},
        {"fullViewMenuItem", [&] { return drawing.zoomLevel == 0; }},
        {"mirrorMenuItem", [&] { return view->transform().m11() < 0; }},
        {"flyLineMenuItem", [&] { return drawing.flyLinesShown != flyLines; }},
    };
    // The zoom rows compare with exact levels, so the count has to start from 0 whatever level
    // opening the board left.
    drawing.zoomLevel = 0;
    for (const auto &row : rows) {
        MenuItem *item = top->menuItem(QString::fromLatin1(row.item));
        ASSERT_TRUE(item) << row.item;
        item->click();
        EXPECT_TRUE(row.done()) << row.item;
    }

    // The settings item is kept out of the table because it opens a dialog, which needs an answer
    // waiting before the click.
    ModalBoxAnswerer boxes;
    boxes.reject();
    top->menuItem(QStringLiteral("setupMenuItem"))->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().className, QStringLiteral("SettingsDialog"));
}

TEST_P(WiringTest, ATabsCloseButtonClosesItsTab)
{
    makeWindow();
    ASSERT_TRUE(openBoard());
    // Tab 0 is there before the board is opened, so the board is tab 1; closing it must leave one
    // tab and make tab 0 current again.
    ASSERT_EQ(window->tabCount(), 2);
    window->tab(1)->closeButton()->click();
    EXPECT_EQ(window->tabCount(), 1);
    EXPECT_EQ(window->currentTab(), 0);
}

// The last argument names each run after its edition, as in
// "BothEditions/WiringTest.ATabsCloseButtonClosesItsTab/phone". GoogleTest needs these names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    BothEditions, WiringTest, ::testing::ValuesIn(editions), [](const auto &info) { return info.param.name; });

// A picture board shows the board view's menu as a board does, and its entries open their dialogs there too.
TEST_F(ShellFixture, APictureBoardsMenuOpensTheFeedbackAndNoteDialogs)
{
    makeWindow();
    window->doTreeItemDoubleClicked(drawingNumber(QStringLiteral("IDS_IPHONE_12_maintenance_materials")), QString());
    auto *picture = qobject_cast<LayoutImagePage *>(window->leftPage(window->currentTab()));
    ASSERT_TRUE(picture);
    InteractiveView *view = picture->boardView();

    ModalBoxAnswerer boxes;
    boxes.reject().reject();
    view->clickMenuItemSlot(8, QPoint());
    FaultRemark note;
    note.remarkType = FaultRemark::PartNote;
    note.remarkObj = {QStringLiteral("U1")};
    // Starts at a value that rejecting does not give. QDialog::Rejected is 0, so reading 0
    // afterwards shows that the handler wrote the dialog's result through the pointer before the
    // emit returned.
    int result = -1;
    emit view->faultNoteDialogRequested(picture->drawingIndex(), &note, &result);
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].className, QStringLiteral("SubmitFeedbackDialog"));
    EXPECT_EQ(boxes.boxes()[1].className, QStringLiteral("FaultNotesAddDialog"));
    EXPECT_EQ(result, 0);
}

// The schematic is made at its first show: the pin that the board located and the part it searched while the
// schematic was not made yet show as it is made, the last pin of them.
TEST_F(ShellFixture, ASchematicMadeLateShowsWhatTheBoardSentBefore)
{
    g_funAreaShowMode = 0;
    makeWindow();
    window->resize(1600, 900);
    window->show();
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    auto *board = qobject_cast<PcbPage *>(window->leftPage(window->currentTab()));
    ASSERT_TRUE(board);
    FunAreaPage *functions = window->funAreaPage(window->currentTab());
    ASSERT_FALSE(functions->schematicPage());
    InteractiveView *view = board->graphicsView();
    // The two pins differ in page and rectangle, so the checks can tell which of them the
    // schematic took.
    KolSite first;
    first.page = 1;
    first.rect = QRect(10, 10, 20, 20);
    KolSite last;
    last.page = 2;
    last.rect = QRect(30, 40, 20, 20);
    // The search is sent between the two pins to show that pin and text are kept separately: the
    // later pin replaces the first one but does not wipe out the text.
    emit view->pdfAccuratePositioningPinSignals(first, QStringLiteral("1"));
    emit view->pdfSearchTextSignals(QStringLiteral("NoSuchPartAnywhere"), true);
    emit view->pdfAccuratePositioningPinSignals(last, QStringLiteral("2"));
    functions->button(FunSchematic)->click();
    FunAreaSchematicPage *schematic = functions->schematicPage();
    ASSERT_TRUE(schematic);
    // Page 2 has to exist even when pages are counted from zero, or the located page below could
    // not be 2.
    ASSERT_GT(schematic->pdfView()->pageCount(), 2);
    EXPECT_EQ(schematic->pdfView()->locatedPage(), 2);
    EXPECT_EQ(schematic->pdfView()->locatedRect(), QRectF(last.rect));
    EXPECT_TRUE(schematic->resultLabel()->text().contains(QStringLiteral("NoSuchPartAnywhere")));
    // From then on the board reaches it at once.
    emit view->pdfAccuratePositioningPinSignals(first, QStringLiteral("1"));
    // Going back to the first pin makes the page change from 2 to 1, which a schematic that only
    // replayed the stored pin would not show.
    EXPECT_EQ(schematic->pdfView()->locatedPage(), 1);
}
