#pragma once

#include "boardview/items/LayerItems.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <vector>

class InteractiveView;
class QGraphicsItem;
class QPainter;

// The picture of what a raster board view shows, one image of its viewport's size. A repaint of a board that has
// not changed copies it; a pan by whole pixels moves it and draws only the strips it uncovers; a changed highlight
// draws again only where the items that came or went lie. Everything else that changes the look (the transform
// beyond a pan, the viewport's size, the display switches, the shown layers, the colours, labels or notes arriving)
// draws the whole picture again.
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
    // Whether the scene holds only what the picture paints as the view would.
    bool usable() const;
    // Frees the picture, as a view does that is not shown.
    void drop();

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
    // The viewport rectangles that an item's highlight change touches.
    void addLitArea(const Lit &lit, const QTransform &transform, std::vector<QRect> &into) const;
    // Moves the picture by whole device pixels; false when the transforms differ by more than that.
    bool scrollTo(const QTransform &transform);
    void draw(const QRegion &region);
    // The viewport in small squares, those marked to be drawn again.
    class Squares
    {
    public:
        static constexpr int Side = 2;
        explicit Squares(const QSize &size);
        void mark(const QRect &rect);
        int marked() const { return m_marked; }
        int count() const { return m_columns * m_rows; }
        // Counts the marked squares up to each square, for meets.
        void sum();
        // Whether a rectangle of the viewport meets a marked square.
        bool meets(const QRectF &onView) const;
        // The rows' runs of marked squares.
        std::vector<QRect> runs() const;

    private:
        int m_columns;
        int m_rows;
        QSize m_size;
        std::vector<char> m_marks;
        std::vector<int> m_sums;
        int m_marked = 0;
    };
    // Draws the marked squares again, with only the items that meet them.
    void drawSquares(Squares &squares);
    // Paints the scene's part in a rectangle of the viewport as the view paints it, on a device of the viewport's
    // size: a shape that a smaller device cut would come out a little different at its edges.
    void paintScene(QPainter &painter, const QRect &rect);
    // Draws the rectangles of the viewport again, with only the items that pass when a filter is given.
    void redraw(const std::vector<QRect> &rects, const LayerItems::DrawnAreas *only);

    InteractiveView &m_view;
    QImage m_image;
    QTransform m_transform;
    size_t m_stamp = 0;
    bool m_valid = false;
    std::vector<Lit> m_lit;
    QList<QRectF> m_changed; // in scene coordinates
    bool m_allChanged = false;
};
