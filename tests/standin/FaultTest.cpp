#include "StandinClient.h"

#include <QTest>

using Standin::Fault;
using Standin::Role;

namespace {

const QString Login = QStringLiteral("/api/v1/auth/login");
const QString Download = QStringLiteral("/api/v1/universal/file/common/board.jmff");

QByteArray sample(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

} // namespace

TEST_F(StandinTest, RefusedStatusReachesTheClient)
{
    writeContent(QStringLiteral("board.jmff"), sample(300));
    for (const int status : {404, 500, 503}) {
        server->setFault(Download, Fault::httpStatus(status));
        const Answer answer = fetch(Role::Accounts, Download);
        EXPECT_EQ(answer.status, status);
        EXPECT_NE(answer.error, QNetworkReply::NoError);
    }
    server->clearFaults();
    EXPECT_EQ(fetch(Role::Accounts, Download).body, sample(300));
}

TEST_F(StandinTest, StalledReplyWaitsForRelease)
{
    server->setFault(Login, Fault::stall());
    QNetworkReply *held
        = post(Role::Accounts, Login, "username=13800138000&password=standin", "application/x-www-form-urlencoded");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->heldReplies() == 1; }, 10000));
    EXPECT_FALSE(held->isFinished());
    server->release();
    EXPECT_EQ(finish(held).json().value("errorCode"), QJsonValue("1000"));
}

TEST_F(StandinTest, OnceStallsOnlyTheFirstRequest)
{
    server->setFault(Login, Fault::stall().once());
    QNetworkReply *first = post(Role::Accounts, Login, "username=x", "application/x-www-form-urlencoded");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->heldReplies() == 1; }, 10000));
    EXPECT_EQ(postForm(Role::Accounts, Login, {{"username", "x"}}).status, 200);
    EXPECT_FALSE(first->isFinished());
    server->release();
    EXPECT_EQ(finish(first).status, 200);
}

TEST_F(StandinTest, StallEndsAtItsBound)
{
    Standin::Config bounded;
    bounded.stallBound = std::chrono::milliseconds(50);
    startServer(bounded);
    server->setFault(Login, Fault::stall());
    EXPECT_EQ(postForm(Role::Accounts, Login, {{"username", "x"}}).status, 200);
}

TEST_F(StandinTest, CutDropsTheTransferAfterItsBytes)
{
    writeContent(QStringLiteral("board.jmff"), sample(200000));
    server->setFault(Download, Fault::cut(1000));
    const Answer answer = fetch(Role::Accounts, Download);
    EXPECT_NE(answer.error, QNetworkReply::NoError);
    EXPECT_EQ(answer.body, sample(1000));
}

TEST_F(StandinTest, StallInsideABodyResumesWhole)
{
    writeContent(QStringLiteral("board.jmff"), sample(200000));
    server->setFault(Download, Fault::stall(5000));
    QNetworkReply *reply = get(Role::Accounts, Download);
    // Progress signals are throttled; the buffered bytes tell what has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->bytesAvailable() == 5000 && server->heldReplies() == 1; }, 10000));
    server->release();
    const Answer answer = finish(reply);
    EXPECT_EQ(answer.error, QNetworkReply::NoError);
    EXPECT_EQ(answer.body, sample(200000));
}

TEST_F(StandinTest, RecordsWhatItReceived)
{
    postForm(Role::Accounts, Login + "?username=a%26b&password=%25", {{"password", "p&w=1"}, {"username", "用户"}},
        {{"languageType", "en"}});
    postMultipart(Role::Business, QStringLiteral("/api/v1/drawing_current_analysis_controller/add"), {{"model", "A1"}},
        {{"file", "c.kolav", "bytes"}});
    const QList<Standin::RecordedRequest> logins = server->requests(Login);
    ASSERT_EQ(logins.size(), 1);
    const Standin::RecordedRequest &login = logins.first();
    EXPECT_EQ(login.role, Role::Accounts);
    EXPECT_EQ(login.method, "POST");
    EXPECT_EQ(login.target, "/api/v1/auth/login?username=a%26b&password=%25");
    EXPECT_EQ(login.query().queryItemValue("username", QUrl::FullyDecoded), QStringLiteral("a&b"));
    EXPECT_EQ(login.header("LANGUAGETYPE"), "en");
    EXPECT_EQ(login.body, "password=p%26w%3D1&username=%E7%94%A8%E6%88%B7");
    EXPECT_EQ(login.form().value("password"), "p&w=1");
    EXPECT_EQ(login.form().value("username"), QStringLiteral("用户").toUtf8());

    const auto uploads = server->requests(QStringLiteral("/api/v1/drawing_current_analysis_controller/add"));
    ASSERT_EQ(uploads.size(), 1);
    ASSERT_EQ(uploads.first().parts.size(), 2);
    EXPECT_EQ(uploads.first().parts[0].name, "file");
    EXPECT_EQ(uploads.first().parts[0].fileName, "c.kolav");
    EXPECT_EQ(uploads.first().parts[0].content, "bytes");
    EXPECT_EQ(uploads.first().parts[1].content, "A1");
    server->clearRequests();
    EXPECT_TRUE(server->requests().isEmpty());
}
