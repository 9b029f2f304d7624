#include "core/base/ByteReader.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

bool ByteReader::take(qsizetype n)
{
    if (m_failed || n < 0 || n > m_data.size() - m_pos) {
        m_failed = true;
        return false;
    }
    return true;
}

bool ByteReader::skip(qsizetype n)
{
    if (!take(n))
        return false;
    m_pos += n;
    return true;
}

bool ByteReader::seek(qsizetype position)
{
    if (m_failed || position < 0 || position > m_data.size()) {
        m_failed = true;
        return false;
    }
    m_pos = position;
    return true;
}

quint8 ByteReader::u8()
{
    if (!take(1))
        return 0;
    return quint8(m_data[m_pos++]);
}

quint16 ByteReader::u16le()
{
    if (!take(2))
        return 0;
    const auto value = qFromLittleEndian<quint16>(m_data.data() + m_pos);
    m_pos += 2;
    return value;
}

quint16 ByteReader::u16be()
{
    if (!take(2))
        return 0;
    const auto value = qFromBigEndian<quint16>(m_data.data() + m_pos);
    m_pos += 2;
    return value;
}

quint32 ByteReader::u32le()
{
    if (!take(4))
        return 0;
    const auto value = qFromLittleEndian<quint32>(m_data.data() + m_pos);
    m_pos += 4;
    return value;
}

quint32 ByteReader::u32be()
{
    if (!take(4))
        return 0;
    const auto value = qFromBigEndian<quint32>(m_data.data() + m_pos);
    m_pos += 4;
    return value;
}

quint64 ByteReader::u64le()
{
    if (!take(8))
        return 0;
    const auto value = qFromLittleEndian<quint64>(m_data.data() + m_pos);
    m_pos += 8;
    return value;
}

double ByteReader::f64le()
{
    const quint64 bits = u64le();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float ByteReader::f32le()
{
    const quint32 bits = u32le();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QPoint ByteReader::point()
{
    const qint32 x = i32le();
    const qint32 y = i32le();
    return {x, y};
}

QByteArray ByteReader::bytes(qsizetype n)
{
    return view(n).toByteArray();
}

QByteArrayView ByteReader::view(qsizetype n)
{
    if (!take(n))
        return {};
    const QByteArrayView part = m_data.sliced(m_pos, n);
    m_pos += n;
    return part;
}

QByteArray ByteReader::rest()
{
    if (m_failed)
        return {};
    return bytes(m_data.size() - m_pos);
}

bool ByteReader::fits(qint64 count, qsizetype elementSize) const
{
    if (m_failed || count < 0 || elementSize < 0)
        return false;
    if (elementSize == 0)
        return true;
    return count <= (m_data.size() - m_pos) / elementSize;
}

std::optional<qint32> ByteReader::count(qsizetype elementSize)
{
    const qint32 n = i32le();
    if (!ok() || !fits(n, elementSize)) {
        m_failed = true;
        return std::nullopt;
    }
    return n;
}

bool streamFits(const QDataStream &stream, qint64 count, qint64 elementSize)
{
    if (count < 0 || elementSize < 0 || stream.status() != QDataStream::Ok)
        return false;
    const QIODevice *device = stream.device();
    if (!device)
        return false;
    if (elementSize == 0)
        return true;
    const qint64 left = device->isSequential() ? device->bytesAvailable() : device->size() - device->pos();
    return count <= left / elementSize;
}
