#include "StandinClient.h"

#include "datafiles/DownloadCheck.h"
#include "datafiles/Inflation.h"
#include "datafiles/PackageFormat.h"
#include "datafiles/Scrambling.h"

#include <QTest>
#include <QtEndian>

using Standin::Fault;
using Standin::Role;

namespace {

// Used without a role in setFault, such a path matches on whichever host is asked:
// NarrowerFaultGoesFirst gets the 404 set on Download from the Cdn role too.
const QString Login = QStringLiteral("/api/v1/auth/login");
const QString Download = QStringLiteral("/api/v1/universal/file/common/board.jmff");

// Each byte depends only on its position, so sample(1000) is exactly the start of sample(200000).
// The tests rely on this to compare a partial body with a shorter sample.
QByteArray sample(int size)
{
    // The buffer starts with undefined bytes, so the loop has to write each one; a size of 0 gives
    // an empty array.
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
        // Setting a fault again for the same path replaces the earlier one, so each round sees its
        // own status and not the 404 of the first round.
        server->setFault(Download, Fault::httpStatus(status));
        const Answer answer = fetch(Role::Accounts, Download);
        EXPECT_EQ(answer.status, status);
        EXPECT_NE(answer.error, QNetworkReply::NoError);
    }
    // The same URL has to deliver the file again, which shows that the faults did not touch the
    // content itself.
    server->clearFaults();
    EXPECT_EQ(fetch(Role::Accounts, Download).body, sample(300));
}

TEST_F(StandinTest, StalledReplyWaitsForRelease)
{
    server->setFault(Login, Fault::stall());
    // The plain post() is used because postForm() would wait inside finish() for a reply that is
    // being held.
    QNetworkReply *held
        = post(Role::Accounts, Login, "username=13800138000&password=standin", "application/x-www-form-urlencoded");
    // Releasing before the request has reached the server would free nothing, and the reply would
    // then stall afterwards. The wait also runs the event loop, without which the client would not
    // send.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->heldReplies() == 1; }, 10000));
    EXPECT_FALSE(held->isFinished());
    server->release();
    // The held request gets its ordinary answer after the release, here a successful login with
    // the code "1000" as a string.
    EXPECT_EQ(finish(held).json().value("errorCode"), QJsonValue("1000"));
}

TEST_F(StandinTest, OnceStallsOnlyTheFirstRequest)
{
    server->setFault(Login, Fault::stall().once());
    QNetworkReply *first = post(Role::Accounts, Login, "username=x", "application/x-www-form-urlencoded");
    // The first request must be the one that uses up the single stall. Without this wait the
    // second could arrive earlier and be held in its place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->heldReplies() == 1; }, 10000));
    // This call returns only when a reply is complete, so a 200 here means that the second request
    // passed while the first was still held.
    EXPECT_EQ(postForm(Role::Accounts, Login, {{"username", "x"}}).status, 200);
    EXPECT_FALSE(first->isFinished());
    server->release();
    EXPECT_EQ(finish(first).status, 200);
}

TEST_F(StandinTest, StallEndsAtItsBound)
{
    Standin::Config bounded;
    bounded.stallBound = std::chrono::milliseconds(50);
    // This replaces the server that SetUp started. The fault has to be set afterwards, because it
    // belongs to the server object.
    startServer(bounded);
    server->setFault(Login, Fault::stall());
    // Nothing calls release() here, so the reply can only come from the 50 ms bound running out,
    // well within the 20 seconds that finish() allows.
    EXPECT_EQ(postForm(Role::Accounts, Login, {{"username", "x"}}).status, 200);
}

TEST_F(StandinTest, CutDropsTheTransferAfterItsBytes)
{
    writeContent(QStringLiteral("board.jmff"), sample(200000));
    server->setFault(Download, Fault::cut(1000));
    const Answer answer = fetch(Role::Accounts, Download);
    EXPECT_NE(answer.error, QNetworkReply::NoError);
    // The bytes that arrived before the break stay readable although the reply ends in an error:
    // 1000 of the 200000, and they match the start of the file.
    EXPECT_EQ(answer.body, sample(1000));
}

TEST_F(StandinTest, StallInsideABodyResumesWhole)
{
    writeContent(QStringLiteral("board.jmff"), sample(200000));
    // The number is the count of body bytes sent before the hold, so the client gets 5000 of
    // 200000 and then nothing until the release.
    server->setFault(Download, Fault::stall(5000));
    QNetworkReply *reply = get(Role::Accounts, Download);
    // Progress signals are throttled; the buffered bytes tell what has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->bytesAvailable() == 5000 && server->heldReplies() == 1; }, 10000));
    server->release();
    // Nothing has been read from the reply so far, so finish() returns the first 5000 bytes
    // together with the rest.
    const Answer answer = finish(reply);
    EXPECT_EQ(answer.error, QNetworkReply::NoError);
    EXPECT_EQ(answer.body, sample(200000));
}

TEST_F(StandinTest, RecordsWhatItReceived)
{
    // The query and the form carry the same field names with different values, so a mix-up of the
    // two would show. The query's username is "a&b" and the form's is the Chinese text.
    postForm(Role::Accounts, Login + "?username=a%26b&password=%25", {{"password", "p&w=1"}, {"username", "用户"}},
        {{"languageType", "en"}});
    postMultipart(Role::Business, QStringLiteral("/api/v1/drawing_current_analysis_controller/add"), {{"model", "A1"}},
        {{"file", "c.kolav", "bytes"}});
    // The lookup goes by path alone: the request was sent with a query string and is still found
    // under Login.
    const QList<Standin::RecordedRequest> logins = server->requests(Login);
    ASSERT_EQ(logins.size(), 1);
    const Standin::RecordedRequest &login = logins.first();
    EXPECT_EQ(login.role, Role::Accounts);
    EXPECT_EQ(login.method, "POST");
    // The target is kept as it was sent, escapes included; decoding happens only when query() or
    // form() is asked.
    EXPECT_EQ(login.target, "/api/v1/auth/login?username=a%26b&password=%25");
    EXPECT_EQ(login.query().queryItemValue("username", QUrl::FullyDecoded), QStringLiteral("a&b"));
    // The header was sent as "languageType", so this lookup has to ignore case.
    EXPECT_EQ(login.header("LANGUAGETYPE"), "en");
    // Escaping keeps the separators apart from the data: "p&w=1" travels as p%26w%3D1, and the two
    // Chinese characters as six escaped UTF-8 bytes.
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

TEST_F(StandinTest, DelayHoldsEveryReplyOfItsRoleOnly)
{
    // An empty path makes the fault cover the whole role. Five minutes is far longer than the test
    // waits, so only release() can end this delay in time.
    server->setFault(Role::Accounts, {}, Fault::delay(std::chrono::minutes(5)));
    QNetworkReply *held
        = post(Role::Accounts, Login, "username=13800138000&password=standin", "application/x-www-form-urlencoded");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->heldReplies() == 1; }, 10000));
    // The probe on the storage host is not held.
    EXPECT_EQ(fetch(Role::Storage, QStringLiteral("/")).error, QNetworkReply::NoError);
    EXPECT_FALSE(held->isFinished());
    server->release();
    EXPECT_EQ(finish(held).json().value("errorCode"), QJsonValue("1000"));

    // A short delay ends by itself with the normal answer, long before the configured stall bound.
    server->setFault(Role::Accounts, {}, Fault::delay(std::chrono::milliseconds(20)));
    EXPECT_EQ(fetch(Role::Accounts, QStringLiteral("/api/v1/auth/nope")).status, 404);
}

TEST_F(StandinTest, NarrowerFaultGoesFirst)
{
    writeContent(QStringLiteral("board.jmff"), sample(300));
    const QString other = QStringLiteral("/api/v1/universal/file/common/other.jmff");
    writeContent(QStringLiteral("other.jmff"), sample(10));
    // The faults are set from the widest to the narrowest. Role and path together win over the
    // path alone, which wins over the role alone: Accounts with Download gives an empty 200, Cdn
    // with Download 404, and Accounts with the other file 503.
    server->setFault(Role::Accounts, {}, Fault::httpStatus(503));
    server->setFault(Download, Fault::httpStatus(404));
    server->setFault(Role::Accounts, Download, Fault::emptyBody());
    const Answer narrowest = fetch(Role::Accounts, Download);
    EXPECT_EQ(narrowest.status, 200);
    EXPECT_EQ(narrowest.error, QNetworkReply::NoError);
    EXPECT_TRUE(narrowest.body.isEmpty());
    EXPECT_EQ(fetch(Role::Cdn, Download).status, 404);
    EXPECT_EQ(fetch(Role::Accounts, other).status, 503);
    // A fault of no times removes the narrowest one; the next goes on.
    Fault none;
    none.times = 0;
    server->setFault(Role::Accounts, Download, none);
    // With the narrowest fault gone, both the path fault (404) and the role fault (503) still
    // match, and the path fault wins.
    EXPECT_EQ(fetch(Role::Accounts, Download).status, 404);
}

TEST_F(StandinTest, RefusedRoleClosesItsPortUntilCleared)
{
    // Remembered because clients hold on to the address: the port must be the same when the role
    // listens again.
    const QUrl before = server->baseUrl(Role::Business);
    server->setFault(Role::Business, {}, Fault::refuse());
    EXPECT_EQ(fetch(Role::Business, QStringLiteral("/")).error, QNetworkReply::ConnectionRefusedError);
    EXPECT_EQ(fetch(Role::Storage, QStringLiteral("/")).error, QNetworkReply::NoError);
    server->clearFaults();
    EXPECT_EQ(server->baseUrl(Role::Business), before);
    // A 404 is enough here, since it takes a listening server to send one; a port still closed
    // would give status 0 and a connection error.
    EXPECT_EQ(fetch(Role::Business, QStringLiteral("/")).status, 404);

    // Refused from the start, as the command's switch does it.
    manager.clearConnectionCache();
    server->stop();
    // Set while the server is stopped, so the fault has to be kept for the next start, and start()
    // still has to succeed with one role closed.
    server->setFault(Role::Storage, {}, Fault::refuse());
    ASSERT_TRUE(server->start());
    EXPECT_EQ(fetch(Role::Storage, QStringLiteral("/")).error, QNetworkReply::ConnectionRefusedError);
}

TEST_F(StandinTest, RefusedPathClosesBeforeAnyBodyByte)
{
    writeContent(QStringLiteral("board.jmff"), sample(300));
    writeContent(QStringLiteral("other.jmff"), sample(10));
    server->setFault(Role::Accounts, Download, Fault::refuse());
    const Answer refused = fetch(Role::Accounts, Download);
    // The check is looser than the one for a refused role: the path is known only after a
    // connection has been made, so the client need not see ConnectionRefusedError.
    EXPECT_NE(refused.error, QNetworkReply::NoError);
    EXPECT_TRUE(refused.body.isEmpty());
    EXPECT_EQ(fetch(Role::Accounts, QStringLiteral("/api/v1/universal/file/common/other.jmff")).body, sample(10));
}

// Grown bodies: a plain one repeats itself, a streamed answer loses its closing event, a data file stays well formed
// but inflates past what the program keeps, and its announced version follows it.
TEST_F(StandinTest, OversizeGrowsBodiesPastWhatTheProgramTakes)
{
    writeContent(QStringLiteral("board.jmff"), sample(300));
    server->setFault(Download, Fault::oversize(100000));
    const Answer grown = fetch(Role::Accounts, Download);
    EXPECT_EQ(grown.error, QNetworkReply::NoError);
    ASSERT_EQ(grown.body.size(), 100000);
    // The 300-byte file is repeated end to end. The first copy ends in 'n' (299 % 26 is 13) and
    // the next begins at 'a', so the seam differs from a plain sample(600).
    EXPECT_EQ(grown.body.first(600), sample(300) + sample(300));
    // The fault grows existing answers only; a missing file keeps its 404.
    EXPECT_EQ(fetch(Role::Accounts, QStringLiteral("/api/v1/universal/file/common/missing.jmff")).status, 404);

    server->setFault(Role::OutsideAi, QString(), Fault::oversize(50000));
    const QByteArray answer = finish(
        post(Role::OutsideAi, QStringLiteral("/v1/chat/completions"),
            R"({"model":"chat","stream":true,"messages":[{"role":"user","content":"q"}]})", "application/json",
            {{"Authorization",
                "Bearer key"}})).body;
    // A streamed answer may pass the asked size, so this is a lower bound, unlike the exact 100000
    // of the plain file.
    EXPECT_GE(answer.size(), 50000);
    EXPECT_FALSE(answer.contains("[DONE]"));

    writeContent(QStringLiteral("lang2MM4.jar"), "catalogue");
    // Asks the Accounts host for the announced version of the file. The fault below is set on the
    // Cdn role, so this shows that the announcement follows what another host would deliver.
    const auto version = [&] {
        return postJson(Role::Accounts, QStringLiteral("/api/v1/file/version/list"), QJsonArray {"lang2MM4.jar"})
            .json()["data"][0]["version"]
            .toString();
    };
    const QString before = version();
    // One byte more than a package may inflate to, the smallest size that must be turned down.
    const qint64 beyond = inflationBound(Inflated::Package) + 1;
    server->setFault(Role::Cdn, QString(), Fault::oversize(beyond));
    EXPECT_NE(version(), before);
    QByteArray file
        = fetch(Role::Cdn, QStringLiteral("/api/v1/drawing_updates_cdn_controller/download?filename=lang2MM4.jar"))
              .body;
    EXPECT_EQ(
        DownloadCheck::problem(QStringLiteral("lang2MM4.jar"), file), QStringLiteral("无法解压或解压后超出大小上限"));
    // The file has to be decoded before its first bytes can be read as the big-endian inflated
    // length, the header that qUncompress also expects.
    CKolFileRW::decodeData(file, 10);
    EXPECT_EQ(qFromBigEndian<quint32>(file.constData()), quint32(beyond));
    // Inflates only the first four bytes, enough to see that the grown file still starts with the
    // package's magic number.
    const QByteArray head = plainUncompressStart(file, Inflated::Board, 4);
    ASSERT_EQ(head.size(), 4);
    EXPECT_EQ(qFromLittleEndian<quint32>(head.constData()), PackageFormat::Magic);
    server->clearFaults();
    EXPECT_EQ(version(), before);
}

// Each good row is a switch with the fault it must give. The role ends at the first slash and the
// value starts after the last '=', so "business/a/b=c=150" gives the path "/a/b=c" and 150 bytes.
TEST(FaultSwitch, ReadsTheCommandLine)
{
    using std::chrono::milliseconds;
    const struct
    {
        const char *kind;
        const char *argument;
        Role role;
        const char *path;
        Fault::Kind faultKind;
        // For "empty" this is the HTTP status, and for "oversize" the announced size: "9M" is 9 <<
        // 20, or 9437184 bytes. The 0 of "refuse" is not compared.
        qint64 value; // the delay in ms, or the cut's bytes
    } good[] = {
        {"delay", "storage=45s", Role::Storage, "", Fault::Kind::Stall, 45000},
        {"delay", "cdn/api/v1/x=250", Role::Cdn, "/api/v1/x", Fault::Kind::Stall, 250},
        {"delay", "ai=1500ms", Role::Ai, "", Fault::Kind::Stall, 1500},
        {"cut", "business/a/b=c=150", Role::Business, "/a/b=c", Fault::Kind::Cut, 150},
        {"empty", "accounts/api/v1/auth/login", Role::Accounts, "/api/v1/auth/login", Fault::Kind::Status, 200},
        {"refuse", "lanAi", Role::LanAi, "", Fault::Kind::Refuse, 0},
        {"oversize", "ai=9M", Role::Ai, "", Fault::Kind::Oversize, 9 << 20},
        {"oversize", "cdn/api/v1/x=70000", Role::Cdn, "/api/v1/x", Fault::Kind::Oversize, 70000},
    };
    for (const auto &c : good) {
        QString error;
        const auto parsed = Standin::parseFaultSwitch(QLatin1String(c.kind), QLatin1String(c.argument), &error);
        // The rows below read through the optional, so a failed parse has to end the test here.
        ASSERT_TRUE(parsed) << c.argument << ": " << error.toStdString();
        EXPECT_EQ(parsed->role, c.role) << c.argument;
        EXPECT_EQ(parsed->path, QLatin1String(c.path)) << c.argument;
        EXPECT_EQ(parsed->fault.kind, c.faultKind) << c.argument;
        if (c.faultKind == Fault::Kind::Stall) {
            EXPECT_EQ(parsed->fault.bound, milliseconds(c.value)) << c.argument;
            // A delay from the command line names no byte position, and -1 stands for that.
            EXPECT_EQ(parsed->fault.afterBytes, -1);
        }
        if (c.faultKind == Fault::Kind::Cut) {
            EXPECT_EQ(parsed->fault.afterBytes, c.value);
        }
        if (c.faultKind == Fault::Kind::Oversize) {
            EXPECT_EQ(parsed->fault.announced, c.value);
        }
        if (c.faultKind == Fault::Kind::Status) {
            EXPECT_EQ(parsed->fault.status, c.value);
        }
    }
    // These have to be turned down: a missing, unreadable, negative or zero value, a value given
    // to "empty", an unknown or absent role, an unknown kind and an unknown size unit. Each one
    // must also leave a message for the user.
    for (const auto &[kind, argument] : std::initializer_list<std::pair<const char *, const char *>> {
             {"delay", "storage"}, {"delay", "storage=soon"}, {"delay", "storage=-5"}, {"cut", "cdn=-1"},
             {"empty", "cdn=3"}, {"refuse", "nowhere"}, {"refuse", "/api"}, {"slow", "cdn=3"}, {"oversize", "ai"},
             {"oversize", "ai=0"}, {"oversize", "ai=lots"}, {"oversize", "ai=9T"}}) {
        QString error;
        EXPECT_FALSE(Standin::parseFaultSwitch(QLatin1String(kind), QLatin1String(argument), &error)) << argument;
        EXPECT_FALSE(error.isEmpty()) << argument;
    }
}
