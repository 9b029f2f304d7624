#include "Routes.h"

#include "core/base/DataPath.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <httplib.h>

namespace Standin {

namespace {

struct Message
{
    Text text;
    const char *chinese;
    const char *english;
};

// clang-format off
constexpr Message Messages[] = {
    {Text::Done, "操作成功", "Done"},
    {Text::WrongLogin, "账号或密码错误", "Wrong account or password"},
    {Text::LoginInvalid, "登录已失效，请重新登录", "Your login is no longer valid; please log in again"},
    {Text::LoggedInElsewhere, "该账号已在其他电脑上登录", "This account has logged in on another computer"},
    {Text::ContactMissing, "请输入手机号或邮箱", "Enter a phone number or an e-mail address"},
    {Text::CodeSent, "验证码已发送", "The verification code has been sent"},
    {Text::WrongCode, "验证码错误", "Wrong verification code"},
    {Text::AlreadyRegistered, "该账号已注册", "This account is already registered"},
    {Text::NoSuchAccount, "账号不存在", "No such account"},
    {Text::PasswordMissing, "密码至少6位", "The password needs at least 6 characters"},
    {Text::PasswordsDiffer, "两次输入的密码不一致", "The two passwords differ"},
    {Text::WrongCurrentPassword, "原密码错误", "The current password is wrong"},
    {Text::NicknameInvalid, "昵称须为1到20个字符", "A nickname has 1 to 20 characters"},
    {Text::NoData, "暂无数据", "No data"},
    {Text::NotLoggedIn, "请先登录", "Please log in first"},
    {Text::NotAllowed, "无权操作该记录", "You may not change this record"},
    {Text::Duplicate, "请勿重复提交", "Already submitted"},
    {Text::AdminOnly, "仅限管理员", "Administrators only"},
    {Text::NoSuchRecord, "记录不存在", "No such record"},
    {Text::PictureDamaged, "图片校验失败", "The picture arrived damaged"},
    {Text::BadRequest, "请求参数错误", "Bad request"},
    {Text::UnknownCode, "未查询到该防伪码", "Unknown authenticity code"},
};
// clang-format on

} // namespace

QString Context::url(Role role, const QString &path) const
{
    return urls.value(role).toString(QUrl::FullyEncoded) + path;
}

QString Context::resolve(const QString &address) const
{
    if (address.isEmpty() || address.contains(QLatin1String("://")))
        return address;
    const QString path = address.startsWith(u'/') ? address : u'/' + address;
    return url(Role::Storage, QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
}

std::optional<QString> Context::contentFile(const QString &relativePath) const
{
    if (config.contentFolder.isEmpty())
        return std::nullopt;
    QString path = config.contentFolder;
    for (const QString &part : relativePath.split(u'/', Qt::SkipEmptyParts)) {
        const auto child = safeChildPath(path, part);
        if (!child)
            return std::nullopt;
        path = *child;
    }
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

QString Context::digestOf(const QString &name) const
{
    if (const std::optional<QByteArray> grown = oversizedDownload(name))
        return QString::fromLatin1(QCryptographicHash::hash(*grown, QCryptographicHash::Md5).toHex().toUpper());
    const auto path = contentFile(name);
    if (!path)
        return {};
    const QFileInfo info(*path);
    const QString stamp = QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    {
        std::lock_guard lock(digestMutex);
        const auto cached = digests.constFind(*path);
        if (cached != digests.cend() && cached->first == stamp)
            return cached->second;
    }
    QFile file(*path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    const QString digest = QString::fromLatin1(hash.result().toHex().toUpper());
    std::lock_guard lock(digestMutex);
    digests.insert(*path, {stamp, digest});
    return digest;
}

QString Context::programVersion(bool vehicle) const
{
    const QString installed = vehicle ? config.installedVersionCar : config.installedVersion;
    const bool fetched
        = state.fetchedPrograms.contains(vehicle ? QStringLiteral("KLV CAR.exe") : QStringLiteral("KLV Drawing.exe"));
    if (fetched && !installed.isEmpty())
        return installed;
    return vehicle ? config.programVersionCar : config.programVersion;
}

QString Context::versionOf(const QString &name) const
{
    {
        std::lock_guard lock(state.mutex);
        const QJsonValue fixed = state.fixture.value(QLatin1String("versions")).toObject().value(name);
        if (fixed.isString())
            return fixed.toString();
    }
    if (name == QLatin1String("KLV Drawing.exe") || name == QLatin1String("KOLV.exe")
        || name == QLatin1String("KLV CAR.exe")) {
        std::lock_guard lock(state.mutex);
        return programVersion(name == QLatin1String("KLV CAR.exe"));
    }
    const QString digest = digestOf(name);
    return digest.isEmpty() ? QStringLiteral("0") : digest.left(16);
}

QString currentTimeText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QJsonArray toArray(const QList<QJsonObject> &objects)
{
    QJsonArray array;
    for (const QJsonObject &object : objects)
        array.append(object);
    return array;
}

Reply Reply::json(const QJsonObject &object)
{
    return bytes(QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json;charset=UTF-8");
}

Reply Reply::bytes(const QByteArray &body, const QByteArray &contentType)
{
    Reply reply;
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}

Reply Reply::html(const QString &page)
{
    return bytes(page.toUtf8(), "text/html;charset=UTF-8");
}

Reply Reply::file(const QString &path)
{
    Reply reply;
    reply.filePath = path;
    reply.contentType = "application/octet-stream";
    return reply;
}

Reply Reply::events(const QByteArray &stream)
{
    // Exactly this type: the HTTP library compresses (and so holds back) every other text type.
    Reply reply = bytes(stream, "text/event-stream");
    reply.paced = true;
    return reply;
}

Reply Reply::httpStatus(int status)
{
    Reply reply;
    reply.status = status;
    return reply;
}

QByteArray Call::header(const char *name) const
{
    return QByteArray::fromStdString(request.get_header_value(name));
}

QByteArray Call::param(const char *name) const
{
    if (request.has_param(name))
        return QByteArray::fromStdString(request.get_param_value(name));
    if (request.has_file(name))
        return QByteArray::fromStdString(request.get_file_value(name).content);
    return {};
}

QJsonDocument Call::json() const
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
}

bool Call::english() const
{
    const QByteArray language = header("languageType");
    return language == "en" || language == "ru";
}

QString Call::say(Text text) const
{
    for (const Message &message : Messages) {
        if (message.text == text)
            return QString::fromUtf8(english() ? message.english : message.chinese);
    }
    return {};
}

QJsonObject accountsReply(const QString &code, const QString &message, const QJsonValue &data)
{
    return {{"errorCode", code}, {"errorMsg", message}, {"data", data}};
}

QJsonObject businessReply(int code, const QString &message, const QJsonValue &data)
{
    return {{"code", code}, {"msg", message}, {"data", data}};
}

QJsonObject instrumentReply(int code, const QString &message, const QJsonValue &data)
{
    return {{"code", code}, {"errorMsg", message}, {"data", data}};
}

QJsonObject refusal(Envelope envelope, const QString &code, const QString &message)
{
    switch (envelope) {
    case Envelope::Business:
        return businessReply(code.toInt(), message);
    case Envelope::Instrument:
        return instrumentReply(code.toInt(), message);
    case Envelope::Accounts:
    case Envelope::None:
        break;
    }
    return accountsReply(code, message);
}

} // namespace Standin
