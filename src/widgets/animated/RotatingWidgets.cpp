/*
 * Turns pictures in fixed steps: an endless integer animation serves as step counter, each new
 * value asks for a repaint, and the paint event rotates the painter about the widget's centre. The
 * button starts its own animation on a click, while the plain picture leaves that to its owner.
 * The button reads the step from the animation, the picture from the property the animation
 * writes.
 */
#include "widgets/animated/RotatingWidgets.h"

#include "widgets/animated/ORVDpiAwareness.h"

#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

RotateButton::RotateButton(QWidget *parent)
    : QPushButton(parent), m_animation(new QPropertyAnimation(this, "angle", this))
{
    setFixedSize(scaled(24), scaled(24));
    m_icon = QPixmap(QStringLiteral(":/imgs/OrVell/wifiFresh.png"))
                 .scaled(scaled(24), scaled(24), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_animation->setDuration(250);
    m_animation->setStartValue(1);
    m_animation->setEndValue(4);
    m_animation->setLoopCount(-1);
    // Further clicks during a run change nothing, because start() on a running animation has no
    // effect.
    connect(this, &QPushButton::clicked, m_animation, [this] { m_animation->start(); });
    connect(m_animation, &QPropertyAnimation::valueChanged, this, &RotateButton::Deal_value_changed);
}

void RotateButton::Deal_value_changed(const QVariant &)
{
    update();
}

void RotateButton::paintEvent(QPaintEvent *)
{
    const int w = width(), h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(w / 2, h / 2);
    painter.rotate(m_animation->currentValue().toInt() * 90);
    // The origin is now the centre, so the corner is counted back from it: a 24-pixel icon on a
    // 24-pixel button starts at -12.
    painter.drawPixmap((w - m_icon.width()) / 2 - w / 2, (h - m_icon.height()) / 2 - h / 2, m_icon);
}

// m_shown copies m_source, which works because the class declares m_source first.
RotateImg::RotateImg(const QString &imagePath, QWidget *parent)
    : QWidget(parent), m_animation(new QPropertyAnimation(this, "angle", this)), m_source(imagePath), m_shown(m_source)
{
    m_animation->setDuration(1200);
    m_animation->setStartValue(1);
    m_animation->setEndValue(12);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QPropertyAnimation::valueChanged, this, &RotateImg::Deal_value_changed);
}

void RotateImg::Deal_value_changed(const QVariant &)
{
    update();
}

void RotateImg::setScale(double factor)
{
    m_shown = m_source.scaled(
        int(m_source.width() * factor), int(m_source.height() * factor), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void RotateImg::paintEvent(QPaintEvent *)
{
    const int w = width(), h = height();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Drawn into the previous picture's size, so that a first paint after a change keeps the old extent.
    const int pw = m_shown.width(), ph = m_shown.height();
    const int side = std::min(w, h);
    // Fill the widget, then cut the middle square: a 100 x 100 source on a 200 x 100 widget grows
    // to 200 x 200, and the 100 x 100 piece at (50, 50) is kept.
    const QPixmap expanded = m_source.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    m_shown = expanded.copy((expanded.width() - side) / 2, (expanded.height() - side) / 2, side, side);
    painter.translate(w / 2, h / 2);
    // The animation writes the angle; once stopped, the picture stays where it turned to.
    painter.rotate(m_angle * 30);
    painter.drawPixmap(QRect((w - pw) / 2 - w / 2, (h - ph) / 2 - h / 2, pw, ph), m_shown);
}
