#include "server/rest/CKolServer.h"

#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/TextUtils.h"
#include "core/base/Log.h"
#include "core/text/JsonNumbers.h"
#include "datafiles/DrawingInfo.h"
#include "server/rest/ServerCall.h"

#include <QJsonArray>

using namespace ServerCall;

namespace {

QString remarkUrl(const QString &operation)
{
    return businessUrl(QStringLiteral("/api/v1/drawing_fault_remark_controller/") + operation);
}

// Posts the body and hands back the answered reply (already logged).
std::optional<QJsonObject> postRemark(const QString &url, const QJsonObject &body)
{
    return call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &reply) {
        return http.PostsAesTokenJson(proxy, url, indented(body), reply, TimeoutMs);
    });
}

QJsonArray stringArray(const QStringList &texts)
{
    QJsonArray array;
    for (const QString &text : texts)
        array.append(text);
    return array;
}

// The remarks of one reply array that pass the test, appended in order.
template<typename Keep> void appendRemarks(QList<FaultRemark> &out, const QJsonArray &array, Keep keep)
{
    for (const QJsonValue &entry : array) {
        const std::optional<FaultRemark> remark = CKolServer::remarkFromJson(entry);
        if (remark && keep(*remark))
            out.append(*remark);
    }
}

bool passes(const FaultRemark &remark, const FaultRemark &filter)
{
    if (!filter.ticketCode.isEmpty()) {
        // A note carries up to three tags; it answers the query of each of them.
        const bool tagged
            = remark.ticketCode == filter.ticketCode || splitTicketCode(remark.ticketCode).contains(filter.ticketCode);
        if (!tagged || (!filter.model.isEmpty() && remark.model != filter.model))
            return false;
    } else if (remark.remarkType != filter.remarkType || (!filter.model.isEmpty() && remark.model != filter.model)
        || (!filter.descCn.isEmpty() && !remark.descCn.contains(filter.descCn))) {
        return false;
    }
    if (filter.remarkObj.isEmpty())
        return true;
    return std::any_of(filter.remarkObj.cbegin(), filter.remarkObj.cend(),
        [&](const QString &object) { return remark.remarkObj.contains(object); });
}

void filterRemarks(QList<FaultRemark> &out, const QList<FaultRemark> &source, const FaultRemark &filter)
{
    for (const FaultRemark &remark : source) {
        if (passes(remark, filter))
            out.append(remark);
    }
}

// Remarks held for the whole run; what should fill the list is not settled.
QList<FaultRemark> g_heldRemarks;

// The remark's own fields that an edit and an add send alike.
void putRemarkFields(QJsonObject &body, const FaultRemark &remark)
{
    body.insert(QStringLiteral("accountType"), remark.accountType);
    body.insert(QStringLiteral("remarkType"), remark.remarkType);
    body.insert(QStringLiteral("publicFlag"), remark.publicFlag);
    body.insert(QStringLiteral("series"), remark.series);
    body.insert(QStringLiteral("model"), remark.model);
    body.insert(QStringLiteral("remarkCode"), remark.remarkCode);
    body.insert(QStringLiteral("ticketCode"), remark.ticketCode);
    body.insert(QStringLiteral("descCn"), remark.descCn);
    body.insert(QStringLiteral("descEn"), remark.descEn);
}

QString addRefusal(int code, const FaultRemark &remark, const QString &serverMessage)
{
    switch (code) {
    case 1017:
        return remark.remarkType == FaultRemark::SignalChainNote
            ? CKolServer::tr("未开放：信号链故障备注仅限管理员添加")
            : CKolServer::tr("未开放：该功能或数据的故障备注仅限管理员添加");
    case 1010:
        return CKolServer::tr("请勿重复提交，如需修改备注内容，请在信号链功能内修改");
    default:
        return serverMessage;
    }
}

// The lists that a remark query answers; none, with the server's message where it gives one, on a failure.
std::optional<QJsonObject> queryRemarks(const QJsonObject &body, QString &msg)
{
    const auto reply = postRemark(remarkUrl(QStringLiteral("query_list")), body);
    if (!reply)
        return std::nullopt;
    const BusinessEnvelope envelope = business(*reply);
    if (!envelope.success()) {
        msg = envelope.message;
        return std::nullopt;
    }
    return reply->value(QLatin1String("data")).toObject();
}

} // namespace

bool CKolServer::FaultRemarkDelete(int remarkId)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::FaultRemarkDelete"));
    const auto reply = postRemark(remarkUrl(QStringLiteral("delete")),
        {{QStringLiteral("accountType"), CKolFunction::loginInfo.accountType}, {QStringLiteral("remarkId"), remarkId}});
    return reply && business(*reply).success();
}

bool CKolServer::FaultRemarkFeedToServer(int remarkId, const QString &feedback, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::FaultRemarkFeedToServer"));
    const bool vehicle = CKolFunction::getEdition() == CKolFunction::VehicleEdition;
    const auto reply = postRemark(remarkUrl(QStringLiteral("feedback_add")),
        {{QStringLiteral("accountType"), CKolFunction::loginInfo.accountType}, {QStringLiteral("remarkId"), remarkId},
            {QStringLiteral("feedback"), feedback},
            {QStringLiteral("platform"), vehicle ? QStringLiteral("1") : QStringLiteral("0")}});
    if (!reply) {
        msg = tr("备注反馈提交失败：请检查网络是否正常");
        return false;
    }
    const BusinessEnvelope envelope = business(*reply);
    if (!envelope.success())
        msg = envelope.message;
    return envelope.success();
}

bool CKolServer::FaultRemarkShare(int remarkId)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::FaultRemarkShare"));
    const auto reply = postRemark(remarkUrl(QStringLiteral("modify")),
        {{QStringLiteral("accountType"), CKolFunction::loginInfo.accountType}, {QStringLiteral("remarkId"), remarkId},
            {QStringLiteral("publicFlag"), 1}});
    return reply && business(*reply).success();
}

bool CKolServer::FaultRemarkModify(FaultRemark &remark)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::FaultRemarkModify"));
    QJsonObject body;
    putRemarkFields(body, remark);
    body.insert(QStringLiteral("remarkId"), remark.remarkId);
    CKolFunction::sendErrorLog(QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
    const auto reply = postRemark(remarkUrl(QStringLiteral("modify")), body);
    return reply && business(*reply).success();
}

void CKolServer::FaultRemarkModifyPos(const QString &creator, int creatorAccountType, int x, int y, int remarkId)
{
    const LoginInfo &info = CKolFunction::loginInfo;
    const bool permitted = creator == info.userId || (creatorAccountType == 0 && info.accountType == 0);
    if (!permitted) {
        CKolFunction::sendErrorLog(QStringLiteral("FaultRemarkModify jump"));
        return;
    }
    const QJsonObject body {{QStringLiteral("offsetX"), x}, {QStringLiteral("offsetY"), y},
        {QStringLiteral("remarkId"), remarkId}, {QStringLiteral("accountType"), info.accountType}};
    CKolFunction::sendErrorLog(QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
    const QString url = remarkUrl(QStringLiteral("modify"));
    QJsonObject reply;
    Http http;
    http.PostsAesTokenJson(ServerCall::proxy(), url, indented(body), reply, TimeoutMs);
    ServerLog::reply(url, reply);
}

CKolServer::RemarkAdded CKolServer::FaultRemarkToServer(FaultRemark &remark, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::FaultRemarkToServer"));
    if (remark.descCn.isEmpty() && remark.descEn.isEmpty())
        remark.descCn = tr("故障描述未录入");
    QJsonObject body;
    putRemarkFields(body, remark);
    body.insert(QStringLiteral("offsetX"), remark.offsetX);
    body.insert(QStringLiteral("offsetY"), remark.offsetY);
    if (!remark.remarkObj.isEmpty())
        body.insert(QStringLiteral("remarkObj"), stringArray(remark.remarkObj));
    const auto reply = postRemark(remarkUrl(QStringLiteral("add")), body);
    if (!reply)
        return RemarkAdded::Failed;
    CKolFunction::sendErrorLog(QString::fromUtf8(indented(body)));
    const BusinessEnvelope envelope = business(*reply);
    if (!envelope.success()) {
        msg = addRefusal(envelope.code, remark, envelope.message);
        return RemarkAdded::Failed;
    }
    remark.remarkId
        = CKolFunction::jsonInt(reply->value(QLatin1String("data")).toObject().value(QLatin1String("remarkId")))
              .value_or(0);
    if (remark.picPaths.isEmpty())
        return RemarkAdded::Stored;
    return FaultRemarkPicture(remark, msg) ? RemarkAdded::Stored : RemarkAdded::StoredWithoutPicture;
}

bool CKolServer::FaultRemarkPicture(const FaultRemark &remark, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::FaultRemarkPicture"));
    if (remark.picPaths.isEmpty())
        return true;
    const QString picture = remark.picPaths.first();
    const QString url = remarkUrl(QStringLiteral("modify?remarkId=%1&accountType=%2&picMD5=%3")
                                      .arg(QString::number(remark.remarkId), QString::number(remark.accountType),
                                          CKolFunction::md5OfFile(picture)));
    QString uploadError;
    const auto upload = call(url, [&](Http &http, const ServerProxyInfo &proxy, QJsonObject &out) {
        return http.PostsAesTokenJsonForImageFile(proxy, url, picture, out, uploadError, TimeoutMs);
    });
    if (!upload) {
        msg = uploadError;
        return false;
    }
    const BusinessEnvelope uploaded = business(*upload);
    msg = uploaded.message;
    return uploaded.success();
}

bool CKolServer::FaultRemarkFromServer(QList<FaultRemark> &out, const FaultRemark &filter, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::FaultRemarkFromServer"));
    if (!filter.queryServer)
        return FaultRemarkFromServerLocal(out, filter);
    QJsonObject body;
    if (!filter.model.isEmpty())
        body.insert(QStringLiteral("model"), filter.model);
    body.insert(QStringLiteral("isMeRemark"), true);
    if (!filter.ticketCode.isEmpty())
        body.insert(QStringLiteral("ticketCode"), filter.ticketCode);
    if (!filter.descCn.isEmpty())
        body.insert(QStringLiteral("desc"), filter.descCn);
    if (filter.remarkType > 0)
        body.insert(QStringLiteral("remarkType"), filter.remarkType);
    if (!filter.remarkObj.isEmpty())
        body.insert(QStringLiteral("remarkObj"), stringArray(filter.remarkObj));
    const std::optional<QJsonObject> found = queryRemarks(body, msg);
    if (!found)
        return false;
    const QJsonObject &data = *found;
    const auto all = [](const FaultRemark &) { return true; };
    appendRemarks(out, data.value(QLatin1String("user0Data")).toArray(), all);
    appendRemarks(out, data.value(QLatin1String("user2Data")).toArray(), all);
    return true;
}

bool CKolServer::FaultRemarkFromServerRealTime(QList<FaultRemark> &out, const FaultRemark &filter, QString &msg)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::FaultRemarkFromServerRealTime"));
    QJsonObject body;
    if (!filter.model.isEmpty())
        body.insert(QStringLiteral("model"), filter.model);
    const std::optional<QJsonObject> found = queryRemarks(body, msg);
    if (!found)
        return false;
    const QJsonObject &data = *found;
    const QString account = CKolFunction::loginInfo.userId;
    appendRemarks(out, data.value(QLatin1String("user0Data")).toArray(),
        [](const FaultRemark &remark) { return remark.accountType == 0; });
    appendRemarks(out, data.value(QLatin1String("user2Data")).toArray(),
        [&](const FaultRemark &remark) { return remark.createAccount == account; });
    return true;
}

std::optional<FaultRemark> CKolServer::remarkFromJson(const QJsonValue &entry)
{
    if (!entry.isObject())
        return std::nullopt;
    const QJsonObject object = entry.toObject();
    bool readable = true;
    const auto text = [&](const char *key) { return object.value(QLatin1String(key)).toString(); };
    // A missing number reads 0, as it always has; one that is there but cannot be read spoils the entry.
    const auto number = [&](const char *key) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return 0;
        const std::optional<int> read = CKolFunction::jsonInt(value);
        readable = readable && read;
        return read.value_or(0);
    };
    const auto flag = [&](const char *key) {
        const QJsonValue value = object.value(QLatin1String(key));
        return value.isBool() ? int(value.toBool()) : number(key);
    };
    FaultRemark remark;
    remark.remarkId = number("remarkId");
    remark.offsetX = number("offsetX");
    remark.offsetY = number("offsetY");
    remark.accountType = number("accountType");
    remark.remarkType = number("remarkType");
    remark.publicFlag = flag("publicFlag") == 1;
    remark.checkFlag = flag("checkFlag") != 0;
    if (!readable)
        return std::nullopt;
    remark.createAccount = text("createAccount");
    remark.modifyAccount = text("modifyAccount");
    remark.series = text("series");
    remark.model = text("model");
    remark.remarkCode = text("remarkCode");
    remark.ticketCode = text("ticketCode");
    remark.descCn = text("descCn");
    remark.descEn = text("descEn");
    remark.picMD5 = text("picMD5");
    remark.descJpgUrl = text("descJpgUrl");
    for (const QJsonValue &item : object.value(QLatin1String("remarkObj")).toArray())
        remark.remarkObj.append(item.toString());
    remark.ticketCodes = splitTicketCode(remark.ticketCode);
    return remark;
}

bool CKolServer::FaultRemarkFromIndex(QList<FaultRemark> &out, const FaultRemark &filter, int drawingIndex)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::FaultRemarkFromIndex"));
    filterRemarks(out, CKolFunction::nodeInfos.at(size_t(drawingIndex)).faultRemarks, filter);
    return true;
}

bool CKolServer::FaultRemarkFromServerLocal(QList<FaultRemark> &out, const FaultRemark &filter)
{
    const FunctionTrace trace(QStringLiteral("CKolServer::FaultRemarkFromServerLocal"));
    filterRemarks(out, g_heldRemarks, filter);
    return true;
}
