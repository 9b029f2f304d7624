/*
 * Ties a button to a request and a countdown: ask() disables the button, and only a request that
 * returns true starts the timer, whose ticks lower m_remaining until 0 enables the button again.
 */
#include "account/CodeCountdown.h"

#include <QPushButton>
#include <QTimerEvent>

namespace {
// Shared by all countdowns; a change affects only timers started afterwards.
int g_tickInterval = 1000;
}

CodeCountdown::CodeCountdown(QPushButton *button) : QObject(button), m_button(button)
{
    m_button->setText(tr("获取验证码"));
}

void CodeCountdown::setTickInterval(int milliseconds)
{
    g_tickInterval = milliseconds;
}

void CodeCountdown::ask(const std::function<bool()> &request)
{
    if (m_timer.isActive())
        return;
    m_button->setEnabled(false);
    if (!request()) {
        m_button->setEnabled(true);
        return;
    }
    m_remaining = Seconds;
    show();
    m_timer.start(g_tickInterval, this);
}

void CodeCountdown::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    --m_remaining;
    if (m_remaining > 0) {
        show();
        return;
    }
    m_timer.stop();
    m_button->setText(tr("获取验证码"));
    m_button->setEnabled(true);
}

void CodeCountdown::show()
{
    m_button->setText(QStringLiteral("%1s").arg(m_remaining));
}
