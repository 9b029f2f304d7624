/*
 * Draws a switch whose knob runs between two ends that are worked out from the widget's size at
 * each resize. A toggle sets the direction of one animation and starts it, every new value
 * repaints, and painting asks knobPosition where the knob stands. The track colour follows the
 * checked state at once, the word follows the knob.
 */
#include "widgets/animated/SwitchButton.h"

#include "widgets/Theme.h"
#include "widgets/animated/ORVDpiAwareness.h"

#include <QPainter>
#include <QPropertyAnimation>

SwitchButton::SwitchButton(QWidget *parent)
    : QPushButton(parent), m_animation(new QPropertyAnimation(this, "circlePos", this))
{
    setCheckable(true);
    // Set before toggled is connected, so the initial state starts no animation.
    setChecked(true);
    m_animation->setDuration(200);
    m_animation->setDirection(QAbstractAnimation::Backward);
    connect(this, &QPushButton::toggled, this, [this](bool checked) {
        // A toggle during a run turns the knob round where it is; start() then does nothing.
        m_animation->setDirection(checked ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        m_animation->start();
    });
    connect(m_animation, &QPropertyAnimation::valueChanged, this, [this] { update(); });
}

void SwitchButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    const double s = ORVDpiAwareness::instance()->scale();
    m_animation->setStartValue(s);
    // The knob's diameter is height - 4s. At scale 1 a 60 x 24 switch has a knob of 20 that
    // travels from 1 to 39, leaving one pixel free at either end.
    m_animation->setEndValue(width() - s - (height() - 4 * s));
}

int SwitchButton::offPosition() const
{
    return m_animation->startValue().toInt();
}

int SwitchButton::onPosition() const
{
    return m_animation->endValue().toInt();
}

int SwitchButton::knobPosition() const
{
    // Before the first toggle the animation has never run: the knob then stands where the state puts it.
    if (m_animation->state() == QAbstractAnimation::Running || m_animation->currentTime() > 0)
        return m_animation->currentValue().toInt();
    // A finished backward run also stands at time 0 and comes here, where the unchecked state
    // gives the off end.
    return isChecked() ? onPosition() : offPosition();
}

void SwitchButton::paintEvent(QPaintEvent *)
{
    const double s = ORVDpiAwareness::instance()->scale();
    const int w = width(), h = height();
    const int x = knobPosition();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? m_onColor : m_offColor);
    painter.drawRoundedRect(rect(), h / 2, h / 2);
    painter.setBrush(m_knobColor);
    const int diameter = int(h - 4 * s);
    painter.drawEllipse(x, int(2 * s), diameter, diameter);

    // The text in the knob's white where that reads on the track, else darkened until it does.
    painter.setPen(readableInk(m_knobColor, isChecked() ? m_onColor : m_offColor));
    const QRect textArea(int(6 * s), 0, int(w - 12 * s), h);
    // The word appears only while the knob rests at an end, on the side the knob has left free; in
    // between neither is drawn.
    if (x == onPosition())
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ON"));
    else if (x == offPosition())
        painter.drawText(textArea, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("OFF"));
}
