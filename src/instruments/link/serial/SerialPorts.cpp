/*
 * Lists serial ports by merging the system's with those of the deployment settings, and keeps the
 * table of ports that are in use. Both parts compare ports by deviceKey rather than by the path as
 * written. The table is shared by the whole process, and each OpenPorts function locks g_openMutex
 * while it uses it.
 */
#include "instruments/link/serial/SerialPorts.h"

#include "core/base/Deployment.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSerialPortInfo>

namespace {

QString deviceKey(const QString &systemLocation)
{
    // Resolves symbolic links, so a link and the device node it points to give one key. The result
    // is empty for a path that does not exist, and the path itself then serves as key.
    const QString canonical = QFileInfo(systemLocation).canonicalFilePath();
    return canonical.isEmpty() ? systemLocation : canonical;
}

QMutex g_openMutex;
// Per device: how many links hold it, and the names of the pages that opened it, in order.
struct Holding
{
    int count = 0;
    QStringList holders;
};
QHash<QString, Holding> g_open;

} // namespace

namespace SerialPorts {

QList<SerialPortInfo> enumerate()
{
    QList<SerialPortInfo> ports;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        ports.append({port.portName(), port.serialNumber(), port.systemLocation()});
    for (const Deployment::SerialPortEntry &extra : Deployment::extraSerialPorts()) {
        const QString key = deviceKey(extra.path);
        auto same = std::find_if(ports.begin(), ports.end(),
            [&](const SerialPortInfo &port) { return deviceKey(port.systemLocation) == key; });
        if (same != ports.end())
            same->serialNumber = extra.serialNumber;
        else if (QFileInfo::exists(extra.path))
            ports.append({QFileInfo(extra.path).fileName(), extra.serialNumber, extra.path});
    }
    return ports;
}

SerialPortInfo find(const QString &serialNumber, const QString &portName)
{
    const QList<SerialPortInfo> ports = enumerate();
    // The whole list is searched by serial number before any name is tried, so a matching number
    // wins over an earlier port with the right name.
    if (!serialNumber.isEmpty()) {
        for (const SerialPortInfo &port : ports) {
            if (port.serialNumber == serialNumber)
                return port;
        }
    }
    for (const SerialPortInfo &port : ports) {
        if (port.portName == portName || port.systemLocation == portName)
            return port;
    }
    return {};
}

namespace OpenPorts {

bool holds(const QString &systemLocation)
{
    QMutexLocker lock(&g_openMutex);
    return g_open.contains(deviceKey(systemLocation));
}

QString add(const QString &systemLocation, bool only, const QString &holder)
{
    const QString key = deviceKey(systemLocation);
    QMutexLocker lock(&g_openMutex);
    // Check and insertion happen under one lock, so two links cannot both take a port as its only
    // holder.
    if (only && g_open.contains(key))
        return {};
    Holding &holding = g_open[key];
    ++holding.count;
    holding.holders.append(holder);
    return key;
}

void remove(const QString &key, const QString &holder)
{
    QMutexLocker lock(&g_openMutex);
    const auto entry = g_open.find(key);
    if (entry == g_open.end())
        return;
    // Takes out one entry of that name, so a page listed twice stays listed once.
    entry->holders.removeOne(holder);
    // The entry goes with its last holder, because the other functions take its presence to mean
    // that the port is held.
    if (--entry->count <= 0)
        g_open.erase(entry);
}

QString holderOf(const QString &systemLocation)
{
    QMutexLocker lock(&g_openMutex);
    const auto entry = g_open.constFind(deviceKey(systemLocation));
    if (entry == g_open.constEnd())
        return {};
    for (const QString &holder : entry->holders) {
        if (!holder.isEmpty())
            return holder;
    }
    return {};
}

} // namespace OpenPorts

} // namespace SerialPorts
