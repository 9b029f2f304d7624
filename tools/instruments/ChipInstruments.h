#pragma once

#include "PtyPort.h"
#include "TextInstrument.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

// A chip programmer (WESTRA) or boot tool (YORVENT) with a phone's chips in its sockets: the baseband EEPROM of
// 1024 bytes, read and written over I2C, and the charge controller's SPI flash of a mebibyte, dumped, written
// in the chunks it asks for and checked by CRC-16/MODBUS. Its identity, version and boot loader are those of a
// TextInstrument. Words arrive without a line end; chip data is written in pieces, a few milliseconds apart.
class ChipProgrammer : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype ChargeChipSize = 0x100000;
    static constexpr qsizetype BasebandSize = 1024;
    // How long after a short chunk, and after a whole one with nothing following, a charge chip's image is
    // taken as ended.
    static constexpr int ShortChunkIdleMs = 300;
    static constexpr int NoChunkIdleMs = 2000;

    struct Settings
    {
        TextInstrument::Settings text {.model = "WESTRA"};
        bool chargeChipPresent = true;
        bool onChipScreen = true; // else it answers reads and writes with "KOL_tip1_chip"
        int basebandPieces = 1; // the baseband read's reply in that many pieces
        int dumpPiece = 8192;
        bool wrongReadCrc = false; // reports the dump's CRC plus one
        bool failWrite = false;
        int pieceGapMs = 15;
        // The cable comes out once this many bytes of a charge chip's dump or write have passed (never, when
        // negative), and goes back in after unplugMs.
        qint64 unplugAfter = -1;
        int unplugMs = 300;
        // A slow chip: each piece of a read, each chunk of a write and the end of a write wait this long, so
        // that an exchange can be cut off midway (0: as fast as the line).
        int chunkDelayMs = 0;
    };

    explicit ChipProgrammer(Settings settings, QObject *parent = nullptr);

    void receive(const QByteArray &bytes);
    TextInstrument &text() { return m_text; }
    QByteArray chargeChip() const { return m_chargeChip; }
    QByteArray basebandChip() const { return m_baseband; }
    void setChargeChip(const QByteArray &bytes) { m_chargeChip = bytes; }
    void setBasebandChip(const QByteArray &bytes) { m_baseband = bytes; }
    Settings &settings() { return m_settings; }
    // The words it took, in order (chip data excluded).
    QList<QByteArray> words() const { return m_words; }
    // The instrument's own buttons and its keep-alive.
    void pressButton(bool write);
    void heartbeat() { emit send("KOL_charge_chip_heartbeat"); }
    // Pulled out: what was under way is forgotten, as the instrument loses power with its cable.
    void reset();

    static quint16 crc16Modbus(const QByteArray &data);
    // A recognisable image: every byte differs from its neighbours, no run of 0xFF.
    static QByteArray pattern(qsizetype size, quint32 seed);

signals:
    void send(const QByteArray &bytes);
    void restart(int milliseconds);

private:
    enum class Expect { Words, BasebandImage, ChargeChunk };
    bool takeWord();
    void takeData();
    void finishChargeWrite();
    void sendInPieces(const QByteArray &bytes, int pieces);
    void sendDump(qsizetype from);
    // Sends now, or after the chunk delay unless the exchange was reset meanwhile.
    void sendLater(const QByteArray &bytes, const std::function<void()> &then = {});

    Settings m_settings;
    TextInstrument m_text;
    QByteArray m_buffer;
    QByteArray m_chargeChip;
    QByteArray m_baseband;
    Expect m_expect = Expect::Words;
    QByteArray m_incoming;
    QByteArray m_written;
    QTimer m_idle;
    QList<QByteArray> m_words;
    int m_exchange = 0; // counts resets, so that what a slow chip would still send after one is dropped
};

// The charge-port tester FENNIK with a phone in its port: it takes the standards command of the page, answers
// with a resistance report in which every pin of that port type passes but the failing ones, says "no phone"
// when none is connected, and streams protocol reports while a charger is plugged in.
class PortTester : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        TextInstrument::Settings text {.model = "FENNIK", .bootWord = "KOL_boot"};
        bool phoneConnected = true;
        QSet<QString> failing; // report keys that fail
        int reportMs = 100;
    };

    explicit PortTester(Settings settings, QObject *parent = nullptr);

    void receive(const QByteArray &bytes);
    TextInstrument &text() { return m_text; }
    Settings &settings() { return m_settings; }
    QList<QJsonObject> standards() const { return m_standards; }
    // Switches to the protocol view and streams samples with the voltage given (and the protocol, empty for
    // none) until unplugged.
    void plugCharger(double vbus, const QString &protocol, int samples);
    void unplugCharger();

signals:
    void send(const QByteArray &bytes);
    void restart(int milliseconds);

private:
    void report(const QJsonObject &standards);

    Settings m_settings;
    TextInstrument m_text;
    QByteArray m_buffer;
    QList<QJsonObject> m_standards;
    QTimer m_stream;
    int m_samplesLeft = 0;
    double m_vbus = 0;
    QString m_protocol;
};

// An instrument of any kind on a pseudo-terminal: what it sends goes on the line, what arrives goes to it, and a
// restart pulls the port for its time.
template<typename Instrument> class OnPty
{
public:
    OnPty(const QString &linkPath, typename Instrument::Settings settings) : port(linkPath), instrument(settings)
    {
        QObject::connect(&port, &PtyPort::received, &instrument, &Instrument::receive);
        QObject::connect(&instrument, &Instrument::send, &port, &PtyPort::write);
        if constexpr (requires(Instrument & i) { i.reset(); })
            QObject::connect(&port, &PtyPort::unplugged, &instrument, [this] { instrument.reset(); });
        QObject::connect(&instrument, &Instrument::restart, &port, [this](int milliseconds) {
            port.unplug();
            QTimer::singleShot(milliseconds, &port, [this] { port.plug(); });
        });
    }

    PtyPort port;
    Instrument instrument;
};
