// Fault notes on the business host, with their pictures.
#include "Routes.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include <httplib.h>

namespace Standin {

namespace {

enum Code {
    Success = 1000,
    BadRequest = 1001,
    NotLoggedIn = 1002,
    NotAllowed = 1003,
    NoSuchRecord = 1004,
    Duplicate = 1010,
    PictureDamaged = 1011,
    AdminOnly = 1017,
};

constexpr int SignalChainNote = 10000;

const char *const TextKeys[] = {"series", "model", "remarkCode", "ticketCode", "descCn", "descEn"};
const char *const NumberKeys[] = {"remarkType", "offsetX", "offsetY"};

// The program sends "publicFlag" as a boolean when it adds or edits and as the number 1 when it
// shares; the services answer 1 or 0.
int flagValue(const QJsonValue &value)
{
    return value.isBool() ? int(value.toBool()) : int(value.toInt() == 1);
}

QSet<QString> objectsOf(const QJsonObject &note)
{
    QSet<QString> objects;
    for (const QJsonValue &object : note.value(QLatin1String("remarkObj")).toArray())
        objects.insert(object.toString());
    return objects;
}

void copyFields(const QJsonObject &from, QJsonObject &note)
{
    for (const char *key : TextKeys) {
        if (from.contains(QLatin1String(key)))
            note.insert(QLatin1String(key), from.value(QLatin1String(key)).toString());
    }
    for (const char *key : NumberKeys) {
        if (from.contains(QLatin1String(key)))
            note.insert(QLatin1String(key), from.value(QLatin1String(key)).toInt());
    }
    if (from.contains(QLatin1String("publicFlag")))
        note.insert("publicFlag", flagValue(from.value(QLatin1String("publicFlag"))));
    if (from.contains(QLatin1String("remarkObj")))
        note.insert("remarkObj", from.value(QLatin1String("remarkObj")).toArray());
}

QJsonObject *noteById(State &state, int id)
{
    for (QJsonObject &note : state.notes) {
        if (note.value(QLatin1String("remarkId")).toInt() == id)
            return &note;
    }
    return nullptr;
}

bool mayChange(const User &user, const QJsonObject &note)
{
    return user.accountType == 0 || note.value(QLatin1String("createAccount")).toString() == user.account();
}

// Runs body with the token's user and the note of the call's "remarkId", under the state lock.
Reply withNote(Call &call, int remarkId, const std::function<Reply(User &, QJsonObject &)> &body)
{
    std::lock_guard lock(call.ctx.state.mutex);
    User *user = tokenUser(call);
    if (!user)
        return businessFail(call, NotLoggedIn, Text::NotLoggedIn);
    QJsonObject *note = noteById(call.ctx.state, remarkId);
    if (!note)
        return businessFail(call, NoSuchRecord, Text::NoSuchRecord);
    if (!mayChange(*user, *note))
        return businessFail(call, NotAllowed, Text::NotAllowed);
    return body(*user, *note);
}

Reply addNote(Call &call)
{
    const QJsonObject request = call.json().object();
    std::lock_guard lock(call.ctx.state.mutex);
    State &state = call.ctx.state;
    User *user = tokenUser(call);
    if (!user)
        return businessFail(call, NotLoggedIn, Text::NotLoggedIn);
    if (request.value(QLatin1String("remarkType")).toInt() == SignalChainNote && user->accountType != 0)
        return businessFail(call, AdminOnly, Text::AdminOnly);
    QJsonObject note {{"createAccount", user->account()}, {"modifyAccount", user->account()},
        {"accountType", user->accountType}, {"publicFlag", 0}, {"checkFlag", 0}, {"picMD5", QString()},
        {"descJpgUrl", QString()}, {"remarkObj", QJsonArray()}, {"createTime", currentTimeText()}};
    for (const char *key : TextKeys)
        note.insert(QLatin1String(key), QString());
    for (const char *key : NumberKeys)
        note.insert(QLatin1String(key), 0);
    copyFields(request, note);
    for (const QJsonObject &old : std::as_const(state.notes)) {
        bool same = objectsOf(old) == objectsOf(note);
        for (const char *key : {"createAccount", "model", "remarkType", "remarkCode", "ticketCode", "descCn", "descEn"})
            same = same && old.value(QLatin1String(key)) == note.value(QLatin1String(key));
        if (same)
            return businessFail(call, Duplicate, Text::Duplicate);
    }
    const int id = state.nextNoteId++;
    note.insert("remarkId", id);
    state.notes.append(note);
    return businessOk(call, QJsonObject {{"remarkId", id}});
}

// One "files" part; its MD5 must be the query's "picMD5".
Reply attachPicture(Call &call)
{
    const auto part = call.request.files.find("files");
    if (part == call.request.files.end())
        return businessFail(call, BadRequest, Text::BadRequest);
    const QByteArray content = QByteArray::fromStdString(part->second.content);
    const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex().toUpper();
    if (call.param("picMD5").toUpper() != digest)
        return businessFail(call, PictureDamaged, Text::PictureDamaged);
    return withNote(call, call.text("remarkId").toInt(), [&](User &user, QJsonObject &note) {
        const QString suffix
            = QString::fromStdString(part->second.filename).endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
            ? QStringLiteral("png")
            : QStringLiteral("jpg");
        const QString path = QStringLiteral("/uploads/remarkPictures/%1-%2.%3")
                                 .arg(note.value(QLatin1String("remarkId")).toInt())
                                 .arg(QString::fromLatin1(digest), suffix);
        call.ctx.state.uploads.insert(path, {content, QByteArrayLiteral("image/") + suffix.toLatin1()});
        note.insert("picMD5", QString::fromLatin1(digest));
        note.insert("descJpgUrl", call.ctx.url(Role::Files, path));
        note.insert("modifyAccount", user.account());
        return businessOk(call, {});
    });
}

Reply modifyNote(Call &call)
{
    if (call.request.is_multipart_form_data())
        return attachPicture(call);
    const QJsonObject request = call.json().object();
    return withNote(call, request.value(QLatin1String("remarkId")).toInt(), [&](User &user, QJsonObject &note) {
        copyFields(request, note);
        note.insert("modifyAccount", user.account());
        return businessOk(call, {});
    });
}

Reply deleteNote(Call &call)
{
    const int id = call.json().object().value(QLatin1String("remarkId")).toInt();
    return withNote(call, id, [&](User &, QJsonObject &note) {
        State &state = call.ctx.state;
        const QString picture = QUrl(note.value(QLatin1String("descJpgUrl")).toString()).path();
        state.uploads.remove(picture);
        state.notes.removeIf([id](const QJsonObject &n) { return n.value(QLatin1String("remarkId")).toInt() == id; });
        return businessOk(call, {});
    });
}

// Feedback on someone's note: kept beside the note, never sent back.
Reply noteFeedback(Call &call)
{
    const QJsonObject request = call.json().object();
    std::lock_guard lock(call.ctx.state.mutex);
    State &state = call.ctx.state;
    User *user = tokenUser(call);
    if (!user)
        return businessFail(call, NotLoggedIn, Text::NotLoggedIn);
    if (!noteById(state, request.value(QLatin1String("remarkId")).toInt()))
        return businessFail(call, NoSuchRecord, Text::NoSuchRecord);
    if (request.value(QLatin1String("feedback")).toString().trimmed().isEmpty())
        return businessFail(call, BadRequest, Text::BadRequest);
    QJsonObject stored = request;
    stored.insert("createAccount", user->account());
    state.noteFeedback.append(stored);
    return businessOk(call, {});
}

bool matches(const QJsonObject &note, const QJsonObject &filter)
{
    for (const char *key : {"model", "ticketCode"}) {
        const QString wanted = filter.value(QLatin1String(key)).toString();
        if (!wanted.isEmpty() && note.value(QLatin1String(key)).toString() != wanted)
            return false;
    }
    const QString desc = filter.value(QLatin1String("desc")).toString();
    if (!desc.isEmpty() && !note.value(QLatin1String("descCn")).toString().contains(desc, Qt::CaseInsensitive)
        && !note.value(QLatin1String("descEn")).toString().contains(desc, Qt::CaseInsensitive))
        return false;
    const int type = filter.value(QLatin1String("remarkType")).toInt();
    if (type > 0 && note.value(QLatin1String("remarkType")).toInt() != type)
        return false;
    const QSet<QString> wanted = objectsOf(filter);
    return wanted.isEmpty() || wanted.intersects(objectsOf(note));
}

// Administrators' notes go to "user0Data"; users' notes to "user2Data": the caller's own and the
// shared ones of others.
Reply queryNotes(Call &call)
{
    const QJsonObject filter = call.json().object();
    std::lock_guard lock(call.ctx.state.mutex);
    const User *user = tokenUser(call);
    const bool own = filter.value(QLatin1String("isMeRemark")).toBool(true);
    QJsonArray administrators;
    QJsonArray users;
    for (const QJsonObject &note : std::as_const(call.ctx.state.notes)) {
        if (!matches(note, filter))
            continue;
        const bool mine = user && note.value(QLatin1String("createAccount")).toString() == user->account();
        if (note.value(QLatin1String("accountType")).toInt() == 0)
            administrators.append(note);
        else if ((mine && own) || (!mine && note.value(QLatin1String("publicFlag")).toInt() == 1))
            users.append(note);
    }
    return businessOk(call, QJsonObject {{"user0Data", administrators}, {"user2Data", users}});
}

} // namespace

Reply businessOk(Call &call, const QJsonValue &data)
{
    return Reply::json(businessReply(Success, call.say(Text::Done), data));
}

Reply businessFail(Call &call, int code, Text text)
{
    return Reply::json(businessReply(code, call.say(text)));
}

User *tokenUser(Call &call)
{
    return call.ctx.state.userByToken(call.header("token"), call.ctx.config.tokenKey);
}

QJsonArray fixtureList(const State &state, const char *key)
{
    return state.fixture.value(QLatin1String(key)).toArray();
}

QList<Route> businessRoutes()
{
    const auto post = [](const char *name, std::function<Reply(Call &)> handler) {
        return Route {Role::Business, "POST", QStringLiteral("/api/v1/drawing_fault_remark_controller/") + name,
            Envelope::Business, std::move(handler)};
    };
    QList<Route> routes {
        post("add", addNote),
        post("modify", modifyNote),
        post("delete", deleteNote),
        post("feedback_add", noteFeedback),
        post("query_list", queryNotes),
    };
    routes.append(businessDataRoutes());
    return routes;
}

} // namespace Standin
