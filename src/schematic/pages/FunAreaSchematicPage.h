#pragma once

#include "schematic/pages/DocumentPage.h"
#include "widgets/FunArea.h"

class PdfView;

// The first page of a drawing's function area: the drawing's schematic with its tool bar and result panel. The
// board view sends the parts clicked there to its search, and the names clicked in the schematic come back to
// its search line.
class FunAreaSchematicPage : public DocumentPage, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaSchematicPage(QWidget *parent = nullptr);
    ~FunAreaSchematicPage() override;

    void setIndex(int drawingIndex) override;
    // Loads the drawing's schematic; a drawing without one leaves the page controls as they are.
    void loadData(int drawingIndex);

    PdfView *pdfView() const { return m_pdfView; }
    int drawingIndex() const { return m_drawingIndex; }

private:
    PdfView *m_pdfView;
    int m_drawingIndex = -1;
};
