#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// A fault note: a box of text over the part, net or pins it concerns. The board scene draws grey
// leader lines from the box to the object's points. The note refers to its remark by position in
// the drawing's remark list, which only grows while the board is open.
class FaultRemarkItem : public QGraphicsItem
{
public:
    // "Tahoma" at this size lays the note's text out.
    static constexpr int TextPointSize = 60;

    FaultRemarkItem(const QRect &box, const QString &text, const QList<QPointF> &anchors, int offsetX, int offsetY,
        int remarkIndex, int fontSize);

    int type() const override { return 17; }
    QRectF boundingRect() const override { return m_rect; }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    // Moves the note while its anchors stay where they are on the board.
    void dragBy(double dx, double dy);

    const QRect &noteRect() const { return m_noteRect; }
    const QString &text() const { return m_text; }
    int fontSize() const { return m_fontSize; }
    int remarkIndex() const { return m_remarkIndex; }
    void setRemarkIndex(int index) { m_remarkIndex = index; }
    double dragOffsetX() const { return m_dragOffsetX; }
    double dragOffsetY() const { return m_dragOffsetY; }
    // The anchors in the note's own frame: add the drag offset to reach the board.
    const QList<QPointF> &anchors() const { return m_anchors; }
    // An Alt press near the rim started a resize, which the Alt release ends.
    bool resizing() const { return m_resizing; }

    // The box of a note whose text is centred on centre: the text laid out in "Tahoma" 60 in a box
    // about as wide as high that holds its area.
    static QRect noteBox(const QString &text, const QPointF &centre);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF m_rect;
    QRect m_noteRect;
    QRectF m_shapeRect;
    QString m_text;
    int m_fontSize;
    int m_remarkIndex;
    QList<QPointF> m_anchors;
    double m_dragOffsetX = 0;
    double m_dragOffsetY = 0;
    QPointF m_resizeCentre;
    bool m_resizing = false;
};
