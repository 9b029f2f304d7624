#pragma once

#include "instruments/link/usb/UsbDevice.h"

#include <QObject>
#include <QSerialPort>

#include <memory>

class QTimer;
class WorkerThread;

// A link to a USB box, on a thread of its own. Commands and replies travel in 512-byte blocks: a 2-byte
// big-endian length, then the text. The receive loop is a timer on the link's thread that reads one block
// per pass, so that a stop asked for in between is seen. Connect codes: 0 connected, 1 failed, 2 closed (or
// the box went away).
//
// The box's words for going online and offline and for its modes are not known here, so none is sent: a
// real box that waits for them does not answer (see the README).
class CKolUsb : public QObject
{
    Q_OBJECT

public:
    static constexpr int BlockSize = 512;

    explicit CKolUsb(const QString &name, QObject *parent = nullptr);
    ~CKolUsb() override;

    // Opens the box whose product name or serial number equals deviceString.
    bool openCKolUsb(const QString &deviceString, const QString &ownerName);
    void closeCKolUsb();
    // One command block; a text longer than a block holds is refused.
    void sendData(const QString &text);

    void setPollInterval(int milliseconds);

public slots:
    void slot_recvStart();
    void slot_recvStop();

signals:
    void signal_usbData(const QByteArray &data);
    // Declared for the pages; nothing reports through it.
    void signal_usbError(QSerialPort::SerialPortError error);
    void signal_usbConnect(int code, const QString &text);

private:
    void poll();
    void release(bool report);

    QString m_name;
    QObject *m_worker;
    QTimer *m_poll;
    std::unique_ptr<Platform::Usb::BulkChannel> m_channel;
    std::unique_ptr<WorkerThread> m_thread;
};
