#include "pages/bootdetect/UartLog.h"

#include "pages/bootdetect/RecordParsers.h"

namespace {

const QString Host = QStringLiteral("{host:");

} // namespace

void UartLogParserWorker::onReceiveRawData(const QString &rawStr)
{
    static const std::array<QString, 5> Markers = {marker(1), marker(2), marker(3), marker(4), marker(5)};
    // What earlier passes have searched holds no further marker: only text that a marker can reach into
    // from the new text is searched again, so that a long log costs the same per piece at its end as at
    // its start.
    const qsizetype fresh = std::max<qsizetype>(0, m_searched - (MarkerLength - 1));
    m_buffer += rawStr;
    BatchLogData batch;
    qsizetype e = 0;
    std::optional<Open> open = m_open;
    while (e < m_buffer.size()) {
        qsizetype g = -1;
        int h = 0;
        if (e == 0 && open) {
            g = open->at;
            h = open->group;
        } else {
            const qsizetype from = e == 0 ? fresh : e;
            for (int k = 0; k < 5; ++k) {
                const qsizetype at = m_buffer.indexOf(Markers[k], from);
                if (at >= 0 && (g < 0 || at < g)) {
                    g = at;
                    h = k + 1;
                }
            }
        }
        open.reset();
        if (g < 0)
            break;
        const qsizetype closeFrom = e == 0 && m_open ? std::max(g + MarkerLength, fresh) : g + MarkerLength;
        const qsizetype m = m_buffer.indexOf(Markers[h - 1], closeFrom);
        if (m < 0) {
            open = Open {g, h};
            break;
        }
        batch.group(h) += m_buffer.mid(g + MarkerLength, m - g - MarkerLength);
        e = m + MarkerLength;
    }
    if (e > 0)
        m_buffer.remove(0, e);
    if (open)
        open->at -= e;
    m_open = open;
    m_searched = m_buffer.size();
    if (m_buffer.size() > Limit)
        onClearBuffer();
    for (int k = 1; k <= 5; ++k) {
        if (!batch.group(k).isEmpty()) {
            emit dataParsed(batch);
            return;
        }
    }
}

void UartLogParserWorker::onClearBuffer()
{
    m_buffer.clear();
    m_open.reset();
    m_searched = 0;
}

MixedStream::Parts MixedStream::add(const QString &text)
{
    Parts parts;
    m_pending += text;
    while (!m_pending.isEmpty()) {
        const qsizetype p = m_pending.indexOf(Host);
        if (p > 0) {
            parts.log += m_pending.left(p);
            m_pending.remove(0, p);
            continue;
        }
        if (p == 0) {
            const qsizetype e = m_pending.indexOf(QLatin1String("\r\n"));
            if (e < 0 && m_pending.size() > RecordLimit) {
                m_pending.clear();
                break;
            }
            if (e < 0)
                break; // the record's rest comes with the next chunk
            parts.records.append(m_pending.left(e + 2));
            m_pending.remove(0, e + 2);
            continue;
        }
        // No record start: the last few characters may begin one.
        const qsizetype keep = RecordParsers::partialStart(m_pending, Host);
        parts.log += m_pending.left(m_pending.size() - keep);
        m_pending.remove(0, m_pending.size() - keep);
        break;
    }
    return parts;
}
