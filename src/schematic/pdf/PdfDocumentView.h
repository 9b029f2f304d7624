#pragma once

#include "datafiles/LocatingRecords.h"
#include "schematic/pdf/PdfPageGeometry.h"

#include <QBuffer>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QPdfView>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QPdfDocument;
class ScrollBar;
struct DrawingInfo;

// What the schematic view and the layout view share: the document held in memory, where its pages stand
// on the screen, thin overlay scroll bars, dragging, zoom about an anchor, locating a rectangle, the page
// texts read on the thread pool and the search in them.
//
// Overlays follow where the base view really draws its pages, in whichever zoom mode it is.
class PdfDocumentView : public QPdfView
{
    Q_OBJECT

public:
    static constexpr double MinZoom = 0.2;
    static constexpr double MaxZoom = 10.0;

    explicit PdfDocumentView(QWidget *parent = nullptr);
    // Stops the text pass and waits for it before the document goes.
    ~PdfDocumentView() override;

    // Hits of the last search, and the one that the page's stepping shows.
    QList<SearchItem> searchItems;
    int currentHitIndex = -1;

    bool isLoaded() const { return m_loaded; }
    int pageCount() const;
    // The view's own zoom factor, set only by zoomAt; 1.0 while the pages are fitted to the width.
    double viewZoomFactor() const { return m_zoomFactor; }
    // The zoom that the screen shows: pixels of the current page per point, over the screen resolution.
    double shownZoomFactor() const;

    // Lays the pages out again when what decides their places has changed since.
    void updatePageGeometry() const;
    // Where a page stands now; a page out of range gives an empty geometry.
    PdfPageGeometry pageGeometry(int page) const;
    // The page under a viewport point, or -1.
    int pageAt(QPoint viewportPoint) const;
    // The first page in sight from the top, not counting the last tenth of a viewport of a page scrolled away;
    // -1 without pages.
    int topPageInSight() const;
    // True when the renderer's last picture of every page in sight has the size the page is drawn at.
    bool shownPagesSharp() const;

    virtual void zoomAt(double factor, const QPointF &anchor);
    void zoomActualSize();
    void zoomFitWidth();
    // One step of the zoom buttons; each view has its own.
    virtual void zoomEnlarge() = 0;
    virtual void zoomReduce() = 0;

    // Fills searchItems: with fuzzy, every occurrence in the page texts; otherwise the drawing's part and
    // net rectangles of that name.
    virtual void pdfSearchText(const QString &text, bool fuzzy) = 0;

    // Scrolls a page rectangle into the band between two and three fifths of the height; the zoom stays.
    void locateByRectFixZoom(int page, const QRectF &rect);
    void locateByRectFixZoom(const KolSite &site);
    // Marks a hit and scrolls to it, first at actual size when the view has not been zoomed.
    void locateSearchItem(const SearchItem &item);

    // The page's text record; the text of a page that the background pass has not reached is read now.
    PdfPageText pageTextRecord(int page);
    // The words found on a page so far, without reading its text.
    QList<PdfWordRect> pageWords(int page) const;
    // True once every page's text is read.
    bool pageTextsDone() const;
    // True while the background pass reads the texts.
    bool pageTextsBeingRead() const { return m_textPass.isRunning(); }

    // Every occurrence of text in the page texts, in page order (case-sensitive), located by index.
    QList<SearchItem> findInPageTexts(const QString &text, bool lineBreaksAsSpaces);

    // The rectangle marked by the last locate, on its page.
    bool hasLocated() const { return m_located; }
    int locatedPage() const { return m_locatedPage; }
    QRectF locatedRect() const { return m_locatedRect; }

signals:
    void pageTextsFinished();

protected:
    // The bytes of a drawing's schematic (or its layout document), recording this view in the drawing; null
    // when there is no such drawing or its document cannot be read.
    std::optional<QByteArray> readDrawingDocument(int drawingIndex, bool schematic);
    // The drawing's part rectangles named text, then its net rectangles of that name (case-sensitive).
    static QList<SearchItem> namedRects(const DrawingInfo &drawing, const QString &text);
    // Opens the document from its bytes, fitted to the width; false when it gives no document.
    bool openDocument(QByteArray bytes);
    // Reads the page texts on the thread pool under a trace of that name, then runs afterTexts there, unless the
    // view is going. The pass starts once the view has first been painted, so that the first pages render
    // without waiting for it.
    void startTextPass(const QString &traceName, std::function<void()> afterTexts = {});
    bool stopping() const { return m_stop.load(); }
    void storeWords(int page, const QStringList &tokens, const QList<PdfWordRect> &words);

    // Called on a move, a release without drag (a click) and by the subclasses' paint.
    virtual void hoverAt(QPoint viewportPoint) { static_cast<void>(viewportPoint); }
    virtual void clickAt(QPoint viewportPoint) { static_cast<void>(viewportPoint); }
    virtual void paintOverlays(QPainter &painter);
    void paintPageRect(QPainter &painter, int page, const QRectF &rect, const QColor &brush);
    // Repaints where a page rectangle is drawn.
    void updatePageRect(int page, const QRectF &rect);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createOverlayScrollBars();
    void placeOverlayScrollBars();
    PdfPageGeometry geometryOf(int page, bool refresh) const;
    int pageAtPoint(QPoint viewportPoint, bool refresh) const;
    QSize documentSize() const;
    void scrollTo(QPointF documentPoint);
    void scrollBy(int dx, int dy);
    QString readPageText(int page) const;
    void startAfterFirstPages();
    void runTextPass();
    // A page's picture has come from the renderer at the size given.
    void pageRendered(int page, QSize imageSize);
    void renderShownPagesAgain();

    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QPdfDocument> m_document;
    bool m_loaded = false;
    double m_zoomFactor = 1.0;
    const qreal m_screenResolution;

    // Page rectangles in document pixels, for the layout they were made for.
    mutable QList<QRect> m_documentRects;
    mutable QList<QSizeF> m_pointSizes;
    mutable PdfLayoutInput m_layoutMadeFor;

    ScrollBar *m_horizontalOverlay = nullptr;
    ScrollBar *m_verticalOverlay = nullptr;

    QPoint m_pressPosition;
    QPoint m_dragPosition;

    int m_locatedPage = 0;
    QRectF m_locatedRect;
    bool m_located = false;

    // Written by the text pass and by the GUI thread, read by both.
    mutable QMutex m_textMutex;
    QList<PdfPageText> m_pageTexts;
    QList<bool> m_textRead;
    std::atomic<bool> m_stop {false};
    bool m_painted = false;
    // Pictures that arrived at a size asked for before the layout changed, by page, and the layout they were
    // wrong for; the base view draws them again once.
    QHash<int, QSize> m_pictureSizes; // the last picture of each page, at any size
    QHash<int, QSize> m_outdatedPictures;
    PdfLayoutInput m_outdatedFor;
    bool m_renderAgainQueued = false;
    bool m_textPassWanted = false;
    QString m_textTraceName;
    std::function<void()> m_afterTexts;
    QFuture<void> m_textPass;
};
