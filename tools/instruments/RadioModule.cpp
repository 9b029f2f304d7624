/*
 * Parses one binary frame at a time and appends the reply lines for it. Joining takes two steps
 * kept in members: a credentials frame stores the text, and a later join frame compares it with
 * the joinable network. Frames of other kinds are consumed without a reply.
 */
#include "RadioModule.h"

#include <QtEndian>

quint8 RadioModule::crc8(QByteArrayView bytes)
{
    quint8 crc = 0;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? quint8((crc << 1) ^ 0x07) : quint8(crc << 1);
    }
    return crc;
}

QByteArray RadioModule::frame(quint16 type, const QByteArray &content)
{
    QByteArray out(7, '\0');
    qToLittleEndian<quint16>(type, out.data());
    // The length covers the 7 header bytes, the content and the check byte: one byte of content
    // gives 9.
    qToLittleEndian<quint16>(quint16(content.size() + 8), out.data() + 2);
    out[6] = 1;
    out += content;
    out.append(char(crc8(out)));
    return out;
}

QByteArray RadioModule::answer(quint16 type, const QByteArray &content)
{
    return QByteArrayLiteral("KOL_from_esp32:") + frame(quint16(0xAA00 | type), content) + QByteArrayLiteral("\r\n");
}

qsizetype RadioModule::take(const QByteArray &bytes, QList<QByteArray> &replies)
{
    if (bytes.size() < 4)
        return 0;
    const quint16 type = qFromLittleEndian<quint16>(bytes.constData());
    const quint16 length = qFromLittleEndian<quint16>(bytes.constData() + 2);
    if (length < 8)
        return bytes.size(); // no frame: the rest of the line is dropped
    // The two extra bytes are the line end, which the length does not count.
    if (bytes.size() < length + 2)
        return 0;
    const QByteArray content = bytes.mid(7, length - 8);
    const quint8 first = content.isEmpty() ? 0 : quint8(content[0]);
    if (type == 0x0001 && first >= 0x60 && first <= 0x6F) {
        QByteArray list;
        for (const Network &network : visible) {
            list.append(char(0x60));
            // Counts what follows it: the name's length byte, the name, six bytes of security text
            // and the level. "bench-lab" gives 17.
            list.append(char(network.name.size() + 8));
            list.append(char(network.name.size()));
            list.append(network.name);
            list.append("WPA2\0\0", 6);
            list.append(char(network.level));
        }
        replies.append(answer(type, list));
    } else if (type == 0x0001 && first == 0x54) {
        const QByteArray text = m_joined ? address : QByteArrayLiteral("ip_lost");
        replies.append(answer(type, QByteArray(1, 0x54) + char(text.size()) + text));
    } else if (type == 0x0004 && first == 0x54 && content.size() >= 2) {
        m_credentials = content.mid(2, quint8(content[1]));
        ++m_credentialFrames;
        replies.append(answer(type, QByteArray(1, 0x54)));
    } else if (type == 0x0004 && content == QByteArray("\x52\x01\x33", 3)) {
        const QList<QByteArray> fields = m_credentials.split(';');
        // A failed join also ends an earlier one. The acknowledgement is the same either way, so
        // the outcome shows only in the address query, as "ip_lost" or the address.
        m_joined = fields.size() >= 2 && fields[0] == joinableName && fields[1] == joinablePassword;
        replies.append(answer(type, QByteArray(1, 0x52)));
    }
    return length + 2;
}
