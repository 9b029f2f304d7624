// What the main window tells the repair-knowledge pages of a drawing tab, and what they ask of it.
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"

#include "boardview/view/InteractiveView.h"
#include "knowledge/notes/FunAreaFaultLocationPage.h"
#include "knowledge/search/FunAreaFullWordBankPage.h"
#include "knowledge/search/FunAreaFunctionAnnotationPage.h"
#include "knowledge/search/HardwareSearchPage.h"
#include "knowledge/search/PartSearchPage.h"
#include "widgets/FunArea.h"

// Wires one tab's knowledge pages. whenMade connects at once where the page exists and otherwise
// waits for pageMade, so wiring makes no page. Run it once for a function area: a second run would
// connect the signals twice and each slot would run twice.
void MainWidget::wireKnowledgePages(FunAreaPage *functions)
{
    // The page type must match the index: on a mismatch the qobject_cast in whenMade gives null,
    // and nothing is connected or reported.
    functions->whenMade<FunAreaFaultLocationPage>(FunFaultLocation, this, [this](FunAreaFaultLocationPage *fault) {
        connect(fault, &FunAreaFaultLocationPage::partNetLocateRequested, this, &MainWidget::locatePartNet);
        connect(fault, &FunAreaFaultLocationPage::showModeToggleRequested, this, &MainWidget::toggleFunAreaShowState);
    });
    functions->whenMade<PartSearchPage>(FunPartSearch, this, [this](PartSearchPage *parts) {
        connect(parts, &PartSearchPage::partLocateSignal, this, &MainWidget::partLocateSlot);
        connect(parts, &PartSearchPage::showModeToggleRequested, this, &MainWidget::toggleFunAreaShowState);
    });
    functions->whenMade<HardwareSearchPage>(FunHardDiskSearch, this, [this](HardwareSearchPage *chips) {
        connect(chips, &HardwareSearchPage::partLocateSignal, this, &MainWidget::partLocateSlot);
        connect(chips, &HardwareSearchPage::showModeToggleRequested, this, &MainWidget::toggleFunAreaShowState);
    });
    functions->whenMade<FunAreaFullWordBankPage>(FunFullWordBank, this, [this](FunAreaFullWordBankPage *bank) {
        connect(bank, &FunAreaFullWordBankPage::showModeToggleRequested, this, &MainWidget::toggleFunAreaShowState);
    });
}

// Board signals may come before their page exists, so they go through deliver, which keeps the
// last sending, where whenMade would lose it.
void MainWidget::wireKnowledgeBoard(InteractiveView *view, FunAreaPage *functions)
{
    using Notes = FunAreaFunctionAnnotationPage;
    // This and the next call are separate deliveries: after text A, a selection and text B, the
    // selection and B are kept, and A is dropped.
    functions->deliver(
        FunFunctionAnnotations, view, &InteractiveView::pdfSearchTextSignals, &Notes::pdfSearchTextSlots);
    functions->deliver(FunFunctionAnnotations, view, &InteractiveView::selectObjSignals, &Notes::selectObjSlots);
    // A search from the board does not make the part page; it waits there until the page is made.
    functions->deliver(
        FunPartSearch, view, &InteractiveView::partSpecsSearchSignals, &PartSearchPage::partSpecsSearchSlots);
}
