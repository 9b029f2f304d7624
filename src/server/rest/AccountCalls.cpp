#include "server/rest/CKolServer.h"

#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/base/Log.h"
#include "server/rest/ServerCall.h"

#include <QJsonArray>
#include <QSettings>

using namespace ServerCall;

namespace {

QString platformFlag()
{
    return CKolFunction::getEdition() == CKolFunction::VehicleEdition ? QStringLiteral("1") : QStringLiteral("0");
}

// Posts a form to the accounts host, with or without the session header. The answer's message
// reaches msg whatever its code; the result is whether the code is "1000".
std::optional<AccountsEnvelope> postAccountForm(
    const QString &path, const Http::Form &form, bool authorised, QString &msg, bool logForm = false)
{
    const QString url = accountsUrl(path);
    QJsonObject reply;
    {
        Http http;
        const bool answered = authorised ? http.postFormTokenInfo(proxy(), url, form, reply, msg, TimeoutMs)
                                         : http.postForm(proxy(), url, form, reply, msg, TimeoutMs);
        if (!answered)
            return std::nullopt;
    }
    CKolFunction::sendErrorLog(url);
    // Encoded, so that no value can end the password's field early and slip past the mask.
    if (logForm)
        CKolFunction::sendErrorLog(QString::fromLatin1(HttpEncoding::formBody(form)) + QLatin1Char('&'));
    CKolFunction::sendErrorLog(ServerLog::indented(reply));
    AccountsEnvelope envelope = accounts(reply);
    msg = envelope.message;
    return envelope;
}

bool succeeded(const std::optional<AccountsEnvelope> &envelope)
{
    return envelope && envelope->success();
}

// The two calls of a logged-in user that end the session when it was taken over.
bool sessionCall(const std::optional<AccountsEnvelope> &envelope)
{
    if (envelope && envelope->loginLost())
        loseLogin(true);
    return succeeded(envelope);
}

ProblemFeedback feedbackFromJson(const QJsonObject &object)
{
    const auto text = [&](const char *key) { return object.value(QLatin1String(key)).toString(); };
    ProblemFeedback entry;
    entry.id = object.value(QLatin1String("id")).toVariant().toString();
    entry.nickname = text("nickname");
    entry.title = text("title");
    for (const QJsonValue &file : object.value(QLatin1String("files")).toArray())
        entry.files.append(file.toString());
    entry.processStatus = object.value(QLatin1String("processStatus")).toInt();
    entry.statusDescription = text("statusDescription");
    entry.replyFeedback = text("replyFeedback");
    entry.createTime = text("createTime");
    entry.nicknameIsUserName = entry.nickname.compare(text("userName"), Qt::CaseInsensitive) == 0;
    return entry;
}

bool feedbackList(const QString &path, bool inContents, QList<ProblemFeedback> &out, QString &msg)
{
    const QString url = accountsUrl(path);
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &answer) {
        return http.getTokenInfo(proxy, url, answer, msg, TimeoutMs);
    });
    if (!reply)
        return false;
    const AccountsEnvelope envelope = accounts(*reply);
    msg = envelope.message;
    if (!envelope.success())
        return false;
    const QJsonValue data = reply->value(QLatin1String("data"));
    const QJsonArray entries = inContents ? data.toObject().value(QLatin1String("contents")).toArray() : data.toArray();
    for (const QJsonValue &entry : entries)
        out.append(feedbackFromJson(entry.toObject()));
    return true;
}

} // namespace

bool CKolServer::contactCode(const QString &contact, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::contactCode"));
    return succeeded(postAccountForm(QStringLiteral("/api/v1/auth/register/verify/code"),
        {{QStringLiteral("contact"), contact.toLatin1()}}, false, msg));
}

bool CKolServer::contactCodeReset(const QString &contact, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::contactCodeReset"));
    return succeeded(postAccountForm(QStringLiteral("/api/v1/auth/resetpwd/verify/code"),
        {{QStringLiteral("contact"), contact.toLatin1()}}, false, msg));
}

bool CKolServer::registerAccount(
    const QString &contact, const QString &verifyCode, const QString &password, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::registerAccount"));
    const Http::Form form {{QStringLiteral("contact"), contact.toLatin1()},
        {QStringLiteral("username"), contact.toLatin1()}, {QStringLiteral("verifyCode"), verifyCode.toLatin1()},
        {QStringLiteral("password"), password.toLatin1()}, {QStringLiteral("platform"), g_platformName.toLatin1()},
        {QStringLiteral("kolvkey"), g_machineKey.toLatin1()}, {QStringLiteral("nmac"), g_macAddress.toLatin1()}};
    const bool ok = succeeded(postAccountForm(QStringLiteral("/api/v1/auth/signup"), form, false, msg, true));
    if (ok)
        QSettings().setValue(QStringLiteral("KOLVKEY"), g_machineKey);
    return ok;
}

bool CKolServer::pwdModify(const QString &currentPassword, const QString &newPassword, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::pwdModify"));
    return sessionCall(postAccountForm(QStringLiteral("/api/v1/user/password/modify"),
        {{QStringLiteral("currentPassword"), currentPassword.toLatin1()},
            {QStringLiteral("newPassword"), newPassword.toLatin1()},
            {QStringLiteral("confirmPassword"), newPassword.toLatin1()}},
        true, msg));
}

bool CKolServer::pwdReset(const QString &contact, const QString &verifyCode, const QString &password, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::pwdReset"));
    return succeeded(postAccountForm(QStringLiteral("/api/v1/auth/password/reset"),
        {{QStringLiteral("contact"), contact.toLatin1()}, {QStringLiteral("verifyCode"), verifyCode.toLatin1()},
            {QStringLiteral("password"), password.toLatin1()},
            {QStringLiteral("confirmPassword"), password.toLatin1()}},
        false, msg));
}

bool CKolServer::nicknameModify(const QString &nickname, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::nicknameModify"));
    return sessionCall(postAccountForm(
        QStringLiteral("/api/v1/user/nickname/modify"), {{QStringLiteral("nickname"), nickname.toUtf8()}}, true, msg));
}

bool CKolServer::getProblemFeedbackByAll(
    const QByteArray &keyword, int page, int size, QList<ProblemFeedback> &out, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::getProblemFeedbackByAll"));
    return feedbackList(
        QStringLiteral("/api/v1/user/feedback/solved/list?keyword=%1&page=%2&size=%3&platform=%4")
            .arg(queryValue(QString::fromUtf8(keyword)), QString::number(page), QString::number(size), platformFlag()),
        true, out, msg);
}

bool CKolServer::getProblemFeedbackByMe(int status, QList<ProblemFeedback> &out, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::getProblemFeedbackByMe"));
    return feedbackList(
        QStringLiteral("/api/v1/user/feedback/list?status=%1&platform=%2").arg(QString::number(status), platformFlag()),
        false, out, msg);
}

bool CKolServer::getImgsByUrlSubPaths(const QStringList &subPaths, QList<QByteArray> &pictures, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::getImgsByUrlSubPaths"));
    for (const QString &subPath : subPaths) {
        // A sub path from a reply must stay on the accounts host: "@other/" or ".other/" would not.
        if (!subPath.startsWith(u'/')) {
            msg = tr("图片地址无效：%1").arg(subPath);
            return false;
        }
        QByteArray picture;
        Http http;
        if (!http.getTokenInfo(proxy(), accountsUrl(subPath), picture, msg, TimeoutMs))
            return false;
        pictures.append(picture);
    }
    return true;
}

bool CKolServer::submitProblemFeedback(const QString &title, const QStringList &picturePaths, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::submitProblemFeedback"));
    const QString url = accountsUrl(QStringLiteral("/api/v1/user/feedback/submit"));
    const Http::Form form {{QStringLiteral("title"), title.toUtf8()}, {QStringLiteral("content"), "Test"},
        {QStringLiteral("platform"), platformFlag().toLatin1()}};
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &answer) {
        return http.postMultiPartTokenInfo(proxy, url, form, picturePaths, answer, msg, TimeoutMs);
    });
    if (!reply)
        return false;
    const AccountsEnvelope envelope = accounts(*reply);
    msg = envelope.message;
    return envelope.success();
}

int CKolServer::securityCheckQuery(const QString &code, QString &queryTime, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::securityCheckQuery"));
    const QString url = businessUrl(QStringLiteral("/api/v1/anti_counterfeit_controller/query"));
    const QJsonObject body {{QStringLiteral("code"), code}, {QStringLiteral("platform"), QStringLiteral("TZ")}};
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &answer) {
        return http.postAesTokenJson(proxy, url, indented(body), answer, msg, TimeoutMs);
    });
    if (!reply)
        return NoAnswer;
    const BusinessEnvelope envelope = business(*reply);
    msg = envelope.message;
    if (!envelope.success())
        return -1;
    const QJsonObject data = reply->value(QLatin1String("data")).toObject();
    queryTime = data.value(QLatin1String("queryTime")).toString();
    return data.value(QLatin1String("count")).toInt();
}
