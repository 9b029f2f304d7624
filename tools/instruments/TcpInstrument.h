#pragma once

#include "TextInstrument.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

// A Wi-Fi instrument's TCP side on loopback: command frames (the header 12 66 0A 00 00 00 00, a command
// byte, a length byte and the payload) come in; the text of command 0x11 goes to the instrument, whose
// replies go back unframed; the other commands are only kept.
class TcpInstrument : public QObject
{
    Q_OBJECT

public:
    // Port 0: any free port.
    explicit TcpInstrument(const TextInstrument::Settings &settings, quint16 port = 0, QObject *parent = nullptr);
    // On a loopback address of its own, so that instruments on the same port are told apart by their address.
    TcpInstrument(
        const TextInstrument::Settings &settings, const QHostAddress &address, quint16 port, QObject *parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    QHostAddress address() const { return m_address; }
    bool connected() const;
    // What the program has not taken from the connection yet.
    qint64 unsent() const;
    TextInstrument &instrument() { return m_instrument; }
    // The non-text commands received, each as its command byte followed by its payload.
    QList<QByteArray> commands() const { return m_commands; }
    QByteArray received() const { return m_received; }
    void sendRaw(const QByteArray &bytes);
    // Ends the connection from the instrument's side.
    void hangUp();
    // The instrument leaves the network: its connection ends and it takes no other until it is back.
    void leaveNetwork();
    // Back on the network, at the same address and port.
    bool rejoinNetwork();
    bool onNetwork() const { return m_server.isListening(); }

signals:
    // A non-text command: its command byte followed by its payload.
    void command(const QByteArray &command);

private:
    void take();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QHostAddress m_address;
    quint16 m_port = 0;
    TextInstrument m_instrument;
    QByteArray m_buffer;
    QByteArray m_received;
    QList<QByteArray> m_commands;
};
