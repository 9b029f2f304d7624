#include "server/rest/CKolServer.h"

#include "core/AccountType.h"
#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/base/Log.h"
#include "server/rest/ServerCall.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QThread>

using namespace ServerCall;

namespace {

Http::Form loginForm()
{
    const LoginInfo &info = CKolFunction::loginInfo;
    return {{QStringLiteral("username"), info.username.toLatin1()},
        {QStringLiteral("password"), info.password.toLatin1()}, {QStringLiteral("platform"), info.platform.toLatin1()}};
}

// The form as the log shows it, in key order. Encoded, so that no value can end the password's
// field early and slip past the mask.
QString formLine(const Http::Form &form)
{
    return QString::fromLatin1(HttpEncoding::formBody(form)) + QLatin1Char('&');
}

// The fallback login puts the form into the query, each value from its Latin-1 bytes.
QString fallbackLoginUrl()
{
    const LoginInfo &info = CKolFunction::loginInfo;
    const auto encoded = [](const QString &value) { return QString::fromLatin1(value.toLatin1().toPercentEncoding()); };
    return accountsUrl(QStringLiteral("/api/v1/auth/login?username=%1&password=%2&platform=%3")
                           .arg(encoded(info.username), encoded(info.password), encoded(info.platform)));
}

} // namespace

bool CKolServer::onlyLoginAccount(
    const QString &account, const QString &password, const QString & /*platform*/, QString &errorMsg)
{
    CKolFunction::loginInfo.username = account;
    CKolFunction::loginInfo.password = password;
    CKolFunction::loginInfo.platform = g_platformName;
    return onlyLogin(errorMsg);
}

bool CKolServer::onlyLogin(QString &errorMsg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::onlyLogin"));
    LoginInfo &info = CKolFunction::loginInfo;
    const Http::Form form = loginForm();
    QJsonObject reply;
    bool answered = false;
    {
        Http http;
        answered = http.postForm(
            proxy(), accountsUrl(QStringLiteral("/api/v1/auth/login")), form, reply, errorMsg, TimeoutMs);
    }
    m_loginAnswered = answered;
    if (answered && loginParser(reply, errorMsg)) {
        CKolFunction::sendErrorLog(formLine(form));
        info.accountType = CKolFunction::getAccountType(info.userId);
        g_startTime = QDateTime::currentDateTime();
        return true;
    }

    // Some installations of the service take the login only in this form.
    const QString url = fallbackLoginUrl();
    QJsonObject fallbackReply;
    {
        Http http;
        answered = http.PostsXAuthorizationJson(proxy(), url, indented(QJsonObject()), fallbackReply, TimeoutMs);
    }
    m_loginAnswered = m_loginAnswered || answered;
    if (!answered || !loginParser(fallbackReply, errorMsg))
        return false;
    CKolFunction::sendErrorLog(url);
    CKolFunction::sendErrorLog(ServerLog::indentedLoginReply(fallbackReply));
    info.accountType = CKolFunction::getAccountType(info.userId);
    return true;
}

bool CKolServer::loginCheck()
{
    const QString url = accountsUrl(QStringLiteral("/api/v1/file/version?fileName=KOLV.exe"));
    QJsonObject reply;
    QString errorText;
    Http http;
    if (http.getTokenInfo(proxy(), url, reply, errorText, TimeoutMs) && accounts(reply).loginLost()) {
        loseLogin(false);
        ServerLog::reply(url, reply);
    }
    return true;
}

bool CKolServer::userInfo01(QString &errorMsg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::userInfo01"));
    const QString url = accountsUrl(QStringLiteral("/api/v1/user/profile"));
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &out) {
        return http.getTokenInfo(proxy, url, out, errorMsg, TimeoutMs);
    });
    if (!reply)
        return false;
    const AccountsEnvelope envelope = accounts(*reply);
    errorMsg = envelope.message;
    if (!envelope.success())
        return false;
    const QJsonObject profile = reply->value(QLatin1String("data")).toObject();
    // The user record is the GUI thread's; the board view's worker refreshes it from its own thread.
    QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        QMetaObject::invokeMethod(
            application, [profile] { takeProfile(profile); }, Qt::QueuedConnection);
    else
        takeProfile(profile);
    return true;
}

void CKolServer::agreementModify()
{
    const FunctionTrace trace(QStringLiteral("CKolServer::agreementModify"));
    const QString url = accountsUrl(QStringLiteral("/api/v1/user/agreement/modify"));
    QString errorText;
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &out) {
        return http.postFormTokenInfo(proxy, url, {}, out, errorText, TimeoutMs);
    });
    if (!reply)
        return;
    const AccountsEnvelope envelope = accounts(*reply);
    if (envelope.success())
        CKolFunction::loginInfo.agreementStatus = 1;
    else if (envelope.loginLost())
        loseLogin(true);
}
