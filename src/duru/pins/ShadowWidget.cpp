#include "duru/pins/ShadowWidget.h"

#include "platform/gui/Compositing.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

constexpr int ShadowWidth = 6;
constexpr int TipShowsMs = 1000;

} // namespace

ShadowWidget::ShadowWidget(QWidget *parent) : QWidget(parent)
{ }

void ShadowWidget::setActive(bool active)
{
    borderColor = active ? QColor(137, 216, 250, 255) : QColor(159, 159, 159, 255);
    update();
}

void ShadowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Where nothing composites, the see-through band would show black: it is laid on the window colour.
    if (!Platform::desktopComposites()) {
        const QRect inner = rect().adjusted(ShadowWidth, ShadowWidth, -ShadowWidth, -ShadowWidth);
        painter.setClipRegion(QRegion(rect()).subtracted(inner));
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setClipping(false);
    }
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i <= ShadowWidth; ++i) {
        QColor color = borderColor;
        color.setAlpha(int(150 - 60 * std::sqrt(double(i))));
        painter.setPen(QPen(color, 1));
        painter.drawRect(
            ShadowWidth - i, ShadowWidth - i, width() - 2 * ShadowWidth + 2 * i, height() - 2 * ShadowWidth + 2 * i);
    }
}

MessageTips::MessageTips(const QString &text, QWidget *parent)
    : QWidget(parent), tipLabel(new QLabel(this)), hideTimer(new QTimer(this))
{
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    tipLabel->setScaledContents(true);
    tipLabel->setAutoFillBackground(true);
    tipLabel->setContentsMargins(4, 2, 4, 2);
    QFont font = tipLabel->font();
    font.setPointSize(9);
    tipLabel->setFont(font);
    QPalette palette = tipLabel->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, QColor(102, 102, 102));
    palette.setColor(QPalette::All, QPalette::Window, QColor(255, 255, 255));
    tipLabel->setPalette(palette);
    hideTimer->setSingleShot(true);
    connect(hideTimer, &QTimer::timeout, this, &QWidget::hide);
    setText(text);
}

void MessageTips::setText(const QString &text)
{
    tipText = text;
    tipLabel->setText(text);
    tipLabel->adjustSize();
    resize(tipLabel->size());
}

void MessageTips::showTip()
{
    show();
    hideTimer->start(TipShowsMs);
}
