#include "AccountFixture.h"
#include "support/Eventually.h"

#include "account/PersonalCenterPage.h"
#include "core/LoginInfo.h"
#include "core/cipher/CipherServices.h"
#include "platform/AppFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QThreadPool>

namespace {

// The served file carries the suffix; installed() asks for the same name without it.
const QString ServedName = QStringLiteral("KLV Drawing Update.exe");

// Writes the argument it was started with beside itself.
const QByteArray StubUpdater = "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/updater-started\"\n";

struct UpdaterHandoverTest : AccountFixture
{
    void SetUp() override
    {
        AccountFixture::SetUp();
        Standin::Config config;
        config.programVersion = QStringLiteral("V3.999999"); // newer than this program
        startServer(config);
        // The page reads these when it logs in by itself, so they have to be stored before the
        // first page is made.
        QSettings store;
        store.setValue("loginAccount", Account);
        store.setValue("loginPwd", CKolFunction::encryptLocalString(SamplePassword));
        store.setValue("autoLogin", true);
    }

    static QString installed() { return Platform::programPath(QStringLiteral("KLV Drawing Update")); }
    static QString startedMarker() { return Platform::applicationFolder() + QStringLiteral("/updater-started"); }

    // The announced address and digest, in place of those of the served updater.
    void announce(const QString &address, const QString &md5)
    {
        // The version stays the V3.999999 of SetUp: an update is still announced, and only its
        // address and digest differ.
        server->setFixture({{"sysInfo", QJsonObject {{"KLVDrawingUpdateExe", address}}},
            {"clientInfo",
                QJsonObject {{"V3upgrade",
                    QJsonObject {{"V3version", "V3.999999"}, {"V3versionCar", "V1.260514"},
                        {"md5_KLVDrawingUpdateexe", md5}}}}}});
    }

    // The page after its automatic log-in: it has either handed over or shown the account.
    struct Outcome
    {
        bool exited = false;
        bool showsAccount = false;
        QList<int> splash;
    };
    // Runs one page until it asks to exit or shows the account, for at most 30 seconds. The page
    // ends with this function, so what the tests need is copied into the outcome.
    Outcome start()
    {
        PersonalCenterPage page;
        // Both spies are connected before the event loop first runs, so nothing sent during the
        // log-in is missed.
        QSignalSpy exits(&page, &PersonalCenterPage::exitRequested);
        QSignalSpy splash(&page, &PersonalCenterPage::splashProgress);
        // Either end stops the wait: a case that takes the wrong way fails on its outcome and not
        // on the time limit.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !exits.isEmpty() || text(&page, "accountValueLabel") == Account; }, 30000));
        Outcome outcome;
        outcome.exited = !exits.isEmpty();
        // An exit has to carry code 0; the first condition keeps first() from an empty spy.
        EXPECT_TRUE(exits.isEmpty() || exits.first().first().toInt() == 0);
        // Read apart from the exit, since a page that asked to exit and still went on to the
        // account would set both.
        outcome.showsAccount = text(&page, "accountValueLabel") == Account;
        for (const QList<QVariant> &value : splash)
            outcome.splash << value.first().toInt();
        // Tasks on the pool end while the page still lives, so none runs on into the next case.
        QThreadPool::globalInstance()->waitForDone();
        return outcome;
    }
};

} // namespace

TEST_F(UpdaterHandoverTest, TheAnnouncedUpdaterIsFetchedMadeExecutableAndStarted)
{
    // Without announce() the server gives its own address and digest, those of the file put here.
    writeContent(ServedName, StubUpdater);
    const Outcome outcome = start();
    EXPECT_TRUE(outcome.exited);
    EXPECT_FALSE(outcome.showsAccount) << "the page does nothing more";
    EXPECT_EQ(outcome.splash, QList<int> {100});
    EXPECT_EQ(g_updaterPath, installed());
    // A download brings only bytes; the page has to add the right to execute before it can start
    // the file.
    EXPECT_TRUE(QFileInfo(installed()).permissions() & QFile::ExeOwner);
    // The updater may write its marker after the page has asked to exit, hence the wait.
    ASSERT_EVENTUALLY(QFile::exists(startedMarker()));
    // Opens the marker anew on each call. The shell creates the file before printf fills it, so
    // its existence does not yet mean that the argument is there, and the content is waited for
    // separately.
    const auto argument = [] {
        QFile marker(startedMarker());
        return marker.open(QIODevice::ReadOnly) ? marker.readAll() : QByteArray();
    };
    // The argument names the file that holds the session; only the user may read it.
    ASSERT_EVENTUALLY(!argument().isEmpty());
    const QString handOver = QString::fromLocal8Bit(argument());
    // Checked first because every string contains the empty one: the next check would then fail
    // for the wrong reason, and an empty file would match the parameter below.
    EXPECT_FALSE(g_upgradeParameter.isEmpty());
    EXPECT_FALSE(handOver.contains(g_upgradeParameter));
    // Qt reports the current user's own rights besides the owner's. With those masked out, exactly
    // owner read and owner write must be left; one bit for the group or for others fails the
    // comparison.
    EXPECT_EQ(QFileInfo(handOver).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
        QFile::ReadOwner | QFile::WriteOwner);
    QFile file(handOver);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), g_upgradeParameter.toLatin1());
    // The stub leaves the hand-over file where it is, so the test removes it.
    file.remove();
}

TEST_F(UpdaterHandoverTest, AnAddressWithoutVerifiedTransportIsPassedOver)
{
    const QString plain = server->baseUrl(Standin::Role::Forum).toString() + QStringLiteral("/KLV%20Drawing%20Update");
    announce(plain, QString());
    writeContent(QStringLiteral("KLV Drawing Update"), StubUpdater); // the common-file address serves it
    EXPECT_TRUE(start().exited);
    // Not even an attempt may have reached the announced host, so the address is dropped before a
    // connection is made.
    for (const Standin::RecordedRequest &request : server->requests())
        EXPECT_NE(request.role, Standin::Role::Forum) << request.path.toStdString();
    EXPECT_EQ(server->requests(QStringLiteral("/api/v1/universal/file/common/KLV Drawing Update")).size(), 1);
    EXPECT_EVENTUALLY(QFile::exists(startedMarker()));
}

TEST_F(UpdaterHandoverTest, AnUpdaterThatCannotBeHadOrRunSaysSoAndLetsTheUserGoOn)
{
    const QByteArray digest = QCryptographicHash::hash(StubUpdater, QCryptographicHash::Md5).toHex();
    const QString notFetched = QStringLiteral("服务器上有新版本程序，但无法下载更新程序。\n"
                                              "点“确定”再试一次，点“取消”继续使用当前版本。");
    const QString notStarted = QStringLiteral("服务器上有新版本程序，但更新程序无法启动。\n"
                                              "点“确定”再试一次，点“取消”继续使用当前版本。");
    const struct
    {
        const char *name;
        QByteArray served; // empty: none
        QByteArray md5;
        QString said; // empty: nothing to say
        bool retried; // the user tries again once the updater is served
        bool starts;
        // A fetched file that fails to start is left in place; one whose digest differs is not.
        bool staysInstalled;
    } cases[] = {
        {"no updater to fetch", {}, {}, notFetched, false, false, false},
        {"another file than announced", StubUpdater + "# changed\n", digest, notFetched, false, false, false},
        {"a file that does not start", "not a program\n", {}, notStarted, false, false, true},
        {"the announced file, its digest in other letter case", StubUpdater, digest.toUpper(), {}, false, true, true},
        {"tried again once it is there", {}, digest, notFetched, true, true, true},
    };
    for (const auto &c : cases) {
        // An updater left by the case before would make staysInstalled true by itself.
        QFile::remove(installed());
        // The updater is asked for with the suffix at the announced address and without it at the
        // common-file address. Were only one name changed, the case without an updater could still
        // be served from the other.
        for (const char *name : {"KLV Drawing Update.exe", "KLV Drawing Update"}) {
            if (c.served.isEmpty())
                QFile::remove(content.filePath(QLatin1String(name)));
            else
                writeContent(QLatin1String(name), c.served);
        }
        announce(server->baseUrl(Standin::Role::Storage).toString() + QStringLiteral("/KLV%20Drawing%20Update.exe"),
            QString::fromLatin1(c.md5));
        // The log-in state is global, so that of the case before is replaced; the language goes
        // with it and is set again.
        CKolFunction::loginInfo = LoginInfo();
        CKolFunction::loginInfo.language = 1;
        server->clearRequests();
        // The recorder keeps the messages of all cases; those after this mark belong to this one.
        const qsizetype before = boxes.messages().size();
        if (c.retried) {
            // The answer is prepared before the page runs. The updater is written only once the
            // question is up, so the first attempt has to fail and the second, which accept()
            // begins, finds a file that matches the digest.
            boxes.act([this](QWidget *box) {
                writeContent(ServedName, StubUpdater);
                static_cast<QDialog *>(box)->accept();
            });
        } else if (!c.said.isEmpty()) {
            boxes.clickButton(QStringLiteral("取消"));
        }
        const Outcome outcome = start();
        EXPECT_EQ(outcome.exited, c.starts) << c.name;
        EXPECT_EQ(outcome.showsAccount, !c.starts) << c.name << ": on as after a log-in";
        EXPECT_EQ(QFile::exists(installed()), c.staysInstalled) << c.name;
        const QStringList said = boxes.messages().mid(before);
        // A retried case also expects a single message: the second attempt must succeed without
        // asking again.
        EXPECT_EQ(said, c.said.isEmpty() ? QStringList() : QStringList {c.said}) << c.name;
        // Going on with this version starts the instrument-configuration relay, as after any log-in.
        EXPECT_EQ(g_upgradePending, c.starts) << c.name;
    }
}

// The content host holds the updater: the log-in has returned and the program goes on while the reply is held,
// its log-in button saying what it waits for; once the updater has come, the program hands over.
TEST_F(UpdaterHandoverTest, TheProgramGoesOnWhileTheUpdaterComes)
{
    writeContent(ServedName, StubUpdater);
    // Only this path is held, until release(); the log-in itself is answered as usual.
    server->setFault(Standin::Role::Storage, QStringLiteral("/KLV Drawing Update.exe"), Standin::Fault::stall());
    PersonalCenterPage page;
    QSignalSpy exits(&page, &PersonalCenterPage::exitRequested);
    EXPECT_EQ(loopDepthWhileHeld(), 0) << "the GUI thread waited for the updater";
    EXPECT_EQ(text(&page, "gotoLoginBtn"), QStringLiteral("下载更新中..."));
    EXPECT_FALSE(child<QAbstractButton>(&page, "gotoLoginBtn")->isEnabled());
    // The checks of the waiting state come before release(), after which the hand-over may follow
    // at any moment.
    EXPECT_TRUE(exits.isEmpty());

    server->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !exits.isEmpty(); }, 30000));
    EXPECT_EQ(exits.first().first().toInt(), 0);
    EXPECT_EVENTUALLY(QFile::exists(startedMarker()));
    QThreadPool::globalInstance()->waitForDone();
}
