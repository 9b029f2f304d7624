#include "server/rest/CKolServer.h"

#include "core/LoginInfo.h"
#include "core/TextUtils.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/ReferenceData.h"
#include "server/rest/PinVoltages.h"
#include "server/rest/ServerCall.h"

#include <QJsonArray>

#include <cstdlib>
#include <limits>

using namespace ServerCall;

namespace {

constexpr int UsageNoAnswer = -1000000;

const DrawingInfo &drawing(int index)
{
    return CKolFunction::nodeInfos.at(size_t(index));
}

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

int number(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toInt();
}

bool holdsCjk(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t unit = c.unicode();
        return (unit >= 0x4E00 && unit <= 0x9FFF) || (unit >= 0x3400 && unit <= 0x4DBF);
    });
}

CurrentAnalysisRecord curveFromJson(const QJsonObject &object, int index)
{
    CurrentAnalysisRecord curve;
    curve.userType = number(object, "userType");
    curve.intervalTime = number(object, "intervalTime");
    curve.series = text(object, "series");
    curve.model = text(object, "model");
    curve.errorType = text(object, "errorType");
    curve.errorId = text(object, "errorId");
    curve.errorName = text(object, "errorName");
    curve.errorDesc = text(object, "errorDesc");
    curve.abnormalDevice = text(object, "abnormalDevice");
    curve.abnormalNetwork = text(object, "abnormalNetwork");
    curve.fileName = text(object, "fileName").remove(QStringLiteral(".kolav"));
    curve.currentData = text(object, "currentData");
    curve.characteristicValue = text(object, "characteristicValue");
    curve.abnormalIc = text(object, "abnormalIc");
    curve.userId = text(object, "userId");
    curve.listIndex = index;
    return curve;
}

PartSpecInfo partFromJson(const QJsonObject &object, bool ownLibrary)
{
    PartSpecInfo part;
    part.userType = number(object, "userType");
    part.deviceType = number(object, "deviceType");
    part.resistanceType = number(object, "resistanceType");
    part.ecType = number(object, "ecType");
    part.padNumber = number(object, "padNumber");
    // Only the size of the number counts; the least int has no positive counterpart and reads as a missing one.
    const int schematicNumber = number(object, "schematicNumber");
    part.schematicNumber = schematicNumber == std::numeric_limits<int>::min() ? 0 : std::abs(schematicNumber);
    QString *const texts[] = {&part.series, &part.model, &part.deviceModel, &part.deviceName, &part.specs,
        &part.errorValue, &part.resistance, &part.power, &part.capacityValue, &part.withstandVoltage, &part.senseValue,
        &part.current, &part.dcr, &part.rate, &part.precisions, &part.releaseYear, &part.deviceIntroZh,
        &part.deviceIntroEn, &part.brand};
    const char *const keys[] = {"series", "model", "deviceModel", "deviceName", "specs", "errorValue", "resistance",
        "power", "capacityValue", "withstandVoltage", "senseValue", "current", "dcr", "rate", "precisions",
        "releaseYear", "deviceIntroZh", "deviceIntroEn", "brand"};
    for (size_t i = 0; i < std::size(keys); ++i)
        *texts[i] = text(object, keys[i]);
    part.padNumberText = part.padNumber > 0 ? QString::number(part.padNumber) : QString();
    part.fromService = ownLibrary;
    return part;
}

// After the service took a batch, the local list holds the sent values in place of earlier ones.
void replacePinValues(QList<PinValueRecord> &list, const QList<PinValueRecord> &sent)
{
    for (const PinValueRecord &value : sent) {
        const auto old = std::find_if(list.begin(), list.end(), [&](const PinValueRecord &entry) {
            return entry.createAccount == value.createAccount && entry.model == value.model && entry.part == value.part
                && entry.pinNo == value.pinNo;
        });
        if (old != list.end())
            list.erase(old);
        list.append(value);
    }
}

} // namespace

int CKolServer::CZebDataStatisticsAdd(UsageStatRecord &record)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::CZebDataStatisticsAdd"));
    const QJsonObject body {{QStringLiteral("tjType"), record.tjType}, {QStringLiteral("tjNameM"), record.tjNameM},
        {QStringLiteral("series"), record.series}, {QStringLiteral("model"), record.model},
        {QStringLiteral("pcbName"), record.pcbName}, {QStringLiteral("tjNameSub"), record.tjNameSub},
        {QStringLiteral("devName"), record.devName}};
    CKolFunction::sendErrorLog(QString::fromUtf8(indented(body)));
    const QString url = businessUrl(QStringLiteral("/api/v1/drawing_usage_log_controller/add"));
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &answer) {
        return http.PostsAesTokenJson(proxy, url, indented(body), answer, TimeoutMs);
    });
    if (!reply)
        return UsageNoAnswer;
    const BusinessEnvelope envelope = business(*reply);
    // 0 is the caller's success, so an answer without a numeric code must not read as one.
    if (!envelope.success())
        return envelope.code == 0 ? UsageNoAnswer : envelope.code;
    record.sent = true;
    return 0;
}

void CKolServer::sendUsageInBackground(const UsageStatRecord &record)
{
    Http::backgroundPool()->start([copy = record]() mutable { CZebDataStatisticsAdd(copy); });
}

int CKolServer::queryFullWordLibraryInfo(
    const QString &key, bool byModel, QList<FullWordLibrary> &out, QString &errorMsg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::queryFullWordLibraryInfo"));
    const QString url
        = accountsUrl(byModel ? QStringLiteral("/api/v1/word/bank/query") : QStringLiteral("/api/v1/word/bank/list"));
    const QJsonObject body {{byModel ? QStringLiteral("model") : QStringLiteral("series"), key}};
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &answer) {
        return http.postJsonTokenInfo(
            proxy, url, QJsonDocument(body).toJson(QJsonDocument::Compact), answer, errorMsg, TimeoutMs);
    });
    if (!reply)
        return CKolServer::NoAnswer;
    const AccountsEnvelope envelope = accounts(*reply);
    errorMsg = envelope.message;
    if (envelope.loginLost()) {
        loseLogin(true);
        errorMsg = tr("当前账号已在其他电脑上登录，请重新登录");
        return 1007;
    }
    if (!envelope.success())
        return 0;
    const QJsonValue data = reply->value(QLatin1String("data"));
    if (byModel) {
        jsonObjToFullWordLibrary(data.toObject(), out);
    } else {
        for (const QJsonValue &entry : data.toArray())
            jsonObjToFullWordLibrary(entry.toObject(), out);
    }
    return 0;
}

void CKolServer::jsonObjToFullWordLibrary(const QJsonObject &entry, QList<FullWordLibrary> &out)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::jsonObjToFullWordLibrarywhile"));
    FullWordLibrary record {text(entry, "exCode"), text(entry, "model"), text(entry, "series"), text(entry, "url"), {}};
    // One entry per version; "V1@" names "V1" and an empty version.
    for (const QString &version : text(entry, "wordVersion").split(u'@')) {
        record.wordVersion = version;
        out.append(record);
    }
}

bool CKolServer::queryParts(PartSpecQueryResult &result, const QJsonDocument &request, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::queryPartswhile"));
    const QString url = businessUrl(QStringLiteral("/api/v1/drawing_device_specs_controller/query_specs_list"));
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &answer) {
        return http.postAesTokenJson(proxy, url, request.toJson(QJsonDocument::Compact), answer, msg, TimeoutMs);
    });
    if (!reply)
        return false;
    const BusinessEnvelope envelope = business(*reply);
    msg = envelope.message;
    if (!envelope.success())
        return false;
    const QJsonObject data = reply->value(QLatin1String("data")).toObject();
    result.total = number(data, "total");
    result.perPage = number(data, "per_page");
    result.currentPage = number(data, "current_page");
    result.lastPage = number(data, "last_page");
    const std::pair<const char *, QList<PartSpecInfo> *> lists[]
        = {{"userData", &result.userData}, {"user0Data", &result.user0Data}, {"user1Data", &result.user1Data}};
    for (const auto &[key, list] : lists) {
        list->clear();
        for (const QJsonValue &entry : data.value(QLatin1String(key)).toArray())
            list->append(partFromJson(entry.toObject(), list == &result.userData));
    }
    return true;
}

bool CKolServer::saveDatasAnnotation(const QString &noteName, const QString &text, int iType, int drawingIndex)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::saveDatasAnnotation"));
    const LoginInfo &info = CKolFunction::loginInfo;
    const QString model = drawing(drawingIndex).parentNameKey;
    const QString code = info.accountType == 0 ? QStringLiteral("%1~%2~%3").arg(model, QStringLiteral("0"), noteName)
                                               : QStringLiteral("%1~%2~%3").arg(model, noteName, info.userId);
    const bool chinese = holdsCjk(text);
    const QJsonObject body {{QStringLiteral("accountType"), info.accountType},
        {QStringLiteral("iType"), QString::number(iType)}, {QStringLiteral("createAccount"), info.userId},
        {QStringLiteral("model"), model}, {QStringLiteral("noteName"), noteName},
        {QStringLiteral("noteCode"), CKolFunction::md5OfString(code)},
        {QStringLiteral("absCn"), chinese ? text : QString()}, {QStringLiteral("absEn"), chinese ? QString() : text}};
    CKolFunction::sendErrorLog(QString::fromUtf8(indented(body)));
    const QString url = businessUrl(QStringLiteral("/api/v1/drawing_function_note_controller/add"));
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &answer) {
        return http.PostsAesTokenJson(proxy, url, indented(body), answer, TimeoutMs);
    });
    return reply && business(*reply).success();
}

bool CKolServer::saveDatasRV(const QStringList &pinNos, const QStringList &values, const QString &part,
    int drawingIndex, bool resistance, QString &errorMsg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::saveDatasRV"));
    if (pinNos.size() != values.size())
        return false;
    const LoginInfo &info = CKolFunction::loginInfo;
    const QString model = drawing(drawingIndex).parentNameKey;
    const QString valueKey = resistance ? QStringLiteral("pinR") : QStringLiteral("pinV");
    QJsonArray batch;
    QList<PinValueRecord> sent;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (values.at(i).isEmpty())
            continue;
        batch.append(QJsonObject {{QStringLiteral("accountType"), info.accountType},
            {QStringLiteral("createAccount"), info.userId}, {QStringLiteral("model"), model},
            {QStringLiteral("part"), part}, {QStringLiteral("pinNo"), pinNos.at(i)}, {valueKey, values.at(i)}});
        PinValueRecord record;
        record.accountType = info.accountType;
        record.createAccount = info.userId;
        record.model = model;
        record.part = part;
        record.pinNo = pinNos.at(i);
        record.value = values.at(i);
        sent.append(record);
    }
    const QString url = accountsUrl(resistance ? QStringLiteral("/api/v1/user/pin/createPinRBatch")
                                               : QStringLiteral("/api/v1/user/pin/createPinVBatch"));
    CKolFunction::sendErrorLog(url);
    CKolFunction::sendErrorLog(QString::fromUtf8(indented(batch)));
    QJsonObject reply;
    {
        Http http;
        if (!http.PostsXAuthorizationJson(
                proxy(), url, QJsonDocument(batch).toJson(QJsonDocument::Indented), reply, TimeoutMs))
            return false;
    }
    CKolFunction::sendErrorLog(ServerLog::indented(reply));
    const AccountsEnvelope envelope = accounts(reply);
    if (!envelope.success()) {
        errorMsg = envelope.message;
        return false;
    }
    if (resistance) {
        QMutexLocker lock(&g_pinResistancesLock);
        replacePinValues(g_pinResistances, sent);
    } else {
        QMutexLocker lock(&g_pinVoltagesLock);
        replacePinValues(g_pinVoltages, sent);
    }
    return true;
}

int CKolServer::currentDataQuery(const CurrentAnalysisRecord &filter, QList<CurrentAnalysisRecord> &own,
    QList<CurrentAnalysisRecord> &official, QList<CurrentAnalysisRecord> &others, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::currentDataQuery"));
    QJsonObject body;
    if (!filter.model.isEmpty())
        body.insert(QStringLiteral("model"), filter.model);
    if (!filter.abnormalNetwork.isEmpty())
        body.insert(QStringLiteral("abnormalNetwork"), filter.abnormalNetwork);
    const QString url = businessUrl(QStringLiteral("/api/v1/drawing_current_analysis_controller/query_list"));
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &answer) {
        return http.PostsAesTokenJson(proxy, url, indented(body), answer, TimeoutMs);
    });
    if (!reply)
        return -1;
    const BusinessEnvelope envelope = business(*reply);
    if (!envelope.success()) {
        msg = envelope.message;
        return -1;
    }
    const QJsonObject data = reply->value(QLatin1String("data")).toObject();
    const std::pair<const char *, QList<CurrentAnalysisRecord> *> lists[]
        = {{"userData", &own}, {"user0Data", &official}, {"user1Data", &others}};
    int index = 0;
    for (const auto &[key, list] : lists) {
        for (const QJsonValue &entry : data.value(QLatin1String(key)).toArray())
            list->append(curveFromJson(entry.toObject(), index++));
        std::stable_sort(list->begin(), list->end(),
            [](const CurrentAnalysisRecord &a, const CurrentAnalysisRecord &b) { return a.errorName < b.errorName; });
    }
    return int(own.size() + official.size() + others.size());
}

bool CKolServer::currentDataUpload(const CurrentAnalysisRecord &curve, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::currentDataUpload"));
    const QString url = businessUrl(QStringLiteral("/api/v1/drawing_current_analysis_controller/add"));
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &answer) {
        return http.PostCKolCurrentAnalysisData(proxy, url, curve, answer, msg, TimeoutMs);
    });
    if (!reply)
        return false;
    const BusinessEnvelope envelope = business(*reply);
    if (!envelope.success() && envelope.code != 1010)
        msg = envelope.message;
    return envelope.success();
}

void CKolServer::helpFiles(const QString &path, QStringList &names)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::helpFiles"));
    const QString url = accountsUrl(QStringLiteral("/api/v1/icar/menu?path=%1").arg(queryValue(path)));
    QString errorText;
    const auto reply = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &answer) {
        return http.postFormTokenInfo(proxy, url, {}, answer, errorText, TimeoutMs);
    });
    if (!reply)
        return;
    const AccountsEnvelope envelope = accounts(*reply);
    if (envelope.loginLost()) {
        loseLogin(true);
        return;
    }
    if (!envelope.success())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text(*reply, "data").toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        ServerLog::debug(QStringLiteral("解析失败：") + error.errorString());
        return;
    }
    if (!document.isArray()) {
        ServerLog::debug(QStringLiteral("不是合法的 JSON 数组"));
        return;
    }
    for (const QJsonValue &entry : document.array())
        names.append(entry.toObject().value(QLatin1String("name")).toString().remove(QStringLiteral(".pdfx")));
}
