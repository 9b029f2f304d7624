#pragma once

#include <QList>
#include <QMargins>
#include <QPdfView>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A word of a page text that names a part or a net, with where it stands on the page.
struct PdfWordRect
{
    int page = 0;
    bool isNet = false;
    QString name;
    QRectF rect; // in page points
};

// What the text pass found on one page.
struct PdfPageText
{
    int page = 0;
    QList<PdfWordRect> words;
    QStringList tokens;
    QString text;
};

// Where one page stands on the screen.
struct PdfPageGeometry
{
    QSizeF pageSize; // in points; A4 when the document gives no size
    QRect documentRect; // in document pixels
    QRect viewportRect; // in viewport pixels: documentRect less the scroll position
};

// What decides where a QPdfView in multi-page mode draws its pages.
struct PdfLayoutInput
{
    QList<QSizeF> pointSizes;
    QPdfView::ZoomMode zoomMode = QPdfView::ZoomMode::Custom;
    qreal zoomFactor = 1.0;
    qreal screenResolution = 1.0; // logical DPI of the primary screen / 72
    QSize viewportSize;
    int pageSpacing = 0;
    QMargins documentMargins;
};

// The page rectangles in document pixels, as the view itself lays them out in its fit-to-width and custom
// modes: each page's size in pixels rounded, then fitted to the width or scaled by the zoom; pages stacked
// top down with the spacing between them, each centred in the wider of the column and the viewport.
QList<QRect> layoutPdfPages(const PdfLayoutInput &input);

// The page's size in points, or A4 for a page of no size.
void setPdfPageBox(PdfPageGeometry &page, QSizeF pointSize);
// Where the page stands in the viewport at a scroll position.
void updatePdfPageViewport(PdfPageGeometry &page, QPoint scroll);

// Mapping between viewport pixels and page points. A page is drawn scaled to its rectangle, so its two
// directions may scale a hair apart.
QPointF pdfDeviceToPage(const PdfPageGeometry &page, QPointF device);
QPointF pdfPageToDevice(const PdfPageGeometry &page, QPointF point);
QRectF pdfPageRectToDevice(const PdfPageGeometry &page, const QRectF &rect);
