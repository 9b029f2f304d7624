#include "schematic/pdf/PdfDocumentView.h"

#include "core/base/Log.h"
#include "datafiles/Documents.h"
#include "datafiles/DrawingInfo.h"
#include "widgets/ScrollArea.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfPageRenderer>
#include <QPdfSelection>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int OverlayThickness = 6;
// A press and release this close together (|dx| + |dy|) are a click, not a drag.
constexpr int ClickTolerance = 2;

bool sameLayout(const PdfLayoutInput &a, const PdfLayoutInput &b)
{
    return a.zoomMode == b.zoomMode && a.zoomFactor == b.zoomFactor && a.viewportSize == b.viewportSize
        && a.pageSpacing == b.pageSpacing && a.documentMargins == b.documentMargins
        && a.pointSizes.size() == b.pointSizes.size();
}

} // namespace

PdfDocumentView::PdfDocumentView(QWidget *parent)
    : QPdfView(parent)
    // The base view takes its resolution from the primary screen when it is built, and so do the overlays.
    , m_screenResolution(QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0)
{
    setAttribute(Qt::WA_MouseTracking);
    viewport()->setMouseTracking(true);
    setPageMode(PageMode::MultiPage);
    setZoomMode(ZoomMode::Custom);
    setPageSpacing(0);
    setDocumentMargins(QMargins(0, 0, 0, 0));
    if (auto *renderer = findChild<QPdfPageRenderer *>()) {
        connect(renderer, &QPdfPageRenderer::pageRendered, this,
            [this](int page, QSize imageSize) { pageRendered(page, imageSize); });
    }
}

// The base view keeps whatever picture of a page the renderer delivers and draws it scaled to the page's place;
// it asks again only for a page without one. A page asked for before the view last changed size or zoom
// arrives afterwards at its old size and would stay coarse until the next change: the shown pages are asked for
// again. A size that comes back once more for the same layout is what the base view asks for and is kept.
namespace {

bool drawnAtSize(QSize picture, QSize wanted)
{
    return qAbs(picture.width() - wanted.width()) <= 1 && qAbs(picture.height() - wanted.height()) <= 1;
}

} // namespace

bool PdfDocumentView::shownPagesSharp() const
{
    for (int page = 0; page < pageCount(); ++page) {
        const PdfPageGeometry place = geometryOf(page, true);
        if (place.viewportRect.intersects(viewport()->rect())
            && !drawnAtSize(m_pictureSizes.value(page), place.documentRect.size() * devicePixelRatioF()))
            return false;
    }
    return true;
}

void PdfDocumentView::pageRendered(int page, QSize imageSize)
{
    m_pictureSizes.insert(page, imageSize);
    const QRect place = geometryOf(page, true).documentRect;
    if (place.isEmpty() || drawnAtSize(imageSize, place.size() * devicePixelRatioF()))
        return;
    if (!sameLayout(m_outdatedFor, m_layoutMadeFor)) {
        m_outdatedPictures.clear();
        m_outdatedFor = m_layoutMadeFor;
    }
    if (m_outdatedPictures.value(page) == imageSize)
        return;
    m_outdatedPictures.insert(page, imageSize);
    if (m_renderAgainQueued)
        return;
    m_renderAgainQueued = true;
    QMetaObject::invokeMethod(this, &PdfDocumentView::renderShownPagesAgain, Qt::QueuedConnection);
}

void PdfDocumentView::renderShownPagesAgain()
{
    m_renderAgainQueued = false;
    // A change of the spacing, and back, is the base view's one way to forget its pictures.
    const int spacing = pageSpacing();
    setPageSpacing(spacing + 1);
    setPageSpacing(spacing);
}

PdfDocumentView::~PdfDocumentView()
{
    m_stop = true;
    m_textPass.waitForFinished();
    // Handlers of the page around the view must not run while it goes.
    disconnect(pageNavigator(), nullptr, nullptr, nullptr);
    setDocument(nullptr);
    // The base view's renderer leaves its render thread behind when it goes in the threaded mode; switching it to
    // the single-threaded mode first ends and frees that thread.
    if (auto *renderer = findChild<QPdfPageRenderer *>())
        renderer->setRenderMode(QPdfPageRenderer::RenderMode::SingleThreaded);
}

int PdfDocumentView::pageCount() const
{
    return m_document ? m_document->pageCount() : 0;
}

std::optional<QByteArray> PdfDocumentView::readDrawingDocument(int drawingIndex, bool schematic)
{
    if (drawingIndex < 0 || size_t(drawingIndex) >= CKolFunction::nodeInfos.size())
        return std::nullopt;
    DrawingInfo &record = CKolFunction::nodeInfos[size_t(drawingIndex)];
    record.documentView = this;
    int length = 0;
    QString error;
    const std::unique_ptr<QByteArray> bytes(
        CKolFileRW::openJmpf(schematic ? record.secondDocumentName : record.firstDocumentName, &length, &error));
    if (!bytes) {
        qDebug().noquote() << error;
        return std::nullopt;
    }
    return std::move(*bytes);
}

QList<SearchItem> PdfDocumentView::namedRects(const DrawingInfo &drawing, const QString &text)
{
    QList<SearchItem> found;
    for (const QList<SearchItem> *list : {&drawing.partRects, &drawing.netRects}) {
        for (const SearchItem &item : *list) {
            if (item.text == text)
                found.append(item);
        }
    }
    return found;
}

bool PdfDocumentView::openDocument(QByteArray bytes)
{
    m_pictureSizes.clear();
    m_bytes = std::move(bytes);
    m_buffer.setBuffer(&m_bytes);
    if (m_buffer.open(QIODevice::ReadOnly)) {
        m_document = std::make_unique<QPdfDocument>();
        m_document->load(&m_buffer);
        setPageMode(PageMode::MultiPage);
        setDocument(m_document.get());
        setZoomMode(ZoomMode::FitToWidth);
        m_zoomFactor = 1.0;
    }
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    createOverlayScrollBars();
    m_loaded = m_document && m_document->status() == QPdfDocument::Status::Ready;
    {
        const QMutexLocker lock(&m_textMutex);
        m_pageTexts.clear();
        for (int page = 0; page < pageCount(); ++page)
            m_pageTexts.append(PdfPageText {page, {}, {}, {}});
        m_textRead = QList<bool>(pageCount(), false);
    }
    return m_loaded;
}

void PdfDocumentView::updatePageGeometry() const
{
    PdfLayoutInput input;
    input.zoomMode = zoomMode();
    input.zoomFactor = zoomFactor();
    input.screenResolution = m_screenResolution;
    input.viewportSize = viewport()->size();
    input.pageSpacing = pageSpacing();
    input.documentMargins = documentMargins();
    if (m_pointSizes.size() != pageCount()) {
        m_pointSizes.clear();
        for (int page = 0; page < pageCount(); ++page)
            m_pointSizes.append(m_document->pagePointSize(page));
    }
    input.pointSizes = m_pointSizes;
    if (m_documentRects.size() == pageCount() && sameLayout(input, m_layoutMadeFor))
        return;
    m_documentRects = m_loaded ? layoutPdfPages(input) : QList<QRect>();
    m_layoutMadeFor = input;
}

PdfPageGeometry PdfDocumentView::pageGeometry(int page) const
{
    return geometryOf(page, true);
}

int PdfDocumentView::pageAt(QPoint viewportPoint) const
{
    return pageAtPoint(viewportPoint, true);
}

int PdfDocumentView::topPageInSight() const
{
    updatePageGeometry();
    const int top = verticalScrollBar()->value() + viewport()->height() / 10;
    const auto page = std::find_if(
        m_documentRects.cbegin(), m_documentRects.cend(), [top](const QRect &rect) { return rect.bottom() >= top; });
    if (page != m_documentRects.cend())
        return int(page - m_documentRects.cbegin());
    return m_documentRects.isEmpty() ? -1 : int(m_documentRects.size()) - 1;
}

PdfPageGeometry PdfDocumentView::geometryOf(int page, bool refresh) const
{
    if (refresh)
        updatePageGeometry();
    if (page < 0 || page >= m_documentRects.size())
        return {};
    PdfPageGeometry geometry;
    setPdfPageBox(geometry, m_pointSizes[page]);
    geometry.documentRect = m_documentRects[page];
    updatePdfPageViewport(geometry, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
    return geometry;
}

int PdfDocumentView::pageAtPoint(QPoint viewportPoint, bool refresh) const
{
    if (refresh)
        updatePageGeometry();
    const QPoint point = viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Pages are stacked top down: the last page that starts above the point is the one it may be on.
    const auto after = std::upper_bound(m_documentRects.cbegin(), m_documentRects.cend(), point.y(),
        [](int y, const QRect &rect) { return y < rect.top(); });
    if (after == m_documentRects.cbegin())
        return -1;
    const auto page = after - 1;
    return page->contains(point) ? int(page - m_documentRects.cbegin()) : -1;
}

QSize PdfDocumentView::documentSize() const
{
    return QSize(horizontalScrollBar()->maximum(), verticalScrollBar()->maximum()) + viewport()->size();
}

double PdfDocumentView::shownZoomFactor() const
{
    const int page = std::max(0, pageNavigator()->currentPage());
    const PdfPageGeometry geometry = pageGeometry(page);
    if (geometry.documentRect.isEmpty())
        return m_zoomFactor;
    return geometry.documentRect.width() / (geometry.pageSize.width() * m_screenResolution);
}

void PdfDocumentView::scrollTo(QPointF documentPoint)
{
    horizontalScrollBar()->setValue(qRound(documentPoint.x()));
    verticalScrollBar()->setValue(qRound(documentPoint.y()));
}

void PdfDocumentView::scrollBy(int dx, int dy)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

void PdfDocumentView::zoomAt(double factor, const QPointF &anchor)
{
    if (!m_loaded)
        return;
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int page = pageAt(anchor.toPoint());
    const QPointF point = page >= 0 ? pdfDeviceToPage(pageGeometry(page), anchor) : QPointF();
    const QSizeF before = documentSize();
    m_zoomFactor = factor;
    setZoomMode(ZoomMode::Custom);
    setZoomFactor(factor);
    const QPointF now(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (page >= 0) {
        scrollTo(now + pdfPageToDevice(pageGeometry(page), point) - anchor);
    } else if (!before.isEmpty()) {
        // Between or beside the pages: the same share of the document stays under the anchor.
        const QSizeF after = documentSize();
        const QPointF under = scroll + anchor;
        scrollTo(
            QPointF(under.x() * after.width() / before.width(), under.y() * after.height() / before.height()) - anchor);
    }
    viewport()->update();
}

void PdfDocumentView::zoomActualSize()
{
    zoomAt(1.0, QRectF(viewport()->rect()).center());
}

void PdfDocumentView::zoomFitWidth()
{
    const PdfPageGeometry last = pageGeometry(pageCount() - 1);
    if (last.pageSize.isEmpty())
        return;
    zoomAt(viewport()->width() / last.pageSize.width() / m_screenResolution, QRectF(viewport()->rect()).center());
}

void PdfDocumentView::locateByRectFixZoom(int page, const QRectF &rect)
{
    FunctionTrace trace(QLatin1String(metaObject()->className()) + QStringLiteral("::locateByRectFixZoom"));
    const PdfPageGeometry geometry = pageGeometry(page);
    if (geometry.documentRect.isEmpty())
        return;
    const QRect device = pdfPageRectToDevice(geometry, rect).toRect();
    const int x = device.x(), y = device.y(), w = device.width(), h = device.height();
    const int W = viewport()->width(), H = viewport()->height();
    int dy = 0;
    if (y < 2 * H / 5)
        dy = y - 2 * H / 5;
    else if (y + h > 3 * H / 5)
        dy = std::min(y + h / 2 - 2 * H / 5, y + h - 3 * H / 5);
    int dx = 0;
    const int centre = x + w / 2 - W / 2;
    if (x < 0)
        dx = std::max(centre, geometry.viewportRect.x());
    else if (x + w >= W)
        dx = std::min(centre, geometry.viewportRect.x() + geometry.viewportRect.width() - W);
    scrollBy(dx, dy);
    viewport()->update();
}

void PdfDocumentView::locateByRectFixZoom(const KolSite &site)
{
    locateByRectFixZoom(site.page, QRectF(site.rect));
}

void PdfDocumentView::locateSearchItem(const SearchItem &item)
{
    FunctionTrace trace(QLatin1String(metaObject()->className()) + QStringLiteral("::locateSearchItem"));
    if (!m_loaded || item.page < 0 || item.page >= pageCount())
        return;
    if (m_zoomFactor <= 1.001)
        zoomActualSize();
    QRectF rect = item.rect;
    if (item.byIndex) {
        qDebug().noquote() << QStringLiteral("%1 %2 %3").arg(item.page).arg(item.index).arg(item.text);
        rect = m_document->getSelectionAtIndex(item.page, item.index, int(item.text.size())).boundingRectangle();
    }
    updatePageRect(m_locatedPage, m_locatedRect);
    m_locatedPage = item.page;
    m_locatedRect = rect;
    m_located = true;
    locateByRectFixZoom(item.page, rect);
}

void PdfDocumentView::paintPageRect(QPainter &painter, int page, const QRectF &rect, const QColor &brush)
{
    const PdfPageGeometry geometry = pageGeometry(page);
    if (geometry.documentRect.isEmpty())
        return;
    painter.setBrush(brush);
    painter.drawRect(pdfPageRectToDevice(geometry, rect));
}

void PdfDocumentView::updatePageRect(int page, const QRectF &rect)
{
    const PdfPageGeometry geometry = pageGeometry(page);
    if (!geometry.documentRect.isEmpty())
        viewport()->update(pdfPageRectToDevice(geometry, rect).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void PdfDocumentView::paintOverlays(QPainter &painter)
{
    if (m_located)
        paintPageRect(painter, m_locatedPage, m_locatedRect, QColor(255, 255, 0, 100));
}

void PdfDocumentView::paintEvent(QPaintEvent *event)
{
    QPdfView::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        startAfterFirstPages();
    }
    if (!m_loaded)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::blue, 1));
    paintOverlays(painter);
}

void PdfDocumentView::mousePressEvent(QMouseEvent *event)
{
    if (!m_loaded)
        return;
    if (event->button() == Qt::LeftButton) {
        m_pressPosition = event->position().toPoint();
        m_dragPosition = m_pressPosition;
    }
    QPdfView::mousePressEvent(event);
}

void PdfDocumentView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_loaded)
        return;
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton && (position - m_pressPosition).manhattanLength() < ClickTolerance)
        clickAt(position);
    QPdfView::mouseReleaseEvent(event);
}

void PdfDocumentView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_loaded)
        return;
    const QPoint position = event->position().toPoint();
    hoverAt(position);
    if (event->buttons() & Qt::LeftButton) {
        scrollBy(m_dragPosition.x() - position.x(), m_dragPosition.y() - position.y());
        m_dragPosition = position;
    }
    QPdfView::mouseMoveEvent(event);
}

void PdfDocumentView::resizeEvent(QResizeEvent *event)
{
    // The page point at the top left stays there, whatever the base view does with its scroll values. The
    // viewport has its new size already; the layout kept from before is where the pages still are.
    const int page = pageAtPoint(QPoint(0, 0), false);
    const QPointF point = page >= 0 ? pdfDeviceToPage(geometryOf(page, false), QPointF(0, 0)) : QPointF();
    QPdfView::resizeEvent(event);
    if (!m_loaded)
        return;
    placeOverlayScrollBars();
    if (page >= 0) {
        const QPointF device = pdfPageToDevice(pageGeometry(page), point);
        scrollBy(qRound(device.x()), qRound(device.y()));
    }
}

void PdfDocumentView::createOverlayScrollBars()
{
    if (m_horizontalOverlay)
        return;
    m_horizontalOverlay = new ScrollBar(Qt::Horizontal, this);
    m_verticalOverlay = new ScrollBar(Qt::Vertical, this);
    // A bare handle over the pages, as thin as the bar.
    const QString look = QStringLiteral(
        "ScrollBar { background: transparent; border: none; }"
        "ScrollBar::handle { background-color: rgba(103, 103, 108, 110); border-radius: 3px; min-width: 18px; "
        "min-height: 18px; }"
        "ScrollBar::handle:hover { background-color: rgba(103, 103, 108, 190); }"
        "ScrollBar::add-line, ScrollBar::sub-line { width: 0px; height: 0px; }"
        "ScrollBar::add-page, ScrollBar::sub-page { background: transparent; }");
    m_horizontalOverlay->setStyleSheet(look);
    m_verticalOverlay->setStyleSheet(look);
    for (auto [own, overlay] :
        {std::pair {horizontalScrollBar(), m_horizontalOverlay}, std::pair {verticalScrollBar(), m_verticalOverlay}}) {
        connect(own, &QScrollBar::valueChanged, overlay, &QScrollBar::setValue);
        connect(overlay, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
        connect(own, &QScrollBar::rangeChanged, overlay, [own = own, overlay = overlay](int min, int max) {
            overlay->setRange(min, max);
            overlay->setPageStep(own->pageStep());
            overlay->setVisible(min < max);
        });
        overlay->setRange(own->minimum(), own->maximum());
        overlay->setValue(own->value());
        overlay->setVisible(own->minimum() < own->maximum());
    }
    placeOverlayScrollBars();
}

void PdfDocumentView::placeOverlayScrollBars()
{
    if (!m_horizontalOverlay)
        return;
    m_horizontalOverlay->setGeometry(0, height() - OverlayThickness, width(), OverlayThickness);
    m_verticalOverlay->setGeometry(width() - OverlayThickness, 0, OverlayThickness, height());
    m_horizontalOverlay->setPageStep(horizontalScrollBar()->pageStep());
    m_verticalOverlay->setPageStep(verticalScrollBar()->pageStep());
    m_horizontalOverlay->raise();
    m_verticalOverlay->raise();
}
