#pragma once

#include "boardview/items/LayerItems.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QRegion>
#include <QTimer>
#include <QTransform>

#include <utility>
#include <vector>

class DrawScene;
class InteractiveView;
class PCBLayer;
struct DrawingInfo;
class QGraphicsItem;
class QPainter;

// The picture of what a board view shows, one image of its viewport's size, on either viewport. A repaint of a board
// that has not changed copies it; a pan by whole pixels moves it and draws only the strips it uncovers; a changed
// highlight draws again only the pixels that the items that came or went cover. Everything else that changes the look
// (the transform beyond a pan, the viewport's size, the display switches, the shown layers, the colours, labels or
// notes arriving) draws the whole picture again, as does a changed highlight while fly lines join the lit pads.
//
// The layers below the lowest one that holds pads are kept in a picture of their own, under the rest: a highlight
// of pads then draws only the layers from there up where it changed.
class BoardFrame
{
public:
    explicit BoardFrame(InteractiveView &view);

    // Brings the picture up to date with the board; the view's paint event copies from it.
    const QImage &picture();
    // Areas of the scene that changed, drawn again at the next repaint.
    void sceneChanged(const QList<QRectF> &rects);
    // Something that the checks below do not see changed what the board shows: the whole picture is drawn again.
    void invalidate() { m_valid = false; }
    // The pads' texts changed (the labels or the reference values arrived): the whole picture is drawn again only
    // where some pad draws a text at its zoom, before or now.
    void padTextsChanged();
    // Whether the scene holds only what the picture paints as the view would.
    bool usable() const;
    // Frees the picture, as a view does that is not shown.
    void drop();
    // The rectangles of the viewport whose pixels the picture changed in since the last call, or the whole of it:
    // what a viewport that keeps a copy of the picture writes again.
    struct Changed
    {
        bool whole = true;
        std::vector<QRect> rects;
    };
    Changed takeChanged() { return std::exchange(m_repainted, {false, {}}); }
    // Copies the picture's pixels in a region of the viewport straight into the image that a painter of the viewport
    // paints on, as a copy of them drawn there would leave them, on several threads at once; false, having copied
    // nothing, when the painter's device is not an image that takes the pixels as they are.
    bool copyOnto(QPainter &painter, const QRegion &region);

private:
    // An item drawn in a highlight state other than its plain one, with that state.
    struct Lit
    {
        QGraphicsItem *item;
        int state;
        bool operator==(const Lit &) const = default;
    };
    std::vector<Lit> litItems() const;
    // Everything that decides the look of the board except the transform and the highlight.
    size_t lookStamp() const;
    // The viewport rectangles whose pixels an item's highlight change touches.
    void addLitArea(const Lit &lit, std::vector<QRect> &into) const;
    // Whether an item of the scene lies in the picture under the rest.
    bool under(const QGraphicsItem *item) const { return item->zValue() < m_underTop; }
    // Moves the pictures by whole device pixels; false when the transforms differ by more than that.
    bool scrollTo(const QTransform &transform);
    // Draws the whole picture again; stepping when the view was stepped or zoomed to a new transform.
    void drawWhole(bool stepping = false);
    // Rectangles of the viewport, to tell quickly whether a rectangle meets one of them.
    class Areas
    {
    public:
        Areas(const QSize &size, std::vector<QRect> rects);
        const std::vector<QRect> &rects() const { return m_rects; }
        // The pixels they cover, those covered twice counted twice.
        qint64 pixels() const;
        bool meets(const QRect &onView) const;

    private:
        static constexpr int Cell = 16;
        QSize m_size;
        std::vector<QRect> m_rects;
        int m_columns;
        int m_rows;
        // Cell c lists the rectangles m_cellRects[m_cellStart[c] .. m_cellStart[c + 1]).
        std::vector<int> m_cellStart;
        std::vector<int> m_cellRects;
    };
    // Draws the areas again, with only the items that meet them; the picture under the rest too when asked.
    void drawAreas(const Areas &areas, bool withUnder);
    // Paints the scene's part in a rectangle of the viewport as the view paints it, on a device of the viewport's
    // size: a shape that a smaller device cut would come out a little different at its edges. The picture under
    // the rest holds the background and the items under; the rest the items above and the foreground.
    // A whole picture is drawn in bands on several threads at once, where the layers allow, when a round is given:
    // its runs of layers wait there for the threads until something is painted here, so that runs of both pictures
    // that follow one another go to the threads in one go. A picture given as underneath is copied in, or the
    // background painted, before anything else is painted.
    enum class Pass { Under, Over };
    struct Round;
    void paintScene(
        QPainter &painter, const QRect &rect, Pass pass, Round *round = nullptr, const QImage *underneath = nullptr);
    struct Placed;
    // Whether a layer paints nothing but items that may be painted on several threads at once, and how: each thread
    // on an image of its own, or on the picture clipped to its band.
    enum class Banding { None, OnImages, Clipped };
    Banding banding(const QGraphicsItem *item);
    // What a picture starts from before its items are painted: the background, or a picture underneath, or what
    // it holds.
    struct Start
    {
        bool background = false;
        const QImage *underneath = nullptr;
    };
    // How many bands a run of items is painted in on a picture, its layers' items indexed for the threads; none
    // when it is painted here alone.
    int bandsFor(const QImage &image, const QRect &rect, const std::vector<Placed> &run) const;
    // Paints the items one after another on this thread.
    void paintHere(QPainter &painter, const QRect &rect, const std::vector<Placed> &run) const;
    // Paints the runs of a round on several threads at once, band by band, each band through every run in turn as
    // the runs would be painted one after another on the whole of their pictures, and empties it.
    void paintRound(Round &round);
    // The viewport's background and the view's, over a rectangle of the device.
    void paintBackground(QPainter &painter, const QRect &rect, const QTransform &toDevice);
    // Draws the rectangles of the viewport again, with only the items that pass when a filter is given.
    void redraw(const std::vector<QRect> &rects, const LayerItems::DrawnAreas *only, bool withUnder);
    // Which layers lie in the picture under the rest, and how far the pens of pads and parts reach.
    void chooseUnder();
    // The lowest zoom level at which one of the drawing's pads draws a text, found again when the pads changed.
    int lowestTextZoom(const DrawingInfo &drawing);
    // Whether a layer holds pads or parts, found again when its items change.
    struct Holds
    {
        size_t count = 0;
        const QGraphicsItem *first = nullptr;
        bool pads = false;
        bool parts = false;
        bool plain = true; // only items that may be painted on several threads at once
        bool lines = true; // only tracks, lines and part outlines
        // Whether it was learnt from the items as they are.
        bool current(const std::vector<QGraphicsItem *> &items) const;
        void learn(const std::vector<QGraphicsItem *> &items);
    };
    const Holds &holdsOf(const PCBLayer &layer);
    // Learns what the scene's layers hold and the zoom of the pads' texts where they are not known.
    void learnHoldings(const DrawScene &scene);
    static int lowestTextZoomOf(const QList<QGraphicsItem *> &pads, qsizetype from, qsizetype to);

    InteractiveView &m_view;
    QImage m_image;
    QImage m_under;
    // Where parts of the pictures are drawn before they are copied in.
    QImage m_scratch;
    // The images the threads paint bands on, kept from picture to picture while the view is stepped or zoomed and
    // freed once it has rested for a while.
    std::vector<QImage> m_bandImages;
    QTimer m_bandsIdle;
    QTransform m_transform;
    // Items of a lower stacking value than this lie in the picture under the rest.
    qreal m_underTop = 0;
    // Whether parts lie in it.
    bool m_partsUnder = false;
    // Whether pads draw their texts, at the zoom of the whole picture.
    bool m_padTextsShown = false;
    QHash<const PCBLayer *, Holds> m_holds;
    // The lowest zoom level at which one of the drawing's pads draws a text.
    struct
    {
        qsizetype pads = -1;
        int lowest = 0;
    } m_textZoom;
    // The widest reach of the pens that pads and parts are drawn with, in board units, and of the cosmetic pens,
    // in device pixels.
    qreal m_reach = 1;
    int m_reachPixels = 1;
    size_t m_stamp = 0;
    bool m_valid = false;
    std::vector<Lit> m_lit;
    Changed m_repainted;
    QList<QRectF> m_changed; // in scene coordinates
    bool m_allChanged = false;
};
