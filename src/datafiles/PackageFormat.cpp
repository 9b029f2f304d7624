/*
 * Splits an inflated package into its header and records, and decodes the fields of those records.
 * parsePackageFrame checks the outer words, steps over header and time and notes where the records
 * begin; PackageBody::records then gives a cursor at that place. Counts and string lengths are
 * tested before they are used, and a bad one fails the cursor, so callers may read a whole record
 * before they test ok().
 */
#include "datafiles/PackageFormat.h"

#include "core/LocalText.h"

#include <QJsonDocument>
#include <QtEndian>

using namespace PackageFormat;

QByteArray PackageReader::rawString(qint32 length)
{
    // A negative length is an empty string, not a failure.
    if (length <= 0)
        return {};
    if (length > MaxStringBytes) {
        m_in.fail();
        return {};
    }
    return m_in.bytes(length);
}

static QString utf8UpToNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

QString PackageReader::s16()
{
    // The count is signed: a stored 0xFFFF is -1 and gives an empty string.
    return utf8UpToNul(rawString(qint16(m_in.u16le())));
}

QString PackageReader::s16g()
{
    // Unlike the UTF-8 fields, the bytes go to the decoder whole, without a cut at the first NUL.
    return LocalText::decode(rawString(qint16(m_in.u16le())));
}

QString PackageReader::s32()
{
    return utf8UpToNul(rawString(m_in.i32le()));
}

void PackageReader::guardedS16(QString &field, Encoding encoding)
{
    const qint16 length = qint16(m_in.u16le());
    if (length > 0) {
        const QByteArray bytes = rawString(length);
        field = encoding == Gbk ? LocalText::decode(bytes) : utf8UpToNul(bytes);
    }
}

QStringList PackageReader::s16List()
{
    QStringList list;
    // An empty S16 is just its two count bytes, hence the smallest size of 2: a count of 1000
    // needs 2000 bytes to follow.
    const qint32 n = count(Width::Int32, 2);
    for (qint32 i = 0; i < n && ok(); ++i)
        list.append(s16());
    return list;
}

qint32 PackageReader::count(Width width, qsizetype minRecordSize)
{
    // 64 bits hold each width without loss. The bytes of 40000 are a valid count as UInt16, but
    // negative as Int16, which means no records.
    qint64 n = 0;
    switch (width) {
    case Width::None:
        return 0;
    case Width::Int16:
        n = qint16(m_in.u16le());
        break;
    case Width::UInt16:
        n = m_in.u16le();
        break;
    case Width::Int32:
        n = m_in.i32le();
        break;
    }
    if (!m_in.ok() || n <= 0)
        return 0;
    if (!m_in.fits(n, minRecordSize)) {
        m_in.fail();
        return 0;
    }
    return qint32(n);
}

PackageReader PackageBody::records() const
{
    // Each call starts a new cursor at the first record, so the records can be read more than
    // once.
    PackageReader reader(data);
    reader.bytes().seek(recordsStart);
    return reader;
}

bool hasFrameWords(QByteArrayView data, quint32 magic, quint32 trailer)
{
    // The size is tested first, as both reads depend on it; 8 bytes is the least that holds two
    // words without overlap.
    return data.size() >= 8 && qFromLittleEndian<quint32>(data.data()) == magic
        && qFromLittleEndian<quint32>(data.data() + data.size() - 4) == trailer;
}

static bool skipField(ByteReader &in, Width width, QByteArray *text)
{
    qint64 length = 0;
    if (width == Width::None)
        return true;
    length = width == Width::Int32 ? qint64(in.i32le()) : qint64(qint16(in.u16le()));
    if (length < 0)
        length = 0;
    const QByteArray bytes = in.bytes(length);
    if (text)
        *text = bytes;
    return in.ok();
}

std::optional<PackageBody> parsePackageFrame(
    QByteArray data, Width headerWidth, Width timeWidth, quint32 magic, quint32 trailer)
{
    if (!hasFrameWords(data, magic, trailer))
        return std::nullopt;
    PackageBody body;
    // The records end before the trailer; reading stops there.
    ByteReader in(QByteArrayView(data).first(data.size() - 4));
    in.skip(4);
    QByteArray header;
    if (!skipField(in, headerWidth, &header) || !skipField(in, timeWidth, nullptr))
        return std::nullopt;
    body.headerText = utf8UpToNul(header);
    // Text that is not a JSON object gives an empty object and does not fail the frame; a missing
    // required key is noticed later, in decodePackage.
    body.header = QJsonDocument::fromJson(header).object();
    // With 16-bit counts, a header of 100 bytes and a time of 14, this is 4 + 2 + 100 + 2 + 14 =
    // 122. Cutting the trailer off the end does not shift it.
    body.recordsStart = in.position();
    data.chop(4);
    body.data = std::move(data);
    return body;
}

QByteArray packageTextBody(const QByteArray &data)
{
    // Needs at least 8 bytes, which decodePackage has checked by then; exactly 8 give an empty
    // text.
    return data.mid(4, data.size() - 8);
}
