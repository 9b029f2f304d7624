#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

// The machine key names this computer in the account sign-up: a network hardware address and the
// identifier of the system volume, as hexadecimal digits and dashes. It is computed, not a secret.
namespace CKolFunction {

// The hardware address, without ":", of the last interface that is up, running, not loop-back and
// has an IPv4 address other than 127.0.0.1; empty when there is none.
QString getMacAddress();

// Sets g_macAddress (the hardware address, or the system volume's size in bytes when there is none)
// and g_machineKey, and returns the key.
QString computeMachineKey();

} // namespace CKolFunction

// The rules above apart from the machine.
struct NetworkInterfaceFacts
{
    bool up = false;
    bool running = false;
    bool loopBack = false;
    QString hardwareAddress;
    QList<QHostAddress> addresses;
};

QString macAddressOf(const QList<NetworkInterfaceFacts> &interfaces);
// "%1-%2" in upper case without "VOLUME", keeping only "-", digits and "A" to "F".
QString machineKeyOf(const QString &macAddress, const QString &volumeIdentifier);
