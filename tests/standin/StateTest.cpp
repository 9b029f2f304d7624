#include "StandinClient.h"

#include "sample/set/SampleContent.h"

#include <QCryptographicHash>
#include <QJsonArray>

using Standin::Role;

namespace {

const QString Remarks = QStringLiteral("/api/v1/drawing_fault_remark_controller/");
const QString Account = QStringLiteral("13800138000");
const QString Other = QStringLiteral("other@example.com");

// A complete note in the form a client sends. Apart from the shared flag it is the same on each
// call, which lets a test provoke the refusal of a duplicate.
QJsonObject note(bool shared)
{
    return {{"accountType", 2}, {"remarkType", 1}, {"publicFlag", shared}, {"series", "iPhone"}, {"model", "A2111"},
        {"remarkCode", "R1"}, {"ticketCode", "A@B@C"}, {"descCn", "电源短路"}, {"descEn", QString()}, {"offsetX", 120},
        {"offsetY", -40}, {"remarkObj", QJsonArray {"U1", "C3"}}};
}

// Picks one list out of the reply's data. A missing list gives an empty array, so tests compare
// its size before they read entries.
QJsonArray queried(const QJsonObject &reply, const char *list)
{
    return reply.value("data")[QLatin1String(list)].toArray();
}

} // namespace

TEST_F(StandinTest, FaultNoteWithPictureComesBack)
{
    const Answer added = postJson(Role::Business, Remarks + "add", note(false), token(Account));
    ASSERT_EQ(added.json().value("code"), QJsonValue(1000));
    const int id = added.json().value("data")["remarkId"].toInt();
    // The id goes into the upload address below, and a failed add would leave it at 0.
    ASSERT_GT(id, 0);

    // The length is given because the bytes are binary: one for \x89 and 17 for the text after it.
    const QByteArray picture = QByteArray("\x89PNG picture bytes", 18);
    // The digest is sent as upper-case hex and is expected back in the same form in picMD5.
    const QByteArray digest = QCryptographicHash::hash(picture, QCryptographicHash::Md5).toHex().toUpper();
    const QString upload = Remarks + QStringLiteral("modify?remarkId=%1&accountType=2&picMD5=").arg(id);
    // A digest that does not match the picture is refused with 1011. The note stays usable, as the
    // same upload with the right digest succeeds next.
    EXPECT_EQ(postMultipart(Role::Business, upload + "0BAD", {}, {{"files", "a.png", picture}}, token(Account))
                  .json()
                  .value("code"),
        QJsonValue(1011));
    EXPECT_EQ(postMultipart(Role::Business, upload + QString::fromLatin1(digest), {}, {{"files", "a.png", picture}},
                  token(Account))
                  .json()
                  .value("code"),
        QJsonValue(1000));

    const QJsonObject reply = postJson(
        Role::Business, Remarks + "query_list", QJsonObject {{"model", "A2111"}, {"isMeRemark", true}}, token(Account))
                                  .json();
    // The lists are grouped by kind of account: a user's note appears in user2Data, and user0Data
    // stays empty here.
    const QJsonArray mine = queried(reply, "user2Data");
    ASSERT_EQ(mine.size(), 1);
    const QJsonObject stored = mine[0].toObject();
    EXPECT_EQ(stored.value("remarkId"), QJsonValue(id));
    EXPECT_EQ(stored.value("publicFlag"), QJsonValue(0)); // sent as a boolean, answered as a number
    EXPECT_EQ(stored.value("createAccount"), QJsonValue(Account));
    EXPECT_EQ(stored.value("descCn"), QJsonValue("电源短路"));
    EXPECT_EQ(stored.value("offsetY"), QJsonValue(-40));
    EXPECT_EQ(stored.value("remarkObj"), QJsonValue(QJsonArray {"U1", "C3"}));
    EXPECT_EQ(stored.value("picMD5"), QJsonValue(QString::fromLatin1(digest)));
    EXPECT_TRUE(queried(reply, "user0Data").isEmpty());

    // The stored note carries a full address on the Files host, not a path, so the request is
    // built by hand and needs the test's TLS settings to accept the server's certificate.
    const QUrl pictureUrl(stored.value("descJpgUrl").toString());
    EXPECT_EQ(pictureUrl.port(), server->baseUrl(Role::Files).port());
    QNetworkRequest pictureRequest(pictureUrl);
    pictureRequest.setSslConfiguration(tls);
    EXPECT_EQ(finish(manager.get(pictureRequest)).body, picture);

    // The same note again is refused; the program shows its own text for this code.
    EXPECT_EQ(
        postJson(Role::Business, Remarks + "add", note(false), token(Account)).json().value("code"), QJsonValue(1010));
}

TEST_F(StandinTest, OthersSeeANoteOnceItIsSharedAndMayNotChangeIt)
{
    // The second account has to exist before its token can stand for a user. Its type is 2, an
    // ordinary user, where the administrator below has 0.
    server->addAccount({Other, "secret1", 2});
    const int id = postJson(Role::Business, Remarks + "add", note(false), token(Account))
                       .json()
                       .value("data")["remarkId"]
                       .toInt();
    // Counts the users' notes the other account gets. It is run again after each change, so the
    // counts 0, 1 and 0 follow the note from private to shared to deleted.
    const auto seenByOther = [&] {
        return queried(
            postJson(Role::Business, Remarks + "query_list", QJsonObject {{"isMeRemark", true}}, token(Other)).json(),
            "user2Data")
            .size();
    };
    EXPECT_EQ(seenByOther(), 0);
    // Being refused with 1003 must also leave the note as it was; only the owner's identical
    // request below succeeds.
    EXPECT_EQ(
        postJson(Role::Business, Remarks + "modify", QJsonObject {{"remarkId", id}, {"publicFlag", 1}}, token(Other))
            .json()
            .value("code"),
        QJsonValue(1003));
    EXPECT_EQ(
        postJson(Role::Business, Remarks + "modify", QJsonObject {{"remarkId", id}, {"publicFlag", 1}}, token(Account))
            .json()
            .value("code"),
        QJsonValue(1000));
    EXPECT_EQ(seenByOther(), 1);
    EXPECT_EQ(postJson(Role::Business, Remarks + "delete", QJsonObject {{"remarkId", id}}, token(Account))
                  .json()
                  .value("code"),
        QJsonValue(1000));
    // Deleting by the owner takes the note away from the other users as well.
    EXPECT_EQ(seenByOther(), 0);
}

TEST_F(StandinTest, SignalChainNotesAreForAdministrators)
{
    QJsonObject chain = note(true);
    // This type makes it a signal chain note; the other fields are those of an ordinary note, so
    // the type alone decides the refusal with 1017.
    chain.insert("remarkType", 10000);
    EXPECT_EQ(postJson(Role::Business, Remarks + "add", chain, token(Account)).json().value("code"), QJsonValue(1017));
    server->addAccount({QStringLiteral("admin@example.com"), "adminpw", 0});
    EXPECT_EQ(postJson(Role::Business, Remarks + "add", chain, token(QStringLiteral("admin@example.com")))
                  .json()
                  .value("code"),
        QJsonValue(1000));
    const QJsonObject reply = postJson(Role::Business, Remarks + "query_list", QJsonObject(), token(Account)).json();
    // The administrator's note is listed in user0Data, and an ordinary account gets it with a
    // query that names no model.
    EXPECT_EQ(queried(reply, "user0Data").size(), 1);
}

// Takes one account from registration through a password change and a reset. Each stage uses what
// the one before left behind: the code, then the session, then the changed password.
TEST_F(StandinTest, AccountLifeCycle)
{
    const QString contact = QStringLiteral("new@example.com");
    const auto form = [&](const char *path, const QList<std::pair<QString, QByteArray>> &fields,
                          const Headers &headers = {}) {
        return postForm(Role::Accounts, QLatin1String(path), fields, headers).json().value("errorCode").toString();
    };
    // The address of an existing account is turned down with 1005 before a code is sent, so
    // signing up cannot take over the account.
    EXPECT_EQ(form("/api/v1/auth/register/verify/code", {{"contact", Account.toUtf8()}}), QStringLiteral("1005"));
    ASSERT_EQ(form("/api/v1/auth/register/verify/code", {{"contact", contact.toUtf8()}}), QStringLiteral("1000"));
    // The code is read straight from the server, in place of the message a user would receive.
    const QByteArray code = server->verificationCode(contact).toLatin1();
    EXPECT_EQ(code.size(), 6);
    // Seven characters can never equal the six-character code, so this attempt fails for certain.
    // It must not use up the real code, which the next call still needs.
    EXPECT_EQ(form("/api/v1/auth/signup",
                  {{"contact", contact.toUtf8()}, {"verifyCode", "000000x"}, {"password", "pa&ss+1%"}}),
        QStringLiteral("1003"));
    // The password holds '&', '+' and '%', which would be damaged if the form were not escaped and
    // decoded correctly.
    ASSERT_EQ(form("/api/v1/auth/signup",
                  {{"contact", contact.toUtf8()}, {"username", contact.toUtf8()}, {"verifyCode", code},
                      {"password", "pa&ss+1%"}}),
        QStringLiteral("1000"));
    const QString authorization = login(contact, "pa&ss+1%");
    ASSERT_FALSE(authorization.isEmpty());

    EXPECT_EQ(form("/api/v1/user/password/modify",
                  {{"currentPassword", "wrong"}, {"newPassword", "second1"}, {"confirmPassword", "second1"}},
                  session(authorization)),
        QStringLiteral("1010"));
    EXPECT_EQ(form("/api/v1/user/password/modify",
                  {{"currentPassword", "pa&ss+1%"}, {"newPassword", "second1"}, {"confirmPassword", "second1"}},
                  session(authorization)),
        QStringLiteral("1000"));
    // The session was opened with the old password and has to stay valid after the change, as the
    // calls below go on using it.
    EXPECT_EQ(form("/api/v1/user/nickname/modify", {{"nickname", "维修师傅"}}, session(authorization)),
        QStringLiteral("1000"));
    const QJsonObject profile
        = fetch(Role::Accounts, QStringLiteral("/api/v1/user/profile"), session(authorization)).json();
    EXPECT_EQ(profile.value("data")["nickname"], QJsonValue("维修师傅"));
    EXPECT_EQ(profile.value("data")["email"], QJsonValue(contact));
    // The old password must stop working, not just the new one start to.
    EXPECT_TRUE(login(contact, "pa&ss+1%").isEmpty());

    ASSERT_EQ(form("/api/v1/auth/resetpwd/verify/code", {{"contact", contact.toUtf8()}}), QStringLiteral("1000"));
    // The code has to be read after the reset was requested, since the one from the registration
    // has already been spent. The current password is not asked for on this way.
    EXPECT_EQ(form("/api/v1/auth/password/reset",
                  {{"contact", contact.toUtf8()}, {"verifyCode", server->verificationCode(contact).toLatin1()},
                      {"password", "third12"}, {"confirmPassword", "third12"}}),
        QStringLiteral("1000"));
    EXPECT_FALSE(login(contact, "third12").isEmpty());
}

TEST_F(StandinTest, FeedbackWithPicturesComesBackAndIsAnswered)
{
    // Answered reports of other users, one per edition, stand in the fixture.
    const auto answered = [](const char *platform, const char *title) {
        // The title also serves as the id, which keeps the two fixture reports apart. The platform
        // tells the editions apart: "0" for the phone report and "1" for the car report.
        return QJsonObject {{"id", QString::fromLatin1(title)}, {"nickname", "维修小王"}, {"title", title},
            {"files", QJsonArray()}, {"processStatus", 1}, {"replyFeedback", "已更新"}, {"platform", platform},
            {"content", "Test"}};
    };
    server->setFixture({{"feedback", QJsonArray {answered("0", "phone"), answered("1", "car")}}});
    const QString authorization = login(Account, "standin");
    // The report is sent for platform "0" with the content "Test", so that the edition and the
    // keyword of the later search both match it.
    const Answer submitted = postMultipart(Role::Accounts, QStringLiteral("/api/v1/user/feedback/submit"),
        {{"content", "Test"}, {"platform", "0"}, {"title", "屏幕不亮"}},
        {{"files", "a.png", "first"}, {"files", "b.jpg", "second"}}, session(authorization));
    ASSERT_EQ(submitted.json().value("errorCode"), QJsonValue("1000"));
    const QJsonArray mine = fetch(
        Role::Accounts, QStringLiteral("/api/v1/user/feedback/list?status=2&platform=0"), session(authorization))
                                .json()
                                .value("data")
                                .toArray();
    // The fixture's reports belong to other users and must not show up here, so the new one is
    // alone in the list.
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine[0]["title"], QJsonValue("屏幕不亮"));
    EXPECT_EQ(mine[0]["processStatus"], QJsonValue(0));
    // The id is passed on to answerFeedback() as text, and a number would read as an empty string
    // there.
    EXPECT_TRUE(mine[0]["id"].isString());
    const QJsonArray files = mine[0]["files"].toArray();
    ASSERT_EQ(files.size(), 2);
    // The entries are paths on the Accounts host, in the order the pictures were sent, and they
    // are fetched with the user's session.
    EXPECT_EQ(fetch(Role::Accounts, files[0].toString(), session(authorization)).body, "first");
    EXPECT_EQ(fetch(Role::Accounts, files[1].toString(), session(authorization)).body, "second");

    // The keyword occurs in the content of all three reports, so the search itself leaves none
    // out; only the platform and the answered state decide.
    const QString solved = QStringLiteral("/api/v1/user/feedback/solved/list?keyword=Test&page=0&size=10&platform=0");
    const auto solvedTitles = [&] {
        QStringList titles;
        const QJsonArray contents
            = fetch(Role::Accounts, solved, session(authorization)).json().value("data")["contents"].toArray();
        for (const QJsonValue &entry : contents)
            titles.append(entry["title"].toString() + u'/' + entry["replyFeedback"].toString());
        return titles;
    };
    // A waiting report is the user's own only; the answered list holds the edition's answered reports.
    EXPECT_EQ(solvedTitles(), QStringList({"phone/已更新"}));
    ASSERT_TRUE(server->answerFeedback(mine[0]["id"].toString(), QStringLiteral("请更换背光")));
    // The answered report now joins the list after the fixture's own, while the car report stays
    // out.
    EXPECT_EQ(solvedTitles(), QStringList({"phone/已更新", "屏幕不亮/请更换背光"}));
    // The same list with status 1 gives the user's answered reports, and the report has moved
    // there.
    const QJsonArray own = fetch(
        Role::Accounts, QStringLiteral("/api/v1/user/feedback/list?status=1&platform=0"), session(authorization))
                               .json()
                               .value("data")
                               .toArray();
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own[0]["title"], QJsonValue("屏幕不亮"));
}

TEST_F(StandinTest, CurvesAndPinValuesComeBack)
{
    // The official values of the content folder are served with those that users upload.
    writeContent(QStringLiteral("pinRFile.json"),
        R"([{"accountType":0,"createAccount":"official","id":"M-U1-1","model":"A2111","part":"U1","pinNo":"1",)"
        R"("pinR":"523"}])");
    // The server from SetUp was started before the file existed; a fresh one starts with it in
    // place. The fixture's own settings are passed again.
    startServer(config);
    // Logs in and joins the three time stamps of the reply into one text, so that a change in one
    // of them shows as a difference.
    const auto pinTime = [&] {
        const QJsonObject reply = postForm(Role::Accounts, QStringLiteral("/api/v1/auth/login"),
            {{"username", Account.toUtf8()},
                {"password",
                    "standin"}}).json();
        const QJsonObject time = reply.value("attachment")["user_info"]["pinRMTime"].toObject();
        return QStringLiteral("%1%2%3")
            .arg(time["MTime"].toInt())
            .arg(time["MTime0"].toInt())
            .arg(time["MTime1"].toInt());
    };
    // Has to be taken before the upload, as it is compared with the stamps at the end.
    const QString before = pinTime();
    const QString authorization = login(Account, "standin");
    // Form fields are text, so the interval goes out as "10" and is expected back as the number
    // 10.
    const QList<std::pair<QByteArray, QByteArray>> fields {
        {"userType", "1"}, {"intervalTime", "10"}, {"model", "A2111"}, {"errorName", "不开机"}, {"series", "iPhone"}};
    ASSERT_EQ(postMultipart(Role::Business, QStringLiteral("/api/v1/drawing_current_analysis_controller/add"), fields,
                  {{"file", "boot.kolav", "curve bytes"}}, token(Account))
                  .json()
                  .value("code"),
        QJsonValue(1000));
    const QJsonObject curves
        = postJson(Role::Business, QStringLiteral("/api/v1/drawing_current_analysis_controller/query_list"),
            QJsonObject {{"model", "A2111"}}, token(Account))
              .json();
    const QJsonArray own = curves.value("data")["userData"].toArray();
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own[0]["intervalTime"], QJsonValue(10));
    EXPECT_EQ(own[0]["errorName"], QJsonValue("不开机"));
    // The file is fetched under the name the server reports, not under the name it was uploaded
    // with.
    EXPECT_EQ(fetch(Role::Files, "/uploads/drawingCurrentData/" + own[0]["fileName"].toString()).body, "curve bytes");

    // The resistance travels as text on both ways, so "12.5" comes back unchanged and is not
    // rounded as a number.
    const QJsonArray pins {QJsonObject {{"accountType", 2}, {"createAccount", Account}, {"model", "A2111"},
        {"part", "U1"}, {"pinNo", "3"}, {"pinR", "12.5"}}};
    ASSERT_EQ(postJson(Role::Accounts, QStringLiteral("/api/v1/user/pin/createPinRBatch"), pins, session(authorization))
                  .json()
                  .value("errorCode"),
        QJsonValue("1000"));
    const QJsonArray file = QJsonDocument::fromJson(
        fetch(Role::Accounts, QStringLiteral("/api/v1/universal/file/common/pinRFile.json")).body)
                                .array();
    // One file holds both sources: the official value comes first and the user's follows, with the
    // account that sent it.
    ASSERT_EQ(file.size(), 2);
    EXPECT_EQ(file[0]["pinR"], QJsonValue("523"));
    EXPECT_EQ(file[1]["pinR"], QJsonValue("12.5"));
    EXPECT_EQ(file[1]["createAccount"], QJsonValue(Account));
    EXPECT_TRUE(QJsonDocument::fromJson(
        fetch(Role::Accounts, QStringLiteral("/api/v1/universal/file/common/pinVFile.json")).body)
                    .array()
                    .isEmpty());
    // A new stamp makes the program fetch the file again.
    EXPECT_NE(pinTime(), before);
}

// The sample's part library holds the boards of both editions; an account sees those of the edition it logged
// in from, each under a model of that edition's catalogue, every model of which has its part.
TEST_F(StandinTest, ThePartSearchListsTheBoardsOfTheEditionLoggedInFrom)
{
    server->setFixture(SampleContent::standinFixture(120));
    // The two arrays run in parallel: the catalogue at an index belongs to the platform name at
    // the same index.
    const SampleContent::Catalogue catalogues[] = {SampleContent::phoneCatalogue(), SampleContent::vehicleCatalogue()};
    const char *const platforms[] = {"KLVDrawing(Windows)", "KLVCAR(Windows)"};
    for (int edition = 0; edition < 2; ++edition) {
        SCOPED_TRACE(platforms[edition]);
        // The login comes first in each round because the search below carries only the account's
        // token. The server has to remember the edition from the last login, so the second round
        // also shows that it switches.
        ASSERT_EQ(postForm(Role::Accounts, QStringLiteral("/api/v1/auth/login"),
                      {{"password", "standin"}, {"platform", platforms[edition]}, {"username", Account.toUtf8()}})
                      .json()
                      .value("errorCode"),
            QJsonValue("1000"));
        const QJsonObject reply
            = postJson(Role::Business, QStringLiteral("/api/v1/drawing_device_specs_controller/query_specs_list"),
                QJsonObject {{"size", 200}, {"page", 1}, {"deviceType", 4}, {"specs", "AP"}}, token(Account))
                  .json();
        QStringList listed;
        for (const QJsonValue &part : queried(reply, "user0Data")) {
            listed.append(part["model"].toString());
            // The platform serves only to choose the parts on the server and is not passed on to
            // the client.
            EXPECT_FALSE(part.toObject().contains("platform"));
        }
        // Several parts may name the same model, and the reply's order need not be the
        // catalogue's, so both lists are reduced to sorted names before they are compared.
        listed.removeDuplicates();
        listed.sort();
        QStringList own;
        for (const SampleContent::Model &model : catalogues[edition].models)
            own.append(model.nameKey);
        own.sort();
        EXPECT_EQ(listed.join(u' ').toStdString(), own.join(u' ').toStdString());
    }
}

// The sample's fault notes are there from the start: the maker's notes of a model for every account, and the note
// another user shared; a note added later takes an id of its own.
TEST_F(StandinTest, TheSampleFaultNotesOfAModelAreServed)
{
    server->setFixture(SampleContent::standinFixture(120));
    // The model is taken from the sample's catalogue, so the test does not depend on a fixed name.
    const QString model = SampleContent::phoneCatalogue().models.first().nameKey;
    const QJsonObject reply = postJson(
        Role::Business, Remarks + "query_list", QJsonObject {{"model", model}, {"isMeRemark", true}}, token(Account))
                                  .json();
    const QJsonArray maker = queried(reply, "user0Data");
    const QJsonArray users = queried(reply, "user2Data");
    ASSERT_EQ(maker.size(), 2);
    ASSERT_EQ(users.size(), 1);
    // Collects the ids of both lists together: two maker's notes and one user's note must leave
    // three different ids, or two of them would collide.
    QSet<int> ids;
    for (const QJsonArray &list : {maker, users}) {
        for (const QJsonValue &n : list) {
            EXPECT_EQ(n["model"].toString(), model);
            // A note without a ticket code or without marked parts could not be placed, so both
            // have to be filled in.
            EXPECT_FALSE(n["ticketCode"].toString().isEmpty());
            EXPECT_FALSE(n["remarkObj"].toArray().isEmpty());
            ids.insert(n["remarkId"].toInt());
        }
    }
    EXPECT_EQ(users.first()["publicFlag"].toInt(), 1);
    // Added only after the sample's ids are collected, so that a numbering which starts over would
    // show as an id already in the set.
    const int added = postJson(Role::Business, Remarks + "add", note(false), token(Account))
                          .json()
                          .value("data")["remarkId"]
                          .toInt();
    EXPECT_FALSE(ids.contains(added));
    EXPECT_EQ(ids.size(), 3);
}
