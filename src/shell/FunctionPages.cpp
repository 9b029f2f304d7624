#include "shell/FunctionPages.h"

#include "account/CommunityPages.h"
#include "boardview/pages/FunArealDeviceMirroringPage.h"
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"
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
    {notYetWritten, true, true, false}, // resistance analysis
    {notYetWritten, false, false, false}, // digital detection: an empty page by design
    {notYetWritten, true, false, false}, // crash analysis
    {notYetWritten, true, true, false}, // fault location
    {notYetWritten, true, false, false}, // part search
    {notYetWritten, false, true, false}, // hard-disk search
    {make<FunAreaBootUpDetectPage>, true, true, false},
    {notYetWritten, true, true, false}, // signal detection
    {notYetWritten, true, true, false}, // chip detection
    {notYetWritten, false, false, false}, // microscope
    {notYetWritten, true, true, false}, // full word bank
    {notYetWritten, true, true, false}, // charge detection
    {make<FunArealDeviceMirroringPage>, false, false, false},
    {make<FunAreaCommunityPage>, true, false, false},
    {notYetWritten, true, false, false}, // AI questions
    {notYetWritten, true, false, false}, // function annotations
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
        FunPartSearch, FunFaultLocation, FunSignalDetection, FunFullWordBank, FunRepairCommunity, FunCrashAnalysis,
        FunResistanceAnalysis, FunAIQuestions, FunFunctionAnnotations, FunWiringHarness3D};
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
}
