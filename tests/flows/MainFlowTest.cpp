#include "ProgramFlow.h"

#include "Driver.h"
#include "support/Eventually.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <csignal>

namespace {

const QString NoteQuery = QStringLiteral("/api/v1/drawing_fault_remark_controller/query_list");
const QString Login = QStringLiteral("/api/v1/auth/login");
// The boxes that refuse a drawing.
const QString LoggedOutRefusal = QStringLiteral("请先登录");
const QString TakenOverRefusal = QStringLiteral("该账号已在其他电脑上登录");
// A part of the first sample board in the board pane as it opens beside the schematic, and a part that the
// schematic shows once that part is found there.
constexpr QPoint BoardPart {725, 508};
constexpr QPoint SchematicPart {1672, 280};
// In the settings dialog, from its top left corner.
constexpr QPoint EnglishChoice {290, 98};
constexpr QPoint ApplyButton {604, 463};
// The vehicle edition's manual category, beside its catalogue.
constexpr QPoint ManualCategoryButton {34, 554};
// In the disclaimer, from its top left corner.
constexpr QPoint AgreeButton {360, 400};
const QString ManualMenu = QStringLiteral("/api/v1/icar/menu");

// Types a board code into the catalogue search and waits for its hit in the second row. The hits change with
// every key that the program takes; the row is the code's own only once they have settled.
bool searchBoard(const QString &code)
{
    const QRect hits(20, 170, 280, 60);
    const QImage before = Driver::grabScreen();
    return Driver::click(Driver::Places::CatalogueSearch) && Driver::pressKeys(QStringLiteral("ctrl+a"))
        && Driver::typeText(code)
        && Driver::waitUntil([&] { return Driver::differs(before, Driver::grabScreen(), hits); }, 20000)
        && Driver::waitUntilStill(20000, hits);
}

// Opens a sample board from the catalogue search in a tab of its own and waits until it shows.
bool openBoard(const QString &code, const std::function<qsizetype()> &noteQueries)
{
    const qsizetype before = noteQueries();
    return searchBoard(code) && Driver::click(Driver::Places::treeRow(1), 2)
        && Driver::waitUntil([&] { return noteQueries() > before; }, 60000) && Driver::parkPointer()
        && Driver::waitUntilStill(30000);
}

// Whether the top bar's zoom acts on the board that the screen shows.
bool zoomReachesTheBoardShown()
{
    const QImage before = Driver::grabScreen();
    if (!Driver::click(Driver::Places::TopBarZoomIn) || !Driver::parkPointer())
        return false;
    return Driver::waitUntil(
        [&] { return Driver::differs(before, Driver::grabScreen(), Driver::Places::BoardPane); }, 10000);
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
    ASSERT_TRUE(searchBoard(QStringLiteral("820-02382")));
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(1), 2));
    ASSERT_TRUE(
        Driver::waitUntil([&] { return requestCount(QStringLiteral("/api/v1/file/version")) > checks; }, 60000));
    const qsizetype notes = requestCount(NoteQuery);
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(1), 2));
    EXPECT_TRUE(Driver::waitUntil(
        [&] { return showsMessageBox(processes.front()->processId(), MsgBox::Warning, TakenOverRefusal); }, 20000));
    screenshot(QStringLiteral("taken-over"));
    EXPECT_EQ(requestCount(NoteQuery), notes);
}

TEST_F(ProgramFlow, ALoggedOutUserIsRefusedTheDrawings)
{
    prepare(false, false);
    QProcess *program = start();
    ASSERT_FALSE(Driver::waitForWindow(QStringLiteral("KLV Drawing"), 60000).isEmpty());
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    ASSERT_TRUE(searchBoard(QStringLiteral("820-02020")));
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(1), 2));
    EXPECT_TRUE(Driver::waitUntil(
        [&] { return showsMessageBox(program->processId(), MsgBox::Warning, LoggedOutRefusal); }, 20000));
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

TEST_F(ProgramFlow, ClosingTheFirstAMiddleAndTheLastTabLeavesTheCommandsOnTheBoardShown)
{
    prepare();
    start();
    ASSERT_FALSE(Driver::waitForWindow(QStringLiteral("KLV Drawing"), 60000).isEmpty());
    ASSERT_EVENTUALLY(requestCount(Login) > 0);
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    const auto notes = [this] { return requestCount(NoteQuery); };
    for (const char *code : {"820-02020", "820-02382", "NOH-AN00", "M2011K2C"})
        ASSERT_TRUE(openBoard(QString::fromLatin1(code), notes)) << code;
    ASSERT_EQ(Driver::Places::tabs(Driver::grabScreen()).size(), 5);
    screenshot(QStringLiteral("four-boards"));

    // The first drawing tab, then the middle one of three, then the last of two; the personal centre is tab 0.
    const struct
    {
        int closing;
        const char *what;
    } closes[] = {{1, "first"}, {2, "middle"}, {2, "last"}};
    int left = 4;
    for (const auto &close : closes) {
        SCOPED_TRACE(close.what);
        const QList<QRect> tabs = Driver::Places::tabs(Driver::grabScreen());
        ASSERT_EQ(tabs.size(), left + 1);
        ASSERT_TRUE(Driver::click(Driver::Places::tabCloseButton(tabs.at(close.closing))));
        Driver::parkPointer();
        --left;
        ASSERT_TRUE(
            Driver::waitUntil([&] { return Driver::Places::tabs(Driver::grabScreen()).size() == left + 1; }, 20000));
        ASSERT_TRUE(Driver::waitUntilStill(20000));
        EXPECT_TRUE(zoomReachesTheBoardShown());
        screenshot(QStringLiteral("closed-%1").arg(QLatin1String(close.what)));
    }

    // After the closes the tab numbers are those shown: a click on the other drawing tab switches to it.
    const QList<QRect> tabs = Driver::Places::tabs(Driver::grabScreen());
    ASSERT_EQ(tabs.size(), 2);
    ASSERT_TRUE(Driver::click(tabs.at(1).center()));
    Driver::parkPointer();
    ASSERT_TRUE(Driver::waitUntilStill(20000));
    EXPECT_TRUE(zoomReachesTheBoardShown());
}

TEST_F(ProgramFlow, ClosingTheWindowWhileARequestWaitsEndsTheProgram)
{
    prepare();
    const struct
    {
        const char *name;
        QString stalled;
        bool openBoard;
    } cases[] = {
        // Asked on the thread pool by the data-file update after the log-in.
        {"the data files' versions", QStringLiteral("/api/v1/file/version/list"), false},
        // Asked on a new board's own thread while its labels are worked out.
        {"a new board's notes", NoteQuery, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server->setFault(c.stalled, Standin::Fault::stall());
        QProcess *program = start();
        ASSERT_FALSE(Driver::waitForWindow(QStringLiteral("KLV Drawing"), 60000).isEmpty());
        ASSERT_EVENTUALLY(requestCount(Login) > 0);
        ASSERT_TRUE(Driver::waitUntilStill(30000));
        if (c.openBoard) {
            ASSERT_TRUE(searchBoard(QStringLiteral("820-02020")));
            ASSERT_TRUE(Driver::click(Driver::Places::treeRow(1), 2));
        }
        ASSERT_TRUE(Driver::waitUntil([&] { return server->heldReplies() == 1; }, 60000));
        Driver::parkPointer();
        ASSERT_TRUE(Driver::waitUntilStill(30000));
        screenshot(QStringLiteral("closing-while-waiting"));
        ASSERT_TRUE(Driver::click(Driver::Places::WindowClose));
        // The wait alone would last a minute or more.
        ASSERT_TRUE(program->waitForFinished(50000));
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0);
        EXPECT_EQ(server->heldReplies(), 1);
        server->clearFaults();
        ASSERT_EVENTUALLY(server->heldReplies() == 0);
    }
}

// The restarted copy inherits the old one's error channel, whose reader here stops once the old copy has ended.
TEST_F(ProgramFlow, ALanguageChosenInTheSettingsStartsTheProgramAgainWithR)
{
    prepare();
    QProcess *program = start();
    ASSERT_FALSE(Driver::waitForWindow(QStringLiteral("KLV Drawing"), 60000).isEmpty());
    ASSERT_EVENTUALLY(requestCount(Login) > 0);
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    const QStringList before = windowsOf(program->processId());
    ASSERT_TRUE(Driver::click(Driver::Places::TopBarSettings));
    const QString dialog = waitForNewWindow(program->processId(), before, QStringLiteral("设置"), 20000);
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(Driver::waitUntilStill(20000));
    // English beside Simplified Chinese in the language row of the general page, then apply.
    const QRect shown = Driver::windowGeometry(dialog);
    ASSERT_TRUE(Driver::click(shown.topLeft() + EnglishChoice));
    screenshot(QStringLiteral("english-chosen"));
    ASSERT_TRUE(Driver::click(shown.topLeft() + ApplyButton));
    // The program asks before it starts again; the box's default button confirms.
    ASSERT_TRUE(Driver::waitUntil(
        [&] { return showsMessageBox(program->processId(), MsgBox::Question, QStringLiteral("是否立即重启")); },
        20000));
    Driver::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowsOf(program->processId()).last(),
        QStringLiteral("key"), QStringLiteral("Return")});

    ASSERT_TRUE(program->waitForFinished(30000));
    EXPECT_EQ(program->exitCode(), 0);
    ASSERT_TRUE(Driver::waitUntil([&] { return restartedCopies().size() == 1; }, 30000));
    EXPECT_FALSE(Driver::waitForWindow(QStringLiteral("KLV Drawing"), 60000).isEmpty());
    const QSettings settings(home + QStringLiteral("/.config/KOLV/KLV Drawing.conf"), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("lanNo")).toInt(), 0);
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    screenshot(QStringLiteral("restarted"));
}

TEST_F(ProgramFlow, TheVehicleEditionOpensAManualFromTheCatalogue)
{
    prepare(true);
    QProcess *program = start();
    ASSERT_FALSE(Driver::waitForWindow(QStringLiteral("KLV CAR"), 60000).isEmpty());
    ASSERT_EVENTUALLY(requestCount(Login) > 0);
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    const QRect tree(50, 170, 260, 200);
    const auto changes = [&](const QImage &before) {
        return Driver::waitUntil([&] { return Driver::differs(before, Driver::grabScreen(), tree); }, 20000);
    };
    // The manual category lists the makers; a maker's row opens with the arrow key.
    QImage before = Driver::grabScreen();
    ASSERT_TRUE(Driver::click(ManualCategoryButton));
    ASSERT_TRUE(changes(before));
    before = Driver::grabScreen();
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(0)) && Driver::pressKeys(QStringLiteral("Right")));
    ASSERT_TRUE(changes(before));
    // A manual's folder asks the services for its documents when it is double-clicked.
    const qsizetype menus = requestCount(ManualMenu);
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(1), 2));
    ASSERT_TRUE(Driver::waitUntil([&] { return requestCount(ManualMenu) > menus; }, 30000));
    ASSERT_TRUE(Driver::waitUntilStill(20000));
    before = Driver::grabScreen();
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(1)) && Driver::pressKeys(QStringLiteral("Right")));
    ASSERT_TRUE(changes(before));
    screenshot(QStringLiteral("manual-listed"));

    // The first document of a session asks the user to agree to the disclaimer first.
    before = Driver::grabScreen();
    const QStringList windows = windowsOf(program->processId());
    ASSERT_TRUE(Driver::click(Driver::Places::treeRow(2), 2));
    const QString disclaimer = waitForNewWindow(program->processId(), windows, QStringLiteral("免责声明"), 20000);
    ASSERT_FALSE(disclaimer.isEmpty());
    ASSERT_TRUE(Driver::waitUntilStill(20000));
    ASSERT_TRUE(Driver::click(Driver::windowGeometry(disclaimer).topLeft() + AgreeButton));
    Driver::parkPointer();
    ASSERT_TRUE(Driver::waitUntil([&] { return Driver::Places::tabs(Driver::grabScreen()).size() == 2; }, 30000));
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    EXPECT_TRUE(Driver::differs(before, Driver::grabScreen(), Driver::Places::BoardPane));
    screenshot(QStringLiteral("manual-shown"));
    // Without scripts/run --config-package the instrument services offer no picture package to unpack.
    EXPECT_EQ(requestCount(QStringLiteral("/ORVELL_Dev_Pic.zip")), 0);
}
