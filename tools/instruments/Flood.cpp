#include "Flood.h"

#include <algorithm>

Flood::Flood(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &Flood::tick);
}

void Flood::start(Settings settings)
{
    m_settings = std::move(settings);
    m_settings.perSecond = std::max(1, m_settings.perSecond);
    m_sent = 0;
    m_clock.start();
    m_timer.start();
    tick();
}

void Flood::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit finished(m_sent);
}

void Flood::tick()
{
    // As many as are due by now; those held back by a full line follow as soon as it takes them.
    const qint64 due = std::min<qint64>(m_settings.count, m_clock.elapsed() * m_settings.perSecond / 1000 + 1);
    while (m_sent < due && (!m_settings.lineFree || m_settings.lineFree())) {
        m_settings.sendOne();
        ++m_sent;
    }
    if (m_sent >= m_settings.count)
        stop();
}
