/*
 * The DataFiles table drives the run: its names form the version request, and its handling and
 * edition columns decide which pass, if any, brings a file up to date. updateDataFilesTask works
 * on local copies and reaches the global version lists and part tables through two queued calls to
 * the GUI thread. Table files go through checkDataFileUpdate, which looks up a version by position
 * in two parallel lists and notes finished downloads in QSettings. When no try gets versions,
 * those lists stay empty and these checks return without downloading.
 */
#include "server/updates/UpdateTask.h"

#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/TextUtils.h"
#include "core/base/Log.h"
#include "core/base/ProgramEnd.h"
#include "core/network/FileDownload.h"
#include "datafiles/DownloadCheck.h"
#include "datafiles/PartSpecs.h"
#include "datafiles/ReferenceData.h"
#include "datafiles/VersionIndexes.h"
#include "platform/AppFolder.h"
#include "server/rest/CKolServer.h"
#include "server/rest/ServerLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QSettings>

#include <atomic>

namespace CKolFunction {

namespace {

// Atomic because setVersionRequestPacing may store new values while a pool thread is inside
// requestVersions. With 5 and 3000, an unanswered request makes five tries with four pauses
// between them, about 12 seconds of waiting besides the calls themselves.
std::atomic<int> g_versionTries {5};
std::atomic<int> g_versionPauseMs {3000};

// What the task does with each file of its version request, beyond asking its version.
enum class Handling {
    Refresh, // brought up to date after the task's own steps
    PartSpecs, // brought up to date just before it is read
    Catalogue, // compared with the MD5 of the login reply
    ByReader, // its reader refreshes it when it loads it
    Program, // programs and installers are not the task's
};

// The numbers are compared directly with getEdition(), so they have to agree with the values it
// returns.
enum Editions { Both = 0, Phone = 1, Vehicle = 2 };

struct DataFile
{
    // Looked up in the server's names with letter case, and also the QSettings key of the last
    // downloaded version: a renamed row starts without a stored version.
    const char *name;
    Handling handling;
    // Consulted only in the final Refresh pass; the version request names the files of both
    // editions.
    int edition;
};

// The version request, in this order.
constexpr DataFile DataFiles[] = {
    {"FaultRemark.jmps", Handling::Refresh, Both},
    {"FaultTickets.jmsg", Handling::ByReader, Both},
    {"KOLVPCBschedule.csv", Handling::Refresh, Phone},
    {"KOLVPCBscheduleCar.csv", Handling::Refresh, Vehicle},
    {"PSpecs0.jmps", Handling::PartSpecs, Both},
    {"PSpecs1.jmps", Handling::PartSpecs, Both},
    {"PSpecs2.jmps", Handling::PartSpecs, Both},
    {"PSpecs3.jmps", Handling::PartSpecs, Both},
    {"PSpecs4.jmps", Handling::PartSpecs, Both},
    {"PSpecs5.jmps", Handling::PartSpecs, Both},
    {"PSpecs6.jmps", Handling::PartSpecs, Both},
    {"KOL_M_WYNDAL.bin", Handling::Refresh, Both},
    {"KOLV_QUENTARO.bin", Handling::Refresh, Both},
    {"KOLV_FENNIK.bin", Handling::Refresh, Both},
    {"KOLV_PELLAN.bin", Handling::Refresh, Both},
    {"KOLV_NUVELL.bin", Handling::Refresh, Both},
    {"KOLV_Rustavel.bin", Handling::Refresh, Both},
    {"KOLV_Ombrelix.bin", Handling::Refresh, Both},
    {"halbern.bin", Handling::Refresh, Both},
    {"KOLV_YORVENT.bin", Handling::Refresh, Both},
    {"BUS2MM4.jar", Handling::ByReader, Both},
    {"KOLBDC2MM4.jar", Handling::Refresh, Both},
    {"FENNIK2MM4.jar", Handling::ByReader, Both},
    {"MBC2MM4.jar", Handling::Refresh, Both},
    {"carHelp2MM4.jar", Handling::Refresh, Vehicle},
    {"mbcn.png", Handling::Refresh, Phone},
    {"mben.png", Handling::Refresh, Phone},
    {"lang2MM4.jar", Handling::Catalogue, Phone},
    {"hdmq2MM4.jar", Handling::Refresh, Both},
    {"Chinese_SimplifiedSoft.log", Handling::Refresh, Both},
    {"mp2MM4.jar", Handling::Refresh, Both},
    {"kolbus_drive.exe", Handling::Program, Both},
    {"LogClient.exe", Handling::Program, Both},
    {"CH341SER.exe", Handling::Program, Both},
    {"CH343SER.EXE", Handling::Program, Both},
    {"langCar2MM4.jar", Handling::Refresh, Vehicle},
    {"car2MM4.jar", Handling::Catalogue, Vehicle},
    {"mben_car.jpg", Handling::Refresh, Vehicle},
    {"mbcn_car.jpg", Handling::Refresh, Vehicle},
};

// A Phone file also serves an edition value that is neither Phone nor Vehicle: for 0 or 3 the
// equality fails but the last clause holds. A Vehicle file needs exactly 2.
bool forThisEdition(const DataFile &file)
{
    return file.edition == Both || file.edition == getEdition() || (file.edition == Phone && getEdition() != Vehicle);
}

// The versions, which the GUI thread has as soon as they are read: a drawing opens on them while the downloads
// go on.
struct Versions
{
    QList<FileVersionEntry> serverIndex;
    QList<FileVersionEntry> localIndex;
    // Parallel to serverVersions: the version of the name at position 7 is the version at position
    // 7.
    QStringList serverNames;
    QStringList serverVersions;
    // While this is false, handOverVersions leaves the global name and version lists as they were
    // instead of replacing them with empty ones.
    bool versionsKnown = false;
};

// What the task hands to the GUI thread at its end.
struct Tables
{
    std::array<PartSpecTable, PartDeviceTypeCount> partSpecs;
};

// Asks until an answer names versions, pausing between tries; without one the task goes on.
void requestVersions(Versions &found)
{
    QStringList names;
    for (const DataFile &file : DataFiles)
        names.append(QLatin1String(file.name));
    ServerLog::debug(QStringLiteral("version request: %1 files").arg(names.size()));
    for (int attempt = 0; attempt < g_versionTries && !found.versionsKnown; ++attempt) {
        // The first try starts at once. A pause cut short by the program's end leaves the loop,
        // and the task then returns before it posts anything.
        if (attempt > 0 && ProgramEnd::pauseUnlessEnding(g_versionPauseMs))
            break;
        // Each try hands over a fresh copy, so whatever a failed call may leave in the list cannot
        // reach the next request.
        QStringList answeredNames = names;
        QStringList versions;
        // A successful call that names no versions counts as a failed try and is repeated.
        if (CKolServer::getFileVersionList(answeredNames, versions) && !versions.isEmpty()) {
            found.serverNames = answeredNames;
            found.serverVersions = versions;
            found.versionsKnown = true;
        }
    }
    ServerLog::debug(QStringLiteral("versions: %1").arg(found.serverVersions.size()));
}

void refreshPinResistances(const LoginInfo &login)
{
    {
        // Held only for the emptiness test; the inner scope ends before the download, so a slow
        // transfer does not keep other users of the table waiting.
        QMutexLocker lock(&g_pinResistancesLock);
        if (!g_pinResistances.isEmpty())
            return;
    }
    QSettings settings;
    const QString stored = settings.value(QStringLiteral("pinRMTimeS")).toString();
    const QString version = QStringLiteral("%1%2%3").arg(QString::number(login.pinRMTime.MTime),
        QString::number(login.pinRMTime.MTime0), QString::number(login.pinRMTime.MTime1));
    const QString path = QStringLiteral("%1/%2/pinRFile.json").arg(Platform::applicationFolder(), g_dataFolder);
    // A matching version is not enough: if the file has been deleted, it is fetched again.
    if (version == stored && QFile::exists(path)) {
        sendErrorLog(QStringLiteral("pinRFile.json没有新数据"));
    } else {
        sendErrorLog(QStringLiteral("pinRFile.json有新数据"));
        const QString address = login.sys_info.value(QLatin1String("pinRFile.json")).toString();
        const QString fileName = QStringLiteral("pinRFile.json");
        // The version is stored only after a successful download, so a failed one is due again at
        // the next run.
        if (downloadDataFile(address, g_dataFolder, fileName, QString(), DownloadCheck::forFile(fileName)))
            settings.setValue(QStringLiteral("pinRMTimeS"), version);
    }
    // Runs after either branch, because an unchanged file still has to be loaded into the empty
    // table.
    CKolFileRW::readPinDataRVs();
}

// On the GUI thread: the new tables replace the old ones. The local index is read once a run;
// after that the data-file check keeps it current.
void handOverVersions(Versions &found)
{
    g_serverFileVersionIndex = std::move(found.serverIndex);
    if (g_localFileVersions.isEmpty())
        g_localFileVersions = std::move(found.localIndex);
    if (found.versionsKnown) {
        g_serverFileNames = std::move(found.serverNames);
        g_serverFileVersions = std::move(found.serverVersions);
    }
}

// Moving empties the task's tables, which is harmless because the queued call runs once and the
// task no longer touches them after posting it.
void handOver(Tables &tables)
{
    for (int type = 0; type < PartDeviceTypeCount; ++type)
        g_partSpecTables[size_t(type)] = std::move(tables.partSpecs[size_t(type)]);
}

} // namespace

// A running request sees new values at its next try or pause. With tries at 0 the loop is never
// entered and the task goes on without versions.
void setVersionRequestPacing(int tries, int pauseMs)
{
    g_versionTries = tries;
    g_versionPauseMs = pauseMs;
}

void checkDataFileUpdate(const QString &fileName, const QString &folder, const QString &md5,
    const QStringList &serverNames, const QStringList &serverVersions)
{
    const QString target = folder.isEmpty()
        ? QStringLiteral("%1/%2").arg(Platform::applicationFolder(), fileName)
        : QStringLiteral("%1/%2/%3").arg(Platform::applicationFolder(), folder, fileName);
    const qsizetype at = serverNames.indexOf(fileName);
    // A file the server did not name gives -1. The second test covers a version list shorter than
    // the name list, where at() would be out of range.
    if (at < 0 || at >= serverVersions.size())
        return;
    const QString serverVersion = serverVersions.at(at);
    const bool exists = QFile::exists(target);
    QSettings settings;
    bool due = false;
    // By version: stored "1005" against the server's "1006" is due, and equal versions are due
    // only if the file is gone. With an MD5, the content on disk decides and the settings are not
    // consulted.
    if (md5.isEmpty())
        due = settings.value(fileName).toString() != serverVersion || !exists;
    else
        due = !exists || md5OfFile(target) != md5;
    if (!due) {
        sendErrorLog(QStringLiteral("%1为最新版本，无需更新").arg(fileName));
        return;
    }
    // The setting follows a successful download, otherwise a failed file would pass for current at
    // the next run. Files checked by MD5 leave no version behind.
    if (downloadDataFile(QString(), folder, fileName, serverVersion, DownloadCheck::forFile(fileName)) && md5.isEmpty())
        settings.setValue(fileName, serverVersion);
}

// Reads the global lists without a lock, and handOverVersions replaces them on the GUI thread, so
// this overload belongs there. The task passes its own copies to the other one.
void checkDataFileUpdate(const QString &fileName, const QString &folder, const QString &md5)
{
    checkDataFileUpdate(fileName, folder, md5, g_serverFileNames, g_serverFileVersions);
}

void updateDataFilesTask()
{
    const FunctionTrace trace(QStringLiteral("CKolFunction::updateDataFilesTask"));
    ProgramEnd::mayGoOn(); // the task's pauses end when the program does
    // A copy keeps the whole run on the values of one login, even if the global changes meanwhile.
    const LoginInfo login = loginInfo;
    Versions versions;
    CKolFileRW::uncompressServerFileVersion(versions.serverIndex);
    CKolFileRW::uncompressLocalFileVersion(versions.localIndex);
    requestVersions(versions);
    if (ProgramEnd::hasBegun())
        return;
    // The task goes on with its own copy of the lists.
    const QStringList serverNames = versions.serverNames;
    const QStringList serverVersions = versions.serverVersions;
    // The lambda carries its own copy of the versions and is mutable because handOverVersions
    // moves the lists out of it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [versions]() mutable { handOverVersions(versions); }, Qt::QueuedConnection);
    // Shared ownership keeps the tables alive until the queued handOver has run, which can be
    // after this function has returned.
    auto tables = std::make_shared<Tables>();
    const auto check = [&](const char *name, const QString &md5) {
        checkDataFileUpdate(QLatin1String(name), g_dataFolder, md5, serverNames, serverVersions);
    };

    // The login's MD5 makes the package's content decide; if it is empty, the check falls back to
    // comparing versions.
    if (getEdition() == VehicleEdition)
        check("car2MM4.jar", login.md5_carjar2MM4);
    else
        check("lang2MM4.jar", login.md5_langjar2MM4);
    // The device type is the count of PartSpecs rows passed so far: PSpecs3.jmps is the fourth and
    // fills table 3. Reordering these rows would put tables under the wrong type, and there may be
    // no more of them than PartDeviceTypeCount.
    int type = 0;
    for (const DataFile &file : DataFiles) {
        if (file.handling != Handling::PartSpecs)
            continue;
        check(file.name, QString());
        CKolFileRW::uncompressKolPartSpecs(tables->partSpecs[size_t(type)], type);
        ++type;
    }
    refreshPinResistances(login);
    // The vehicle edition's USB-serial driver installer is a program of its own platform; nothing here.
    for (const DataFile &file : DataFiles) {
        // Catalogue and PartSpecs rows were dealt with above, while ByReader and Program rows are
        // left alone here.
        if (file.handling == Handling::Refresh && forThisEdition(file))
            check(file.name, QString());
    }

    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [tables] { handOver(*tables); }, Qt::QueuedConnection);
}

} // namespace CKolFunction
