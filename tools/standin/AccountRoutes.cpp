// The accounts host: logins, accounts, feedback, versions, the word bank, pin values, the manual.
#include "Routes.h"

#include <QJsonArray>
#include <QRandomGenerator>

namespace Standin {

Reply accountsOk(Call &call, const QJsonValue &data)
{
    return Reply::json(accountsReply(QStringLiteral("1000"), call.say(Text::Done), data));
}

Reply accountsFail(Call &call, const QString &code, Text text)
{
    return Reply::json(accountsReply(code, call.say(text)));
}

namespace {

const QString Success = QStringLiteral("1000");
const QString WrongLoginCode = QStringLiteral("1001");
const QString BadRequestCode = QStringLiteral("1002");
const QString WrongCodeCode = QStringLiteral("1003");
const QString NoSuchAccountCode = QStringLiteral("1004");
const QString RegisteredCode = QStringLiteral("1005");
const QString ShortPasswordCode = QStringLiteral("1006");
const QString LoginInvalidCode = QStringLiteral("1007"); // no session, or an unknown one
const QString ElsewhereCode = QStringLiteral("1008"); // a newer login of the same account replaced it
const QString PasswordsDifferCode = QStringLiteral("1009");
const QString WrongCurrentCode = QStringLiteral("1010");
const QString NicknameCode = QStringLiteral("1011");
const QString NoDataCode = QStringLiteral("1012");

constexpr int MinPasswordLength = 6;
constexpr int MaxNicknameLength = 20;

// The user of the call's session, or null with the refusal to send. The state lock is held.
User *sessionUser(Call &call, Reply *refused)
{
    bool superseded = false;
    User *user = call.ctx.state.userBySession(QString::fromLatin1(call.header("X-Authorization")), &superseded);
    if (!user)
        *refused = superseded ? accountsFail(call, ElsewhereCode, Text::LoggedInElsewhere)
                              : accountsFail(call, LoginInvalidCode, Text::LoginInvalid);
    return user;
}

QJsonObject timeGroup(int first, int second, int latest)
{
    return {{"MTime", latest}, {"MTime0", first}, {"MTime1", second}};
}

QJsonObject merged(QJsonObject base, const QJsonObject &extra)
{
    for (auto it = extra.begin(); it != extra.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// What the program reads of a login. The catalogue package addresses stay empty: an address that
// changes makes the program delete its catalogue, and this run's ports change every run.
QJsonObject attachment(const Context &ctx, const User &user, const QJsonObject &fixture, const int pinRevisions[2])
{
    const int started = int(ctx.startedAt);
    const auto common = [&](const QString &name) {
        return ctx.url(Role::Accounts,
            QStringLiteral("/api/v1/universal/file/common/") + QString::fromLatin1(QUrl::toPercentEncoding(name)));
    };
    QJsonObject sysInfo {
        {"isCdn", ctx.config.useCdn},
        {"TicketMTime", 0},
        {"MbCodeMTime", 0},
        {"MTime", started},
        {"package", QString()},
        {"ai_drawing_url", ctx.urls.value(Role::Ai).toString()},
        {"lang2MM4", QString()},
        {"LangCar2MM4Jar", QString()},
        {"Car2MM4Jar", QString()},
        {"busFile", QString()},
        {"KLVDrawingUpdate", ctx.programVersion(false)},
        {"KLVDrawing", ctx.programVersion(false)},
        {"KLVDrawingExe", ctx.resolve(QStringLiteral("KLV Drawing.exe"))},
        {"KLVDrawingUpdateExe", ctx.resolve(QStringLiteral("KLV Drawing Update.exe"))},
        {"KLVCARUpdate", ctx.programVersion(true)},
        {"KLVCAR", ctx.programVersion(true)},
        {"KLVCARExe", ctx.resolve(QStringLiteral("KLV CAR.exe"))},
        {"KLVCARUpdateExe", ctx.resolve(QStringLiteral("KLV CAR Update.exe"))},
        {"serverFile2MM4", common(QStringLiteral("serverFile2MM4.kolvf"))},
        {"pinRFile.json", common(QStringLiteral("pinRFile.json"))},
        {"pinVFile.json", common(QStringLiteral("pinVFile.json"))},
    };
    QJsonObject clientInfo;
    for (const char *key : {"DownloadMode", "verTimeE", "UpgradeControlParam", "zeb_client_switch", "DownloadTimeout",
             "UpgradeControlFactor", "RequestTimeout", "UpgradeControlDays", "LowSpeedLimit", "SpeedLimit",
             "TimeoutParameterReferenceLoginOffset", "verTimeS", "UpgradeControlHours"})
        clientInfo.insert(QLatin1String(key), 0);
    clientInfo.insert("md5_serverFilekolvf2MM4", ctx.digestOf(QStringLiteral("serverFile2MM4.kolvf")));
    clientInfo.insert("md5_langjar2MM4", ctx.digestOf(QStringLiteral("lang2MM4.jar")));
    clientInfo.insert("md5_carjar2MM4", ctx.digestOf(QStringLiteral("car2MM4.jar")));
    clientInfo.insert("KOLdrawingServiceEnabled", false);
    clientInfo.insert("EnableConnectionTimeout", false);
    clientInfo.insert("V3upgrade",
        QJsonObject {{"V3version", ctx.programVersion(false)}, {"V3versionCar", ctx.programVersion(true)},
            {"md5_KLVDrawingUpdateexe", ctx.digestOf(QStringLiteral("KLV Drawing Update.exe"))},
            {"md5_KLVDrawingUpdate", QString()},
            {"md5_KLVCARUpdateexe", ctx.digestOf(QStringLiteral("KLV CAR Update.exe"))},
            {"md5_KLVCARUpdate", QString()}});
    QJsonObject userInfo = merged(user.profile(),
        {{"pinRMTime", timeGroup(pinRevisions[0], 0, started)}, {"pinVMTime", timeGroup(pinRevisions[1], 0, started)},
            {"agreementStatus", user.agreementStatus}, {"busMTime", timeGroup(0, 0, started)},
            {"currentMTime", timeGroup(0, 0, started)}, {"interflowMTime", timeGroup(0, 0, started)},
            {"specsMTime", timeGroup(0, 0, started)}});
    return {{"sys_info", merged(sysInfo, fixture.value(QLatin1String("sysInfo")).toObject())},
        {"client_info", merged(clientInfo, fixture.value(QLatin1String("clientInfo")).toObject())},
        {"user_info", userInfo}};
}

// The form login, and the program's second try with the same values in the query.
Reply login(Call &call)
{
    const QString contact = call.text("username");
    const QByteArray password = call.param("password");
    std::lock_guard lock(call.ctx.state.mutex);
    State &state = call.ctx.state;
    User *user = state.userByContact(contact);
    if (!user || password.isEmpty() || user->password != password)
        return accountsFail(call, WrongLoginCode, Text::WrongLogin);
    // The login names the program ("KLVCAR(Windows)" for the vehicle edition); the business host serves the
    // drawings' data of that edition to the account.
    user->platform
        = call.text("platform").startsWith(QLatin1String("KLVCAR")) ? QStringLiteral("1") : QStringLiteral("0");
    QJsonObject reply = accountsReply(Success, call.say(Text::Done), state.openSession(user->id));
    reply.insert("attachment", attachment(call.ctx, *user, state.fixture, state.pinRevisions));
    return Reply::json(reply);
}

Reply fileVersion(Call &call)
{
    const QString name = call.text("fileName");
    {
        std::lock_guard lock(call.ctx.state.mutex);
        Reply refused;
        if (!sessionUser(call, &refused))
            return refused;
    }
    return accountsOk(call, QJsonObject {{"fileName", name}, {"version", call.ctx.versionOf(name)}});
}

Reply fileVersionList(Call &call)
{
    const QJsonDocument names = call.json();
    if (!names.isArray())
        return accountsFail(call, BadRequestCode, Text::BadRequest);
    QJsonArray versions;
    for (const QJsonValue &name : names.array())
        versions.append(QJsonObject {{"fileName", name.toString()}, {"version", call.ctx.versionOf(name.toString())}});
    return accountsOk(call, versions);
}

QString makeCode()
{
    return QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
}

// Sends a verification code; wantRegistered tells the password reset from the sign-up.
Reply sendCode(Call &call, bool wantRegistered)
{
    const QString contact = call.text("contact").trimmed();
    if (contact.isEmpty())
        return accountsFail(call, BadRequestCode, Text::ContactMissing);
    const QString code = makeCode();
    {
        std::lock_guard lock(call.ctx.state.mutex);
        State &state = call.ctx.state;
        const bool registered = state.userByContact(contact) != nullptr;
        if (registered && !wantRegistered)
            return accountsFail(call, RegisteredCode, Text::AlreadyRegistered);
        if (!registered && wantRegistered)
            return accountsFail(call, NoSuchAccountCode, Text::NoSuchAccount);
        (wantRegistered ? state.resetCodes : state.signupCodes).insert(contact, code);
        state.lastCodes.insert(contact, code);
    }
    if (call.ctx.codeListener)
        call.ctx.codeListener(contact, code);
    return Reply::json(accountsReply(Success, call.say(Text::CodeSent)));
}

Reply signup(Call &call)
{
    const QString contact = call.text("contact").trimmed();
    const QByteArray password = call.param("password");
    std::lock_guard lock(call.ctx.state.mutex);
    State &state = call.ctx.state;
    if (contact.isEmpty())
        return accountsFail(call, BadRequestCode, Text::ContactMissing);
    if (state.userByContact(contact))
        return accountsFail(call, RegisteredCode, Text::AlreadyRegistered);
    const QString code = state.signupCodes.value(contact);
    if (code.isEmpty() || call.text("verifyCode") != code)
        return accountsFail(call, WrongCodeCode, Text::WrongCode);
    if (password.size() < MinPasswordLength)
        return accountsFail(call, ShortPasswordCode, Text::PasswordMissing);
    state.signupCodes.remove(contact);
    state.addUser({contact, password, 2});
    return accountsOk(call, {});
}

Reply passwordReset(Call &call)
{
    const QString contact = call.text("contact").trimmed();
    const QByteArray password = call.param("password");
    std::lock_guard lock(call.ctx.state.mutex);
    State &state = call.ctx.state;
    User *user = state.userByContact(contact);
    if (!user)
        return accountsFail(call, NoSuchAccountCode, Text::NoSuchAccount);
    const QString code = state.resetCodes.value(contact);
    if (code.isEmpty() || call.text("verifyCode") != code)
        return accountsFail(call, WrongCodeCode, Text::WrongCode);
    if (password.size() < MinPasswordLength)
        return accountsFail(call, ShortPasswordCode, Text::PasswordMissing);
    if (call.param("confirmPassword") != password)
        return accountsFail(call, PasswordsDifferCode, Text::PasswordsDiffer);
    state.resetCodes.remove(contact);
    user->password = password;
    return accountsOk(call, {});
}

Reply passwordModify(Call &call)
{
    return withSessionUser(call, [&](User &user) {
        const QByteArray password = call.param("newPassword");
        if (call.param("currentPassword") != user.password)
            return accountsFail(call, WrongCurrentCode, Text::WrongCurrentPassword);
        if (password.size() < MinPasswordLength)
            return accountsFail(call, ShortPasswordCode, Text::PasswordMissing);
        if (call.param("confirmPassword") != password)
            return accountsFail(call, PasswordsDifferCode, Text::PasswordsDiffer);
        user.password = password;
        return accountsOk(call, {});
    });
}

Reply nicknameModify(Call &call)
{
    return withSessionUser(call, [&](User &user) {
        const QString nickname = call.text("nickname").trimmed();
        if (nickname.isEmpty() || nickname.size() > MaxNicknameLength)
            return accountsFail(call, NicknameCode, Text::NicknameInvalid);
        user.nickname = nickname;
        return accountsOk(call, {});
    });
}

Reply profile(Call &call)
{
    return withSessionUser(call, [&](User &user) { return accountsOk(call, user.profile()); });
}

Reply agreement(Call &call)
{
    return withSessionUser(call, [&](User &user) {
        user.agreementStatus = 1;
        return accountsOk(call, {});
    });
}

} // namespace

Reply withSessionUser(Call &call, const std::function<Reply(User &)> &body)
{
    std::lock_guard lock(call.ctx.state.mutex);
    Reply refused;
    User *user = sessionUser(call, &refused);
    return user ? body(*user) : refused;
}

QList<Route> accountRoutes()
{
    const auto post = [](const char *path, auto handler) {
        return Route {Role::Accounts, "POST", QString::fromLatin1(path), Envelope::Accounts, handler};
    };
    const auto get = [](const char *path, auto handler) {
        return Route {Role::Accounts, "GET", QString::fromLatin1(path), Envelope::Accounts, handler};
    };
    QList<Route> routes {
        post("/api/v1/auth/login", login),
        get("/api/v1/file/version", fileVersion),
        post("/api/v1/file/version/list", fileVersionList),
        get("/api/v1/user/profile", profile),
        post("/api/v1/user/agreement/modify", agreement),
        post("/api/v1/auth/register/verify/code", [](Call &call) { return sendCode(call, false); }),
        post("/api/v1/auth/resetpwd/verify/code", [](Call &call) { return sendCode(call, true); }),
        post("/api/v1/auth/signup", signup),
        post("/api/v1/auth/password/reset", passwordReset),
        post("/api/v1/user/password/modify", passwordModify),
        post("/api/v1/user/nickname/modify", nicknameModify),
    };
    routes.append(accountDataRoutes());
    return routes;
}

} // namespace Standin
