#include "instruments/link/mdns/DnsMessage.h"

#include "core/base/ByteReader.h"

#include <QtEndian>

namespace Dns {

namespace {

constexpr int HeaderSize = 12;
constexpr int MaxNameLength = 255;
constexpr int MaxPointerHops = 16;

// A name at the cursor, following compression pointers; the cursor ends after the name's own bytes.
std::optional<QString> readName(ByteReader &in, QByteArrayView message)
{
    QByteArray name;
    std::optional<qsizetype> resumeAt;
    int hops = 0;
    for (;;) {
        const quint8 length = in.u8();
        if (!in.ok())
            return std::nullopt;
        if (length == 0)
            break;
        if ((length & 0xC0) == 0xC0) {
            const quint16 offset = quint16(((length & 0x3F) << 8) | in.u8());
            if (!in.ok() || ++hops > MaxPointerHops || offset >= message.size())
                return std::nullopt;
            if (!resumeAt)
                resumeAt = in.position();
            in.seek(offset);
            continue;
        }
        if (length & 0xC0)
            return std::nullopt; // the extended label kinds are not used by mDNS
        const QByteArrayView label = in.view(length);
        if (!in.ok() || name.size() + length + 1 > MaxNameLength)
            return std::nullopt;
        name.append(label.data(), label.size());
        name.append('.');
    }
    if (resumeAt)
        in.seek(*resumeAt);
    return QString::fromUtf8(name);
}

bool skipQuestion(ByteReader &in, QByteArrayView message)
{
    if (!readName(in, message))
        return false;
    in.skip(4);
    return in.ok();
}

std::optional<Record> readRecord(ByteReader &in, QByteArrayView message)
{
    Record record;
    const std::optional<QString> name = readName(in, message);
    if (!name)
        return std::nullopt;
    record.name = *name;
    record.type = in.u16be();
    in.u16be(); // class, with the cache-flush bit
    record.ttl = in.u32be();
    const quint16 length = in.u16be();
    if (!in.ok() || length > in.remaining())
        return std::nullopt;
    const qsizetype end = in.position() + length;
    if (record.type == PTR) {
        const std::optional<QString> target = readName(in, message);
        if (!target)
            return std::nullopt;
        record.target = *target;
    } else if (record.type == SRV) {
        in.skip(4); // priority, weight
        record.port = in.u16be();
        const std::optional<QString> target = readName(in, message);
        if (!target)
            return std::nullopt;
        record.target = *target;
    } else if (record.type == A && length == 4) {
        record.address = QHostAddress(in.u32be());
    }
    if (!in.ok() || in.position() > end)
        return std::nullopt;
    in.seek(end);
    return record;
}

} // namespace

std::optional<QList<Record>> readResponse(const QByteArray &message)
{
    ByteReader in(message);
    in.u16be(); // id
    const quint16 flags = in.u16be();
    const quint16 questions = in.u16be();
    const quint16 answers = in.u16be();
    const quint16 authorities = in.u16be();
    const quint16 additionals = in.u16be();
    if (!in.ok() || !(flags & 0x8000))
        return std::nullopt;
    for (int i = 0; i < questions; ++i) {
        if (!skipQuestion(in, message))
            return std::nullopt;
    }
    QList<Record> records;
    // Each record takes at least eleven bytes: a count beyond that is a broken message.
    const int total = answers + authorities + additionals;
    if (!in.fits(total, 11))
        return std::nullopt;
    for (int i = 0; i < total; ++i) {
        std::optional<Record> record = readRecord(in, message);
        if (!record)
            return std::nullopt;
        if (record->type == PTR || record->type == SRV || record->type == A)
            records.append(std::move(*record));
    }
    return records;
}

QByteArray writeQuery(const QList<Question> &questions)
{
    QByteArray message(HeaderSize, '\0');
    qToBigEndian<quint16>(quint16(questions.size()), message.data() + 4);
    for (const Question &question : questions) {
        const QByteArray name = question.name.toUtf8();
        for (const QByteArray &label : name.split('.')) {
            if (label.isEmpty())
                continue;
            if (label.size() > 63)
                return {};
            message.append(char(label.size()));
            message.append(label);
        }
        message.append('\0');
        char tail[4];
        qToBigEndian<quint16>(question.type, tail);
        qToBigEndian<quint16>(1, tail + 2); // class IN
        message.append(tail, 4);
    }
    return message;
}

QString instanceOf(const QString &name, const QString &serviceType)
{
    const QString suffix = QLatin1Char('.') + serviceType;
    if (name.size() <= suffix.size() || !name.endsWith(suffix, Qt::CaseInsensitive))
        return {};
    return name.left(name.size() - suffix.size());
}

} // namespace Dns
