#include "PortList.h"

#include "core/base/Deployment.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace PortList {

void write(const QList<Entry> &ports)
{
    {
        QSettings file(Deployment::filePath(), QSettings::IniFormat);
        file.remove(QStringLiteral("serialPorts"));
        file.beginWriteArray(QStringLiteral("serialPorts"), int(ports.size()));
        for (int i = 0; i < ports.size(); ++i) {
            file.setArrayIndex(i);
            file.setValue(QStringLiteral("path"), ports[i].path);
            file.setValue(QStringLiteral("serialNumber"), ports[i].serialNumber);
        }
        file.endArray();
    }
    Deployment::reload();
}

QString uniqueLinkPath(const QString &folder, const QString &tag)
{
    static int next = 0;
    return QDir(folder).filePath(
        QStringLiteral("ttyKLV%1_%2_%3").arg(QCoreApplication::applicationPid()).arg(tag).arg(++next));
}

} // namespace PortList
