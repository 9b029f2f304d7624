#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One serial port as the links list it. A pseudo-terminal or a port named in the deployment settings has no
// USB description, so the record is the program's own rather than the toolkit's.
struct SerialPortInfo
{
    QString portName; // what labels show ("ttyUSB0", "COM5")
    QString serialNumber; // the USB serial number; empty when the system knows none
    QString systemLocation; // what is opened

    bool isNull() const { return systemLocation.isEmpty(); }
};
Q_DECLARE_METATYPE(SerialPortInfo)

namespace SerialPorts {

// The ports that the system reports, in its order, followed by those of the deployment settings that it
// does not report; a listed path that the system reports gives that port the listed serial number.
QList<SerialPortInfo> enumerate();

// The port of that serial number (when not empty), else the one of that name; a null record when none.
SerialPortInfo find(const QString &serialNumber, const QString &portName);

// The process-wide list of open ports, shared by every serial link of the program. Ports are told apart by
// the device they lead to, so that two names of one device are one port; a port added twice stays listed
// until it is removed twice.
namespace OpenPorts {
bool holds(const QString &systemLocation);
// Lists the port and returns the key to remove it by (the device a name leads to can change while the port
// is open); when only is true, only if no link holds it yet, else an empty key. The holder is the page that
// opened it, as the user knows it; it may be empty.
QString add(const QString &systemLocation, bool only = false, const QString &holder = {});
void remove(const QString &key, const QString &holder = {});
// The first named page that holds the port; empty when none holds it or none that holds it has a name.
QString holderOf(const QString &systemLocation);
} // namespace OpenPorts

} // namespace SerialPorts
