#include "core/machine/MachineKey.h"

#include "core/AppIdentity.h"
#include "platform/SystemVolume.h"

#include <QNetworkInterface>
#include <QStorageInfo>
#include <QSysInfo>

QString macAddressOf(const QList<NetworkInterfaceFacts> &interfaces)
{
    QString address;
    for (const NetworkInterfaceFacts &facts : interfaces) {
        if (!facts.up || !facts.running || facts.loopBack)
            continue;
        for (const QHostAddress &entry : facts.addresses) {
            if (entry.protocol() == QAbstractSocket::IPv4Protocol && entry != QHostAddress(QHostAddress::LocalHost))
                address = facts.hardwareAddress;
        }
    }
    return address.remove(u':');
}

QString machineKeyOf(const QString &macAddress, const QString &volumeIdentifier)
{
    const QString joined = (macAddress + u'-' + volumeIdentifier).toUpper().remove(QLatin1String("VOLUME"));
    QString key;
    for (const QChar c : joined) {
        if (c == u'-' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))
            key += c;
    }
    return key;
}

namespace CKolFunction {

QString getMacAddress()
{
    QList<NetworkInterfaceFacts> interfaces;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        NetworkInterfaceFacts facts {flags.testFlag(QNetworkInterface::IsUp),
            flags.testFlag(QNetworkInterface::IsRunning), flags.testFlag(QNetworkInterface::IsLoopBack),
            interface.hardwareAddress(), {}};
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            facts.addresses.append(entry.ip());
        interfaces.append(facts);
    }
    return macAddressOf(interfaces);
}

QString computeMachineKey()
{
    const QStorageInfo root = QStorageInfo::root();
    g_macAddress = getMacAddress();
    if (g_macAddress.isEmpty())
        g_macAddress = QString::number(root.bytesTotal());
    QString volume = Platform::rootVolumeIdentifier();
    if (volume.isEmpty())
        volume = QString::fromLatin1(QSysInfo::machineUniqueId());
    g_machineKey = machineKeyOf(g_macAddress, volume);
    return g_machineKey;
}

} // namespace CKolFunction
