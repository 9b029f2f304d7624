/*
 * Builds the frames sent to a station and cuts the bytes received back into frames. What is
 * unfinished stays in m_buffer between calls of add, so a frame may arrive in any number of
 * pieces.
 */
#include "instruments/station/StationFrames.h"

#include "core/base/ByteReader.h"
#include "instruments/link/radio/WlanProtocal.h"

QByteArray StationFrames::frame(quint16 type, QByteArrayView content)
{
    if (content.size() > MaxFrame - Overhead)
        return {};
    QByteArray bytes(content.size() + Overhead, '\0');
    std::copy(content.begin(), content.end(), bytes.begin() + HeaderSize);
    const int length
        = WlanProtocal::pack_struct_to_byte(type, bytes.data(), quint16(content.size()), quint16(bytes.size()));
    bytes.truncate(length);
    return bytes;
}

QList<StationFrames::Frame> StationFrames::add(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    QList<Frame> frames;
    qsizetype at = 0;
    while (m_buffer.size() - at >= HeaderSize) {
        ByteReader in(QByteArrayView(m_buffer).sliced(at));
        const quint16 type = in.u16le();
        const quint16 length = in.u16le();
        // The header is checked before the content is awaited, so a false start holds the stream
        // back for 4096 bytes at most.
        const bool header = in.u8() == 0 && in.u8() == 0 && in.u8() == 1 && length >= Overhead && length <= MaxFrame;
        if (!header) {
            ++at;
            continue;
        }
        const QByteArrayView content = in.view(length - Overhead);
        const quint8 crc = in.u8();
        if (!in.ok())
            break; // the rest of the frame is still on its way
        if (WlanProtocal::crc8(QByteArrayView(m_buffer).sliced(at, length - 1)) != crc) {
            // Only one byte is skipped, because a real frame may begin inside the rejected one.
            ++at;
            continue;
        }
        frames.append({type, content.toByteArray()});
        at += length;
    }
    m_buffer.remove(0, at);
    return frames;
}
