/*
 * Watches in a background thread for an attached phone and copies its panic reports into a local
 * folder named after the serial number. Each round of run finds the phone, claims it against the
 * other readers, shakes hands and copies, then sleeps in pause. Results leave by signals: the
 * device, status texts, and at the end the count and paths of the copied reports. stop clears the
 * running flag, which the rounds, the folder walk and the copy loop check, and wakes a sleeping
 * thread. The set of claimed phones is shared by all readers and guarded by a mutex.
 */
#include "knowledge/crash/CrashAnalysisThread.h"

#include "core/WindowState.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

namespace {

const QString CrashPageName = QStringLiteral("crashAnalysisPage");
const QString ReportFilter = QStringLiteral("panic-full");
constexpr qint64 ReadSize = 4096;

// The phones that a reader copies now: every drawing's page has a reader, and two must not copy one phone.
QMutex servingGuard;
QSet<QString> servedNow;

// Holds a phone for as long as the object lives. Looking up and inserting happen under one lock,
// so of two readers that see the same phone at once only one gets it.
class PhoneClaim
{
public:
    explicit PhoneClaim(const QString &udid) : m_udid(udid)
    {
        const QMutexLocker lock(&servingGuard);
        m_held = !servedNow.contains(udid);
        if (m_held)
            servedNow.insert(udid);
    }
    ~PhoneClaim()
    {
        // A refused claim must not remove the entry, which belongs to the reader that holds the
        // phone.
        if (!m_held)
            return;
        const QMutexLocker lock(&servingGuard);
        servedNow.remove(m_udid);
    }
    explicit operator bool() const { return m_held; }

private:
    QString m_udid;
    bool m_held = false;
};

// A second report of one name in one copy run is stored as "name (2).ext".
QString distinctName(const QString &name, QSet<QString> &used)
{
    QString chosen = name;
    const QFileInfo info(name);
    const QString suffix = info.completeSuffix().isEmpty() ? QString() : u'.' + info.completeSuffix();
    for (int n = 2; used.contains(chosen); ++n)
        chosen = QStringLiteral("%1 (%2)%3").arg(info.baseName()).arg(n).arg(suffix);
    used.insert(chosen);
    return chosen;
}

} // namespace

CrashAnalysisThread::CrashAnalysisThread(QObject *parent, std::unique_ptr<PhoneAccess> access)
    : QThread(parent), m_access(std::move(access))
{
    // The signals are emitted from run in this thread; a queued connection can carry a DeviceInfo
    // only if the type is registered.
    qRegisterMetaType<DeviceInfo>();
    // Stays false without an access object, and run then returns before it uses m_access.
    m_ready = m_access && m_access->initialize();
    qDebug() << (m_ready ? "初始化成功" : "初始化失败");
}

// The wait is essential: run uses the members, and destroying a QThread that is still running ends
// the program.
CrashAnalysisThread::~CrashAnalysisThread()
{
    stop();
    wait();
}

void CrashAnalysisThread::stop()
{
    const FunctionTrace trace(QStringLiteral("CrashAnalysisThread::stop"));
    m_running = false;
    // pause tests the flag and starts to wait under this same lock. The wake therefore comes
    // either before the test, which then sees the cleared flag, or during the wait; it cannot fall
    // between the two and be lost.
    const QMutexLocker lock(&m_wakeGuard);
    m_wake.wakeAll();
}

// Sleeps up to ms and tells whether to go on. An early wake without a stop does no harm: the
// caller just starts its next round sooner.
bool CrashAnalysisThread::pause(int ms)
{
    QMutexLocker lock(&m_wakeGuard);
    if (running())
        m_wake.wait(&m_wakeGuard, QDeadlineTimer(ms));
    return running();
}

void CrashAnalysisThread::run()
{
    const FunctionTrace trace(QStringLiteral("CrashAnalysisThread::run"));
    if (!m_ready)
        return;
    while (running()) {
        // Phones are looked for only while the crash page is the current one.
        if (currentFunAreaPageName() != CrashPageName) {
            pause(m_pauses.otherPage);
            continue;
        }
        const std::optional<QString> udid = m_access->attachedPhone();
        if (!udid) {
            pause(m_pauses.noPhone);
            continue;
        }
        if (udid->isEmpty()) {
            m_access->release();
            pause(m_pauses.noPhone);
            continue;
        }
        // The phone served last is not copied again, even if it was unplugged in between;
        // m_currentUdid changes only when another phone has been identified.
        if (*udid == m_currentUdid) {
            m_access->release();
            pause(m_pauses.served);
            continue;
        }
        // The claim lasts to the end of the round, including the pause that closes it, so other
        // readers are refused during that time as well.
        const PhoneClaim claim(*udid);
        if (!claim) {
            m_access->release();
            pause(m_pauses.served);
            continue;
        }
        // Announced before each handshake, the first phone's included, so the receivers drop the
        // former device before a new one is reported.
        disconnectDevice();
        const std::optional<DeviceInfo> info = connectDevice();
        if (!info) {
            // Served, and copied, only once its own handshake succeeded.
            m_access->release();
            pause(m_pauses.refused);
            continue;
        }
        // Set before copying, so a phone whose reports cannot be read is not tried again in every
        // round.
        m_currentUdid = *udid;
        obtainCrashFile(*info, *udid);
        pause(m_pauses.served);
    }
    // A stop can come at any stage of a round, so both are closed again here on the way out.
    m_access->closeReports();
    m_access->release();
}

void CrashAnalysisThread::disconnectDevice()
{
    const FunctionTrace trace(QStringLiteral("CrashAnalysisThread::disconnectDevice"));
    emit deviceDisconnected();
    emit statusUpdated(tr("设备已断开"));
}

std::optional<DeviceInfo> CrashAnalysisThread::connectDevice()
{
    std::optional<DeviceInfo> info = m_access->identify();
    if (!info)
        return std::nullopt;
    // A failed handshake adds nothing and emits nothing, so the last status sent remains the
    // disconnected one.
    m_devices.append(*info);
    emit deviceConnected(*info);
    emit statusUpdated(tr("设备已连接"));
    return info;
}

// The folder lies under the process's current directory and may exist from an earlier copy;
// reports of the same name are then replaced.
void CrashAnalysisThread::obtainCrashFile(const DeviceInfo &info, const QString &udid)
{
    const FunctionTrace trace(QStringLiteral("CrashAnalysisThread::obtainCrashFile"));
    // The serial number comes from the phone: it names a folder only when it is a plain name.
    const std::optional<QString> folder = safeChildPath(QDir::currentPath(), info.serialNumber);
    if (!folder) {
        qWarning() << "创建目录失败:" << info.serialNumber;
        return;
    }
    if (QDir(*folder).exists()) {
        qDebug() << "目录已存在:" << *folder;
    } else if (!QDir().mkpath(*folder)) {
        qWarning() << "创建目录失败:" << *folder;
        return;
    } else {
        qDebug() << "成功创建目录:" << *folder;
    }
    int count = 0;
    QStringList names;
    // The result is not looked at: after a failure the signal still goes out with whatever was
    // copied, perhaps 0 and an empty list.
    exportCrashFile(udid, *folder, ReportFilter, count, names);
    qDebug() << "serialNumber=" << info.serialNumber << "crashCount=" << count;
    // After a stop the copy may have been cut off, so no count is sent.
    if (running())
        emit sendCrashRecor(count, info.serialNumber, names);
}

int CrashAnalysisThread::exportCrashFile(
    const QString &udid, const QString &folder, const QString &filter, int &count, QStringList &names)
{
    const FunctionTrace trace(QStringLiteral("CrashAnalysisThread::exportCrashFile"));
    if (!QDir(folder).exists()) {
        qWarning() << "目标目录不存在:" << folder;
        return -1;
    }
    // The callback turns true once a stop is asked for, so that opening the reports can be given
    // up early.
    if (!m_access->openReports(udid, [this] { return !running(); }))
        return -1;
    QSet<QString> usedNames;
    const int result = copyAndRemoveCrashReports(QStringLiteral("."), folder, filter, 0, count, names, usedNames);
    m_access->closeReports();
    return result;
}

// Walks one folder and goes down into its subfolders, sharing count, names and usedNames through
// all levels. It only copies: nothing is deleted on the phone. Only an unreadable starting folder
// makes the whole walk return -1; results of subfolders are ignored, so their neighbours are still
// copied.
int CrashAnalysisThread::copyAndRemoveCrashReports(QString deviceFolder, QString localFolder, const QString &filter,
    int depth, int &count, QStringList &names, QSet<QString> &usedNames)
{
    const FunctionTrace trace(QStringLiteral("CrashAnalysisThread::copyAndRemoveCrashReports"));
    // Bounds the recursion however deeply the phone's folders are nested; what lies deeper is
    // skipped, not counted as a failure.
    if (depth > MaxFolderDepth) {
        qWarning() << "目录层级过深:" << deviceFolder;
        return 0;
    }
    const std::optional<QStringList> entries = m_access->readDirectory(deviceFolder);
    if (!entries) {
        qWarning() << "无法读取设备目录:" << deviceFolder;
        return -1;
    }
    if (!deviceFolder.endsWith(u'/'))
        deviceFolder += u'/';
    if (!localFolder.endsWith(u'/'))
        localFolder += u'/';
    for (const QString &name : *entries) {
        if (!running())
            break;
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString remote = deviceFolder + name;
        const std::optional<PhoneAccess::EntryInfo> info = m_access->entryInfo(remote);
        if (!info) {
            qWarning() << "无法获取文件信息:" << remote;
            continue;
        }
        if (info->kind == PhoneAccess::Kind::Folder) {
            // Reports of every folder land flat in the one local folder.
            copyAndRemoveCrashReports(remote, localFolder, filter, depth + 1, count, names, usedNames);
            continue;
        }
        // The filter is tested on the whole remote path, so a file also passes when only one of
        // its folders has the text in its name.
        if (info->kind != PhoneAccess::Kind::File || (!filter.isEmpty() && !remote.contains(filter)))
            continue;
        // "panic-full-1.ips.synced" is stored as "panic-full-1.ips". If the phone has both, the
        // later one gets "(2)" from distinctName.
        QString localName = name;
        if (localName.endsWith(QLatin1String(".synced")))
            localName.chop(7);
        // The name comes from the phone and becomes part of a local path, so anything but a plain
        // file name is refused.
        if (!isPlainFileName(localName)) {
            qWarning() << "无法创建本地文件:" << remote;
            continue;
        }
        // The name counts as used even if the copy then fails, so a later report of that name
        // still gets a number.
        const QString local = localFolder + distinctName(localName, usedNames);
        if (copyReport(remote, info->size, local)) {
            names.append(local);
            ++count;
        }
    }
    return 0;
}

bool CrashAnalysisThread::copyReport(const QString &remote, qint64 size, const QString &local)
{
    quint64 handle = 0;
    const int opened = m_access->openFile(remote, handle);
    if (opened != 0) {
        // A file that has gone since the folder was listed is passed over without a warning.
        if (opened != PhoneAccess::NotFound)
            qWarning() << "无法打开设备文件:" << remote << "错误码:" << opened;
        return false;
    }
    // The local copy replaces an earlier one only when it is whole.
    QSaveFile out(local);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning() << "无法创建本地文件:" << local;
        m_access->closeFile(handle);
        return false;
    }
    qDebug() << "正在复制文件:" << local;
    char buffer[ReadSize];
    qint64 written = 0;
    while (running()) {
        const qint64 read = m_access->readFile(handle, buffer, ReadSize);
        // The end of the file, a read error and a short write all leave the loop here; the size
        // check below tells a whole copy from a broken one.
        if (read <= 0 || out.write(buffer, read) != read)
            break;
        written += read;
    }
    m_access->closeFile(handle);
    // A stop in mid-file also ends here, as does a report whose length changed after entryInfo
    // read it. Cancelling leaves an earlier local copy untouched.
    if (written != size) {
        qWarning() << "文件大小不匹配:" << remote << "期望:" << size << "实际:" << written;
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
