// Data files that are well formed in every way but their size: they descramble, and their stream inflates to more
// than the program keeps.
#include "Routes.h"

#include "datafiles/PackageFormat.h"
#include "datafiles/PackageLoader.h"
#include "datafiles/Scrambling.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

#include <zlib.h>

namespace Standin {

namespace {

// A zlib stream of size bytes: head, zeros, then tail.
QByteArray deflated(qint64 size, const QByteArray &head, const QByteArray &tail)
{
    z_stream stream {};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        return {};
    const QByteArray zeros(1 << 16, '\0');
    QByteArray out;
    char chunk[1 << 16];
    qint64 left = qMax<qint64>(size, head.size() + tail.size());
    const auto feed = [&](const QByteArray &bytes, int flush) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
        stream.avail_in = uInt(bytes.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(chunk);
            stream.avail_out = sizeof chunk;
            deflate(&stream, flush);
            out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    feed(head, Z_NO_FLUSH);
    left -= head.size() + tail.size();
    while (left > 0) {
        const qint64 piece = qMin<qint64>(left, zeros.size());
        feed(zeros.first(piece), Z_NO_FLUSH);
        left -= piece;
    }
    feed(tail, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

QByteArray word(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

std::optional<QByteArray> oversizedDataFile(const QString &name, qint64 size)
{
    // The drawing-update history is a bare stream.
    if (name.startsWith(QLatin1String("kolPcb")) && name.endsWith(QLatin1String(".log")))
        return deflated(size, {}, {});
    const std::optional<Package> package = packageNamed(name);
    if (!package)
        return std::nullopt;
    const bool serverIndex = *package == Package::ServerVersionIndex;
    const QByteArray head = word(serverIndex ? PackageFormat::ServerIndexMagic : PackageFormat::Magic);
    const QByteArray tail = word(serverIndex ? PackageFormat::ServerIndexTrailer : PackageFormat::Trailer);
    // Qt's block format: the inflated size, big-endian, then the stream.
    QByteArray bytes(4, '\0');
    qToBigEndian(quint32(qMin<qint64>(size, 0xFFFFFFFF)), bytes.data());
    bytes += deflated(size, head, tail);
    const qint32 offset = packageSpec(*package).offset;
    CKolFileRW::encodeData(
        bytes, offset == DerivedOffset ? packageNameOffset(QFileInfo(name).completeBaseName()) : offset);
    return bytes;
}

std::optional<QByteArray> Context::oversized(const QString &name, qint64 size) const
{
    const QString key = QStringLiteral("%1 %2").arg(size).arg(name);
    {
        std::lock_guard lock(digestMutex);
        const auto cached = oversizedFiles.constFind(key);
        if (cached != oversizedFiles.cend())
            return *cached;
    }
    const std::optional<QByteArray> bytes = oversizedDataFile(name, size);
    if (bytes) {
        std::lock_guard lock(digestMutex);
        oversizedFiles.insert(key, *bytes);
    }
    return bytes;
}

std::optional<QByteArray> Context::oversizedDownload(const QString &name) const
{
    // Where the program fetches a file by its name.
    const std::pair<Role, QString> downloads[] = {
        {Role::Accounts, QStringLiteral("/api/v1/universal/file/common/") + name},
        {Role::Cdn, QStringLiteral("/api/v1/drawing_updates_cdn_controller/download")},
        {Role::Storage, u'/' + name},
    };
    for (const auto &[role, path] : downloads) {
        const std::optional<Fault> fault = faults.peek(role, path);
        if (fault && fault->kind == Fault::Kind::Oversize)
            return oversized(name, fault->announced);
    }
    return std::nullopt;
}

} // namespace Standin
