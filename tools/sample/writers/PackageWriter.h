#pragma once

#include "datafiles/PackageFormat.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Builds the bytes of a data package: magic, header, time, records, trailer (little-endian throughout).
class PackageWriter
{
public:
    explicit PackageWriter(quint32 magic = PackageFormat::Magic);

    PackageWriter &i32(qint32 value);
    PackageWriter &i16(qint16 value);
    PackageWriter &u16(quint16 value);
    PackageWriter &u8(quint8 value);
    PackageWriter &raw(const QByteArray &bytes);
    // int16 byte count and UTF-8, or GBK; int32 byte count and UTF-8.
    PackageWriter &s16(const QString &text);
    PackageWriter &s16g(const QString &text);
    PackageWriter &s32(const QString &text);
    PackageWriter &s16List(const QStringList &texts);
    // A record count of the given width.
    PackageWriter &count(PackageFormat::Width width, qsizetype n);
    // A header or time field: its length in the given width, then the UTF-8 text.
    PackageWriter &field(PackageFormat::Width width, const QByteArray &text);
    PackageWriter &header(PackageFormat::Width width, const QJsonObject &header);

    QByteArray finish(quint32 trailer = PackageFormat::Trailer);

private:
    QByteArray m_bytes;
};

// The three compressed forms that the readers accept.
enum class Compression {
    Qt, // 4-byte big-endian size, then a zlib stream
    LittleEndianSize, // 4-byte little-endian size, then a zlib stream
    BareStream, // a zlib stream alone
};
QByteArray compress(const QByteArray &data, Compression compression = Compression::Qt);

// Scrambles the bytes with the offset and writes them to the path, replacing a file only when the new one is
// whole; creates the folder when needed.
bool writeScrambled(const QString &path, QByteArray bytes, qint32 offset);
bool writeFile(const QString &path, const QByteArray &bytes);
