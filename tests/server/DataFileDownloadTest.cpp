#include "Socks5Proxy.h"
#include "StandinFixture.h"

#include "core/AppIdentity.h"
#include "core/config/ServerProxy.h"
#include "platform/AppFolder.h"
#include "server/updates/CKolDlgUpdateFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

const QString Cdn = QStringLiteral("/api/v1/drawing_updates_cdn_controller/download");
const QString Common = QStringLiteral("/api/v1/universal/file/common/");
const QByteArray OldCopy = "the old copy that still opens";

struct DataFileDownloadTest : StandinFixture
{
    void SetUp() override
    {
        StandinFixture::SetUp();
        // Each test starts from an empty data folder: the folder belongs to the process, not to one test.
        QDir(target(QString())).removeRecursively();
        QDir(Platform::applicationFolder()).mkdir(g_dataFolder);
        // One test points this global at a proxy of its own that is stopped when the test ends.
        // Without the reset, later tests would inherit that address.
        g_serverProxyInfo = ServerProxyInfo();
    }

    // An empty name gives the data folder itself, with a trailing slash, which is how SetUp finds
    // what to remove.
    static QString target(const QString &name)
    {
        return QStringLiteral("%1/%2/%3").arg(Platform::applicationFolder(), g_dataFolder, name);
    }

    static QByteArray contentOf(const QString &name)
    {
        QFile file(target(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // The ASSERT returns from this helper alone. The calling test goes on after a failure here,
    // although it is marked as failed.
    static void writeOld(const QString &name)
    {
        QFile file(target(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OldCopy);
    }

    // The version is a filler for the tests here, since none of them checks it. The folder has to
    // be g_dataFolder, because target() looks there for the result.
    static ZebUpgradeFile record(const QString &name, const QString &version = QStringLiteral("7"))
    {
        ZebUpgradeFile file;
        file.fileName = name;
        file.folder = g_dataFolder;
        file.version = version;
        return file;
    }

    // Only the file itself is left in the data folder: no partial copy, no backup.
    static QStringList dataFolderEntries()
    {
        return QDir(Platform::applicationFolder() + QLatin1Char('/') + g_dataFolder).entryList(QDir::Files);
    }
};

// At 4096 bytes it is well above the 200-byte minimum that the failure test probes with its
// 150-byte file, so size alone never gets it refused.
const QByteArray Drawing(4096, 'd');

} // namespace

// The flag selects the service: "true" asks the CDN address and "false" the common file address.
// The name holds Chinese characters, a space, parentheses and an @, which a query and a path
// encode differently, so both routes are checked for the name they deliver.
TEST_F(DataFileDownloadTest, AMissingDrawingDownloadsFromEitherService)
{
    writeContent(QStringLiteral("主板 (A2337)@2.jmff"), Drawing);
    for (const char *useCdn : {"true", "false"}) {
        // The second pass must start without the file, or the first pass's copy would satisfy the
        // content check.
        QFile::remove(target(QStringLiteral("主板 (A2337)@2.jmff")));
        // The dialog takes the list by address, so the list is a named variable declared before it
        // and outlives it.
        const QList<ZebUpgradeFile> files {record(QStringLiteral("主板 (A2337)@2.jmff"))};
        CKolDlgUpdateFile dialog(&files, QLatin1String(useCdn), true, false, {}, false);
        EXPECT_TRUE(dialog.isSuccess()) << useCdn;
        EXPECT_FALSE(dialog.isCancelled());
        EXPECT_EQ(dialog.downloadedCount(), 1);
        EXPECT_EQ(contentOf(QStringLiteral("主板 (A2337)@2.jmff")), Drawing) << useCdn;
    }
    // The name reaches each service whole: encoded in the CDN's query, as one path segment on the other.
    ASSERT_EQ(server->requests(Cdn).size(), 1);
    // The query is read fully decoded, so the check is on the name the service sees, not on one
    // particular way of escaping it.
    EXPECT_EQ(server->requests(Cdn).first().query().queryItemValue("filename", QUrl::FullyDecoded),
        QStringLiteral("主板 (A2337)@2.jmff"));
    EXPECT_EQ(server->requests(Common + QStringLiteral("主板 (A2337)@2.jmff")).size(), 1);
}

// Each case puts an old copy in place, lets one download fail and expects that copy back byte for
// byte. The causes differ on purpose: a status, a body that is too short, a broken or silent
// transfer, a forbidden redirect and a refused certificate must all end the same way.
TEST_F(DataFileDownloadTest, AFailedDownloadLeavesTheOldFileUsable)
{
    // Has to be short, because the stalled case ends only when this limit runs out.
    CKolDlgUpdateFile::setStallTimeout(300);
    writeContent(QStringLiteral("small.jmst"), QByteArray(150, 's'));
    writeContent(QStringLiteral("board.jmff"), Drawing);
    // The Forum role is served over plain HTTP, which makes it the target for the redirect that
    // leaves HTTPS.
    const QString plainHttp = server->baseUrl(Standin::Role::Forum).toString() + QStringLiteral("/board.jmff");
    const struct
    {
        const char *name;
        const char *file;
        Standin::Fault fault;
        bool trusted;
    } cases[] = {
        {"not found", "board.jmff", Standin::Fault::httpStatus(404), true},
        {"a body under 200 bytes", "small.jmst", {}, true},
        {"a transfer cut short", "board.jmff", Standin::Fault::cut(1000), true},
        {"a transfer that stalls", "board.jmff", Standin::Fault::stall(1000), true},
        {"a redirect down to HTTP", "board.jmff", Standin::Fault::redirect(plainHttp), true},
        {"an untrusted certificate", "board.jmff", {}, false},
    };
    for (const auto &c : cases) {
        server->clearFaults();
        // A default Fault has kind Status and status 0, which here means that no fault is set. The
        // short body and the untrusted certificate use it: the first fails through its content,
        // the second through the deployment written below.
        if (c.fault.kind != Standin::Fault::Kind::Status || c.fault.status != 0)
            server->setFault(Cdn, c.fault);
        // Written again on each pass, since trust in the certificate is part of the case.
        writeDeployment({}, c.trusted);
        writeOld(QLatin1String(c.file));
        const QList<ZebUpgradeFile> files {record(QLatin1String(c.file))};
        CKolDlgUpdateFile dialog(&files, QStringLiteral("true"), false, false, {}, false);
        EXPECT_FALSE(dialog.isSuccess()) << c.name;
        EXPECT_EQ(dialog.downloadedCount(), 0) << c.name;
        EXPECT_EQ(contentOf(QLatin1String(c.file)), OldCopy) << c.name;
        // Compares the complete listing, so a leftover partial or backup file fails the case even
        // when the old copy is intact.
        EXPECT_EQ(dataFolderEntries(), QStringList {QLatin1String(c.file)}) << c.name;
        // The cases use two file names. If small.jmst stayed behind, the listing of the next case
        // would show it beside board.jmff.
        QFile::remove(target(QLatin1String(c.file)));
    }
}

// Two files are listed so that the test can show that closing ends the whole run and not just the
// current transfer: the second file is neither requested nor created.
TEST_F(DataFileDownloadTest, ClosingTheDialogEndsTheTransferAtOnce)
{
    writeContent(QStringLiteral("board.jmff"), Drawing);
    writeContent(QStringLiteral("second.jmpf"), Drawing);
    // The close button, the window manager's close and Escape end the run alike.
    const struct
    {
        const char *name;
        std::function<void(QWidget *)> close;
    } ways[] = {
        {"close button", [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("pushButton"))->click(); }},
        {"window close", [](QWidget *w) { w->close(); }},
        {"Escape", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }},
    };
    for (const auto &way : ways) {
        server->clearFaults();
        QFile::remove(target(QStringLiteral("second.jmpf")));
        writeOld(QStringLiteral("board.jmff"));
        server->setFault(Cdn, Standin::Fault::stall(1000));
        // Taken anew for each way of closing, because requests of earlier passes may still be
        // counted. The check at the end allows exactly one more, the one for board.jmff.
        const qsizetype asked = server->requests(Cdn).size();
        // The user closes the dialog while the service holds the transfer; it says what it waits for.
        QString waiting;
        // Registered before the dialog is built, because the constructor does not return until the
        // run is over. For the same reason the callback looks for the dialog among the top-level
        // widgets and cannot use the variable.
        whenHeld([&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<CKolDlgUpdateFile *>(widget) && widget->isVisible()) {
                    // Read before closing, while the dialog still shows the state of the held
                    // transfer.
                    waiting = widget->findChild<QLabel *>(QStringLiteral("label"))->text();
                    way.close(widget);
                }
            }
        });
        const QList<ZebUpgradeFile> files {record(QStringLiteral("board.jmff")), record(QStringLiteral("second.jmpf"))};
        CKolDlgUpdateFile dialog(&files, QStringLiteral("true"), false, true, {}, false);
        // The service still holds the transfer: the dialog did not wait for it.
        EXPECT_EQ(server->heldReplies(), 1) << way.name;
        // The first of two files is in progress. The file has 4096 bytes, about 0.004 MB, so both
        // amounts round to 0.00.
        EXPECT_EQ(waiting, QStringLiteral("正在更新：1/2  0.00/0.00MB")) << way.name;
        EXPECT_TRUE(dialog.isCancelled()) << way.name;
        EXPECT_EQ(dialog.downloadedCount(), 0) << way.name;
        EXPECT_FALSE(dialog.isVisible()) << way.name;
        EXPECT_EQ(contentOf(QStringLiteral("board.jmff")), OldCopy) << way.name;
        EXPECT_FALSE(QFile::exists(target(QStringLiteral("second.jmpf")))) << way.name;
        EXPECT_EQ(server->requests(Cdn).size(), asked + 1) << way.name;
    }
}

// Without a close button the run cannot be cut short, and Escape does not hide the dialog while the caller
// still waits in it.
TEST_F(DataFileDownloadTest, EscapeLeavesADialogWithoutCloseButtonRunning)
{
    writeContent(QStringLiteral("board.jmff"), Drawing);
    server->setFault(Cdn, Standin::Fault::stall(1000));
    bool shownAfterEscape = false;
    // Starts from false, so the test also fails if the callback never finds a visible dialog.
    whenHeld([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<CKolDlgUpdateFile *>(widget) && widget->isVisible()) {
                QTest::keyClick(widget, Qt::Key_Escape);
                shownAfterEscape = widget->isVisible();
            }
        }
        // Comes after the visibility check. Escape must not have ended the run, so the held reply
        // has to be let go for the download to finish and the constructor to return.
        server->release();
    });
    const QList<ZebUpgradeFile> files {record(QStringLiteral("board.jmff"))};
    // The last argument is what differs from the closing test: true leaves out the close button.
    CKolDlgUpdateFile dialog(&files, QStringLiteral("true"), false, true, {}, true);
    EXPECT_TRUE(shownAfterEscape);
    EXPECT_FALSE(dialog.isCancelled());
    EXPECT_TRUE(dialog.isSuccess());
    EXPECT_EQ(contentOf(QStringLiteral("board.jmff")), Drawing);
}

// The server has the first and third files but not absent.jmpf. The third would download if it
// were tried, so its old content proves that the run stopped at the second. The count stays at 1:
// a file finished before the failure is kept and counted.
TEST_F(DataFileDownloadTest, AfterTheFirstFailureTheRestOfTheListIsLeftAlone)
{
    writeContent(QStringLiteral("first.jmff"), Drawing);
    writeContent(QStringLiteral("third.jmsg"), Drawing);
    writeOld(QStringLiteral("third.jmsg"));
    const QList<ZebUpgradeFile> files {record(QStringLiteral("first.jmff")), record(QStringLiteral("absent.jmpf")),
        record(QStringLiteral("third.jmsg"))};
    CKolDlgUpdateFile dialog(&files, QStringLiteral("true"), false, false, {}, false);
    EXPECT_FALSE(dialog.isSuccess());
    EXPECT_EQ(dialog.downloadedCount(), 1);
    EXPECT_EQ(contentOf(QStringLiteral("first.jmff")), Drawing);
    EXPECT_EQ(contentOf(QStringLiteral("third.jmsg")), OldCopy);
}

// A folder with the file's own name occupies the target, so the download can arrive but cannot be
// put in place.
TEST_F(DataFileDownloadTest, ATargetThatCannotBeWrittenIsAFailure)
{
    writeContent(QStringLiteral("blocked.jmff"), Drawing);
    ASSERT_TRUE(QDir().mkpath(target(QStringLiteral("blocked.jmff"))));
    const QList<ZebUpgradeFile> files {record(QStringLiteral("blocked.jmff"))};
    CKolDlgUpdateFile dialog(&files, QStringLiteral("true"), false, false, {}, false);
    EXPECT_FALSE(dialog.isSuccess());
    EXPECT_EQ(dialog.downloadedCount(), 0);
}

// The name would resolve to deployment.ini in the application folder, one level above the data
// folder. The request list is read for all paths and must be empty, so the refusal comes before
// anything is sent.
TEST_F(DataFileDownloadTest, ANameThatLeavesTheFolderIsRefused)
{
    const QList<ZebUpgradeFile> files {record(QStringLiteral("../deployment.ini"))};
    CKolDlgUpdateFile dialog(&files, QStringLiteral("false"), false, false, {}, false);
    EXPECT_FALSE(dialog.isSuccess());
    EXPECT_TRUE(server->requests().isEmpty());
}

// Both services are used while the proxy is configured, yet the proxy must have seen one target
// only: the address of the Accounts role, which serves the common files. Had the CDN pass gone
// through it too, the list would hold a further entry.
TEST_F(DataFileDownloadTest, TheCommonFileAddressIsReachedThroughTheServerProxy)
{
    Standin::Socks5Proxy proxy;
    QString error;
    ASSERT_TRUE(proxy.start(&error)) << error.toStdString();
    g_serverProxyInfo = {true, QStringLiteral("127.0.0.1"), proxy.port(), {}, {}};
    writeContent(QStringLiteral("board.jmff"), Drawing);
    const QList<ZebUpgradeFile> files {record(QStringLiteral("board.jmff"))};
    for (const char *useCdn : {"false", "true"}) {
        QFile::remove(target(QStringLiteral("board.jmff")));
        CKolDlgUpdateFile dialog(&files, QLatin1String(useCdn), true, false, {}, false);
        EXPECT_TRUE(dialog.isSuccess()) << useCdn;
    }
    // The content-delivery service is always reached directly.
    EXPECT_EQ(proxy.targets(), QStringList {server->baseUrl(Standin::Role::Accounts).authority()});
    proxy.stop();
}
