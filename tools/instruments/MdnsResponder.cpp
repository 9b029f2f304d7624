/*
 * Builds DNS messages by hand and sends them from one UDP socket. Queries come in through take,
 * which notes the sender and answers it; changes to the service list go out through tellAll to the
 * senders noted so far, so nothing is announced to a program that has not asked yet. Both paths
 * get their bytes from response.
 */
#include "MdnsResponder.h"

#include <QNetworkDatagram>
#include <QtEndian>

namespace {

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Writes a name; a suffix already written is replaced by a pointer to it.
void putName(QByteArray &out, const QByteArray &name, QHash<QByteArray, int> &written)
{
    QList<QByteArray> labels = name.split('.');
    labels.removeAll(QByteArray());
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QByteArray suffix = labels.mid(i).join('.').toLower();
        if (const auto at = written.constFind(suffix); at != written.constEnd()) {
            // The pointer also ends the name, so no closing zero follows. With the service type at
            // offset 12, YORVENT-0001._http._tcp.local becomes a length byte of 12, the label and
            // C0 0C: 15 bytes.
            put16(out, quint16(0xC000 | at.value()));
            return;
        }
        // A pointer has 14 bits for its offset, so a suffix further in is written but not
        // remembered.
        if (out.size() < 0x3FFF)
            written.insert(suffix, int(out.size()));
        out.append(char(labels[i].size()));
        out.append(labels[i]);
    }
    out.append('\0');
}

} // namespace

MdnsResponder::MdnsResponder(const QByteArray &serviceType, quint16 port, QObject *parent)
    : QObject(parent), m_serviceType(serviceType)
{
    // Not shared: a second responder on the port would take the queries meant for this one.
    m_socket.bind(QHostAddress::LocalHost, port, QAbstractSocket::DontShareAddress);
    connect(&m_socket, &QUdpSocket::readyRead, this, &MdnsResponder::take);
}

void MdnsResponder::addService(const Service &service)
{
    // An entry of the same instance name leaves first, with its goodbye, so the list holds a name
    // once.
    removeService(service.instance);
    m_services.append(service);
    tellAll(response({service}, false, false));
}

void MdnsResponder::setAddress(const QByteArray &instance, const QHostAddress &address)
{
    for (Service &service : m_services) {
        if (service.instance == instance) {
            service.address = address;
            tellAll(response({service}, false, false));
        }
    }
}

void MdnsResponder::removeService(const QByteArray &instance)
{
    for (qsizetype i = 0; i < m_services.size(); ++i) {
        if (m_services[i].instance != instance)
            continue;
        // Built before removeAt, since the message is made from the entry.
        tellAll(response({m_services[i]}, true, true));
        m_services.removeAt(i);
        return;
    }
}

void MdnsResponder::sendRaw(const QByteArray &datagram)
{
    tellAll(datagram);
}

void MdnsResponder::tellAll(const QByteArray &message)
{
    for (const auto &asker : std::as_const(m_askers))
        m_socket.writeDatagram(message, asker.first, asker.second);
}

// In terse mode the four bytes looked for are type 33 (SRV) and class 1: a query that holds them
// still gets all three records, another only the PTR.
void MdnsResponder::take()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QByteArray data = datagram.data();
        if (data.size() < 12 || (quint8(data[2]) & 0x80))
            continue;
        ++m_queries;
        const QPair<QHostAddress, quint16> asker {datagram.senderAddress(), quint16(datagram.senderPort())};
        // Noted even while there are no services, so that a later addService reaches this sender.
        if (!m_askers.contains(asker))
            m_askers.append(asker);
        // Every query is answered with everything: the browser asks for little else.
        if (!m_services.isEmpty())
            m_socket.writeDatagram(
                response(m_services, false, m_terse && !data.contains(QByteArray("\x00\x21\x00\x01", 4))), asker.first,
                asker.second);
    }
}

QByteArray MdnsResponder::response(const QList<Service> &services, bool goodbye, bool terse) const
{
    QByteArray out;
    QHash<QByteArray, int> written;
    put16(out, 0);
    put16(out, 0x8400);
    put16(out, 0);
    put16(out, quint16(services.size() * (terse ? 1 : 3)));
    put16(out, 0);
    put16(out, 0);
    // A record's data is written in place behind a length that is filled in afterwards, so that the names
    // in it may point back into the message.
    auto record = [&](const QByteArray &name, quint16 type, quint16 klass, quint32 ttl, auto writeData) {
        putName(out, name, written);
        put16(out, type);
        put16(out, klass);
        put32(out, ttl);
        const qsizetype lengthAt = out.size();
        put16(out, 0);
        writeData();
        // The length leaves out its own two bytes. Its place is kept as an offset because
        // appending may move the buffer.
        qToBigEndian<quint16>(quint16(out.size() - lengthAt - 2), out.data() + lengthAt);
    };
    for (const Service &service : services) {
        const quint32 ttl = goodbye ? 0 : service.ttl;
        const QByteArray full = service.instance + '.' + m_serviceType;
        record(m_serviceType, 12, 1, ttl, [&] { putName(out, full, written); });
        if (terse)
            continue;
        // The top bit of 0x8001 has mDNS caches replace what they hold for the name, so a changed
        // address takes over. The PTR goes without it, as several services share that name.
        record(full, 33, 0x8001, ttl, [&] {
            put16(out, 0);
            put16(out, 0);
            put16(out, service.port);
            putName(out, service.host, written);
        });
        record(service.host, 1, 0x8001, ttl, [&] { put32(out, service.address.toIPv4Address()); });
    }
    return out;
}
