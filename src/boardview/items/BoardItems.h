#pragma once

#include "boardview/format/BoardFile.h"
#include "boardview/items/PadItems.h"

#include <QFont>
#include <QGraphicsItem>
#include <QLine>
#include <QPolygon>
#include <QStaticText>

#include <algorithm>

struct AnnotationRecord;

// The board items other than the pads with texts. Each keeps its geometry in board units, answers
// its bounding rectangle from a stored rectangle and draws with its layer's pen and brush.

class PadRingSlotItem : public QGraphicsItem
{
public:
    explicit PadRingSlotItem(const PadRecord &record);
    int type() const override { return BoardItemType::RingSlot; }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
    const PadRecord *record() const { return &m_record; }
    PadRecord *record() { return &m_record; }

private:
    PadRecord m_record;
    QRectF m_bounds;
};

// A pin-1, single-pin or silkscreen mark.
class OnefootItem : public QGraphicsItem
{
public:
    explicit OnefootItem(const QLine &line);
    int type() const override { return BoardItemType::Line; }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
    const QLine &line() const { return m_line; }

private:
    QLine m_line;
    QRectF m_bounds;
};

// A part outline, drawn open; highlighted in one of two states.
class PartItem : public QGraphicsItem
{
public:
    explicit PartItem(const QPolygon &outline);
    int type() const override { return BoardItemType::Part; }
    QRectF boundingRect() const override { return m_bounds; }
    bool contains(const QPointF &point) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
    const QPolygon &outline() const { return m_outline; }

    int rotation = 0; // 0, 90, -90 or 270
    int fontSize = 0; // of the part-name label
    QRect boundRect; // the outline's integer bounding rectangle
    int partIndex = 0;
    QString partName;
    int highlightState = 0; // 0 none, 1 first highlight, 2 second highlight
    // The part's name label, when it has one; not owned.
    const class PartLabelItem *label = nullptr;
    // The colour the highlight fills the part with, invalid while it fills none.
    QColor highlightFill() const;
    // The part's annotation in the drawing's reference data, set by the labelling; not owned.
    const AnnotationRecord *referenceEntry = nullptr;

protected:
    QPolygon m_outline;
    QRectF m_bounds;
};

// A part outline given as separate line segments.
class PartZkItem : public PartItem
{
public:
    PartZkItem(const QPolygon &points, const QList<QLine> &segments);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QList<QLine> m_segments;
};

// Open polylines of one width: tracks, or a silkscreen line of width 0. A layer's tracks that follow one another
// share an item, each drawn as it would be on its own, in the order they were added: an item apiece would cost far
// more than the points themselves.
class CopperLineItem : public QGraphicsItem
{
public:
    CopperLineItem(const QPolygon &points, int width);
    int type() const override { return BoardItemType::Track; }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
    // Whether the point lies within the track's width of one of its segments; distance receives
    // the distance to the last segment tested, width the track's width on a hit.
    bool hitTest(const QPointF &point, double *distance = nullptr, int *width = nullptr) const;
    int width() const { return m_width; }

    // Adds a polyline, drawn after those before it.
    void addPolyline(const QPolygon &points);
    // Keeps room for so many points and polylines in all.
    void reserve(qsizetype points, qsizetype polylines);
    int polylineCount() const { return int(m_starts.size()); }
    struct Polyline
    {
        const QPoint *points;
        int count;
        const QPoint &operator[](int i) const { return points[i]; }
    };
    Polyline polyline(int i) const
    {
        const int start = m_starts[i];
        const int end = i + 1 < m_starts.size() ? m_starts[i + 1] : int(m_points.size());
        return {m_points.constData() + start, end - start};
    }
    // The bounds of one polyline, grown by half the width, as the item's own are. Asked of every polyline of a
    // layer's items as a picture's band is painted, most of which lie outside it.
    QRectF polylineBounds(int i) const
    {
        const Polyline line = polyline(i);
        if (line.count == 0)
            return {};
        // As a polygon's bounding rectangle, grown by half the width in whole units.
        int left = line[0].x();
        int right = left;
        int top = line[0].y();
        int bottom = top;
        for (int k = 1; k < line.count; ++k) {
            left = std::min(left, line[k].x());
            right = std::max(right, line[k].x());
            top = std::min(top, line[k].y());
            bottom = std::max(bottom, line[k].y());
        }
        const int grow = m_width / 2;
        return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-grow, -grow, grow, grow);
    }
    void paintPolyline(QPainter *painter, int i) const;

    int drawingIndex = -1;

private:
    QPolygon m_points; // the polylines' points, one polyline after another
    QList<int> m_starts; // where each polyline starts in them
    QRectF m_bounds;
    int m_width;
};

// Vias of one size, each drawn as a circle around its centre. A layer's vias that follow one another share an item,
// each drawn as it would be on its own, in the order they were added.
class ViaItem : public QGraphicsItem
{
public:
    ViaItem(int x, int y, int width, int height);
    int type() const override { return BoardItemType::Via; }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    // Adds a via of the same size, drawn after those before it.
    void addVia(int x, int y);
    // Lets go of the room kept for more.
    void squeeze() { m_centres.squeeze(); }
    int viaCount() const { return int(m_centres.size()); }
    QRectF viaBounds(int i) const;

private:
    QList<QPoint> m_centres;
    int m_width;
    int m_height;
    QRectF m_bounds;
};

// A closed polygon: board outlines, holes and copper areas.
class PolygonItem : public QGraphicsItem
{
public:
    explicit PolygonItem(const QPolygon &points);
    int type() const override { return BoardItemType::Polygon; }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
    const QPolygon &points() const { return m_points; }

private:
    QPolygon m_points;
    QRectF m_bounds;
};

// A part's name, centred on the part and turned with it, in white at 0.9 opacity (the last part
// group fully opaque). On its highlighted part's fill it is drawn opaque in black or white, whichever reads there. Laid
// out like a plain-text item: the text sits inside a margin of 4. The text is shaped once, and left out where it would
// be too small to read.
class PartLabelItem : public QGraphicsItem
{
public:
    static constexpr int Margin = 4;

    PartLabelItem(const QString &text, int pointSize);
    // With its font as BoardLook::tahoma gives it for the point size and its size measured before, as sizeOf
    // measures it: a thread that makes labels for the GUI thread is given the GUI thread's font.
    PartLabelItem(const QString &text, const QFont &font, const QSizeF &size);
    // The size of a label of that text before turning; on any thread.
    static QSizeF sizeOf(const QString &text, int pointSize);
    int type() const override { return QGraphicsSimpleTextItem::Type; }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    // The label's size before turning: text and margins.
    QSizeF size() const { return m_size; }
    // Places the label's top-left corner at position and turns it about that corner.
    void place(const QPointF &position, qreal degrees);
    void setLabelOpacity(qreal opacity) { m_opacity = opacity; }
    void setPart(const PartItem *part) { m_part = part; }
    const QString &text() const { return m_text; }
    QPointF position() const { return m_position; }
    qreal angle() const { return m_angle; }

private:
    QString m_text;
    QFont m_font;
    QStaticText m_shaped;
    QSizeF m_size;
    QPointF m_position;
    QRectF m_bounds;
    qreal m_angle = 0;
    qreal m_opacity = 1;
    const PartItem *m_part = nullptr;
};
