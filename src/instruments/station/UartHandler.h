#pragma once

#include "instruments/link/StationRecords.h"
#include "instruments/station/StationFrames.h"

#include <QObject>
#include <QPointer>

class CKolSerialPort;

// The live-data signals of a station's serial handler, emitted on the handler's thread.
class TransPageSignal : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void sg_transfer_BRISKEL_heat_data(int kind, ST_BRISKEL_TRANSFER_DATA data);
    void sg_transfer_TARVOSK_heat_data(int kind, ST_TARVOSK_TRANSFER_DATA data);
};

// The serial handler of one station, on a thread of its own: it opens the station's port at 115200 baud,
// splits what arrives into frames, keeps the station's live record up to date and hands a copy of it on after
// every frame, and sends the commands that start and stop the live records.
class UartHandler : public TransPageSignal
{
    Q_OBJECT

public:
    enum Family { HotAir, Supply };
    static constexpr int Baud = 115200;
    // How long a command written for a live page waits before it goes and for the station's answer.
    static constexpr int CommandDelayMs = 100;
    static constexpr int AnswerWaitMs = 1000;

    UartHandler(const QString &name, Family family);
    ~UartHandler() override;

    Family family() const { return m_family; }

public slots:
    // Opens the port; opened tells how it went.
    void start(const QString &serialNumber, const QString &portName);
    void stop();
    void sendMirrorStart();
    void sendMirrorStop();
    // Bytes for the station, written unchanged; returns once the station has answered or a second has passed.
    void Deal_uart_json_cmd(QByteArray bytes);

signals:
    void opened(bool ok);
    // The port went away (code 2 of the serial link) or could not be reopened.
    void lost();
    // A frame of the station has arrived.
    void answered();

private:
    void received(const QByteArray &bytes);
    void write(const QByteArray &bytes);

    QString m_name;
    Family m_family;
    CKolSerialPort *m_port = nullptr;
    StationFrames m_frames;
    ST_BRISKEL_TRANSFER_DATA m_hotAir;
    ST_TARVOSK_TRANSFER_DATA m_supply;
};
