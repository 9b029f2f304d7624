#include "ProgramFlow.h"

#include "Driver.h"
#include "support/Eventually.h"

#include <QDir>
#include <QFile>

#include <csignal>

namespace {

const QString NoteQuery = QStringLiteral("/api/v1/drawing_fault_remark_controller/query_list");
const QString Login = QStringLiteral("/api/v1/auth/login");
// A part of the first sample board in the board pane as it opens beside the schematic, and a part that the
// schematic shows once that part is found there.
constexpr QPoint BoardPart {725, 508};
constexpr QPoint SchematicPart {1672, 280};

// Types a board code into the catalogue search and waits for its hit in the second row.
bool searchBoard(const QString &code)
{
    const QImage before = Driver::grabScreen();
    return Driver::click(Driver::Places::CatalogueSearch) && Driver::pressKeys(QStringLiteral("ctrl+a"))
        && Driver::typeText(code)
        && Driver::waitUntil(
            [&] { return Driver::differs(before, Driver::grabScreen(), QRect(20, 170, 280, 60)); }, 20000);
}

// The main window writes timing lines while it is built; a copy that is refused builds none.
bool readsMainWindowBuilt(QProcess &process, QByteArray &seen)
{
    process.waitForReadyRead(50);
    seen += process.readAllStandardError();
    return seen.contains("******08");
}

} // namespace

TEST_F(ProgramFlow, ABoardOpensAfterTheLogInAndFollowsItsSchematicBothWaysUntilTheAccountIsTakenOver)
{
    prepare();
    start();
    ASSERT_FALSE(Driver::waitForWindow(QStringLiteral("KLV Drawing"), 60000).isEmpty());
    ASSERT_EVENTUALLY(requestCount(Login) > 0);
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    QString error;
    ASSERT_TRUE(Driver::openFirstBoard(
        false, [this] { return requestCount(NoteQuery) > 0; }, &error))
        << error.toStdString();
    screenshot(QStringLiteral("board-and-schematic"));

    // A part clicked on the board is looked up in the schematic, which moves to it.
    const QImage before = Driver::grabScreen();
    ASSERT_TRUE(Driver::click(BoardPart));
    Driver::parkPointer();
    ASSERT_TRUE(Driver::waitUntil(
        [&] { return Driver::differs(before, Driver::grabScreen(), Driver::Places::FunctionArea); }, 20000));
    ASSERT_TRUE(Driver::waitUntilStill(20000));
    const QImage followed = Driver::grabScreen();

    // A part clicked in the schematic is located on the board and described beside the catalogue.
    ASSERT_TRUE(Driver::click(SchematicPart));
    Driver::parkPointer();
    ASSERT_TRUE(Driver::waitUntilStill(20000));
    const QImage located = Driver::grabScreen();
    EXPECT_TRUE(Driver::differs(followed, located, Driver::Places::BoardPane));
    EXPECT_TRUE(Driver::differs(followed, located, Driver::Places::ConnectionsPanel));
    screenshot(QStringLiteral("located-from-the-schematic"));

    // The account logs in elsewhere: the next board's check learns it, and opening is refused from then on.
    server->setFault(QStringLiteral("/api/v1/file/version"), Standin::Fault::envelope(QStringLiteral("1008")));
    const qsizetype checks = requestCount(QStringLiteral("/api/v1/file/version"));
    const QStringList windows = windowsOf(processes.front()->processId());
    ASSERT_TRUE(searchBoard(QStringLiteral("820-02382")));
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(1), 2));
    ASSERT_TRUE(
        Driver::waitUntil([&] { return requestCount(QStringLiteral("/api/v1/file/version")) > checks; }, 60000));
    const qsizetype notes = requestCount(NoteQuery);
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(1), 2));
    // The refusal is a message box of the program's own.
    ASSERT_TRUE(
        Driver::waitUntil([&] { return windowsOf(processes.front()->processId()).size() > windows.size(); }, 20000));
    screenshot(QStringLiteral("taken-over"));
    EXPECT_EQ(requestCount(NoteQuery), notes);
}

TEST_F(ProgramFlow, ALoggedOutUserIsRefusedTheDrawings)
{
    prepare(false, false);
    QProcess *program = start();
    ASSERT_FALSE(Driver::waitForWindow(QStringLiteral("KLV Drawing"), 60000).isEmpty());
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    const QStringList windows = windowsOf(program->processId());
    ASSERT_TRUE(searchBoard(QStringLiteral("820-02020")));
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(1), 2));
    // The refusal is a message box of the program's own.
    EXPECT_TRUE(Driver::waitUntil([&] { return windowsOf(program->processId()).size() > windows.size(); }, 20000));
    screenshot(QStringLiteral("logged-out"));
    EXPECT_EQ(requestCount(NoteQuery), 0);
    EXPECT_EQ(requestCount(Login), 0);
}

TEST_F(ProgramFlow, ASecondCopyIsRefusedButACopyStartedAfterAKilledOneIsNot)
{
    prepare();
    QProcess *first = start();
    QByteArray firstErrors;
    ASSERT_TRUE(Driver::waitUntil([&] { return readsMainWindowBuilt(*first, firstErrors); }, 60000));

    QProcess *second = start();
    // The refusal shows a box and no main window; closing the box ends that copy with 0.
    ASSERT_TRUE(Driver::waitUntil([&] { return !windowsOf(second->processId()).isEmpty(); }, 30000));
    QByteArray secondErrors;
    EXPECT_FALSE(readsMainWindowBuilt(*second, secondErrors));
    Driver::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowsOf(second->processId()).last(),
        QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(second->waitForFinished(30000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_FALSE(readsMainWindowBuilt(*second, secondErrors));

    ::kill(pid_t(first->processId()), SIGKILL);
    ASSERT_TRUE(first->waitForFinished(30000));
    QProcess *third = start();
    QByteArray thirdErrors;
    EXPECT_TRUE(Driver::waitUntil([&] { return readsMainWindowBuilt(*third, thirdErrors); }, 60000));
}
