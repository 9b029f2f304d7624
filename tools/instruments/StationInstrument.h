#pragma once

#include "Faults.h"
#include "PtyPort.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <memory>

// A hot-air or power-supply station on a pseudo-terminal. It speaks the stations' bare frames: the command
// 0x00C3 makes it answer with its name and its basic record and then stream detail records; 0x00C2 with the
// byte 00 stops the stream and is answered with a flag. The details come from a script of its own that
// plays what a user does at the station: the hot-air station heats up and cools, changes its set values and
// presets and switches between its digits and its curve; the supply walks through every screen it has,
// switching its outputs, moving its knob's focus and opening its two dialog boxes.
class StationInstrument : public QObject
{
    Q_OBJECT

public:
    enum Family { HotAir, Supply };

    struct Settings
    {
        Family family = HotAir;
        QByteArray name; // what the name answer carries
        int periodMs = 130; // between detail records while streaming; 0 sends them only when told
        int recordsPerScreen = 25; // the supply's script stays this many records on each screen
    };

    StationInstrument(const QString &linkPath, const Settings &settings, QObject *parent = nullptr);
    // A station that shares the line of an instrument speaking another protocol on it, as a supply that also
    // feeds the boot-up page does: it reads only its own frames, and answers only them.
    StationInstrument(PtyPort &sharedPort, const Settings &settings, QObject *parent = nullptr);

    PtyPort &port() { return *m_port; }
    void setFaults(const Faults &faults) { m_writer.setFaults(faults); }
    bool streaming() const { return m_streaming; }
    // The commands received, by type, in order.
    QList<quint16> commands() const { return m_commands; }
    int detailsSent() const { return m_sent; }

    // One answer frame on the line, now.
    void send(quint16 type, const QByteArray &content);
    void sendDetail(const QJsonObject &detail);
    // The next record of the script.
    QJsonObject scriptedDetail();
    QJsonObject basicRecord() const;

private:
    void receive(const QByteArray &bytes);
    void command(quint16 type, const QByteArray &content);
    QJsonObject hotAirDetail();
    QJsonObject supplyDetail();

    Settings m_settings;
    std::unique_ptr<PtyPort> m_ownPort;
    PtyPort *m_port;
    FaultyWriter m_writer;
    QTimer m_stream;
    QByteArray m_buffer;
    QList<quint16> m_commands;
    bool m_streaming = false;
    int m_tick = 0;
    int m_sent = 0;
};
