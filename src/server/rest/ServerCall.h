#pragma once

#include "core/config/ServerProxy.h"
#include "server/rest/Http.h"
#include "server/rest/ServerLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <optional>

// What every server call shares: the hosts, the proxy, the two reply envelopes and the session-loss
// codes. Used by the server client's calls only.
namespace ServerCall {

inline constexpr int TimeoutMs = 60000;

// A path (and query) on the accounts host or the business host, as the full address.
QString accountsUrl(const QString &path);
QString businessUrl(const QString &path);

// A copy of the proxy of the server choice, taken under its guard.
ServerProxyInfo proxy();
// Sets the proxy from the server choice; written only when it changes, so that two threads making a
// client at once never write the shared description.
void chooseProxy(int serverNo);

// A query value as its UTF-8 bytes percent-encoded.
QString queryValue(const QString &value);

QByteArray indented(const QJsonObject &object);
QByteArray indented(const QJsonArray &array);

// The accounts host answers {"errorCode": text, "errorMsg", "data"}.
struct AccountsEnvelope
{
    QString code;
    QString message;

    bool success() const { return code == QLatin1String("1000"); }
    // The account was logged in on another computer.
    bool loginLost() const { return code == QLatin1String("1007") || code == QLatin1String("1008"); }
};
AccountsEnvelope accounts(const QJsonObject &reply);

// The business host answers {"code": number, "msg", "data"}; a code sent as text reads as 0.
struct BusinessEnvelope
{
    int code = 0;
    QString message;

    bool success() const { return code == 1000; }
};
BusinessEnvelope business(const QJsonObject &reply);

// The login is no longer valid: g_loggedInElsewhere, and isLogin cleared when asked.
void loseLogin(bool clearIsLogin);

// The profile of a login reply's "user_info" or of the profile refresh's "data" into the user record, with the
// account (phone number and e-mail joined) and the token built from it.
void takeProfile(const QJsonObject &profile);

// One call through a temporary transport with the proxy of the moment and the client's time-out;
// an answered call writes the address and the reply to the error log. Nothing on failure.
template<typename Send> std::optional<QJsonObject> call(const QString &url, Send send)
{
    Http http;
    QJsonObject reply;
    if (!send(http, proxy(), reply))
        return std::nullopt;
    ServerLog::reply(url, reply);
    return reply;
}

} // namespace ServerCall
