/*
 * Decides whether a package has to be downloaded and on which thread. refreshPackage compares
 * versions, then downloads at once on a worker thread or hands the work to PackageArrivals on the
 * GUI thread. PackageArrivals runs it in the global pool and brings the outcome back through a
 * queued call. Its list of awaited names has no lock, so fetch and awaited belong on the GUI
 * thread.
 */
#include "datafiles/PackageRefresh.h"

#include "core/AppIdentity.h"
#include "core/base/Log.h"
#include "core/network/FileDownload.h"
#include "datafiles/DownloadCheck.h"
#include "datafiles/PackageLoader.h"
#include "datafiles/VersionIndexes.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QThread>
#include <QThreadPool>

namespace {

bool download(const QString &fileName, const QString &versionKey, const QString &serverVersion)
{
    if (!CKolFunction::downloadDataFile(
            QString(), g_dataFolder, fileName, serverVersion, DownloadCheck::forFile(fileName)))
        return false;
    // Stored only after a good download: after a failure the old version stays, and the next load
    // tries again.
    QSettings().setValue(versionKey, serverVersion);
    return true;
}

} // namespace

PackageArrivals &PackageArrivals::instance()
{
    static PackageArrivals *arrivals = [] {
        auto *made = new PackageArrivals;
        // The first caller may be on another thread. The queued calls run on the thread this
        // object belongs to, so it is moved right after it is made.
        if (QCoreApplication *application = QCoreApplication::instance())
            made->moveToThread(application->thread());
        return made;
    }();
    return *arrivals;
}

bool onGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

bool PackageArrivals::fetch(
    const QString &fileName, std::function<bool()> fetch, QObject *context, std::function<void(bool)> done)
{
    if (awaited(fileName))
        return false;
    m_awaited.append(fileName);
    QThreadPool::globalInstance()->start(
        [this, fileName, fetch = std::move(fetch), context = QPointer<QObject>(context), done = std::move(done)] {
            const bool fetched = fetch();
            QMetaObject::invokeMethod(
                this,
                [this, fileName, fetched, context, done] {
                    // Removed before done runs, so that done can start a new fetch of the same
                    // file.
                    m_awaited.removeAll(fileName);
                    // A null context looks the same as one already destroyed, so a done passed
                    // without a context is not called.
                    if (done && !context.isNull())
                        done(fetched);
                    if (fetched)
                        emit arrived(fileName);
                },
                Qt::QueuedConnection);
        });
    return true;
}

void refreshPackage(const QString &fileName, const QString &versionKey)
{
    const qsizetype at = g_serverFileNames.indexOf(fileName);
    // A file the server does not list has an empty version. With nothing stored either, the two
    // are equal, and only a missing file leads to a download.
    const QString serverVersion = at >= 0 && at < g_serverFileVersions.size() ? g_serverFileVersions.at(at) : QString();
    const QString stored = QSettings().value(versionKey).toString();
    const auto path = packagePath(fileName);
    if (!path || (serverVersion == stored && QFile::exists(*path)))
        return;
    if (!onGuiThread()) {
        download(fileName, versionKey, serverVersion);
        return;
    }
    if (PackageArrivals::instance().fetch(
            fileName, [fileName, versionKey, serverVersion] { return download(fileName, versionKey, serverVersion); }))
        CKolFunction::sendErrorLog(QStringLiteral("%1在后台下载，先用本地已有的数据").arg(fileName));
}
