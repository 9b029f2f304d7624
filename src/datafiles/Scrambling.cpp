#include "datafiles/Scrambling.h"

#include <QCryptographicHash>

#include <array>
#include <numeric>

namespace {

// Our own shuffle and generator: std::shuffle and the standard distributions differ between libraries, and the
// table must be the same everywhere.
constexpr quint64 TableSeed = 0x4B4C5644726177ULL;

// The two constants of the drawing-document offsets.
constexpr qint32 ContainerPayloadBase = 0x2F6B1D35;
constexpr qint32 ContainerHeaderBase = 0x0513A7C9;

quint64 splitMix(quint64 &state)
{
    quint64 z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

struct Table
{
    std::array<uchar, 256 * 256> bytes {};

    Table()
    {
        quint64 state = TableSeed;
        for (int row = 0; row < 128; ++row) {
            uchar *forward = bytes.data() + row * 256;
            uchar *inverse = bytes.data() + (row + 128) * 256;
            std::iota(forward, forward + 256, 0);
            for (int i = 255; i > 0; --i)
                std::swap(forward[i], forward[splitMix(state) % quint64(i + 1)]);
            for (int b = 0; b < 256; ++b)
                inverse[forward[b]] = uchar(b);
        }
    }
};

void substitute(const uchar *table, uchar *data, qint64 length, qint32 offset, int half)
{
    qint64 row = (length + qint64(offset)) % 128;
    if (row < 0)
        row += 128;
    for (qint64 i = 0; i < length; ++i) {
        if (row > 127)
            row = 0;
        data[i] = table[(row + half) * 256 + data[i]];
        ++row;
    }
}

// Latin-1 codes taken as signed bytes; characters outside Latin-1 count 0.
qint32 signedLatin1Sum(QStringView text)
{
    qint32 sum = 0;
    for (const QChar c : text)
        sum += c.unicode() < 256 ? qint32(qint8(c.unicode())) : 0;
    return sum;
}

} // namespace

const uchar *substitutionTable()
{
    static const Table table; // built once, also when two threads ask first
    return table.bytes.data();
}

void descrambleBytes(const uchar *table, uchar *data, qint64 length, qint32 offset)
{
    substitute(table, data, length, offset, 128);
}

void scrambleBytes(const uchar *table, uchar *data, qint64 length, qint32 offset)
{
    substitute(table, data, length, offset, 0);
}

qint32 packageNameOffset(const QString &baseName)
{
    const QString name = baseName.size() % 2 ? baseName.toLower() : baseName.toUpper();
    const QByteArray digest = QCryptographicHash::hash(name.toLocal8Bit(), QCryptographicHash::Md5).toHex().toUpper();
    qint32 offset = 10;
    for (const char c : digest)
        offset += c;
    return offset;
}

ContainerOffsets containerOffsets(const QString &name, const QString &path)
{
    ContainerOffsets offsets;
    offsets.payload = ContainerPayloadBase + signedLatin1Sum(name);
    offsets.header = offsets.payload + ContainerHeaderBase + signedLatin1Sum(QStringView(path).right(4));
    return offsets;
}

namespace CKolFileRW {

void decodeData(uchar *data, qint64 length, qint32 offset)
{
    descrambleBytes(substitutionTable(), data, length, offset);
}

void encodeData(uchar *data, qint64 length, qint32 offset)
{
    scrambleBytes(substitutionTable(), data, length, offset);
}

} // namespace CKolFileRW
