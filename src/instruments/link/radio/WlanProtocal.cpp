/*
 * Builds the command lines for the radio module and turns the bytes it sends back into answers. On
 * the way out, commandLine lays the content into a line buffer and pack_struct_to_byte puts the
 * header and CRC around it. On the way back, AnswerCollector gathers chunks until a frame is
 * whole, then decodeAnswer finds the prefix, has parse_byte_to_struct read the frame and sorts it
 * by type and first content byte. Only the collector keeps state between calls.
 */
#include "instruments/link/radio/WlanProtocal.h"

#include "core/WifiList.h"
#include "core/base/ByteReader.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>

namespace WlanProtocal {

namespace {

constexpr int FrameOverhead = 8;
constexpr int ContentOffset = 7;
// sizeof counts the literal's terminating zero, which does not go on the line: 13 characters
// remain here and 15 for the answer prefix.
constexpr qsizetype PrefixLength = sizeof(CommandPrefix) - 1;
constexpr qsizetype AnswerPrefixLength = sizeof(AnswerPrefix) - 1;
constexpr int CredentialsLimit = 255;

} // namespace

quint8 crc8(QByteArrayView bytes)
{
    quint8 crc = 0;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // Each round shifts one bit out at the top. The single byte 0x01 reaches 0x80 after seven
        // shifts, and the eighth drops that bit and leaves 0x07.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? quint8((crc << 1) ^ 0x07) : quint8(crc << 1);
    }
    return crc;
}

int pack_struct_to_byte(quint16 command, char *buffer, quint16 contentLength, quint16 bufferSize)
{
    // The sum is an int, so a content length near 65535 does not wrap: 65535 + 8 = 65543 exceeds
    // any bufferSize and is refused.
    const int length = contentLength + FrameOverhead;
    if (!buffer || length > bufferSize)
        return 0;
    qToLittleEndian<quint16>(command, buffer);
    qToLittleEndian<quint16>(quint16(length), buffer + 2);
    buffer[4] = 0;
    buffer[5] = 0;
    buffer[6] = 1;
    // Comes last because it covers the header and the content: with 3 content bytes the length is
    // 11 and the CRC lands at offset 10.
    buffer[length - 1] = char(crc8(QByteArrayView(buffer, length - 1)));
    return length;
}

bool parse_byte_to_struct(ST_ESP_PROTOCAL &out, QByteArrayView frame)
{
    ByteReader in(frame);
    const quint16 type = in.u16le();
    const quint16 length = in.u16le();
    // Bytes after the announced length, such as the line end, are accepted; a frame cut short is
    // not.
    if (!in.ok() || length < FrameOverhead || length > frame.size()
        || length - FrameOverhead > ST_ESP_PROTOCAL::ContentCapacity)
        return false;
    out = {};
    out.type = type;
    out.len = length;
    for (quint8 &byte : out.head)
        byte = in.u8();
    const QByteArrayView content = in.view(length - FrameOverhead);
    std::copy(content.begin(), content.end(), out.content.begin());
    out.crc = in.u8();
    // Answers can carry the module's saved passwords: only their type and length are shown.
    qDebug().nospace() << "radio frame type=0x" << Qt::hex << out.type << Qt::dec << " length=" << out.len;
    return in.ok();
}

QByteArray commandLine(quint16 command, QByteArrayView content)
{
    QByteArray line(LineCapacity, '\0');
    // 512 - 13 - 2 leaves 497 bytes for the frame, so at most 489 of content, which also fits the
    // quint16 casts below.
    const qsizetype frameRoom = LineCapacity - PrefixLength - 2;
    if (content.size() + FrameOverhead > frameRoom)
        return {};
    std::copy_n(CommandPrefix, PrefixLength, line.data());
    char *frame = line.data() + PrefixLength;
    // The content must be in place before packing, since the CRC is computed over it.
    std::copy(content.begin(), content.end(), frame + ContentOffset);
    const int length = pack_struct_to_byte(command, frame, quint16(content.size()), quint16(frameRoom));
    line.truncate(PrefixLength + length);
    return line + QByteArrayLiteral("\r\n");
}

QByteArray scanLine()
{
    // The literal is split because a hex escape takes in every hex digit after it, and the letters
    // a to f would join \x60.
    return commandLine(0x0001,
        QByteArrayLiteral("\x60"
                          "abcdefghijklmno"));
}

QByteArray joinLine()
{
    return commandLine(0x0004, QByteArrayLiteral("\x52\x01\x33"));
}

QByteArray addressQueryLine()
{
    return commandLine(0x0001, QByteArrayLiteral("\x54"));
}

QByteArray credentialsContent(const WIFI_INFO &network, int attempt)
{
    // The counts are held to the arrays' sizes, so a negative or too large count cannot read
    // outside them.
    const qsizetype names = std::clamp<qint32>(network.nameByteCount, 0, qint32(network.nameBytes.size()));
    const qsizetype passwords = std::clamp<qint32>(network.passwordByteCount, 0, qint32(network.passwordBytes.size()));
    QByteArray text(network.nameBytes.data(), names);
    text += ';';
    text.append(network.passwordBytes.data(), passwords);
    text += ';';
    static constexpr char ModeOfAttempt[] = {'7', '3', '4'};
    // Name "lab", password "pw" and attempt 2 give "lab;pw;3", sent after 0x54 and the length 8.
    if (network.saved)
        text += "66";
    else
        text += attempt >= 1 && attempt <= 3 ? ModeOfAttempt[attempt - 1] : '6';
    if (text.size() > CredentialsLimit)
        return {};
    return QByteArray(1, 0x54) + char(text.size()) + text;
}

Answer decodeAnswer(QByteArrayView data)
{
    Answer answer;
    if (data.size() > AnswerLimit) {
        answer.kind = Answer::Refused;
        return answer;
    }
    const qsizetype at = data.indexOf(QByteArrayView(AnswerPrefix, AnswerPrefixLength));
    if (at < 0)
        return answer;
    ST_ESP_PROTOCAL frame;
    if (!parse_byte_to_struct(frame, data.sliced(at + AnswerPrefixLength))) {
        answer.kind = Answer::Refused;
        return answer;
    }
    const QByteArrayView content = frame.contentView();
    // Such frames are well formed but leave the kind at its initial Ignored, as does an empty
    // address text.
    if (frame.type != 0xAA01 || content.isEmpty())
        return answer;
    const quint8 first = quint8(content[0]);
    if (first == 0x54) {
        // The address text starts at the content's third byte and ends at its first zero byte.
        QByteArrayView text = content.size() > 2 ? content.sliced(2) : QByteArrayView();
        if (const qsizetype zero = text.indexOf('\0'); zero >= 0)
            text = text.first(zero);
        if (text == "ip_lost") {
            answer.kind = Answer::NotJoined;
        } else if (!text.isEmpty()) {
            answer.kind = Answer::Address;
            answer.address = text.toByteArray();
        }
    } else if (first >= 0x60 && first <= 0x6F) {
        answer.kind = Answer::Networks;
        CKolFunction::parseAvailableWifiList(content.data(), int(content.size()), answer.networks);
    }
    return answer;
}

std::optional<QByteArray> AnswerCollector::add(QByteArrayView chunk)
{
    if (!m_collecting) {
        // A prefix can be cut by a chunk boundary: the end of the last chunk is kept to find it.
        QByteArray seen = m_tail + chunk.toByteArray();
        if (seen.indexOf(QByteArrayView(AnswerPrefix, AnswerPrefixLength)) < 0) {
            // Keeps 14 bytes, one less than the prefix: the longest part of it that can still be
            // waiting for its end.
            m_tail = seen.right(AnswerPrefixLength - 1);
            return std::nullopt;
        }
        m_collecting = true;
        m_bytes = std::move(seen);
        m_tail.clear();
        return complete();
    }
    m_bytes += chunk;
    return complete();
}

std::optional<QByteArray> AnswerCollector::complete()
{
    const qsizetype at = m_bytes.indexOf(AnswerPrefix);
    const qsizetype frameAt = at + AnswerPrefixLength;
    std::optional<qsizetype> end;
    if (m_bytes.size() >= frameAt + 4) {
        const quint16 length = qFromLittleEndian<quint16>(m_bytes.constData() + frameAt + 2);
        // With a usable length, only the byte count ends the answer; CR LF is not looked for, as
        // the content may hold those two values itself.
        if (length >= FrameOverhead && frameAt + length <= AnswerLimit) {
            if (m_bytes.size() >= frameAt + length)
                end = frameAt + length;
        } else if (const qsizetype lineEnd = m_bytes.indexOf("\r\n", frameAt); lineEnd >= 0) {
            end = lineEnd;
        }
    } else if (const qsizetype lineEnd = m_bytes.indexOf("\r\n", frameAt); lineEnd >= 0) {
        end = lineEnd;
    }
    if (end) {
        // Copied before reset clears the buffer. The whole buffer is returned, including bytes
        // ahead of the prefix, which decodeAnswer skips.
        QByteArray answer = m_bytes;
        reset();
        return answer;
    }
    if (m_bytes.size() > AnswerLimit)
        reset();
    return std::nullopt;
}

void AnswerCollector::reset()
{
    m_collecting = false;
    m_bytes.clear();
    m_tail.clear();
}

} // namespace WlanProtocal
