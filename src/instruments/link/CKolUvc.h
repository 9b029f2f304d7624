#pragma once

#include "instruments/link/uvc/UvcDevice.h"

#include <QObject>

#include <memory>

class QTimer;
class WorkerThread;

// The link to a meter read through a camera's extension unit, on a thread of its own. While its poll
// runs (a timer, every 300 ms) each reading goes out as {"type": "resis" or "voltage", "value": text}.
// Connect codes: 0 connected ("连接成功"), 1 failed ("connect failed"), 2 closed ("连接关闭").
class CKolUvc : public QObject
{
    Q_OBJECT

public:
    explicit CKolUvc(const QString &name, QObject *parent = nullptr);
    ~CKolUvc() override;

    bool openCKolUvc(const QString &friendlyName, const QString &ownerName);
    void closeCKolUvc();
    void setResistanceGear();
    void setVoltageGear();
    void setPollInterval(int milliseconds);

public slots:
    void slot_recvStart();
    void slot_recvStop();

signals:
    void signal_uvcData(const QByteArray &data);
    void signal_uvcConnect(int code, const QString &text);

private:
    void setGear(int gear);
    void poll();
    void release(bool report);

    QObject *m_worker;
    QTimer *m_poll;
    std::unique_ptr<UvcMeter> m_meter;
    int m_gear = 5;
    std::unique_ptr<WorkerThread> m_thread;
};
