#include "pages/common/BraceObjects.h"

QList<QByteArray> BraceObjects::add(const QByteArray &chunk)
{
    QList<QByteArray> objects;
    for (const char byte : chunk) {
        if (byte == '{') {
            m_object = QByteArray(1, byte);
            continue;
        }
        if (m_object.isEmpty())
            continue;
        m_object.append(byte);
        if (byte == '}') {
            objects.append(m_object);
            m_object.clear();
        } else if (m_object.size() > Limit) {
            m_object.clear();
        }
    }
    return objects;
}

QByteArray extractJson(const QByteArray &data)
{
    const qsizetype first = data.indexOf('{');
    const qsizetype last = data.lastIndexOf('}');
    if (first < 0 || last < first)
        return {};
    return data.mid(first, last - first + 1);
}
