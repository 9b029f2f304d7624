#pragma once

#include <QMutex>
#include <QObject>

class QTimer;

// Looks for the maker's Bluetooth adapter (a serial port whose serial number holds "KOLV_BLUE", in any letter
// case) once a second while no meter is connected, on a thread of its own, and reports the first it sees.
class BluetoothConnectionThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 1000;

    explicit BluetoothConnectionThread(QObject *parent = nullptr);
    ~BluetoothConnectionThread() override;

public slots:
    void setConnectedStatus(bool isConnected);
    void startWork();
    void stopWork();
    void setThreadRuning(bool isRuning);

signals:
    void signal_deviceFound(const QString &portName, const QString &serialNumber);
    // A look found no adapter.
    void signal_deviceMissing();
    void finished();

private slots:
    void onScanTimeout();

private:
    bool m_connected = false;
    QMutex m_mutex;
    QTimer *m_timer = nullptr;
};
