/*
 * Passes replies to a sink, dropping, garbling or splitting them as set; split replies queue in
 * m_pending, which drain() empties a piece every 3 ms.
 */
#include "Faults.h"

#include <QTimer>

FaultyWriter::FaultyWriter(Sink sink, QObject *parent) : QObject(parent), m_sink(std::move(sink)), m_random(1)
{ }

void FaultyWriter::setFaults(const Faults &faults)
{
    m_faults = faults;
    m_random.seed(faults.seed);
}

void FaultyWriter::write(const QByteArray &bytes)
{
    if (m_faults.silent || bytes.isEmpty())
        return;
    QByteArray out = bytes;
    if (m_faults.garbleRate > 0) {
        for (char &byte : out) {
            if (m_random.generateDouble() < m_faults.garbleRate)
                byte = char(m_random.bounded(256));
        }
    }
    if (!m_faults.split) {
        // A whole reply must queue behind pieces still waiting, or it would overtake them.
        if (m_pending.isEmpty())
            m_sink(out);
        else
            m_pending.append(out);
        return;
    }
    for (qsizetype at = 0; at < out.size();) {
        // From 1 to 64 bytes, never more than remain.
        const qsizetype piece = 1 + m_random.bounded(int(std::min<qsizetype>(out.size() - at, 64)));
        m_pending.append(out.mid(at, piece));
        at += piece;
    }
    drain();
}

void FaultyWriter::drain()
{
    // While a timer is pending, it alone sends the next piece, which keeps the gap.
    if (m_draining || m_pending.isEmpty())
        return;
    m_draining = true;
    m_sink(m_pending.takeFirst());
    QTimer::singleShot(3, this, [this] {
        m_draining = false;
        drain();
    });
}
