/*
 * Builds the schematic page with its result panel hidden at first, and turns the outcome of a
 * document load into either a page count or a failure message.
 */
#include "schematic/pages/FunAreaSchematicPage.h"

#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/pdf/PdfView.h"

#include <QDebug>

FunAreaSchematicPage::FunAreaSchematicPage(QWidget *parent)
    : DocumentPage(Form::Schematic, new PdfView, parent), m_pdfView(static_cast<PdfView *>(documentView()))
{
    FunctionTrace trace(QStringLiteral("FunAreaSchematicPage::FunAreaSchematicPage"));
    setObjectName(QStringLiteral("FunAreaSchematicPage"));
    resize(706, 528);
    setUpControls();
    m_pdfBoxLeftWidget->hide();
}

FunAreaSchematicPage::~FunAreaSchematicPage()
{
    FunctionTrace trace(QStringLiteral("FunAreaSchematicPage::~FunAreaSchematicPage"));
    qDebug() << "~FunAreaSchematicPage";
}

void FunAreaSchematicPage::setIndex(int drawingIndex)
{
    // Only records the number; loadData works from its own argument and leaves this one untouched.
    m_drawingIndex = drawingIndex;
}

void FunAreaSchematicPage::loadData(int drawingIndex)
{
    FunctionTrace trace(QStringLiteral("FunAreaSchematicPage::loadData"));
    // With 10 nodeInfos, a failed load of 9 shows the message, while -1 or 10 changes nothing
    // here.
    if (m_pdfView->loadData(drawingIndex, true))
        showPageCount();
    else if (drawingIndex >= 0 && size_t(drawingIndex) < CKolFunction::nodeInfos.size())
        showFailure(tr("原理图文件已损坏或无法读取。"));
}
