#include "server/instrument/HttpCurl.h"

#include "core/base/DataPath.h"
#include "core/base/Deployment.h"
#include "core/config/DeviceConfig.h"
#include "core/config/LanMgr.h"
#include "core/config/ServerAddress.h"
#include "core/network/FileTransfer.h"
#include "datafiles/Inflation.h"
#include "instruments/link/FileHelpers.h"
#include "instruments/link/TransmitSignals.h"
#include "server/rest/ServerLog.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfileinfo.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMutex>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSet>
#include <QSslSocket>
#include <QTimer>

#include <atomic>

namespace {

std::atomic<int> g_packageStallMs {2000};
std::atomic<int> g_firmwareStallMs {30000};
std::atomic<bool> g_closing {false};

QMutex g_liveMutex;
QSet<HttpCurl *> g_live;

QByteArray languageType()
{
    switch (LanMgr::instance()->language()) {
    case 2:
        return QByteArrayLiteral("en");
    case 3:
        return QByteArrayLiteral("ru");
    default:
        return QByteArrayLiteral("cn");
    }
}

// A redirect target that the exchange may follow.
bool followable(const QUrl &from, const QUrl &to)
{
    return to.isValid() && !(from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https"));
}

QSslConfiguration verifiedTls()
{
    QSslConfiguration tls = Deployment::tlsConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    return tls;
}

} // namespace

HttpCurl::HttpCurl()
{
    QMutexLocker lock(&g_liveMutex);
    g_live.insert(this);
}

HttpCurl::~HttpCurl()
{
    QMutexLocker lock(&g_liveMutex);
    g_live.remove(this);
}

void HttpCurl::setStallTimeouts(int packageMs, int firmwareMs)
{
    g_packageStallMs = packageMs;
    g_firmwareStallMs = firmwareMs;
}

void HttpCurl::abortAll()
{
    g_closing = true;
    QMutexLocker lock(&g_liveMutex);
    for (HttpCurl *curl : std::as_const(g_live))
        QMetaObject::invokeMethod(curl, &HttpCurl::abort, Qt::QueuedConnection);
}

void HttpCurl::abort()
{
    emit aborting();
}

void HttpCurl::chooseConnection(const QString &url, bool download)
{
    ST_SERVER_ADDR_INFO first;
    first.direct = 1;
    {
        QMutexLocker lock(&g_serverAddrMutex);
        sortServerAddrList(g_serverAddrList, compareServerPriority);
        if (!g_serverAddrList.isEmpty())
            first = g_serverAddrList.first();
    }
    // The object storage is reached directly from everywhere.
    if (first.direct != 0 || (download && url.contains(QLatin1String(".oss"))))
        m_manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        m_manager.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, first.host, first.port));
}

int HttpCurl::post(QByteArray &reply, const QString &url, const QString &headerName, const QString &headerValue,
    const QString &body, int timeoutSeconds)
{
    if (g_closing)
        return QNetworkReply::OperationCanceledError;
    chooseConnection(url, false);
    const QByteArray bytes = body.toUtf8();
    QNetworkRequest request {QUrl(url)};
    request.setSslConfiguration(verifiedTls());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json;charset=UTF-8"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    request.setRawHeader("languageType", languageType());
    if (!headerName.isEmpty())
        request.setRawHeader(headerName.toUtf8(), headerValue.toUtf8());

    const auto exchange = [&](const QNetworkRequest &sent) {
        QNetworkReply *answer = m_manager.post(sent, bytes);
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, answer, &QNetworkReply::abort);
        connect(this, &HttpCurl::aborting, answer, &QNetworkReply::abort);
        connect(answer, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        timer.start(timeoutSeconds * 1000);
        if (!answer->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        return answer;
    };
    QNetworkReply *answer = exchange(request);
    const int status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 301 || status == 302) {
        const QUrl target
            = request.url().resolved(answer->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        answer->deleteLater();
        if (!followable(request.url(), target))
            return QNetworkReply::InsecureRedirectError;
        request.setUrl(target);
        answer = exchange(request);
    }
    const int error = answer->error();
    if (error != QNetworkReply::NoError) {
        ServerLog::debug(QStringLiteral("TLS: %1 %2")
                             .arg(QSslSocket::supportsSsl() ? QStringLiteral("yes") : QStringLiteral("no"),
                                 QSslSocket::sslLibraryBuildVersionString()));
        ServerLog::debug(QLatin1String(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)));
    } else {
        reply = answer->readAll();
    }
    answer->deleteLater();
    return error;
}

bool HttpCurl::transfer(const QString &url, const QString &path, int stallMs, int *errorCode, bool needsBody)
{
    if (g_closing) {
        *errorCode = QNetworkReply::OperationCanceledError;
        return false;
    }
    chooseConnection(url, true);
    FileTransfer transfer(m_manager);
    transfer.setStallTimeout(stallMs);
    connect(this, &HttpCurl::aborting, &transfer, &FileTransfer::cancel);
    connect(&transfer, &FileTransfer::progress, TransmitSignals::instance(), &TransmitSignals::updateprogressBar);
    if (needsBody)
        transfer.setAcceptance([](qint64 size) { return size > 0; });
    const FileTransfer::Result result = transfer.run(FileTransfer::request(QUrl(url)), path);
    *errorCode = result.error != QNetworkReply::NoError ? result.error : QNetworkReply::UnknownContentError;
    // An answer without a body holds no file: the server does not have it.
    if (needsBody && result.outcome == FileTransfer::Outcome::Refused)
        *errorCode = QNetworkReply::ContentNotFoundError;
    if (!result.ok())
        ServerLog::debug(QStringLiteral("%1 %2").arg(url, result.errorText));
    return result.ok();
}

bool HttpCurl::download(const QString &url, const QString & /*fileName*/, const QString &path)
{
    int errorCode = 0;
    const bool ok = !path.isEmpty() && transfer(url, path, g_firmwareStallMs, &errorCode, true);
    if (ok)
        emit TransmitSignals::instance()->down_completed(0, 0);
    else
        emit TransmitSignals::instance()->down_completed(
            1, path.isEmpty() ? int(QNetworkReply::ProtocolInvalidOperationError) : errorCode);
    return ok;
}

bool HttpCurl::downloadZip(const QString &url, const QString &zipName, const QString &relDir)
{
    const QString folder = dataDirPath() + QLatin1Char('/') + relDir;
    const std::optional<QString> file = safeChildPath(QDir::cleanPath(folder), zipName);
    if (!file)
        return false;
    QDir().mkpath(folder);
    int errorCode = 0;
    return transfer(url, *file, g_packageStallMs, &errorCode);
}

namespace {

// Every file under from, moved to the same place under to; a file of the same name there is replaced.
void moveFilesInto(const QString &from, const QString &to)
{
    const QDir source(from);
    QDirIterator files(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString destination = to + u'/' + source.relativeFilePath(file);
        QDir().mkpath(QFileInfo(destination).absolutePath());
        QFile::remove(destination);
        QFile::rename(file, destination);
    }
}

} // namespace

bool packageLeavesFolder(const QStringList &entryNames)
{
    return std::any_of(entryNames.cbegin(), entryNames.cend(), [](const QString &name) {
        const QString path = QString(name).replace(u'\\', u'/');
        return path.startsWith(u'/') || path.contains(u':') || path.split(u'/').contains(QStringLiteral(".."));
    });
}

bool packageBeyondBound(const QString &package)
{
    QuaZip zip(package);
    if (!zip.open(QuaZip::mdUnzip))
        return false; // its unpacking fails on its own
    const quint64 bound = quint64(inflationBound(Inflated::Folder));
    quint64 total = 0;
    for (const QuaZipFileInfo64 &entry : zip.getFileInfoList64()) {
        if (entry.uncompressedSize > bound - total)
            return true;
        total += entry.uncompressedSize;
    }
    return false;
}

bool HttpCurl::downloadAndUnzip(
    const QString &url, const QString &zipName, const QString &subDir, const QString &clearDir)
{
    QElapsedTimer clock;
    clock.start();
    const QString target = dataDirPath() + subDir;
    const QString package = dataDirPath() + QStringLiteral("/downdata/") + zipName;
    QFile::remove(package);
    const bool downloaded = downloadZip(url, zipName, QStringLiteral("downdata/"));
    ServerLog::debug(QStringLiteral("Down zip host Time:%1").arg(clock.elapsed()));
    if (!downloaded)
        return false;
    if (packageLeavesFolder(JlCompress::getFileList(package))) {
        ServerLog::debug(QStringLiteral("refused package %1: an entry leaves its folder").arg(zipName));
        return false;
    }
    if (packageBeyondBound(package)) {
        ServerLog::debug(QStringLiteral("refused package %1: it would unpack beyond its bound").arg(zipName));
        return false;
    }
    if (clearDir.isEmpty()) {
        if (JlCompress::extractDir(package, target).isEmpty())
            return false;
        QFile::remove(package);
        return true;
    }
    // A package that replaces a folder is unpacked beside it first: a damaged one leaves the old folder whole.
    const QString staging = target + QStringLiteral("/.") + zipName + QStringLiteral(".unpacking");
    QDir(staging).removeRecursively();
    const bool unpacked = !JlCompress::extractDir(package, staging).isEmpty();
    if (unpacked) {
        clearDirectory(clearDir);
        moveFilesInto(staging, target);
        QFile::remove(package);
    } else {
        ServerLog::debug(QStringLiteral("package %1 could not be unpacked; the old files stay").arg(zipName));
    }
    QDir(staging).removeRecursively();
    return unpacked;
}
