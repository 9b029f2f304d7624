#include "platform/Memory.h"

#include <QFile>
#include <QString>

namespace {

// A "Key:   value kB" line of a /proc file, in bytes.
double procValue(const char *file, const char *key)
{
    QFile in(QString::fromLatin1(file));
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : in.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() * 1024.0;
    }
    return 0;
}

} // namespace

namespace Platform {

double totalPhysicalMemory()
{
    return procValue("/proc/meminfo", "MemTotal");
}

double availablePhysicalMemory()
{
    return procValue("/proc/meminfo", "MemAvailable");
}

double processPrivateBytes()
{
    return procValue("/proc/self/status", "RssAnon");
}

} // namespace Platform
