#include "shell/FunctionPages.h"

#include "account/CommunityPages.h"
#include "boardview/pages/FunArealDeviceMirroringPage.h"
#include "knowledge/ai/FunAreaAIQuestionAnswerPage.h"
#include "knowledge/crash/FunAreaCrashAnalyPage.h"
#include "knowledge/notes/FunAreaFaultLocationPage.h"
#include "knowledge/search/FunAreaFullWordBankPage.h"
#include "knowledge/search/FunAreaFunctionAnnotationPage.h"
#include "knowledge/search/HardwareSearchPage.h"
#include "knowledge/search/PartSearchPage.h"
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"
#include "pages/chiptest/FunAreaCDPage.h"
#include "pages/chiptest/FunAreaChipDetectPage.h"
#include "pages/chiptest/FunAreaElectronMicroscopyPage.h"
#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/FunAreaSignalDetectPage.h"
#include "schematic/model3d/FunArea3DWiringHarness.h"
#include "schematic/pages/FunAreaSchematicPage.h"
#include "widgets/FunArea.h"

#include <QVBoxLayout>

#include <iterator>

namespace {

template<typename Page> QWidget *make()
{
    return new Page;
}

QWidget *notYetWritten()
{
    return new QWidget;
}

// Index order; the comments name the pages that take the empty rows.
const FunctionPageRow rows[] = {
    {make<FunAreaSchematicPage>, true, false, false},
    {make<FunAreaResisPreviewPage>, true, true, false},
    {notYetWritten, false, false, false}, // digital detection: an empty page by design
    {make<FunAreaCrashAnalyPage>, true, false, false},
    {make<FunAreaFaultLocationPage>, true, true, false},
    {make<PartSearchPage>, true, false, false},
    {make<HardwareSearchPage>, true, true, false}, // bound: its buy links name the drawing's model
    {make<FunAreaBootUpDetectPage>, true, true, true}, // its plot and tool links wait for the first show
    {make<FunAreaSignalDetectPage>, true, true, false},
    {make<FunAreaChipDetectPage>, true, true, true},
    {make<FunAreaElectronMicroscopyPage>, false, false, true},
    {make<FunAreaFullWordBankPage>, true, true, false},
    {make<FunAreaCDPage>, true, true, true},
    {make<FunArealDeviceMirroringPage>, false, false, false},
    {make<FunAreaCommunityPage>, true, false, false},
    {make<FunAreaAIQuestionAnswerPage>, true, false, false},
    {make<FunAreaFunctionAnnotationPage>, true, false, false},
    {make<FunArea3DWiringHarness>, true, false, true},
};

static_assert(std::size(rows) == FunCustomisation);

} // namespace

const FunctionPageRow *functionPageRow(int index)
{
    return index >= 0 && index < int(std::size(rows)) ? &rows[index] : nullptr;
}

const QList<int> &functionPageBindingOrder()
{
    static const QList<int> order = {FunBootUpDetection, FunChipDetection, FunSchematic, FunChargeDetection,
        FunPartSearch, FunHardDiskSearch, FunFaultLocation, FunSignalDetection, FunFullWordBank, FunRepairCommunity,
        FunCrashAnalysis, FunResistanceAnalysis, FunAIQuestions, FunFunctionAnnotations, FunWiringHarness3D};
    return order;
}

DeferredFunctionPage::DeferredFunctionPage(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void DeferredFunctionPage::setIndex(int drawingIndex)
{
    m_drawingIndex = drawingIndex;
    m_bound = true;
}

void DeferredFunctionPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_page)
        return;
    m_page = functionPageRow(m_index)->make();
    layout()->addWidget(m_page);
    if (auto *page = dynamic_cast<FunctionPage *>(m_page); page && m_bound)
        page->setIndex(m_drawingIndex);
    emit made(m_page);
}
