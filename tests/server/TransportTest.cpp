#include "ChildDeployment.h"
#include "StandinFixture.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"

#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "core/config/ServerProxy.h"
#include "datafiles/CurrentRecordings.h"
#include "platform/AppFolder.h"
#include "server/rest/Http.h"

#include <QApplication>
#include <QFile>
#include <QNetworkReply>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <limits>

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

// A window with a request waiting behind it; the window closes, as the main window would, when the test writes
// a line or closes the child's input.
KLV_CHILD_ROLE(requestAtWindowClose)
{
    // Exit code 2 means that the deployment was not taken, 3 that the event loop ended before the
    // request returned. The arguments are the deployment file and the address to post to.
    if (!takeDeployment(arguments.value(0)))
        return 2;
    QWidget window;
    window.show();
    // Descriptor 0 is the standard input. It becomes readable at its end as well as on data, so
    // closing the channel is enough to close the window.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, &QWidget::close);
    bool returned = false;
    // Fires once exec() is running, so the request waits inside the application's event loop, as
    // it would after a click.
    QTimer::singleShot(0, [&] {
        Http http;
        QJsonObject reply;
        QString errorText;
        // With the largest possible time-out, the end of the request can come from the closing
        // window and not from the clock.
        const bool answered = http.postForm(
            {}, arguments.value(1), {{"username", "13800138000"}}, reply, errorText, std::numeric_limits<int>::max());
        returned = true;
        ChildProcess::tell(answered ? QStringLiteral("answered") : QStringLiteral("failed"));
    });
    const int code = QApplication::exec();
    return returned ? code : 3;
}

TEST_F(TransportTest, ClosingTheProgramWhileARequestWaitsEndsItAsAFailure)
{
    writeDeployment();
    server->setFault(Login, Standin::Fault::stall());
    auto child = ChildProcess::start(
        QStringLiteral("requestAtWindowClose"), {Deployment::filePath(), url(Standin::Role::Accounts, Login)});
    // The window may close only once the request is waiting; closed earlier, the child might end
    // without having sent it.
    ASSERT_EVENTUALLY(server->heldReplies() == 1);
    child->closeWriteChannel();
    EXPECT_EQ(ChildProcess::readLine(*child), "failed");
    ASSERT_TRUE(child->waitForFinished(60000));
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 0);
    // The fault has no once(), so a second attempt would be held too and make this 2. One held
    // reply shows that the child gave up unanswered and did not send again.
    EXPECT_EQ(server->heldReplies(), 1);
    server->release();
}

TEST_F(TransportTest, AnAttemptSentAgainNeedsNothingOfItsCallerWhoMayHaveGone)
{
    const QString path = QStringLiteral("/api/v1/drawing_current_analysis_controller/add");
    // Stalls the first attempt alone; the second is answered.
    server->setFault(path, Standin::Fault::stall().once());
    auto curve = std::make_unique<CurrentAnalysisRecord>();
    curve->model = QStringLiteral("iPhone 12");
    curve->localPath = Platform::applicationFolder() + QStringLiteral("/curve.kolav");
    curve->fileNameWithExtension = QStringLiteral("curve.kolav");
    QFile file(curve->localPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0.1,0.2");
    file.close();
    // The page that holds the record goes while the first attempt waits.
    QTimer going;
    QObject::connect(&going, &QTimer::timeout, [&] {
        if (server->heldReplies() == 1)
            curve.reset();
    });
    going.start(5);
    Http http;
    QJsonObject reply;
    QString errorText;
    // Refers to nothing once the timer has reset the record. What the second attempt sends must
    // therefore have been taken from it before the first wait.
    const CurrentAnalysisRecord &held = *curve;
    // The time-out of 500 leaves the timer, which looks every 5 ms, ample room to drop the record
    // before the second attempt.
    http.PostCKolCurrentAnalysisData({}, url(Standin::Role::Business, path), held, reply, errorText, 500);
    EXPECT_FALSE(curve);
    const QList<Standin::RecordedRequest> sent = server->requests(path);
    ASSERT_EQ(sent.size(), 2);
    const auto model = std::find_if(sent.last().parts.cbegin(), sent.last().parts.cend(),
        [](const Standin::Part &part) { return part.name == "model"; });
    // Stops the test here if the part is absent, as the next line reads through the iterator.
    ASSERT_NE(model, sent.last().parts.cend());
    EXPECT_EQ(model->content, QByteArray("iPhone 12"));
}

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
    // Without once() both attempts stall, so the call fails after two waits of 200.
    server->setFault(Login, Standin::Fault::stall());
    Http http;
    QJsonObject reply {{"kept", true}};
    QString errorText;
    EXPECT_FALSE(http.postForm({}, url(Standin::Role::Accounts, Login), form(), reply, errorText, 200));
    EXPECT_EQ(errorText, QStringLiteral("连接超时"));
    // A failed call leaves the caller's reply as it was.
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
        // Faults and recorded requests outlast a case. Without clearing, the second case would
        // count 2 requests instead of 1.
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
    // Starts with a value, so that an empty reply afterwards is the call's doing. The call still
    // returns true: its result tells that an answer came, not that it could be read.
    QJsonObject reply {{"kept", true}};
    QString errorText;
    EXPECT_TRUE(http.getTokenInfo({}, url(Standin::Role::Storage, "/page.html"), reply, errorText, 5000));
    EXPECT_TRUE(reply.isEmpty());
}

TEST_F(TransportTest, TheInterfaceLanguageNamesTheAnswerLanguage)
{
    // Language 0 asks for "en", 1 and 2 both for "cn". The result of the post is left aside, as
    // the header of the recorded request is what counts.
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
