#include "ProgramFlow.h"

#include "Driver.h"
#include "ProgramHome.h"

#include <QDirIterator>
#include <QFileInfo>

#include <csignal>

namespace {

// The processes that run a program of the folder, by process id.
QList<qint64> runningFrom(const QString &folder)
{
    const QString prefix = QFileInfo(folder).canonicalFilePath() + u'/';
    QList<qint64> found;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        processes.next();
        bool numbered = false;
        const qint64 pid = processes.fileName().toLongLong(&numbered);
        if (numbered && QFileInfo(processes.filePath() + QStringLiteral("/exe")).symLinkTarget().startsWith(prefix))
            found.append(pid);
    }
    return found;
}

} // namespace

// As scripts/run --newer-program starts: the server announces a newer program and holds its files. The program
// hands over to its updater, the updater brings the program and starts it again, and that one, now current,
// stays.
TEST_F(ProgramFlow, ANewerProgramComesThroughTheUpdaterWhichStartsItAgain)
{
    prepare();
    QString error;
    ASSERT_TRUE(ProgramHome::offerNewerProgram(programs, programs + QStringLiteral("/kolf"), &error))
        << error.toStdString();
    // The stand-in again, announcing the newer program.
    ASSERT_NO_FATAL_FAILURE(startStandin([](Standin::Config &config) {
        config.installedVersion = config.programVersion;
        config.programVersion = QStringLiteral("V9.991231");
    }));

    start();
    const QString login = QStringLiteral("/api/v1/auth/login");
    const QString programDownload = QStringLiteral("/api/v1/drawing_updates_cdn_controller/download");
    const auto programFetched = [&] {
        for (const Standin::RecordedRequest &request : server->requests(programDownload)) {
            if (request.query().queryItemValue(QStringLiteral("filename"), QUrl::FullyDecoded)
                == QLatin1String("KLV Drawing.exe"))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(Driver::waitUntil(
        [&] { return requestCount(QStringLiteral("/KLV Drawing Update.exe")) > 0 && programFetched(); }, 120000));
    // The program the updater started logs in again and finds itself current: it shows its window and stays.
    EXPECT_TRUE(Driver::waitUntil(
        [&] {
            return requestCount(login) >= 2 && !Driver::waitForWindow(ProgramHome::programName(false), 1000).isEmpty();
        },
        120000));
    Driver::waitUntilStill(30000);
    screenshot(QStringLiteral("started-again"));
    // Current now: it does not go back into the updater.
    EXPECT_EQ(requestCount(QStringLiteral("/KLV Drawing Update.exe")), 1);
    for (const qint64 pid : runningFrom(programs))
        ::kill(pid_t(pid), SIGKILL);
}
