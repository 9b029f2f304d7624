/*
 * Joins a pseudo-terminal to a text instrument by signals, so bytes pass both ways without
 * handling here, and turns a restart into a timed unplug.
 */
#include "SerialInstrument.h"

#include <QTimer>

SerialInstrument::SerialInstrument(const QString &linkPath, const TextInstrument::Settings &settings, QObject *parent)
    : QObject(parent), m_port(linkPath), m_instrument(settings)
{
    connect(&m_port, &PtyPort::received, &m_instrument, &TextInstrument::receive);
    connect(&m_instrument, &TextInstrument::send, &m_port, &PtyPort::write);
    connect(&m_instrument, &TextInstrument::restart, this, &SerialInstrument::unplugFor);
}

void SerialInstrument::unplugFor(int milliseconds)
{
    m_port.unplug();
    // The port is the timer's context, so a replug still waiting when the port is destroyed is
    // dropped.
    if (milliseconds >= 0)
        QTimer::singleShot(milliseconds, &m_port, [this] { m_port.plug(); });
}
