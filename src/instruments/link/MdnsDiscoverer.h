#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QObject>

#include <memory>

class WorkerThread;
class MdnsBrowser;

// One service that the browser found: its instance name and its address.
struct WiFiDeviceInfo
{
    QString name;
    QString ip;
};
Q_DECLARE_METATYPE(WiFiDeviceInfo)

// Finds the instruments that announce a service type by multicast DNS, on a thread of its own: it asks
// for the type's instances, resolves each to its host and address, and follows the announcements and
// goodbyes. The group and port come from the deployment settings; an address that is no multicast group
// makes the browser ask that address directly and listen on loopback, so that a simulated responder can
// answer without anything leaving the machine.
class MdnsDiscoverer : public QObject
{
    Q_OBJECT

public:
    explicit MdnsDiscoverer(const QString &serviceType, QObject *parent = nullptr);
    ~MdnsDiscoverer() override;

    // The port the browser listens on; for a responder that answers it directly.
    quint16 localPort() const;

signals:
    // An instance's address resolved for the first time, or changed.
    void deviceFound(const WiFiDeviceInfo &deviceInfo);
    // An instance said goodbye, or its announcement ran out.
    void deviceLost(const QString &deviceName);

private:
    MdnsBrowser *m_browser;
    std::unique_ptr<WorkerThread> m_thread;
};
