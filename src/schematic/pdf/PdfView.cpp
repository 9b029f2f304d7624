/*
 * Shows a drawing's schematic and links it with the board view. loadData sets the drawing index,
 * opens the document, indexes the drawing's rectangles by page and starts the text pass for a
 * schematic. Mouse moves go through hitTestLocateItems, which keeps at most one hovered part, net
 * or site; clickAt and paintOverlays work from that state instead of testing the point again.
 * Exact search reads the drawing's record, fuzzy search the page texts.
 */
#include "schematic/pdf/PdfView.h"

#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "server/rest/CKolServer.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSearchModel>
#include <QWheelEvent>

namespace {

constexpr double WheelStep = 1.25;
constexpr double ButtonStep = 1.5;

template<class Item> const Item *firstContaining(const QList<Item> &items, QPointF point)
{
    // The first match in list order wins where rectangles overlap, and the pointer is good only
    // while the list is unchanged. The conversion lets one template serve SearchItem and KolSite.
    for (const Item &item : items) {
        if (QRectF(item.rect).contains(point))
            return &item;
    }
    return nullptr;
}

QString describe(const QRectF &rect)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

PdfView::PdfView(QWidget *parent) : PdfDocumentView(parent)
{
    connect(this, &PdfView::pdfLoadSuccessSignal, this, &PdfView::pdfLoadSuccessSlot);
}

PdfView::~PdfView()
{
    QString traceName = QStringLiteral("PdfView::~PdfView");
    FunctionTrace trace(traceName);
    qDebug() << "~PdfView";
}

const DrawingInfo *PdfView::drawing() const
{
    // The index is -1 until loadData, so callers must check for null. No member keeps a pointer
    // into the shared list.
    if (m_drawingIndex < 0 || size_t(m_drawingIndex) >= CKolFunction::nodeInfos.size())
        return nullptr;
    return &CKolFunction::nodeInfos[size_t(m_drawingIndex)];
}

bool PdfView::loadData(int drawingIndex, bool schematic)
{
    QString traceName = QStringLiteral("PdfView::loadData");
    FunctionTrace trace(traceName);
    m_drawingIndex = drawingIndex;
    m_schematic = schematic;
    std::optional<QByteArray> bytes = readDrawingDocument(drawingIndex, schematic);
    if (!bytes)
        return false;
    bool opened = false;
    {
        FunctionTrace loading(QStringLiteral("PdfView::loadSchematic"));
        opened = openDocument(std::move(*bytes));
        m_searchModel = new QPdfSearchModel(this);
        m_searchModel->setDocument(document());
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        setSearchModel(m_searchModel);
#endif
    }
    // The rectangle index is sized by pageCount, so it is built after the document is opened.
    refreshLocateItems();
    if (opened && schematic) {
        startTextPass(QStringLiteral("threadPdfDatases"));
        CKolFunction::sendErrorLog(QStringLiteral("(void) QtConcurrent::run(threadPdfDatases, this);//2--20260326"));
    }
    return opened;
}

void PdfView::pdfLoadSuccessSlot()
{
    if (!m_schematic)
        return;
    startTextPass(QStringLiteral("threadPdfDatases"));
    CKolFunction::sendErrorLog(QStringLiteral("(void) QtConcurrent::run(threadPdfDatases, this);//1--20260326"));
}

void PdfView::refreshLocateItems()
{
    const DrawingInfo *record = drawing();
    if (!record)
        return;
    // The three list sizes and the page count serve as the cache key, which keeps the call from
    // each hit test cheap. The counts start at -1, so the first call with a record builds the
    // index.
    const std::array<qsizetype, 3> counts {record->partRects.size(), record->netRects.size(), record->sites.size()};
    if (counts == m_itemCounts && m_itemsByPage.size() == pageCount())
        return;
    m_itemCounts = counts;
    m_itemsByPage = QList<PageItems>(pageCount());
    // Drops rectangles whose page number lies outside the document; indexing the list with one
    // would be out of range.
    const auto onPage = [this](int page) { return page >= 0 && page < m_itemsByPage.size(); };
    for (const SearchItem &item : record->partRects) {
        if (onPage(item.page))
            m_itemsByPage[item.page].parts.append(item);
    }
    for (const SearchItem &item : record->netRects) {
        if (onPage(item.page))
            m_itemsByPage[item.page].nets.append(item);
    }
    for (const KolSite &site : record->sites) {
        if (onPage(site.page))
            m_itemsByPage[site.page].sites.append(site);
    }
}

void PdfView::hoverAt(QPoint viewportPoint)
{
    hitTestLocateItems(pageAt(viewportPoint), viewportPoint);
}

void PdfView::hitTestLocateItems(int page, QPoint viewportPoint)
{
    // Refreshing comes first because a rebuild would leave the three pointers below dangling.
    refreshLocateItems();
    const SearchItem *part = nullptr;
    const SearchItem *net = nullptr;
    const KolSite *site = nullptr;
    if (page >= 0 && page < m_itemsByPage.size()) {
        const QPointF point = pdfDeviceToPage(pageGeometry(page), viewportPoint);
        const PageItems &items = m_itemsByPage[page];
        // A part hides a net, and a net hides a site, at the same point: the later lists are
        // searched only when the earlier ones gave nothing.
        part = firstContaining(items.parts, point);
        net = part ? nullptr : firstContaining(items.nets, point);
        site = part || net ? nullptr : firstContaining(items.sites, point);
    }
    // Equal when both are empty, or when page and rectangle agree. The held values are copies, so
    // the comparison still works after the index has been rebuilt.
    const auto same = [](const auto &held, const auto *now) {
        return held ? now && held->page == now->page && held->rect == now->rect : !now;
    };
    if (same(m_hoveredPart, part) && same(m_hoveredNet, net) && same(m_hoveredSite, site))
        return;
    // The old rectangles are repainted before the members are overwritten, or their tint could
    // stay on the screen.
    for (const auto &old : {m_hoveredPart, m_hoveredNet})
        if (old)
            updatePageRect(old->page, old->rect);
    if (m_hoveredSite)
        updatePageRect(m_hoveredSite->page, QRectF(m_hoveredSite->rect));
    m_hoveredPart = part ? std::optional(*part) : std::nullopt;
    m_hoveredNet = net ? std::optional(*net) : std::nullopt;
    m_hoveredSite = site ? std::optional(*site) : std::nullopt;
    if (const SearchItem *item = part ? part : net) {
        qDebug().noquote() << QStringLiteral("搜索内容sText：") << item->page << item->text << describe(item->rect);
        updatePageRect(item->page, item->rect);
    } else if (site) {
        qDebug().noquote() << QStringLiteral("搜索内容siteText：") << site->page << site->partName << site->pinName
                           << site->note << describe(QRectF(site->rect));
        updatePageRect(site->page, QRectF(site->rect));
    }
}

void PdfView::clickAt(QPoint viewportPoint)
{
    static_cast<void>(viewportPoint);
    // Sends what the last hit test found. A site sends its part and pin names; for a part or a net
    // the second name is empty.
    if (m_hoveredPart)
        emit locatePartPinNetPdfViewToPcbViewSignals(m_hoveredPart->text, QString(), LocatePart);
    else if (m_hoveredNet)
        emit locatePartPinNetPdfViewToPcbViewSignals(m_hoveredNet->text, QString(), LocateNet);
    else if (m_hoveredSite)
        emit locatePartPinNetPdfViewToPcbViewSignals(m_hoveredSite->partName, m_hoveredSite->pinName, LocatePin);
}

void PdfView::paintOverlays(QPainter &painter)
{
    // The base overlays go first, so the hover tint lies over them. An alpha of 100 out of 255
    // keeps the drawing readable beneath.
    PdfDocumentView::paintOverlays(painter);
    if (m_hoveredPart)
        paintPageRect(painter, m_hoveredPart->page, m_hoveredPart->rect, QColor(0, 0, 255, 100));
    if (m_hoveredNet)
        paintPageRect(painter, m_hoveredNet->page, m_hoveredNet->rect, QColor(0, 0, 255, 100));
    if (m_hoveredSite)
        paintPageRect(painter, m_hoveredSite->page, QRectF(m_hoveredSite->rect), QColor(255, 0, 0, 100));
}

void PdfView::mouseDoubleClickEvent(QMouseEvent *event)
{
    static_cast<void>(event);
    emit pdfViewMouseDClickSignal();
}

void PdfView::wheelEvent(QWheelEvent *event)
{
    if (!isLoaded())
        return;
    const QPointF cursor = event->position();
    FunctionTrace trace(
        QStringLiteral("%1---(%2,%3)").arg(viewZoomFactor()).arg(qRound(cursor.x())).arg(qRound(cursor.y())));
    const double factor = event->angleDelta().y() > 0 ? viewZoomFactor() * WheelStep : viewZoomFactor() / WheelStep;
    // A step past a limit is dropped, not clamped. From 1.0 upwards the tenth step reaches about
    // 9.31; the eleventh would be 11.64, so the zoom stays.
    if (factor >= MinZoom && factor <= MaxZoom)
        zoomAt(factor, cursor);
}

void PdfView::zoomAt(double factor, const QPointF &anchor)
{
    FunctionTrace trace(QStringLiteral("------------------------%1").arg(factor));
    PdfDocumentView::zoomAt(factor, anchor);
}

void PdfView::zoomEnlarge()
{
    if (viewZoomFactor() * ButtonStep <= MaxZoom)
        zoomAt(viewZoomFactor() * ButtonStep, QRectF(viewport()->rect()).center());
}

void PdfView::zoomReduce()
{
    // From 1.0 three presses reach about 0.296; a fourth would give 0.198, below MinZoom, and does
    // nothing.
    if (viewZoomFactor() / ButtonStep >= MinZoom)
        zoomAt(viewZoomFactor() / ButtonStep, QRectF(viewport()->rect()).center());
}

void PdfView::pdfAccuratePositioningPinSlots(const KolSite &KolSitei, const QString &pinName)
{
    static_cast<void>(pinName);
    QString traceName = QStringLiteral("PdfView::pdfAccuratePositioningPinSlots");
    FunctionTrace trace(traceName);
    if (!isLoaded() || KolSitei.page < 0 || KolSitei.page >= pageCount())
        return;
    SearchItem item;
    item.page = KolSitei.page;
    item.text = KolSitei.partName;
    item.rect = QRectF(KolSitei.rect);
    locateSearchItem(item);
    // locateSearchItem may change zoom and scroll position, so the geometry is asked for only now.
    // A pin centre at x 900 in a viewport 800 wide moves the horizontal bar on by 500. The bars
    // clamp to their range, so a pin near the document's edge can stay off the middle.
    const QPointF centre = pdfPageToDevice(pageGeometry(item.page), item.rect.center());
    const QPointF middle = QRectF(viewport()->rect()).center();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(centre.x() - middle.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(centre.y() - middle.y()));
    viewport()->update();
}

void PdfView::pdfSearchText(const QString &text, bool fuzzy)
{
    FunctionTrace trace(QStringLiteral("PdfView::pdfSearchText") + QStringLiteral("while"));
    if (!isLoaded())
        return;
    searchItems.clear();
    FunctionTrace inner(
        QStringLiteral("PdfView::pdfSearchText") + (fuzzy ? QStringLiteral("模糊搜索") : QStringLiteral("精确搜索")));
    if (fuzzy) {
        // Line breaks count as spaces, so a phrase broken over two lines is found too. Only a
        // search with hits is reported.
        searchItems = findInPageTexts(text, true);
        if (!searchItems.isEmpty())
            reportSearchUse(10, "func_statistics_pcbToYlt");
        return;
    }
    const DrawingInfo *record = drawing();
    if (!record)
        return;
    searchItems = namedRects(*record, text);
    if (!searchItems.isEmpty())
        reportSearchUse(11, "func_statistics_pcbToYltIndex");
}

void PdfView::reportSearchUse(int kind, const char *feature) const
{
    const DrawingInfo *record = drawing();
    if (!record)
        return;
    // Nobody reads the answer, so the search does not wait for the service.
    CKolServer::sendUsageInBackground(usageOfDrawing(*record, kind, QLatin1String(feature)));
}

void PdfView::searchText(const QString &text)
{
    if (text.isEmpty() || !m_searchModel || !document())
        return;
    m_searchModel->setSearchString(text);
    // A unique connection keeps repeated searches from stacking up: otherwise the slot would run
    // once per earlier search for each signal.
    connect(m_searchModel, &QAbstractItemModel::modelReset, this, &PdfView::onSearchFinished, Qt::UniqueConnection);
    connect(m_searchModel, &QAbstractItemModel::rowsInserted, this, &PdfView::onSearchFinished, Qt::UniqueConnection);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (m_searchModel->rowCount({}) > 0)
        setCurrentSearchResultIndex(0);
#endif
}

void PdfView::onSearchFinished()
{
    if (!m_searchModel || !document())
        return;
    // Rows can arrive in several batches, and each one runs this slot, so the view moves on to the
    // newest last result while a search goes on. A reset to no rows ends at the check below.
    const int count = m_searchModel->rowCount({});
    qDebug().noquote() << QStringLiteral("搜索结束！找到结果数量：") << count;
    if (count == 0)
        return;
    const QPdfLink result = m_searchModel->resultAtIndex(count - 1);
    qDebug() << result;
    if (!result.rectangles().isEmpty())
        locateByRectFixZoom(result.page(), result.rectangles().first());
}
