/*
 * Downloads one address into a file through QSaveFile, whose temporary file takes the target's
 * place only at commit(). run() starts the request, waits in a local event loop and then sorts the
 * way it ended into an outcome. The two timers, the poll for the program's end and cancel() stop a
 * transfer in the same way: they abort the reply, and that ends the loop. m_reply and m_cancelled
 * tie cancel() to the run() under way, so one object carries one transfer at a time.
 */
#include "core/network/FileTransfer.h"

#include "core/base/Deployment.h"
#include "core/base/ProgramEnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace {

bool answeredWell(const QNetworkReply &reply)
{
    // Without an HTTP status the value is 0, which fails the range below.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status <= 299;
}

// Transfers run on any thread, the thread pool's included, which the application joins as it goes. When the
// program ends, every transfer under way is cancelled and none starts any more.
constexpr int WatchMs = 100;

} // namespace

FileTransfer::FileTransfer(QNetworkAccessManager &manager, QObject *parent) : QObject(parent), m_manager(manager)
{ }

QNetworkRequest FileTransfer::request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QSslConfiguration tls = Deployment::tlsConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    return request;
}

void FileTransfer::cancel()
{
    // Set before the abort, because the abort ends the loop in run(), which then reads this flag.
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

FileTransfer::Result FileTransfer::run(const QNetworkRequest &request, const QString &path)
{
    m_cancelled = false;
    if (!ProgramEnd::mayGoOn())
        return {Outcome::Cancelled, QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled")};
    const std::unique_ptr<QNetworkReply> reply(m_manager.get(request));
    m_reply = reply.get();
    QSaveFile file(path);
    // The reply is detached before it is aborted, so no handler runs during the clean-up. A file
    // not committed by then is discarded when run() returns.
    const auto done = [&](Outcome outcome) {
        m_reply = nullptr;
        reply->disconnect(this);
        if (!reply->isFinished())
            reply->abort();
        const QString errorText = outcome == Outcome::WriteFailed ? file.errorString() : reply->errorString();
        return Result {outcome, reply->error(), errorText};
    };

    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return done(Outcome::WriteFailed);

    QEventLoop loop;
    QTimer deadline;
    QTimer stall;
    // Every abort leaves the same network error, so these flags keep the reason.
    bool timedOut = false;
    bool stalled = false;
    deadline.setSingleShot(true);
    stall.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [&] {
        timedOut = true;
        reply->abort();
    });
    connect(&stall, &QTimer::timeout, this, [&] {
        stalled = true;
        reply->abort();
    });
    QByteArray kept;
    const auto take = [&] {
        const QByteArray bytes = reply->readAll();
        if (m_check)
            kept += bytes;
        // QSaveFile remembers a failed write and lets commit() fail, so the result is not tested
        // here.
        file.write(bytes);
    };
    connect(reply.get(), &QNetworkReply::readyRead, this, [&] {
        take();
        if (m_stallMs > 0)
            stall.start(m_stallMs);
    });
    connect(reply.get(), &QNetworkReply::downloadProgress, this, &FileTransfer::progress);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (m_timeoutMs > 0)
        deadline.start(m_timeoutMs);
    // Started before the first byte as well, so a silent server also counts as stalled.
    if (m_stallMs > 0)
        stall.start(m_stallMs);
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [this] {
        if (!ProgramEnd::mayGoOn())
            cancel();
    });
    watch.start(WatchMs);
    if (!reply->isFinished() && !m_cancelled)
        loop.exec();
    deadline.stop();
    stall.stop();
    watch.stop();

    if (m_cancelled)
        return done(Outcome::Cancelled);
    if (timedOut)
        return done(Outcome::TimedOut);
    if (stalled)
        return done(Outcome::Stalled);
    // Fetches what is still in the reply's buffer; the tests below need the whole copy.
    take();
    if (!answeredWell(*reply))
        return done(Outcome::NetworkError);
    if ((m_accept && !m_accept(file.size())) || (m_check && !m_check(kept)))
        return done(Outcome::Refused);
    if (!file.commit())
        return done(Outcome::WriteFailed);
    return done(Outcome::Written);
}
