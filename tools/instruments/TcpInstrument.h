#pragma once

#include "TextInstrument.h"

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

    quint16 port() const { return m_server.serverPort(); }
    TextInstrument &instrument() { return m_instrument; }
    // The non-text commands received, each as its command byte followed by its payload.
    QList<QByteArray> commands() const { return m_commands; }
    QByteArray received() const { return m_received; }
    void sendRaw(const QByteArray &bytes);
    // Ends the connection from the instrument's side.
    void hangUp();

signals:
    // A non-text command: its command byte followed by its payload.
    void command(const QByteArray &command);

private:
    void take();

    QTcpServer m_server;
    QTcpSocket *m_client = nullptr;
    TextInstrument m_instrument;
    QByteArray m_buffer;
    QByteArray m_received;
    QList<QByteArray> m_commands;
};
