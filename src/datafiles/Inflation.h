#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// What a file inflates to is bounded by its kind: the largest that a real file of the kind can be, with room.
// The bound is checked before anything is allocated, and a file that would inflate to more is damaged, however
// well its stream is formed.
// A Folder is an instrument package unpacked into the data folder: the whole of what its entries say they hold.
enum class Inflated { UpdateLog, Package, Board, Model, Folder };
qint64 inflationBound(Inflated kind);

namespace CKolFileRW {

// Inflates a zlib stream, with or without a 4-byte length in front; empty on any failure.
QByteArray safeUncompress(const QByteArray &data, Inflated kind);

// Tries Qt's own format, then safeUncompress, then a stream behind a little-endian output size; logs which
// way worked after the name. Empty on failure.
QByteArray uncompressRobust(const QByteArray &data, const QString &name, Inflated kind);
// The same over a file (open for reading, from its start), read piece by piece as the stream takes it: what
// follows the end of the stream is never read, and the file is never held whole.
QByteArray uncompressFile(QIODevice &file, const QString &name, Inflated kind);

} // namespace CKolFileRW

// Qt's format (4-byte big-endian size, then a zlib stream); null on failure, also when the claimed size is
// more than the stream could inflate to, so that a damaged size allocates nothing.
QByteArray plainUncompress(const QByteArray &data, Inflated kind);

// The first length bytes of what a block in Qt's format inflates to (all of it when it is shorter), inflating no
// more than that; null when the stream fails before.
QByteArray plainUncompressStart(const QByteArray &data, Inflated kind, qsizetype length);

// A bare zlib stream (two-byte header, no length) inflated whole; null on failure.
QByteArray inflateZlibStream(const QByteArray &stream, Inflated kind);
