/*
 * Paints a rounded panel and lays over it a dimmed overlay with one button, whose click is passed
 * on as the panel's own signal. Showing the overlay starts a fade and a one-shot timer; the timer
 * or an explicit hide takes the overlay away again. The fade's values drive an opacity effect that
 * is attached to the button only for the fade and replaced after each completed one.
 */
#include "widgets/animated/SlidingWidget.h"

#include "core/Preferences.h"

#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>

SlidingWidget::SlidingWidget(QWidget *parent)
    : QWidget(parent)
    , m_overlay(new QWidget(this))
    , m_fade(new QParallelAnimationGroup(this))
    , m_button(new QPushButton(m_overlay))
    , m_opacity(new QGraphicsOpacityEffect(m_button))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_overlay->setStyleSheet(QStringLiteral("background:rgba(0,0,0,0.2);border-radius:10px;"));
    auto *layout = new QVBoxLayout(m_overlay);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button->setText(tr("点击切换到主机投屏界面"));
    m_button->setStyleSheet(QStringLiteral(
        "QPushButton{background:rgb(42,47,51);font-size: 18px;color:white;padding:8px 20px 8px "
        "20px;border-radius:4px;border:1px solid white;}QPushButton:hover,QPushButton:pressed{background:rgb(42,47,"
        "51);color:white;padding:8px 20px 8px 20px;border-radius:4px;border:1px solid rgb(0,128,220);}"));
    m_button->setCursor(Qt::PointingHandCursor);
    layout->addStretch();
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    layout->addStretch();
    m_overlay->hide();

    // The opacity effect makes the button fade in; the animated property itself does nothing on a child.
    auto *fadeIn = new QPropertyAnimation(m_button, "windowOpacity", m_fade);
    fadeIn->setEasingCurve(QEasingCurve::Linear);
    fadeIn->setDuration(600);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    m_fade->addAnimation(fadeIn);
    // A fade stopped midway does not reach the finished handler and leaves its effect attached, so
    // the next fade goes on with that one.
    connect(fadeIn, &QPropertyAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_button->graphicsEffect() != m_opacity)
            m_button->setGraphicsEffect(m_opacity);
        m_opacity->setOpacity(value.toDouble());
    });
    // At full opacity the effect is no longer needed. The member must point to a new one at once,
    // or the next fade would use the deleted object.
    connect(fadeIn, &QPropertyAnimation::finished, this, [this] {
        m_button->setGraphicsEffect(nullptr); // deletes the effect
        m_opacity = new QGraphicsOpacityEffect(m_button);
    });
    connect(m_button, &QPushButton::clicked, this, &SlidingWidget::sg_show_device_window_mode);
}

void SlidingWidget::showOverlay()
{
    m_overlay->raise();
    m_overlay->show();
    m_fade->start();
    // The overlay may have been hidden by then, hence the visibility test. If the cursor is over
    // the panel at that moment the overlay stays, and this call does not check again.
    QTimer::singleShot(m_overlayTimeout, this, [this] {
        // QCursor::pos() is in screen coordinates, so the panel is mapped to them before the
        // comparison.
        const QRect panel(mapToGlobal(QPoint(0, 0)), size());
        if (m_overlay->isVisible() && !panel.contains(QCursor::pos())) {
            m_fade->stop();
            m_overlay->hide();
        }
    });
}

void SlidingWidget::hideOverlay()
{
    m_fade->stop();
    m_overlay->hide();
}

void SlidingWidget::resizeEvent(QResizeEvent *event)
{
    // The overlay is in no layout, so it has to follow the panel's size by hand.
    m_overlay->resize(size());
    QWidget::resizeEvent(event);
}

void SlidingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(g_darkTheme ? QColor(Qt::black) : QColor(QStringLiteral("#F0F8FF")));
    painter.drawRoundedRect(rect(), 10, 10);
    painter.restore();
    // A widget with its own paintEvent must draw the style sheet's background itself. It comes
    // after the plain fill, so that a picture set there covers the theme colour.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
