#include "pages/common/TestPoints.h"

#include <algorithm>

TestPoints::TestPoints(const QString &text)
{
    m_points = text.split(QLatin1Char(','));
    if (!m_points.isEmpty() && m_points.last().isEmpty())
        m_points.removeLast();
}

QString TestPoints::next()
{
    if (m_points.isEmpty())
        return {};
    if (m_cursor >= m_points.size())
        m_cursor = 0;
    return m_points.at(m_cursor++);
}

QString TestPoints::buttonText(const QString &kind, qsizetype count)
{
    return QStringLiteral("%1(%2)").arg(kind).arg(count);
}

QList<BusDevice> readBusDevices(const QString &text)
{
    QList<BusDevice> devices;
    QStringList items = text.split(QLatin1Char('~'));
    items.removeLast(); // the text after the last "~"
    for (const QString &item : std::as_const(items)) {
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        if (dash < 0)
            continue;
        devices.append({item.left(dash), qint8(item.mid(dash + 1).toInt())});
    }
    std::sort(
        devices.begin(), devices.end(), [](const BusDevice &a, const BusDevice &b) { return a.address < b.address; });
    return devices;
}
