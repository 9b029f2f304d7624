#include "server/rest/CKolServer.h"

#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "core/cipher/CipherServices.h"
#include "server/rest/ServerCall.h"

#include <QCoreApplication>
#include <QUrl>

namespace ServerCall {

namespace {

// The SOCKS5 proxy of each entry of the server list ("大陆", "香港", "美国", "伊朗"); other numbers
// take the proxy address.
const Deployment::Setting *proxyOf(int serverNo)
{
    switch (serverNo) {
    case 0:
        return &Deployment::Proxies::First;
    case 1:
        return nullptr;
    case 3:
        return &Deployment::Proxies::Second;
    default:
        return &Deployment::Proxies::Address;
    }
}

} // namespace

QString accountsUrl(const QString &path)
{
    return Deployment::url(Deployment::Hosts::Accounts, path).toString(QUrl::FullyEncoded);
}

QString businessUrl(const QString &path)
{
    return Deployment::url(Deployment::Hosts::Business, path).toString(QUrl::FullyEncoded);
}

ServerProxyInfo proxy()
{
    return serverProxy();
}

void chooseProxy(int serverNo)
{
    ServerProxyInfo chosen = proxy();
    if (const Deployment::Setting *setting = proxyOf(serverNo)) {
        const Deployment::ProxyAddress address = Deployment::proxy(*setting);
        // An installation without that proxy connects directly.
        chosen.enabled = !address.isDirect();
        chosen.host = address.host;
        chosen.port = address.port;
    } else {
        chosen.enabled = false; // host and port stay; no request uses them
    }
    const ServerProxyInfo current = proxy();
    if (chosen.enabled != current.enabled || chosen.host != current.host || chosen.port != current.port)
        setServerProxy(chosen);
}

QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QByteArray indented(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray indented(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

namespace {

// An answer that is no envelope at all (an empty or damaged body), or a refusal that came without its message,
// still tells the user what came.
QString refusalText(bool hasCode, const QString &code, const QString &message)
{
    if (!message.isEmpty())
        return message;
    if (hasCode)
        return QCoreApplication::translate("CKolServer", "服务器没有接受这个请求（代码 %1），请稍后再试。").arg(code);
    return QCoreApplication::translate("CKolServer", "服务器的回答是空的或无法识别，请稍后再试。");
}

} // namespace

AccountsEnvelope accounts(const QJsonObject &reply)
{
    AccountsEnvelope envelope {
        reply.value(QLatin1String("errorCode")).toString(), reply.value(QLatin1String("errorMsg")).toString()};
    if (!envelope.success())
        envelope.message = refusalText(reply.contains(QLatin1String("errorCode")), envelope.code, envelope.message);
    return envelope;
}

BusinessEnvelope business(const QJsonObject &reply)
{
    BusinessEnvelope envelope {
        reply.value(QLatin1String("code")).toInt(), reply.value(QLatin1String("msg")).toString()};
    if (!envelope.success())
        envelope.message
            = refusalText(reply.contains(QLatin1String("code")), QString::number(envelope.code), envelope.message);
    return envelope;
}

void loseLogin(bool clearIsLogin)
{
    if (clearIsLogin)
        CKolFunction::loginInfo.isLogin = false;
    g_loggedInElsewhere = true;
}

void takeProfile(const QJsonObject &profile)
{
    const auto text = [&](const char *key) { return profile.value(QLatin1String(key)).toString(); };
    LoginInfo &info = CKolFunction::loginInfo;
    info.currentTime = text("currentTime");
    info.email = text("email");
    info.id = text("id");
    info.name = text("name");
    info.nickname = text("nickname");
    info.platformCode = text("platformCode");
    info.uid = text("uid");
    info.phoneNumber = text("phoneNumber");
    info.tokenKey = Deployment::text(Deployment::Keys::Token);
    info.userId = info.phoneNumber + info.email;
    ServerLog::debug(info.userId);
    info.token = CKolFunction::AesTo2Base64(info.userId);
}

} // namespace ServerCall

CKolServer::CKolServer(QObject *parent) : QObject(parent)
{
    ServerCall::chooseProxy(g_serverNo);
}
