/*
 * Plays a chip programmer and a charge-port tester from the instrument's side: bytes enter through
 * receive(), replies leave through the send signal, and a pulled cable is announced through
 * restart. The programmer gathers its input in one buffer, from which takeWord() takes commands
 * and takeData() takes image bytes, depending on m_expect. The tester splits its input at braces
 * and answers each JSON object with a report. What neither recognises goes on to the text
 * instrument, whose own signals are passed through.
 */
#include "ChipInstruments.h"

#include <QJsonDocument>
#include <QRandomGenerator>

namespace {

// Words without a branch in takeWord(), such as KOL_chip_detect, are still recorded and go
// unanswered; taken out of this list, they would reach the text instrument instead.
const QList<QByteArray> ProgrammerWords
    = {"KOL_check_charge_chip", "KOL_charge_chip_read_dump", "KOL_charge_chip_read_verify", "KOL_charge_write_start",
        "KOL_charge_chip_write_verify", "KOL_charge_chip_heartbeat_ok", "KOL_charge_chip_detect", "KOL_chip_detect",
        "KOL_read_chip", "KOL_write_chip", "KOL_write_end"};

// Where the first of the words begins in the text, or -1.
qsizetype firstWord(const QByteArray &text, const QList<QByteArray> &words)
{
    qsizetype first = -1;
    for (const QByteArray &word : words) {
        const qsizetype at = text.indexOf(word);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    return first;
}

// Asks whether the whole text is the start of a word: "KOL_ch" is, so takeWord() waits for the
// rest of it.
bool couldBegin(const QByteArray &text, const QList<QByteArray> &words)
{
    for (const QByteArray &word : words) {
        if (word.startsWith(text))
            return true;
    }
    return false;
}

// An entry of Settings::failing has an effect only when it equals one of these keys exactly.
const char *const ReportKeys[]
    = {"ID0_S", "ID1_S", "CC1_S", "CC2_S", "SBU1_S", "SBU2_S", "RX1-_S", "RX1+_S", "RX2-_S", "RX2+_S", "TX1-_S",
        "TX1+_S", "TX2-_S", "TX2+_S", "D-_S", "L0n_S", "L1n_S", "D+_S", "L0p_S", "L1p_S", "VBUS_S", "GND_S"};

} // namespace

// m_text is built from m_settings, since the parameter has been moved from by then; this relies on
// m_settings being declared first. The fixed seeds give the same two chip images on every run.
ChipProgrammer::ChipProgrammer(Settings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_text(m_settings.text)
    , m_chargeChip(pattern(ChargeChipSize, 7))
    , m_baseband(pattern(BasebandSize, 3))
{
    connect(&m_text, &TextInstrument::send, this, &ChipProgrammer::send);
    connect(&m_text, &TextInstrument::restart, this, &ChipProgrammer::restart);
    m_idle.setSingleShot(true);
    // An image shorter than the chip ends with a short chunk and then nothing, or with nothing after the
    // chunk that was asked for.
    connect(&m_idle, &QTimer::timeout, this, [this] {
        // The timer also runs right after KOL_charge_write_start, because receive() then calls
        // takeData() on an empty buffer. As long as not one byte has come, the write must stay
        // open.
        if (m_expect == Expect::ChargeChunk && !(m_incoming.isEmpty() && m_written.isEmpty()))
            finishChargeWrite();
    });
}

// The reflected form of the CRC, shifting right with 0xA001. The text "123456789" gives 0x4B37,
// and empty data gives the start value 0xFFFF.
quint16 ChipProgrammer::crc16Modbus(const QByteArray &data)
{
    quint16 crc = 0xFFFF;
    for (const char byte : data) {
        // Without the cast, a byte above 0x7F would be sign-extended where char is signed and
        // would flip the upper half of the CRC too.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray ChipProgrammer::pattern(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(seed);
    // The bound is exclusive, so values run from 0 to 254 and 0xFF, the value of erased flash,
    // does not occur.
    for (char &byte : bytes)
        byte = char(random.bounded(255));
    return bytes;
}

void ChipProgrammer::pressButton(bool write)
{
    emit send(write ? "KOL_dev_btn_write" : "KOL_dev_btn_read");
}

void ChipProgrammer::sendInPieces(const QByteArray &bytes, int pieces)
{
    // A slow chip is read an eighth at a time.
    if (m_settings.chunkDelayMs > 0)
        pieces = std::max(pieces, 8);
    const int gap = std::max(m_settings.pieceGapMs, m_settings.chunkDelayMs);
    // Rounded up, so that no remainder is left for an extra piece: 1024 bytes in 3 pieces go as
    // 342, 342 and 340, at 0, 15 and 30 ms with the default gap.
    const qsizetype size = (bytes.size() + pieces - 1) / std::max(1, pieces);
    const int exchange = m_exchange;
    for (qsizetype at = 0, n = 0; at < bytes.size(); at += size, ++n) {
        const QByteArray piece = bytes.mid(at, size);
        QTimer::singleShot(int(n) * gap, this, [this, piece, exchange] {
            if (exchange == m_exchange)
                emit send(piece);
        });
    }
}

// Without a delay, both the reply and the follow-up are done before this returns. With one, a
// reset in between drops both, so callers change their state before calling.
void ChipProgrammer::sendLater(const QByteArray &bytes, const std::function<void()> &then)
{
    if (m_settings.chunkDelayMs <= 0) {
        emit send(bytes);
        if (then)
            then();
        return;
    }
    const int exchange = m_exchange;
    QTimer::singleShot(m_settings.chunkDelayMs, this, [this, bytes, then, exchange] {
        if (exchange != m_exchange)
            return;
        emit send(bytes);
        if (then)
            then();
    });
}

void ChipProgrammer::sendDump(qsizetype from)
{
    for (qsizetype at = from; at < m_chargeChip.size(); at += m_settings.dumpPiece) {
        // Checked before each piece, so the cut falls on a piece boundary: with 10000 and pieces
        // of 8192, two pieces (16384 bytes) go out first. Clearing the setting lets the next dump
        // run through.
        if (m_settings.unplugAfter >= 0 && at >= m_settings.unplugAfter) {
            m_settings.unplugAfter = -1;
            emit restart(m_settings.unplugMs);
            return;
        }
        // A slow chip sends one piece per call and resumes at the next offset. Without the test
        // against from, the resumed call would only set another timer and never send.
        if (m_settings.chunkDelayMs > 0 && at > from) {
            const int exchange = m_exchange;
            QTimer::singleShot(m_settings.chunkDelayMs, this, [this, at, exchange] {
                if (exchange == m_exchange)
                    sendDump(at);
            });
            return;
        }
        emit send(m_chargeChip.mid(at, m_settings.dumpPiece));
    }
}

// Raising the exchange number silences the delayed replies still pending. The chips keep their
// contents, and m_written stays until the next KOL_charge_write_start.
void ChipProgrammer::reset()
{
    ++m_exchange;
    m_idle.stop();
    m_buffer.clear();
    m_incoming.clear();
    m_expect = Expect::Words;
}

void ChipProgrammer::receive(const QByteArray &bytes)
{
    m_buffer += bytes;
    // One arrival may hold several words, a word with data behind it, or only part of either, so
    // the loop runs until more bytes are needed.
    for (;;) {
        if (m_expect != Expect::Words) {
            takeData();
            if (m_expect != Expect::Words || m_buffer.isEmpty())
                return;
            continue;
        }
        if (m_buffer.isEmpty() || !takeWord())
            return;
    }
}

// Returns false only when the buffer ends within a possible chip word and must wait; true means
// something was consumed and the caller may go on.
bool ChipProgrammer::takeWord()
{
    const qsizetype at = firstWord(m_buffer, ProgrammerWords);
    if (at != 0) {
        // Not one of the chip words: the text instrument's, up to the next chip word.
        if (at < 0 && couldBegin(m_buffer, ProgrammerWords))
            return false;
        const QByteArray other = at < 0 ? m_buffer : m_buffer.left(at);
        m_buffer.remove(0, other.size());
        m_text.receive(other);
        return true;
    }
    QByteArray word;
    for (const QByteArray &candidate : ProgrammerWords) {
        if (m_buffer.startsWith(candidate) && candidate.size() > word.size())
            word = candidate;
    }
    m_buffer.remove(0, word.size());
    // Recorded before the mode is checked, so words() also lists those that arrive outside the
    // application and get no answer.
    m_words.append(word);
    const bool application = m_text.mode() == TextInstrument::Mode::Application;
    if (!application)
        return true;
    if (word == "KOL_charge_chip_detect") {
        emit send("KOL_OK");
    } else if (word == "KOL_check_charge_chip") {
        emit send(m_settings.chargeChipPresent ? "KOL_find_charge_chip" : "KOL_none_charge_chip");
    } else if (word == "KOL_charge_chip_read_dump") {
        sendDump(0);
    } else if (word == "KOL_charge_chip_read_verify") {
        // The sum is cut to 16 bits, so a CRC of 65535 is misreported as 0.
        const quint16 crc = crc16Modbus(m_chargeChip) + (m_settings.wrongReadCrc ? 1 : 0);
        emit send("KOL_charge_chip_read_verify:" + QByteArray::number(crc));
    } else if (word == "KOL_charge_write_start") {
        m_written.clear();
        m_incoming.clear();
        m_expect = Expect::ChargeChunk;
        emit send("KOL_charge_chip_data");
    } else if (word == "KOL_charge_chip_write_verify") {
        // Covers the bytes received in the latest write, not the whole chip, so a shorter image is
        // checked over its own length.
        emit send("KOL_charge_chip_write_verify:" + QByteArray::number(crc16Modbus(m_written)));
    } else if (word == "KOL_read_chip") {
        if (m_settings.onChipScreen)
            sendInPieces(m_baseband, m_settings.basebandPieces);
        else
            emit send("KOL_tip1_chip");
    } else if (word == "KOL_write_chip") {
        if (m_settings.onChipScreen) {
            m_incoming.clear();
            m_expect = Expect::BasebandImage;
            emit send("KOL_write_start");
        } else {
            emit send("KOL_tip1_chip");
        }
    } else if (word == "KOL_write_end") {
        // takeData() announces a complete baseband image with the same word; the outcome is told
        // only when the program sends it back.
        sendLater(m_settings.failWrite ? "KOL_write_fail" : "KOL_write_success");
    }
    return true;
}

void ChipProgrammer::takeData()
{
    if (m_expect == Expect::BasebandImage) {
        // Takes no more than the image still lacks; bytes beyond it stay in the buffer and are
        // read as words.
        const QByteArray part = m_buffer.left(BasebandSize - m_incoming.size());
        m_buffer.remove(0, part.size());
        m_incoming += part;
        if (m_incoming.size() < BasebandSize)
            return;
        // A failing write leaves the old image in the chip.
        if (!m_settings.failWrite)
            m_baseband = m_incoming;
        m_expect = Expect::Words;
        sendLater("KOL_write_end");
        return;
    }
    // What the current chunk still lacks: with 600 bytes in, 424 are wanted, and of 500 waiting in
    // the buffer 76 stay there.
    const qsizetype wanted = std::min<qsizetype>(1024, ChargeChipSize - m_written.size()) - m_incoming.size();
    const QByteArray part = m_buffer.left(wanted);
    m_buffer.remove(0, part.size());
    m_incoming += part;
    m_idle.start(ShortChunkIdleMs);
    if (m_incoming.size() < std::min<qsizetype>(1024, ChargeChipSize - m_written.size()))
        return;
    m_written += m_incoming;
    m_incoming.clear();
    // With 3000, the cable comes out after the third chunk (3072 bytes), which is not
    // acknowledged. The chip is unchanged, since only finishChargeWrite() stores the image.
    if (m_settings.unplugAfter >= 0 && m_written.size() >= m_settings.unplugAfter) {
        m_settings.unplugAfter = -1;
        m_expect = Expect::Words;
        m_idle.stop();
        emit restart(m_settings.unplugMs);
        return;
    }
    if (m_written.size() >= ChargeChipSize) {
        finishChargeWrite();
        return;
    }
    // The wait for the next chunk begins once this one is acknowledged.
    m_idle.stop();
    sendLater("KOL_charge_chip_data_ok", [this] { m_idle.start(NoChunkIdleMs); });
}

void ChipProgrammer::finishChargeWrite()
{
    m_idle.stop();
    // Adds the short last chunk when the idle timer ended the write; after a full chip there is
    // nothing to add.
    m_written += m_incoming;
    m_incoming.clear();
    m_expect = Expect::Words;
    if (m_settings.failWrite) {
        emit send("KOL_charge_write_fail");
        return;
    }
    // Only the start of the chip is overwritten: an image of 1500 bytes replaces bytes 0 to 1499
    // and the rest keeps its contents.
    m_chargeChip.replace(0, m_written.size(), m_written);
    sendLater("KOL_charge_write_success");
}

PortTester::PortTester(Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_text(m_settings.text)
{
    connect(&m_text, &TextInstrument::send, this, &PortTester::send);
    connect(&m_text, &TextInstrument::restart, this, &PortTester::restart);
    // Read once here, so changing reportMs through settings() later has no effect on the stream.
    m_stream.setInterval(m_settings.reportMs);
    connect(&m_stream, &QTimer::timeout, this, [this] {
        // Three samples take four ticks: the counter is 3, 2 and 1 for those sent, and the tick
        // that finds 0 stops the timer.
        if (m_samplesLeft-- <= 0) {
            m_stream.stop();
            return;
        }
        const QJsonObject sample {{"type", "protocol_analysis"}, {"VBUS_VOL", QString::number(m_vbus, 'f', 3)},
            {"CURRENT", "1.250"}, {"POWER", QString::number(m_vbus * 1.25, 'f', 3)}, {"D+_VOL", "0.600"},
            {"D-_VOL", "0.590"}, {"CC1_VOL", "0.410"}, {"CC2_VOL", "0.000"}, {"PROT_TYPE", m_protocol},
            {"MAX_VOL", "9V"}, {"MAX_CUR", "3A"}};
        emit send(QJsonDocument(sample).toJson(QJsonDocument::Compact));
    });
}

void PortTester::receive(const QByteArray &bytes)
{
    m_buffer += bytes;
    for (;;) {
        const qsizetype open = m_buffer.indexOf('{');
        if (open < 0) {
            m_text.receive(m_buffer);
            m_buffer.clear();
            return;
        }
        if (open > 0) {
            m_text.receive(m_buffer.left(open));
            m_buffer.remove(0, open);
        }
        // The first closing brace ends the object, so the command must be flat, without nested
        // objects or braces in its strings.
        const qsizetype close = m_buffer.indexOf('}');
        if (close < 0)
            return;
        const QJsonObject standards = QJsonDocument::fromJson(m_buffer.left(close + 1)).object();
        m_buffer.remove(0, close + 1);
        if (m_text.mode() == TextInstrument::Mode::Application)
            report(standards);
    }
}

void PortTester::report(const QJsonObject &standards)
{
    m_standards.append(standards);
    QJsonObject result {{"type", standards.value("type").toString()}, {"hasDev", m_settings.phoneConnected}};
    if (m_settings.phoneConnected) {
        // True means the pin passes. Without a phone the pins are left out and only type and
        // hasDev are sent.
        for (const char *key : ReportKeys)
            result.insert(QLatin1String(key), !m_settings.failing.contains(QLatin1String(key)));
    }
    emit send(QJsonDocument(result).toJson(QJsonDocument::Compact));
}

void PortTester::plugCharger(double vbus, const QString &protocol, int samples)
{
    // Set before the stream starts, as each sample reads them; the first goes out one interval
    // after the page is opened.
    m_vbus = vbus;
    m_protocol = protocol;
    m_samplesLeft = samples;
    emit send("{KOL_open_charge_page}");
    m_stream.start();
}

void PortTester::unplugCharger()
{
    m_stream.stop();
    emit send("{KOL_open_resis_page}");
}
