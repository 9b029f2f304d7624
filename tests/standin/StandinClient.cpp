#include "StandinClient.h"

#include "State.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QTimer>

// A body that is not JSON, or whose top level is not an object, gives an empty object, so a later
// value() yields undefined and the comparison fails without a crash.
QJsonObject StandinTest::Answer::json() const
{
    return QJsonDocument::fromJson(body).object();
}

void StandinTest::SetUp()
{
    ASSERT_TRUE(content.isValid());
    startServer();
}

void StandinTest::TearDown()
{
    // Closing the client's idle connections first lets the servers stop at once.
    manager.clearConnectionCache();
    // The pointer is still null when SetUp gave up before starting a server.
    if (server)
        server->stop();
}

// The configuration is taken by value, so a test may pass the fixture's own config to restart with
// the same settings. The folder and the chunk delay are set again whatever the caller chose.
void StandinTest::startServer(Standin::Config wanted)
{
    manager.clearConnectionCache();
    if (server)
        server->stop();
    config = std::move(wanted);
    config.contentFolder = content.path();
    config.streamChunkDelay = std::chrono::milliseconds(0);
    server = std::make_unique<Standin::Server>(config);
    QString error;
    ASSERT_TRUE(server->start(&error)) << error.toStdString();
    // Built anew from the defaults, so that only the authority of the present server is added and
    // those of earlier ones do not pile up.
    tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromData(server->caCertificatePem()));
    manager.clearConnectionCache();
}

// The path and query must come already escaped: they are joined to the base URL as text, and an
// escape such as %26 stays as it is.
QNetworkRequest StandinTest::request(Standin::Role role, const QString &pathAndQuery, const Headers &headers) const
{
    QNetworkRequest request(QUrl(server->baseUrl(role).toString() + pathAndQuery, QUrl::TolerantMode));
    request.setSslConfiguration(tls);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

QNetworkReply *StandinTest::get(Standin::Role role, const QString &pathAndQuery, const Headers &headers)
{
    return manager.get(request(role, pathAndQuery, headers));
}

QNetworkReply *StandinTest::post(Standin::Role role, const QString &pathAndQuery, const QByteArray &body,
    const QByteArray &contentType, const Headers &headers)
{
    QNetworkRequest wanted = request(role, pathAndQuery, headers);
    wanted.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return manager.post(wanted, body);
}

// Takes over the reply and schedules its deletion, so the caller must not use it afterwards. On a
// timeout the test is marked as failed and the Answer keeps its defaults, status 0 and
// UnknownNetworkError.
StandinTest::Answer StandinTest::finish(QNetworkReply *reply, int millis)
{
    // A reply that has already finished will not signal again, and the loop would then run until
    // the timer ends it.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(millis, &loop, &QEventLoop::quit);
        loop.exec();
    }
    Answer answer;
    if (reply->isFinished()) {
        answer.error = reply->error();
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
    } else {
        reply->abort();
        ADD_FAILURE() << "no answer within " << millis << " ms";
    }
    reply->deleteLater();
    return answer;
}

StandinTest::Answer StandinTest::fetch(Standin::Role role, const QString &pathAndQuery, const Headers &headers)
{
    return finish(get(role, pathAndQuery, headers));
}

StandinTest::Answer StandinTest::postJson(
    Standin::Role role, const QString &path, const QJsonValue &body, const Headers &headers)
{
    // Only arrays and objects can be sent; another kind of value turns into an empty object.
    const QByteArray bytes
        = body.isArray() ? QJsonDocument(body.toArray()).toJson() : QJsonDocument(body.toObject()).toJson();
    return finish(post(role, path, bytes, "application/json", headers));
}

StandinTest::Answer StandinTest::postForm(Standin::Role role, const QString &path,
    const QList<std::pair<QString, QByteArray>> &fields, const Headers &headers)
{
    QByteArray body;
    for (const auto &[name, value] : fields)
        body += (body.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(name) + '=' + value.toPercentEncoding();
    return finish(post(role, path, body, "application/x-www-form-urlencoded", headers));
}

StandinTest::Answer StandinTest::postMultipart(Standin::Role role, const QString &pathAndQuery,
    const QList<std::pair<QByteArray, QByteArray>> &fields, const QList<FilePart> &files, const Headers &headers)
{
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + '"');
        part.setBody(value);
        multipart->append(part);
    }
    for (const FilePart &file : files) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            "form-data; name=\"" + file.name + "\"; filename=\"" + file.fileName + '"');
        part.setBody(file.content);
        multipart->append(part);
    }
    QNetworkReply *reply = manager.post(request(role, pathAndQuery, headers), multipart);
    // The upload reads from the multipart while it runs, so it has to live as long as the reply;
    // as its child it is deleted with it.
    multipart->setParent(reply);
    return finish(reply);
}

QString StandinTest::login(const QString &user, const QByteArray &password)
{
    const Answer answer = postForm(Standin::Role::Accounts, QStringLiteral("/api/v1/auth/login"),
        {{"password", password}, {"platform", "KLVDrawing(Windows)"}, {"username", user.toUtf8()}});
    const QJsonObject reply = answer.json();
    // This host gives its code as a string, "1000" for success. Any other answer, a timeout
    // included, gives an empty string.
    return reply.value("errorCode").toString() == QLatin1String("1000") ? reply.value("data").toString() : QString();
}

StandinTest::Headers StandinTest::token(const QString &account) const
{
    // The key comes from the configuration the server was started with, so the server can
    // recognise the token without a login.
    return {{"token", Standin::tokenOf(account, config.tokenKey)}};
}

// A failed assertion leaves only this function; the test goes on, marked as failed.
void StandinTest::writeContent(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = content.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}
