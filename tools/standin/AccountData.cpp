// What users keep on the accounts host: feedback with pictures and pin values; and what they read
// there: the word bank and the manual's contents.
#include "Routes.h"

#include <QJsonArray>

#include <httplib.h>

namespace Standin {

namespace {

const QString BadRequestCode = QStringLiteral("1002");
const QString NoDataCode = QStringLiteral("1012");

constexpr int DefaultPageSize = 10;
constexpr int MaxPageSize = 100;

QString pictureSuffix(const QString &fileName)
{
    const QString suffix = fileName.section(u'.', -1).toLower();
    const bool plain = fileName.contains(u'.') && !suffix.isEmpty() && suffix.size() <= 5
        && std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
    return plain ? suffix : QStringLiteral("jpg");
}

Reply submitFeedback(Call &call)
{
    const QString title = call.text("title");
    if (title.trimmed().isEmpty())
        return accountsFail(call, BadRequestCode, Text::BadRequest);
    return withSessionUser(call, [&](User &user) {
        State &state = call.ctx.state;
        const int id = state.nextFeedbackId++;
        QJsonArray files;
        const auto pictures = call.request.files.equal_range("files");
        for (auto it = pictures.first; it != pictures.second; ++it) {
            const QString path = QStringLiteral("/uploads/feedback/%1-%2.%3")
                                     .arg(id)
                                     .arg(files.size() + 1)
                                     .arg(pictureSuffix(QString::fromStdString(it->second.filename)));
            state.uploads.insert(path,
                {QByteArray::fromStdString(it->second.content), QByteArray::fromStdString(it->second.content_type)});
            files.append(path);
        }
        Feedback report;
        report.userId = user.id;
        report.platform = call.text("platform");
        report.content = call.text("content");
        report.entry = {{"id", QString::number(id)}, {"nickname", user.nickname}, {"userName", user.contact},
            {"title", title}, {"files", files}, {"processStatus", 0}, {"statusDescription", QStringLiteral("处理中")},
            {"replyFeedback", QString()}, {"createTime", currentTimeText()}};
        state.feedback.append(report);
        return accountsOk(call, QJsonObject {{"id", QString::number(id)}});
    });
}

int pageValue(Call &call, const char *name, int fallback, int least, int most)
{
    bool ok = false;
    const int value = call.text(name).toInt(&ok);
    return ok && value >= least ? qMin(value, most) : fallback;
}

// Solved reports of every user; the keyword is looked for in the title and the content.
Reply solvedFeedback(Call &call)
{
    const QString keyword = call.text("keyword");
    const QString platform = call.text("platform");
    // Pages are numbered from 0.
    const int page = pageValue(call, "page", 0, 0, INT_MAX);
    const int size = pageValue(call, "size", DefaultPageSize, 1, MaxPageSize);
    return withSessionUser(call, [&](User &) {
        // The answered reports of the fixture, which stand for those of other users, come first.
        QList<Feedback> reports;
        for (const QJsonValue &value : fixtureList(call.ctx.state, "feedback")) {
            Feedback report;
            report.entry = value.toObject();
            report.platform = report.entry.take(QLatin1String("platform")).toString();
            report.content = report.entry.take(QLatin1String("content")).toString();
            reports.append(report);
        }
        reports += call.ctx.state.feedback;
        QList<QJsonObject> matching;
        for (const Feedback &report : std::as_const(reports)) {
            const QString title = report.entry.value(QLatin1String("title")).toString();
            if (report.entry.value(QLatin1String("processStatus")).toInt() == 1 && report.platform == platform
                && (title.contains(keyword, Qt::CaseInsensitive)
                    || report.content.contains(keyword, Qt::CaseInsensitive)))
                matching.append(report.entry);
        }
        const qsizetype first = qsizetype(page) * size;
        return accountsOk(call,
            QJsonObject {{"contents", toArray(matching.mid(first, size))}, {"total", int(matching.size())},
                {"page", page}, {"size", size}});
    });
}

// The user's own reports: status 0 those waiting, 1 those solved, any other value all of them.
Reply ownFeedback(Call &call)
{
    const int status = call.text("status").toInt();
    const QString platform = call.text("platform");
    return withSessionUser(call, [&](User &user) {
        QJsonArray mine;
        for (const Feedback &report : std::as_const(call.ctx.state.feedback)) {
            const int processStatus = report.entry.value(QLatin1String("processStatus")).toInt();
            if (report.userId == user.id && report.platform == platform
                && (status < 0 || status > 1 || processStatus == status))
                mine.append(report.entry);
        }
        return accountsOk(call, mine);
    });
}

// An entry of the word bank, with an address on this run's storage host.
QJsonObject wordBankEntry(const Context &ctx, QJsonObject entry)
{
    entry.insert("url", ctx.resolve(entry.value(QLatin1String("url")).toString()));
    return entry;
}

Reply wordBank(Call &call, bool byModel)
{
    const QString key = call.json().object().value(QLatin1String(byModel ? "model" : "series")).toString();
    return withSessionUser(call, [&](User &) {
        QJsonArray entries;
        for (const QJsonValue &entry : call.ctx.state.fixture.value(QLatin1String("wordBank")).toArray()) {
            if (entry[QLatin1String(byModel ? "model" : "series")].toString() == key)
                entries.append(wordBankEntry(call.ctx, entry.toObject()));
        }
        if (!byModel)
            return accountsOk(call, entries);
        if (entries.isEmpty())
            return accountsFail(call, NoDataCode, Text::NoData);
        return accountsOk(call, entries.first());
    });
}

// A batch of measured pin values; the session decides whose values they are.
Reply pinBatch(Call &call, int kind)
{
    const QJsonDocument batch = call.json();
    if (!batch.isArray())
        return accountsFail(call, BadRequestCode, Text::BadRequest);
    const QLatin1String valueKey(kind == 0 ? "pinR" : "pinV");
    return withSessionUser(call, [&](User &user) {
        State &state = call.ctx.state;
        QList<QJsonObject> &values = state.pinValues[kind];
        for (const QJsonValue &item : batch.array()) {
            const QJsonObject pin = item.toObject();
            QJsonObject stored {{"accountType", user.accountType}, {"createAccount", user.account()},
                {"model", pin.value(QLatin1String("model")).toString()},
                {"part", pin.value(QLatin1String("part")).toString()},
                {"pinNo", pin.value(QLatin1String("pinNo")).toString()}, {valueKey, pin.value(valueKey).toString()}};
            const auto same = std::find_if(values.begin(), values.end(), [&](const QJsonObject &old) {
                for (const char *key : {"createAccount", "model", "part", "pinNo"}) {
                    if (old.value(QLatin1String(key)) != stored.value(QLatin1String(key)))
                        return false;
                }
                return true;
            });
            if (same != values.end()) {
                stored.insert("id", same->value(QLatin1String("id")));
                *same = stored;
            } else {
                stored.insert("id", QString::number(values.size() + 1));
                values.append(stored);
            }
        }
        ++state.pinRevisions[kind];
        return accountsOk(call, {});
    });
}

// The documents under one folder of the vehicle manual; "data" is a text that holds JSON.
Reply manualMenu(Call &call)
{
    const QString path = call.text("path");
    return withSessionUser(call, [&](User &) {
        QJsonArray documents;
        const QJsonArray names
            = call.ctx.state.fixture.value(QLatin1String("helpMenu")).toObject().value(path).toArray();
        for (const QJsonValue &name : names)
            documents.append(QJsonObject {{"name", name.toString()}});
        return accountsOk(call, QString::fromUtf8(QJsonDocument(documents).toJson(QJsonDocument::Compact)));
    });
}

} // namespace

QList<Route> accountDataRoutes()
{
    const auto route = [](const char *method, const char *path, std::function<Reply(Call &)> handler) {
        return Route {Role::Accounts, method, QString::fromLatin1(path), Envelope::Accounts, std::move(handler)};
    };
    return {
        route("POST", "/api/v1/user/feedback/submit", submitFeedback),
        route("GET", "/api/v1/user/feedback/solved/list", solvedFeedback),
        route("GET", "/api/v1/user/feedback/list", ownFeedback),
        route("POST", "/api/v1/word/bank/query", [](Call &call) { return wordBank(call, true); }),
        route("POST", "/api/v1/word/bank/list", [](Call &call) { return wordBank(call, false); }),
        route("POST", "/api/v1/user/pin/createPinRBatch", [](Call &call) { return pinBatch(call, 0); }),
        route("POST", "/api/v1/user/pin/createPinVBatch", [](Call &call) { return pinBatch(call, 1); }),
        route("POST", "/api/v1/icar/menu", manualMenu),
    };
}

} // namespace Standin
