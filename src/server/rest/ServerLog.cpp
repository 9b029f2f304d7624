#include "server/rest/ServerLog.h"

#include "core/base/Log.h"
#include "core/base/SecretMask.h"

#include <QDebug>
#include <QJsonDocument>

namespace ServerLog {

void debug(const QString &line)
{
    qDebug().noquote() << maskSecrets(line);
}

QString indented(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString indentedLoginReply(const QJsonObject &reply)
{
    QJsonObject shown = reply;
    if (shown.contains(QLatin1String("data")))
        shown.insert(QLatin1String("data"), QStringLiteral("***"));
    return indented(shown);
}

void reply(const QString &url, const QJsonObject &reply)
{
    CKolFunction::sendErrorLog(url);
    CKolFunction::sendErrorLog(indented(reply));
}

} // namespace ServerLog
