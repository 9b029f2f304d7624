#pragma once

#include "instruments/link/serial/SerialPorts.h"

#include <QObject>
#include <QSerialPort>

#include <memory>

class SerialConnection;
class WorkerThread;

// A serial link to an instrument, on a thread of its own named after the link. Sends and closes run in
// the order they were asked for. Connect codes: 0 connected or reconnected, 1 failed or reconnection
// given up, 2 closed or unplugged, 3 port already held by an open link of this program. A port whose device
// goes away is reopened every 3000 ms (found again by its serial number) until it comes back or the
// attempts run out.
class CKolSerialPort : public QObject
{
    Q_OBJECT

public:
    explicit CKolSerialPort(const QString &name, QObject *parent = nullptr);
    ~CKolSerialPort() override;

    // The instrument ports: those whose serial number holds "KOLV" or "ORVELL", freshly enumerated.
    static QList<SerialPortInfo> GetPorts();

    bool openSerialPort(const QString &serialNumber, const QString &portName, int baud);
    // The same for the Bluetooth adapter, which reports only code 3; the result tells the rest.
    bool openBlueSerialPort(const QString &deviceId, const QString &portName, int baud);
    void closeSerialPort();
    void flush();
    void send_KOL_identity();
    // The text's Latin-1 bytes, with whatever terminator the text carries; nothing while the port is closed.
    void sendSerialData(const QString &text);
    void sendSerialData(const char *data, qint64 length);

    // Attempts to reopen a port whose device went away, and the time between them.
    void setReconnect(int intervalMs, int attempts);
    // The page that opens the port, as the user knows it: another page that finds the device taken names it.
    void setHolder(const QString &page);
    QString name() const { return m_name; }

signals:
    void signal_recvSerialData(const QByteArray &data);
    // Only permission and resource errors.
    void signal_recvSerialError(QSerialPort::SerialPortError error);
    void signal_recvSerialConnect(int code, const QString &text);

private:
    bool open(const QString &serialNumber, const QString &portName, int baud, bool reportAll);

    QString m_name;
    QString m_portName;
    SerialConnection *m_connection;
    std::unique_ptr<WorkerThread> m_thread;
};
