#include "ChildDeployment.h"
#include "StandinFixture.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/TextUtils.h"
#include "core/base/Deployment.h"
#include "datafiles/DownloadCheck.h"
#include "datafiles/PartSpecs.h"
#include "datafiles/ReferenceData.h"
#include "datafiles/VersionIndexes.h"
#include "platform/AppFolder.h"
#include "sample/writers/PackageWriter.h"
#include "sample/writers/PackageWriters.h"
#include "server/rest/CKolServer.h"
#include "server/updates/UpdateTask.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent>

namespace {

struct UpdateTaskTest : StandinFixture
{
    void SetUp() override
    {
        // First, because the files below go into the folder, and the login to the server, that the
        // base class sets up.
        StandinFixture::SetUp();
        QDir(Platform::applicationFolder()).mkdir(g_dataFolder);
        // With this pacing a refused version request is made twice, which the test without
        // versions counts on.
        CKolFunction::setVersionRequestPacing(2, 0);
        // These tables are global and outlive a test. Left filled, they would let a task that
        // delivers nothing pass.
        g_serverFileNames.clear();
        g_serverFileVersions.clear();
        g_serverFileVersionIndex.clear();
        g_localFileVersions.clear();
        g_partSpecTables = {};

        PartSpecInfo resistor;
        resistor.deviceName = QStringLiteral("R1");
        resistor.resistance = QStringLiteral("10K");
        // The same record twice under number 0: the tests expect two entries in
        // g_partSpecTables[0], so equal records are not merged.
        ASSERT_TRUE(SampleWriters::writePartSpecs(content.filePath("PSpecs0.jmps"), 0, {"iPhone", "A2337"},
            {resistor, resistor}, QStringLiteral("13800138000")));
        ASSERT_TRUE(SampleWriters::writeServerVersionIndex(
            content.filePath("serverFile2MM4.kolvf"), {{"IDS_iPhone_X_main_PCB.jmff", "2"}}));
        // Each file ends with its own name, so no two have the same bytes. The first, for example,
        // is 400 + 19 = 419 bytes long.
        for (const char *name : {"KOLVPCBschedule.csv", "KOLVPCBscheduleCar.csv", "KOLV_FENNIK.bin", "kolbus_drive.exe",
                 "Chinese_SimplifiedSoft.log"})
            writeContent(QLatin1String(name), QByteArray(400, 'x') + name);
        ASSERT_TRUE(SampleWriters::writeCatalogue(content.filePath("lang2MM4.jar"), {}, {}, false));
        // The login also fills CKolFunction::loginInfo, whose password, session and token TearDown
        // looks for in the log.
        ASSERT_TRUE(logIn());
    }

    // Runs the task on the thread pool, as the personal centre does, until its tables are handed over.
    void runTask()
    {
        QFuture<void> task = QtConcurrent::run(CKolFunction::updateDataFilesTask);
        // Waits with the event loop turning, so that calls queued to this thread are delivered
        // while the task runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return task.isFinished(); }, 60000));
        // The hand-overs are queued to this thread.
        QCoreApplication::sendPostedEvents();
        // The index is filled even when the version list is refused, so it shows in every run that
        // the hand-over took place. Before a second run in one test it must be cleared, or the old
        // entry would satisfy this check.
        ASSERT_FALSE(g_serverFileVersionIndex.isEmpty());
    }

    static bool inDataFolder(const char *name)
    {
        return QFile::exists(QStringLiteral("%1/%2/%3").arg(Platform::applicationFolder(), g_dataFolder, name));
    }
};

} // namespace

// Logs in and starts the update task as the personal centre does; the window closes, as the main window would,
// when the test closes the child's input.
KLV_CHILD_ROLE(updateAtWindowClose)
{
    // Exit code 2 means that the deployment was not taken, 3 that the login failed. The arguments
    // are the deployment file and the password.
    if (!takeDeployment(arguments.value(0)))
        return 2;
    // The child does not go through the fixture's SetUp, so it makes the data folder itself. If
    // the folder exists, mkdir merely returns false.
    QDir(Platform::applicationFolder()).mkdir(g_dataFolder);
    QString message;
    if (!CKolServer().onlyLoginAccount(QStringLiteral("13800138000"), arguments.value(1), {}, message))
        return 3;
    QWidget window;
    window.show();
    // The end of the standard input counts as readable too, so the test closes the window by
    // closing its channel.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, &QWidget::close);
    QThreadPool::globalInstance()->start(&CKolFunction::updateDataFilesTask);
    const int code = QApplication::exec();
    // As the main program's entry point does.
    QThreadPool::globalInstance()->waitForDone();
    return code;
}

TEST_F(UpdateTaskTest, TheProgramEndsWithoutWaitingForTheTasksRequestOrTransfer)
{
    writeDeployment();
    const struct
    {
        const char *name;
        const char *path;
    } cases[] = {{"the version request", "/api/v1/file/version/list"},
        {"a data file's transfer", "/api/v1/drawing_updates_cdn_controller/download"}};
    for (const auto &c : cases) {
        // In the second case the version request is answered, so the task gets as far as its first
        // download and stalls there.
        server->setFault(QLatin1String(c.path), Standin::Fault::stall());
        auto child
            = ChildProcess::start(QStringLiteral("updateAtWindowClose"), {Deployment::filePath(), SamplePassword});
        // The held reply tells that the task has reached the wait under test; the input is closed
        // only then.
        ASSERT_EVENTUALLY(server->heldReplies() == 1) << c.name;
        child->closeWriteChannel();
        // Each stalled wait alone would last a time-out of 30 s or more.
        ASSERT_TRUE(child->waitForFinished(60000)) << c.name;
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit) << c.name;
        EXPECT_EQ(child->exitCode(), 0) << c.name;
        // Still held: the child ended without having been answered.
        EXPECT_EQ(server->heldReplies(), 1) << c.name;
        server->clearFaults();
        // The reply of this case must be gone before the next begins. Otherwise the wait for one
        // held reply would be met by the old one, before the new child had sent anything.
        ASSERT_EVENTUALLY(server->heldReplies() == 0) << c.name;
    }
}

TEST_F(UpdateTaskTest, BringsTheEditionsFilesAndBuildsItsTables)
{
    runTask();
    EXPECT_EQ(g_serverFileNames.size(), 39);
    // One entry, as SetUp wrote a single board into the index file.
    ASSERT_EQ(g_serverFileVersionIndex.size(), 1);
    EXPECT_EQ(g_partSpecTables[0].records.size(), 2);
    for (const char *name :
        {"KOLVPCBschedule.csv", "KOLV_FENNIK.bin", "lang2MM4.jar", "Chinese_SimplifiedSoft.log", "PSpecs0.jmps"})
        EXPECT_TRUE(inDataFolder(name)) << name;
    // Programs are not the task's, nor the other edition's files.
    EXPECT_FALSE(inDataFolder("kolbus_drive.exe"));
    EXPECT_FALSE(inDataFolder("KOLVPCBscheduleCar.csv"));
}

TEST_F(UpdateTaskTest, TheVersionsAreHandedOverWhileTheDownloadsGoOn)
{
    // With the downloads stalled the task cannot finish, so whatever arrives now was handed over
    // before they ended.
    server->setFault(QStringLiteral("/api/v1/drawing_updates_cdn_controller/download"), Standin::Fault::stall());
    QFuture<void> task = QtConcurrent::run(CKolFunction::updateDataFilesTask);
    ASSERT_EVENTUALLY(server->heldReplies() == 1);
    EXPECT_EVENTUALLY(g_serverFileVersionIndex.size() == 1 && g_serverFileNames.size() == 39);
    EXPECT_EQ(g_serverFileVersions.size(), 39);
    EXPECT_FALSE(task.isFinished());
    // The part tables are built from a downloaded file and so are still empty. They fill after the
    // fault is cleared, when the task ends and its queued hand-overs are delivered.
    EXPECT_TRUE(g_partSpecTables[0].records.isEmpty());
    server->clearFaults();
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.isFinished(); }, 60000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(g_partSpecTables[0].records.size(), 2);
}

TEST_F(UpdateTaskTest, ASecondLoginBuildsTheTablesAnew)
{
    runTask();
    // Counts the requests for one file by adding 1 for each match. The record runs on through both
    // runs, so an unchanged count means that the second run did not fetch the file again.
    const auto cdn = [&] {
        int fetched = 0;
        for (const auto &request : server->requests(QStringLiteral("/api/v1/drawing_updates_cdn_controller/download")))
            fetched += request.query().queryItemValue("filename") == QLatin1String("KOLV_FENNIK.bin");
        return fetched;
    };
    const qsizetype downloads = cdn();
    // Emptied so that runTask's own check and the size below speak of the second run.
    g_serverFileVersionIndex.clear();
    runTask();
    EXPECT_EQ(g_serverFileVersionIndex.size(), 1);
    EXPECT_EQ(g_partSpecTables[0].records.size(), 2);
    EXPECT_EQ(g_serverFileNames.size(), 39);
    // A current file is not fetched again.
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(cdn(), downloads);
}

TEST_F(UpdateTaskTest, WithoutVersionsTheTaskGivesUpAndGoesOn)
{
    // The request itself succeeds, but the code in its answer is not one the task accepts, so no
    // versions are read.
    server->setFault(QStringLiteral("/api/v1/file/version/list"), Standin::Fault::envelope(QStringLiteral("1001")));
    runTask();
    EXPECT_EQ(server->requests(QStringLiteral("/api/v1/file/version/list")).size(), 2);
    // Without versions there are no names to fetch, and so no file reaches the data folder.
    EXPECT_TRUE(g_serverFileNames.isEmpty());
    EXPECT_FALSE(inDataFolder("KOLV_FENNIK.bin"));
}

namespace {

// A catalogue frame as its reader wants it, or with another magic or trailer; padding makes it that much bigger.
QByteArray catalogueFrame(
    quint32 magic = PackageFormat::Magic, quint32 trailer = PackageFormat::Trailer, qsizetype padding = 0)
{
    using PackageFormat::Width;
    // With the default arguments this is a complete catalogue without entries: a date and two
    // counts of zero. The padding stands between the counts and the trailer. It is zeros, which
    // compress to little, so a small file can inflate to a very large one.
    return PackageWriter(magic)
        .header(Width::Int16, {})
        .field(Width::Int16, "20260101")
        .count(Width::UInt16, 0)
        .count(Width::UInt16, 0)
        .raw(QByteArray(padding, '\0'))
        .finish(trailer);
}

// A file that cannot be opened reads as empty, just like an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(UpdateTaskTest, ADamagedPackageNeverReplacesTheWorkingOne)
{
    const QString local = QStringLiteral("%1/%2/lang2MM4.jar").arg(Platform::applicationFolder(), g_dataFolder);
    const struct
    {
        const char *name;
        QByteArray compressed; // before scrambling; empty: sent as it stands
        QByteArray raw;
        // Tells whether the offered copy takes the working one's place. It also decides the log: a
        // refused copy is reported, an accepted one is not.
        bool replaces;
    } cases[] = {
        {"not a package at all", {}, QByteArray(400, 'x'), false},
        {"does not inflate", QByteArray(400, 'x'), {}, false},
        {"inflates beyond its bound", compress(catalogueFrame(PackageFormat::Magic, PackageFormat::Trailer, 65 << 20)),
            {}, false},
        {"wrong magic", compress(catalogueFrame(0x12345678)), {}, false},
        {"wrong trailer", compress(catalogueFrame(PackageFormat::Magic, 0x12345678)), {}, false},
        {"a sound newer catalogue", compress(catalogueFrame()), {}, true},
    };
    for (const auto &c : cases) {
        // Each case starts from a working catalogue of its own, whatever the case before left in
        // the folder.
        ASSERT_TRUE(SampleWriters::writeCatalogue(local, {}, {}, false)) << c.name;
        const QByteArray working = readFile(local);
        // Raw bytes go out as they are; otherwise the compressed ones are scrambled first. The
        // oversized case holds 65 << 20, that is 68,157,440, zeros before compression.
        if (c.raw.isEmpty())
            ASSERT_TRUE(writeScrambled(content.filePath("lang2MM4.jar"), c.compressed, 10)) << c.name;
        else
            writeContent(QStringLiteral("lang2MM4.jar"), c.raw);
        const QByteArray offered = readFile(content.filePath("lang2MM4.jar"));
        // Were both copies equal, the comparison after the attempts could not tell a replaced file
        // from a kept one.
        ASSERT_NE(offered, working) << c.name;
        const auto said = [&] { return log->lines().filter(QStringLiteral("下载的lang2MM4.jar已损坏")).size(); };
        // The log keeps the lines of the earlier cases, so the report is counted from here.
        const qsizetype before = said();
        // The same copy is offered twice. A refused one raises the count by 1 and not by 2: from 2
        // to 3, for example.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The sum passed is that of the offered bytes, so even a damaged copy agrees with it.
            // The refusal has to come from looking at the content.
            CKolFunction::checkDataFileUpdate(QStringLiteral("lang2MM4.jar"), g_dataFolder,
                CKolFunction::md5OfBytes(reinterpret_cast<const uchar *>(offered.constData()), int(offered.size())),
                {QStringLiteral("lang2MM4.jar")}, {QStringLiteral("2")});
        }
        EXPECT_EQ(readFile(local), c.replaces ? offered : working) << c.name;
        EXPECT_EQ(DownloadCheck::problem(QStringLiteral("lang2MM4.jar"), offered).isEmpty(), c.replaces) << c.name;
        // Said once, however often the same copy comes back.
        EXPECT_EVENTUALLY(said() == before + (c.replaces ? 0 : 1)) << c.name;
    }
    // Packages have a frame to check, the update notes must inflate and the pin values be a JSON array; other files
    // keep the floors of their downloads.
    const struct
    {
        const char *file;
        // Checked just as they stand here. For kolPcbCN.log the first 4 bytes of qCompress's
        // result are cut off: they hold the length that Qt puts before the zlib stream.
        QByteArray bytes;
        // True where problem() returns an empty text. The same single "x" serves as a .csv but not
        // as a .jmps, and for the pin values an array serves where a cut array or an object does
        // not.
        bool serves;
    } kinds[] = {
        {"KOLVPCBschedule.csv", "x", true},
        {"PSpecs3.jmps", "x", false},
        {"IDS_board.jmsg", "x", false},
        {"kolPcbCN.log", qCompress(QByteArray("[2025-01-02]\n")).mid(4), true},
        {"kolPcbENcar.log", QByteArray(400, 'x'), false},
        {"pinRFile.json", "[{\"model\":\"A2337\"}]", true},
        {"pinRFile.json", "[{\"model\":", false},
        {"pinRFile.json", "{}", false},
    };
    for (const auto &kind : kinds)
        EXPECT_EQ(DownloadCheck::problem(QLatin1String(kind.file), kind.bytes).isEmpty(), kind.serves)
            << kind.file << " " << kind.bytes.toStdString();
}

// The pin value file that comes is no JSON array: the working one stays and its values are read.
TEST_F(UpdateTaskTest, ADamagedPinValueFileNeverReplacesTheWorkingOne)
{
    const QString local = QStringLiteral("%1/%2/pinRFile.json").arg(Platform::applicationFolder(), g_dataFolder);
    const QByteArray working = R"([{"model":"A2337","part":"R1","pinNo":"1"}])";
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(working);
    file.close();
    // An array cut off in its first entry and filled up with 400 spaces: long enough not to look
    // like an empty download, yet no valid JSON.
    writeContent(QStringLiteral("damaged.json"), QByteArray(R"([{"model":"A2337","part":)") + QByteArray(400, ' '));
    // The redirect leads to the storage role, so the request is recorded under /damaged.json,
    // where the check below finds it.
    server->setFault(QStringLiteral("/api/v1/universal/file/common/pinRFile.json"),
        Standin::Fault::redirect(server->baseUrl(Standin::Role::Storage).toString() + QStringLiteral("/damaged.json")));
    {
        // Locked for the clearing alone. Held through runTask, the lock would block the thread
        // that fills the list. Cleared first, the list can hold only values read in this run.
        QMutexLocker lock(&g_pinResistancesLock);
        g_pinResistances.clear();
    }
    runTask();
    // runTask waits for the task itself. Other work on the same pool may still be running, and the
    // file and the list are compared after it has ended.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_GE(server->requests(QStringLiteral("/damaged.json")).size(), 1) << "the damaged copy was offered";
    EXPECT_EQ(readFile(local), working);
    QMutexLocker lock(&g_pinResistancesLock);
    // The one entry of the working file, so its values were read although the download was
    // refused.
    ASSERT_EQ(g_pinResistances.size(), 1);
    EXPECT_EQ(g_pinResistances.first().part, QStringLiteral("R1"));
    server->clearFaults();
}
