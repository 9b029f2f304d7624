#include "instruments/link/SerialPortManager.h"

#include "instruments/link/WorkerThread.h"
#include "instruments/link/serial/SerialConnection.h"

#include <QMutex>

namespace {

QMutex g_cacheMutex;
QList<SerialPortInfo> g_cache;

constexpr int ReopenAttempts = 3;

} // namespace

SerialPortManager::SerialPortManager(QObject *parent)
    : QObject(parent), m_connection(new SerialConnection({3000, ReopenAttempts}))
{
    connect(
        m_connection, &SerialConnection::received, this, &SerialPortManager::serialDataSignal, Qt::DirectConnection);
    connect(
        m_connection, &SerialConnection::lost, this,
        [this] { emit serialConnSignal(2, QStringLiteral("Device removed.")); }, Qt::DirectConnection);
    connect(
        m_connection, &SerialConnection::reopened, this,
        [this] { emit serialConnSignal(0, QStringLiteral("Connection successful")); }, Qt::DirectConnection);
    connect(
        m_connection, &SerialConnection::reopenFailed, this,
        [this](int, bool last) {
            emit serialConnSignal(1, last ? QStringLiteral("Reconnection failure") : QStringLiteral("Reconnection..."));
        },
        Qt::DirectConnection);
    m_thread = std::make_unique<WorkerThread>(QStringLiteral("SerialPortManager"), m_connection);
}

SerialPortManager::~SerialPortManager()
{
    m_thread->call([this] { m_connection->close(); });
}

QList<SerialPortInfo> SerialPortManager::availablePorts(bool refresh)
{
    QMutexLocker lock(&g_cacheMutex);
    if (refresh || g_cache.isEmpty())
        g_cache = SerialPorts::enumerate();
    return g_cache;
}

void SerialPortManager::setHolder(const QString &page)
{
    m_thread->call([=, this] { m_connection->setHolder(page); });
}

void SerialPortManager::setReconnect(int intervalMs, int attempts)
{
    m_thread->call([=, this] { m_connection->setReconnect({intervalMs, attempts}); });
}

void SerialPortManager::openSerialPortSlot(const QString &deviceName, const QString &portName, int baud)
{
    const SerialPortInfo port = SerialPorts::find(QString(), portName);
    const QString location = port.isNull() ? portName : port.systemLocation;
    m_thread->post([=, this] {
        // An occupied port is reported and still tried: the attempt's own result follows.
        if (SerialPorts::OpenPorts::holds(location))
            emit serialConnSignal(3, QStringLiteral("The port is occupied."));
        const bool opened = m_connection->open(deviceName, location, baud, false) == SerialConnection::Opening::Opened;
        emit serialConnSignal(
            opened ? 0 : 1, opened ? QStringLiteral("Connection successful") : QStringLiteral("Connection failure"));
    });
}

void SerialPortManager::closeSerialPortSlot()
{
    m_thread->post([this] {
        m_connection->flush();
        // Also ends a reconnection under way, which reports nothing.
        if (m_connection->close())
            emit serialConnSignal(2, QStringLiteral("Closed successfully"));
    });
}

void SerialPortManager::writeSerialPortSlot(const QByteArray &data)
{
    m_thread->post([this, data] { m_connection->write(data); });
}
