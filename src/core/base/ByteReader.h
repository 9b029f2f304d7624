#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QPoint>
#include <QString>

#include <optional>

class QDataStream;

// A bounds-checked cursor over bytes from a file, a server or an instrument.
// Every read past the end fails the cursor for good and yields zero or empty; callers read
// a whole record and test ok() once.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView data) : m_data(data) { }

    bool ok() const { return !m_failed; }
    bool atEnd() const { return m_pos >= m_data.size(); }
    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_failed ? 0 : m_data.size() - m_pos; }
    void fail() { m_failed = true; }

    bool skip(qsizetype n);
    bool seek(qsizetype position);

    quint8 u8();
    quint16 u16le();
    quint16 u16be();
    quint32 u32le();
    quint32 u32be();
    qint32 i32le() { return qint32(u32le()); }
    qint32 i32be() { return qint32(u32be()); }
    quint64 u64le();
    double f64le();
    float f32le();
    // Two little-endian int32 values, x first.
    QPoint point();

    QByteArray bytes(qsizetype n);
    QByteArrayView view(qsizetype n);
    QByteArray rest();

    // A little-endian int32 count of elements of elementSize bytes each; fails when that many
    // cannot follow, so that nothing is reserved for a count the data cannot hold.
    std::optional<qint32> count(qsizetype elementSize);
    // The same test for a count read some other way.
    bool fits(qint64 count, qsizetype elementSize) const;

private:
    bool take(qsizetype n);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

// The same test for a QDataStream: can count elements of at least elementSize bytes still follow?
bool streamFits(const QDataStream &stream, qint64 count, qint64 elementSize);
