/*
 * Decides whether downloaded bytes may replace a data file by decoding them as their kind
 * requires. forFile returns a closure that passes the bytes to problem; an empty text accepts the
 * copy, any other refuses it and goes into the log. All closures share one set of copies already
 * logged, guarded by a mutex.
 */
#include "datafiles/DownloadCheck.h"

#include "core/base/Log.h"
#include "datafiles/Inflation.h"
#include "datafiles/PackageLoader.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QMutex>
#include <QSet>

namespace DownloadCheck {

namespace {

QString reason(LoadFailure failure)
{
    switch (failure) {
    case LoadFailure::Empty:
        return QStringLiteral("内容为空");
    case LoadFailure::InflateFailed:
        return QStringLiteral("无法解压或解压后超出大小上限");
    case LoadFailure::BadMagic:
        return QStringLiteral("文件头标记不对");
    case LoadFailure::BadTrailer:
        return QStringLiteral("文件尾标记不对");
    case LoadFailure::MissingKey:
        return QStringLiteral("缺少必需的表头字段");
    default:
        return QStringLiteral("无法读取");
    }
}

// Downloads run on the GUI thread and on pool threads alike.
QMutex g_reportedGuard;
QSet<QByteArray> g_reported; // file name and digest of each damaged copy

} // namespace

QString problem(const QString &fileName, const QByteArray &bytes)
{
    // The pin values are read as a JSON array.
    if (fileName == QLatin1String("pinRFile.json"))
        return QJsonDocument::fromJson(bytes).isArray() ? QString() : QStringLiteral("不是JSON数组");
    // The drawing-update history is a bare zlib stream.
    if (fileName.startsWith(QLatin1String("kolPcb")) && fileName.endsWith(QLatin1String(".log")))
        return inflateZlibStream(bytes, Inflated::UpdateLog).isEmpty() ? reason(LoadFailure::InflateFailed) : QString();
    const std::optional<Package> package = packageNamed(fileName);
    if (!package)
        return {};
    const LoadedPackage decoded = decodePackage(*package, fileName, bytes);
    return decoded ? QString() : reason(decoded.failure);
}

FileTransfer::ContentCheck forFile(const QString &fileName)
{
    // The name is captured by value, so the check can outlive this call and run on another thread.
    return [fileName](const QByteArray &bytes) {
        const QString why = problem(fileName, bytes);
        if (why.isEmpty())
            return true;
        // The digest stands in for the content, which keeps the set small however large the
        // damaged files are.
        const QByteArray copy = fileName.toUtf8() + '/' + QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
        // Locked only after decoding and hashing, so parallel downloads do not wait for each
        // other's slow work. The lock spans both the lookup and the insert, otherwise two threads
        // could log the same copy.
        const QMutexLocker locker(&g_reportedGuard);
        if (!g_reported.contains(copy)) {
            g_reported.insert(copy);
            CKolFunction::sendErrorLog(QStringLiteral("下载的%1已损坏（%2），保留原有文件").arg(fileName, why));
        }
        return false;
    };
}

} // namespace DownloadCheck
