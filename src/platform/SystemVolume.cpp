#include "platform/SystemVolume.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace Platform {

QString rootVolumeIdentifier()
{
    const QString device = QString::fromLocal8Bit(QStorageInfo::root().device());
#ifdef Q_OS_LINUX
    // The kernel names the volume by its UUID in a folder of links to the devices.
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty())
        return {};
    const QDir byUuid(QStringLiteral("/dev/disk/by-uuid"));
    for (const QFileInfo &link : byUuid.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (link.canonicalFilePath() == target)
            return link.fileName();
    }
    return {};
#else
    return device;
#endif
}

} // namespace Platform
