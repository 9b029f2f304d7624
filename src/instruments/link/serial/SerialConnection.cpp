#include "instruments/link/serial/SerialConnection.h"

#include "instruments/link/serial/SerialPorts.h"

#include <QFileInfo>
#include <QTimer>

SerialConnection::SerialConnection(Reconnect reconnect, QObject *parent)
    : QObject(parent), m_reconnect(reconnect), m_port(new QSerialPort(this)), m_retryTimer(new QTimer(this))
{
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &SerialConnection::retry);
    connect(m_port, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = m_port->readAll();
        if (!bytes.isEmpty())
            emit received(bytes);
    });
    connect(m_port, &QSerialPort::errorOccurred, this, &SerialConnection::onError);
}

SerialConnection::~SerialConnection()
{
    close();
}

SerialConnection::Opening SerialConnection::open(
    const QString &serialNumber, const QString &systemLocation, int baud, bool exclusive)
{
    close();
    m_serialNumber = serialNumber;
    m_location = systemLocation;
    m_baud = baud;
    m_listKey = SerialPorts::OpenPorts::add(m_location, exclusive, m_holder);
    if (m_listKey.isEmpty())
        return Opening::Occupied;
    if (openPort())
        return Opening::Opened;
    releasePort();
    return Opening::Failed;
}

void SerialConnection::setHolder(const QString &holder)
{
    // A port held already is listed again under the new name.
    if (!m_listKey.isEmpty()) {
        SerialPorts::OpenPorts::remove(m_listKey, m_holder);
        m_listKey = SerialPorts::OpenPorts::add(m_location, false, holder);
    }
    m_holder = holder;
}

bool SerialConnection::openPort()
{
    m_port->setPortName(m_location);
    m_port->setBaudRate(m_baud);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    return m_port->open(QIODevice::ReadWrite);
}

bool SerialConnection::close()
{
    m_retryTimer->stop();
    const bool wasOpen = m_port->isOpen();
    if (wasOpen)
        m_port->close();
    releasePort();
    return wasOpen;
}

void SerialConnection::releasePort()
{
    if (!m_listKey.isEmpty())
        SerialPorts::OpenPorts::remove(m_listKey, m_holder);
    m_listKey.clear();
}

bool SerialConnection::isOpen() const
{
    return m_port->isOpen();
}

QString SerialConnection::portName() const
{
    return QFileInfo(m_location).fileName();
}

void SerialConnection::write(const QByteArray &bytes)
{
    if (m_port->isOpen() && !bytes.isEmpty())
        m_port->write(bytes);
}

void SerialConnection::flush()
{
    if (m_port->isOpen())
        m_port->flush();
}

void SerialConnection::onError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::PermissionError)
        emit failed(error);
    // A removed adapter reports a resource error; a line that hangs up (a pseudo-terminal whose other end
    // went away) reports read errors, as often as it is read: both mean the device is gone.
    const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!gone || !m_port->isOpen() || m_closing)
        return;
    m_closing = true;
    emit failed(QSerialPort::ResourceError);
    // The port is still inside its own read when it reports; it is closed once that has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_closing = false;
            if (!m_port->isOpen())
                return;
            m_port->close();
            m_attempt = 0;
            m_retryTimer->start(m_reconnect.intervalMs);
            emit lost();
        },
        Qt::QueuedConnection);
}

void SerialConnection::retry()
{
    ++m_attempt;
    // A device that comes back may have another name; its serial number finds it.
    const SerialPortInfo again = SerialPorts::find(m_serialNumber, QString());
    if (!again.isNull() && !m_serialNumber.isEmpty())
        m_location = again.systemLocation;
    if (QFileInfo::exists(m_location) && openPort()) {
        releasePort();
        m_listKey = SerialPorts::OpenPorts::add(m_location, false, m_holder);
        emit reopened();
        return;
    }
    const bool last = m_attempt >= m_reconnect.attempts;
    if (last)
        releasePort();
    else
        m_retryTimer->start(m_reconnect.intervalMs);
    emit reopenFailed(m_attempt, last);
}
