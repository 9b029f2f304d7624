#include "updater/DownloadPass.h"

#include "updater/UpdaterLog.h"

#include "core/base/Deployment.h"
#include "core/base/UpdateFailure.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace Updater {

Timings timingsFrom(const QString &text)
{
    Timings timings;
    int *const fields[] = {&timings.prepareMs, &timings.attemptMs, &timings.stalledMs, &timings.retryPauseMs};
    const QStringList parts = text.split(u',');
    if (parts.size() != int(std::size(fields)))
        return {};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        *fields[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || *fields[i] < 0)
            return {};
    }
    return timings;
}

DownloadPass::DownloadPass(
    QList<UpdateFile> files, QString programFolder, Timings timings, qint64 ceiling, QObject *parent)
    : QObject(parent)
    , m_files(std::move(files))
    , m_programFolder(std::move(programFolder))
    , m_timings(timings)
    , m_ceiling(ceiling)
{ }

bool DownloadPass::run()
{
    m_fetched.clear();
    m_failure.clear();
    makeFolders();
    logLine(QStringLiteral("下载文件总数=%1").arg(m_files.size()));
    for (int index = 0; index < m_files.size(); ++index) {
        const UpdateFile &file = m_files[index];
        logLine(file.fileName);
        if (fetch(file, index) != Outcome::Arrived) {
            discard();
            return false;
        }
        m_fetched.append(file);
    }
    return true;
}

void DownloadPass::makeFolders() const
{
    for (const UpdateFile &file : m_files) {
        if (!file.folder.isEmpty() && file.folder != QLatin1String("Frameworks"))
            QDir(m_programFolder).mkdir(file.folder);
    }
}

DownloadPass::Outcome DownloadPass::fetch(const UpdateFile &file, int index)
{
    const QUrl url = downloadUrl(file);
    const QString copy = copyPath(targetPath(file, m_programFolder));
    for (int number = 1; number <= Attempts; ++number) {
        const Outcome outcome = attempt(file, index, url, copy);
        if (outcome == Outcome::Arrived) {
            // A short main program is a page that answered in its place; asking again brings the same.
            if (!isMainProgram(file) || QFileInfo(copy).size() >= MainProgramFloor)
                return outcome;
            QFile::remove(copy);
            m_failure = file.fileName + QStringLiteral(": ") + QString::fromUtf8(UpdateFailure::TooSmall);
            return Outcome::Failed;
        }
        QFile::remove(copy);
        // A reply larger than a file may be comes again as large.
        if (outcome == Outcome::Cancelled || outcome == Outcome::TooLarge)
            return outcome;
        if (number < Attempts) {
            // The retry line tells of a request sent again; an attempt whose copy could not be opened sent none.
            if (outcome != Outcome::NotOpened)
                qDebug().noquote() << "Retrying download:" << url.toDisplayString() << "attempt" << number + 1;
            pause(m_timings.retryPauseMs);
        }
    }
    return Outcome::Failed;
}

QNetworkRequest DownloadPass::request(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timings.stalledMs);
    request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, false);
    // A redirection is not followed: a 3xx answer fails the attempt.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // What is fetched here is run, with the rights of whoever updates.
    QSslConfiguration tls = Deployment::tlsConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    return request;
}

DownloadPass::Outcome DownloadPass::attempt(const UpdateFile &file, int index, const QUrl &url, const QString &copy)
{
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << "Cannot open file for writing:" << copy;
        m_failure = file.fileName + QStringLiteral(": ") + out.errorString();
        return Outcome::NotOpened;
    }
    QNetworkReply *reply = m_manager.get(request(url));
    reply->setReadBufferSize(ReadBuffer);
    QString writeError;
    bool tooLarge = false;
    qint64 bound = m_ceiling;
    qint64 written = 0;
    const auto refuse = [&] {
        tooLarge = true;
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        bool announced = false;
        const qint64 size = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
        if (announced)
            bound = std::min(bound, size);
        if (announced && size > m_ceiling)
            refuse();
    });
    const auto drain = [&] {
        if (tooLarge || !writeError.isEmpty())
            return;
        const QByteArray data = reply->readAll();
        written += data.size();
        if (written > bound) {
            refuse();
        } else if (out.write(data) != data.size()) {
            writeError = out.errorString();
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::readyRead, reply, drain);
    emit progress(file.fileName, index, int(m_files.size()), 0, -1);
    connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 200 && status <= 299)
            emit progress(file.fileName, index, int(m_files.size()), received, total);
    });
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(m_timings.attemptMs);
    if (!reply->isFinished())
        loop.exec();
    limit.stop();
    const bool cancelled = !reply->isFinished();
    if (cancelled)
        reply->abort();
    drain();
    const bool flushed = out.flush();
    out.close();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString error;
    if (tooLarge)
        error = QString::fromUtf8(UpdateFailure::TooLarge);
    else if (!writeError.isEmpty())
        error = writeError;
    else if (reply->error() != QNetworkReply::NoError)
        error = reply->errorString();
    else if (status < 200 || status > 299)
        error = QStringLiteral("HTTP status %1").arg(status);
    else if (!flushed || out.error() != QFileDevice::NoError)
        error = out.errorString();
    reply->disconnect();
    reply->deleteLater();

    if (error.isEmpty()) {
        logLine(QStringLiteral("下载成功:") + url.toDisplayString());
        return Outcome::Arrived;
    }
    logLine(QStringLiteral("下载失败:") + url.toDisplayString() + QStringLiteral("error:") + error);
    m_failure = file.fileName + QStringLiteral(": ") + error;
    return cancelled ? Outcome::Cancelled : tooLarge ? Outcome::TooLarge : Outcome::Failed;
}

void DownloadPass::pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void DownloadPass::discard()
{
    for (const UpdateFile &file : std::as_const(m_fetched))
        QFile::remove(copyPath(targetPath(file, m_programFolder)));
    m_fetched.clear();
}

} // namespace Updater
