#include "server/rest/CKolServer.h"

#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "platform/AppFolder.h"
#include "platform/FilePermissions.h"
#include "server/rest/ServerCall.h"

#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QSysInfo>

using namespace ServerCall;

namespace {

// How often the phone edition asks for the versions of the two programs before it gives up.
constexpr int ProgramVersionTries = 3;

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// A catalogue package whose address changed is deleted, so that its reader fetches the new one.
struct PackageAddress
{
    const char *replyKey;
    QString LoginInfo::*field;
    const char *packageFile;
    const char *setting;
};

const PackageAddress PackageAddresses[] = {
    {"lang2MM4", &LoginInfo::lang2MM4Url, "lang2MM4.jar", "lang2MM4Url"},
    {"LangCar2MM4Jar", &LoginInfo::langCar2MM4Url, "langCar2MM4.jar", "langCar2MM4Url"},
    {"Car2MM4Jar", &LoginInfo::car2MM4Url, "car2MM4.jar", "car2MM4Url"},
};

void takePackageAddresses(const QJsonObject &sysInfo)
{
    QSettings settings;
    for (const PackageAddress &package : PackageAddresses) {
        const QString candidate = text(sysInfo, package.replyKey);
        QString &stored = CKolFunction::loginInfo.*package.field;
        if (candidate.isEmpty() || candidate == stored)
            continue;
        QFile::remove(QStringLiteral("%1/%2/%3")
                          .arg(Platform::applicationFolder(), g_dataFolder, QLatin1String(package.packageFile)));
        stored = candidate;
        settings.setValue(QLatin1String(package.setting), candidate);
    }
}

// Testers and the developer stay on the version they run.
bool upgradeSkipped(const QString &offered, const QString &own, const QString &marker)
{
    const QString &account = CKolFunction::loginInfo.userId;
    const QString &restart = CKolFunction::ManualStartFlag;
    return restart.contains(offered) || restart.contains(marker)
        || (QString::fromLatin1(QSysInfo::machineUniqueId()) == Deployment::text(Deployment::Lists::DeveloperMachine)
            && Deployment::listed(Deployment::Lists::Developer, account))
        || Deployment::listed(Deployment::Lists::Testers, account)
        || (Deployment::listed(Deployment::Lists::InnerTesters, account) && own.contains(QStringLiteral("内测")));
}

void prepareUpgrade(QJsonObject &upgrade, const QString &updaterName)
{
    const QString updater = Platform::programFileName(updaterName);
    upgrade.insert(QStringLiteral("mac"), false);
    CKolFunction::removeReadOnly(Platform::applicationFolder() + QLatin1Char('/') + updater);
    g_upgradePending = true;
    g_updaterPath = Platform::applicationFolder() + QLatin1Char('/') + updater;
    // The parameter carries both session values: the log sees the object masked, never its Base64.
    ServerLog::debug(QString::fromUtf8(QJsonDocument(upgrade).toJson(QJsonDocument::Compact)));
    g_upgradeParameter = QString::fromLatin1(QJsonDocument(upgrade).toJson(QJsonDocument::Indented).toBase64());
}

// The versions of the two programs go to the settings, where the updater finds them.
void recordProgramVersions()
{
    QStringList names;
    QStringList versions;
    for (int attempt = 0; attempt < ProgramVersionTries && versions.isEmpty(); ++attempt) {
        names = {QStringLiteral("KLV Drawing.exe"), QStringLiteral("KLV CAR.exe")};
        CKolServer::getFileVersionList(names, versions);
    }
    QSettings settings;
    for (qsizetype i = 0; i < names.size() && i < versions.size(); ++i)
        settings.setValue(names.at(i) + QStringLiteral("version"), versions.at(i));
}

void decideUpgrade(QJsonObject upgrade, const QJsonObject &sysInfo)
{
    const LoginInfo &info = CKolFunction::loginInfo;
    if (CKolFunction::getEdition() == CKolFunction::VehicleEdition) {
        upgrade.insert(QStringLiteral("KLVCAR"), text(sysInfo, "KLVCAR"));
        upgrade.insert(QStringLiteral("KLVCARExe"), text(sysInfo, "KLVCARExe"));
        if (upgradeSkipped(info.V3versionCar, CKolFunction::g_appVerCar, QStringLiteral("V3versionCar"))) {
            ServerLog::debug(QStringLiteral("CKolFunction::ManualStartFlag:") + CKolFunction::ManualStartFlag);
            ServerLog::debug(QStringLiteral("CKolFunction::loginInfo.client_info.V3versionCar:") + info.V3versionCar);
            ServerLog::debug(QStringLiteral("smachineUniqueId:") + QString::fromLatin1(QSysInfo::machineUniqueId()));
            ServerLog::debug(QStringLiteral("suserAccount:") + info.userId);
            ServerLog::debug(QStringLiteral("CKolFunction::g_appVerCar:") + CKolFunction::g_appVerCar);
            return;
        }
        if (!info.V3versionCar.isEmpty() && info.V3versionCar != CKolFunction::g_appVerCar)
            prepareUpgrade(upgrade, QStringLiteral("KLV CAR Update"));
        return;
    }
    upgrade.insert(QStringLiteral("KLVDrawing"), text(sysInfo, "KLVDrawing"));
    upgrade.insert(QStringLiteral("KLVDrawingExe"), text(sysInfo, "KLVDrawingExe"));
    if (upgradeSkipped(info.V3version, g_appVer, QStringLiteral("V3version")))
        return;
    if (!info.V3version.isEmpty() && info.V3version != g_appVer) {
        recordProgramVersions();
        prepareUpgrade(upgrade, QStringLiteral("KLV Drawing Update"));
    }
}

} // namespace

bool CKolServer::loginParser(const QJsonObject &reply, QString &errorMsg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::loginParser"));
    CKolFunction::sendErrorLog(ServerLog::indentedLoginReply(reply));
    const AccountsEnvelope envelope = accounts(reply);
    errorMsg = envelope.message;
    if (!envelope.success())
        return false;

    LoginInfo &info = CKolFunction::loginInfo;
    info.isLogin = true;
    g_loggedInElsewhere = false;
    info.authorization = text(reply, "data");
    const QJsonObject attachment = reply.value(QLatin1String("attachment")).toObject();
    const QJsonObject sysInfo = attachment.value(QLatin1String("sys_info")).toObject();
    const QJsonObject clientInfo = attachment.value(QLatin1String("client_info")).toObject();
    const QJsonObject userInfo = attachment.value(QLatin1String("user_info")).toObject();
    info.sys_info = sysInfo;
    info.client_info = clientInfo;
    info.user_info = userInfo;

    const QJsonObject pinR = userInfo.value(QLatin1String("pinRMTime")).toObject();
    info.pinRMTime = {pinR.value(QLatin1String("MTime")).toInt(), pinR.value(QLatin1String("MTime0")).toInt(),
        pinR.value(QLatin1String("MTime1")).toInt()};
    ServerLog::debug(QString::fromUtf8(QJsonDocument(pinR).toJson(QJsonDocument::Compact)));
    ServerLog::debug(QString::fromUtf8(
        QJsonDocument(userInfo.value(QLatin1String("pinVMTime")).toObject()).toJson(QJsonDocument::Compact)));
    info.isCdn = text(sysInfo, "isCdn");
    info.ai_drawing_url = text(sysInfo, "ai_drawing_url");

    // The phone-connection libraries are the system's own here; nothing to test or delete.
    CKolFunction::removeReadOnly(Platform::programPath(QStringLiteral("Duru")));
    CKolFunction::removeReadOnly(Platform::programPath(QStringLiteral("LogClient")));
    takePackageAddresses(sysInfo);

    info.KLVDrawingUpdateExe = text(sysInfo, "KLVDrawingUpdateExe");
    info.KLVCARUpdateExe = text(sysInfo, "KLVCARUpdateExe");
    info.serverFile2MM4 = text(sysInfo, "serverFile2MM4");
    CKolFunction::sendErrorLog(text(sysInfo, "KLVDrawing"));

    info.md5_serverFilekolvf2MM4 = text(clientInfo, "md5_serverFilekolvf2MM4");
    info.md5_langjar2MM4 = text(clientInfo, "md5_langjar2MM4");
    info.md5_carjar2MM4 = text(clientInfo, "md5_carjar2MM4");

    info.agreementStatus = userInfo.value(QLatin1String("agreementStatus")).toInt();
    takeProfile(userInfo);

    QJsonObject upgrade = clientInfo.value(QLatin1String("V3upgrade")).toObject();
    info.V3version = text(upgrade, "V3version");
    info.V3versionCar = text(upgrade, "V3versionCar");
    info.md5_KLVDrawingUpdateexe = text(upgrade, "md5_KLVDrawingUpdateexe");
    info.md5_KLVCARUpdateexe = text(upgrade, "md5_KLVCARUpdateexe");
    upgrade.insert(QStringLiteral("token"), QString::fromLatin1(info.token));
    upgrade.insert(QStringLiteral("X-Authorization"), info.authorization);
    upgrade.insert(QStringLiteral("lang2MM4"), info.lang2MM4Url);
    upgrade.insert(QStringLiteral("langCar2MM4"), info.langCar2MM4Url);
    upgrade.insert(QStringLiteral("car2MM4"), info.car2MM4Url);
    upgrade.insert(QStringLiteral("serverFile2MM4"), info.serverFile2MM4);
    decideUpgrade(upgrade, sysInfo);
    return true;
}

bool CKolServer::getFileVersionList(QStringList &names, QStringList &versions)
{
    QJsonArray request;
    for (const QString &name : names)
        request.append(name);
    const QString url = accountsUrl(QStringLiteral("/api/v1/file/version/list"));
    QJsonObject reply;
    QString errorText;
    {
        Http http;
        if (!http.postJsonTokenInfo(proxy(), url, indented(request), reply, errorText, TimeoutMs))
            return false;
    }
    if (!accounts(reply).success())
        return false;
    const QJsonArray data = reply.value(QLatin1String("data")).toArray();
    if (data.isEmpty())
        return true;
    names.clear();
    versions.clear();
    for (const QJsonValue &entry : data) {
        names.append(entry.toObject().value(QLatin1String("fileName")).toString());
        versions.append(entry.toObject().value(QLatin1String("version")).toString());
    }
    return true;
}
