/*
 * Fetches files over HTTP while the caller waits, and tries up to three addresses for one file.
 * downloadDataFile checks the name, builds the target path and calls downloadFile for one address
 * after another until one succeeds. downloadFile streams the reply into a QSaveFile, which takes
 * the target's place only on commit, so a failed attempt leaves an earlier file intact for the
 * next one.
 */
#include "core/FileDownload.h"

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

namespace {

// Limits the whole transfer, not the idle time: the timer is started once and arriving data does
// not restart it.
constexpr int TransferTimeoutMs = 30000;

// A space becomes %20 and a slash %2F, so the text cannot open a new path segment or query
// parameter; characters in keep stay as they are.
QString percentEncoded(const QString &text, const QByteArray &keep = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

} // namespace

namespace CKolFunction {

bool downloadFile(const QString &url, const QString &path, bool useProxy)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::downloadFile") + url + path);
    QElapsedTimer elapsed;
    elapsed.start();
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setRawHeader("User-Agent", "Mozilla/5.0 Qt6 Downloader");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setSslConfiguration(Deployment::tlsConfiguration());
    QNetworkAccessManager manager;
    if (g_serverProxyInfo.enabled && useProxy)
        manager.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, g_serverProxyInfo.host, g_serverProxyInfo.port));
    QNetworkReply *reply = manager.get(request);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "文件创建失败:" << file.errorString();
        reply->abort();
        reply->deleteLater();
        return false;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Writing each piece as it arrives keeps a large file from piling up in memory.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] { file.write(reply->readAll()); });
    bool result = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        timer.stop();
        if (reply->error() == QNetworkReply::NoError) {
            // Takes what arrived after the last readyRead; it must be written before commit, which
            // closes the file.
            file.write(reply->readAll());
            result = file.commit();
        } else {
            file.cancelWriting();
        }
        loop.quit();
    });
    timer.start(TransferTimeoutMs);
    // A quit() before exec() has no effect, so the loop must not be entered once the reply has
    // finished.
    if (!reply->isFinished())
        loop.exec();
    // After a timeout the reply is still running: abort() makes it emit finished, and the handler
    // above then cancels the file. On a finished reply it does nothing.
    reply->abort();
    reply->deleteLater();
    sendErrorLog(QStringLiteral("%1阻塞下载(成功标记=%2,耗时=%3ms)%4")
                     .arg(path, QString::number(result ? 1 : 0), QString::number(elapsed.elapsed()), url));
    return result;
}

QUrl commonFileUrl(const QString &fileName)
{
    return Deployment::url(Deployment::Hosts::Accounts,
        QStringLiteral("/api/v1/universal/file/common/") + percentEncoded(fileName, QByteArrayLiteral("@()")));
}

bool downloadDataFile(const QString &url, const QString &folder, const QString &fileName, const QString &version)
{
    // The name comes from a catalogue or a server record: it must not leave its folder.
    if (!isPlainFileName(fileName))
        return false;
    const QString base = Platform::applicationFolder();
    const QString path = folder.isEmpty() ? QStringLiteral("%1/%2").arg(base, fileName)
                                          : QStringLiteral("%1/%2/%3").arg(base, folder, fileName);
    if (!url.isEmpty() && downloadFile(url, path, false))
        return true;
    if (!version.isEmpty()) {
        const QUrl cdn = Deployment::url(Deployment::Hosts::UpdatesCdn,
            QStringLiteral("/api/v1/drawing_updates_cdn_controller/download?filename=%1&v=")
                    .arg(percentEncoded(fileName))
                + percentEncoded(version));
        if (downloadFile(cdn.toString(), path, false))
            return true;
    }
    // Only this last address may go through the proxy, and only when the proxy is enabled.
    return downloadFile(commonFileUrl(fileName).toString(), path, true);
}

} // namespace CKolFunction
