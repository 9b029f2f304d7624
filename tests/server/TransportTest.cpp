#include "StandinFixture.h"

#include "core/LoginInfo.h"
#include "core/config/ServerProxy.h"
#include "server/rest/Http.h"

#include <QNetworkReply>

namespace {

const QString Login = QStringLiteral("/api/v1/auth/login");

struct TransportTest : StandinFixture
{
    QString url(Standin::Role role, const QString &path) const { return server->baseUrl(role).toString() + path; }

    Http::Form form() const
    {
        return {
            {"username", "13800138000"}, {"password", SamplePassword.toLatin1()}, {"platform", "KLVDrawing(Windows)"}};
    }
};

} // namespace

TEST_F(TransportTest, ATimedOutAttemptIsSentOnceMore)
{
    server->setFault(Login, Standin::Fault::stall().once());
    Http http;
    QJsonObject reply;
    QString errorText;
    EXPECT_TRUE(http.postForm({}, url(Standin::Role::Accounts, Login), form(), reply, errorText, 300));
    EXPECT_EQ(reply.value("errorCode"), "1000");
    EXPECT_EQ(server->requests(Login).size(), 2);
    // The library's text of the answered attempt, not that of the time-out.
    EXPECT_NE(errorText, QStringLiteral("连接超时"));
}

TEST_F(TransportTest, TwoTimeOutsFailWithTheTimeOutText)
{
    server->setFault(Login, Standin::Fault::stall());
    Http http;
    QJsonObject reply {{"kept", true}};
    QString errorText;
    EXPECT_FALSE(http.postForm({}, url(Standin::Role::Accounts, Login), form(), reply, errorText, 200));
    EXPECT_EQ(errorText, QStringLiteral("连接超时"));
    EXPECT_EQ(reply, (QJsonObject {{"kept", true}}));
    EXPECT_EQ(server->requests(Login).size(), 2);
}

TEST_F(TransportTest, AnErrorIsNeverSentAgain)
{
    const struct
    {
        const char *name;
        Standin::Fault fault;
    } cases[] = {{"an HTTP error status", Standin::Fault::httpStatus(500)}, {"a cut reply", Standin::Fault::cut(0)}};
    for (const auto &c : cases) {
        server->clearFaults();
        server->clearRequests();
        server->setFault(Login, c.fault);
        Http http;
        QJsonObject reply;
        QString errorText;
        EXPECT_FALSE(http.postForm({}, url(Standin::Role::Accounts, Login), form(), reply, errorText, 5000)) << c.name;
        EXPECT_FALSE(errorText.isEmpty()) << c.name;
        EXPECT_EQ(server->requests(Login).size(), 1) << c.name;
    }
    // Nobody listens: refused at once.
    const QString gone = url(Standin::Role::Accounts, Login);
    server->stop();
    Http http;
    QJsonObject reply;
    QString errorText;
    EXPECT_FALSE(http.postForm({}, gone, form(), reply, errorText, 5000));
    EXPECT_FALSE(errorText.isEmpty());
}

TEST_F(TransportTest, AnswersThatAreNoJsonObjectReadAsEmpty)
{
    writeContent(QStringLiteral("page.html"), "<html><body>maintenance</body></html>");
    Http http;
    QJsonObject reply {{"kept", true}};
    QString errorText;
    EXPECT_TRUE(http.getTokenInfo({}, url(Standin::Role::Storage, "/page.html"), reply, errorText, 5000));
    EXPECT_TRUE(reply.isEmpty());
}

TEST_F(TransportTest, TheInterfaceLanguageNamesTheAnswerLanguage)
{
    for (const auto &[language, header] : {std::pair(0, "en"), std::pair(1, "cn"), std::pair(2, "cn")}) {
        server->clearRequests();
        CKolFunction::loginInfo.language = language;
        Http http;
        QJsonObject reply;
        QString errorText;
        http.postForm({}, url(Standin::Role::Accounts, Login), form(), reply, errorText, 5000);
        ASSERT_EQ(server->requests(Login).size(), 1);
        EXPECT_EQ(server->requests(Login).first().header("languageType"), header) << language;
    }
}
