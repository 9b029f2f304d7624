#include "core/network/FileDownload.h"

#include "core/AppIdentity.h"
#include "core/base/DataPath.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "core/config/ServerProxy.h"
#include "core/network/FileTransfer.h"
#include "platform/AppFolder.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

namespace CKolFunction {

bool downloadFile(
    const QString &url, const QString &path, bool useProxy, int timeoutMs, const FileTransfer::ContentCheck &check)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::downloadFile") + url + path);
    QElapsedTimer clock;
    clock.start();

    QNetworkAccessManager manager;
    const ServerProxyInfo proxy = serverProxy();
    if (proxy.enabled && useProxy)
        manager.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, proxy.host, proxy.port));
    QNetworkRequest request = FileTransfer::request(QUrl(url, QUrl::TolerantMode));
    request.setRawHeader("User-Agent", "Mozilla/5.0 Qt6 Downloader");
    FileTransfer transfer(manager);
    transfer.setTimeout(timeoutMs);
    transfer.setContentCheck(check);
    const FileTransfer::Result result = transfer.run(request, path);
    if (result.outcome == FileTransfer::Outcome::WriteFailed)
        qDebug().noquote() << "文件创建失败:" << result.errorText;
    sendErrorLog(
        QStringLiteral("%1阻塞下载(成功标记=%2,耗时=%3ms)%4")
            .arg(path, result.ok() ? QStringLiteral("1") : QStringLiteral("0"), QString::number(clock.elapsed()), url));
    return result.ok();
}

QUrl contentDeliveryUrl(const QString &fileName, const QString &version)
{
    return Deployment::url(Deployment::Hosts::UpdatesCdn,
        QLatin1String("/api/v1/drawing_updates_cdn_controller/download?filename=")
            + QString::fromLatin1(QUrl::toPercentEncoding(fileName)) + QLatin1String("&v=") + version);
}

QUrl commonFileUrl(const QString &fileName)
{
    // One path segment: "?", "#" and "/" cannot change the request. The servers keep "@" and
    // parentheses in their names as they are. A URL cannot carry "." or ".." as a segment.
    if (fileName == u"." || fileName == u"..")
        return {};
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(fileName, "@()"));
    return Deployment::url(Deployment::Hosts::Accounts, QLatin1String("/api/v1/universal/file/common/") + segment);
}

bool downloadDataFile(const QString &url, const QString &folder, const QString &fileName, const QString &version,
    const FileTransfer::ContentCheck &check)
{
    const QString base
        = folder.isEmpty() ? Platform::applicationFolder() : Platform::applicationFolder() + QLatin1Char('/') + folder;
    const std::optional<QString> target = safeChildPath(base, fileName);
    if (!target) {
        sendErrorLog(QStringLiteral("不是文件名，不下载：") + fileName);
        return false;
    }
    if (!url.isEmpty() && downloadFile(url, *target, false, DownloadTimeoutMs, check))
        return true;
    if (!version.isEmpty()
        && downloadFile(contentDeliveryUrl(fileName, version).toString(QUrl::FullyEncoded), *target, false,
            DownloadTimeoutMs, check))
        return true;
    return downloadFile(commonFileUrl(fileName).toString(QUrl::FullyEncoded), *target, true, DownloadTimeoutMs, check);
}

void downloadFilesTask(QList<ZebUpgradeFile> files)
{
    const QString folder = Platform::applicationFolder() + QLatin1Char('/') + g_dataFolder;
    for (const ZebUpgradeFile &file : files) {
        if (const auto target = safeChildPath(folder, file.fileName))
            downloadFile(file.url, *target, true);
        else
            sendErrorLog(QStringLiteral("不是文件名，不下载：") + file.fileName);
    }
}

} // namespace CKolFunction
