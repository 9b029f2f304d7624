#include "StandinClient.h"

#include <QJsonArray>

using Standin::Role;

namespace {

const QString Login = QStringLiteral("/api/v1/auth/login");
const QString Account = QStringLiteral("13800138000");

} // namespace

// Refusals travel as HTTP 200; the accounts host sends its code as text, the business host as a
// number, and the instrument configuration calls put "errorMsg" beside the number.
TEST_F(StandinTest, EachHostAnswersInItsOwnEnvelope)
{
    const struct
    {
        Role role;
        const char *path;
        const char *body;
        const char *codeKey;
        QJsonValue code;
        const char *messageKey;
    } cases[] = {
        {Role::Accounts, "/api/v1/auth/login", "username=13800138000&password=wrong", "errorCode", "1001", "errorMsg"},
        {Role::Accounts, "/api/v1/user/agreement/modify", "", "errorCode", "1007", "errorMsg"},
        {Role::Accounts, "/api/v1/file/version/list", "[\"a.jar\"]", "errorCode", "1000", "errorMsg"},
        {Role::Business, "/api/v1/drawing_fault_remark_controller/query_list", "{}", "code", 1000, "msg"},
        {Role::Business, "/api/v1/drawing_fault_remark_controller/add", "{}", "code", 1002, "msg"},
        {Role::Business, "/api/v1/anti_counterfeit_controller/query", "{\"code\":\"X\"}", "code", 1005, "msg"},
        {Role::Business, "/api/v1/orvell_option_controller/query", "", "code", 1000, "errorMsg"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const QByteArray type
            = c.role == Role::Accounts && c.body[0] != '[' ? "application/x-www-form-urlencoded" : "application/json";
        const Answer answer = finish(post(c.role, QLatin1String(c.path), c.body, type));
        EXPECT_EQ(answer.status, 200);
        const QJsonObject reply = answer.json();
        EXPECT_EQ(reply.value(QLatin1String(c.codeKey)), c.code);
        EXPECT_TRUE(reply.value(QLatin1String(c.messageKey)).isString());
        EXPECT_TRUE(reply.contains("data"));
    }
}

// Every endpoint that the program calls has a route: an unknown one would answer 404. The answer
// carries its host's envelope whether or not the request holds what the endpoint needs.
TEST_F(StandinTest, EveryEndpointOfTheProgramAnswersInItsHostsEnvelope)
{
    const QString authorization = login(Account, "standin");
    ASSERT_FALSE(authorization.isEmpty());
    const Headers headers = session(authorization) + token(Account);
    const struct
    {
        Role role;
        const char *method;
        const char *path;
    } endpoints[] = {
        {Role::Accounts, "POST", "/api/v1/auth/login"},
        {Role::Accounts, "GET", "/api/v1/file/version?fileName=KOLV.exe"},
        {Role::Accounts, "GET", "/api/v1/user/profile"},
        {Role::Accounts, "POST", "/api/v1/user/agreement/modify"},
        {Role::Accounts, "POST", "/api/v1/file/version/list"},
        {Role::Accounts, "POST", "/api/v1/auth/register/verify/code"},
        {Role::Accounts, "POST", "/api/v1/auth/resetpwd/verify/code"},
        {Role::Accounts, "POST", "/api/v1/auth/signup"},
        {Role::Accounts, "POST", "/api/v1/auth/password/reset"},
        {Role::Accounts, "POST", "/api/v1/user/password/modify"},
        {Role::Accounts, "POST", "/api/v1/user/nickname/modify"},
        {Role::Accounts, "POST", "/api/v1/user/feedback/submit"},
        {Role::Accounts, "GET", "/api/v1/user/feedback/solved/list?keyword=&page=1&size=10&platform=0"},
        {Role::Accounts, "GET", "/api/v1/user/feedback/list?status=0&platform=0"},
        {Role::Accounts, "POST", "/api/v1/word/bank/query"},
        {Role::Accounts, "POST", "/api/v1/word/bank/list"},
        {Role::Accounts, "POST", "/api/v1/user/pin/createPinRBatch"},
        {Role::Accounts, "POST", "/api/v1/user/pin/createPinVBatch"},
        {Role::Accounts, "POST", "/api/v1/icar/menu?path=root"},
        {Role::Business, "POST", "/api/v1/drawing_fault_remark_controller/add"},
        {Role::Business, "POST", "/api/v1/drawing_fault_remark_controller/modify"},
        {Role::Business, "POST", "/api/v1/drawing_fault_remark_controller/delete"},
        {Role::Business, "POST", "/api/v1/drawing_fault_remark_controller/feedback_add"},
        {Role::Business, "POST", "/api/v1/drawing_fault_remark_controller/query_list"},
        {Role::Business, "POST", "/api/v1/anti_counterfeit_controller/query"},
        {Role::Business, "POST", "/api/v1/drawing_usage_log_controller/add"},
        {Role::Business, "POST", "/api/v1/drawing_current_analysis_controller/query_list"},
        {Role::Business, "POST", "/api/v1/drawing_current_analysis_controller/add"},
        {Role::Business, "POST", "/api/v1/drawing_function_note_controller/add"},
        {Role::Business, "POST", "/api/v1/drawing_device_specs_controller/query_specs_list"},
        {Role::Business, "POST", "/api/v1/orvell_option_controller/query"},
        {Role::Business, "POST", "/api/v1/orvell_config_file_new_controller/query"},
    };
    for (const auto &e : endpoints) {
        SCOPED_TRACE(e.path);
        const QString path = QLatin1String(e.path);
        const Answer answer = qstrcmp(e.method, "GET") == 0
            ? fetch(e.role, path, headers)
            : finish(post(e.role, path, "{}", "application/json", headers));
        ASSERT_EQ(answer.status, 200);
        const QJsonObject reply = answer.json();
        if (e.role == Role::Accounts)
            EXPECT_TRUE(reply.value("errorCode").isString());
        else
            EXPECT_TRUE(reply.value("code").isDouble());
        EXPECT_TRUE(reply.contains("data"));
    }
}

TEST_F(StandinTest, RefusalEnvelopeFollowsTheRoutesHost)
{
    server->setFault(Login, Standin::Fault::envelope(QStringLiteral("1008"), QStringLiteral("elsewhere")));
    server->setFault(
        QStringLiteral("/api/v1/drawing_usage_log_controller/add"), Standin::Fault::envelope(QStringLiteral("1010")));
    EXPECT_EQ(postForm(Role::Accounts, Login, {}).json().value("errorCode"), QJsonValue("1008"));
    EXPECT_EQ(postJson(Role::Business, QStringLiteral("/api/v1/drawing_usage_log_controller/add"), QJsonObject())
                  .json()
                  .value("code"),
        QJsonValue(1010));
}

TEST_F(StandinTest, MessagesFollowTheRequestedLanguage)
{
    const auto message = [&](const QByteArray &language) {
        return finish(post(Role::Accounts, Login, "username=x&password=y", "application/x-www-form-urlencoded",
                          {{"languageType", language}}))
            .json()
            .value("errorMsg")
            .toString();
    };
    EXPECT_EQ(message("en"), QStringLiteral("Wrong account or password"));
    EXPECT_EQ(message("cn"), QStringLiteral("账号或密码错误"));
}

// The program asks again and again while a version list is empty, so every name gets a version.
TEST_F(StandinTest, VersionListAnswersEveryName)
{
    writeContent(QStringLiteral("lang2MM4.jar"), "catalogue");
    const QJsonArray names {"lang2MM4.jar", "KLV Drawing.exe", "KLV CAR.exe", "missing.bin"};
    const QJsonArray versions
        = postJson(Role::Accounts, QStringLiteral("/api/v1/file/version/list"), names).json().value("data").toArray();
    ASSERT_EQ(versions.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_EQ(versions[i]["fileName"], names[i]);
        EXPECT_FALSE(versions[i]["version"].toString().isEmpty()) << names[i].toString().toStdString();
    }
    EXPECT_EQ(versions[1]["version"], QJsonValue(config.programVersion));
    EXPECT_EQ(versions[2]["version"], QJsonValue(config.programVersionCar));

    // A changed file gets a new version.
    const QString before = versions[0]["version"].toString();
    writeContent(QStringLiteral("lang2MM4.jar"), "catalogue, second edition");
    const QJsonArray after
        = postJson(Role::Accounts, QStringLiteral("/api/v1/file/version/list"), QJsonArray {"lang2MM4.jar"})
              .json()
              .value("data")
              .toArray();
    EXPECT_NE(after[0]["version"].toString(), before);
}

TEST_F(StandinTest, LoginReplyKeepsTheProgramWhereItIs)
{
    writeContent(QStringLiteral("lang2MM4.jar"), "catalogue");
    ASSERT_TRUE(login(Account, "wrong").isEmpty());
    const Answer answer = postForm(Role::Accounts, Login, {{"username", Account.toUtf8()}, {"password", "standin"}});
    const QJsonObject reply = answer.json();
    ASSERT_EQ(reply.value("errorCode"), QJsonValue("1000"));
    EXPECT_FALSE(reply.value("data").toString().isEmpty());
    const QJsonObject attachment = reply.value("attachment").toObject();
    const QJsonObject sysInfo = attachment.value("sys_info").toObject();
    const QJsonObject clientInfo = attachment.value("client_info").toObject();
    const QJsonObject userInfo = attachment.value("user_info").toObject();
    // The program's own versions: anything else would send it into its updater.
    EXPECT_EQ(clientInfo["V3upgrade"]["V3version"], QJsonValue(config.programVersion));
    EXPECT_EQ(clientInfo["V3upgrade"]["V3versionCar"], QJsonValue(config.programVersionCar));
    // Package addresses stay empty: a changed one deletes the program's catalogue.
    for (const char *key : {"lang2MM4", "LangCar2MM4Jar", "Car2MM4Jar"})
        EXPECT_EQ(sysInfo.value(QLatin1String(key)), QJsonValue(QString())) << key;
    EXPECT_EQ(clientInfo.value("md5_langjar2MM4").toString().size(), 32);
    EXPECT_EQ(sysInfo.value("ai_drawing_url"), QJsonValue(server->baseUrl(Role::Ai).toString()));
    EXPECT_EQ(userInfo.value("phoneNumber"), QJsonValue(Account));
    EXPECT_TRUE(userInfo.value("pinRMTime")["MTime"].isDouble());

    // The program's second try sends the same values in the query, with an empty JSON body.
    const QJsonObject second = finish(
        post(Role::Accounts, Login + "?username=13800138000&password=standin&platform=p", "{\n}\n", "application/json"))
                                   .json();
    EXPECT_EQ(second.value("errorCode"), QJsonValue("1000"));
    EXPECT_NE(second.value("data"), reply.value("data"));
}

TEST_F(StandinTest, NewerLoginReplacesTheOlderSession)
{
    const QString first = login(Account, "standin");
    const QString second = login(Account, "standin");
    ASSERT_FALSE(first.isEmpty());
    ASSERT_NE(first, second);
    const auto check = [&](const QString &authorization) {
        return fetch(Role::Accounts, QStringLiteral("/api/v1/file/version?fileName=KOLV.exe"), session(authorization))
            .json()
            .value("errorCode")
            .toString();
    };
    EXPECT_EQ(check(first), QStringLiteral("1008"));
    EXPECT_EQ(check(second), QStringLiteral("1000"));
    EXPECT_EQ(check(QStringLiteral("never issued")), QStringLiteral("1007"));
}

// A newer program is announced until its file has come from the CDN; then the installed version is, so that the
// program that the updater started again does not go back into the updater.
TEST_F(StandinTest, ANewerProgramIsAnnouncedUntilItsFileHasBeenFetched)
{
    Standin::Config newer;
    newer.programVersion = QStringLiteral("V9.991231");
    newer.installedVersion = QStringLiteral("V3.260514");
    startServer(newer);
    writeContent(QStringLiteral("KLV Drawing.exe"), "program");
    const auto announced = [&] {
        const QJsonObject reply
            = postForm(Role::Accounts, Login, {{"username", Account.toUtf8()}, {"password", "standin"}}).json();
        return reply["attachment"]["client_info"]["V3upgrade"]["V3version"].toString();
    };
    EXPECT_EQ(announced(), QStringLiteral("V9.991231"));
    EXPECT_EQ(
        fetch(Role::Cdn, QStringLiteral("/api/v1/drawing_updates_cdn_controller/download?filename=KLV%20Drawing.exe"))
            .body,
        "program");
    EXPECT_EQ(announced(), QStringLiteral("V3.260514"));
}
