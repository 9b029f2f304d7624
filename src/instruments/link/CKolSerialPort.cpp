#include "instruments/link/CKolSerialPort.h"

#include "core/base/Log.h"
#include "instruments/link/WorkerThread.h"
#include "instruments/link/serial/SerialConnection.h"

CKolSerialPort::CKolSerialPort(const QString &name, QObject *parent)
    : QObject(parent), m_name(name), m_connection(new SerialConnection({}))
{
    // The link's signals are emitted on its thread; receivers elsewhere get them queued.
    connect(
        m_connection, &SerialConnection::received, this, &CKolSerialPort::signal_recvSerialData, Qt::DirectConnection);
    connect(
        m_connection, &SerialConnection::failed, this, &CKolSerialPort::signal_recvSerialError, Qt::DirectConnection);
    connect(
        m_connection, &SerialConnection::lost, this,
        [this] { emit signal_recvSerialConnect(2, QStringLiteral("device removed")); }, Qt::DirectConnection);
    connect(
        m_connection, &SerialConnection::reopened, this,
        [this] { emit signal_recvSerialConnect(0, QStringLiteral("reconnect success")); }, Qt::DirectConnection);
    connect(
        m_connection, &SerialConnection::reopenFailed, this,
        [this](int, bool last) {
            if (last)
                emit signal_recvSerialConnect(1, QStringLiteral("reconnect failed"));
        },
        Qt::DirectConnection);
    m_thread = std::make_unique<WorkerThread>(name, m_connection);
}

CKolSerialPort::~CKolSerialPort()
{
    m_thread->call([this] { m_connection->close(); });
}

QList<SerialPortInfo> CKolSerialPort::GetPorts()
{
    QList<SerialPortInfo> ports;
    for (const SerialPortInfo &port : SerialPorts::enumerate()) {
        if (port.serialNumber.contains(QLatin1String("KOLV")) || port.serialNumber.contains(QLatin1String("ORVELL")))
            ports.append(port);
    }
    return ports;
}

bool CKolSerialPort::openSerialPort(const QString &serialNumber, const QString &portName, int baud)
{
    return open(serialNumber, portName, baud, true);
}

bool CKolSerialPort::openBlueSerialPort(const QString &deviceId, const QString &portName, int baud)
{
    return open(deviceId, portName, baud, false);
}

bool CKolSerialPort::open(const QString &serialNumber, const QString &portName, int baud, bool reportAll)
{
    FunctionTrace trace(QStringLiteral("CKolSerialPort::openSerialPort ") + m_name);
    const SerialPortInfo port = SerialPorts::find(QString(), portName);
    const QString location = port.isNull() ? portName : port.systemLocation;
    // Every report comes from the link's thread, so that receivers see them in order.
    const bool opened = m_thread->call([=, this] {
        if (SerialPorts::OpenPorts::holds(location)) {
            emit signal_recvSerialConnect(3, QStringLiteral("port already open"));
            return false;
        }
        if (m_connection->close() && reportAll)
            emit signal_recvSerialConnect(2, QStringLiteral("close success"));
        const auto opening = m_connection->open(serialNumber, location, baud, true);
        if (opening == SerialConnection::Opening::Occupied)
            emit signal_recvSerialConnect(3, QStringLiteral("port already open"));
        else if (reportAll)
            emit signal_recvSerialConnect(opening == SerialConnection::Opening::Opened ? 0 : 1,
                opening == SerialConnection::Opening::Opened ? QStringLiteral("connect success")
                                                             : QStringLiteral("connect failed"));
        return opening == SerialConnection::Opening::Opened;
    });
    if (!opened) {
        CKolFunction::sendErrorLog(QStringLiteral("%1: cannot open %2").arg(m_name, portName));
        return false;
    }
    m_portName = port.isNull() ? portName : port.portName;
    return true;
}

void CKolSerialPort::closeSerialPort()
{
    m_thread->post([this] {
        if (m_connection->close())
            emit signal_recvSerialConnect(2, QStringLiteral("close success"));
    });
}

void CKolSerialPort::flush()
{
    m_thread->post([this] { m_connection->flush(); });
}

void CKolSerialPort::send_KOL_identity()
{
    sendSerialData(QStringLiteral("KOL_identity\r\n"));
}

void CKolSerialPort::sendSerialData(const QString &text)
{
    CKolFunction::sendLog(QStringLiteral("to %1:%2").arg(m_portName, text));
    const QByteArray bytes = text.toLatin1();
    m_thread->post([this, bytes] { m_connection->write(bytes); });
}

void CKolSerialPort::sendSerialData(const char *data, qint64 length)
{
    if (!data || length <= 0)
        return;
    const QByteArray bytes(data, length);
    m_thread->post([this, bytes] { m_connection->write(bytes); });
}

void CKolSerialPort::setHolder(const QString &page)
{
    m_thread->call([=, this] { m_connection->setHolder(page); });
}

void CKolSerialPort::setReconnect(int intervalMs, int attempts)
{
    m_thread->call([=, this] { m_connection->setReconnect({intervalMs, attempts}); });
}
