#include "datafiles/Inflation.h"

#include "core/base/Log.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <limits>

#include <zlib.h>

namespace {

constexpr int ChunkSize = 32768;
// Deflate cannot expand data by more than this factor, so a claimed size beyond it is impossible.
constexpr qint64 MaxInflateRatio = 1032;

// Gives the compressed stream piece by piece; an empty piece when there is no more.
using Source = std::function<QByteArrayView()>;

// A checked size known in advance is reserved at once. With a start length, only that many bytes are inflated (or
// fewer, when the stream ends before), and a stream that goes on past them is no failure. Output beyond limit (the
// kind's bound, when less) fails. The source is asked for no more than the stream takes.
QByteArray inflateFrom(const Source &source, Inflated kind, qsizetype expected = 0, qsizetype start = -1,
    qint64 limit = std::numeric_limits<qint64>::max())
{
    const qint64 bound = std::min(limit, inflationBound(kind));
    z_stream stream {};
    if (inflateInit2(&stream, 15) != Z_OK)
        return {};
    QByteArray output;
    output.reserve(expected);
    char chunk[ChunkSize];
    int result = Z_OK;
    while (result == Z_OK) {
        if (stream.avail_in == 0) {
            const QByteArrayView piece = source();
            stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.data()));
            stream.avail_in = uInt(piece.size());
        }
        const bool more = stream.avail_in > 0;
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
        if (start >= 0 && output.size() >= start) {
            inflateEnd(&stream);
            return output.first(start);
        }
        if (!more && result == Z_OK && produced == 0)
            break; // the source ran out before the stream ended
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? output : QByteArray();
}

// The bytes in pieces of at most 1 GiB, as zlib counts its input in 32 bits.
Source piecesOf(QByteArrayView bytes)
{
    return [rest = bytes]() mutable {
        const QByteArrayView piece = rest.first(std::min<qsizetype>(rest.size(), 1 << 30));
        rest = rest.sliced(piece.size());
        return piece;
    };
}

QByteArray inflateStream(const char *data, qsizetype size, Inflated kind, qsizetype expected = 0, qsizetype start = -1)
{
    return inflateFrom(piecesOf(QByteArrayView(data, size)), kind, expected, start);
}

// Where a stream may start: the pieces of the compressed bytes from an offset on.
using SourceAt = std::function<Source(qint64 offset)>;

bool plausible(qint64 claimed, qint64 compressed, Inflated kind)
{
    return claimed <= inflationBound(kind) && claimed <= compressed * MaxInflateRatio + 64;
}

struct Inflation
{
    QByteArray bytes;
    const char *way = "解压失败";
};

// The three ways of uncompressRobust over size bytes that start with head. Qt's own format; then a bare zlib
// stream, behind four bytes of anything unless it starts at once; then a little-endian int32 output size and a
// stream inflated into exactly that many bytes (zero bytes remain when the stream gives fewer).
Inflation inflateRobust(const SourceAt &sourceAt, qint64 size, QByteArrayView head, Inflated kind)
{
    if (size < 4) {
        QByteArray bytes = inflateFrom(sourceAt(0), kind);
        return {bytes, bytes.isEmpty() ? "解压失败" : "解压safeUncompress成功"};
    }
    const quint32 claimed = qFromBigEndian<quint32>(head.data());
    if (plausible(claimed, size - 4, kind)) {
        if (QByteArray bytes = inflateFrom(sourceAt(4), kind, qsizetype(claimed)); !bytes.isEmpty())
            return {bytes, "解压qUncompress成功"};
    }
    if (QByteArray bytes = inflateFrom(sourceAt(uchar(head[0]) != 0x78 ? 4 : 0), kind); !bytes.isEmpty())
        return {bytes, "解压safeUncompress成功"};
    const qint32 sized = qFromLittleEndian<qint32>(head.data());
    if (sized > 0 && plausible(sized, size - 4, kind)) {
        if (QByteArray bytes = inflateFrom(sourceAt(4), kind, sized, -1, sized); !bytes.isEmpty()) {
            bytes.resize(sized, '\0');
            return {bytes, "解压uncompressZlibNew成功"};
        }
    }
    return {};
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

QByteArray plainUncompressStart(const QByteArray &data, Inflated kind, qsizetype length)
{
    if (data.size() < 4)
        return {};
    return inflateStream(data.constData() + 4, data.size() - 4, kind, 0, length);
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
    const SourceAt sourceAt = [&data](qint64 offset) { return piecesOf(QByteArrayView(data).sliced(offset)); };
    const Inflation inflation = inflateRobust(sourceAt, data.size(), data, kind);
    CKolFunction::sendErrorLog(name + QString::fromUtf8(inflation.way));
    return inflation.bytes;
}

QByteArray uncompressFile(QIODevice &file, const QString &name, Inflated kind)
{
    const qint64 size = file.size();
    if (size <= 0 || !file.seek(0))
        return {};
    const QByteArray head = file.read(4);
    // One piece read at a time, from where the stream starts.
    QByteArray piece;
    const SourceAt sourceAt = [&](qint64 offset) {
        const bool placed = file.seek(offset);
        return Source([&file, &piece, placed] {
            piece = placed ? file.read(4 * ChunkSize) : QByteArray();
            return QByteArrayView(piece);
        });
    };
    const Inflation inflation = inflateRobust(sourceAt, size, head, kind);
    CKolFunction::sendErrorLog(name + QString::fromUtf8(inflation.way));
    return inflation.bytes;
}

} // namespace CKolFileRW
