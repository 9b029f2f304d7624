#pragma once

#include "instruments/link/MdnsDiscoverer.h"
#include "instruments/link/mdns/DnsMessage.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

class QTimer;
class QUdpSocket;

// The browser behind MdnsDiscoverer, on its thread: a cache of instances, hosts and addresses, each until
// its time to live runs out, and queries that repeat at growing intervals (one second doubling up to a
// minute) and ask for what an instance still lacks. The cache holds a bounded number of instances and the
// addresses of their hosts only, whatever the network sends.
class MdnsBrowser : public QObject
{
    Q_OBJECT

public:
    MdnsBrowser(const QString &serviceType, const QHostAddress &group, quint16 port);

    void start();
    quint16 localPort() const;
    // Every datagram the socket receives goes through here.
    void take(const QByteArray &message);
    qsizetype cachedInstances() const { return m_instances.size(); }
    qsizetype cachedHosts() const { return m_hosts.size(); }

signals:
    void found(const WiFiDeviceInfo &info);
    void lost(const QString &name);

private:
    struct Instance
    {
        QString name; // as announced
        QString host; // from the SRV record
        QDateTime expires;
        QString reported; // the address last reported
    };
    struct Host
    {
        QHostAddress address;
        QDateTime expires;
    };

    void query();
    void sendQuestions(const QList<Dns::Question> &questions);
    void apply(const Dns::Record &record);
    void resolve();
    bool namesHost(const QString &host) const;
    void expire();

    QString m_serviceType;
    QHostAddress m_group;
    quint16 m_port;
    QUdpSocket *m_socket;
    QTimer *m_queryTimer;
    QTimer *m_expiryTimer;
    int m_queryInterval = 1000;
    QHash<QString, Instance> m_instances; // by lower-case name
    QHash<QString, Host> m_hosts; // by lower-case name
};
