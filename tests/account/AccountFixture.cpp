/*
 * Puts the program's global state back to a known start before each test and offers helpers that
 * wait on dialogs, pool threads and held replies. The base fixture is set up first and torn down
 * last, so its server is there for all background work that a login began.
 */
#include "AccountFixture.h"

#include "account/CodeCountdown.h"
#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "server/rest/CKolServer.h"
#include "server/updates/UpdateTask.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

void AccountFixture::SetUp()
{
    StandinFixture::SetUp();
    // These globals outlive a test, so what one test changed would otherwise reach the next.
    CKolFunction::loginInfo = LoginInfo();
    CKolFunction::loginInfo.language = 1;
    g_appName = QStringLiteral("KLV Drawing");
    g_platformName = QStringLiteral("KLVDrawing(Windows)");
    g_darkTheme = true;
    // The data-file refresh after each log-in asks for versions once and goes on.
    CKolFunction::setVersionRequestPacing(1, 0);
    CodeCountdown::setTickInterval(1000);
}

void AccountFixture::TearDown()
{
    // The data-file refresh of a log-in must end while its server still answers.
    QThreadPool::globalInstance()->waitForDone();
    StandinFixture::TearDown();
}

void AccountFixture::useVehicleEdition()
{
    g_appName = QStringLiteral("KLV CAR");
    g_platformName = QStringLiteral("KLVCAR(Windows)");
}

QStringList AccountFixture::shownTexts() const
{
    return boxes.messages();
}

int AccountFixture::runShown(QDialog *dialog)
{
    // The spy must be there before the dialog shows, or an early finished() would be missed. The
    // signal's argument is the result; -1 stands for a dialog that never closed.
    QSignalSpy finished(dialog, &QDialog::finished);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 30000)) << "the dialog never closed";
    return finished.isEmpty() ? -1 : finished.first().first().toInt();
}

void AccountFixture::stopServer()
{
    QThreadPool::globalInstance()->waitForDone();
    server->stop();
}

int AccountFixture::loopDepthWhileHeld()
{
    int depth = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (depth >= 0 || server->heldReplies() == 0)
            return;
        depth = QThread::currentThread()->loopLevel();
        // Above 0 the caller sits in a nested loop until the reply comes, so it is let go here. At
        // 0 nothing waits for it, and the reply stays held for the test to release.
        if (depth > 0)
            server->release();
    });
    watch.start(10);
    static_cast<void>(QTest::qWaitFor([&] { return depth >= 0; }, 30000));
    return depth;
}

bool AccountFixture::logsIn(const QString &password)
{
    QString message;
    CKolServer client;
    return client.onlyLoginAccount(Account, password, {}, message);
}
