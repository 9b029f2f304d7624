#include "StandinFixture.h"
#include "support/Eventually.h"

#include "core/AppIdentity.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PackageRefresh.h"
#include "datafiles/VersionIndexes.h"
#include "platform/AppFolder.h"
#include "sample/writers/PackageWriters.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QThreadPool>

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
