// Downloads from the content folder and of what users uploaded, the forum pages and the shop links.
#include "Routes.h"

#include "core/base/DataPath.h"

#include <QJsonArray>

#include <httplib.h>

namespace Standin {

namespace {

const QString CommonFiles = QStringLiteral("/api/v1/universal/file/common/");
const QString ShopLinks = QStringLiteral("/api/v1/drawing_external_links_controller/");

// The pin value files hold what users uploaded during this run.
std::optional<QByteArray> pinFile(Context &ctx, const QString &name)
{
    const int kind = name == QLatin1String("pinRFile.json") ? 0 : name == QLatin1String("pinVFile.json") ? 1 : -1;
    if (kind < 0)
        return std::nullopt;
    std::lock_guard lock(ctx.state.mutex);
    return QJsonDocument(toArray(ctx.state.pinValues[kind])).toJson(QJsonDocument::Compact);
}

Reply namedFile(Context &ctx, const QString &name)
{
    if (const auto generated = pinFile(ctx, name))
        return Reply::bytes(*generated, "application/json");
    if (!isPlainFileName(name))
        return Reply::httpStatus(404);
    const auto path = ctx.contentFile(name);
    return path ? Reply::file(*path) : Reply::httpStatus(404);
}

Reply commonFile(Call &call)
{
    return namedFile(call.ctx, QString::fromStdString(call.request.path).mid(CommonFiles.size()));
}

Reply cdnFile(Call &call)
{
    const QString name = call.text("filename");
    Reply reply = namedFile(call.ctx, name);
    if (reply.status == 200 && name.endsWith(QLatin1String(".exe"))) {
        std::lock_guard lock(call.ctx.state.mutex);
        call.ctx.state.fetchedPrograms.insert(name);
    }
    return reply;
}

QString page(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body><h1>%1</h1>%2</body></html>\n")
        .arg(title.toHtmlEscaped(), body);
}

// A manual of the help menu lies at its place in the menu ("特斯拉/Model 3/Model 3.pdfx" for the document
// "Model 3.pdfx" of the folder "特斯拉\Model 3"), as the program asks for it; the content folder may hold it
// only at its top, where the program's data folder keeps it.
std::optional<QString> manualFile(Context &ctx, const QString &path)
{
    const QString name = path.section(u'/', -1);
    QString folder = path.section(u'/', 0, -2).mid(1);
    folder.replace(u'/', u'\\');
    {
        std::lock_guard lock(ctx.state.mutex);
        const QJsonArray names = ctx.state.fixture.value(QLatin1String("helpMenu")).toObject().value(folder).toArray();
        if (folder.isEmpty() || !names.contains(QJsonValue(name)))
            return std::nullopt;
    }
    return isPlainFileName(name) ? ctx.contentFile(name) : std::nullopt;
}

// "/" answers the network probe; any other path is a file under the content folder.
Reply storageFile(Call &call)
{
    const QString path = QString::fromStdString(call.request.path);
    if (path == QLatin1String("/"))
        return Reply::html(page(QStringLiteral("KLV Drawing stand-in"), QString()));
    auto file = call.ctx.contentFile(path);
    if (!file)
        file = manualFile(call.ctx, path);
    return file ? Reply::file(*file) : Reply::httpStatus(404);
}

Reply uploaded(Call &call)
{
    const QString path = QString::fromStdString(call.request.path);
    {
        std::lock_guard lock(call.ctx.state.mutex);
        const auto found = call.ctx.state.uploads.constFind(path);
        if (found != call.ctx.state.uploads.cend())
            return Reply::bytes(found->content, found->contentType);
    }
    const auto file = call.ctx.contentFile(path);
    return file ? Reply::file(*file) : Reply::httpStatus(404);
}

Reply shopLink(Call &call)
{
    const QString shop = QString::fromStdString(call.request.path).mid(ShopLinks.size());
    const QString body = QStringLiteral("<p>%1</p><p>%2</p>")
                             .arg(call.text("model").toHtmlEscaped(), call.text("userId").toHtmlEscaped());
    return Reply::html(page(shop, body));
}

// The forum, over plain HTTP: the visitors' home, and the sections that a logged-in user opens
// with the login's authorisation value as "token".
Reply forumHome(Call &)
{
    return Reply::html(page(QStringLiteral("维修社区 Repair community"),
        QStringLiteral(
            "<p>欢迎访问。登录后可查看案例与问答。</p><p>Welcome. Log in to read the cases and questions.</p>")));
}

Reply forumSection(Call &call)
{
    const QString section = call.text("path");
    const QString model = call.text("model");
    QString nickname;
    {
        std::lock_guard lock(call.ctx.state.mutex);
        bool superseded = false;
        if (const User *user = call.ctx.state.userBySession(call.text("token"), &superseded))
            nickname = user->nickname;
    }
    if (nickname.isEmpty())
        return forumHome(call);
    const QString title = section == QLatin1String("case") ? QStringLiteral("维修案例 Repair cases")
        : section == QLatin1String("ask")                  ? QStringLiteral("维修问答 Questions")
                                                           : QStringLiteral("维修社区 Repair community");
    QString body = QStringLiteral("<p>%1</p>").arg(nickname.toHtmlEscaped());
    if (!model.isEmpty())
        body += QStringLiteral("<p>%1</p>").arg(model.toHtmlEscaped());
    // The fixture's posts of the model in the section, newest first as the fixture lists them.
    QString posts;
    {
        std::lock_guard lock(call.ctx.state.mutex);
        for (const QJsonValue &value : fixtureList(call.ctx.state, "forum")) {
            const QJsonObject post = value.toObject();
            if (post.value(QLatin1String("model")).toString() != model
                || post.value(QLatin1String("section")).toString() != section)
                continue;
            posts += QStringLiteral("<li><h3>%1</h3><p>%2</p><p><small>%3 %4</small></p></li>")
                         .arg(post.value(QLatin1String("title")).toString().toHtmlEscaped(),
                             post.value(QLatin1String("text")).toString().toHtmlEscaped(),
                             post.value(QLatin1String("author")).toString().toHtmlEscaped(),
                             post.value(QLatin1String("createTime")).toString().toHtmlEscaped());
        }
    }
    body += posts.isEmpty() ? QStringLiteral("<p>暂无内容 No posts yet</p>") : QStringLiteral("<ul>%1</ul>").arg(posts);
    return Reply::html(page(title, body));
}

} // namespace

QList<Route> fileRoutes()
{
    const auto get = [](Role role, const QString &path, std::function<Reply(Call &)> handler) {
        return Route {role, "GET", path, Envelope::None, std::move(handler)};
    };
    return {
        get(Role::Accounts, CommonFiles, commonFile),
        get(Role::Accounts, QStringLiteral("/uploads/feedback/"), uploaded),
        get(Role::Cdn, QStringLiteral("/api/v1/drawing_updates_cdn_controller/download"), cdnFile),
        get(Role::Storage, QStringLiteral("/"), storageFile),
        get(Role::Files, QStringLiteral("/uploads/"), uploaded),
        get(Role::Files, ShopLinks, shopLink),
        get(Role::Forum, QStringLiteral("/"), forumHome),
        get(Role::Forum, QStringLiteral("/index/user/auth"), forumSection),
    };
}

} // namespace Standin
