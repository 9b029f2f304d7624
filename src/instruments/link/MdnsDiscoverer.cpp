#include "instruments/link/MdnsDiscoverer.h"

#include "core/base/Deployment.h"
#include "instruments/link/WorkerThread.h"
#include "instruments/link/mdns/MdnsBrowser.h"

namespace {

struct Endpoint
{
    QHostAddress address;
    quint16 port;
};

Endpoint endpoint()
{
    const QString text = Deployment::text(Deployment::Instruments::MdnsAddress);
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    const QHostAddress address(text.left(colon));
    bool ok = false;
    const quint16 port = text.mid(colon + 1).toUShort(&ok);
    if (colon < 0 || address.isNull() || !ok)
        return {QHostAddress(QStringLiteral("224.0.0.251")), 5353};
    return {address, port};
}

} // namespace

MdnsDiscoverer::MdnsDiscoverer(const QString &serviceType, QObject *parent) : QObject(parent)
{
    qRegisterMetaType<WiFiDeviceInfo>();
    const Endpoint where = endpoint();
    m_browser = new MdnsBrowser(serviceType, where.address, where.port);
    connect(m_browser, &MdnsBrowser::found, this, &MdnsDiscoverer::deviceFound, Qt::DirectConnection);
    connect(m_browser, &MdnsBrowser::lost, this, &MdnsDiscoverer::deviceLost, Qt::DirectConnection);
    m_thread = std::make_unique<WorkerThread>(QStringLiteral("MdnsDiscoverer"), m_browser);
    m_thread->call([this] { m_browser->start(); });
}

MdnsDiscoverer::~MdnsDiscoverer() = default;

quint16 MdnsDiscoverer::localPort() const
{
    return m_thread->call([this] { return m_browser->localPort(); });
}
