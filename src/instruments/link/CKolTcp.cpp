#include "instruments/link/CKolTcp.h"

#include "core/base/Log.h"
#include "instruments/link/WorkerThread.h"

#include <QTcpSocket>

namespace {

std::optional<QByteArray> bytesOfHexText(const QByteArray &hexText)
{
    QByteArray bytes;
    for (const QByteArray &token : hexText.split(' ')) {
        if (token.isEmpty())
            continue;
        bool ok = false;
        const uint value = token.toUInt(&ok, 16);
        if (!ok || value > 0xFF)
            return std::nullopt;
        bytes.append(char(value));
    }
    return bytes;
}

} // namespace

CKolTcp::CKolTcp(const QString &name, QObject *parent)
    : QObject(parent), m_name(name), m_worker(new QObject), m_socket(new QTcpSocket(m_worker))
{
    connect(
        m_socket, &QTcpSocket::connected, this, [this] { emit signal_tcpConnect(0, QStringLiteral("连接成功")); },
        Qt::DirectConnection);
    connect(
        m_socket, &QTcpSocket::errorOccurred, this,
        [this](QAbstractSocket::SocketError error) {
            // A peer that ends the connection is a close, reported as such; anything else is a failure.
            if (error == QAbstractSocket::RemoteHostClosedError)
                return;
            CKolFunction::sendErrorLog(QStringLiteral("%1: %2").arg(m_name, m_socket->errorString()));
            emit signal_tcpConnect(1, QStringLiteral("连接失败"));
        },
        Qt::DirectConnection);
    connect(
        m_socket, &QTcpSocket::readyRead, this,
        [this] {
            const QByteArray bytes = m_socket->readAll();
            if (!bytes.isEmpty())
                emit signal_tcpData(bytes);
        },
        Qt::DirectConnection);
    connect(
        m_socket, &QTcpSocket::disconnected, this,
        [this] {
            // Only a peer's close arrives here: the link's own close disconnects this handler first.
            emit signal_tcpConnect(2, QStringLiteral("close success"));
        },
        Qt::DirectConnection);
    m_thread = std::make_unique<WorkerThread>(name, m_worker);
}

CKolTcp::~CKolTcp()
{
    m_thread->call([this] {
        m_socket->disconnect(this);
        m_socket->abort();
    });
}

void CKolTcp::openCKolTcp(const QString &host, uint port, const QString &ownerName)
{
    FunctionTrace trace(QStringLiteral("CKolTcp::openCKolTcp ") + ownerName);
    m_thread->post([=, this] {
        {
            const QSignalBlocker quiet(m_socket);
            m_socket->abort();
        }
        m_socket->connectToHost(host, quint16(port));
    });
}

void CKolTcp::closeCKolTcp()
{
    m_thread->post([this] {
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            return;
        const QSignalBlocker quiet(m_socket);
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(m_closeWaitMs);
        m_socket->abort();
        emit signal_tcpConnect(2, QStringLiteral("close success"));
    });
}

int CKolTcp::sendData(const QByteArray &hexText)
{
    const int written = m_thread->call([this, hexText] {
        const std::optional<QByteArray> bytes = bytesOfHexText(hexText);
        if (m_socket->state() != QAbstractSocket::ConnectedState || !bytes)
            return -1;
        const qint64 count = m_socket->write(*bytes);
        m_socket->flush();
        return int(count);
    });
    if (written < 0)
        CKolFunction::sendErrorLog(QStringLiteral("%1: 发送命令失败").arg(m_name));
    return written;
}
