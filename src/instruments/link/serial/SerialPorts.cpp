#include "instruments/link/serial/SerialPorts.h"

#include "core/base/Deployment.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSerialPortInfo>

namespace {

QString deviceKey(const QString &systemLocation)
{
    const QString canonical = QFileInfo(systemLocation).canonicalFilePath();
    return canonical.isEmpty() ? systemLocation : canonical;
}

QMutex g_openMutex;
QHash<QString, int> g_open;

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

QString add(const QString &systemLocation, bool only)
{
    const QString key = deviceKey(systemLocation);
    QMutexLocker lock(&g_openMutex);
    if (only && g_open.contains(key))
        return {};
    ++g_open[key];
    return key;
}

void remove(const QString &key)
{
    QMutexLocker lock(&g_openMutex);
    const auto entry = g_open.find(key);
    if (entry != g_open.end() && --entry.value() <= 0)
        g_open.erase(entry);
}

} // namespace OpenPorts

} // namespace SerialPorts
