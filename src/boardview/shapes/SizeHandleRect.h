#pragma once

#include <QColor>
#include <QGraphicsRectItem>

enum HandleState { HandleHidden = 0, HandleShown = 1, HandleActive = 2 };

// The marker by which a selected shape is resized or a control point moved: a white square for
// the frame positions, a green dot for control points. It keeps its size on screen.
class SizeHandleRect : public QGraphicsRectItem
{
public:
    SizeHandleRect(QGraphicsItem *parent, int handleNumber, bool drawnAsPoint);

    int handleNumber() const { return m_handleNumber; }
    bool drawnAsPoint() const { return m_drawnAsPoint; }
    int handleState() const { return m_handleState; }
    QColor fillColour() const { return m_fillColour; }
    void setHandleState(int state);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    int m_handleNumber;
    bool m_drawnAsPoint;
    int m_handleState = HandleHidden;
    QColor m_fillColour = QColor("white");
};
