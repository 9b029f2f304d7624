// The real updater against the stand-in services, in a folder whose name a shell or the command shell could
// misread, with a stub for the main program.
#include "Standin.h"
#include "StubProgram.h"
#include "core/base/HandOver.h"
#include "core/base/UpdateFailure.h"
#include "support/Eventually.h"
#include "support/TestEnvironment.h"
#include "updater/DownloadPass.h"
#include "updater/UpdateFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

using Standin::Fault;
using Updater::MainProgramFloor;

namespace {

const QString FolderName = QStringLiteral("KLV 绘图 100% it's $HOME");
const QString CdnPath = QStringLiteral("/api/v1/drawing_updates_cdn_controller/download");
const QString CommonPath = QStringLiteral("/api/v1/universal/file/common/");
const QString Script = QStringLiteral("upgrade_rename.sh");
constexpr qint64 NewProgramSize = 3 * 1024 * 1024 / 2;
// What the main program hands over: the session, in Base64.
const QString Parameter
    = QStringLiteral("ewogICAgIlgtQXV0aG9yaXphdGlvbiI6ICJzZXNzaW9uLTQyIiwKICAgICJ0b2tlbiI6ICJ0b2tlbi00MiIKfQo=");

struct UpdateCase
{
    const char *name;
    std::function<void(Standin::Server &)> fault = [](Standin::Server &) {};
    qint64 newProgramSize = NewProgramSize; // 0: the bare stub, under 1 MiB
    bool trusted = true; // the stand-in's authority is in the deployment settings
    qint64 fileSizeLimit = 0; // for the updater's writes; 0: none
    std::function<void(const QString &folder)> prepare = [](const QString &) {};
    QStringList leftovers {}; // besides the installation, after the run
    int programRequests = 1;
    const char *failure = ""; // what the reason handed to the old program holds
};

void PrintTo(const UpdateCase &run, std::ostream *out)
{
    *out << run.name;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class UpdaterRun : public ::testing::TestWithParam<UpdateCase>
{
protected:
    void SetUp() override
    {
        const UpdateCase &run = GetParam();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_FALSE(oldProgram.isEmpty());
        ASSERT_TRUE(StubProgram::install(folder + "/KLV Drawing", oldProgram));
        ASSERT_TRUE(write(folder + "/serverFile2MM4.kolvf", "old index"));
        ASSERT_TRUE(write(folder + "/lang2MM4.jar", "old texts"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KLV_UPDATER_PROGRAM), folder + "/KLV Drawing Update"));

        newProgram = run.newProgramSize ? StubProgram::padded(run.newProgramSize) : oldProgram;
        ASSERT_TRUE(write(content.filePath("serverFile2MM4.kolvf"), "new index"));
        ASSERT_TRUE(write(content.filePath("lang2MM4.jar"), "new texts"));
        ASSERT_TRUE(write(content.filePath("KLV Drawing.exe"), newProgram));
        Standin::Config config;
        config.contentFolder = content.path();
        server = std::make_unique<Standin::Server>(config);
        QString error;
        ASSERT_TRUE(server->start(&error)) << qPrintable(error);
        run.fault(*server);

        const QString settings = server->writeClientFiles(folder, &error);
        ASSERT_FALSE(settings.isEmpty()) << qPrintable(error);
        ASSERT_TRUE(run.trusted ? QFile::copy(settings, folder + "/deployment.ini")
                                : write(folder + "/deployment.ini", server->deploymentSettings({}).toUtf8()));
        run.prepare(folder);
        installation = files();
    }

    // The updater's exit code; -1 when it crashed or did not end.
    int runUpdater()
    {
        QProcess updater;
        QProcessEnvironment environment = StubProgram::recording(record);
        // No preparing time and no pause between attempts; the time-outs are never reached.
        environment.insert(Updater::TimingsVariable, QStringLiteral("0,30000,30000,0"));
        updater.setProcessEnvironment(environment);
        updater.setProcessChannelMode(QProcess::ForwardedChannels);
        if (const rlim_t limit = GetParam().fileSizeLimit) {
            // Writes past the limit fail as on a full disk, instead of ending the process.
            updater.setChildProcessModifier([limit] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit bound {limit, limit};
                setrlimit(RLIMIT_FSIZE, &bound);
            });
        }
        // The session travels as the main program hands it over: in a file that the updater deletes once read.
        const std::optional<QString> handOver = HandOver::write(Parameter);
        EXPECT_TRUE(handOver);
        updater.start(folder + "/KLV Drawing Update", {handOver.value_or(Parameter)});
        if (!updater.waitForFinished(120000) || updater.exitStatus() != QProcess::NormalExit)
            return -1;
        EXPECT_FALSE(handOver && QFile::exists(*handOver));
        return updater.exitCode();
    }

    QList<StubProgram::Start> starts() const { return StubProgram::starts(record); }
    QStringList files() const { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name); }

    const QString folder = TestEnvironment::homeFolder() + u'/' + FolderName;
    const QString record = TestEnvironment::homeFolder() + QStringLiteral("/starts.txt");
    const QByteArray oldProgram = StubProgram::bytes();
    QByteArray newProgram;
    QStringList installation;
    QTemporaryDir content;
    std::unique_ptr<Standin::Server> server;
};

const auto runName = [](const ::testing::TestParamInfo<UpdateCase> &info) { return std::string(info.param.name); };

} // namespace

class UpdaterReplaces : public UpdaterRun
{ };

TEST_P(UpdaterReplaces, TheFilesAndStartsTheNewProgram)
{
    // The old program still runs, as when the main program has not quite ended yet.
    QProcess old;
    old.setProcessEnvironment(StubProgram::recording(record, true));
    old.start(folder + "/KLV Drawing", QStringList());
    ASSERT_TRUE(old.waitForStarted());
    ASSERT_EVENTUALLY(starts().size() == 1);

    std::atomic<bool> watching = true;
    std::atomic<int> missing = 0;
    std::thread watcher([&, path = QFile::encodeName(folder + "/KLV Drawing")] {
        while (watching) {
            if (access(path.constData(), X_OK) != 0)
                ++missing;
        }
    });
    EXPECT_EQ(runUpdater(), 0);
    EXPECT_EVENTUALLY(starts().size() == 2);
    watching = false;
    watcher.join();
    EXPECT_EQ(missing, 0) << "the folder was without a program that starts";

    ASSERT_EQ(starts().size(), 2);
    const StubProgram::Start start = starts().last();
    EXPECT_EQ(start.size, NewProgramSize);
    EXPECT_EQ(start.folder, folder);
    EXPECT_EQ(start.arguments, QStringList {"V3version"});
    EXPECT_EVENTUALLY(old.state() == QProcess::NotRunning);
    EXPECT_EQ(old.exitStatus(), QProcess::CrashExit);

    EXPECT_EVENTUALLY(!QFile::exists(folder + '/' + Script));
    EXPECT_EQ(contents(folder + "/serverFile2MM4.kolvf"), "new index");
    EXPECT_EQ(contents(folder + "/lang2MM4.jar"), "new texts");
    EXPECT_EQ(contents(folder + "/KLV Drawing"), newProgram);
    EXPECT_EQ(files(), installation);
    EXPECT_EQ(server->requests(CdnPath).size(), GetParam().programRequests);
}

INSTANTIATE_TEST_SUITE_P(Updater, UpdaterReplaces,
    ::testing::Values(UpdateCase {.name = "Directly"},
        UpdateCase {.name = "AfterTwoServerErrors",
            .fault =
                [](Standin::Server &server) {
                    Fault fault = Fault::httpStatus(503);
                    fault.times = 2;
                    server.setFault(CdnPath, fault);
                },
            .programRequests = 3}),
    runName);

class UpdaterKeeps : public UpdaterRun
{ };

TEST_P(UpdaterKeeps, TheOldFilesAndStartsTheOldProgram)
{
    EXPECT_EQ(runUpdater(), 0);
    ASSERT_EVENTUALLY(!starts().isEmpty());
    const StubProgram::Start start = starts().first();
    EXPECT_EQ(start.size, oldProgram.size());
    // The old program learns why the update failed; its first argument means what it always has.
    ASSERT_EQ(start.arguments.size(), 2);
    EXPECT_EQ(start.arguments.first(), "V3version");
    const std::optional<QString> reason = UpdateFailure::reason(QStringList {"KLV Drawing"} + start.arguments);
    ASSERT_TRUE(reason);
    EXPECT_FALSE(reason->isEmpty());
    EXPECT_TRUE(reason->contains(QString::fromUtf8(GetParam().failure))) << qPrintable(*reason);

    EXPECT_EQ(contents(folder + "/serverFile2MM4.kolvf"), "old index");
    EXPECT_EQ(contents(folder + "/lang2MM4.jar"), "old texts");
    EXPECT_EQ(contents(folder + "/KLV Drawing"), oldProgram);
    QStringList expected = installation + GetParam().leftovers;
    expected.sort();
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(server->requests(CdnPath).size(), GetParam().programRequests);
}

INSTANTIATE_TEST_SUITE_P(Updater, UpdaterKeeps,
    ::testing::Values(
        // The error page would otherwise take the place of the texts, and the program is not asked for.
        UpdateCase {.name = "NotFound",
            .fault
            = [](Standin::Server &server) { server.setFault(CommonPath + "lang2MM4.jar", Fault::httpStatus(404)); },
            .programRequests = 0,
            .failure = "lang2MM4.jar: "},
        // Cut past the size floor, so that only the missing end tells.
        UpdateCase {.name = "CutTransfer",
            .fault = [](Standin::Server &server) { server.setFault(CdnPath, Fault::cut(MainProgramFloor + 4096)); },
            .programRequests = 3},
        UpdateCase {.name = "ProgramUnderOneMebibyte", .newProgramSize = 0, .failure = "文件太小，不是主程序"},
        UpdateCase {.name = "FailedWrite", .fileSizeLimit = MainProgramFloor, .programRequests = 3},
        UpdateCase {.name = "UntrustedCertificate", .trusted = false, .programRequests = 0},
        // Everything arrived, but the script cannot take its place: the copies wait for the next update.
        UpdateCase {.name = "ScriptCannotBeWritten",
            .prepare = [](const QString &folder) { QDir(folder).mkdir(Script); },
            .leftovers = {"KLV Drawing.new", "lang2MM4.jar.new", "serverFile2MM4.kolvf.new"},
            .failure = "新文件未能替换旧文件"}),
    runName);
