#pragma once

#include "SimulatedIdentities.h"
#include "TextInstrument.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class TcpInstrument;

// The boot current of a board as it powers on: a few hundred milliamperes that settle, with the steps of
// its rails coming up, at the supply's voltage.
struct BootProfile
{
    double volts = 5.0;
    double current(double seconds) const;
};

// Records of the current meters and supplies. Only the anchor, the count and the places of voltage and
// current are fixed; the simulated ones use keys without digits, since every digit after the anchor counts.
namespace SupplyRecords {

enum class Kind {
    Tarvosk, // "{host:" records of 13 numbers: DC output at 11/12, boot cable at 8/9
    Dovran, // "{host:" records of 10 numbers: DC output at 8/9, boot cable at 5/6
    Ostravel, // "{host:" records of 4 numbers: 2/3
    Brace, // "{...}" records of three channels after "V": DC output is channel 3, boot cable channel 2
};

// One record with its line end (a brace record has none). The boot cable reads a tenth less current.
QByteArray record(Kind kind, double volts, double amperes);

} // namespace SupplyRecords

// A boot tool, meter or supply that streams records while a capture runs: "KOL_cv_upload_open" starts the
// stream and "KOL_cv_upload_close" ends it; the DOVRAN and OSTRAVEL supplies begin it with "vamu". A number of
// records goes out per tick, as the instruments send them in bursts.
class CurrentSupply : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        SupplyRecords::Kind records = SupplyRecords::Kind::Tarvosk;
        int recordsPerTick = 10;
        int tickMs = 50;
        BootProfile profile;
        // Whether the line is still read; once it is not, the stream ends (none: always read).
        std::function<bool()> lineFree;
    };

    CurrentSupply(TextInstrument &instrument, Settings settings, QObject *parent = nullptr);
    // The same over a Wi-Fi link: command 02 with 01 starts the stream, with 02 ends it, and the link's filler
    // (the bytes AA 78 before a burst and one byte after each line end) comes with the records.
    CurrentSupply(TcpInstrument &instrument, Settings settings, QObject *parent = nullptr);

    bool streaming() const { return m_timer.isActive(); }
    int recordsSent() const { return m_sent; }
    void start();
    void stop();
    // Records sent at once, as in a tick of the stream; also while no capture runs.
    void sendRecords(int count);

private:
    void tick();

    TextInstrument *m_text = nullptr;
    TcpInstrument *m_tcp = nullptr;
    Settings m_settings;
    QTimer m_timer;
    int m_sent = 0;
};

// A UART adapter between the program and a board's boot log. Once the program has asked for the bus
// ("kol_bus_usart") it plays its log in pieces. The NUVELL adapter marks the log's five groups and mixes
// its own current records into it.
class UartAdapter : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QList<QByteArray> log; // the pieces, sent one per tick
        int tickMs = 20;
        bool loop = false;
        std::function<bool()> lineFree; // as for the supply
    };

    UartAdapter(TextInstrument &instrument, Settings settings, QObject *parent = nullptr);

    // A boot log of that many lines.
    static QByteArray bootLog(int lines, const QByteArray &prefix = "[    0.000] ");
    // The NUVELL adapter's stream: each group's text between two copies of its marker, the records of a
    // supply between the groups; cut into pieces of about pieceSize bytes that split markers and records.
    static QList<QByteArray> groupedLog(
        const QList<QByteArray> &groups, const QList<QByteArray> &records, int pieceSize);
    static QList<QByteArray> pieces(const QByteArray &text, int pieceSize);

    void play();
    bool playing() const { return m_timer.isActive(); }

private:
    void tick();

    TextInstrument &m_instrument;
    Settings m_settings;
    QTimer m_timer;
    qsizetype m_next = 0;
};

// A phone's iBoot log as a boot tool passes it on: boot lines, then the same panic over and over as the phone
// restarts.
namespace PhoneBootLog {
QByteArray panicLoop(int panics, const QByteArray &board = SimulatedPhone::BoardCode);
} // namespace PhoneBootLog
