/*
 * Serves one TCP client at a time: received bytes gather until a whole frame is there, text
 * payloads go to the instrument, and other commands are kept and signalled. The instrument's
 * replies go to the current client and are dropped when there is none. Leaving the network closes
 * both the listener and the connection.
 */
#include "TcpInstrument.h"

#include <QTcpSocket>

namespace {
const QByteArray Header = QByteArray::fromHex("12660A00000000");
}

TcpInstrument::TcpInstrument(const TextInstrument::Settings &settings, quint16 port, QObject *parent)
    : TcpInstrument(settings, QHostAddress(QHostAddress::LocalHost), port, parent)
{ }

TcpInstrument::TcpInstrument(
    const TextInstrument::Settings &settings, const QHostAddress &address, quint16 port, QObject *parent)
    : QObject(parent), m_address(address), m_instrument(settings)
{
    m_server.listen(address, port);
    // Kept because serverPort() is 0 once the server closes, and a port chosen by the system must
    // be found again by rejoinNetwork().
    m_port = m_server.serverPort();
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // The newest connection replaces the last, and the buffer is emptied so that half a
            // frame from the old one is not joined to the new one's bytes.
            delete m_client;
            m_client = socket;
            m_buffer.clear();
            connect(socket, &QTcpSocket::readyRead, this, &TcpInstrument::take);
        }
    });
    connect(&m_instrument, &TextInstrument::send, this, &TcpInstrument::sendRaw);
}

void TcpInstrument::sendRaw(const QByteArray &bytes)
{
    if (m_client)
        m_client->write(bytes);
}

void TcpInstrument::hangUp()
{
    if (m_client)
        m_client->disconnectFromHost();
}

bool TcpInstrument::connected() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

qint64 TcpInstrument::unsent() const
{
    return m_client ? m_client->bytesToWrite() : 0;
}

void TcpInstrument::leaveNetwork()
{
    m_server.close();
    if (m_client) {
        // Ends the connection at once and discards unsent bytes, whereas hangUp() lets them go out
        // first.
        m_client->abort();
        m_client->deleteLater();
        m_client = nullptr;
    }
}

bool TcpInstrument::rejoinNetwork()
{
    // A saved port of 0 means that the first listen failed, so there is no port to return to.
    return m_server.isListening() || (m_port != 0 && m_server.listen(m_address, m_port));
}

void TcpInstrument::take()
{
    const QByteArray bytes = m_client->readAll();
    m_received += bytes;
    m_buffer += bytes;
    for (;;) {
        const qsizetype start = m_buffer.indexOf(Header);
        // Seven header bytes, the command and the length make 9; a 12-byte payload needs 21 in
        // all. Until then the bytes wait for the next read.
        if (start < 0 || m_buffer.size() < start + 9)
            return;
        const int length = quint8(m_buffer[start + 8]);
        if (m_buffer.size() < start + 9 + length)
            return;
        const char command = m_buffer[start + 7];
        const QByteArray payload = m_buffer.mid(start + 9, length);
        // Bytes ahead of the header go out with the frame.
        m_buffer.remove(0, start + 9 + length);
        if (command == 0x11) {
            m_instrument.receive(payload);
            continue;
        }
        m_commands.append(command + payload);
        emit this->command(command + payload);
    }
}
