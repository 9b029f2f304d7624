#include "pages/measure/BluetoothConnectionThread.h"

#include "instruments/link/serial/SerialPorts.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

BluetoothConnectionThread::BluetoothConnectionThread(QObject *parent) : QObject(parent)
{ }

BluetoothConnectionThread::~BluetoothConnectionThread()
{
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
        emit finished();
    }
}

void BluetoothConnectionThread::startWork()
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &BluetoothConnectionThread::onScanTimeout);
    m_timer->start(IntervalMs);
}

void BluetoothConnectionThread::onScanTimeout()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_connected)
            return;
    }
    for (const SerialPortInfo &port : SerialPorts::enumerate()) {
        if (port.serialNumber.contains(QLatin1String("KOLV_BLUE"), Qt::CaseInsensitive)) {
            emit signal_deviceFound(port.portName, port.serialNumber);
            return;
        }
    }
    emit signal_deviceMissing();
}

void BluetoothConnectionThread::setConnectedStatus(bool isConnected)
{
    QMutexLocker lock(&m_mutex);
    if (isConnected == m_connected)
        return;
    m_connected = isConnected;
    if (isConnected) {
        if (m_timer)
            m_timer->stop();
        qDebug() << "BluetoothThread：设备已连接，扫描暂停。";
    } else {
        if (m_timer)
            m_timer->start(IntervalMs);
        qDebug() << "BluetoothThread：设备已断开，扫描已恢复。";
    }
}

void BluetoothConnectionThread::setThreadRuning(bool isRuning)
{
    if (!m_timer)
        return;
    if (isRuning)
        m_timer->start(IntervalMs);
    else
        m_timer->stop();
}

void BluetoothConnectionThread::stopWork()
{
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    emit finished();
}
