#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the floating tool bar may go, in global coordinates.
namespace ToolBarPlace {

// The top-left corner nearest to wanted at which a bar of that size lies wholly inside the area; a bar larger
// than the area keeps to the area's top-left corner.
QPoint inside(const QPoint &wanted, const QSize &bar, const QRect &area);

// The top-left corner nearest to wanted at which the bar lies wholly on one screen: the screen that shows most of
// it, or the nearest one when none shows any of it. Without screens, wanted.
QPoint onScreens(const QPoint &wanted, const QSize &bar, const QList<QRect> &screens);

} // namespace ToolBarPlace
