#pragma once

#include "pages/common/FirmwareExchange.h"
#include "pages/common/PageExchange.h"

#include <QTimer>

// The charge-chip tab's exchange with its programmer: the chip's detection, the dump of its mebibyte and
// the chunked write, each checked against the CRC that the instrument reports, beside the version check and
// firmware upload of the instrument itself. Every chunk of the link is one message; only the dump's bytes
// are gathered across chunks. The exchange knows no widgets: what it sends, asks, warns and shows as
// progress reaches the tab by the signals of PageExchange.
class ChargeChipExchange : public PageExchange
{
    Q_OBJECT

public:
    enum class State { Idle, ReadRequested, Dumping, ReadVerifying, WriteRequested, Writing, WriteVerifying };
    static constexpr qsizetype ChipSize = 0x100000;
    static constexpr qsizetype WriteChunk = 1024;
    // How long a read or write waits for the instrument's next word or data before it ends with a warning.
    static constexpr int ReplyTimeoutMs = 10000;

    explicit ChargeChipExchange(const QString &firmwarePath, QObject *parent = nullptr);

    FirmwareExchange &firmware() { return m_firmware; }
    State state() const { return m_state; }

    void handle(const QByteArray &chunk);
    // The read and write actions; the tab checks the connection and the image first.
    void startRead();
    void startWrite(const QByteArray &image);
    // The link reported anything but "connected": an operation under way ends with a warning, and nothing
    // that arrives after the reconnection is taken for its data. The firmware upload waits for the instrument.
    void linkLost();
    void setReplyTimeout(int milliseconds) { m_silence.setInterval(milliseconds); }

    // CRC-16/MODBUS: the reflected polynomial 0xA001, initial value 0xFFFF, no final XOR.
    static quint16 crc16Modbus(QByteArrayView data);

signals:
    // A dump whose CRC matched the instrument's.
    void imageRead(const QByteArray &image);
    void success(const QString &text);
    // The instrument's own read or write button was pressed.
    void instrumentButton(bool write);

private:
    void handleText(const QByteArray &chunk);
    void dump(const QByteArray &chunk);
    void nextChunk();
    void verify(const QString &text, bool read);
    void end();
    void timedOut();
    // An operation under way ends with the warning for its kind.
    void abandon(const char *writeFailed, const char *readFailed);

    FirmwareExchange m_firmware;
    State m_state = State::Idle;
    QByteArray m_dump;
    QByteArray m_writeBuffer;
    qsizetype m_writeOffset = 0;
    // Runs while an operation waits for the instrument: every chunk that arrives starts it again.
    QTimer m_silence;
};
