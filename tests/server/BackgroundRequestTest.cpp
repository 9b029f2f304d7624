#include "ChildDeployment.h"
#include "StandinFixture.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"

#include "core/base/Deployment.h"
#include "server/rest/CKolServer.h"
#include "server/rest/ServerRecords.h"

#include <QFile>

namespace {
const QString UsagePath = QStringLiteral("/api/v1/drawing_usage_log_controller/add");
}

// Sends a usage record in the background, as the pages do, and ends the program while the service holds it.
KLV_CHILD_ROLE(usageRecordAtExit)
{
    if (!takeDeployment(arguments.value(0)))
        return 2;
    UsageStatRecord record;
    record.tjNameM = QStringLiteral("func_statistics_test");
    CKolServer::sendUsageInBackground(record);
    ChildProcess::tell(QStringLiteral("posted"));
    ChildProcess::waitForTest();
    return 0;
}

using BackgroundRequestTest = StandinFixture;

TEST_F(BackgroundRequestTest, AProgramThatEndsDoesNotWaitForARequestNobodyReads)
{
    writeDeployment();
    server->setFault(UsagePath, Standin::Fault::stall());
    auto child = ChildProcess::start(QStringLiteral("usageRecordAtExit"), {Deployment::filePath()});
    ASSERT_EQ(ChildProcess::readLine(*child), "posted");
    ASSERT_EVENTUALLY(server->heldReplies() == 1);
    child->closeWriteChannel();
    ASSERT_TRUE(child->waitForFinished(60000));
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 0);
    // The program ended while the service still held the record.
    EXPECT_EQ(server->heldReplies(), 1);
    server->release();
}
