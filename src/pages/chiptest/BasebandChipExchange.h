#pragma once

#include "pages/common/FirmwareExchange.h"
#include "pages/common/PageExchange.h"

#include <QTimer>

// The baseband-chip page's exchange with its programmer, and the page's chip image: what the page shows,
// saves and writes. A read ("KOL_read_chip") is answered with the chip's bytes, which the link may deliver
// in pieces; they are gathered until the chip's 1024 bytes are there, and only then become the image. The
// reply "KOL_tip1_chip", a new read, a lost link or a read that stops arriving drops what was gathered, and a
// reply of any other size than the chip's is refused. A write sends the image on "KOL_write_start" and
// confirms "KOL_write_end" by echoing it; one that the instrument stops answering ends with a warning, and
// the words of that write that arrive later, until the next write, are neither answered nor reported. The
// instrument's version check and firmware upload run beside.
class BasebandChipExchange : public PageExchange
{
    Q_OBJECT

public:
    static constexpr qsizetype ImageSize = 1024;
    // How long a read may wait for its next piece, and a write for the instrument's next word.
    static constexpr int ReadTimeoutMs = 5000;
    static constexpr int WriteTimeoutMs = 10000;

    explicit BasebandChipExchange(const QString &firmwarePath, QObject *parent = nullptr);

    FirmwareExchange &firmware() { return m_firmware; }

    // The image the page shows; empty until a read or a file gave one.
    const QByteArray &image() const { return m_image; }
    bool hasImage() const { return !m_image.isEmpty(); }
    void setImage(const QByteArray &image) { m_image = image; }
    bool reading() const { return m_reading; }

    void handle(const QByteArray &chunk);
    void startRead();
    void startWrite();
    // A read or write under way ends with a warning.
    void linkLost();
    void setReadTimeout(int ms) { m_readTimer.setInterval(ms); }
    void setWriteTimeout(int ms) { m_writeTimer.setInterval(ms); }

signals:
    // A new image came from the chip.
    void imageRead(const QByteArray &image);
    void success(const QString &text);

private:
    void take(const QByteArray &payload);
    void dropPieces();
    void endWrite(bool written);

    FirmwareExchange m_firmware;
    QByteArray m_image;
    bool m_reading = false;
    bool m_writing = false;
    // The last write ended without the instrument's result (a time-out, a lost link, the wrong screen).
    bool m_writeAbandoned = false;
    QByteArray m_pieces;
    QTimer m_readTimer;
    QTimer m_writeTimer;
};
