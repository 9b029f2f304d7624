#include "platform/devices/VideoInputs.h"

#include <QDir>
#include <QFile>

namespace Platform::Video {

QList<Input> list()
{
    // Each video device has a folder here whose "name" file holds the name the device reports.
    const QDir classes(QStringLiteral("/sys/class/video4linux"));
    QList<Input> inputs;
    for (const QString &node : classes.entryList({QStringLiteral("video*")}, QDir::Dirs | QDir::System, QDir::Name)) {
        QFile name(classes.filePath(node + QStringLiteral("/name")));
        if (!name.open(QIODevice::ReadOnly))
            continue;
        inputs.append({QString::fromUtf8(name.readAll()).trimmed(), QStringLiteral("/dev/") + node});
    }
    return inputs;
}

} // namespace Platform::Video
