#pragma once

#include <QJsonObject>
#include <QString>

// The lines of the server calls. Every line passes the secret mask, the debug output included.
namespace ServerLog {

// One line to the platform's debug output, never to the log stream.
void debug(const QString &line);

// The two error-log lines that follow an answered call: the address, then the reply indented.
void reply(const QString &url, const QJsonObject &reply);

// The reply indented, as the log shows it.
QString indented(const QJsonObject &object);
// A login reply indented, its authorisation value ("data") masked.
QString indentedLoginReply(const QJsonObject &reply);

} // namespace ServerLog
