#include "StandinFixture.h"
#include "support/Eventually.h"

#include "core/base/Log.h"

#include <QThreadPool>

// A page test blocks its thread while the data-file update logs from the thread pool: a few
// hundred lines, long ones where they carry a path. None of them, nor the line after, may be lost.
TEST(LogLinesTest, KeepsEveryLineLoggedWhileTheTestsThreadIsBlocked)
{
    LogLines log;
    const QString path = QStringLiteral("/home/%1/kolf/serverFile2MM4.kolvf").arg(QString(120, 'd'));
    QStringList sent;
    for (int i = 0; i < 1000; ++i)
        sent << path + QString::number(i);
    QThreadPool::globalInstance()->start([&] {
        for (const QString &line : sent)
            CKolFunction::sendLog(line);
    });
    QThreadPool::globalInstance()->waitForDone();
    sent << QStringLiteral("after the wait");
    CKolFunction::sendLog(sent.last());
    ASSERT_EVENTUALLY(log.lines().contains(sent.last()));
    EXPECT_EQ(log.lines(), sent);
}
