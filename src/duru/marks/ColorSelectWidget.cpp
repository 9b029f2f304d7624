#include "duru/marks/ColorSelectWidget.h"

#include <QMouseEvent>
#include <QPainter>

ColorSelectWidget::ColorSelectWidget(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void ColorSelectWidget::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ColorSelectWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clickSignal();
}

void ColorSelectWidget::enterEvent(QEnterEvent *)
{
    setFixedSize(18, 18);
}

void ColorSelectWidget::leaveEvent(QEvent *)
{
    setFixedSize(16, 16);
}

void ColorSelectWidget::paintEvent(QPaintEvent *)
{
    constexpr int Square = 4;
    const int w = maximumWidth();
    const int count = (w + Square - 1) / Square;
    const int offset = w % Square ? -1 : 0;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            painter.setBrush((i + j) % 2 ? QColor(200, 200, 200) : QColor(255, 255, 255));
            painter.drawRect(offset + Square * i, offset + Square * j, Square, Square);
        }
    }
    painter.fillRect(0, 0, w, w, m_color);
}
