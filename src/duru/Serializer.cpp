/*
 * Turns one QVariant into bytes or a file and back. Reading goes over the bytes twice: the first
 * pass only walks the structure and refuses unlisted types, lengths that do not fit and deep
 * nesting, and only then does Qt build the value. Writing makes all the bytes in memory before the
 * file is touched. Both directions must use the same stream version.
 */
#include "duru/Serializer.h"

#include "core/base/ByteReader.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;
constexpr int DeepestNesting = 8;

bool skip(QDataStream &in, qint64 bytes)
{
    return streamFits(in, bytes, 1) && in.skipRawData(int(bytes)) == bytes;
}

bool skipString(QDataStream &in)
{
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return false;
    // The length 0xFFFFFFFF marks a null string with no data after it. Any other length counts
    // bytes of UTF-16, two to a unit, so an odd one is malformed: a string of two letters is
    // stored as 4 and four bytes.
    return bytes == 0xFFFFFFFF || (bytes % 2 == 0 && skip(in, bytes));
}

// A PNG image: its signature, then chunks (length, type, data, checksum) up to the end chunk.
bool skipPng(QDataStream &in)
{
    if (!skip(in, 8))
        return false;
    for (;;) {
        quint32 length = 0;
        quint32 type = 0;
        in >> length >> type;
        // The 4 is the checksum after the chunk's data. The sum is made in 64 bits, as a length
        // near the 32-bit limit would otherwise wrap to a small number.
        if (in.status() != QDataStream::Ok || !skip(in, qint64(length) + 4))
            return false;
        if (type == 0x49454E44) // IEND
            return true;
    }
}

// Walks one stored value of the types that Duru writes, checking every length against what follows.
bool skipVariant(QDataStream &in, int depth)
{
    quint32 type = 0;
    qint8 isNull = 0;
    in >> type >> isNull;
    // The outermost value has depth 0 and a value in a map one more than its map, so 0 to 8 pass
    // and 9 is refused, which bounds the recursion.
    if (in.status() != QDataStream::Ok || depth > DeepestNesting)
        return false;
    switch (type) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Bool:
        return skip(in, 1);
    case QMetaType::Int:
    case QMetaType::UInt:
        return skip(in, 4);
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QPoint:
    case QMetaType::QSize:
        return skip(in, 8);
    case QMetaType::QRect:
        return skip(in, 16);
    case QMetaType::QString:
        return skipString(in);
    case QMetaType::QPolygon: {
        quint32 count = 0;
        in >> count;
        return skip(in, qint64(count) * 8);
    }
    case QMetaType::QPixmap:
    case QMetaType::QImage: {
        qint32 present = 0;
        in >> present;
        return in.status() == QDataStream::Ok && (present == 0 || skipPng(in));
    }
    case QMetaType::QVariantMap: {
        quint32 count = 0;
        in >> count;
        // A key and a value take at least 4 and 5 bytes.
        if (!streamFits(in, count, 9))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (!skipString(in) || !skipVariant(in, depth + 1))
                return false;
        }
        return true;
    }
    // The size of an unlisted type is unknown, so the walk cannot step over it and the whole value
    // is refused.
    default:
        return false;
    }
}

} // namespace

QByteArray variantToBytes(const QVariant &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << value;
    return bytes;
}

QVariant variantFromBytes(const QByteArray &bytes)
{
    {
        QDataStream check(bytes);
        check.setVersion(StreamVersion);
        if (!skipVariant(check, 0))
            return {};
    }
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    QVariant value;
    in >> value;
    return in.status() == QDataStream::Ok ? value : QVariant();
}

bool writeVariantFile(const QString &path, const QVariant &value)
{
    return writeWholeFile(path, variantToBytes(value));
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write needs no check here: QSaveFile remembers it, and commit then returns false
    // and leaves the old file in place.
    file.write(bytes);
    return file.commit();
}

QVariant readVariantFile(const QString &path, bool *opened)
{
    QFile file(path);
    const bool open = file.open(QIODevice::ReadOnly);
    if (opened)
        *opened = open;
    return open ? variantFromBytes(file.readAll()) : QVariant();
}

void BinarySerializer::save(Serializable *object, const QString &path)
{
    writeVariantFile(path, object->toVariant());
}

void BinarySerializer::load(Serializable *object, const QString &path)
{
    object->fromVariant(readVariantFile(path));
}
