#pragma once

#include "PtyPort.h"
#include "TextInstrument.h"

// A text-protocol instrument on a pseudo-terminal: what the instrument sends goes on the line, what
// arrives goes to the instrument, and a restart pulls the port for its time.
class SerialInstrument : public QObject
{
    Q_OBJECT

public:
    SerialInstrument(const QString &linkPath, const TextInstrument::Settings &settings, QObject *parent = nullptr);

    PtyPort &port() { return m_port; }
    TextInstrument &instrument() { return m_instrument; }
    // Pulls the port and plugs it in again after that long (never, when negative).
    void unplugFor(int milliseconds);

private:
    PtyPort m_port;
    TextInstrument m_instrument;
};
