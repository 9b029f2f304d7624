#include "ChildDeployment.h"
#include "StandinFixture.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"

#include "core/AppIdentity.h"
#include "core/base/Deployment.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PackageRefresh.h"
#include "datafiles/VersionIndexes.h"
#include "platform/AppFolder.h"
#include "sample/writers/PackageWriters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QThreadPool>
#include <QTimer>

// Reads the fault tickets on the GUI thread, which refreshes them in the background, and quits when the test
// closes its input.
KLV_CHILD_ROLE(refreshAtQuit)
{
    if (!takeDeployment(arguments.value(0)))
        return 2;
    QDir(Platform::applicationFolder()).mkdir(g_dataFolder);
    g_serverFileNames = {QStringLiteral("FaultTickets.jmsg")};
    g_serverFileVersions = {QStringLiteral("7")};
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    QTimer::singleShot(0, [] {
        CKolFileRW::uncompressFaultTickets();
        ChildProcess::tell(QStringLiteral("read"));
    });
    return QApplication::exec();
}

namespace {

const QString Cdn = QStringLiteral("/api/v1/drawing_updates_cdn_controller/download");

struct PackageRefreshTest : StandinFixture
{
    void SetUp() override
    {
        StandinFixture::SetUp();
        QDir(Platform::applicationFolder()).mkdir(g_dataFolder);
        writeDeployment();
        FaultTicket ticket;
        ticket.ticketCode = QStringLiteral("T1");
        ticket.chineseName = QStringLiteral("不开机");
        ticket.englishName = QStringLiteral("No power");
        ASSERT_TRUE(SampleWriters::writeFaultTickets(content.filePath("FaultTickets.jmsg"), {ticket}, {"A2337"}));
        g_serverFileNames = {QStringLiteral("FaultTickets.jmsg")};
        g_serverFileVersions = {QStringLiteral("7")};
        g_faultTickets.clear();
        g_wordLibrarySeries.clear();
    }

    void TearDown() override
    {
        server->clearFaults();
        QThreadPool::globalInstance()->waitForDone();
        StandinFixture::TearDown();
    }
};

} // namespace

// A page that reads the fault tickets on the GUI thread while the content host holds its reply: the read returns
// with what is at hand, and the tables fill in once the new copy has arrived.
TEST_F(PackageRefreshTest, TheGuiThreadNeverWaitsForAPackageDownload)
{
    server->setFault(Cdn, Standin::Fault::stall());
    QSignalSpy arrived(&PackageArrivals::instance(), &PackageArrivals::arrived);
    CKolFileRW::uncompressFaultTickets();
    EXPECT_TRUE(g_faultTickets.isEmpty()) << "nothing here yet";
    // The read has returned while the reply is still held.
    ASSERT_EVENTUALLY(server->heldReplies() == 1);
    EXPECT_TRUE(PackageArrivals::instance().awaited(QStringLiteral("FaultTickets.jmsg")));
    // A second read meanwhile asks for no second copy.
    CKolFileRW::uncompressFaultTickets();
    EXPECT_EQ(server->requests(Cdn).size(), 1);
    EXPECT_TRUE(arrived.isEmpty());

    server->clearFaults();
    ASSERT_EVENTUALLY(arrived.size() == 1);
    EXPECT_EQ(arrived.first().first().toString(), QStringLiteral("FaultTickets.jmsg"));
    EXPECT_FALSE(PackageArrivals::instance().awaited(QStringLiteral("FaultTickets.jmsg")));
    CKolFileRW::uncompressFaultTickets();
    ASSERT_EQ(g_faultTickets.size(), 1);
    EXPECT_EQ(g_faultTickets.first().ticketCode, QStringLiteral("T1"));
    EXPECT_EQ(QSettings().value(QStringLiteral("FaultTicketsjmsg")).toString(), QStringLiteral("7"));
    // Current now: read again, nothing is fetched.
    g_faultTickets.clear();
    CKolFileRW::uncompressFaultTickets();
    EXPECT_EQ(server->requests(Cdn).size(), 1);
}

// Off the GUI thread the caller is a worker that may wait: the package is fetched before it is read.
TEST_F(PackageRefreshTest, AWorkerThreadReadsTheNewCopyAtOnce)
{
    QThreadPool::globalInstance()->start([] { CKolFileRW::uncompressFaultTickets(); });
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    EXPECT_EQ(g_faultTickets.size(), 1);
}

// The content host holds the refresh's reply and the user quits: the program ends at once, not after the
// transfer's attempts have run out.
TEST_F(PackageRefreshTest, QuittingEndsARefreshUnderWayAtOnce)
{
    server->setFault(Cdn, Standin::Fault::stall());
    auto child = ChildProcess::start(QStringLiteral("refreshAtQuit"), {Deployment::filePath()});
    ASSERT_EQ(ChildProcess::readLine(*child), "read");
    ASSERT_EVENTUALLY(server->heldReplies() == 1);
    child->closeWriteChannel();
    // Three attempts of half a minute each would hold it far longer.
    ASSERT_TRUE(child->waitForFinished(20000));
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 0);
    EXPECT_EQ(server->heldReplies(), 1);
    server->release();
}
