#include "updater/DownloadPass.h"

#include "Standin.h"
#include "core/base/Deployment.h"
#include "core/base/UpdateFailure.h"
#include "platform/AppFolder.h"
#include "support/DebugOutput.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>

#include <malloc.h>

using namespace Updater;
using Standin::Fault;

namespace {

const QString CdnPath = QStringLiteral("/api/v1/drawing_updates_cdn_controller/download");

QByteArray sample(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stand-in's services, trusted through the deployment settings of the program folder.
class DownloadPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Standin::Config config;
        config.contentFolder = content.path();
        server = std::make_unique<Standin::Server>(config);
        QString error;
        ASSERT_TRUE(server->start(&error)) << qPrintable(error);
        const QString settings = server->writeClientFiles(TestEnvironment::homeFolder(), &error);
        ASSERT_FALSE(settings.isEmpty()) << qPrintable(error);
        ASSERT_TRUE(QFile::copy(settings, Deployment::filePath()));
        Deployment::reload();
    }

    void writeContent(const QString &relativePath, const QByteArray &bytes)
    {
        const QString path = content.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList copiesLeft() const
    {
        QStringList copies;
        for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.fileName().endsWith(".new"))
                copies << entry.fileName();
        }
        return copies;
    }

    const QString folder = TestEnvironment::applicationFolder();
    QTemporaryDir content;
    std::unique_ptr<Standin::Server> server;
};

} // namespace

TEST_F(DownloadPassTest, FetchesEachFileBesideItsTarget)
{
    QList<UpdateFile> files = phoneEditionFiles().mid(3); // one library from the storage, then the fixed three
    files.insert(1, UpdateFile {"a b.dat", "plugins", {}});
    const QString mainProgram = Platform::programFileName("KLV Drawing");
    const struct
    {
        QString served;
        QString copy;
        QByteArray bytes;
    } expected[] = {
        {"drawingFile/2025051409241111/Qt6Xml.dll", "Qt6Xml.dll.new", sample(70000)},
        {"a b.dat", "plugins/a b.dat.new", sample(10)},
        {"serverFile2MM4.kolvf", "serverFile2MM4.kolvf.new", sample(3000)}, {"lang2MM4.jar", "lang2MM4.jar.new", {}},
        {"KLV Drawing.exe", mainProgram + ".new", sample(MainProgramFloor)}, // the smallest program that counts
    };
    for (const auto &file : expected)
        writeContent(file.served, file.bytes);

    DownloadPass pass(files, folder);
    QMap<int, std::pair<qint64, qint64>> lastProgress;
    QObject::connect(&pass, &DownloadPass::progress, [&](const QString &, int index, int count, qint64 got, qint64 of) {
        EXPECT_EQ(count, 5);
        lastProgress[index] = {got, of};
    });
    ASSERT_TRUE(pass.run());

    EXPECT_EQ(pass.fetched().size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(contents(folder + '/' + expected[i].copy), expected[i].bytes) << qPrintable(expected[i].copy);
        const qint64 size = expected[i].bytes.size();
        if (size > 0) {
            EXPECT_EQ(lastProgress.value(i), std::pair(size, size));
        }
    }
}

// Whatever fails the main program, the copy that arrived before it goes too.
TEST_F(DownloadPassTest, AFileThatFailsEndsThePassAndLeavesNoCopy)
{
    const struct
    {
        const char *name;
        std::function<void(Standin::Server &)> fault;
        qint64 programSize;
        Timings timings;
        int requests; // of the main program
        qint64 ceiling = FileCeiling;
    } cases[] = {
        {"stalled attempt", [](Standin::Server &s) { s.setFault(CdnPath, Fault::stall()); }, MainProgramFloor,
            {0, 300, 60000, 10}, 3},
        {"no data moving", [](Standin::Server &s) { s.setFault(CdnPath, Fault::stall(1000)); }, MainProgramFloor,
            {0, 60000, 300, 10}, 3},
        {"redirection", [](Standin::Server &s) { s.setFault(CdnPath, Fault::httpStatus(302)); }, MainProgramFloor,
            {0, 60000, 60000, 10}, 3},
        // An error page answered in the program's place: asking again brings the same.
        {"short program", [](Standin::Server &) {}, MainProgramFloor - 1, {0, 60000, 60000, 10}, 1},
        // Replies larger than a file may be come again as large: the first ends the file.
        {"reply without end", [](Standin::Server &s) { s.setFault(CdnPath, Fault::flood()); }, MainProgramFloor,
            {0, 5000, 5000, 10}, 1, 4 * MainProgramFloor},
        {"more announced than the ceiling",
            [](Standin::Server &s) { s.setFault(CdnPath, Fault::flood(4 * MainProgramFloor + 1)); }, MainProgramFloor,
            {0, 5000, 5000, 10}, 1, 4 * MainProgramFloor},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server->clearFaults();
        server->clearRequests();
        c.fault(*server);
        writeContent("lang2MM4.jar", sample(100));
        writeContent("KLV Drawing.exe", sample(c.programSize));
        const DebugOutput debug;

        DownloadPass pass({{"lang2MM4.jar", {}, {}}, {"KLV Drawing.exe", {}, {}}}, folder, c.timings, c.ceiling);
        EXPECT_FALSE(pass.run());

        EXPECT_TRUE(pass.fetched().isEmpty());
        EXPECT_TRUE(pass.failure().startsWith("KLV Drawing.exe: ")) << qPrintable(pass.failure());
        EXPECT_EQ(pass.failure().endsWith(UpdateFailure::TooLarge), c.ceiling != FileCeiling);
        EXPECT_EQ(copiesLeft(), QStringList());
        EXPECT_EQ(server->requests(CdnPath).size(), c.requests);
        const QString url = downloadUrl({"KLV Drawing.exe", {}, {}}).toDisplayString();
        QStringList retries;
        for (int number = 2; number <= c.requests; ++number)
            retries << QStringLiteral("Retrying download: %1 attempt %2").arg(url).arg(number);
        EXPECT_EQ(debug.lines().filter("Retrying download:"), retries);
    }
}

// A reply without end goes to the copy as it comes, until the ceiling: while the window is slow to take what
// arrives, the network layer waits for it, and nothing piles up in memory.
TEST_F(DownloadPassTest, AReplyWithoutEndIsWrittenAsItComesUpToTheCeiling)
{
    writeContent("KLV Drawing.exe", sample(MainProgramFloor));
    server->setFault(CdnPath, Fault::flood());
    const qint64 ceiling = 128 * MainProgramFloor;
    DownloadPass pass({{"KLV Drawing.exe", {}, {}}}, folder, {0, 60000, 60000, 10}, ceiling);
    const auto heap = [] {
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };
    const qint64 before = heap();
    qint64 peak = before;
    qint64 lastReceived = 0;
    QObject::connect(&pass, &DownloadPass::progress, [&](const QString &, int, int, qint64 got, qint64) {
        peak = std::max(peak, heap());
        lastReceived = got;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    });
    EXPECT_FALSE(pass.run());
    EXPECT_TRUE(pass.failure().endsWith(UpdateFailure::TooLarge)) << qPrintable(pass.failure());
    EXPECT_EQ(server->requests(CdnPath).size(), 1);
    EXPECT_LE(lastReceived, ceiling + DownloadPass::ReadBuffer);
    EXPECT_GT(lastReceived, ceiling - DownloadPass::ReadBuffer);
    EXPECT_LT(peak - before, 8 * DownloadPass::ReadBuffer) << "of a reply of " << lastReceived << " bytes";
    EXPECT_EQ(copiesLeft(), QStringList());
}

// Error pages between the attempts move no bar, and the window goes on during the pauses.
TEST_F(DownloadPassTest, RetriesShowOnlyTheRealBodyAndKeepTheWindowGoing)
{
    writeContent("lang2MM4.jar", sample(100));
    writeContent("KLV Drawing.exe", sample(MainProgramFloor));
    Fault busy = Fault::httpStatus(503);
    busy.times = 2;
    server->setFault(CdnPath, busy);
    DownloadPass pass({{"lang2MM4.jar", {}, {}}, {"KLV Drawing.exe", {}, {}}}, folder, {0, 60000, 60000, 1500});
    QList<std::pair<qint64, qint64>> program;
    QObject::connect(&pass, &DownloadPass::progress, [&](const QString &, int index, int, qint64 got, qint64 of) {
        if (index == 1)
            program.append({got, of});
    });
    // The longest time the event loop went without turning, while the pass ran.
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    clock.start();
    tick.start(10);
    ASSERT_TRUE(pass.run());
    EXPECT_EQ(server->requests(CdnPath).size(), 3);
    for (const auto &[got, of] : program) {
        EXPECT_TRUE(of == -1 || of == MainProgramFloor) << got << "/" << of;
        EXPECT_LE(got, MainProgramFloor);
    }
    ASSERT_FALSE(program.isEmpty());
    EXPECT_EQ(program.last(), std::pair(MainProgramFloor, MainProgramFloor));
    EXPECT_LT(longest, 750) << "the pauses of 1.5 s held the window";
}

// Nothing is asked of the server for a copy that cannot be written.
TEST_F(DownloadPassTest, ACopyThatCannotBeOpenedFailsWithoutARequest)
{
    writeContent("lang2MM4.jar", sample(100));
    ASSERT_TRUE(QDir(folder).mkdir("lang2MM4.jar.new"));
    const DebugOutput debug;
    DownloadPass pass({{"lang2MM4.jar", {}, {}}}, folder, {0, 60000, 60000, 10});

    EXPECT_FALSE(pass.run());
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_EQ(debug.lines().filter("Cannot open file for writing: " + folder + "/lang2MM4.jar.new").size(), 3);
    EXPECT_TRUE(debug.lines().filter("Retrying download:").isEmpty());
}

// Closing the window quits the application, which ends every local event loop: the pass stops there.
TEST_F(DownloadPassTest, StopsAtOnceWhenTheApplicationQuits)
{
    writeContent("lang2MM4.jar", sample(100));
    server->setFault(QStringLiteral("/api/v1/universal/file/common/lang2MM4.jar"), Fault::stall());
    const DebugOutput debug;
    DownloadPass pass({{"lang2MM4.jar", {}, {}}, {"KLV Drawing.exe", {}, {}}}, folder, {0, 60000, 60000, 10});
    // The application quits while the server holds the reply.
    QTimer quitWhenHeld;
    QObject::connect(&quitWhenHeld, &QTimer::timeout, [&] {
        if (server->heldReplies() == 1)
            QCoreApplication::exit(0);
    });
    quitWhenHeld.start(10);

    EXPECT_FALSE(pass.run());
    EXPECT_EQ(server->requests().size(), 1);
    EXPECT_TRUE(debug.lines().filter("Retrying download:").isEmpty());
    EXPECT_EQ(copiesLeft(), QStringList());
}

TEST(UpdaterTimings, AreReadWholeOrNotAtAll)
{
    const struct
    {
        const char *text;
        Timings timings;
    } cases[] = {
        {"0, 200,300,4", {0, 200, 300, 4}},
        {"", {}},
        {"0,200,300", {}},
        {"0,200,300,4,5", {}},
        {"0,200,-300,4", {}},
        {"0,2e2,300,4", {}},
    };
    for (const auto &c : cases) {
        const Timings timings = timingsFrom(c.text);
        EXPECT_EQ(std::tuple(timings.prepareMs, timings.attemptMs, timings.stalledMs, timings.retryPauseMs),
            std::tuple(c.timings.prepareMs, c.timings.attemptMs, c.timings.stalledMs, c.timings.retryPauseMs))
            << c.text;
    }
}
