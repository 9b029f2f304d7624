/*
 * Draws a pointer meter: a flat elliptical scale with ticks and numbers, a needle, and the unit in
 * the middle. The setters only store what to show, and painting works in logical units about the
 * scale's centre, which paintOrigin() and paintScale() fit to the widget. Scale positions are
 * negative angles, because y grows downward: -20 is full scale at the right and -160 is zero at
 * the left. The needle angle runs the other way, from 20 at zero to 160 at full scale. It is
 * worked out when a value is set, so the full scale has to be set first. Of the setters, only the
 * one for the full scale requests a repaint.
 */
#include "instruments/livepages/PointerWidget.h"

#include "instruments/livepages/WindowHelpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double SemiX = 110;
constexpr double SemiY = 94;

QPointF onScale(double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return {SemiX * std::cos(a), SemiY * std::sin(a)};
}

// The point at distance length outward from the scale's point at that angle: along the ellipse's normal
// over the scale's range.
QPointF outward(double degrees, double length)
{
    const double a = qDegreesToRadians(degrees);
    const double sine = std::sin(a);
    // The guard avoids a division by zero at the ends of the horizontal axis, which the scale from
    // -20 to -160 does not reach.
    const double slope = sine == 0 ? 0 : -(SemiY * SemiY * std::cos(a)) / (SemiX * SemiX * sine);
    const double phi = std::atan(-1 / slope);
    const QPointF offset(length * std::cos(phi), length * std::sin(phi));
    const QPointF base = onScale(degrees);
    // atan() gives only directions with a rightward part, so left of the middle the offset is
    // subtracted to point outward. The limit lies just above a right angle, so the middle tick at
    // -90 counts with the right half and points straight up.
    return -a > 1.5708 ? base - offset : base + offset;
}

QPen pen(const QColor &colour, double width)
{
    QPen p(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return p;
}

} // namespace

PointerWidget::PointerWidget(QWidget *parent) : QWidget(parent), m_labelFont(QStringLiteral("SimSun"), 16)
{
    setMinimumSize(200, 200);
}

void PointerWidget::setValue(double value, bool milli)
{
    // A full scale of 300 counts in thousandths and the others in whole units, so the value is
    // first brought to the scale's own unit. A plain 0.15 becomes 150 on the 300 scale and puts
    // the needle at 90, upright.
    if (m_fullScale == 300 && !milli)
        value *= 1000;
    else if (m_fullScale != 300 && milli)
        value *= 0.001;
    // Values beyond full scale stop at 160; the lower end is not limited.
    m_needleAngle = std::min(value, double(m_fullScale)) / m_fullScale * 140 + 20;
}

void PointerWidget::setFullScale(int fullScale)
{
    if (fullScale == m_fullScale)
        return;
    m_fullScale = fullScale;
    update();
}

void PointerWidget::setDivisions(int divisions)
{
    m_divisions = divisions;
}

void PointerWidget::setUnit(const QString &unit)
{
    m_unit = unit;
}

// Runs from full scale down to zero, matching tick 0 at the right: 300 in 6 divisions gives 300,
// 250 and so on to 0.
QStringList PointerWidget::tickLabels() const
{
    QStringList labels;
    for (int i = 0; i <= m_divisions; ++i)
        labels << QString::number(m_fullScale - double(m_fullScale) / m_divisions * i, 'g', 6);
    return labels;
}

QRectF PointerWidget::tickLabelBox(int i) const
{
    const QFont font = tickLabelFont();
    // The boxes grow with the font: 16 points give b = 24.
    const double b = int(1.5 * font.pointSizeF());
    const double degrees = -140.0 / m_divisions * i - 20;
    const QPointF q = outward(degrees, 8);
    QRectF box;
    // With an even number of divisions the middle label is centred over its tick; the others lean
    // outward to their own side.
    if (m_divisions % 2 == 0 && i == m_divisions / 2)
        box = QRectF(q.x() - 2 * b, q.y() - 1.5 * b, 4 * b, 1.6 * b);
    else if (2 * i > m_divisions)
        box = QRectF(q.x() - 2 * b, q.y() - 1.5 * b, 3.5 * b, 1.6 * b);
    else
        box = QRectF(q.x() - 1.4 * b, q.y() - 1.5 * b, 3.5 * b, 1.6 * b);
    // Longer numbers keep their right edge and reach 15 units further from the middle.
    if (tickLabels().value(i).size() > 2) {
        // Only the left edge moves, so the centred text shifts by half of it, 7.5 units.
        if (box.left() > 0)
            box.setLeft(box.left() + 15);
        else if (box.left() < 0)
            box.setLeft(box.left() - 15);
    }
    return box;
}

QFont PointerWidget::tickLabelFont() const
{
    QFont font = m_labelFont;
    font.setFamily(QStringLiteral("ZpixEX2"));
    return font;
}

// The text's real extent, which can be larger than its box.
QRectF PointerWidget::tickLabelText(int i) const
{
    const QFontMetricsF metrics(tickLabelFont());
    return metrics.boundingRect(tickLabelBox(i), Qt::AlignCenter, tickLabels().value(i));
}

QRectF PointerWidget::drawnArea() const
{
    // The logical space about the scale's centre: 5 units more to the right, 15 below it.
    QRectF area(-115, -125, 240, 140);
    // Joining in the labels shrinks the scale as needed, so that wide numbers stay inside the
    // widget.
    for (int i = 0; i <= std::max(m_divisions, 1); ++i)
        area |= tickLabelText(i);
    return area;
}

double PointerWidget::paintScale() const
{
    const QRectF area = drawnArea();
    // The smaller ratio keeps the proportions: an area of 240 by 140 in a widget of 600 by 280
    // gives 2.
    return std::min(height() / area.height(), width() / area.width());
}

QPointF PointerWidget::paintOrigin() const
{
    const QRectF area = drawnArea();
    const double s = paintScale();
    // Centred across and resting on the bottom edge. In that same example the origin is at 290,
    // 250.
    return {width() / 2 - area.center().x() * s, height() - area.bottom() * s};
}

void PointerWidget::paintEvent(QPaintEvent *)
{
    const int n = std::max(m_divisions, 1);
    QPainter painter(this);
    // Move first, then scale, since the origin is in widget pixels.
    painter.translate(paintOrigin());
    painter.scale(paintScale(), paintScale());
    painter.setRenderHint(QPainter::Antialiasing);

    // The needle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(stationRed());
    painter.save();
    painter.rotate(-90);
    const double a = qDegreesToRadians(m_needleAngle);
    // The needle is drawn pointing up and laid to the left by the first turn. This turn aims it at
    // the ellipse's point for the angle, not at the angle itself: 20 becomes about 17.3 degrees.
    painter.rotate(qRadiansToDegrees(std::atan2(double(int(SemiY * std::sin(a))), double(int(SemiX * std::cos(a))))));
    const QPointF needle[] = {{1.8, 1}, {-1.8, 1}, {-1.8, -92}, {0, -115}, {1.8, -92}};
    painter.drawConvexPolygon(needle, 5);
    painter.restore();

    // The scale: its last division red, the rest black.
    const QRectF ellipse(-SemiX, -SemiY, 2 * SemiX, 2 * SemiY);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(stationRed(), 2));
    // drawArc() counts sixteenths of a degree, anticlockwise from the right, so the angles are
    // positive here. With 5 divisions red covers 20 to 48 and black 48 to 160.
    painter.drawArc(ellipse, int(20 * 16), int(140.0 / n * 16));
    painter.setPen(pen(QColor(0, 0, 0), 2));
    painter.drawArc(ellipse, int((140.0 / n + 20) * 16), int((n - 1) * 140.0 / n * 16));

    for (int i = 0; i <= n; ++i) {
        const double degrees = -140.0 / n * i - 20;
        painter.setPen(pen(i == 0 ? stationRed() : QColor(0, 0, 0), 1.8));
        painter.drawLine(onScale(degrees), outward(degrees, 12));
    }

    painter.setPen(pen(QColor(136, 136, 136), 1));
    painter.setBrush(QColor(136, 136, 136));
    painter.drawEllipse(QPointF(0, 0), 4, 4);
    painter.setBrush(Qt::NoBrush);

    for (int i = 0; i < 10 * n; ++i) {
        // Every fifth position belongs to the longer ticks drawn by the other two loops.
        if (i % 5 == 0)
            continue;
        const double degrees = -140.0 / (10 * n) * i - 20;
        painter.setPen(pen(i < 10 ? stationRed() : QColor(0, 0, 0), 1));
        painter.drawLine(onScale(degrees), outward(degrees, 4));
    }
    // Odd steps of half a division are the middles between the long ticks.
    for (int i = 1; i <= 2 * n - 1; i += 2) {
        const double degrees = -140.0 / (2 * n) * i - 20;
        painter.setPen(pen(i == 1 ? stationRed() : QColor(0, 0, 0), 1.4));
        painter.drawLine(onScale(degrees), outward(degrees, 8));
    }

    QFont unitFont = font();
    unitFont.setPointSize(14);
    painter.setFont(unitFont);
    painter.setPen(pen(QColor("#000000"), 1));
    painter.drawText(QRectF(QPointF(-15, -60), QPointF(15, -40)), Qt::AlignCenter, m_unit);
    painter.setPen(pen(QColor("#000000"), 1.5));
    painter.drawLine(QPointF(-10, -40), QPointF(10, -40));
    for (const double x : {-10.0, -2.0, 6.0})
        painter.drawLine(QPointF(x, -35), QPointF(x + 4, -35));

    painter.setFont(tickLabelFont());
    painter.setPen(pen(QColor("#000000"), 1));
    const QStringList labels = tickLabels();
    for (int i = 0; i <= n; ++i)
        painter.drawText(tickLabelBox(i), Qt::AlignCenter, labels.value(i));
}
