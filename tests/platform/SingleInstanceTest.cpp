/*
 * Checks that a key has one holder at a time for each pair of user and display. Child processes
 * try to take the key and report "held" or "refused", and the test reads that answer before it
 * starts the next one, which fixes the order of the attempts. A holder lives until the test closes
 * its input or kills it.
 */
#include "platform/SingleInstance.h"

#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QUuid>

#include <gtest/gtest.h>

using Platform::SingleInstance;

// Takes the key named by its first argument as the user of the runtime folder and the display of the other two,
// says whether it got it, and holds it until the test lets go.
KLV_CHILD_ROLE(singleInstance)
{
    // Both variables are set before the instance is built, so that it sees the given user and
    // display from the start.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(arguments.value(1)));
    qputenv("DISPLAY", arguments.value(2).toLocal8Bit());
    SingleInstance instance(arguments.value(0));
    const bool held = instance.tryAcquire();
    ChildProcess::tell(held ? "held" : "refused");
    // A refused child ends by itself, which is why the tests wait for it without closing its
    // input.
    if (held)
        ChildProcess::waitForTest();
    return 0;
}

namespace {

// A random key per call keeps a test apart from locks of other tests and earlier runs.
QString uniqueKey()
{
    return QStringLiteral("KLV Test %1").arg(QUuid::createUuid().toString(QUuid::Id128));
}

// A user's runtime folder, private as the system makes it.
QString runtimeFolder(const QString &user)
{
    const QString folder = TestEnvironment::homeFolder() + QStringLiteral("/users/") + user;
    // mkpath also succeeds on a folder that exists, so several children of one user can share it.
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// The list's order is the child's contract: key, runtime folder, display.
std::unique_ptr<QProcess> startInstance(
    const QString &key, const QString &user = QStringLiteral("first"), const QString &display = QStringLiteral(":7"))
{
    return ChildProcess::start("singleInstance", {key, runtimeFolder(user), display});
}

// Closing the input is what lets the child go. The assertion returns from this helper alone, so a
// caller carries on after a child that did not end.
void endNormally(QProcess &process)
{
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
}

} // namespace

TEST(SingleInstance, RefusesASecondLiveProcessAndFreesTheKeyWhenTheFirstEnds)
{
    const QString key = uniqueKey();
    auto first = startInstance(key);
    // Without waiting for this answer the second process might take the key first.
    ASSERT_EQ(ChildProcess::readLine(*first), "held");
    auto second = startInstance(key);
    EXPECT_EQ(ChildProcess::readLine(*second), "refused");
    EXPECT_TRUE(second->waitForFinished(30000));

    // Other keys are not affected: Duru's two modes run side by side.
    auto otherMode = startInstance(key + "screenshot");
    EXPECT_EQ(ChildProcess::readLine(*otherMode), "held");
    endNormally(*otherMode);

    endNormally(*first);
    auto third = startInstance(key);
    EXPECT_EQ(ChildProcess::readLine(*third), "held");
    endNormally(*third);
}

TEST(SingleInstance, EachUserAndEachDisplayHoldsItsOwnKey)
{
    const QString key = uniqueKey();
    auto first = startInstance(key, "first", ":7");
    ASSERT_EQ(ChildProcess::readLine(*first), "held");
    auto otherUser = startInstance(key, "second", ":7");
    EXPECT_EQ(ChildProcess::readLine(*otherUser), "held") << "another user of the same computer";
    auto otherDisplay = startInstance(key, "first", ":8");
    EXPECT_EQ(ChildProcess::readLine(*otherDisplay), "held") << "the same user in another desktop session";
    // Three holders of the same key are alive by now, and the one with the same user and display
    // is what refuses this start.
    auto same = startInstance(key, "first", ":7");
    EXPECT_EQ(ChildProcess::readLine(*same), "refused");
    for (QProcess *process : {first.get(), otherUser.get(), otherDisplay.get()})
        endNormally(*process);
}

TEST(SingleInstance, TheNextStartSucceedsAfterTheHolderWasKilled)
{
    const QString key = uniqueKey();
    auto killed = startInstance(key);
    ASSERT_EQ(ChildProcess::readLine(*killed), "held");
    killed->kill(); // SIGKILL: nothing of the holder runs any more
    // kill() merely sends the signal, so the next start has to wait until the process is gone.
    ASSERT_TRUE(killed->waitForFinished(30000));

    auto next = startInstance(key);
    ASSERT_EQ(ChildProcess::readLine(*next), "held");
    // Shows that the key taken over from a killed process is really held again.
    auto whileNextRuns = startInstance(key);
    EXPECT_EQ(ChildProcess::readLine(*whileNextRuns), "refused");
    endNormally(*next);
}

TEST(SingleInstance, HoldsTheKeyAgainstOtherObjectsOfTheSameProcess)
{
    const QString key = uniqueKey();
    SingleInstance instance(key);
    EXPECT_FALSE(instance.isHeld());
    ASSERT_TRUE(instance.tryAcquire());
    // Asking again on the object that holds the key succeeds and is not refused by its own lock.
    EXPECT_TRUE(instance.tryAcquire());
    EXPECT_TRUE(instance.isHeld());
    // A lock that belongs to the process as a whole, such as a POSIX record lock, would not by
    // itself refuse a second object here.
    EXPECT_FALSE(SingleInstance(key).tryAcquire());
    EXPECT_TRUE(instance.lockPath().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + '/'))
        << instance.lockPath().toStdString();
}
