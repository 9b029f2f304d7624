/*
 * Turns mouse drags on thin strips around a widget into changes of its geometry. A strip remembers
 * the last cursor position and passes each movement with its kind to the container's resizeBy,
 * which checks the minimum size and sets the target's geometry. The strips are children of the
 * target, so they lie over its contents and are destroyed with it. Their stacking matters because
 * corners overlap edges.
 */
#include "widgets/dialogs/MyBorderContainer.h"

#include <QMouseEvent>

namespace {

Qt::CursorShape cursorOf(int kind)
{
    switch (kind) {
    case MyBorderContainer::Left:
    case MyBorderContainer::Right:
        return Qt::SizeHorCursor;
    case MyBorderContainer::Top:
    case MyBorderContainer::Bottom:
        return Qt::SizeVerCursor;
    case MyBorderContainer::TopLeft:
    case MyBorderContainer::BottomRight:
        return Qt::SizeFDiagCursor;
    case MyBorderContainer::BottomLeft:
    case MyBorderContainer::TopRight:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

MyBorderContainer::MyBorder::MyBorder(QWidget *target, int kind, MyBorderContainer *container)
    : QLabel(nullptr), m_container(container), m_kind(kind)
{
    setParent(target);
    setCursor(cursorOf(kind));
    setStyleSheet(QStringLiteral("QLabel {background-color: transparent;}"));
}

void MyBorderContainer::MyBorder::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // Kept in screen coordinates, because the strip itself moves when the target is resized
        // and local positions would shift under the cursor.
        m_lastPosition = event->globalPosition().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void MyBorderContainer::MyBorder::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed) {
        const QPoint position = event->globalPosition().toPoint();
        // Passes just the movement since the last event, as resizeBy applies it to the target's
        // present geometry.
        m_container->resizeBy(m_kind, position - m_lastPosition);
        m_lastPosition = position;
    }
    QWidget::mouseMoveEvent(event);
}

void MyBorderContainer::MyBorder::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

MyBorderContainer::MyBorderContainer(QWidget *target, quint16 minHeight, quint16 minWidth, quint16 borderWidth)
    : QObject(target), m_borderWidth(borderWidth), m_minHeight(minHeight), m_minWidth(minWidth), m_target(target)
{
    // The same order as the rectangles in resizeBorders, which are matched to the strips by index.
    const int kinds[] = {Left, Right, Bottom, Top, BottomRight, TopRight, BottomLeft, TopLeft};
    for (size_t i = 0; i < m_borders.size(); ++i) {
        m_borders[i] = new MyBorder(target, kinds[i], this);
        if (kinds[i] == Bottom)
            m_borders[i]->raise();
    }
    raiseBorders(); // corners above edges, the top-left corner uppermost
    resizeBorders();
}

void MyBorderContainer::resizeBorders()
{
    // For a target of 800 x 600 and a border of 5, the right strip starts at x = 795, and the
    // bottom-right corner at (794, 594), where 6 x 6 pixels of it remain visible.
    const int w = m_target->width(), h = m_target->height(), b = m_borderWidth;
    // Corner strips that reach past the target are clipped by it to their (b + 1)-pixel square.
    const QRect geometries[] = {
        {0, 0, b, h}, // left
        {w - b, 0, b, h}, // right
        {0, h - b, w, b}, // bottom
        {0, 0, w, b}, // top
        {w - b - 1, h - b - 1, w, h}, // bottom-right
        {w - b - 1, 0, w, b + 1}, // top-right
        {0, h - b - 1, b + 1, w}, // bottom-left
        {0, 0, b + 1, b + 1}, // top-left
    };
    for (size_t i = 0; i < m_borders.size(); ++i)
        m_borders[i]->setGeometry(geometries[i]);
}

void MyBorderContainer::lowerBorders()
{
    // Each strip goes below the one before it, which reverses the order among them; raiseBorders
    // restores it.
    for (MyBorder *border : m_borders)
        border->lower();
}

void MyBorderContainer::raiseBorders()
{
    // The last one raised ends on top, so corners win over the edges they overlap.
    for (MyBorder *border : m_borders)
        border->raise();
}

void MyBorderContainer::resizeBy(int kind, QPoint delta)
{
    QRect g(m_target->pos(), m_target->size());
    const int dx = delta.x(), dy = delta.y();
    // Moving the left or top edge by a positive amount shrinks the target, hence the minus signs.
    // With a width of 400 and a minimum of 300, dx = 60 on the left gives 340 and passes; dx = 120
    // gives 280 and is refused.
    const bool left = g.width() - dx >= m_minWidth, right = g.width() + dx >= m_minWidth;
    const bool top = g.height() - dy >= m_minHeight, bottom = g.height() + dy >= m_minHeight;
    // Position and size change together, so the opposite edge stays put: x = 100 with width 400
    // and dx = 60 becomes x = 160 with width 340, still ending at 500.
    const auto moveLeft = [&] { g = QRect(g.x() + dx, g.y(), g.width() - dx, g.height()); };
    const auto moveRight = [&] { g.setWidth(g.width() + dx); };
    const auto moveTop = [&] { g = QRect(g.x(), g.y() + dy, g.width(), g.height() - dy); };
    const auto moveBottom = [&] { g.setHeight(g.height() + dy); };

    switch (kind) {
    case Left:
        if (!left)
            return;
        moveLeft();
        break;
    case Right:
        if (!right)
            return;
        moveRight();
        break;
    case Top:
        if (!top)
            return;
        moveTop();
        break;
    case Bottom:
        if (!bottom)
            return;
        moveBottom();
        break;
    case TopLeft:
        // A corner needs room on both axes; if either would fall below its minimum, the whole step
        // is dropped.
        if (!left || !top)
            return;
        moveLeft();
        moveTop();
        break;
    case BottomLeft:
        if (!left || !bottom)
            return;
        moveLeft();
        moveBottom();
        break;
    case TopRight:
        if (!right || !top)
            return;
        moveTop();
        moveRight();
        break;
    case BottomRight:
        if (!right || !bottom)
            return;
        moveRight();
        moveBottom();
        break;
    default:
        return;
    }
    // Set once, so that a corner drag moves and resizes the target in a single step.
    m_target->setGeometry(g);
}

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{ }

void CheckBox::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
    // The button handler ignores presses that miss its clickable area, and an ignored event goes
    // on to the parent; accepting it afterwards stops that.
    event->accept();
}

void CheckBox::mouseMoveEvent(QMouseEvent *event)
{
    QCheckBox::mouseMoveEvent(event);
    event->accept();
}
