/*
 * Builds little-endian byte streams through chained calls and brings them to disk. A PackageWriter
 * starts with its magic, grows with each call and is closed by finish(); the free functions then
 * compress, scramble and save the result. The writer keeps no record structure and checks no
 * order, so callers must add the fields in file order.
 */
#include "sample/writers/PackageWriter.h"

#include "core/LocalText.h"
#include "datafiles/Scrambling.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QtEndian>

using PackageFormat::Width;

namespace {

template<typename T> void append(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

} // namespace

PackageWriter::PackageWriter(quint32 magic)
{
    append(m_bytes, magic);
}

PackageWriter &PackageWriter::i32(qint32 value)
{
    append(m_bytes, value);
    return *this;
}

PackageWriter &PackageWriter::i16(qint16 value)
{
    append(m_bytes, value);
    return *this;
}

PackageWriter &PackageWriter::u16(quint16 value)
{
    append(m_bytes, value);
    return *this;
}

PackageWriter &PackageWriter::u8(quint8 value)
{
    m_bytes.append(char(value));
    return *this;
}

PackageWriter &PackageWriter::raw(const QByteArray &bytes)
{
    m_bytes.append(bytes);
    return *this;
}

// The count is a signed 16-bit number of encoded bytes, so a text may take up at most 32767 bytes;
// s32 is the form for longer ones.
PackageWriter &PackageWriter::s16(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return i16(qint16(bytes.size())).raw(bytes);
}

PackageWriter &PackageWriter::s16g(const QString &text)
{
    const QByteArray bytes = LocalText::encode(text);
    return i16(qint16(bytes.size())).raw(bytes);
}

PackageWriter &PackageWriter::s32(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return i32(qint32(bytes.size())).raw(bytes);
}

PackageWriter &PackageWriter::s16List(const QStringList &texts)
{
    i32(qint32(texts.size()));
    for (const QString &text : texts)
        s16(text);
    return *this;
}

// Both 16-bit widths write two bytes but differ in range: 40000 fits UInt16, while Int16 would
// hold it as -25536. None writes nothing.
PackageWriter &PackageWriter::count(Width width, qsizetype n)
{
    switch (width) {
    case Width::None:
        return *this;
    case Width::Int16:
        return i16(qint16(n));
    case Width::UInt16:
        return u16(quint16(n));
    case Width::Int32:
        return i32(qint32(n));
    }
    return *this;
}

// With width None the text is dropped along with its length, so the field leaves no trace in the
// stream.
PackageWriter &PackageWriter::field(Width width, const QByteArray &text)
{
    return count(width, text.size()).raw(width == Width::None ? QByteArray() : text);
}

PackageWriter &PackageWriter::header(Width width, const QJsonObject &header)
{
    return field(width, QJsonDocument(header).toJson(QJsonDocument::Compact));
}

// Adds the trailer to the stored bytes themselves, so call it once and last; a second call would
// append another trailer.
QByteArray PackageWriter::finish(quint32 trailer)
{
    append(m_bytes, trailer);
    return m_bytes;
}

// qCompress puts the uncompressed size in four big-endian bytes before the zlib stream, and the
// other two forms cut these off. For 300 bytes of data the prefix is 00 00 01 2C, or 2C 01 00 00
// in the little-endian form.
QByteArray compress(const QByteArray &data, Compression compression)
{
    const QByteArray qt = qCompress(data);
    switch (compression) {
    case Compression::Qt:
        return qt;
    case Compression::LittleEndianSize: {
        QByteArray out;
        append(out, qint32(data.size()));
        return out + qt.mid(4);
    }
    case Compression::BareStream:
        return qt.mid(4);
    }
    return qt;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The checks stop at the first failure, so after a short write commit() isn't reached and an
    // existing file keeps its content. A folder that couldn't be created shows up here as a failed
    // open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool writeScrambled(const QString &path, QByteArray bytes, qint32 offset)
{
    CKolFileRW::encodeData(bytes, offset);
    return writeFile(path, bytes);
}
