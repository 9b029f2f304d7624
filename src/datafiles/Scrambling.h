#pragma once

#include <QByteArray>
#include <QString>

// Data files are scrambled byte by byte through one fixed 256 x 256 substitution table: rows 0 to 127
// scramble, row 128 + r undoes row r. A run of n bytes with offset k starts at row (n + k) mod 128 and steps
// one row per byte, wrapping from 127 to 0. Files scrambled with another table cannot be read.
const uchar *substitutionTable();

void descrambleBytes(const uchar *table, uchar *data, qint64 length, qint32 offset);
void scrambleBytes(const uchar *table, uchar *data, qint64 length, qint32 offset);

// The offset of a package whose offset derives from its base name ("hdmq2MM4", "localVer2MM4").
qint32 packageNameOffset(const QString &baseName);

// The three offsets of a drawing document or picture board, from its name without extension and its path.
struct ContainerOffsets
{
    qint32 payload = 0;
    qint32 header = 0;
    // 32-bit sums wrap as the format's signed arithmetic does.
    qint32 trailer(qint32 payloadLength) const { return qint32(quint32(header) + quint32(payloadLength)); }
};
ContainerOffsets containerOffsets(const QString &name, const QString &path);

namespace CKolFileRW {

void decodeData(uchar *data, qint64 length, qint32 offset);
void encodeData(uchar *data, qint64 length, qint32 offset);

inline void decodeData(QByteArray &bytes, qint32 offset)
{
    decodeData(reinterpret_cast<uchar *>(bytes.data()), bytes.size(), offset);
}
inline void encodeData(QByteArray &bytes, qint32 offset)
{
    encodeData(reinterpret_cast<uchar *>(bytes.data()), bytes.size(), offset);
}

} // namespace CKolFileRW
