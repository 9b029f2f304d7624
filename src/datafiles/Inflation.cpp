#include "datafiles/Inflation.h"

#include "core/base/Log.h"

#include <QtEndian>

#include <zlib.h>

namespace {

constexpr int ChunkSize = 32768;
// Deflate cannot expand data by more than this factor, so a claimed size beyond it is impossible.
constexpr qint64 MaxInflateRatio = 1032;

// A checked size known in advance is reserved at once.
QByteArray inflateStream(const char *data, qsizetype size, Inflated kind, qsizetype expected = 0)
{
    const qint64 bound = inflationBound(kind);
    z_stream stream {};
    if (inflateInit2(&stream, 15) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    stream.avail_in = uInt(size);
    QByteArray output;
    output.reserve(expected);
    char chunk[ChunkSize];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = ChunkSize;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        const qsizetype produced = ChunkSize - qsizetype(stream.avail_out);
        if (output.size() + produced > bound) {
            result = Z_DATA_ERROR;
            break;
        }
        output.append(chunk, produced);
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? output : QByteArray();
}

// The third way: a little-endian int32 output size, then a zlib stream inflated in one call into exactly that
// many bytes (zero bytes remain when the stream gives fewer).
QByteArray inflateSized(const QByteArray &data, Inflated kind)
{
    if (data.size() < 4)
        return {};
    const qint32 size = qFromLittleEndian<qint32>(data.constData());
    const qint64 input = data.size() - 4;
    if (size <= 0 || qint64(size) > inflationBound(kind) || qint64(size) > input * MaxInflateRatio + 64)
        return {};
    QByteArray output(size, '\0');
    z_stream stream {};
    if (inflateInit2(&stream, 15) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + 4));
    stream.avail_in = uInt(input);
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = uInt(size);
    const int result = inflate(&stream, Z_FINISH);
    const int end = inflateEnd(&stream);
    return result == Z_STREAM_END && end == Z_OK ? output : QByteArray();
}

} // namespace

qint64 inflationBound(Inflated kind)
{
    constexpr qint64 MiB = 1 << 20;
    switch (kind) {
    case Inflated::UpdateLog:
        return 16 * MiB; // lines of text, some thousands of entries
    case Inflated::Package:
        return 64 * MiB; // the catalogue and the reference tables
    case Inflated::Board:
        return 256 * MiB;
    case Inflated::Model:
        return 128 * MiB;
    case Inflated::Folder:
        return 256 * MiB; // device pictures, the voice entries, the instruments' updater
    }
    return 0;
}

QByteArray plainUncompress(const QByteArray &data, Inflated kind)
{
    if (data.size() < 4)
        return {};
    const quint32 claimed = qFromBigEndian<quint32>(data.constData());
    if (qint64(claimed) > inflationBound(kind) || qint64(claimed) > qint64(data.size() - 4) * MaxInflateRatio + 64)
        return {};
    // The claim is only a hint to the format's own reader, which grows its buffer for as long as the stream goes
    // on: the stream is inflated here, within the bound.
    return inflateStream(data.constData() + 4, data.size() - 4, kind, qsizetype(claimed));
}

QByteArray inflateZlibStream(const QByteArray &stream, Inflated kind)
{
    return inflateStream(stream.constData(), stream.size(), kind);
}

namespace CKolFileRW {

QByteArray safeUncompress(const QByteArray &data, Inflated kind)
{
    if (data.isEmpty())
        return {};
    qsizetype skip = data.size() >= 4 && uchar(data[0]) != 0x78 ? 4 : 0;
    return inflateStream(data.constData() + skip, data.size() - skip, kind);
}

QByteArray uncompressRobust(const QByteArray &data, const QString &name, Inflated kind)
{
    if (data.isEmpty())
        return {};
    QByteArray result = plainUncompress(data, kind);
    const char *message = "解压qUncompress成功";
    if (result.isEmpty()) {
        result = safeUncompress(data, kind);
        message = "解压safeUncompress成功";
    }
    if (result.isEmpty()) {
        result = inflateSized(data, kind);
        message = result.isEmpty() ? "解压失败" : "解压uncompressZlibNew成功";
    }
    CKolFunction::sendErrorLog(name + QString::fromUtf8(message));
    return result;
}

} // namespace CKolFileRW
