#include "duru/marks/MarkArrow.h"

#include <cmath>

namespace {

int R(double v)
{
    return int(std::roundf(float(v)));
}

int T(double v)
{
    return int(v);
}

QPolygon verticalArrow(QPoint a, QPoint b, int w)
{
    const bool down = b.y() >= a.y();
    const int joint = down ? T(b.y() - 3.6 * w) : T(b.y() + 3.6 * w);
    const int barb = down ? T(float(b.y()) - 4.0f * float(w)) : T(float(b.y()) + 4.0f * float(w));
    return QPolygon({a, {T(b.x() - w), joint}, {T(b.x() - 2 * w), barb}, b, {T(b.x() + 2 * w), barb},
        {T(b.x() + w), joint}, {a.x() - 1, a.y() + 1}, {a.x() - 1, a.y() - 1}});
}

QPolygon horizontalArrow(QPoint a, QPoint b, int w)
{
    const bool right = b.x() >= a.x();
    const int joint = right ? T(b.x() - 3.6 * w) : T(b.x() + 3.6 * w);
    const int barb = right ? T(float(b.x()) - 4.0f * float(w)) : T(float(b.x()) + 4.0f * float(w));
    const int tailRow = right ? a.y() + 1 : a.y() - 1;
    return QPolygon({a, {joint, T(b.y() - w)}, {barb, T(b.y() - 2 * w)}, b, {barb, T(b.y() + 2 * w)},
        {joint, T(b.y() + w)}, {a.x() + 1, tailRow}, {a.x() - 1, tailRow}});
}

QPolygon shortArrow(QPoint a, QPoint b, float g)
{
    const float k = float(double(b.y() - a.y()) / double(b.x() - a.x()));
    const float m = -1.0f / k;
    const float t = std::sqrt(g * 4.0f / (k * k + 1.0f));
    const float cx = a.x() >= b.x() ? float(b.x()) + t : float(b.x()) - t;
    const float cy = (cx - float(b.x())) * k + float(b.y());
    const float u = std::sqrt(g / (m * m + 1.0f));
    return QPolygon({a, {R(cx - u), R(-u * m + cy)}, b, {R(cx + u), R(u * m + cy)}});
}

QPolygon slantedArrow(QPoint a, QPoint b, float g)
{
    const float k = float(b.y() - a.y()) / float(b.x() - a.x());
    const float m = -1.0f / k;
    const double d1 = std::sqrt(double(g) * 3.24 / double(k * k + 1.0f));
    const float d2 = std::sqrt(g * 4.0f / (k * k + 1.0f));
    const bool back = a.x() >= b.x();
    const float c1x = float(back ? b.x() + d1 : b.x() - d1);
    const float c2x = back ? float(b.x()) + d2 : float(b.x()) - d2;
    const float c1y = (c1x - float(b.x())) * k + float(b.y());
    const float c2y = (c2x - float(b.x())) * k + float(b.y());
    const double e1 = std::sqrt(double(g) * 0.25 / double(m * m + 1.0f));
    const float e2 = std::sqrt(g / (m * m + 1.0f));
    return QPolygon({a, {R(c1x - e1), R(-e1 * m + c1y)}, {R(c2x - e2), R(-e2 * m + c2y)}, b,
        {R(c2x + e2), R(e2 * m + c2y)}, {R(c1x + e1), R(e1 * m + c1y)}, {a.x() + 1, a.y()}, {a.x() - 1, a.y()}});
}

} // namespace

QPolygon arrowOutline(QPoint from, QPoint to, int width)
{
    const float s = 4.0f * float(width);
    const float h = s / 2.0f;
    const float g = h * h;
    const double dx = double(to.x()) - from.x();
    const double dy = double(to.y()) - from.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    if (from.x() == to.x())
        return verticalArrow(from, to, width);
    if (from.y() == to.y())
        return horizontalArrow(from, to, width);
    if (length < s)
        return shortArrow(from, to, g);
    return slantedArrow(from, to, g);
}
