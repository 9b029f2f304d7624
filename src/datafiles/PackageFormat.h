#pragma once

#include "core/base/ByteReader.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The frame every data package has after descrambling and inflation: magic, a JSON header, a creation time,
// the package's records, trailer. All integers little-endian.
namespace PackageFormat {

constexpr quint32 Magic = 0x11194D8C;
constexpr quint32 Trailer = 0x0CBE9007;
constexpr quint32 ServerIndexMagic = 0x14669F1C;
constexpr quint32 ServerIndexTrailer = 0x132E8511;
// A string field passes through a 2048-byte buffer, so it holds at most 2047 bytes.
constexpr int MaxStringBytes = 2047;

enum class Width { None, Int16, UInt16, Int32 };

} // namespace PackageFormat

// A cursor over a package's records. Strings: S16 (int16 count, UTF-8), S16G (int16 count, GBK), S32 (int32
// count, UTF-8); a UTF-8 field ends at its first NUL byte. A count or string that runs past the data, or a
// string longer than the format allows, fails the cursor for good; callers read a record and test ok().
class PackageReader
{
public:
    explicit PackageReader(QByteArrayView data) : m_in(data) { }

    bool ok() const { return m_in.ok(); }
    ByteReader &bytes() { return m_in; }

    qint32 i32() { return m_in.i32le(); }
    quint8 u8() { return m_in.u8(); }
    QString s16();
    QString s16g();
    QString s32();
    // A line text of the signal chain: with a count of zero or less no bytes follow and the field keeps its value.
    enum Encoding { Utf8, Gbk };
    void guardedS16(QString &field, Encoding encoding = Utf8);
    QStringList s16List(); // int32 count, then that many S16
    // A record count of the given width; fails when count records of at least minRecordSize bytes cannot follow.
    // Zero or less means no records.
    qint32 count(PackageFormat::Width width, qsizetype minRecordSize);

private:
    QByteArray rawString(qint32 length);

    ByteReader m_in;
};

// A package body after its magic and trailer checked: the header as text, and a reader at the first record
// (after the header and, where the package has one, the time field).
struct PackageBody
{
    QByteArray data; // the inflated package
    QString headerText;
    QJsonObject header;
    qsizetype recordsStart = 0;

    PackageReader records() const;
};

// Checks the frame of an inflated package and steps over its header and time fields.
std::optional<PackageBody> parsePackageFrame(QByteArray data, PackageFormat::Width headerWidth,
    PackageFormat::Width timeWidth, quint32 magic = PackageFormat::Magic, quint32 trailer = PackageFormat::Trailer);

bool hasFrameWords(QByteArrayView data, quint32 magic = PackageFormat::Magic, quint32 trailer = PackageFormat::Trailer);

// The text between magic and trailer of a text-bodied package.
QByteArray packageTextBody(const QByteArray &data);
