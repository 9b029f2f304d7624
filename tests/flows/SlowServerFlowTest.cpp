#include "ProgramFlow.h"

#include "Driver.h"
#include "ProgramHome.h"
#include "support/Eventually.h"

#include <QElapsedTimer>
#include <QFile>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QString Cdn = QStringLiteral("/api/v1/drawing_updates_cdn_controller/download");
const QString CommonFile = QStringLiteral("/api/v1/universal/file/common/");
// The fault location page's button among those shown (digital detection never shows) and its ticket box.
constexpr int FaultLocationPlace = 3;
constexpr QRect TicketBox {1660, 130, 175, 50};

} // namespace

// The content host holds every download for 45 s. The remembered log-in opens a board at once from its local
// files, the tabs switch meanwhile, and the fault location page fills in its tickets once they have arrived.
TEST_F(ProgramFlow, ASlowContentHostHoldsNeitherTheBoardNorTheTabs)
{
    stallBound = std::chrono::seconds(45);
    separateContent = true;
    prepare();
    // This machine has no tickets yet: the page waits for them. The home serves the next tests too, which get
    // them back whatever happens here.
    const QString tickets = programs + QStringLiteral("/kolf/FaultTickets.jmsg");
    ASSERT_TRUE(QFile::remove(tickets));
    const std::unique_ptr<void, std::function<void(void *)>> restore(this, [&](void *) {
        if (!QFile::exists(tickets))
            QFile::copy(home + QStringLiteral("/content/FaultTickets.jmsg"), tickets);
    });
    showEveryFunctionButton();
    for (const QString &path : {Cdn, CommonFile + QStringLiteral("FaultTickets.jmsg")})
        server->setFault(path, Standin::Fault::stall());
    QProcess *program = start();
    ASSERT_FALSE(Driver::waitForWindow(ProgramHome::programName(false), 60000).isEmpty());
    // The server's versions make the fault tickets due for a refresh.
    ASSERT_EVENTUALLY(requestCount(QStringLiteral("/api/v1/file/version/list")) > 0);
    ASSERT_TRUE(Driver::waitUntilStill(30000));

    const QRect results(20, 170, 280, 120);
    const QImage before = Driver::grabScreen();
    ASSERT_TRUE(Driver::click(Driver::Places::CatalogueSearch));
    ASSERT_TRUE(Driver::typeText(ProgramHome::firstBoard(false).boardCode));
    ASSERT_TRUE(Driver::waitUntil([&] { return Driver::differs(before, Driver::grabScreen(), results); }, 20000));
    ASSERT_TRUE(Driver::waitUntilStill(20000, results));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(1), 2));
    ASSERT_TRUE(Driver::waitUntil([] { return Driver::Places::tabs(Driver::grabScreen()).size() == 2; }, 60000));
    const qint64 openedMs = clock.elapsed();
    EXPECT_LT(openedMs, 3000) << "the board waited for the content host";
    // Function pages are made when first shown: the fault location page asks for the tickets, and while they
    // are held the page and the tabs work.
    ASSERT_TRUE(Driver::click(Driver::Places::functionButton(FaultLocationPlace)));
    const auto ticketsAsked = [this] {
        const QList<Standin::RecordedRequest> asked = server->requests(Cdn);
        return std::any_of(asked.cbegin(), asked.cend(), [](const Standin::RecordedRequest &request) {
            return request.query().queryItemValue(QStringLiteral("filename")) == u"FaultTickets.jmsg";
        });
    };
    ASSERT_EVENTUALLY(ticketsAsked() && server->heldReplies() > 0);
    screenshot(QStringLiteral("board-opened-while-the-content-host-waits"));

    // The personal centre and back, while the download waits.
    for (int round = 0; round < 3; ++round) {
        const QList<QRect> tabs = Driver::Places::tabs(Driver::grabScreen());
        ASSERT_EQ(tabs.size(), 2);
        ASSERT_TRUE(Driver::click(tabs.at(0).center()));
        ASSERT_TRUE(Driver::waitUntilStill(20000));
        ASSERT_TRUE(Driver::click(tabs.at(1).center()));
        ASSERT_TRUE(Driver::waitUntilStill(20000));
        ASSERT_EQ(program->state(), QProcess::Running) << "round " << round;
    }
    Driver::parkPointer();
    ASSERT_TRUE(Driver::waitUntilStill(20000));
    const QImage waiting = Driver::grabScreen();
    screenshot(QStringLiteral("fault-location-while-the-tickets-wait"));
    EXPECT_GT(server->heldReplies(), 0) << "the delay outlasted the checks";

    // The delay ends: the tickets arrive and the page shows them.
    server->clearFaults();
    EXPECT_TRUE(Driver::waitUntil([&] { return Driver::differs(waiting, Driver::grabScreen(), TicketBox); }, 30000));
    ASSERT_TRUE(Driver::waitUntilStill(20000));
    screenshot(QStringLiteral("fault-location-with-its-tickets"));
    EXPECT_EQ(program->state(), QProcess::Running);
}
