#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QString>

class QUdpSocket;

// The one log stream: every line is one UDP datagram to the log viewer on this machine, holding
// exactly the UTF-8 bytes of the text. There is no log file, no buffering and no retry.
class UdpSender : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 ViewerPort = 5555;
    static constexpr quint16 OwnPort = 8888;

    // Binds the IPv4 any-address, port 8888. When that port is taken (a second program, or one that
    // has not let go of it yet) the socket takes any free port: the viewer reads lines from anyone.
    // Tests, which run side by side, give a viewer port of their own.
    explicit UdpSender(QObject *parent = nullptr, quint16 viewerPort = ViewerPort);
    ~UdpSender() override;

    // Safe from any thread; sends are serialised. Errors are ignored.
    void send(const QString &message, const QString &host, const QString &port);
    // One datagram to the log viewer on this machine.
    void sendBytes(const QByteArray &datagram);

    quint16 localPort() const;

private:
    QMutex m_mutex;
    QUdpSocket *m_socket;
    const quint16 m_viewerPort;
};

// Made by each program's entry point before its application object and never deleted; null until
// then, and nothing is sent while it is null.
extern UdpSender *g_udpSender;

namespace CKolFunction {

// One line to the log viewer, with passwords and tokens masked (maskSecrets).
void sendLog(const QString &message);
// The same with the error marker "\r\nklv drawing error@" in front.
void sendErrorLog(const QString &message);

} // namespace CKolFunction

// The scope trace: "name(*ThreadName=thread*)" at entry and "name(*ThreadName=thread*)--ms" at exit.
// Given a named string, the trace keeps a reference to it, so that what the function appends to its
// name (a result such as ",png") shows in the exit line.
class FunctionTrace
{
public:
    explicit FunctionTrace(QString &name);
    explicit FunctionTrace(const QString &name);
    explicit FunctionTrace(QString &&name);
    ~FunctionTrace();

    FunctionTrace(const FunctionTrace &) = delete;
    FunctionTrace &operator=(const FunctionTrace &) = delete;

private:
    void enter();

    QElapsedTimer m_timer;
    QString m_ownName;
    const QString *m_name;
};
