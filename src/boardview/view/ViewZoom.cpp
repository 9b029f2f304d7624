#include "boardview/scene/DrawScene.h"
#include "boardview/view/InteractiveView.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"

#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The smaller of two fit ratios, compared and kept in single precision.
float fitRatio(const QSizeF &viewport, const QSizeF &rect)
{
    const float byWidth = float(std::abs(viewport.width() / rect.width()));
    const float byHeight = float(std::abs(viewport.height() / rect.height()));
    return byHeight > byWidth ? byWidth : byHeight;
}

bool fits(const QSizeF &size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() != 0 && size.height() != 0;
}

// How many steps of factor zoom a rectangle whose larger side is d into a view whose smaller
// visible side is h: out while it is larger, in while the view is more than four times larger.
int fitSteps(double d, double h, double factor)
{
    int n = 0;
    if (d > h) {
        for (double r = d / h; r > 1; r /= factor)
            --n;
    } else {
        for (double r = h / d; r > 4; r /= factor)
            ++n;
    }
    return n;
}

} // namespace

void InteractiveView::updateVisibleRect()
{
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    m_scene->setVisibleRect(visible);
    m_centre = visible.center();
}

void InteractiveView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // A pane squeezed to nothing, as the function area's full mode leaves the board's, would scale the board to
    // nothing, and no later fit could scale it back: it is fitted once the view has room again.
    if (viewport()->width() <= 0 || viewport()->height() <= 0)
        return;
    if (m_layout.lastScale >= -1) {
        if (m_keepFitted)
            fitBoard();
        return;
    }
    // A board without extent (one whose file could not be read) is not fitted.
    if (!fits(m_layout.boardRect.size())) {
        m_layout.lastScale = 1;
        return;
    }
    const float s = fitRatio(viewport()->size(), m_layout.boardRect.size());
    m_layout.lastScale = s;
    scale(s, s);
    if (const DrawingInfo *d = drawing()) {
        if (d->isPictureBoard)
            rotate(180);
        // The angle the drawing was left at, from which the floating tool bar's turns go on.
        if (const int angle = g_pcbRotates.value(d->code).toInt(); angle != 0)
            rotate(angle);
    }
    m_keepFitted = true;
    centerOn(m_layout.boardRect.center());
    updateVisibleRect();
}

void InteractiveView::fitBoard()
{
    const QRectF &board = m_layout.boardRect;
    const double current = transform().mapRect(QRectF(0, 0, 1, 1)).width();
    if (!fits(board.size()) || !(current > 0))
        return;
    const float s = fitRatio(viewport()->size(), board.size());
    // A view squeezed to nothing, as while the function area fills the body, keeps its scale: a scale of 0
    // could never be fitted again.
    if (!(s > 0))
        return;
    m_layout.lastScale = s;
    scale(s / current, s / current);
    centerOn(board.center());
    updateVisibleRect();
}

void InteractiveView::wheelEvent(QWheelEvent *event)
{
    int delta = event->angleDelta().y();
    if (event->inverted())
        delta = -delta;
    // The wheel zooms about the point under the pointer, which stays where it is.
    const QPoint at = event->position().toPoint();
    const QPointF before = mapToScene(at);
    if (delta > 0)
        zoomIn();
    else if (delta < 0)
        zoomOut();
    if (delta != 0) {
        centerOn(mapToScene(viewport()->rect().center()) + before - mapToScene(at));
        updateVisibleRect();
    }
    event->accept();
}

// Zooms about the view's centre. The view's own anchor under the mouse would take the scene point of the
// pointer's last move over the view, which is stale once the view changed without the pointer moving:
// after a locate, a key or a dialog that closed over the view.
void InteractiveView::scaleLevels(int steps)
{
    DrawingInfo *d = drawing();
    const int level = (d ? d->zoomLevel : 0) + steps;
    m_keepFitted = false;
    m_scene->setZoomLevel(level);
    const double factor = std::pow(m_layout.zoomStepFactor, steps);
    aboutCentre([this, factor] { scale(factor, factor); });
}

void InteractiveView::aboutCentre(const std::function<void()> &change)
{
    const ViewportAnchor anchor = transformationAnchor();
    setTransformationAnchor(AnchorViewCenter);
    change();
    setTransformationAnchor(anchor);
    updateVisibleRect();
}

void InteractiveView::zoomIn()
{
    const DrawingInfo *d = drawing();
    if (d && d->zoomLevel >= MaxZoomLevel)
        return;
    scaleLevels(1);
}

void InteractiveView::zoomOut()
{
    const DrawingInfo *d = drawing();
    if (d && d->zoomLevel <= MinZoomLevel)
        return;
    scaleLevels(-1);
}

void InteractiveView::zoomInSteps(int n)
{
    scaleLevels(std::max(n, 0));
}

void InteractiveView::zoomOutSteps(int n)
{
    scaleLevels(-std::abs(n));
}

void InteractiveView::zoomAll(const QRectF &rect)
{
    FunctionTrace trace(QStringLiteral("InteractiveView::zoomAll while"));
    const double d = std::max(std::abs(rect.width()), std::abs(rect.height()));
    const QPointF topLeft = mapToScene(viewport()->rect().topLeft());
    const QPointF bottomRight = mapToScene(viewport()->rect().bottomRight());
    const double h = std::min(std::abs(bottomRight.x() - topLeft.x()), std::abs(bottomRight.y() - topLeft.y()));

    m_centre = rect.center();
    m_keepFitted = false;
    setTransformationAnchor(AnchorUnderMouse);
    centerOn(m_centre);
    updateVisibleRect();
    // An item without size, or a view without extent, has no number of steps: it is only centred.
    if (d == 0 || h == 0 || !std::isfinite(d) || !std::isfinite(h))
        return;
    // The steps keep the rectangle where it was just centred, wherever the mouse is.
    scaleLevels(fitSteps(d, h, m_layout.zoomStepFactor));
}

void InteractiveView::zoomBoard()
{
    m_scene->setZoomLevel(0);
    pcbRect(m_layout.boardRect);
}

void InteractiveView::pcbRect(const QRectF &rect)
{
    if (!fits(rect.size()))
        return;
    const double current = transform().mapRect(QRectF(0, 0, 1, 1)).width();
    const float fit = fitRatio(viewport()->size(), rect.size());
    m_layout.lastScale = fit / current;
    const QRectF &board = m_layout.boardRect;
    CKolFunction::sendLog(QStringLiteral("pcbRect(%1,%2,%3,%4) rectF(%5,%6,%7,%8) m_scale=%9")
                              .arg(board.left())
                              .arg(board.top())
                              .arg(board.width())
                              .arg(board.height())
                              .arg(rect.left())
                              .arg(rect.top())
                              .arg(rect.width())
                              .arg(rect.height())
                              .arg(m_layout.lastScale));
    scale(m_layout.lastScale, m_layout.lastScale);
    m_centre = board.center();
    centerOn(m_centre);
    updateVisibleRect();
}

void InteractiveView::translate(QPointF delta)
{
    setTransformationAnchor(AnchorUnderMouse);
    m_keepFitted = false;
    m_centre -= delta;
    centerOn(m_centre);
}

void InteractiveView::rotateView(int degrees)
{
    m_keepFitted = false;
    aboutCentre([this, degrees] { rotate(degrees); });
}
