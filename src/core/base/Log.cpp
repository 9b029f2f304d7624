#include "core/base/Log.h"

#include "core/base/SecretMask.h"

#include <QHostAddress>
#include <QThread>
#include <QUdpSocket>

UdpSender *g_udpSender = nullptr;

namespace {

const QByteArray ErrorMarker = QByteArrayLiteral("\r\nklv drawing error@");

QString threadLine(const QString &name)
{
    // Concatenated, not filled in with arg(): a name that holds "%2" (an encoded URL) stays as it is.
    return maskSecrets(name) + QLatin1String("(*ThreadName=") + QThread::currentThread()->objectName()
        + QLatin1String("*)");
}

void sendRaw(const QByteArray &datagram)
{
    if (UdpSender *sender = g_udpSender)
        sender->sendBytes(datagram);
}

} // namespace

UdpSender::UdpSender(QObject *parent, quint16 viewerPort)
    : QObject(parent), m_socket(new QUdpSocket(this)), m_viewerPort(viewerPort)
{
    if (!m_socket->bind(QHostAddress::AnyIPv4, OwnPort))
        m_socket->bind(QHostAddress::AnyIPv4, 0);
}

UdpSender::~UdpSender()
{
    m_socket->close();
}

void UdpSender::send(const QString &message, const QString &host, const QString &port)
{
    const QHostAddress address(host);
    bool ok = false;
    const quint16 number = port.toUShort(&ok);
    if (address.isNull() || !ok)
        return;
    const QByteArray datagram = message.toUtf8();
    QMutexLocker lock(&m_mutex);
    m_socket->writeDatagram(datagram, address, number);
}

void UdpSender::sendBytes(const QByteArray &datagram)
{
    static const QHostAddress address(QHostAddress::LocalHost);
    QMutexLocker lock(&m_mutex);
    m_socket->writeDatagram(datagram, address, m_viewerPort);
}

quint16 UdpSender::localPort() const
{
    return m_socket->localPort();
}

namespace CKolFunction {

void sendLog(const QString &message)
{
    if (g_udpSender)
        sendRaw(maskSecrets(message).toUtf8());
}

void sendErrorLog(const QString &message)
{
    if (g_udpSender)
        sendRaw(ErrorMarker + maskSecrets(message).toUtf8());
}

} // namespace CKolFunction

FunctionTrace::FunctionTrace(QString &name) : m_name(&name)
{
    enter();
}

FunctionTrace::FunctionTrace(const QString &name) : m_ownName(name), m_name(&m_ownName)
{
    enter();
}

FunctionTrace::FunctionTrace(QString &&name) : m_ownName(std::move(name)), m_name(&m_ownName)
{
    enter();
}

void FunctionTrace::enter()
{
    m_timer.start();
    sendRaw(threadLine(*m_name).toUtf8());
}

FunctionTrace::~FunctionTrace()
{
    const qint64 elapsed = m_timer.elapsed();
    sendRaw((threadLine(*m_name) + QLatin1String("--") + QString::number(elapsed)).toUtf8());
}
