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

void MainWidget::wireKnowledgePages(FunAreaPage *functions)
{
    const auto page = [functions](int index) { return functions->page(index); };
    if (auto *fault = qobject_cast<FunAreaFaultLocationPage *>(page(FunFaultLocation))) {
        connect(fault, &FunAreaFaultLocationPage::partNetLocateRequested, this, &MainWidget::locatePartNet);
        connect(fault, &FunAreaFaultLocationPage::showModeToggleRequested, this, &MainWidget::toggleFunAreaShowState);
    }
    if (auto *parts = qobject_cast<PartSearchPage *>(page(FunPartSearch))) {
        connect(parts, &PartSearchPage::partLocateSignal, this, &MainWidget::partLocateSlot);
        connect(parts, &PartSearchPage::showModeToggleRequested, this, &MainWidget::toggleFunAreaShowState);
    }
    if (auto *chips = qobject_cast<HardwareSearchPage *>(page(FunHardDiskSearch))) {
        connect(chips, &HardwareSearchPage::partLocateSignal, this, &MainWidget::partLocateSlot);
        connect(chips, &HardwareSearchPage::showModeToggleRequested, this, &MainWidget::toggleFunAreaShowState);
    }
    if (auto *bank = qobject_cast<FunAreaFullWordBankPage *>(page(FunFullWordBank)))
        connect(bank, &FunAreaFullWordBankPage::showModeToggleRequested, this, &MainWidget::toggleFunAreaShowState);
}

void MainWidget::wireKnowledgeBoard(InteractiveView *view, FunAreaPage *functions)
{
    if (auto *notes = qobject_cast<FunAreaFunctionAnnotationPage *>(functions->page(FunFunctionAnnotations))) {
        connect(
            view, &InteractiveView::pdfSearchTextSignals, notes, &FunAreaFunctionAnnotationPage::pdfSearchTextSlots);
        connect(view, &InteractiveView::selectObjSignals, notes, &FunAreaFunctionAnnotationPage::selectObjSlots);
    }
    if (auto *parts = qobject_cast<PartSearchPage *>(functions->page(FunPartSearch)))
        connect(view, &InteractiveView::partSpecsSearchSignals, parts, &PartSearchPage::partSpecsSearchSlots);
}
