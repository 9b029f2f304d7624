/*
 * Edits single keys of a deployment settings file. The functions ending in Into or In only change
 * the file they are given; the others apply them to this program's own file and then call reload,
 * which has to come second, once the QSettings object is destroyed and its changes are written.
 */
#include "PortList.h"

#include "core/base/Deployment.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace PortList {

void writeInto(const QString &settingsFile, const QList<Entry> &ports)
{
    QSettings file(settingsFile, QSettings::IniFormat);
    // Without this, a shorter list would leave the old entries beyond its end in the file.
    file.remove(QStringLiteral("serialPorts"));
    file.beginWriteArray(QStringLiteral("serialPorts"), int(ports.size()));
    for (int i = 0; i < ports.size(); ++i) {
        file.setArrayIndex(i);
        file.setValue(QStringLiteral("path"), ports[i].path);
        file.setValue(QStringLiteral("serialNumber"), ports[i].serialNumber);
    }
    file.endArray();
}

void pointMdnsAtIn(const QString &settingsFile, quint16 port)
{
    QSettings file(settingsFile, QSettings::IniFormat);
    file.setValue(QLatin1String(Deployment::Instruments::MdnsAddress.key), QStringLiteral("127.0.0.1:%1").arg(port));
}

void pointWifiAtIn(const QString &settingsFile, quint16 port)
{
    QSettings file(settingsFile, QSettings::IniFormat);
    file.setValue(QLatin1String(Deployment::Instruments::WifiPort.key), QString::number(port));
}

void write(const QList<Entry> &ports)
{
    writeInto(Deployment::filePath(), ports);
    Deployment::reload();
}

void pointMdnsAt(quint16 port)
{
    pointMdnsAtIn(Deployment::filePath(), port);
    Deployment::reload();
}

void pointWifiAt(quint16 port)
{
    pointWifiAtIn(Deployment::filePath(), port);
    Deployment::reload();
}

// The process id keeps processes apart, the counter the calls within one, whatever the tag:
// process 4242 gets ttyKLV4242_meter_1, then ttyKLV4242_box_2. Only the name is made, no link.
QString uniqueLinkPath(const QString &folder, const QString &tag)
{
    static int next = 0;
    return QDir(folder).filePath(
        QStringLiteral("ttyKLV%1_%2_%3").arg(QCoreApplication::applicationPid()).arg(tag).arg(++next));
}

} // namespace PortList
