#include "pages/common/ScanCollector.h"

void ScanCollector::reset()
{
    m_collecting = false;
    m_text.clear();
}

void ScanCollector::collectAfterResult()
{
    m_text.clear();
    m_collecting = true;
}

std::optional<QString> ScanCollector::start(const QByteArray &chunk)
{
    m_text.clear();
    m_collecting = true;
    return add(chunk);
}

std::optional<QString> ScanCollector::add(const QByteArray &chunk)
{
    if (!m_collecting)
        return std::nullopt;
    m_text += QString::fromLatin1(chunk);
    if (chunk.contains('}')) {
        m_collecting = false;
        return std::exchange(m_text, QString());
    }
    if (m_text.size() > Limit)
        reset();
    return std::nullopt;
}
