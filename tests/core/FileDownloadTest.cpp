/*
 * Runs the download functions against an HTTPS server on loopback and checks one rule above all:
 * the target holds either its old content or the whole new one. Services plays the server, with
 * good answers, errors, redirects and broken transfers, and names itself as the accounts and CDN
 * host, so it has to exist before a data file is asked for. It notes the requests for the CDN and
 * the common file, which tells the tests what was tried and in which order. One test downloads in
 * a child process and kills it midway.
 */
#include "core/network/FileDownload.h"

#include "core/AppIdentity.h"
#include "core/base/Deployment.h"
#include "core/config/ServerProxy.h"
#include "platform/AppFolder.h"
#include "support/ChildProcess.h"
#include "support/DebugOutput.h"
#include "support/HttpsServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTcpServer>
#include <QTest>
#include <QtConcurrent>

#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

namespace {

// The marker keeps a missing file apart from an empty one, which is the right result for /empty.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Waits for a condition while the event loop runs.
template<typename Condition> bool eventually(Condition condition)
{
    // The limit only bounds a failing test. The condition is checked first, so one that already
    // holds returns at once.
    QDeadlineTimer deadline(20000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

// The maker's services on loopback: plain answers, failures of every kind, and a transfer that stops
// half-way until the test lets it go.
class Services
{
public:
    Services()
    {
        auto &s = https.server();
        s.Get("/ok",
            [](const auto &, httplib::Response &r) { r.set_content("new content", "application/octet-stream"); });
        s.Get("/empty", [](const auto &, httplib::Response &r) { r.set_content("", "application/octet-stream"); });
        s.Get("/missing", [](const auto &, httplib::Response &r) {
            r.status = 404;
            r.set_content("no such file", "text/plain");
        });
        s.Get("/moved",
            [this](const auto &, httplib::Response &r) { r.set_redirect(https.baseUrl().toStdString() + "/ok"); });
        s.Get("/insecure", [this](const auto &, httplib::Response &r) {
            r.set_redirect("http://127.0.0.1:" + std::to_string(https.port()) + "/ok");
        });
        // Announces 1000 bytes, sends 100 and returns false, which breaks off the answer. The
        // client can tell from the announced length that 900 bytes are lacking.
        s.Get("/cut", [](const auto &, httplib::Response &r) {
            r.set_content_provider(1000, "application/octet-stream", [](size_t, size_t, httplib::DataSink &sink) {
                sink.write(std::string(100, 'x').data(), 100);
                return false;
            });
        });
        // Sends the same 100 of 1000 bytes and then keeps the server's thread waiting. Once
        // released it returns false, so this transfer is never completed either.
        s.Get("/stall", [this](const auto &, httplib::Response &r) {
            r.set_content_provider(1000, "application/octet-stream", [this](size_t, size_t, httplib::DataSink &sink) {
                sink.write(std::string(100, 'x').data(), 100);
                std::unique_lock lock(mutex);
                halfSent = true;
                // One condition variable serves two waits, the test's for halfSent and this
                // handler's for released. Hence everybody is woken, and each wait checks its own
                // flag again.
                changed.notify_all();
                changed.wait(lock, [this] { return released; });
                return false;
            });
        });
        s.Get(
            "/api/v1/drawing_updates_cdn_controller/download", [this](const httplib::Request &q, httplib::Response &r) {
                // Noted before the status is set, so a request answered with 404 counts as well.
                record(q);
                r.status = cdnStatus;
                r.set_content("from the cdn", "application/octet-stream");
            });
        // The match is made on the decoded path, so the body shows the name as the server
        // understood it, while record keeps the address as it was sent.
        s.Get(R"(/api/v1/universal/file/common/(.+))", [this](const httplib::Request &q, httplib::Response &r) {
            record(q);
            r.set_content("common " + std::string(q.matches[1]), "application/octet-stream");
        });
        // The handlers are all registered by now, so the first request finds them. The settings
        // with this server's address come next, and the reload after them makes the program use
        // them.
        https.start();
        https.trust(
            "[hosts]\naccounts=" + https.baseUrl().toUtf8() + "\nupdatesCdn=" + https.baseUrl().toUtf8() + "\n");
        Deployment::reload();
    }

    // After a download that timed out nobody else calls release, and a handler held in /stall
    // would wait for ever.
    ~Services() { release(); }

    QString url(const char *path) const { return https.baseUrl() + QLatin1String(path); }

    // Handlers append on the server's threads, so the list is copied under the lock.
    QStringList targets()
    {
        std::lock_guard lock(mutex);
        return requests;
    }

    // Also true when the half was sent before this call, since the flag is checked before waiting.
    // It gives false after 20 seconds.
    bool waitForHalf()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [this] { return halfSent; });
    }

    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

    HttpsServer https;
    int cdnStatus = 200;

private:
    void record(const httplib::Request &request)
    {
        std::lock_guard lock(mutex);
        // The target is the raw address with its query and percent signs, which the tests need to
        // compare the encoding exactly.
        requests.append(QString::fromStdString(request.target));
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool halfSent = false;
    bool released = false;
    QStringList requests;
};

// The default is also the place where downloadDataFile puts a.jmff when it is given the folder
// kolf.
QString target(const char *name = "kolf/a.jmff")
{
    return TestEnvironment::applicationFolder() + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

TEST(FileDownload, OnlyAWholeAnswerReplacesTheOldFile)
{
    Services services;
    const struct
    {
        const char *path;
        bool ok;
        const char *content; // afterwards
    } cases[] = {
        {"/ok", true, "new content"},
        {"/empty", true, ""},
        {"/moved", true, "new content"},
        {"/missing", false, "old content"},
        {"/insecure", false, "old content"}, // from HTTPS to HTTP is not followed
        {"/cut", false, "old content"},
    };
    for (const auto &c : cases) {
        // Written again for each case, because a download that succeeds replaces it.
        writeFile(target(), "old content");
        EXPECT_EQ(CKolFunction::downloadFile(services.url(c.path), target(), false), c.ok) << c.path;
        EXPECT_EQ(contentOf(target()), c.content) << c.path;
    }
    // The same failure without an old file: the target must not appear, not even empty.
    QFile::remove(target());
    EXPECT_FALSE(CKolFunction::downloadFile(services.url("/missing"), target(), false));
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_EQ(QDir(QFileInfo(target()).absolutePath()).entryList(QDir::Files), QStringList()); // nothing left over
}

TEST(FileDownload, TargetThatCannotBeMadeFailsWithTheFilesError)
{
    Services services;
    writeFile(target(), "old content");
    DebugOutput output;
    // A folder of that name cannot be made where a file stands.
    const QString impossible = target() + "/b.jmff";
    EXPECT_FALSE(CKolFunction::downloadFile(services.url("/ok"), impossible, false));
    EXPECT_EQ(contentOf(target()), "old content");
    // Opening the same path here yields the system's own error text, so the expected line does not
    // depend on its wording.
    QSaveFile same(impossible);
    ASSERT_FALSE(same.open(QIODevice::WriteOnly));
    EXPECT_EQ(output.lines().filter("文件创建失败:"), QStringList {"文件创建失败: " + same.errorString()});
}

TEST(FileDownload, TimeOutCancelsTheTransferAndKeepsTheOldFile)
{
    Services services;
    writeFile(target(), "old content");
    // The handler lets go only when services is destroyed, after this call, so the download has to
    // end through its own limit of 200.
    EXPECT_FALSE(CKolFunction::downloadFile(services.url("/stall"), target(), false, 200));
    EXPECT_EQ(contentOf(target()), "old content");
}

TEST(FileDownload, DataFilesFallBackFromTheirAddressToTheCdnToTheCommonFile)
{
    Services services;
    // The proxy settings are global and apply to the common file, so whatever another test left
    // there has to go.
    g_serverProxyInfo = {};
    // The two addresses encode this name differently: in the CDN's query the parentheses and @
    // become %28, %29 and %40, while in the path of the common file they stay as they are.
    const QString name = QStringLiteral("主板 a?b#c(1)@2.jmff");
    services.cdnStatus = 404;
    // Three sources are tried in turn. The given address answers 404 and is not noted, the CDN
    // answers 404, and the common file succeeds, which leaves two noted requests.
    EXPECT_TRUE(CKolFunction::downloadDataFile(services.url("/missing"), "kolf", name, "v 2"));
    EXPECT_EQ(services.targets(),
        QStringList({"/api/v1/drawing_updates_cdn_controller/download?filename="
                     "%E4%B8%BB%E6%9D%BF%20a%3Fb%23c%281%29%402.jmff&v=v%202",
            "/api/v1/universal/file/common/%E4%B8%BB%E6%9D%BF%20a%3Fb%23c(1)@2.jmff"}));
    EXPECT_EQ(contentOf(target("kolf/") + name), ("common " + name).toUtf8());

    services.cdnStatus = 200;
    // Without an address the CDN comes first, and without a folder the file goes straight into the
    // application folder. The CDN succeeds, so only one request is added and the count becomes 3.
    EXPECT_TRUE(CKolFunction::downloadDataFile({}, {}, "b.jmff", "7"));
    EXPECT_EQ(contentOf(target("b.jmff")), "from the cdn");
    EXPECT_EQ(services.targets().size(), 3);

    // Names that hold a path, or are one, are refused before anything is sent, as the unchanged
    // count shows.
    for (const char *unsafe : {"../b.jmff", "a/b.jmff", ".."})
        EXPECT_FALSE(CKolFunction::downloadDataFile({}, "kolf", unsafe, {})) << unsafe;
    EXPECT_EQ(services.targets().size(), 3);
}

TEST(FileDownload, CommonFileNameIsOnePathSegment)
{
    // A slash inside the name becomes %2F, so the dots before it cannot lead out of the common
    // folder. A bare ".." has nothing to encode and gives an empty address instead.
    const struct
    {
        const char *name;
        const char *path;
    } cases[] = {
        {"../../admin?x=1#y", "/api/v1/universal/file/common/..%2F..%2Fadmin%3Fx%3D1%23y"},
        {"a b(1)@2.jmff", "/api/v1/universal/file/common/a%20b(1)@2.jmff"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CKolFunction::commonFileUrl(c.name).path(QUrl::FullyEncoded), c.path) << c.name;
    EXPECT_TRUE(CKolFunction::commonFileUrl("..").isEmpty());
}

TEST(FileDownload, OnlyTheCommonFileGoesThroughTheProxy)
{
    Services services;
    QTcpServer nothingThere; // a proxy address that refuses every connection once closed
    ASSERT_TRUE(nothingThere.listen(QHostAddress::LocalHost));
    // Has to be read before close, since a server that no longer listens reports port 0.
    const quint16 deadPort = nothingThere.serverPort();
    nothingThere.close();

    g_serverProxyInfo = {true, "127.0.0.1", deadPort, {}, {}};
    services.cdnStatus = 404;
    EXPECT_FALSE(CKolFunction::downloadDataFile({}, "kolf", "a.jmff", "1"));
    EXPECT_EQ(services.targets().size(), 1); // the CDN was asked directly, the common file not at all
    // Without a version the CDN is skipped, so the count stays at 1, and the common file fails at
    // the dead proxy.
    EXPECT_FALSE(CKolFunction::downloadDataFile({}, "kolf", "a.jmff", {}));
    EXPECT_EQ(services.targets().size(), 1);

    // Address and port stay set: the flag alone decides whether the proxy is used.
    g_serverProxyInfo.enabled = false;
    EXPECT_TRUE(CKolFunction::downloadDataFile({}, "kolf", "a.jmff", {}));
    EXPECT_EQ(contentOf(target()), "common a.jmff");
}

TEST(FileDownload, TaskFetchesEveryRecordIntoTheDataFolder)
{
    Services services;
    ZebUpgradeFile first;
    first.fileName = "one.kolav";
    // The folder of a record plays no part here; the files are expected in kolf.
    first.folder = "ignored";
    first.url = services.url("/ok");
    ZebUpgradeFile second = first;
    second.fileName = "two.kolav";
    // The failing record stands between two good ones, to show that one failure does not end the
    // run.
    second.url = services.url("/missing");
    ZebUpgradeFile third = first;
    third.fileName = "three.kolav";
    // As its users run it: on the global thread pool, with a local event loop of its own.
    QtConcurrent::run(CKolFunction::downloadFilesTask, QList<ZebUpgradeFile> {first, second, third}).waitForFinished();
    EXPECT_EQ(contentOf(target("kolf/one.kolav")), "new content");
    EXPECT_FALSE(QFile::exists(target("kolf/two.kolav")));
    EXPECT_EQ(contentOf(target("kolf/three.kolav")), "new content");
}

// A process that downloads until it is killed: url, target path, authority to trust.
KLV_CHILD_ROLE(downloadUntilKilled)
{
    // Both files have to be in place before the download starts, because the test server's
    // certificate comes from an authority the system does not know.
    QFile::copy(arguments.value(2), Platform::applicationFolder() + "/test-ca.pem");
    writeFile(Platform::applicationFolder() + "/deployment.ini", "[tls]\nextraCaCertificate=test-ca.pem\n");
    return CKolFunction::downloadFile(arguments.value(0), arguments.value(1), false) ? 0 : 1;
}

TEST(FileDownload, KilledMidwayLeavesTheOldFile)
{
    Services services;
    writeFile(target(), "old content");
    const QString ca = TestEnvironment::homeFolder() + "/ca.pem";
    writeFile(ca, services.https.caPem());
    const auto child = ChildProcess::start("downloadUntilKilled", {services.url("/stall"), target(), ca});
    ASSERT_EQ(child->state(), QProcess::Running);
    // The server has sent its 100 bytes, but the child may not have written them yet, so the test
    // has to keep looking.
    ASSERT_TRUE(services.waitForHalf());
    // The half that arrived is in the child's new copy, an open file of its own beside the old one
    // (unnamed where the system allows it, so it is found through the child's open files).
    const QString folder = QFileInfo(target()).absolutePath();
    // Each entry in this folder links to a file the process holds open. The size is that of the
    // file behind the link, so 100 bytes in the target's folder can only be the half from /stall.
    const QString openFiles = QStringLiteral("/proc/%1/fd").arg(child->processId());
    ASSERT_TRUE(eventually([&] {
        for (const QFileInfo &file : QDir(openFiles).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            if (file.symLinkTarget().startsWith(folder) && file.size() == 100)
                return true;
        }
        return false;
    }));
    // The process gets no chance to tidy up, so the old file has to survive without help from any
    // code in the child.
    child->kill();
    ASSERT_TRUE(child->waitForFinished());
    EXPECT_EQ(contentOf(target()), "old content");
}
