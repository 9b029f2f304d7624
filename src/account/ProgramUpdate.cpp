/*
 * Picks the updater's address, MD5 and path for the running edition, downloads it and starts it as
 * a detached process. announcedUpdater copies these out of the shared log-in state into a value,
 * so fetchUpdater needs nothing from that state and can work on another thread. startUpdater is
 * not given that value: it asks updaterPath again, so g_updaterPath and the edition must stay
 * unchanged between fetching and starting.
 */
#include "account/ProgramUpdate.h"

#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/TextUtils.h"
#include "core/base/HandOver.h"
#include "core/base/Log.h"
#include "core/network/FileDownload.h"
#include "platform/AppFolder.h"
#include "platform/FilePermissions.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace ProgramUpdate {

namespace {

QString updaterPath()
{
    // A path set in g_updaterPath wins over both edition names.
    if (!g_updaterPath.isEmpty())
        return g_updaterPath;
    return Platform::programPath(CKolFunction::getEdition() == CKolFunction::VehicleEdition
            ? QStringLiteral("KLV CAR Update")
            : QStringLiteral("KLV Drawing Update"));
}

} // namespace

Updater announcedUpdater()
{
    const LoginInfo &info = CKolFunction::loginInfo;
    if (CKolFunction::getEdition() == CKolFunction::VehicleEdition)
        return {info.KLVCARUpdateExe, info.md5_KLVCARUpdateexe, updaterPath()};
    return {info.KLVDrawingUpdateExe, info.md5_KLVDrawingUpdateexe, updaterPath()};
}

bool fetchUpdater(const Updater &updater)
{
    QString address = updater.address;
    // Code that is about to run comes only over a verified connection.
    if (!address.isEmpty() && QUrl(address).scheme() != QLatin1String("https")) {
        CKolFunction::sendErrorLog(QStringLiteral("更新程序地址不是HTTPS，不使用：") + address);
        address.clear();
    }
    const QString &path = updater.path;
    const QString fileName = QFileInfo(path).fileName();
    // A copy that is not the announced file never takes the place of the one there.
    const QString expected = updater.md5;
    // Receives the downloaded bytes and decides whether they may be used. It holds its own copy of
    // the expected MD5, and without an announced MD5 it accepts what arrived.
    const auto announced = [expected](const QByteArray &bytes) {
        if (expected.isEmpty())
            return true;
        const QString digest
            = CKolFunction::md5OfBytes(reinterpret_cast<const uchar *>(bytes.constData()), int(bytes.size()));
        // Hex digits count the same in either case, so AB12 matches ab12.
        if (digest.compare(expected, Qt::CaseInsensitive) == 0)
            return true;
        CKolFunction::sendErrorLog(QStringLiteral("更新程序校验失败（MD5 %1，应为 %2），未使用").arg(digest, expected));
        return false;
    };
    if (!CKolFunction::downloadDataFile(address, QString(), fileName, QString(), announced))
        return false;
    CKolFunction::removeReadOnly(path);
    return true;
}

bool startUpdater()
{
    // The parameter holds the session: the process list shows only the name of the file it travels in.
    const std::optional<QString> handOver = HandOver::write(g_upgradeParameter);
    if (!handOver) {
        CKolFunction::sendErrorLog(QStringLiteral("更新程序的参数无法交付，未启动：") + updaterPath());
        return false;
    }
    const bool started = QProcess::startDetached(updaterPath(), {*handOver}, QString());
    // No process is there to read the hand-over file after a failed start, so the session must not
    // stay behind in it.
    if (!started)
        QFile::remove(*handOver);
    if (!started)
        CKolFunction::sendErrorLog(QStringLiteral("更新程序未能启动：") + updaterPath());
    return started;
}

} // namespace ProgramUpdate
