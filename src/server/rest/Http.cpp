#include "server/rest/Http.h"

#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "core/base/ProgramEnd.h"
#include "datafiles/CurrentRecordings.h"
#include "server/rest/ServerLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <array>
#include <optional>

namespace {

// Requests whose answer nobody reads run on the background pool and may still wait when the application object
// goes. Qt joins its own pool, which the data-file update uses, before it runs the post routines, so these
// requests have a pool of their own; its post routine begins the program's end, if the application's quitting
// has not, and joins the pool. Each wait looks for the end itself, on its own thread (see WatchMs).
struct Background
{
    QMutex mutex;
    bool routineAdded = false;
};

Background &background()
{
    static Background state;
    return state;
}

QThreadPool *&backgroundThreads()
{
    static QThreadPool *pool = nullptr;
    return pool;
}

void endAllWaits()
{
    ProgramEnd::begin();
    if (QThreadPool *pool = backgroundThreads()) {
        pool->waitForDone();
        delete pool;
        backgroundThreads() = nullptr;
    }
}

// Once per run, from any thread: Qt guards its list of post routines.
void addRoutineOnce(Background &state)
{
    if (!state.routineAdded) {
        state.routineAdded = true;
        qAddPostRoutine(endAllWaits);
    }
}

// Whether a wait may begin or go on; false when the application is going or gone.
bool mayWait()
{
    Background &state = background();
    const QMutexLocker lock(&state.mutex);
    if (!ProgramEnd::mayGoOn())
        return false;
    addRoutineOnce(state);
    return true;
}

// How often a wait looks whether the program ends.
constexpr int WatchMs = 100;

enum class Header { None, Accept, AcceptLower, Charsets, Token, XAuthorization, Language, Browser };
enum class Body { None, Bytes, Form, FieldParts, FieldAndFileParts, ImagePart, CurveParts };
// Where the "Failed: " and time-out lines go.
enum class Lines { Debug, TraceInLog, None };
enum class ReplyForm { Json, Bytes, Text };

struct Variant
{
    const char *name;
    QByteArrayView method;
    const char *contentType; // null: the multipart body sets its own with its boundary
    std::array<Header, 5> headers; // in the order they are set
    Body body;
    bool proxy; // through the SOCKS5 proxy when it is enabled
    bool errorText; // hands back an error text and ends the wait at the reply's first error
    Lines lines;
    ReplyForm reply;
};

using H = Header;
constexpr const char *Json = "application/json";
constexpr const char *JsonUtf8 = "application/json;charset=UTF-8";
constexpr const char *UrlEncoded = "application/x-www-form-urlencoded";

enum VariantId {
    PostsAesTokenJsonId,
    PostsXAuthorizationJsonId,
    PostAesTokenJsonId,
    PostJsonTokenInfoId,
    PostFormId,
    PostFormTokenInfoId,
    PostMultiPartTokenInfoId,
    ImageFileId,
    CurveDataId,
    GetTokenInfoId,
    GetTokenInfoBytesId,
    SlotGetId,
    SlotPost2Id,
    SlotPostFormId,
    SlotPostJsonId,
};

// clang-format off
constexpr Variant Variants[] = {
    {"PostsAesTokenJson", "POST", Json, {H::Accept, H::Charsets, H::Token, H::Language}, Body::Bytes, true, false, Lines::Debug, ReplyForm::Json},
    {"PostsXAuthorizationJson", "POST", Json, {H::Accept, H::Charsets, H::XAuthorization, H::Language}, Body::Bytes, true, false, Lines::Debug, ReplyForm::Json},
    {"postAesTokenJson", "POST", JsonUtf8, {H::Accept, H::Token, H::Language}, Body::Bytes, true, true, Lines::Debug, ReplyForm::Json},
    {"postJsonTokenInfo", "POST", Json, {H::Accept, H::Charsets, H::XAuthorization, H::Language}, Body::Bytes, true, true, Lines::Debug, ReplyForm::Json},
    {"postForm", "POST", UrlEncoded, {H::AcceptLower, H::Language}, Body::Form, true, true, Lines::TraceInLog, ReplyForm::Json},
    {"postFormTokenInfo", "POST", UrlEncoded, {H::AcceptLower, H::Language, H::XAuthorization}, Body::Form, true, true, Lines::Debug, ReplyForm::Json},
    {"postMultiPartTokenInfo", "POST", nullptr, {H::AcceptLower, H::XAuthorization, H::Language}, Body::FieldAndFileParts, true, true, Lines::Debug, ReplyForm::Json},
    {"PostsAesTokenJsonForImageFile", "POST", nullptr, {H::XAuthorization, H::Token, H::AcceptLower, H::Browser}, Body::ImagePart, true, true, Lines::None, ReplyForm::Json},
    {"PostCKolCurrentAnalysisData", "POST", nullptr, {H::XAuthorization, H::Token, H::AcceptLower, H::Browser}, Body::CurveParts, true, true, Lines::None, ReplyForm::Json},
    {"getTokenInfo", "GET", UrlEncoded, {H::XAuthorization, H::Language}, Body::None, true, true, Lines::Debug, ReplyForm::Json},
    {"getTokenInfo", "GET", UrlEncoded, {H::XAuthorization, H::Language}, Body::None, true, true, Lines::Debug, ReplyForm::Bytes},
    {"get", "GET", UrlEncoded, {H::Language}, Body::None, false, false, Lines::Debug, ReplyForm::Text},
    {"post2", "POST", UrlEncoded, {}, Body::Form, false, false, Lines::Debug, ReplyForm::Text},
    {"post", "POST", nullptr, {}, Body::FieldParts, false, false, Lines::Debug, ReplyForm::Text},
    {"post", "POST", "text/xml;charset=UTF-8", {}, Body::Bytes, false, false, Lines::Debug, ReplyForm::Text},
};
// clang-format on

constexpr int FallbackTimeoutMs = 40000;

void setHeader(QNetworkRequest &request, Header header)
{
    switch (header) {
    case Header::None:
        break;
    case Header::Accept:
        request.setRawHeader("Accept", "*/*");
        break;
    case Header::AcceptLower:
        request.setRawHeader("accept", "*/*");
        break;
    case Header::Charsets:
        request.setRawHeader("charsets", "utf-8");
        break;
    case Header::Token:
        request.setRawHeader("token", CKolFunction::loginInfo.token);
        break;
    case Header::XAuthorization:
        request.setRawHeader("X-Authorization", CKolFunction::loginInfo.authorization.toLatin1());
        break;
    case Header::Language:
        request.setRawHeader("languageType", CKolFunction::loginInfo.language == 0 ? "en" : "cn");
        break;
    case Header::Browser:
        // The network layer sends "Accept-Encoding: gzip, deflate" itself, and inflates the reply
        // only when it chose that header.
        request.setRawHeader("Connection", "keep-alive");
        request.setRawHeader("User-Agent",
            "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
            "Chrome/86.0.4240.198 Safari/537.36");
        break;
    }
}

void addField(QHttpMultiPart &multipart, const QString &name, const QByteArray &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value);
    multipart.append(part);
}

// The part streams the file, which the multipart body owns.
bool addFile(QHttpMultiPart &multipart, const QString &path, const QString &disposition, const QByteArray &type)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    QHttpPart part;
    if (!type.isEmpty())
        part.setHeader(QNetworkRequest::ContentTypeHeader, type);
    part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
    part.setBodyDevice(file.get());
    file.release()->setParent(&multipart);
    multipart.append(part);
    return true;
}

// The dispositions end without a ";": strict multipart parsers refuse the part otherwise.
bool addPicture(QHttpMultiPart &multipart, const QString &path)
{
    return addFile(multipart, path,
        QStringLiteral("form-data; name=\"files\"; filename=\"%1\"").arg(HttpEncoding::partFileName(path)),
        HttpEncoding::pictureType(path));
}

const char *const CurveTextParts[] = {"model", "abnormalIc", "characteristicValue", "currentData", "abnormalNetwork",
    "abnormalDevice", "errorDesc", "errorName", "errorType", "series"};

QString curveText(const CurrentAnalysisRecord &curve, int index)
{
    const QString *const texts[]
        = {&curve.model, &curve.abnormalIc, &curve.characteristicValue, &curve.currentData, &curve.abnormalNetwork,
            &curve.abnormalDevice, &curve.errorDesc, &curve.errorName, &curve.errorType, &curve.series};
    return *texts[index];
}

} // namespace

struct Http::Exchange
{
    Exchange(const Variant &variant, ServerProxyInfo proxy, QString url, QByteArray body = {}, Form form = {},
        QStringList files = {}, std::optional<CurrentAnalysisRecord> curve = std::nullopt)
        : variant(variant)
        , proxy(std::move(proxy))
        , url(std::move(url))
        , body(std::move(body))
        , form(std::move(form))
        , files(std::move(files))
        , curve(std::move(curve))
    { }

    const Variant &variant;
    ServerProxyInfo proxy;
    QString url;
    QByteArray body;
    Form form;
    QStringList files;
    // A copy: the caller may go while an attempt waits, and the next attempt builds its parts anew.
    std::optional<CurrentAnalysisRecord> curve;

    QByteArray replyBytes;
    QString errorText;

    // The multipart body of one attempt; an error text when a file cannot be read.
    std::unique_ptr<QHttpMultiPart> multipart(QString &error) const
    {
        auto parts = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
        const auto unreadable = [&](const QString &path) {
            error = Http::tr("文件无法读取：%1").arg(path);
            return nullptr;
        };
        switch (variant.body) {
        case Body::FieldParts:
        case Body::FieldAndFileParts:
            for (auto it = form.cbegin(); it != form.cend(); ++it)
                addField(*parts, it.key(), it.value());
            if (variant.body == Body::FieldAndFileParts) {
                for (const QString &path : files) {
                    if (!addPicture(*parts, path))
                        return unreadable(path);
                }
            }
            break;
        case Body::ImagePart:
            if (!addPicture(*parts, files.value(0)))
                return unreadable(files.value(0));
            break;
        case Body::CurveParts:
            addField(*parts, QStringLiteral("userType"), QByteArray::number(curve->userType));
            addField(*parts, QStringLiteral("intervalTime"), QByteArray::number(curve->intervalTime));
            for (int i = 0; i < int(std::size(CurveTextParts)); ++i)
                addField(*parts, QLatin1String(CurveTextParts[i]), curveText(*curve, i).toUtf8());
            if (!addFile(*parts, curve->localPath,
                    QStringLiteral("form-data; name=\"file\";filename=\"%1\"").arg(curve->fileNameWithExtension), {}))
                return unreadable(curve->localPath);
            break;
        default:
            return nullptr;
        }
        return parts;
    }

    QNetworkRequest request() const
    {
        QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
        QSslConfiguration tls = Deployment::tlsConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        request.setSslConfiguration(tls);
        if (variant.contentType)
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(variant.contentType));
        for (Header header : variant.headers)
            setHeader(request, header);
        if (variant.body == Body::Form)
            request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        return request;
    }

    void failureLine(const QString &line) const
    {
        if (variant.lines == Lines::Debug)
            ServerLog::debug(line);
        else if (variant.lines == Lines::TraceInLog)
            FunctionTrace trace(line);
    }

    // One attempt: true when it ended (answer or error), false after the time-out.
    bool attempt(const QNetworkRequest &request, QHttpMultiPart *multipart, int timeoutMs, bool &answered)
    {
        if (!mayWait()) {
            errorText = QStringLiteral("Operation canceled");
            answered = false;
            return true;
        }
        QEventLoop loop;
        QNetworkAccessManager manager;
        if (variant.proxy && proxy.enabled)
            manager.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, proxy.host, proxy.port));
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
        timer.start(timeoutMs);
        QNetworkReply *reply = multipart ? manager.post(request, multipart)
                                         : manager.sendCustomRequest(request, variant.method.toByteArray(),
                                             variant.body == Body::None ? QByteArray() : body);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (variant.errorText)
            QObject::connect(reply, &QNetworkReply::errorOccurred, &loop, &QEventLoop::quit);
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [&loop] {
            if (!mayWait())
                loop.quit();
        });
        watch.start(WatchMs);
        if (mayWait() && !reply->isFinished())
            loop.exec();
        watch.stop();
        // The application's exit quits every loop of its thread: the wait was cut short, no answer came.
        const bool cutShort = timer.isActive() && !reply->isFinished() && reply->error() == QNetworkReply::NoError;
        if (!mayWait() || cutShort) {
            reply->disconnect();
            reply->abort();
            errorText = reply->errorString();
            answered = false;
            return true;
        }
        if (!timer.isActive()) {
            reply->disconnect();
            reply->abort();
            return false;
        }
        timer.stop();
        errorText = reply->errorString();
        answered = reply->error() == QNetworkReply::NoError;
        if (answered)
            replyBytes = reply->readAll();
        else
            failureLine(QStringLiteral("Failed: ") + reply->errorString());
        reply->disconnect();
        return true;
    }

    bool run(int timeoutMs)
    {
        const int limit = timeoutMs > 0 ? timeoutMs : FallbackTimeoutMs;
        QElapsedTimer clock;
        clock.start();
        const FunctionTrace trace(QStringLiteral("Http::") + QLatin1String(variant.name) + url);
        const QNetworkRequest built = request();
        bool answered = false;
        for (int attemptNo = 0; attemptNo < 2; ++attemptNo) {
            QString fileError;
            std::unique_ptr<QHttpMultiPart> parts = multipart(fileError);
            if (!fileError.isEmpty()) {
                errorText = fileError;
                failureLine(QStringLiteral("Failed: ") + fileError);
                break;
            }
            if (attempt(built, parts.get(), limit, answered))
                break;
            failureLine(QStringLiteral("post to url: %1 over time, time = %2, post times: %3")
                            .arg(url, QString::number(limit), QString::number(attemptNo)));
            errorText = Http::tr("连接超时");
        }
        const QString timing = QStringLiteral("%1耗时%2毫秒").arg(url, QString::number(clock.elapsed()));
        CKolFunction::sendErrorLog(timing);
        if (variant.lines == Lines::TraceInLog)
            ServerLog::debug(timing);
        return answered;
    }

    // The reply as a JSON object: empty when the body is no JSON object, untouched on failure.
    bool json(int timeoutMs, QJsonObject &reply, QString *errorTextOut)
    {
        const bool answered = run(timeoutMs);
        if (errorTextOut)
            *errorTextOut = errorText;
        if (answered)
            reply = QJsonDocument::fromJson(replyBytes).object();
        return answered;
    }
};

namespace HttpEncoding {

QByteArray formBody(const Http::Form &form)
{
    QByteArray body;
    for (auto it = form.cbegin(); it != form.cend(); ++it) {
        if (!body.isEmpty())
            body += '&';
        body += it.key().toUtf8().toPercentEncoding() + '=' + it.value().toPercentEncoding();
    }
    return body;
}

QByteArray pictureType(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const bool png = dot >= 0 && path.sliced(dot + 1).compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    return png ? QByteArrayLiteral("image/png") : QByteArrayLiteral("image/jpg");
}

QString partFileName(const QString &path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

} // namespace HttpEncoding

Http::Http(QObject *parent) : QObject(parent), m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("Http"));
    moveToThread(m_thread.get());
    m_thread->start(QThread::InheritPriority);
}

Http::~Http()
{
    m_thread->quit();
    m_thread->wait();
}

QThreadPool *Http::backgroundPool()
{
    Background &state = background();
    const QMutexLocker lock(&state.mutex);
    addRoutineOnce(state);
    if (!backgroundThreads())
        backgroundThreads() = new QThreadPool;
    return backgroundThreads();
}

bool Http::PostsAesTokenJson(
    const ServerProxyInfo &proxy, const QString &url, const QByteArray &body, QJsonObject &reply, int timeoutMs)
{
    ServerLog::debug(QStringLiteral("xxxxx") + url);
    return Exchange {Variants[PostsAesTokenJsonId], proxy, url, body}.json(timeoutMs, reply, nullptr);
}

bool Http::PostsXAuthorizationJson(
    const ServerProxyInfo &proxy, const QString &url, const QByteArray &body, QJsonObject &reply, int timeoutMs)
{
    return Exchange {Variants[PostsXAuthorizationJsonId], proxy, url, body}.json(timeoutMs, reply, nullptr);
}

bool Http::postAesTokenJson(const ServerProxyInfo &proxy, const QString &url, const QByteArray &body,
    QJsonObject &reply, QString &errorText, int timeoutMs)
{
    return Exchange {Variants[PostAesTokenJsonId], proxy, url, body}.json(timeoutMs, reply, &errorText);
}

bool Http::postJsonTokenInfo(const ServerProxyInfo &proxy, const QString &url, const QByteArray &body,
    QJsonObject &reply, QString &errorText, int timeoutMs)
{
    return Exchange {Variants[PostJsonTokenInfoId], proxy, url, body}.json(timeoutMs, reply, &errorText);
}

bool Http::postForm(const ServerProxyInfo &proxy, const QString &url, const Form &form, QJsonObject &reply,
    QString &errorText, int timeoutMs)
{
    return Exchange {Variants[PostFormId], proxy, url, HttpEncoding::formBody(form)}.json(timeoutMs, reply, &errorText);
}

bool Http::postFormTokenInfo(const ServerProxyInfo &proxy, const QString &url, const Form &form, QJsonObject &reply,
    QString &errorText, int timeoutMs)
{
    return Exchange {Variants[PostFormTokenInfoId], proxy, url, HttpEncoding::formBody(form)}.json(
        timeoutMs, reply, &errorText);
}

bool Http::postMultiPartTokenInfo(const ServerProxyInfo &proxy, const QString &url, const Form &form,
    const QStringList &files, QJsonObject &reply, QString &errorText, int timeoutMs)
{
    return Exchange {Variants[PostMultiPartTokenInfoId], proxy, url, {}, form, files}.json(
        timeoutMs, reply, &errorText);
}

bool Http::PostsAesTokenJsonForImageFile(const ServerProxyInfo &proxy, const QString &url, const QString &filePath,
    QJsonObject &reply, QString &errorText, int timeoutMs)
{
    return Exchange {Variants[ImageFileId], proxy, url, {}, {}, {filePath}}.json(timeoutMs, reply, &errorText);
}

bool Http::PostCKolCurrentAnalysisData(const ServerProxyInfo &proxy, const QString &url,
    const CurrentAnalysisRecord &curve, QJsonObject &reply, QString &errorText, int timeoutMs)
{
    return Exchange {Variants[CurveDataId], proxy, url, {}, {}, {}, curve}.json(timeoutMs, reply, &errorText);
}

bool Http::getTokenInfo(
    const ServerProxyInfo &proxy, const QString &url, QJsonObject &reply, QString &errorText, int timeoutMs)
{
    return Exchange {Variants[GetTokenInfoId], proxy, url}.json(timeoutMs, reply, &errorText);
}

bool Http::getTokenInfo(
    const ServerProxyInfo &proxy, const QString &url, QByteArray &bytes, QString &errorText, int timeoutMs)
{
    Exchange exchange {Variants[GetTokenInfoBytesId], proxy, url};
    const bool answered = exchange.run(timeoutMs);
    errorText = exchange.errorText;
    if (answered)
        bytes = exchange.replyBytes;
    return answered;
}

void Http::runSlot(Exchange exchange, const QString &linePrefix)
{
    const bool answered = exchange.run(m_defaultTimeoutMs);
    const QString text = QString::fromUtf8(exchange.replyBytes);
    if (answered)
        ServerLog::debug(linePrefix + text);
    emit finished(text, answered);
}

void Http::get(QString url)
{
    runSlot({Variants[SlotGetId], {}, url}, {});
}

void Http::post2(QString url, QMap<QString, QByteArray> formData)
{
    runSlot({Variants[SlotPost2Id], {}, url, HttpEncoding::formBody(formData)}, {});
}

void Http::post(QString url, QMap<QString, QByteArray> formData)
{
    runSlot({Variants[SlotPostFormId], {}, url, {}, formData}, QStringLiteral("Result: "));
}

void Http::post(QString url, QByteArray jsonData)
{
    runSlot({Variants[SlotPostJsonId], {}, url, jsonData}, {});
}
