#pragma once

#include <QObject>
#include <QSerialPort>

class QTimer;

// One open serial port on a link's thread: 8 data bits, no parity, one stop bit, no flow control. When
// the device goes away (a resource error) the port is closed and reopened by a timer, found again by its
// serial number, so that a device that comes back under another name is still found. The port stays in
// the process-wide list of open ports while it is open or being reopened.
class SerialConnection : public QObject
{
    Q_OBJECT

public:
    struct Reconnect
    {
        int intervalMs = 3000;
        int attempts = 10;
    };

    explicit SerialConnection(Reconnect reconnect, QObject *parent = nullptr);
    ~SerialConnection() override;

    void setReconnect(Reconnect reconnect) { m_reconnect = reconnect; }
    // The page that opens the port, named to the user when another page asks for the same device.
    void setHolder(const QString &holder);

    enum class Opening { Opened, Failed, Occupied };
    // Closes any port first, silently. With exclusive set, a port that a link of the program holds is
    // refused as occupied.
    Opening open(const QString &serialNumber, const QString &systemLocation, int baud, bool exclusive);
    // True when a port was open; also ends a reconnection, which leaves the port listed no longer.
    bool close();
    bool isOpen() const;
    QString portName() const;
    void write(const QByteArray &bytes);
    void flush();

signals:
    void received(const QByteArray &bytes);
    void failed(QSerialPort::SerialPortError error);
    // The device went away: the port is closed and the first attempt to reopen it is due.
    void lost();
    // An attempt to reopen failed; last is true when it was the final one and the port is given up.
    void reopenFailed(int attempt, bool last);
    void reopened();

private:
    bool openPort();
    void releasePort();
    void onError(QSerialPort::SerialPortError error);
    void retry();

    Reconnect m_reconnect;
    QSerialPort *m_port;
    QTimer *m_retryTimer;
    QString m_serialNumber;
    QString m_location;
    QString m_listKey;
    QString m_holder;
    int m_baud = 115200;
    int m_attempt = 0;
    bool m_closing = false;
};
