#include "pages/common/DeviceChoice.h"

#include "core/base/Deployment.h"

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

bool DeviceChoice::choose()
{
    std::optional<Choice> chosen;
    for (const SerialPortInfo &port : std::as_const(m_ports)) {
        if (port.isNull() || !(chosen = match(Source::Serial, port.serialNumber, port.portName)))
            continue;
        chosen->port = port;
        break;
    }
    for (qsizetype i = 0; !chosen && i < m_usb.size(); ++i) {
        if ((chosen = match(Source::Usb, m_usb[i].serialNumber, {})))
            chosen->usb = m_usb[i];
    }
    for (qsizetype i = 0; !chosen && i < m_cameras.size(); ++i) {
        if ((chosen = match(Source::Camera, m_cameras[i].friendlyName, {})))
            chosen->camera = m_cameras[i];
    }
    for (qsizetype i = 0; !chosen && i < m_wifi.size(); ++i) {
        if ((chosen = match(Source::Wifi, m_wifi[i].name, QStringLiteral("WiFi"))))
            chosen->wifi = m_wifi[i];
    }
    if (!chosen)
        return false;
    m_choice = chosen;
    return true;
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
