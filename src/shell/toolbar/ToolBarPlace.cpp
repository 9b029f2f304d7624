#include "shell/toolbar/ToolBarPlace.h"

#include <algorithm>
#include <limits>

namespace ToolBarPlace {

QPoint inside(const QPoint &wanted, const QSize &bar, const QRect &area)
{
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - bar.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - bar.height()));
    return {x, y};
}

QPoint onScreens(const QPoint &wanted, const QSize &bar, const QList<QRect> &screens)
{
    const QRect rect(wanted, bar);
    const QRect *best = nullptr;
    qint64 bestShown = 0;
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (const QRect &screen : screens) {
        if (screen.contains(rect))
            return wanted;
        const QRect shown = screen.intersected(rect);
        const qint64 area = qint64(shown.width()) * shown.height();
        if (area > bestShown) {
            bestShown = area;
            best = &screen;
        }
    }
    if (!best) {
        for (const QRect &screen : screens) {
            const QPoint centre = rect.center();
            const qint64 dx = std::max({screen.left() - centre.x(), 0, centre.x() - screen.right()});
            const qint64 dy = std::max({screen.top() - centre.y(), 0, centre.y() - screen.bottom()});
            if (dx * dx + dy * dy < nearest) {
                nearest = dx * dx + dy * dy;
                best = &screen;
            }
        }
    }
    return best ? inside(wanted, bar, *best) : wanted;
}

} // namespace ToolBarPlace
