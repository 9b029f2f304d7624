#pragma once

#include "instruments/link/serial/SerialPorts.h"

#include <QObject>

#include <memory>

class SerialConnection;
class WorkerThread;

// The serial link of the chip and port test pages: the port lives on a thread named "SerialPortManager"
// that the manager starts at construction and quits and joins when it is deleted. Its slots may be
// connected to from any thread; the port work runs on the manager's thread in the order asked for. A
// port whose device goes away is closed (code 2) and reopened three times, 3000 ms apart.
class SerialPortManager : public QObject
{
    Q_OBJECT

public:
    explicit SerialPortManager(QObject *parent = nullptr);
    ~SerialPortManager() override;

    // The machine's serial ports, cached for every page; read again when refresh is set or nothing is cached.
    static QList<SerialPortInfo> availablePorts(bool refresh);

    void setReconnect(int intervalMs, int attempts);
    // The page that opens the port, as the user knows it: another page that finds the device taken names it.
    void setHolder(const QString &page);

public slots:
    void openSerialPortSlot(const QString &deviceName, const QString &portName, int baud);
    void closeSerialPortSlot();
    // The bytes unchanged, no terminator added; dropped while the port is closed.
    void writeSerialPortSlot(const QByteArray &data);

signals:
    void serialConnSignal(int code, const QString &msg);
    void serialDataSignal(const QByteArray &data);

private:
    SerialConnection *m_connection;
    std::unique_ptr<WorkerThread> m_thread;
};
