#include "StandinFixture.h"

#include "Socks5Proxy.h"
#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/config/ServerProxy.h"
#include "datafiles/VersionIndexes.h"
#include "server/rest/CKolServer.h"
#include "support/Eventually.h"

#include <QJsonDocument>
#include <QSettings>
#include <QtConcurrent>

#include <functional>

namespace {

const QString LoginPath = QStringLiteral("/api/v1/auth/login");

struct LoginTest : StandinFixture
{
    void SetUp() override
    {
        StandinFixture::SetUp();
        CKolFunction::loginInfo = LoginInfo();
        g_loggedInElsewhere = false;
        g_upgradePending = false;
        g_upgradeParameter.clear();
    }

    bool login(const QString &account, const QString &password, QString &message)
    {
        CKolServer server;
        return server.onlyLoginAccount(account, password, {}, message);
    }
};

} // namespace

TEST_F(LoginTest, AWrongThenARightPassword)
{
    // Every character that a form or a query could misread.
    const QString password = QStringLiteral("p&ss=w+rd%2 é");
    server->addAccount({QStringLiteral("13900001111"), password.toLatin1(), 2});

    QString message;
    EXPECT_FALSE(login(QStringLiteral("13900001111"), QStringLiteral("wrong"), message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(CKolFunction::loginInfo.isLogin);
    // The refused form login is tried once more with the values in the query.
    ASSERT_EQ(server->requests(LoginPath).size(), 2);
    EXPECT_EQ(server->requests(LoginPath).at(1).query().queryItemValue("password", QUrl::FullyDecoded), "wrong");

    const QDateTime before = g_startTime;
    ASSERT_TRUE(login(QStringLiteral("13900001111"), password, message)) << message.toStdString();
    const LoginInfo &info = CKolFunction::loginInfo;
    EXPECT_TRUE(info.isLogin);
    EXPECT_EQ(info.userId, "13900001111");
    EXPECT_FALSE(info.authorization.isEmpty());
    EXPECT_FALSE(info.token.isEmpty());
    EXPECT_EQ(info.platform, g_platformName);
    EXPECT_GE(g_startTime, before);
    const auto requests = server->requests(LoginPath);
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests.last().form().value("password"), password.toLatin1());
    EXPECT_EQ(requests.last().form().value("platform"), g_platformName.toLatin1());
    // The stand-in announces the program's own version: no upgrade.
    EXPECT_FALSE(g_upgradePending);

    expectNoSecretIn({QStringLiteral("ss=w+rd"), QString::fromLatin1(password.toLatin1().toPercentEncoding()),
        info.authorization, QString::fromLatin1(info.token)});
    // The form reached the log, masked.
    EXPECT_EQ(log->lines().filter(QStringLiteral("error@password=***&platform=")).size(), 1);
}

TEST_F(LoginTest, ASessionTakenOverElsewhere)
{
    ASSERT_TRUE(logIn());
    const QString first = CKolFunction::loginInfo.authorization;
    // A second login of the same account replaces the first session.
    ASSERT_TRUE(logIn());
    CKolFunction::loginInfo.authorization = first;

    CKolServer server;
    EXPECT_TRUE(server.loginCheck());
    EXPECT_TRUE(g_loggedInElsewhere);
    EXPECT_TRUE(CKolFunction::loginInfo.isLogin);

    QString message;
    EXPECT_FALSE(server.nicknameModify(QStringLiteral("维修师傅"), message));
    EXPECT_FALSE(CKolFunction::loginInfo.isLogin);
    EXPECT_FALSE(message.isEmpty());

    // A new login leaves the state.
    EXPECT_TRUE(logIn());
    EXPECT_FALSE(g_loggedInElsewhere);
}

TEST_F(LoginTest, ProfileAndAgreement)
{
    ASSERT_TRUE(logIn());
    const LoginInfo &info = CKolFunction::loginInfo;
    const QStringList fromLogin {info.phoneNumber, info.id, info.name, info.platformCode, info.uid};
    EXPECT_EQ(fromLogin.at(0), "13800138000");
    EXPECT_FALSE(fromLogin.contains(QString())) << fromLogin.join(u',').toStdString();
    EXPECT_FALSE(info.client_info.isEmpty());

    // The refresh brings every profile value back, and the account and token with them.
    const QString session = info.authorization;
    CKolFunction::loginInfo = LoginInfo {};
    CKolFunction::loginInfo.authorization = session;
    CKolServer server;
    QString message;
    EXPECT_TRUE(server.userInfo01(message));
    EXPECT_EQ((QStringList {info.phoneNumber, info.id, info.name, info.platformCode, info.uid}), fromLogin);
    EXPECT_EQ(info.userId, "13800138000");
    EXPECT_FALSE(info.token.isEmpty());

    // A refresh on the board view's worker thread reaches the record on the GUI thread.
    CKolFunction::loginInfo.uid.clear();
    QFuture<bool> refresh = QtConcurrent::run([] {
        QString text;
        return CKolServer().userInfo01(text);
    });
    ASSERT_EVENTUALLY(refresh.isFinished());
    EXPECT_TRUE(refresh.result());
    EXPECT_EVENTUALLY(info.uid == fromLogin.at(4));
    server.agreementModify();
    EXPECT_EQ(CKolFunction::loginInfo.agreementStatus, 1);
}

TEST_F(LoginTest, AnUntrustedCertificateIsRefused)
{
    writeDeployment({}, false);
    QString message;
    EXPECT_FALSE(logIn());
    EXPECT_FALSE(CKolFunction::loginInfo.isLogin);
    // Both the form and the fallback were refused by the client: nothing reached the service.
    EXPECT_TRUE(server->requests(LoginPath).isEmpty());
}

TEST_F(LoginTest, TheServerChoiceSendsRequestsThroughItsProxy)
{
    Standin::Socks5Proxy proxy;
    QString error;
    ASSERT_TRUE(proxy.start(&error)) << error.toStdString();
    writeDeployment("[proxies]\nfirst=127.0.0.1:" + QByteArray::number(proxy.port()) + "\n");
    g_serverNo = 0;

    ASSERT_TRUE(logIn());
    EXPECT_TRUE(g_serverProxyInfo.enabled);
    EXPECT_GE(proxy.connectionCount(), 1);
    EXPECT_EQ(proxy.targets().first(), server->baseUrl(Standin::Role::Accounts).authority());
    proxy.stop();
}

TEST_F(LoginTest, ANewerProgramPreparesTheUpgrade)
{
    Standin::Config config;
    config.programVersion = QStringLiteral("V3.990101");
    startServer(config);
    CKolFunction::ManualStartFlag.clear();

    ASSERT_TRUE(logIn());
    ASSERT_TRUE(g_upgradePending);
    EXPECT_TRUE(g_updaterPath.endsWith(QStringLiteral("/KLV Drawing Update")));
    EXPECT_EQ(server->requests(QStringLiteral("/api/v1/file/version/list")).size(), 1);
    EXPECT_TRUE(QSettings().contains(QStringLiteral("KLV Drawing.exeversion")));
    const QJsonObject parameter
        = QJsonDocument::fromJson(QByteArray::fromBase64(g_upgradeParameter.toLatin1())).object();
    EXPECT_EQ(parameter.value("mac"), false);
    EXPECT_EQ(parameter.value("V3version"), "V3.990101");
    EXPECT_TRUE(parameter.contains("KLVDrawingExe"));
    EXPECT_FALSE(parameter.contains("KLVCAR"));
    EXPECT_EQ(parameter.value("X-Authorization"), CKolFunction::loginInfo.authorization);
    // The programs' versions are asked for aside: the update task still asks for the data files'.
    EXPECT_TRUE(g_serverFileNames.isEmpty());
    EXPECT_TRUE(g_serverFileVersions.isEmpty());
    expectNoSecretIn({CKolFunction::loginInfo.authorization, QString::fromLatin1(CKolFunction::loginInfo.token)});
}

TEST_F(LoginTest, AnUpgradeStopsAskingForVersionsThatDoNotCome)
{
    Standin::Config config;
    config.programVersion = QStringLiteral("V3.990101");
    startServer(config);
    CKolFunction::ManualStartFlag.clear();
    const QString versions = QStringLiteral("/api/v1/file/version/list");
    server->setFault(versions, Standin::Fault::envelope(QStringLiteral("1001")));
    ASSERT_TRUE(logIn());
    EXPECT_EQ(server->requests(versions).size(), 3);
    EXPECT_TRUE(g_upgradePending);
}

TEST_F(LoginTest, AnUpdatedProgramDoesNotUpgradeAgain)
{
    Standin::Config config;
    config.programVersion = QStringLiteral("V3.990101");
    startServer(config);
    CKolFunction::ManualStartFlag = QStringLiteral("V3version");
    ASSERT_TRUE(logIn());
    EXPECT_FALSE(g_upgradePending);
    CKolFunction::ManualStartFlag.clear();
}

// An answer that is no envelope at all, or a refusal without its message, still tells the user what happened.
TEST_F(LoginTest, ARefusalWithoutTextSaysWhatCame)
{
    writeDeployment();
    const QString emptyBody = QStringLiteral("服务器的回答是空的或无法识别，请稍后再试。");
    const struct
    {
        const char *name;
        QString path;
        Standin::Fault fault;
        QString said;
        std::function<bool(QString &)> call;
    } cases[] = {
        {"login, empty body", LoginPath, Standin::Fault::httpStatus(200), emptyBody,
            [](QString &message) { return CKolServer().onlyLoginAccount("13800138000", SamplePassword, {}, message); }},
        {"code request, empty body", QStringLiteral("/api/v1/auth/register/verify/code"),
            Standin::Fault::httpStatus(200), emptyBody,
            [](QString &message) { return CKolServer().contactCode(QStringLiteral("13900139000"), message); }},
        {"code request, a refusal without its message", QStringLiteral("/api/v1/auth/register/verify/code"),
            Standin::Fault::envelope(QStringLiteral("1001")),
            QStringLiteral("服务器没有接受这个请求（代码 1001），请稍后再试。"),
            [](QString &message) { return CKolServer().contactCode(QStringLiteral("13900139000"), message); }},
    };
    for (const auto &c : cases) {
        server->clearFaults();
        server->setFault(c.path, c.fault);
        // The login's second form, on the same path, answers the same.
        QString message;
        EXPECT_FALSE(c.call(message)) << c.name;
        EXPECT_EQ(message, c.said) << c.name;
    }
}
