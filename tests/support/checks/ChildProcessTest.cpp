/*
 * Starts a role in a child process, reads the lines it tells and checks its exit code.
 */
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

KLV_CHILD_ROLE(echoHome)
{
    ChildProcess::tell(TestEnvironment::homeFolder());
    ChildProcess::tell(arguments.join(','));
    ChildProcess::waitForTest();
    // Neither 0 nor 1, the results of a gtest run, so the code can only be the role's own.
    return 7;
}

TEST(ChildProcess, RunsARoleWithItsOwnHomeAndArguments)
{
    // The space in "a b" shows that an argument arrives whole.
    auto child = ChildProcess::start("echoHome", {"a b", "c"});
    ASSERT_EQ(child->state(), QProcess::Running);
    const auto home = ChildProcess::readLine(*child);
    ASSERT_TRUE(home);
    EXPECT_NE(*home, TestEnvironment::homeFolder());
    // Inside this process's folder, so that it is removed with it even when the child is killed.
    EXPECT_TRUE(home->startsWith(QFileInfo(TestEnvironment::homeFolder()).path() + "/")) << qPrintable(*home);
    EXPECT_EQ(ChildProcess::readLine(*child), "a b,c");

    child->closeWriteChannel();
    ASSERT_TRUE(child->waitForFinished(30000));
    EXPECT_EQ(child->exitCode(), 7);
    // Both lines told have been read, so no third may come.
    EXPECT_FALSE(ChildProcess::readLine(*child, 100));
}
