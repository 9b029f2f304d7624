// The rest of the business host: boot-current curves, function annotations, the part search,
// usage records, the authenticity query and the instrument configuration calls.
#include "Routes.h"

#include "core/base/DataPath.h"

#include <QJsonArray>

#include <httplib.h>

namespace Standin {

namespace {

enum Code {
    BadRequest = 1001,
    NotLoggedIn = 1002,
    Duplicate = 1010,
    UnknownCode = 1005,
};

constexpr int DefaultPartPageSize = 200;

const char *const CurveTexts[] = {"model", "abnormalIc", "characteristicValue", "currentData", "abnormalNetwork",
    "abnormalDevice", "errorDesc", "errorName", "errorType", "series"};

bool curveMatches(const QJsonObject &curve, const QJsonObject &filter)
{
    for (const char *key : {"model", "abnormalNetwork"}) {
        const QString wanted = filter.value(QLatin1String(key)).toString();
        if (!wanted.isEmpty() && curve.value(QLatin1String(key)).toString() != wanted)
            return false;
    }
    return true;
}

// "userData" the caller's own curves, "user0Data" the official ones, "user1Data" other users'.
Reply queryCurves(Call &call)
{
    const QJsonObject filter = call.json().object();
    std::lock_guard lock(call.ctx.state.mutex);
    const User *user = tokenUser(call);
    QJsonArray own;
    QJsonArray official;
    QJsonArray others;
    for (const QJsonValue &curve : fixtureList(call.ctx.state, "curves")) {
        if (curveMatches(curve.toObject(), filter))
            official.append(curve);
    }
    for (const QJsonObject &curve : std::as_const(call.ctx.state.curves)) {
        if (!curveMatches(curve, filter))
            continue;
        (user && curve.value(QLatin1String("userId")).toString() == user->account() ? own : others).append(curve);
    }
    return businessOk(call, QJsonObject {{"userData", own}, {"user0Data", official}, {"user1Data", others}});
}

// A curve with its recording, which the file host then serves under "/uploads/drawingCurrentData/".
Reply addCurve(Call &call)
{
    const auto file = call.request.files.find("file");
    const QString fileName
        = file == call.request.files.end() ? QString() : QString::fromStdString(file->second.filename);
    if (!isPlainFileName(fileName))
        return businessFail(call, BadRequest, Text::BadRequest);
    std::lock_guard lock(call.ctx.state.mutex);
    State &state = call.ctx.state;
    User *user = tokenUser(call);
    if (!user)
        return businessFail(call, NotLoggedIn, Text::NotLoggedIn);
    for (const QJsonObject &old : std::as_const(state.curves)) {
        if (old.value(QLatin1String("userId")).toString() == user->account()
            && old.value(QLatin1String("model")).toString() == call.text("model")
            && old.value(QLatin1String("errorName")).toString() == call.text("errorName"))
            return businessFail(call, Duplicate, Text::Duplicate);
    }
    const int id = state.nextCurveId++;
    const QString folder = QStringLiteral("/uploads/drawingCurrentData/");
    QString stored = fileName;
    if (state.uploads.contains(folder + stored)) {
        const qsizetype dot = stored.lastIndexOf(u'.');
        stored.insert(dot < 0 ? stored.size() : dot, QStringLiteral("-%1").arg(id));
    }
    state.uploads.insert(
        folder + stored, {QByteArray::fromStdString(file->second.content), "application/octet-stream"});
    QJsonObject curve {{"errorId", QString::number(id)}, {"userId", user->account()}, {"fileName", stored},
        {"userType", call.text("userType").toInt()}, {"intervalTime", call.text("intervalTime").toInt()}};
    for (const char *key : CurveTexts)
        curve.insert(QLatin1String(key), call.text(key));
    state.curves.append(curve);
    return businessOk(call, QJsonObject {{"errorId", QString::number(id)}});
}

// Function annotations are written, never read back; the same note code replaces the old text.
Reply addAnnotation(Call &call)
{
    QJsonObject note = call.json().object();
    std::lock_guard lock(call.ctx.state.mutex);
    State &state = call.ctx.state;
    User *user = tokenUser(call);
    if (!user)
        return businessFail(call, NotLoggedIn, Text::NotLoggedIn);
    const QString code = note.value(QLatin1String("noteCode")).toString();
    if (code.isEmpty())
        return businessFail(call, BadRequest, Text::BadRequest);
    note.insert("createAccount", user->account());
    state.functionNotes.removeIf(
        [&](const QJsonObject &old) { return old.value(QLatin1String("noteCode")).toString() == code; });
    state.functionNotes.append(note);
    return businessOk(call, {});
}

QString comparable(const QJsonValue &value)
{
    return value.toVariant().toString().trimmed();
}

bool partMatches(const QJsonObject &part, const QJsonObject &query)
{
    if (part.value(QLatin1String("deviceType")).toInt() != query.value(QLatin1String("deviceType")).toInt())
        return false;
    for (const char *key : {"series", "model", "resistance", "capacityValue", "withstandVoltage", "senseValue",
             "current", "padNumber", "rate", "resistanceType", "ecType"}) {
        const QString wanted = comparable(query.value(QLatin1String(key)));
        if (!wanted.isEmpty() && comparable(part.value(QLatin1String(key))).compare(wanted, Qt::CaseInsensitive) != 0)
            return false;
    }
    const QString specs = comparable(query.value(QLatin1String("specs")));
    return specs.isEmpty() || comparable(part.value(QLatin1String("specs"))).contains(specs, Qt::CaseInsensitive);
}

// One page of the fixture's part specifications; an entry's "userType" picks its list: 0 the
// official "user0Data", 1 the contributors' "user1Data", any other the user's own "userData". An entry
// with a "platform" belongs to the drawings of that edition and reaches only an account logged in from it.
Reply queryParts(Call &call)
{
    const QJsonObject query = call.json().object();
    const int size = qMax(1, query.value(QLatin1String("size")).toInt(DefaultPartPageSize));
    const int page = qMax(1, query.value(QLatin1String("page")).toInt(1));
    std::lock_guard lock(call.ctx.state.mutex);
    const User *user = tokenUser(call);
    const QString platform = user ? user->platform : QString();
    QList<QJsonObject> matching;
    for (const QJsonValue &value : fixtureList(call.ctx.state, "partSpecs")) {
        QJsonObject part = value.toObject();
        const QString edition = part.take(QLatin1String("platform")).toString();
        if ((edition.isEmpty() || platform.isEmpty() || edition == platform) && partMatches(part, query))
            matching.append(part);
    }
    QJsonArray lists[3];
    for (const QJsonObject &part : matching.mid(qsizetype(page - 1) * size, size)) {
        const int userType = part.value(QLatin1String("userType")).toInt();
        lists[userType == 0 ? 1 : userType == 1 ? 2 : 0].append(part);
    }
    const int total = int(matching.size());
    return businessOk(call,
        QJsonObject {{"userData", lists[0]}, {"user0Data", lists[1]}, {"user1Data", lists[2]}, {"total", total},
            {"per_page", size}, {"current_page", page}, {"last_page", qMax(1, (total + size - 1) / size)}});
}

// Codes of the fixture's "authenticityCodes" are genuine; each query counts.
Reply authenticity(Call &call)
{
    const QString code = call.json().object().value(QLatin1String("code")).toString().trimmed();
    std::lock_guard lock(call.ctx.state.mutex);
    State &state = call.ctx.state;
    if (code.isEmpty() || !fixtureList(state, "authenticityCodes").contains(code))
        return businessFail(call, UnknownCode, Text::UnknownCode);
    auto &[firstTime, count] = state.authenticityQueries[code];
    if (count++ == 0)
        firstTime = currentTimeText();
    return businessOk(call, QJsonObject {{"queryTime", firstTime}, {"count", count}});
}

Reply usage(Call &call)
{
    if (!call.json().isObject())
        return businessFail(call, BadRequest, Text::BadRequest);
    return businessOk(call, {});
}

Reply deviceOptions(Call &call)
{
    std::lock_guard lock(call.ctx.state.mutex);
    return Reply::json(instrumentReply(1000, call.say(Text::Done), fixtureList(call.ctx.state, "deviceOptions")));
}

// The fixture's configuration files that were asked for (all of them for an empty body), with
// their addresses on this run's storage host.
Reply configFiles(Call &call)
{
    const QJsonArray names = call.json().object().value(QLatin1String("fileName")).toArray();
    std::lock_guard lock(call.ctx.state.mutex);
    QJsonArray files;
    for (const QJsonValue &value : fixtureList(call.ctx.state, "configFiles")) {
        QJsonObject file = value.toObject();
        if (!call.request.body.empty() && !names.contains(file.value(QLatin1String("fileName"))))
            continue;
        file.insert("url", call.ctx.resolve(file.value(QLatin1String("url")).toString()));
        QJsonArray versions;
        for (const QJsonValue &entry : file.value(QLatin1String("list")).toArray()) {
            QJsonObject version = entry.toObject();
            version.insert("url", call.ctx.resolve(version.value(QLatin1String("url")).toString()));
            versions.append(version);
        }
        file.insert("list", versions);
        files.append(file);
    }
    return Reply::json(instrumentReply(1000, call.say(Text::Done), files));
}

} // namespace

QList<Route> businessDataRoutes()
{
    const auto post
        = [](const char *path, std::function<Reply(Call &)> handler, Envelope envelope = Envelope::Business) {
              return Route {Role::Business, "POST", QString::fromLatin1(path), envelope, std::move(handler)};
          };
    return {
        post("/api/v1/drawing_current_analysis_controller/query_list", queryCurves),
        post("/api/v1/drawing_current_analysis_controller/add", addCurve),
        post("/api/v1/drawing_function_note_controller/add", addAnnotation),
        post("/api/v1/drawing_device_specs_controller/query_specs_list", queryParts),
        post("/api/v1/drawing_usage_log_controller/add", usage),
        post("/api/v1/anti_counterfeit_controller/query", authenticity),
        post("/api/v1/orvell_option_controller/query", deviceOptions, Envelope::Instrument),
        post("/api/v1/orvell_config_file_new_controller/query", configFiles, Envelope::Instrument),
    };
}

} // namespace Standin
