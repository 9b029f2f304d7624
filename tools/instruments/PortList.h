#pragma once

#include <QList>
#include <QString>

// Makes the program list simulated serial ports: writes them, with the serial numbers they stand for, into
// the deployment settings of the application folder and has the settings read again. Other settings in
// the file stay as they are.
namespace PortList {

struct Entry
{
    QString path;
    QString serialNumber;
};

void write(const QList<Entry> &ports);

// Has the instrument browser ask a simulated responder on loopback instead of the multicast group.
void pointMdnsAt(quint16 port);
// Has the pages reach Wi-Fi instruments on this TCP port.
void pointWifiAt(quint16 port);

// The same two, into the deployment settings file of another program folder.
void writeInto(const QString &settingsFile, const QList<Entry> &ports);
void pointMdnsAtIn(const QString &settingsFile, quint16 port);
void pointWifiAtIn(const QString &settingsFile, quint16 port);

// A link name for a simulated port that no other process uses: the serial line's lock file is named
// after it.
QString uniqueLinkPath(const QString &folder, const QString &tag);

} // namespace PortList
