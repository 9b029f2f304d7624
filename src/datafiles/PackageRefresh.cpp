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
    QSettings().setValue(versionKey, serverVersion);
    return true;
}

} // namespace

PackageArrivals &PackageArrivals::instance()
{
    static PackageArrivals *arrivals = [] {
        auto *made = new PackageArrivals;
        if (QCoreApplication *application = QCoreApplication::instance())
            made->moveToThread(application->thread());
        return made;
    }();
    return *arrivals;
}

void refreshPackage(const QString &fileName, const QString &versionKey)
{
    const qsizetype at = g_serverFileNames.indexOf(fileName);
    const QString serverVersion = at >= 0 && at < g_serverFileVersions.size() ? g_serverFileVersions.at(at) : QString();
    const QString stored = QSettings().value(versionKey).toString();
    const auto path = packagePath(fileName);
    if (!path || (serverVersion == stored && QFile::exists(*path)))
        return;
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        download(fileName, versionKey, serverVersion);
        return;
    }
    PackageArrivals &arrivals = PackageArrivals::instance();
    if (arrivals.awaited(fileName))
        return;
    arrivals.m_awaited.append(fileName);
    CKolFunction::sendErrorLog(QStringLiteral("%1在后台下载，先用本地已有的数据").arg(fileName));
    QThreadPool::globalInstance()->start([fileName, versionKey, serverVersion] {
        const bool arrived = download(fileName, versionKey, serverVersion);
        QMetaObject::invokeMethod(
            &PackageArrivals::instance(),
            [fileName, arrived] {
                PackageArrivals &arrivals = PackageArrivals::instance();
                arrivals.m_awaited.removeAll(fileName);
                if (arrived)
                    emit arrivals.arrived(fileName);
            },
            Qt::QueuedConnection);
    });
}
