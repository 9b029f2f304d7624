#pragma once

#include "boardview/format/BoardFile.h"

#include <QColor>
#include <QGraphicsItem>
#include <QPolygon>
#include <QRectF>

// The type numbers of the board items. Other pages tell board objects apart by them, so they are
// fixed; vias and plain polygons answer Qt's own ellipse and polygon numbers.
namespace BoardItemType {
enum : int {
    RectPad = 1,
    HolePad = 2,
    RoundPad = 4,
    RingSlot = 5,
    OvalPad = 6,
    Line = 7,
    Part = 8,
    Track = 11,
    AngledOvalPad = 16,
    FaultNote = 17,
    Via = 4,
    Polygon = 5,
};

// Pads that carry texts: 1, 2, 4, 6 and 16.
bool isPad(int type);
// The pads that locating, values and notes work on: 1, 2 and 4.
bool isPlainPad(int type);
} // namespace BoardItemType

// A pad that draws its shape and up to three texts (value, pad name, net name) once the view is
// zoomed in beyond each text's level. It keeps its pad record, and finds its rectangle and the texts' places from it
// when they are asked for: a board holds tens of thousands of pads. Items draw with the pen and brush that their
// layer has set, unless they are highlighted or carry their own colour.
class TextPadItem : public QGraphicsItem
{
public:
    // A pad of type 1, 2, 4, 6 or 16; null for anything else (vias answer 4 too).
    static TextPadItem *from(QGraphicsItem *item);

    const PadRecord *record() const { return &m_record; }
    PadRecord *record() { return &m_record; }
    // The record's rectangle, or the rectangle around the corners of a pad at an angle.
    QRectF boundingRect() const override;
    bool contains(const QPointF &point) const override { return boundingRect().contains(point); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Where the value, the pad name and the net name are written.
    struct LabelRects
    {
        QRectF value;
        QRectF name;
        QRectF net;
    };
    LabelRects labelRects() const;
    QRectF valueRect() const { return labelRects().value; }
    QRectF nameRect() const { return labelRects().name; }
    QRectF netRect() const { return labelRects().net; }

    // Oval pads fill with their own colour, entry n of the layer colours of the current scheme.
    void setColorIndex(int n);

    bool highlighted = false;
    int listIndex = 0; // position in the drawing's pad list
    QString valueText;
    QString measuredText;
    QString padName;
    QString netName;
    QString valueText2;
    int nameMinZoom = 9;
    int netMinZoom = 9;
    int valueMinZoom = 9;

protected:
    TextPadItem(const PadRecord &record, const int *zoomLevel);

    // The rectangle that the three label rectangles are placed from; the angled rectangular pad places its name
    // and net a little differently.
    virtual QRectF labelReference() const { return boundingRect(); }
    virtual bool labelsAngled() const { return false; }
    virtual void drawShape(QPainter *painter) const = 0;
    // Whether the shape sets its own pen and brush, highlighted or not.
    virtual bool ownColors() const { return false; }
    virtual bool measuredInGreen() const { return false; }

    QColor fillColorNow() const;
    int m_colorIndex = -1;

private:
    // The texts over the ground the pad was filled with.
    void drawTexts(QPainter *painter, int zoom, const QColor &ground) const;

    PadRecord m_record;
    const int *m_zoom;
};

class PadRectItem : public TextPadItem
{
public:
    PadRectItem(const PadRecord &record, const int *zoomLevel);
    int type() const override { return BoardItemType::RectPad; }

protected:
    void drawShape(QPainter *painter) const override;
    bool measuredInGreen() const override { return true; }
};

class PadRectAngleItem : public PadRectItem
{
public:
    PadRectAngleItem(const PadRecord &record, const QPolygon &corners, const int *zoomLevel);
    const QPolygon &outline() const { return m_outline; }
    QRectF boundingRect() const override { return m_bounds; }

protected:
    bool labelsAngled() const override { return true; }
    void drawShape(QPainter *painter) const override;
    bool measuredInGreen() const override { return false; }

private:
    QPolygon m_outline;
    QRectF m_bounds;
};

class PadRectItemHole : public TextPadItem
{
public:
    PadRectItemHole(const PadRecord &record, int holeSize, const int *zoomLevel);
    int type() const override { return BoardItemType::HolePad; }
    int holeSize() const { return m_holeSize; }

protected:
    void drawShape(QPainter *painter) const override;

private:
    int m_holeSize;
    QRectF m_holeRect;
};

class PadCircleItem : public TextPadItem
{
public:
    PadCircleItem(const PadRecord &record, const int *zoomLevel);
    int type() const override { return BoardItemType::RoundPad; }
    bool contains(const QPointF &point) const override;

protected:
    void drawShape(QPainter *painter) const override;
    bool measuredInGreen() const override { return true; }
};

// A rounded rectangle whose outline stays inside the pad.
class PadOvalItem : public TextPadItem
{
public:
    PadOvalItem(const PadRecord &record, int cornerRadius, int outlineWidth, const int *zoomLevel);
    int type() const override { return BoardItemType::OvalPad; }
    int outlineWidth() const { return m_outlineWidth; }
    const QRectF &innerRect() const { return m_innerRect; }
    QColor fillColor() const { return fillColorNow(); }

protected:
    QRectF labelReference() const override { return m_innerRect; }
    void drawShape(QPainter *painter) const override;
    bool ownColors() const override { return true; }

private:
    QRectF m_innerRect;
    int m_cornerRadius;
    int m_outlineWidth;
};

// An oval pad at an angle: an outer band with round ends and an inner slot in the drill colour.
class PadOvalItemAngle : public TextPadItem
{
public:
    PadOvalItemAngle(
        const PadRecord &record, const QPolygon &corners, const AngledOvalRecord &shape, const int *zoomLevel);
    int type() const override { return BoardItemType::AngledOvalPad; }
    bool contains(const QPointF &point) const override;
    QColor fillColor() const { return fillColorNow(); }
    QRectF boundingRect() const override { return m_bounds; }

protected:
    QRectF labelReference() const override { return QRectF(m_outerBand.boundingRect()); }
    void drawShape(QPainter *painter) const override;
    bool ownColors() const override { return true; }

private:
    QRectF m_bounds;
    QPolygon m_corners;
    QPolygon m_outerBand;
    QPolygon m_innerBand;
    QPoint m_outerEnds[2];
    QPoint m_innerEnds[2];
    int m_outerRadius;
    int m_innerRadius;
};
