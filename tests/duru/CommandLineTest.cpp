/*
 * Starts copies of the Duru program as child processes and judges them from outside, by exit code
 * and by the "history" folder that a running one leaves. startDuru launches a copy from a given
 * folder, exitOf waits for one that should refuse, and waitForFolder tells when one that should
 * run has got far enough.
 */
#include "core/base/DuruCommand.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString argumentOf(const QByteArray &json)
{
    return QString::fromLatin1(json.toBase64());
}

// The program copied into a folder of the test's own, so that its "history" lands there. Its name is the test's
// own too: one Duru per mode is decided by the program's name, and other tests run theirs meanwhile.
QString installedDuru(const QString &folder)
{
    QDir().mkpath(folder);
    const QString target = folder + "/DuruCommandLine" + QString::number(QCoreApplication::applicationPid());
    if (!QFile::exists(target))
        QFile::copy(TestEnvironment::binaryFolder() + "/bin/Duru", target);
    return target;
}

// Waits at most 600 times 50 ms, about 30 seconds. Once the process has ended, waitForFinished
// returns at once, so a dead program does not hold the test up. The last look counts a folder made
// during the final wait.
bool waitForFolder(QProcess &process, const QString &path)
{
    for (int i = 0; i < 600 && !QFileInfo::exists(path); ++i)
        process.waitForFinished(50);
    return QFileInfo::exists(path);
}

std::unique_ptr<QProcess> startDuru(
    const QStringList &arguments, const QString &folder = TestEnvironment::applicationFolder())
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(installedDuru(folder), arguments);
    process->waitForStarted();
    return process;
}

int exitOf(const QStringList &arguments)
{
    auto process = startDuru(arguments);
    if (!process->waitForFinished(30000)) {
        process->kill();
        process->waitForFinished();
        // No test expects 1000, so a program that keeps running fails the comparison with 255.
        return 1000;
    }
    return process->exitCode();
}

} // namespace

TEST(DuruCommandLine, RefusesEveryOtherModeWithoutAWindow)
{
    const char *arguments[] = {
        "not base64 at all!",
        "e30=", // {}
        "WzFd", // [1]
    };
    for (const char *argument : arguments)
        EXPECT_EQ(exitOf({QString::fromLatin1(argument)}), 255) << argument;
    for (const char *mode : {"Painting", "screenShot", "paint"})
        EXPECT_EQ(exitOf({argumentOf(QJsonDocument(QJsonObject {{"actionCmd", mode}}).toJson())}), 255) << mode;
    // A refused program ends before it writes any history.
    EXPECT_FALSE(QDir(TestEnvironment::applicationFolder() + "/history").exists());
}

TEST(DuruCommandLine, OneDuruPerModeRunsAtATime)
{
    auto painting = startDuru({});
    // The second program may start only when the first is up, or either could be the one refused.
    ASSERT_TRUE(waitForFolder(*painting, TestEnvironment::applicationFolder() + "/history/.sp0"))
        << "no argument starts painting mode";
    EXPECT_EQ(exitOf({DuruCommand::painting(3).encode(), "extra"}), 255);

    // Screenshot mode runs beside it: while it holds its own key, a second one is refused.
    const QString screenshotArgument
        = DuruCommand::screenshot(2, TestEnvironment::applicationFolder() + "/a.png").encode();
    // A folder of its own, since the painting program has already made the history folder in the
    // shared one.
    const QString other = TestEnvironment::applicationFolder() + "/other";
    auto screenshot = startDuru({screenshotArgument}, other);
    ASSERT_TRUE(waitForFolder(*screenshot, other + "/history"));
    // This copy lies in the other folder but has the same file name, so it is refused all the
    // same.
    EXPECT_EQ(exitOf({screenshotArgument}), 255);
    EXPECT_EQ(screenshot->state(), QProcess::Running);
    screenshot->kill();
    screenshot->waitForFinished();
    painting->kill();
    painting->waitForFinished();
}
