#pragma once

#include "instruments/link/MdnsDiscoverer.h"
#include "instruments/link/serial/SerialPorts.h"
#include "instruments/link/usb/UsbDevice.h"
#include "instruments/link/uvc/UvcDevice.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;

// The devices that a page's device box offers, and the one chosen. A page lists its candidates (serial ports, USB
// boxes, cameras, and the Wi-Fi instruments that multicast DNS reports as they come and go) and names, in a table of
// rules, which word in a candidate's serial number or name makes which label. Sources are searched in the order serial,
// USB, camera, Wi-Fi; within a source candidates in their order, and for one candidate the rules in the table's order:
// the first match is the choice.
class DeviceChoice
{
public:
    enum class Source { Serial, Usb, Camera, Wifi };

    struct Rule
    {
        Source source;
        QString word; // contained in the serial number (serial, USB) or the name (camera, Wi-Fi)
        QString label; // "%1" stands for the port name; on Wi-Fi for "WiFi"
    };

    struct Choice
    {
        QString label;
        QString word;
        Source source = Source::Serial;
        SerialPortInfo port;
        UsbDeviceInfo usb;
        UvcDeviceInfo camera;
        WiFiDeviceInfo wifi;
    };

    explicit DeviceChoice(QList<Rule> rules) : m_rules(std::move(rules)) { }

    // A new search: the lists are replaced, the Wi-Fi list and the choice emptied.
    void refresh(QList<SerialPortInfo> ports, QList<UsbDeviceInfo> usb = {}, QList<UvcDeviceInfo> cameras = {});
    // What multicast DNS reports: a known name takes the new address, a new one is added at the end.
    void found(const WiFiDeviceInfo &device);
    void lost(const QString &name);

    // Chooses again; the earlier choice stays when nothing matches (only a refresh empties it).
    bool choose();
    // Every candidate that a rule names, in the order of the search: the first is what choose() takes. A box
    // lists them all, so that the user can pick any.
    QList<Choice> choices() const;
    // Makes the listed candidate of that label the choice; false when none has it.
    bool pick(const QString &label);
    const std::optional<Choice> &choice() const { return m_choice; }
    QString label() const { return m_choice ? m_choice->label : QString(); }
    // The address of the first Wi-Fi instrument whose name holds the word; empty when none does.
    QString addressOf(const QString &word) const;
    // The TCP port of Wi-Fi instruments, as the installation gives it.
    static quint16 wifiPort();
    const QList<WiFiDeviceInfo> &wifiDevices() const { return m_wifi; }
    // The page that holds a port of the list that a rule names, when a box that lists only free ports is
    // empty because of it; empty when no such port is held by a page that has a name.
    QString takenBy(const QList<SerialPortInfo> &ports) const;

private:
    std::optional<Choice> match(Source source, const QString &text, const QString &portName) const;

    QList<Rule> m_rules;
    QList<SerialPortInfo> m_ports;
    QList<UsbDeviceInfo> m_usb;
    QList<UvcDeviceInfo> m_cameras;
    QList<WiFiDeviceInfo> m_wifi;
    std::optional<Choice> m_choice;
};

// The ports that a box can open: those that no link of this program holds, and the box's own (given by its
// system location, empty for none), which it closes for a new search and may then open again.
QList<SerialPortInfo> openablePorts(const QList<SerialPortInfo> &ports, const QString &ownLocation = {});

// "This device is connected on the page … Disconnect it there first."
QString deviceTakenText(const QString &page);
// A function page's name as its button shows it (FunAreaIndex).
QString functionPageName(int funAreaIndex);
// What a box that lists only free ports says when the user connects with nothing listed: the page that holds
// an instrument of the choice's rules, else the text given.
QString nothingListedText(const DeviceChoice &choice, const QString &nothingThere);

// Fills a device box with every candidate of the choice, the chosen label current; a chosen label that the
// candidates no longer have (a Wi-Fi instrument gone quiet) stays shown alone, and no label leaves it empty.
// The box's signals are held meanwhile.
void listChoices(QComboBox *box, const DeviceChoice &choice, const QString &chosen);

// Listens afresh for the Wi-Fi instruments of a choice: the old browser goes at once, and every report of
// the new one goes into the choice and then to changed, while the owner lives.
MdnsDiscoverer *watchWifiDevices(
    MdnsDiscoverer *old, DeviceChoice &choice, QObject *owner, std::function<void()> changed);
