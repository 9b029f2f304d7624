#include "platform/SingleInstance.h"

#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QUuid>

#include <gtest/gtest.h>

using Platform::SingleInstance;

// Takes the key named by its argument, says whether it got it, and holds it until the test lets go.
KLV_CHILD_ROLE(singleInstance)
{
    SingleInstance instance(arguments.value(0));
    const bool held = instance.tryAcquire();
    ChildProcess::tell(held ? "held" : "refused");
    if (held)
        ChildProcess::waitForTest();
    return 0;
}

namespace {

QString uniqueKey()
{
    return QStringLiteral("KLV Test %1").arg(QUuid::createUuid().toString(QUuid::Id128));
}

std::unique_ptr<QProcess> startInstance(const QString &key)
{
    return ChildProcess::start("singleInstance", {key});
}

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

TEST(SingleInstance, TheNextStartSucceedsAfterTheHolderWasKilled)
{
    const QString key = uniqueKey();
    auto killed = startInstance(key);
    ASSERT_EQ(ChildProcess::readLine(*killed), "held");
    killed->kill(); // SIGKILL: nothing of the holder runs any more
    ASSERT_TRUE(killed->waitForFinished(30000));

    // The killed holder's block is still there; a plain create would be refused.
    QSharedMemory leftOver(key);
    EXPECT_FALSE(leftOver.create(1));
    EXPECT_EQ(leftOver.error(), QSharedMemory::AlreadyExists);

    auto next = startInstance(key);
    ASSERT_EQ(ChildProcess::readLine(*next), "held");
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
    EXPECT_TRUE(instance.tryAcquire());
    EXPECT_TRUE(instance.isHeld());
    EXPECT_FALSE(SingleInstance(key).tryAcquire());
}
