#pragma once

#include "PtyPort.h"
#include "SerialInstrument.h"
#include "TcpInstrument.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

// A meter on a pseudo-terminal: the text protocol of its firmware, and the meter's own words. It takes the
// mode words ("kol_bus_resis", "kol_bus_voltage"), opens and closes its projection screen, and sends
// readings as value objects; its key asks the program to open the projection screen. The Wi-Fi meter is the
// same meter behind a TCP instrument: the mode and screen frames (command 0x01 with 1 resistance or
// 2 voltage, 0x03 with 1 open or 2 close) stand for those words, and its readings go back over TCP.
class MeterInstrument : public QObject
{
    Q_OBJECT

public:
    // Its probes on a board, as a user holds them to one pin after another: once the program has set a
    // measure mode, a reading every interval, the values of that mode's list in turn, for the tables or, while
    // the projection screen is open, for the screen. Nothing before a mode word, after the close word, or
    // while the line is not free.
    struct Probes
    {
        QList<QByteArray> resistances; // as the meter sends them: "0.550" for 550 units on the page
        QList<QByteArray> voltages;
        int intervalMs = 1000;
        std::function<bool()> lineFree;
    };

    MeterInstrument(const QString &linkPath, const TextInstrument::Settings &settings, QObject *parent = nullptr);
    explicit MeterInstrument(TcpInstrument &tcp, QObject *parent = nullptr);

    void probe(Probes probes);

    // Only a meter on a pseudo-terminal has one.
    SerialInstrument &serial() { return *m_serial; }
    TextInstrument &instrument() { return *m_text; }
    bool voltageMode() const { return m_voltage; }
    bool screenOpen() const { return m_screen; }
    QList<QByteArray> meterWords() const { return m_meterWords; }

    // A reading for the tables, of the meter's mode: {"type":"resis","value":"0.100"}.
    void sendReading(const QByteArray &value);
    // A reading for the projection screen: {"type":"screen_r","value":...}.
    void sendScreenReading(const QByteArray &value);
    void pressKey();
    // The next of its probes' readings of the mode it is in, for the tables or the open screen; also while
    // it is not asked to measure.
    void sendNextReading();

private:
    void take(const QByteArray &text);
    void takeWord(const QByteArray &word);
    void sendProbedReading();
    void listen();

    std::unique_ptr<SerialInstrument> m_serial;
    TextInstrument *m_text = nullptr;
    bool m_voltage = false;
    bool m_screen = false;
    bool m_measuring = false;
    QList<QByteArray> m_meterWords;
    Probes m_probes;
    QTimer m_probeTimer;
    qsizetype m_nextReading[2] {};
};

// A bus box on a pseudo-terminal: the text protocol of its firmware, the bus-mode words, and a detection:
// "KOL_Hello" is answered "KOL_OK", the address command with the result text of the addresses that answer
// and, when asked for, the binary scan reply. The Wi-Fi box is the same box behind a TCP instrument: the
// words come in its text frames and the replies go back over TCP.
class BusBoxInstrument : public QObject
{
    Q_OBJECT

public:
    BusBoxInstrument(const QString &linkPath, const TextInstrument::Settings &settings, QObject *parent = nullptr);
    explicit BusBoxInstrument(TcpInstrument &tcp, QObject *parent = nullptr);

    // Only a box on a pseudo-terminal has one.
    SerialInstrument &serial() { return *m_serial; }
    TextInstrument &instrument() { return *m_text; }
    // The addresses 1 to 15 at which a device answers.
    QSet<int> answering {1, 2, 3};
    bool binaryScan = false;
    QList<QByteArray> boxWords() const { return m_boxWords; }
    void pressKey();

    // "{RES:" and a digit per address 1 to 15.
    QByteArray resultText() const;
    // "SCAN2:" and three codes per address 0 to 15.
    QByteArray binaryScanReply() const;
    // The scan details that follow a result text: "{SCAN:" and one segment per address 0 to 15.
    QByteArray scanText() const;

private:
    void take(const QByteArray &word);

    std::unique_ptr<SerialInstrument> m_serial;
    TextInstrument *m_text = nullptr;
    QList<QByteArray> m_boxWords;
};

// The maker's Bluetooth adapter on a pseudo-terminal: it lists the meters it sees, connects the one asked
// for and forwards its readings, in its byte frames (01 00, the type, the content, 0A 0D).
class BluetoothAdapterInstrument : public QObject
{
    Q_OBJECT

public:
    struct Meter
    {
        QByteArray address; // six bytes
        QByteArray name;
    };

    explicit BluetoothAdapterInstrument(const QString &linkPath, QObject *parent = nullptr);

    PtyPort &port() { return m_port; }
    QList<Meter> meters {{QByteArray::fromHex("A1B2C3D4E5F6"), "QUARDEL-01"}};
    bool refuseConnect = false;
    bool meterConnected() const { return m_connected; }
    QByteArray connectedAddress() const { return m_address; }
    QList<int> requestTypes() const { return m_types; }

    void sendReading(float value);
    // The meter went away by itself.
    void dropMeter();
    static QByteArray frame(quint16 type, const QByteArray &content);

private:
    void take(const QByteArray &bytes);

    PtyPort m_port;
    QByteArray m_buffer;
    bool m_connected = false;
    QByteArray m_address;
    QList<int> m_types;
};
