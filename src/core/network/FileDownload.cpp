#include "core/network/FileDownload.h"

#include "core/AppIdentity.h"
#include "core/base/DataPath.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "core/config/ServerProxy.h"
#include "platform/AppFolder.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace CKolFunction {

namespace {

QNetworkRequest downloadRequest(const QString &url)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setRawHeader("User-Agent", "Mozilla/5.0 Qt6 Downloader");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setSslConfiguration(Deployment::tlsConfiguration());
    return request;
}

bool succeeded(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status <= 299;
}

// Runs the transfer into the open file; true when it finished well and the file was put in place.
bool transfer(QNetworkReply &reply, QSaveFile &file, int timeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&reply, &QNetworkReply::readyRead, &loop, [&] { file.write(reply.readAll()); });
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply.isFinished())
        loop.exec();
    if (!reply.isFinished()) {
        reply.disconnect(&loop);
        reply.abort();
        file.cancelWriting();
        return false;
    }
    file.write(reply.readAll());
    if (!succeeded(reply)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

bool downloadFile(const QString &url, const QString &path, bool useProxy, int timeoutMs)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::downloadFile") + url + path);
    QElapsedTimer clock;
    clock.start();

    QNetworkAccessManager manager;
    if (g_serverProxyInfo.enabled && useProxy)
        manager.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, g_serverProxyInfo.host, g_serverProxyInfo.port));
    const std::unique_ptr<QNetworkReply> reply(manager.get(downloadRequest(url)));

    QDir().mkpath(QFileInfo(path).absolutePath());
    // The new copy grows beside the old file, which it replaces only once it is whole; what arrives
    // goes straight to it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qDebug().noquote() << "文件创建失败:" << file.errorString();
        reply->abort();
        return false;
    }
    const bool ok = transfer(*reply, file, timeoutMs);
    sendErrorLog(QStringLiteral("%1阻塞下载(成功标记=%2,耗时=%3ms)%4")
                     .arg(path, ok ? QStringLiteral("1") : QStringLiteral("0"), QString::number(clock.elapsed()), url));
    return ok;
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

bool downloadDataFile(const QString &url, const QString &folder, const QString &fileName, const QString &version)
{
    const QString base
        = folder.isEmpty() ? Platform::applicationFolder() : Platform::applicationFolder() + QLatin1Char('/') + folder;
    const std::optional<QString> target = safeChildPath(base, fileName);
    if (!target) {
        sendErrorLog(QStringLiteral("不是文件名，不下载：") + fileName);
        return false;
    }
    if (!url.isEmpty() && downloadFile(url, *target, false))
        return true;
    if (!version.isEmpty()
        && downloadFile(contentDeliveryUrl(fileName, version).toString(QUrl::FullyEncoded), *target, false))
        return true;
    return downloadFile(commonFileUrl(fileName).toString(QUrl::FullyEncoded), *target, true);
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
