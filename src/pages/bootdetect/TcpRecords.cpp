#include "pages/bootdetect/TcpRecords.h"

QByteArray cleanWifiChunk(const QByteArray &chunk)
{
    QByteArray cleaned = chunk;
    cleaned.replace(QByteArray("\xAA\x78", 2), QByteArray());
    cleaned.replace('\0', QByteArray());
    for (qsizetype at = cleaned.indexOf("\r\n"); at >= 0; at = cleaned.indexOf("\r\n", at + 1)) {
        if (at + 2 < cleaned.size())
            cleaned.remove(at + 2, 1);
    }
    return cleaned;
}

QList<QString> TcpRecordAssembler::add(const QString &text)
{
    QList<QString> records;
    for (const QChar c : text) {
        if (!m_open) {
            if (c == u'{') {
                m_open = true;
                m_partial = c;
            }
            continue;
        }
        m_partial += c;
        if (c == u'\n') {
            records.append(m_partial);
            clear();
        } else if (m_partial.size() > Limit) {
            clear();
        }
    }
    return records;
}

void TcpRecordAssembler::clear()
{
    m_open = false;
    m_partial.clear();
}
