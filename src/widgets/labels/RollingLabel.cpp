/*
 * Makes long text run by redrawing it at a growing left offset. New text and a new size both lead
 * to updateScrolling(), which measures, decides whether to roll and restarts the timer; each tick
 * moves m_offset and asks for a repaint, and paintEvent() draws the text itself only while
 * m_rolling is set.
 */
#include "widgets/labels/RollingLabel.h"

#include <QPainter>
#include <QTimerEvent>

RollingLabel::RollingLabel(QWidget *parent) : QLabel(parent)
{ }

RollingLabel::~RollingLabel()
{
    stopTimer();
}

void RollingLabel::setText(const QString &text, const QColor &hoverColor)
{
    m_plainText = !Qt::mightBeRichText(text);
    m_hoverColor = hoverColor;
    QLabel::setText(text);
    updateScrolling();
}

void RollingLabel::setPixmap(const QPixmap &pixmap)
{
    m_plainText = false;
    m_rolling = false;
    QLabel::setPixmap(pixmap);
}

void RollingLabel::updateScrolling()
{
    m_textWidth = fontMetrics().horizontalAdvance(text());
    m_rolling = m_plainText && width() < m_textWidth;
    // An earlier timer has to go before a new one starts: overwriting its id would leave it
    // running with nothing to stop it by.
    stopTimer();
    if (!m_rolling)
        return;
    m_offset = 0;
    m_separator = QStringLiteral("      ");
    m_separatorWidth = fontMetrics().horizontalAdvance(m_separator);
    m_timerId = startTimer(Interval, Qt::PreciseTimer);
}

void RollingLabel::stopTimer()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
}

void RollingLabel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QLabel::timerEvent(event);
        return;
    }
    if (!isVisible())
        return;
    m_offset += Step;
    // With a text of 200 and a separator of 24 pixels the offset runs up to 222, where the second
    // copy stands 2 pixels from the left edge; the next step starts again at 0.
    if (m_offset > m_textWidth + m_separatorWidth - 2)
        m_offset = 0;
    update();
}

void RollingLabel::enterEvent(QEnterEvent *event)
{
    setStyleSheet(QStringLiteral("QLabel { font-size: 16px; color: rgb(%1, %2, %3); }")
                      .arg(m_hoverColor.red())
                      .arg(m_hoverColor.green())
                      .arg(m_hoverColor.blue()));
    QLabel::enterEvent(event);
}

void RollingLabel::leaveEvent(QEvent *event)
{
    setStyleSheet(QStringLiteral("QLabel { font-size: 16px; color: white; }"));
    QLabel::leaveEvent(event);
}

void RollingLabel::paintEvent(QPaintEvent *event)
{
    if (!m_rolling) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // The text is drawn twice, so that the second copy fills the room the first one leaves.
    painter.drawText(
        rect().adjusted(-m_offset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text() + m_separator + text());
}

void RollingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateScrolling();
}
