/*
 * Paints two independent controls: an arc with a number in its middle, and a hue slider over a
 * rainbow bar. The arc's setters store their input and ask for a repaint, and painting derives the
 * angle and the text from the stored value. In the hue control the QSlider holds the only copy of
 * the hue, and its valueChanged is what announces a new colour.
 */
#include "widgets/animated/Gauges.h"

#include "core/Preferences.h"
#include "widgets/animated/ORVDpiAwareness.h"

#include <QConicalGradient>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QSlider>

ProgressArc::ProgressArc(QWidget *parent)
    : QWidget(parent)
    , m_textColor(g_darkTheme ? QColor(0, 197, 255) : QColor(5, 73, 254))
    , m_fullColor(g_darkTheme ? QColor(QStringLiteral("#00d8ff")) : QColor(QStringLiteral("#0045fd")))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

void ProgressArc::setRange(int minimum, int maximum)
{
    if (maximum <= minimum || maximum <= 0)
        return; // the percentage divides by the range and the value wraps at the maximum
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

void ProgressArc::setValue(int value)
{
    // With a maximum of 100, 250 becomes 50 and 200 becomes 0, while 100 itself stays and shows a
    // full circle.
    if (value > m_maximum)
        value %= m_maximum;
    m_value = std::max(value, m_minimum);
    update();
}

int ProgressArc::percent() const
{
    return m_value * 100 / (m_maximum - m_minimum);
}

// Qt counts arc angles in sixteenths of a degree, negative for clockwise. Below 100 percent the
// scale is 340 degrees, so 50 gives -2720 (170 degrees) and 99 stops at 336.6; the gap keeps the
// round pen ends from looking like a closed circle.
int ProgressArc::spanAngle() const
{
    const int p = percent();
    return p == 100 ? -360 * 16 : -int(p * 340.0 / 100 * 16);
}

void ProgressArc::paintEvent(QPaintEvent *)
{
    const int w = width(), h = height(), a = m_arcWidth;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (m_background != QColor(Qt::transparent)) {
        painter.setPen(Qt::NoPen);
        painter.fillRect(rect(), m_background);
    }
    painter.translate(0.5, 0.5);

    // A pen is centred on its path, so the inset of about half its width keeps the stroke inside
    // the widget.
    const QRectF arc(a / 2, a / 2, w - a, h - a);
    QConicalGradient gradient(arc.width() / 2, arc.width() / 2, 90);
    // A partial arc runs from the theme's accent to a pale end.
    gradient.setColorAt(0, m_fullColor);
    gradient.setColorAt(1, g_darkTheme ? QColor(QStringLiteral("#dffbff")) : QColor(QStringLiteral("#dfedff")));
    QPen pen(QBrush(gradient), a, Qt::SolidLine, Qt::RoundCap);
    // The gradient's two ends meet at the top, where a closed circle would show a seam; setColor
    // replaces the gradient with one plain colour.
    if (percent() == 100)
        pen.setColor(m_fullColor);
    painter.setPen(pen);
    painter.drawArc(arc, 90 * 16, spanAngle());

    painter.setPen(m_textColor);
    QFont font;
    font.setPixelSize(scaled(70));
    painter.setFont(font);
    const QString number = m_percentMode ? QStringLiteral("%1%").arg(double(percent()), 0, 'f', m_precision)
                                         : QStringLiteral("%1").arg(double(m_value), 0, 'f', m_precision);
    // Takes back the half-pixel shift of the painter, so that the number is centred on the widget
    // itself.
    painter.drawText(QRectF(rect()).translated(-0.5, -0.5), Qt::AlignCenter, number);
}

ColorSliderWidget::ColorSliderWidget(QWidget *parent) : QWidget(parent), m_slider(new QSlider(Qt::Horizontal, this))
{
    m_slider->setRange(0, 359);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_slider);
    // Everything but the handle is transparent, so that the rainbow painted by the parent shows
    // through the slider.
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider { background: transparent; }QSlider::groove:horizontal { background: transparent; "
        "}QSlider::sub-page:horizontal { background: transparent; }QSlider::add-page:horizontal { background: "
        "transparent; }QSlider::handle:horizontal { background: white; border: 1px solid #5a6a80; width: 8px; "
        "border-radius: 4px; }"));
    connect(m_slider, &QSlider::valueChanged, this,
        [this](int hue) { emit colorChangedSignal(QColor::fromHsv(hue, 255, 255, 255)); });
}

// The slider limits the hue to 0 to 359, so 400 becomes 359. Listeners get colorChangedSignal from
// this call too, but not when the hue stays the same.
void ColorSliderWidget::setHue(int hue)
{
    m_slider->setValue(hue);
}

int ColorSliderWidget::hue() const
{
    return m_slider->value();
}

void ColorSliderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = QRectF(rect()).adjusted(0, 3, 0, -3);
    QLinearGradient gradient(bar.left(), 0, bar.right(), 0);
    // Dividing by 359, the slider's maximum, puts each hue at its share of the range. The stops
    // lie close together because the gradient blends in RGB between them; past the last one, 355,
    // its colour simply continues.
    for (int h = 0; h < 360; h += 5)
        gradient.setColorAt(h / 359.0, QColor::fromHsv(h, 255, 255, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(bar, 2, 2);
}
