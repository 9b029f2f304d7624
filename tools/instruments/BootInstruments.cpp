/*
 * Simulates two instruments: a supply that streams voltage and current records along a made-up
 * boot curve, and a serial adapter that plays back a log piece by piece. Each waits for a start
 * word from its link, then sends on a timer until a stop word comes, lineFree() returns false or,
 * for the adapter, a log that doesn't loop runs out. BootProfile gives the current at a moment,
 * SupplyRecords::record() writes it as text, and CurrentSupply sends such records in bursts.
 */
#include "BootInstruments.h"

#include "TcpInstrument.h"

#include <cmath>

// Gives 0.57 at 0 s, where the rush is at its peak. The rush is gone by 0.3 s, the first step
// comes at 1.5 s, and from 6 s on all four are in: 0.44, give or take 0.01.
double BootProfile::current(double seconds) const
{
    // A rush, then the rails step up and settle with a little ripple.
    const double steps = 0.08 * std::min(4.0, std::floor(seconds / 1.5));
    const double rush = seconds < 0.3 ? 0.45 * (1 - seconds / 0.3) : 0.0;
    return 0.12 + steps + rush + 0.01 * std::sin(seconds * 7.0);
}

namespace SupplyRecords {

namespace {

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 3);
}

// Numbers of a record, the reading's voltage and current at their places, every other number a small
// constant.
QByteArray numbers(int count, const QList<std::pair<int, double>> &values)
{
    // Places count from 0 and must be below count: numbers(4, {{2, 5.0}, {3, 0.5}}) gives
    // 0.000,0.000,5.000,0.500.
    QByteArrayList list;
    for (int i = 0; i < count; ++i)
        list.append("0.000");
    for (const auto &[at, value] : values)
        list[at] = number(value);
    return list.join(',');
}

} // namespace

QByteArray record(Kind kind, double volts, double amperes)
{
    // The kinds with two pairs carry 0.9 of the current in the first and the full value in the
    // second, so a reader that takes the wrong pair shows 0.900 for 1.000.
    const double cable = amperes * 0.9;
    switch (kind) {
    case Kind::Tarvosk:
        return "{host:supply,{T:" + numbers(13, {{8, volts}, {9, cable}, {11, volts}, {12, amperes}}) + "}}\r\n";
    case Kind::Dovran:
        return "{host:supply,{T:" + numbers(10, {{5, volts}, {6, cable}, {8, volts}, {9, amperes}}) + "}}\r\n";
    case Kind::Ostravel:
        return "{host:supply,{T:" + numbers(4, {{2, volts}, {3, amperes}}) + "}}\r\n";
    case Kind::Brace:
        return "{ch,V:" + numbers(6, {{2, volts}, {3, cable}, {4, volts}, {5, amperes}}) + "}";
    }
    return {};
}

} // namespace SupplyRecords

CurrentSupply::CurrentSupply(TextInstrument &instrument, Settings settings, QObject *parent)
    : QObject(parent), m_text(&instrument), m_settings(settings)
{
    connect(&m_timer, &QTimer::timeout, this, &CurrentSupply::tick);
    connect(&instrument, &TextInstrument::otherWord, this, [this](const QByteArray &word) {
        if (word.contains("KOL_cv_upload_open"))
            start();
        else if (word.contains("KOL_cv_upload_close"))
            stop();
    });
}

CurrentSupply::CurrentSupply(TcpInstrument &instrument, Settings settings, QObject *parent)
    : QObject(parent), m_tcp(&instrument), m_settings(settings)
{
    connect(&m_timer, &QTimer::timeout, this, &CurrentSupply::tick);
    connect(&instrument, &TcpInstrument::command, this, [this](const QByteArray &command) {
        // The command is compared whole, whereas the text link looks for its word anywhere in what
        // arrives.
        if (command == QByteArray::fromHex("0201"))
            start();
        else if (command == QByteArray::fromHex("0202"))
            stop();
    });
}

void CurrentSupply::start()
{
    // A repeated start must not reset the count, or the boot curve would jump back to its
    // beginning.
    if (m_timer.isActive())
        return;
    m_sent = 0;
    const bool synchronised = m_settings.records == SupplyRecords::Kind::Dovran
        || m_settings.records == SupplyRecords::Kind::Ostravel || m_settings.records == SupplyRecords::Kind::Brace;
    // Goes out before the timer starts, so it precedes the first record; Tarvosk records and the
    // TCP link go without it.
    if (synchronised && m_text)
        m_text->announce("vamu");
    m_timer.start(m_settings.tickMs);
}

void CurrentSupply::stop()
{
    m_timer.stop();
}

void CurrentSupply::tick()
{
    // A line that nobody reads any more: the program went away, and the stream ends as the capture would.
    if (m_settings.lineFree && !m_settings.lineFree()) {
        stop();
        return;
    }
    sendRecords(m_settings.recordsPerTick);
}

void CurrentSupply::sendRecords(int count)
{
    QByteArray burst;
    for (int i = 0; i < count; ++i) {
        // Time follows the number of records sent, not the clock, so late ticks don't distort the
        // curve. With 100 ms ticks of 5 records, record 7 stands at 0.14 s.
        const double seconds = double(m_sent) * m_settings.tickMs / 1000.0 / m_settings.recordsPerTick;
        QByteArray one
            = SupplyRecords::record(m_settings.records, m_settings.profile.volts, m_settings.profile.current(seconds));
        if (m_tcp)
            one.append('\x05'); // the link's byte after each line end
        burst += one;
        ++m_sent;
    }
    // The two leading bytes go once before the whole burst, not before each record.
    if (m_tcp)
        m_tcp->sendRaw(QByteArray::fromHex("aa78") + burst);
    else
        m_text->announce(burst);
}

UartAdapter::UartAdapter(TextInstrument &instrument, Settings settings, QObject *parent)
    : QObject(parent), m_instrument(instrument), m_settings(std::move(settings))
{
    connect(&m_timer, &QTimer::timeout, this, &UartAdapter::tick);
    connect(&instrument, &TextInstrument::otherWord, this, [this](const QByteArray &word) {
        if (word.contains("kol_bus_usart"))
            play();
        else if (word.contains("kol_bus_close_usart"))
            m_timer.stop();
    });
}

QByteArray UartAdapter::bootLog(int lines, const QByteArray &prefix)
{
    static const char *const Texts[]
        = {"Booting Linux on physical CPU 0x0", "Machine model: board", "Memory: 2048MB", "pmic: rail VDD_CORE up",
            "pmic: rail VDD_MEM up", "mmc0: new HS400 card", "init: starting service", "usb: gadget ready"};
    QByteArray log;
    for (int i = 0; i < lines; ++i)
        log += prefix + QByteArray::number(i) + ' ' + Texts[i % 8] + "\r\n";
    return log;
}

QList<QByteArray> UartAdapter::pieces(const QByteArray &text, int pieceSize)
{
    QList<QByteArray> cut;
    // The last piece may be shorter: 10 bytes cut by 4 give 4, 4 and 2. The size must be above 0,
    // or the loop wouldn't advance.
    for (qsizetype at = 0; at < text.size(); at += pieceSize)
        cut.append(text.mid(at, pieceSize));
    return cut;
}

QList<QByteArray> UartAdapter::groupedLog(
    const QList<QByteArray> &groups, const QList<QByteArray> &records, int pieceSize)
{
    QByteArray stream;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        // The number runs from 1 to 5 and starts over, so the sixth group is marked 1 again.
        const QByteArray marker = "~K!O@L#V$U^" + QByteArray::number(g % 5 + 1);
        stream += marker + groups[g] + marker;
        if (g < records.size())
            stream += records[g];
    }
    // Cutting comes after joining, so a marker can be split across two pieces and the reader has
    // to put it together.
    return pieces(stream, pieceSize);
}

void UartAdapter::play()
{
    // Unlike the supply's start, a repeated open word plays the log from the top.
    m_next = 0;
    m_timer.start(m_settings.tickMs);
}

void UartAdapter::tick()
{
    if (m_settings.lineFree && !m_settings.lineFree()) {
        m_timer.stop();
        return;
    }
    if (m_next >= m_settings.log.size()) {
        if (!m_settings.loop) {
            m_timer.stop();
            return;
        }
        m_next = 0;
    }
    m_instrument.announce(m_settings.log[m_next++]);
}

namespace PhoneBootLog {

QByteArray panicLoop(int panics, const QByteArray &board)
{
    QByteArray log = "iBoot version: iBoot-8422.141.2\r\nBoard: " + board + ":0x0\r\n";
    for (int i = 0; i < panics; ++i) {
        log += QByteArray("======== iBoot Panic ========\r\npanic: ") + SimulatedPhone::Panic + ", Board: " + board
            + ":0x12\r\nRELEASE: iBoot-8422\r\nrebooting...\r\n";
    }
    return log;
}

} // namespace PhoneBootLog
