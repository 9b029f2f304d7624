#include "instruments/link/mdns/MdnsBrowser.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

namespace {

constexpr int FirstQueryInterval = 1000;
constexpr int LongestQueryInterval = 60000;
constexpr int ExpiryCheckInterval = 1000;
// An instance or host lives no longer than this, whatever its announcement says.
constexpr quint32 LongestLife = 4500;
// A network announces more services of the type than any bench holds instruments only when something is
// wrong with it; those beyond are not followed.
constexpr qsizetype MostInstances = 256;

QString key(const QString &name)
{
    return name.toLower();
}

} // namespace

MdnsBrowser::MdnsBrowser(const QString &serviceType, const QHostAddress &group, quint16 port)
    : m_serviceType(serviceType.endsWith(QLatin1Char('.')) ? serviceType : serviceType + QLatin1Char('.'))
    , m_group(group)
    , m_port(port)
    , m_socket(new QUdpSocket(this))
    , m_queryTimer(new QTimer(this))
    , m_expiryTimer(new QTimer(this))
{
    m_queryTimer->setSingleShot(true);
    connect(m_queryTimer, &QTimer::timeout, this, &MdnsBrowser::query);
    connect(m_expiryTimer, &QTimer::timeout, this, &MdnsBrowser::expire);
    connect(m_socket, &QUdpSocket::readyRead, this, [this] {
        while (m_socket->hasPendingDatagrams())
            take(m_socket->receiveDatagram().data());
    });
}

void MdnsBrowser::start()
{
    if (m_group.isMulticast()) {
        m_socket->bind(QHostAddress::AnyIPv4, m_port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        m_socket->joinMulticastGroup(m_group);
    } else {
        m_socket->bind(QHostAddress::LocalHost, 0);
    }
    m_expiryTimer->start(ExpiryCheckInterval);
    query();
}

quint16 MdnsBrowser::localPort() const
{
    return m_socket->localPort();
}

void MdnsBrowser::query()
{
    QList<Dns::Question> questions {{m_serviceType, Dns::PTR}};
    for (const Instance &instance : std::as_const(m_instances)) {
        if (instance.host.isEmpty())
            questions.append({instance.name, Dns::SRV});
        else if (!m_hosts.contains(key(instance.host)))
            questions.append({instance.host, Dns::A});
    }
    sendQuestions(questions);
    m_queryTimer->start(m_queryInterval);
    m_queryInterval = std::min(m_queryInterval * 2, LongestQueryInterval);
}

void MdnsBrowser::sendQuestions(const QList<Dns::Question> &questions)
{
    const QByteArray message = Dns::writeQuery(questions);
    if (!message.isEmpty())
        m_socket->writeDatagram(message, m_group, m_port);
}

void MdnsBrowser::take(const QByteArray &message)
{
    const std::optional<QList<Dns::Record>> records = Dns::readResponse(message);
    if (!records)
        return;
    // Addresses last: a message may carry a host's address before the service record that names the host.
    for (const Dns::Record &record : *records) {
        if (record.type != Dns::A)
            apply(record);
    }
    for (const Dns::Record &record : *records) {
        if (record.type == Dns::A)
            apply(record);
    }
    resolve();
}

bool MdnsBrowser::namesHost(const QString &host) const
{
    return std::any_of(m_instances.begin(), m_instances.end(),
        [&](const Instance &instance) { return key(instance.host) == key(host); });
}

void MdnsBrowser::apply(const Dns::Record &record)
{
    const QDateTime expires = QDateTime::currentDateTimeUtc().addSecs(std::min(record.ttl, LongestLife));
    if (record.type == Dns::PTR && record.name.compare(m_serviceType, Qt::CaseInsensitive) == 0) {
        const QString name = Dns::instanceOf(record.target, m_serviceType);
        if (name.isEmpty())
            return;
        if (record.ttl == 0) {
            if (m_instances.remove(key(record.target)))
                emit lost(name);
            return;
        }
        if (!m_instances.contains(key(record.target)) && m_instances.size() >= MostInstances)
            return;
        Instance &instance = m_instances[key(record.target)];
        instance.name = record.target;
        instance.expires = expires;
    } else if (record.type == Dns::SRV) {
        const auto instance = m_instances.find(key(record.name));
        if (instance != m_instances.end() && record.ttl > 0)
            instance->host = record.target;
    } else if (record.type == Dns::A && !record.address.isNull()) {
        // Every host of the network announces itself; only those of the instances are kept.
        if (record.ttl == 0)
            m_hosts.remove(key(record.name));
        else if (namesHost(record.name))
            m_hosts[key(record.name)] = {record.address, expires};
    }
}

void MdnsBrowser::resolve()
{
    bool lacking = false;
    for (Instance &instance : m_instances) {
        const auto host = m_hosts.constFind(key(instance.host));
        if (instance.host.isEmpty() || host == m_hosts.constEnd()) {
            lacking = true;
            continue;
        }
        const QString address = host->address.toString();
        if (address == instance.reported)
            continue;
        instance.reported = address;
        emit found({Dns::instanceOf(instance.name, m_serviceType), address});
    }
    // What an instance still lacks is asked for soon, not at the next turn of the growing interval.
    if (lacking && m_queryTimer->remainingTime() > FirstQueryInterval)
        m_queryTimer->start(FirstQueryInterval / 4);
}

void MdnsBrowser::expire()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto host = m_hosts.begin(); host != m_hosts.end();)
        host = host->expires <= now ? m_hosts.erase(host) : std::next(host);
    for (auto instance = m_instances.begin(); instance != m_instances.end();) {
        if (instance->expires > now) {
            ++instance;
            continue;
        }
        const QString name = Dns::instanceOf(instance->name, m_serviceType);
        instance = m_instances.erase(instance);
        emit lost(name);
    }
}
