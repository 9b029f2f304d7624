#pragma once

#include "schematic/pdf/PdfDocumentView.h"

#include <array>
#include <optional>

class QPdfSearchModel;
struct DrawingInfo;

// The schematic of an opened drawing, linked with its board view both ways: the part, net and pin
// rectangles of the drawing's locating file light up under the cursor and a click on one locates it in the
// board; the board sends pins to be shown here.
class PdfView : public PdfDocumentView
{
    Q_OBJECT

public:
    // The clicked object's kind in locatePartPinNetPdfViewToPcbViewSignals.
    enum LocateKind : int { LocatePart = 0, LocatePin = 1, LocateNet = 2 };

    explicit PdfView(QWidget *parent = nullptr);
    ~PdfView() override;

    // Loads the drawing's schematic (or its layout document) and records this view in the drawing.
    bool loadData(int drawingIndex, bool schematic);

    // Exact: the part and net rectangles named text. Fuzzy: every occurrence in the page texts.
    void pdfSearchText(const QString &text, bool fuzzy) override;

    void zoomAt(double factor, const QPointF &anchor) override;
    void zoomEnlarge() override;
    void zoomReduce() override;

    // The part, net or pin of a page under a viewport point becomes what is hovered; page -1 is none.
    void hitTestLocateItems(int page, QPoint viewportPoint);

    // What lies under the cursor now; at most one of the three.
    const std::optional<SearchItem> &hoveredPart() const { return m_hoveredPart; }
    const std::optional<SearchItem> &hoveredNet() const { return m_hoveredNet; }
    const std::optional<KolSite> &hoveredSite() const { return m_hoveredSite; }

signals:
    void pdfViewMouseDClickSignal();
    void wheelZoomSignal(bool zoomOut);
    void pdfLoadSuccessSignal();
    void pdfMouseMoveSignals(const QString &showMsg);
    void pdfLocatePartNetSignals(const QString &objName, bool isNet);
    void locatePartPinNetPdfViewToPcbViewSignals(const QString &name1, const QString &name2, int itype);

public slots:
    void pdfLoadSuccessSlot();
    // A pin of the board view, shown in the middle of the view.
    void pdfAccuratePositioningPinSlots(const KolSite &KolSitei, const QString &pinName);
    // A search through the document's own search model; the last result is located.
    void searchText(const QString &text);
    void onSearchFinished();

protected:
    void hoverAt(QPoint viewportPoint) override;
    void clickAt(QPoint viewportPoint) override;
    void paintOverlays(QPainter &painter) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The drawing's locating rectangles by page, copied from its record.
    struct PageItems
    {
        QList<SearchItem> parts;
        QList<SearchItem> nets;
        QList<KolSite> sites;
    };

    const DrawingInfo *drawing() const;
    void refreshLocateItems();
    // Counts the search with the usage-log service, in the background.
    void reportSearchUse(int kind, const char *feature) const;

    int m_drawingIndex = -1;
    bool m_schematic = true;
    QPdfSearchModel *m_searchModel = nullptr;
    QList<PageItems> m_itemsByPage;
    std::array<qsizetype, 3> m_itemCounts {-1, -1, -1};
    std::optional<SearchItem> m_hoveredPart;
    std::optional<SearchItem> m_hoveredNet;
    std::optional<KolSite> m_hoveredSite;
};
