/*
 * Computes where each PDF page is drawn and converts between viewport pixels and page points. A
 * page's geometry takes three steps: layoutPdfPages gives the document rectangle, setPdfPageBox
 * the size in points, and updatePdfPageViewport the viewport rectangle, which has to be renewed
 * after each scroll. The mappings read just the last two.
 */
#include "schematic/pdf/PdfPageGeometry.h"

#include <algorithm>

QList<QRect> layoutPdfPages(const PdfLayoutInput &input)
{
    const QMargins &margins = input.documentMargins;
    QList<QRect> pages;
    pages.reserve(input.pointSizes.size());
    int columnWidth = 0;
    for (const QSizeF &points : input.pointSizes) {
        // Rounding to whole pixels comes before fitting: at 4/3 pixels per point a 595 x 842 page
        // becomes 793 x 1123, and 988 available pixels then make it 988 x 1399.
        QSize size = QSizeF(points * input.screenResolution).toSize();
        if (input.zoomMode == QPdfView::ZoomMode::FitToWidth) {
            const int available = input.viewportSize.width() - margins.left() - margins.right();
            if (size.width() > 0)
                size *= qreal(available) / qreal(size.width());
        } else {
            size = QSizeF(points * input.screenResolution * input.zoomFactor).toSize();
        }
        columnWidth = std::max(columnWidth, size.width());
        pages.append(QRect(QPoint(0, 0), size));
    }
    columnWidth += margins.left() + margins.right();
    int y = margins.top();
    for (QRect &page : pages) {
        // Centring needs the finished column width, hence this second pass.
        page.moveTopLeft(QPoint((std::max(columnWidth, input.viewportSize.width()) - page.width()) / 2, y));
        y += page.height() + input.pageSpacing;
    }
    return pages;
}

void setPdfPageBox(PdfPageGeometry &page, QSizeF pointSize)
{
    // A zero size would make pdfPageToDevice divide by zero.
    const bool sized = pointSize.width() > 0 && pointSize.height() > 0;
    page.pageSize = sized ? pointSize : QSizeF(8.26771653543307 * 72, 11.69291338582677 * 72);
}

void updatePdfPageViewport(PdfPageGeometry &page, QPoint scroll)
{
    page.viewportRect = page.documentRect.translated(-scroll);
}

QPointF pdfDeviceToPage(const PdfPageGeometry &page, QPointF device)
{
    const QRect &r = page.viewportRect;
    // An empty rectangle would divide by zero; it gives the page origin instead.
    if (r.isEmpty())
        return {};
    return QPointF((device.x() - r.x()) * page.pageSize.width() / r.width(),
        (device.y() - r.y()) * page.pageSize.height() / r.height());
}

QPointF pdfPageToDevice(const PdfPageGeometry &page, QPointF point)
{
    const QRect &r = page.viewportRect;
    return QPointF(
        r.x() + point.x() * r.width() / page.pageSize.width(), r.y() + point.y() * r.height() / page.pageSize.height());
}

QRectF pdfPageRectToDevice(const PdfPageGeometry &page, const QRectF &rect)
{
    return QRectF(pdfPageToDevice(page, rect.topLeft()), pdfPageToDevice(page, rect.bottomRight())).normalized();
}
