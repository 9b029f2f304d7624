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

#include <QPointer>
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
// Every page is made when it is first shown, or asked for: a tab opens with only the page it shows.
const FunctionPageRow rows[] = {
    {make<FunAreaSchematicPage>, true, false, true},
    {make<FunAreaResisPreviewPage>, true, true, true},
    {notYetWritten, false, false, false}, // digital detection: an empty page by design
    {make<FunAreaCrashAnalyPage>, true, false, true},
    {make<FunAreaFaultLocationPage>, true, true, true},
    {make<PartSearchPage>, true, false, true},
    {make<HardwareSearchPage>, true, true, true}, // bound: its buy links name the drawing's model
    {make<FunAreaBootUpDetectPage>, true, true, true},
    {make<FunAreaSignalDetectPage>, true, true, true},
    {make<FunAreaChipDetectPage>, true, true, true},
    {make<FunAreaElectronMicroscopyPage>, false, false, true},
    {make<FunAreaFullWordBankPage>, true, true, true},
    {make<FunAreaCDPage>, true, true, true},
    {make<FunArealDeviceMirroringPage>, false, false, true},
    {make<FunAreaCommunityPage>, true, false, true},
    {make<FunAreaAIQuestionAnswerPage>, true, false, true},
    {make<FunAreaFunctionAnnotationPage>, true, false, true},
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
    make();
}

QWidget *DeferredFunctionPage::make()
{
    // A page's making may wait for a server and handle events meanwhile: a second show makes no second page,
    // and the page is reachable only once whole.
    if (m_page || m_making)
        return m_page;
    m_making = true;
    const QPointer<DeferredFunctionPage> self(this);
    QWidget *made = functionPageRow(m_index)->make();
    if (!self) {
        delete made;
        return nullptr;
    }
    if (const FunAreaEntry *entry = funAreaEntry(m_index); entry && entry->pageObjectName)
        made->setObjectName(QString::fromLatin1(entry->pageObjectName));
    layout()->addWidget(made);
    if (auto *page = dynamic_cast<FunctionPage *>(made); page && m_bound)
        page->setIndex(m_drawingIndex);
    m_making = false;
    m_page = made;
    emit this->made(m_page);
    return m_page;
}
