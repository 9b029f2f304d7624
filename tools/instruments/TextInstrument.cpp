#include "TextInstrument.h"

#include <QTimer>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
const QByteArray RadioPrefix = QByteArrayLiteral("KOL_to_esp32:");

// The version text that a firmware image carries: bytes 64 to 255 up to a NUL, 0xFF or CR.
QByteArray versionOfImage(const QByteArray &image)
{
    if (image.size() < 256)
        return {};
    QByteArray text;
    for (int i = 64; i < 256; ++i) {
        const char c = image[i];
        if (c == '\0' || c == '\xFF' || c == '\r')
            break;
        text.append(c);
    }
    return text;
}

} // namespace

TextInstrument::TextInstrument(Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_writer([this](const QByteArray &b) { emit send(b); }, this)
{
    if (m_settings.startInLoader)
        m_mode = Mode::BootLoader;
}

QByteArray TextInstrument::versionReply() const
{
    const QByteArray version = m_mode == Mode::Application ? m_settings.version : m_settings.loaderVersion;
    // An image may carry the whole reply as its version text, as the tester's do.
    if (version.startsWith("KOLV_"))
        return version;
    return SimulatedFirmware::versionReply(m_settings.model, version);
}

void TextInstrument::receive(const QByteArray &bytes)
{
    m_buffer += bytes;
    for (;;) {
        if (m_mode == Mode::Receiving) {
            takeImage();
            if (m_mode == Mode::Receiving)
                return;
            continue;
        }
        if (m_buffer.isEmpty() || !takeWord())
            return;
    }
}

bool TextInstrument::takeWord()
{
    // Radio-module lines: the frame's own length says where the line ends.
    if (m_buffer.startsWith(RadioPrefix)) {
        QList<QByteArray> replies;
        const qsizetype used = m_radio.take(m_buffer.mid(RadioPrefix.size()), replies);
        if (used == 0)
            return false;
        m_buffer.remove(0, RadioPrefix.size() + used);
        for (const QByteArray &line : replies)
            reply(line);
        return true;
    }
    const QByteArray echo = versionReply();
    auto takeExact = [this](const QByteArray &word) {
        if (!m_buffer.startsWith(word))
            return false;
        m_buffer.remove(0, word.size());
        if (m_buffer.startsWith(LineEnd))
            m_buffer.remove(0, LineEnd.size());
        m_words.append(word);
        return true;
    };
    if (takeExact("KOL_identity")) {
        reply(m_mode == Mode::Application ? QByteArrayLiteral("KOL_User") : m_settings.bootWord);
        return true;
    }
    if (takeExact("KOL_version")) {
        reply(versionReply());
        return true;
    }
    if (m_mode == Mode::Application && takeExact(echo)) {
        restartInto(Mode::BootLoader);
        return true;
    }
    // The size announcement ends in the version reply's tail, which says where the hexadecimal ends.
    const QByteArray tail = echo.mid(8);
    if (m_mode == Mode::BootLoader && m_buffer.startsWith("0x")) {
        const qsizetype end = m_buffer.indexOf(tail, 2);
        if (end < 0)
            return false;
        bool ok = false;
        m_announced = m_buffer.mid(2, end - 2).toLongLong(&ok, 16);
        m_words.append(m_buffer.left(end + tail.size()));
        m_buffer.remove(0, end + tail.size());
        if (ok && m_announced > 0) {
            m_image.clear();
            m_mode = Mode::Receiving;
            reply("update_kolx");
        }
        return true;
    }
    // Anything else: up to its line end, or, with none, all of it once it can begin no word. A word sent
    // without a line end ("KOL_cv_upload_open") may share a read with the next one: it ends where a word
    // of this instrument begins.
    qsizetype next = -1;
    for (const QByteArray &word : {QByteArray("KOL_identity"), QByteArray("KOL_version"), RadioPrefix}) {
        const qsizetype at = m_buffer.indexOf(word, 1);
        if (at > 0 && (next < 0 || at < next))
            next = at;
    }
    const qsizetype lineEnd = m_buffer.indexOf(LineEnd);
    if (next > 0 && (lineEnd < 0 || next < lineEnd)) {
        const QByteArray word = m_buffer.left(next);
        m_words.append(word);
        m_buffer.remove(0, next);
        emit otherWord(word);
        return true;
    }
    if (lineEnd >= 0) {
        const QByteArray word = m_buffer.left(lineEnd);
        m_words.append(word);
        m_buffer.remove(0, lineEnd + LineEnd.size());
        emit otherWord(word);
        return true;
    }
    for (const QByteArray &word :
        {QByteArray("KOL_identity"), QByteArray("KOL_version"), echo, RadioPrefix, QByteArray("0x")}) {
        if (word.startsWith(m_buffer) || (m_buffer.startsWith("0x") && m_mode == Mode::BootLoader))
            return false;
    }
    const QByteArray word = m_buffer;
    m_words.append(word);
    m_buffer.clear();
    emit otherWord(word);
    return true;
}

void TextInstrument::takeImage()
{
    const qint64 wanted = m_announced - m_image.size();
    const QByteArray part = m_buffer.left(wanted);
    m_buffer.remove(0, part.size());
    const qint64 before = m_image.size();
    m_image += part;
    if (m_settings.unplugAfter >= 0 && m_image.size() >= m_settings.unplugAfter) {
        // The cable comes out: what arrived is lost, and the instrument returns to its boot loader.
        m_settings.unplugAfter = -1;
        m_buffer.clear();
        m_image.clear();
        m_mode = Mode::BootLoader;
        emit restart(m_settings.restartMs);
        return;
    }
    const bool whole = m_image.size() >= m_announced;
    // One acknowledgement per whole packet and one for the end of the image.
    const qint64 packets = m_image.size() / m_settings.packetSize - before / m_settings.packetSize;
    for (qint64 i = 0; i < packets; ++i)
        reply("ack_kolx");
    if (whole && m_image.size() % m_settings.packetSize != 0)
        reply("ack_kolx");
    if (!whole)
        return;
    ++m_upgrades;
    const QByteArray version = versionOfImage(m_image);
    if (!version.isEmpty())
        m_settings.version = version;
    restartInto(Mode::Application);
}

void TextInstrument::restartInto(Mode mode)
{
    m_mode = mode;
    m_buffer.clear();
    if (m_settings.restartUnplugs) {
        // What it said last leaves the line before the port goes.
        QTimer::singleShot(30, this, [this] { emit restart(m_settings.restartMs); });
        return;
    }
    if (mode == Mode::BootLoader)
        reply(m_settings.bootWord);
}
