#include "pages/common/DeviceChoice.h"

#include "core/base/Deployment.h"
#include "widgets/FunArea.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

void DeviceChoice::refresh(QList<SerialPortInfo> ports, QList<UsbDeviceInfo> usb, QList<UvcDeviceInfo> cameras)
{
    m_ports = std::move(ports);
    m_usb = std::move(usb);
    m_cameras = std::move(cameras);
    m_wifi.clear();
    m_choice.reset();
}

void DeviceChoice::found(const WiFiDeviceInfo &device)
{
    for (WiFiDeviceInfo &known : m_wifi) {
        if (known.name == device.name) {
            known.ip = device.ip;
            return;
        }
    }
    m_wifi.append(device);
}

void DeviceChoice::lost(const QString &name)
{
    for (qsizetype i = 0; i < m_wifi.size(); ++i) {
        if (m_wifi[i].name == name) {
            m_wifi.removeAt(i);
            return;
        }
    }
}

std::optional<DeviceChoice::Choice> DeviceChoice::match(
    Source source, const QString &text, const QString &portName) const
{
    for (const Rule &rule : m_rules) {
        if (rule.source != source || !text.contains(rule.word))
            continue;
        Choice choice;
        choice.source = source;
        choice.word = rule.word;
        choice.label = rule.label.contains(QLatin1String("%1")) ? rule.label.arg(portName) : rule.label;
        return choice;
    }
    return std::nullopt;
}

QList<DeviceChoice::Choice> DeviceChoice::choices() const
{
    QList<Choice> all;
    for (const SerialPortInfo &port : std::as_const(m_ports)) {
        if (port.isNull())
            continue;
        if (std::optional<Choice> chosen = match(Source::Serial, port.serialNumber, port.portName)) {
            chosen->port = port;
            all.append(*chosen);
        }
    }
    for (const UsbDeviceInfo &usb : std::as_const(m_usb)) {
        if (std::optional<Choice> chosen = match(Source::Usb, usb.serialNumber, {})) {
            chosen->usb = usb;
            all.append(*chosen);
        }
    }
    for (const UvcDeviceInfo &camera : std::as_const(m_cameras)) {
        if (std::optional<Choice> chosen = match(Source::Camera, camera.friendlyName, {})) {
            chosen->camera = camera;
            all.append(*chosen);
        }
    }
    for (const WiFiDeviceInfo &device : std::as_const(m_wifi)) {
        if (std::optional<Choice> chosen = match(Source::Wifi, device.name, QStringLiteral("WiFi"))) {
            chosen->wifi = device;
            all.append(*chosen);
        }
    }
    return all;
}

bool DeviceChoice::choose()
{
    const QList<Choice> all = choices();
    if (all.isEmpty())
        return false;
    m_choice = all.first();
    return true;
}

bool DeviceChoice::pick(const QString &label)
{
    for (const Choice &candidate : choices()) {
        if (candidate.label == label) {
            m_choice = candidate;
            return true;
        }
    }
    return false;
}

QString DeviceChoice::addressOf(const QString &word) const
{
    for (const WiFiDeviceInfo &device : m_wifi) {
        if (device.name.contains(word))
            return device.ip;
    }
    return {};
}

quint16 DeviceChoice::wifiPort()
{
    const quint16 port = Deployment::text(Deployment::Instruments::WifiPort).trimmed().toUShort();
    return port != 0 ? port : quint16(QByteArray(Deployment::Instruments::WifiPort.fallback).toUShort());
}

QString DeviceChoice::takenBy(const QList<SerialPortInfo> &ports) const
{
    for (const SerialPortInfo &port : ports) {
        if (port.isNull() || !match(Source::Serial, port.serialNumber, port.portName))
            continue;
        const QString holder = SerialPorts::OpenPorts::holderOf(port.systemLocation);
        if (!holder.isEmpty())
            return holder;
    }
    return {};
}

QString deviceTakenText(const QString &page)
{
    return QCoreApplication::translate("DeviceChoice", "该设备已在“%1”连接，请先在那里断开").arg(page);
}

QString functionPageName(int funAreaIndex)
{
    const FunAreaEntry *entry = funAreaEntry(funAreaIndex);
    return entry ? QCoreApplication::translate("FunAreaPage", entry->caption) : QString();
}

QString nothingListedText(const DeviceChoice &choice, const QString &nothingThere)
{
    const QString holder = choice.takenBy(SerialPorts::enumerate());
    return holder.isEmpty() ? nothingThere : deviceTakenText(holder);
}

QList<SerialPortInfo> openablePorts(const QList<SerialPortInfo> &ports, const QString &ownLocation)
{
    QList<SerialPortInfo> free;
    for (const SerialPortInfo &port : ports) {
        if (!SerialPorts::OpenPorts::holds(port.systemLocation)
            || (!ownLocation.isEmpty() && port.systemLocation == ownLocation))
            free.append(port);
    }
    return free;
}

void listChoices(QComboBox *box, const DeviceChoice &choice, const QString &chosen)
{
    QStringList labels;
    for (const DeviceChoice::Choice &candidate : choice.choices())
        labels.append(candidate.label);
    if (!chosen.isEmpty() && !labels.contains(chosen))
        labels = QStringList {chosen};
    const QSignalBlocker quiet(box);
    box->clear();
    if (chosen.isEmpty())
        return;
    box->addItems(labels);
    box->setCurrentIndex(int(labels.indexOf(chosen)));
}

MdnsDiscoverer *watchWifiDevices(
    MdnsDiscoverer *old, DeviceChoice &choice, QObject *owner, std::function<void()> changed)
{
    delete old;
    auto *browser = new MdnsDiscoverer(QStringLiteral("_http._tcp.local."), owner);
    QObject::connect(browser, &MdnsDiscoverer::deviceFound, owner, [&choice, changed](const WiFiDeviceInfo &device) {
        choice.found(device);
        changed();
    });
    QObject::connect(browser, &MdnsDiscoverer::deviceLost, owner, [&choice, changed](const QString &name) {
        choice.lost(name);
        changed();
    });
    return browser;
}
