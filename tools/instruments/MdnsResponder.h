#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUdpSocket>

// A multicast DNS responder on loopback only: it answers the queries sent to its port with the PTR, SRV
// and A records of its services, names compressed, and tells everyone who has asked about new services,
// changed addresses and goodbyes. Nothing it sends leaves the machine.
class MdnsResponder : public QObject
{
    Q_OBJECT

public:
    struct Service
    {
        QByteArray instance; // "YORVENT-0001"
        QByteArray host; // "yorvent-0001.local"
        QHostAddress address {QHostAddress::LocalHost};
        quint16 port = 6666;
        quint32 ttl = 120;
    };

    explicit MdnsResponder(
        const QByteArray &serviceType = "_http._tcp.local", quint16 port = 0, QObject *parent = nullptr);

    quint16 port() const { return m_socket.localPort(); }
    // Also announces it to those who have asked.
    void addService(const Service &service);
    void setAddress(const QByteArray &instance, const QHostAddress &address);
    // Says goodbye (a time to live of 0) to those who have asked.
    void removeService(const QByteArray &instance);
    // Sends raw bytes to everyone who has asked, as a broken or hostile responder would.
    void sendRaw(const QByteArray &datagram);
    int queriesSeen() const { return m_queries; }
    // Answers only with the PTR record, so that the browser has to ask for the rest.
    void setTerse(bool terse) { m_terse = terse; }

private:
    void take();
    QByteArray response(const QList<Service> &services, bool goodbye, bool terse) const;
    void tellAll(const QByteArray &message);

    QByteArray m_serviceType;
    QUdpSocket m_socket;
    QList<Service> m_services;
    QList<QPair<QHostAddress, quint16>> m_askers;
    int m_queries = 0;
    bool m_terse = false;
};
