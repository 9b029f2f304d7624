#include "DuruDriver.h"
#include "duru/MarkFixture.h"

#include "duru/Serializer.h"
#include "duru/bar/FlowBar.h"
#include "duru/board/Controls.h"
#include "duru/pins/MarkControls.h"

#include "core/base/DuruCommand.h"
#include "support/DisplayTest.h"
#include "support/TestEnvironment.h"

#include "ui_ControlWidget.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

using namespace DuruDriver;

namespace {

const QSize ScreenSize(1920, 1080);
const QSize ToolbarSize(500, 38);
const QSize BarSize(365, 38);
const QSize PinToolbarSize(428, 38);
const QColor Red(250, 0, 0);
const QColor Blue(69, 134, 255);

// The other program on the screen: a still picture in muted colours, none of them a colour of the marks.
class Backdrop : public QWidget
{
public:
    Backdrop()
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int y = 0; y < height(); y += 4) {
            for (int x = 0; x < width(); x += 4)
                painter.fillRect(x, y, 4, 4, QColor(64 + x % 128, 64 + y % 128, 64 + ((x / 128 + y / 128) % 8) * 16));
        }
    }
};

// Whether the area of the screen shows the picture as the fresh board does: dimmed by its black at alpha 102.
bool showsDimmed(const QImage &shown, const QImage &picture, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor expected = picture.pixelColor(x, y);
            const QColor seen = shown.pixelColor(x, y);
            for (const auto &[want, got] : {std::pair {expected.red(), seen.red()},
                     std::pair {expected.green(), seen.green()}, std::pair {expected.blue(), seen.blue()}}) {
                if (std::abs(want * 153 / 255 - got) > 3)
                    return false;
            }
        }
    }
    return true;
}

// Where the buttons of a panel are for a tool: a panel laid out and refreshed as the program's is.
QPoint panelButton(int tool, const char *name)
{
    MarkSurface surface;
    surface.editor.setTool(tool);
    surface.panel->setWindowFlags(Qt::Window);
    surface.panel->grab();
    return centreOf(*surface.panel, MarkToolbar::panelSize(tool), name);
}

QPoint toolbarButton(const char *name, bool pin = false)
{
    if (pin) {
        MarkControlWidget bar(nullptr);
        return centreOf(bar, PinToolbarSize, name);
    }
    ControlWidget bar(nullptr);
    return centreOf(bar, ToolbarSize, name);
}

} // namespace

class DuruFromOutside : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        if (IsSkipped())
            return;
        // Each test starts on an empty folder, also when one process runs them all.
        QDir application(TestEnvironment::applicationFolder());
        application.removeRecursively();
        application.mkpath(".");
        backdrop = std::make_unique<Backdrop>();
        ASSERT_TRUE(showAndWait(backdrop.get()));
        ASSERT_TRUE(activate(backdrop.get()));
    }

    void TearDown() override
    {
        if (duru && duru->state() != QProcess::NotRunning)
            kill(*duru);
    }

    QString folder() const { return TestEnvironment::applicationFolder() + "/duru"; }

    void startPainting()
    {
        duru = start(folder());
        ASSERT_TRUE(waitForWindow(BarSize)) << "the floating bar";
    }

    // The bar's quit button, and Yes to its question: Duru ends as it should.
    void quitFromTheBar()
    {
        const auto bar = waitForWindow(BarSize);
        ASSERT_TRUE(bar);
        ASSERT_TRUE(click(bar->geometry.topLeft() + QPoint(343, 19)));
        ASSERT_TRUE(waitForTitle("确认"));
        ASSERT_TRUE(keys("alt+y"));
        ASSERT_TRUE(waitForExit(*duru));
        EXPECT_EQ(duru->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(duru->exitCode(), 0);
    }

    // F1 from whichever program has the focus, then a selection.
    void capture(QPoint from, QPoint to)
    {
        ASSERT_TRUE(activate(backdrop.get()));
        ASSERT_TRUE(keys("F1"));
        ASSERT_TRUE(waitForWindow(ScreenSize));
        ASSERT_TRUE(drag({from, (from + to) / 2, to}));
        toolbar = waitForWindow(ToolbarSize);
        ASSERT_TRUE(toolbar);
    }

    void chooseTool(const char *button, int tool)
    {
        ASSERT_TRUE(click(toolbar->geometry.topLeft() + toolbarButton(button)));
        panel = waitForWindow(MarkToolbar::panelSize(tool));
        ASSERT_TRUE(panel);
        if (tool != MarkTool::Eraser) {
            ASSERT_TRUE(click(panel->geometry.topLeft() + panelButton(tool, "pushButtonRed")));
        }
    }

    // Opens a menu of Duru's and waits until it is on the screen.
    static bool openMenu(const std::function<bool()> &open)
    {
        const qsizetype shown = windows().size();
        return open() && waitFor([shown] { return windows().size() > shown; });
    }

    // Ctrl+M on the pin under the pointer, the rectangle from its toolbar, a rectangle dragged between two points
    // of the pin, and two Escapes that put the tool and the toolbar away.
    void markWithRectangle(QPoint pin, QPoint from, QPoint to, const QString &picture = {})
    {
        ASSERT_TRUE(keys("ctrl+m"));
        const auto markBar = waitForWindow(PinToolbarSize);
        ASSERT_TRUE(markBar);
        ASSERT_TRUE(click(markBar->geometry.topLeft() + toolbarButton("rectangleBtn", true)));
        ASSERT_TRUE(waitForWindow(MarkToolbar::panelSize(MarkTool::Rectangle)));
        ASSERT_TRUE(drag({pin + from, pin + (from + to) / 2, pin + to}));
        ASSERT_TRUE(showsColor(rectangleProbe(pin, from, to), Red));
        if (!picture.isEmpty())
            screenshot(picture);
        ASSERT_TRUE(keys("Escape Escape"));
        ASSERT_TRUE(waitUntilGone(PinToolbarSize));
    }

    // Drags the pin of that size along the path and waits until its corner is there.
    static bool dragPin(QSize size, const QList<QPoint> &path, QPoint corner)
    {
        return drag(path) && waitFor([&] {
            const auto pin = waitForWindow(size);
            return pin && pin->geometry.topLeft() == corner;
        });
    }

    // A spot on the top edge of that rectangle.
    static QRect rectangleProbe(QPoint pin, QPoint from, QPoint to)
    {
        return {pin.x() + (from.x() + to.x()) / 2 - 5, pin.y() + from.y() - 3, 10, 6};
    }

    bool showsColor(const QRect &area, QColor color)
    {
        return waitFor([&] { return hasColor(screen(), area, color); }, 10000);
    }

    bool showsNoColor(const QRect &area, QColor color)
    {
        return waitFor([&] { return !hasColor(screen(), area, color); }, 10000);
    }

    std::unique_ptr<Backdrop> backdrop;
    std::unique_ptr<QProcess> duru;
    std::optional<Window> toolbar;
    std::optional<Window> panel;
};

TEST_F(DuruFromOutside, AScreenshotFileHoldsTheDraggedArea)
{
    const QImage before = screen();
    const QString picture = TestEnvironment::applicationFolder() + "/shot.png";
    duru = start(folder(), {DuruCommand::screenshot(1, picture).encode()});
    ASSERT_TRUE(waitForWindow(ScreenSize));
    ASSERT_TRUE(drag({{300, 200}, {500, 300}, {700, 450}}));
    ASSERT_TRUE(waitForWindow(ToolbarSize));
    screenshot("board");
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(waitForExit(*duru));
    EXPECT_EQ(duru->exitCode(), 0);
    EXPECT_EQ(QImage(picture).convertToFormat(QImage::Format_RGB32), before.copy(300, 200, 401, 251));
}

TEST_F(DuruFromOutside, EscapeWritesNothing)
{
    const QString picture = TestEnvironment::applicationFolder() + "/shot.png";
    duru = start(folder(), {DuruCommand::screenshot(2, picture).encode()});
    ASSERT_TRUE(waitForWindow(ScreenSize));
    ASSERT_TRUE(keys("Escape"));
    ASSERT_TRUE(waitForExit(*duru));
    EXPECT_EQ(duru->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_TRUE(QDir(folder() + "/history/duru").isEmpty());
}

TEST_F(DuruFromOutside, EveryToolDrawsRestylesMovesUndoesAndRedoes)
{
    startPainting();
    capture({100, 100}, {1299, 799});
    const QPoint down(0, 100);
    const struct
    {
        const char *button;
        int tool;
        QList<QPoint> path; // a single point for a text
        QPoint body; // a point of the mark away from its handles
        QRect probe;
        bool selectedWhenDrawn;
    } rows[] = {
        {"rectangleBtn", MarkTool::Rectangle, {{200, 200}, {250, 240}, {300, 280}}, {200, 220}, {240, 197, 20, 6},
            true},
        {"drawRoundBtn", MarkTool::Ellipse, {{400, 200}, {450, 240}, {500, 280}}, {485, 212}, {482, 209, 6, 6}, true},
        {"arrowBtn", MarkTool::Arrow, {{600, 280}, {650, 240}, {700, 200}}, {650, 240}, {647, 237, 6, 6}, true},
        {"drawStraightLineBtn", MarkTool::StraightLine, {{800, 200}, {850, 240}, {900, 280}}, {850, 240},
            {847, 237, 6, 6}, true},
        {"drawLineBtn", MarkTool::FreeLine, {{200, 400}, {250, 450}, {300, 400}}, {250, 450}, {247, 446, 6, 6}, false},
        {"textEditBtn", MarkTool::Text, {{400, 400}}, {405, 410}, {400, 400, 60, 24}, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.button);
        chooseTool(row.button, row.tool);
        if (row.tool == MarkTool::Text) {
            ASSERT_TRUE(click(row.path.front()));
            ASSERT_TRUE(type("WWWW"));
            ASSERT_TRUE(keys("Escape"));
        } else {
            ASSERT_TRUE(drag(row.path));
        }
        ASSERT_TRUE(showsColor(row.probe, Red)) << "drawn";
        if (!row.selectedWhenDrawn) {
            ASSERT_TRUE(keys("ctrl+z"));
            ASSERT_TRUE(showsNoColor(row.probe, Red));
            ASSERT_TRUE(keys("ctrl+y"));
            ASSERT_TRUE(showsColor(row.probe, Red)) << "redone and selected";
        }
        ASSERT_TRUE(click(panel->geometry.topLeft() + panelButton(row.tool, "pushButtonBlue")));
        ASSERT_TRUE(showsColor(row.probe, Blue)) << "restyled";
        ASSERT_TRUE(drag({row.body, row.body + down / 2, row.body + down}));
        ASSERT_TRUE(showsColor(row.probe.translated(down), Blue)) << "moved";
        ASSERT_TRUE(showsNoColor(row.probe, Blue));
        ASSERT_TRUE(keys("ctrl+z"));
        ASSERT_TRUE(showsColor(row.probe, Blue)) << "undone";
        ASSERT_TRUE(keys("ctrl+y"));
        ASSERT_TRUE(showsColor(row.probe.translated(down), Blue)) << "redone";
    }

    // The eraser paints the capture back over the marks under it.
    chooseTool("eraserBtn", MarkTool::Eraser);
    const QRect movedRectangle = rows[0].probe.translated(down);
    ASSERT_TRUE(drag({{230, 300}, {250, 300}, {270, 300}}));
    ASSERT_TRUE(showsNoColor(movedRectangle, Blue)) << "erased";
    ASSERT_TRUE(keys("ctrl+z"));
    ASSERT_TRUE(showsColor(movedRectangle, Blue));
    ASSERT_TRUE(keys("ctrl+y"));
    ASSERT_TRUE(showsNoColor(movedRectangle, Blue));
    screenshot("marks");

    // The capture comes back from the history with its marks.
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(waitUntilGone(ScreenSize));
    ASSERT_TRUE(keys("F1"));
    ASSERT_TRUE(waitForWindow(ScreenSize));
    ASSERT_TRUE(showsNoColor(rows[1].probe.translated(down), Blue)) << "the fresh board shows no marks";
    ASSERT_TRUE(keys("comma"));
    for (const auto &row : rows) {
        if (row.tool != MarkTool::Rectangle) { // erased
            EXPECT_TRUE(showsColor(row.probe.translated(down), Blue)) << row.button;
        }
    }
    EXPECT_TRUE(showsNoColor(movedRectangle, Blue));
    EXPECT_TRUE(showsColor({197, 330, 6, 10}, Blue)) << "the side that the eraser did not cover";
}

TEST_F(DuruFromOutside, TheBoardsKeysWorkAfterAClickOnItsToolbarOrPanel)
{
    startPainting();
    capture({100, 100}, {899, 699});
    chooseTool("rectangleBtn", MarkTool::Rectangle); // the toolbar, then the panel's red
    const QRect probe(240, 197, 20, 6);
    ASSERT_TRUE(drag({{200, 200}, {250, 240}, {300, 280}}));
    ASSERT_TRUE(showsColor(probe, Red));
    ASSERT_TRUE(click(panel->geometry.topLeft() + panelButton(MarkTool::Rectangle, "pushButtonBlue")));
    ASSERT_TRUE(showsColor(probe, Blue));

    // The panel was clicked last: Delete removes the selected mark, Ctrl+Z brings it back.
    ASSERT_TRUE(keys("Delete"));
    EXPECT_TRUE(showsNoColor(probe, Blue)) << "Delete";
    ASSERT_TRUE(keys("ctrl+z"));
    EXPECT_TRUE(showsColor(probe, Blue)) << "Ctrl+Z";

    // The toolbar was clicked last: Escape puts the tool down, Return finishes the capture.
    ASSERT_TRUE(click(toolbar->geometry.topLeft() + toolbarButton("drawRoundBtn")));
    ASSERT_TRUE(waitForWindow(MarkToolbar::panelSize(MarkTool::Ellipse)));
    ASSERT_TRUE(keys("Escape"));
    EXPECT_TRUE(waitUntilGone(MarkToolbar::panelSize(MarkTool::Ellipse))) << "Escape";
    ASSERT_TRUE(click(toolbar->geometry.topLeft() + toolbarButton("drawRoundBtn")));
    ASSERT_TRUE(waitForWindow(MarkToolbar::panelSize(MarkTool::Ellipse)));
    ASSERT_TRUE(keys("Return"));
    EXPECT_TRUE(waitUntilGone(ScreenSize)) << "Return";
}

TEST_F(DuruFromOutside, F1WorksWhileAnotherProgramHasTheFocus)
{
    startPainting();
    const auto bar = waitForWindow(BarSize);
    ASSERT_TRUE(bar);
    ASSERT_TRUE(xdotool({"mousemove", "100", "900"})); // the magnifier away from the bar
    ASSERT_TRUE(activate(backdrop.get()));
    ASSERT_TRUE(waitFor([this] { return backdrop->isActiveWindow(); }));
    ASSERT_TRUE(keys("F1"));
    EXPECT_TRUE(waitForWindow(ScreenSize));
    // The capture shows the other program where the bar was, dimmed as the fresh board dims everything.
    const QImage under = backdrop->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(waitFor([&] { return showsDimmed(screen(), under, bar->geometry); })) << "the bar is in the capture";
    screenshot("fresh board");
}

namespace {

QStringList groupFolders(const QString &history)
{
    QStringList folders = QDir(history).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.removeOne("duru");
    return folders;
}

// The stored state of the pin of that width, from whichever group file holds it.
QVariantMap storedPin(const QString &history, int width)
{
    for (const QString &group : groupFolders(history)) {
        const QVariantMap map = readVariantFile(history + "/" + group + "/.sp2").toMap();
        for (int i = 0; i < map.value("labelSize").toInt(); ++i) {
            const QVariantMap pin = map.value(QString("labelVariant%1").arg(i)).toMap();
            if (pin.value("labelWidth") == width)
                return pin;
        }
    }
    return {};
}

QStringList groupNames(const QString &history)
{
    QStringList names;
    for (const QString &group : groupFolders(history))
        names << readVariantFile(history + "/" + group + "/.sp2").toMap().value("groupName").toString();
    return names;
}

void pinClipboard(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QGuiApplication::clipboard()->setImage(image);
}

// A combination pressed as a user does, letting go of the modifier or of the key first.
bool pressCombination(const QString &modifier, const QString &key, bool modifierFirst)
{
    return xdotool({"keydown", modifier, "keydown", key, "keyup", modifierFirst ? modifier : key, "keyup",
        modifierFirst ? key : modifier});
}

} // namespace

TEST_F(DuruFromOutside, APinIsDraggedZoomedMarkedAndMovedToANewGroupAndComesBackAfterAQuit)
{
    startPainting();
    capture({300, 300}, {699, 599});
    ASSERT_TRUE(keys("F3"));
    auto pin = waitForWindow({400, 300});
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->geometry.topLeft(), QPoint(300, 300)) << "the pin lies over the area it shows";
    screenshot("pin");

    ASSERT_TRUE(dragPin({400, 300}, {{500, 450}, {550, 475}, {600, 500}}, {400, 350}));

    ASSERT_TRUE(click({600, 500}, 4)); // one wheel step up
    pin = waitForWindow({440, 330});
    ASSERT_TRUE(pin) << "zoomed to 110 %";

    const QPoint at = pin->geometry.topLeft();
    const QRect markProbe = rectangleProbe(at, {40, 40}, {120, 100});
    markWithRectangle(at, {40, 40}, {120, 100}, "marked pin");

    // Its menu moves it to a new group, which is not made the active one: the pin goes with it.
    const QString history = folder() + "/history";
    const QStringList before = groupFolders(history);
    ASSERT_TRUE(openMenu([&] { return click(at + QPoint(200, 200), 3); }));
    ASSERT_TRUE(keys("Down Down Down Down Down Down Right Return"));
    ASSERT_TRUE(waitForTitle("创建新组"));
    ASSERT_TRUE(type("Boards"));
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(waitUntilGone({440, 330}));
    const QStringList after = groupFolders(history);
    ASSERT_EQ(after.size(), before.size() + 1);
    QString moved;
    for (const QString &name : after) {
        if (!before.contains(name))
            moved = name;
    }
    EXPECT_EQ(QDir(history + "/" + moved).entryList({"*.png"}).size(), 1);
    EXPECT_TRUE(QFile::exists(history + "/" + moved + "/.sp2")) << "written when the group was made";

    // Quit, start again, choose the group: the pin is back where it was, with its mark.
    quitFromTheBar();

    startPainting();
    // The active group's pins are shown before the bar: with the bar on the screen, any would be there.
    const QList<Window> shown = windows();
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const Window &w) {
        return w.geometry.size() == QSize(440, 330);
    })) << "the group of the pin is not the active one";
    ASSERT_TRUE(openMenu([] { return keys("ctrl+F3"); }));
    ASSERT_TRUE(keys("Down Down Down Right Return"));
    pin = waitForWindow({440, 330});
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->geometry.topLeft(), QPoint(400, 350));
    EXPECT_TRUE(showsColor(markProbe, Red));
}

TEST_F(DuruFromOutside, AfterAKillGroupsAndPinsComeBackAsTheyWere)
{
    pinClipboard({120, 80}, Qt::darkCyan);
    startPainting();
    ASSERT_TRUE(keys("F3"));
    ASSERT_TRUE(waitForWindow({120, 80}));

    ASSERT_TRUE(openMenu([] { return keys("ctrl+F3"); }));
    ASSERT_TRUE(keys("Down Return"));
    ASSERT_TRUE(waitForTitle("创建新组"));
    ASSERT_TRUE(type("Kept"));
    ASSERT_TRUE(keys("Tab space Return"));
    ASSERT_TRUE(waitUntilGone({120, 80})) << "the new group is active, the old one's pin hidden";
    pinClipboard({90, 70}, Qt::darkMagenta);
    ASSERT_TRUE(keys("F3"));
    ASSERT_TRUE(waitForWindow({90, 70}));

    // The pin is dragged, zoomed and marked; a kill right after keeps all of it.
    ASSERT_TRUE(dragPin({90, 70}, {{960, 540}, {1010, 565}, {1060, 590}}, {1015, 555}));
    ASSERT_TRUE(click({1060, 590}, 4)); // one wheel step up
    auto pin = waitForWindow({99, 77});
    ASSERT_TRUE(pin);
    const QPoint at = pin->geometry.topLeft();
    const QRect markProbe = rectangleProbe(at, {20, 20}, {70, 60});
    markWithRectangle(at, {20, 20}, {70, 60});
    const QString history = folder() + "/history";
    ASSERT_TRUE(waitFor([&] {
        const QVariantMap stored = storedPin(history, 99);
        return stored.value("labelX") == 1015 && stored.value("recordSize") == 1;
    }));

    kill(*duru);
    startPainting();
    pin = waitForWindow({99, 77});
    ASSERT_TRUE(pin) << "the active group and its pin, at its zoom";
    EXPECT_EQ(pin->geometry.topLeft(), QPoint(1015, 555));
    EXPECT_TRUE(showsColor(markProbe, Red));
    screenshot("after the kill");
    EXPECT_EQ(groupFolders(history).size(), 2);
    ASSERT_TRUE(openMenu([] { return keys("ctrl+F3"); }));
    ASSERT_TRUE(keys("Down Down Right Return"));
    EXPECT_TRUE(waitForWindow({120, 80})) << "the first group's pin";
}

TEST_F(DuruFromOutside, AGroupIsMadeRenamedAndDeletedAndDuruKeepsWorking)
{
    pinClipboard({120, 80}, Qt::darkCyan);
    startPainting();
    ASSERT_TRUE(keys("F3"));
    ASSERT_TRUE(waitForWindow({120, 80}));
    const QString history = folder() + "/history";

    // A new group, made the active one, with a pin of its own...
    ASSERT_TRUE(openMenu([] { return keys("ctrl+F3"); }));
    ASSERT_TRUE(keys("Down Return"));
    ASSERT_TRUE(waitForTitle("创建新组"));
    ASSERT_TRUE(type("Temp"));
    ASSERT_TRUE(keys("Tab space Return"));
    ASSERT_TRUE(waitUntilGone({120, 80}));
    pinClipboard({90, 70}, Qt::darkMagenta);
    ASSERT_TRUE(keys("F3"));
    ASSERT_TRUE(waitForWindow({90, 70}));

    // ...which the pin leaves for the first group through its own menu...
    ASSERT_TRUE(openMenu([] { return click({960, 540}, 3); }));
    ASSERT_TRUE(keys("Down Down Down Down Down Down Right Down Return"));
    ASSERT_TRUE(waitUntilGone({90, 70})) << "moved to a group that is not shown";

    // ...is renamed...
    ASSERT_TRUE(openMenu([] { return keys("ctrl+F3"); }));
    ASSERT_TRUE(keys("Down Down Down Right Down Return"));
    ASSERT_TRUE(waitForTitle("重命名\"Temp\""));
    ASSERT_TRUE(type("Bench"));
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(waitFor([&] { return groupNames(history).contains("Bench"); }));

    // ...and deleted from its own submenu: the first group is the active one, with both pins.
    ASSERT_TRUE(openMenu([] { return keys("ctrl+F3"); }));
    ASSERT_TRUE(keys("Down Down Down Right Down Down Return"));
    ASSERT_TRUE(waitForTitle("确认"));
    screenshot("delete the group");
    ASSERT_TRUE(keys("alt+y"));
    ASSERT_TRUE(waitForWindow({120, 80}));
    ASSERT_TRUE(waitForWindow({90, 70}));
    EXPECT_EQ(groupFolders(history).size(), 1);

    // Duru goes on working: a capture and its pin, a drag, the wheel, the group menu.
    capture({300, 300}, {499, 449});
    ASSERT_TRUE(keys("F3"));
    ASSERT_TRUE(waitForWindow({200, 150}));
    ASSERT_TRUE(dragPin({200, 150}, {{400, 375}, {450, 400}, {500, 425}}, {400, 350}));
    ASSERT_TRUE(click({500, 425}, 5)); // one wheel step down
    ASSERT_TRUE(waitForWindow({180, 135}));
    ASSERT_TRUE(openMenu([] { return keys("ctrl+F3"); }));
    screenshot("the group menu after the delete");
    ASSERT_TRUE(keys("Escape"));

    quitFromTheBar();
}

TEST_F(DuruFromOutside, TheCreateGroupDialogComesInFrontWithTheKeyboard)
{
    startPainting();
    const QString history = folder() + "/history";
    // The bar's group button takes the focus, and the dialog asked for from its menu takes it from the bar. (Asked
    // for by the hotkey while another program has the focus, the window manager's rules against stealing the focus
    // decide.)
    for (const char *name : {"First", "Second"}) {
        SCOPED_TRACE(name);
        const auto bar = waitForWindow(BarSize);
        ASSERT_TRUE(bar);
        ASSERT_TRUE(openMenu([&] { return click(bar->geometry.topLeft() + QPoint(221, 19)); }));
        ASSERT_TRUE(keys("Down Return"));
        ASSERT_TRUE(waitForTitle("创建新组", 20000, false));
        EXPECT_TRUE(waitFor([] { return activeTitle() == "创建新组"; }));
        screenshot(QStringLiteral("create group %1").arg(name));
        ASSERT_TRUE(type(name));
        ASSERT_TRUE(keys("Return"));
        EXPECT_TRUE(waitFor([&] { return groupNames(history).contains(name); }));
    }
}

TEST_F(DuruFromOutside, HotkeysWithAModifierActAtEveryPressWhicheverKeyIsLetGoFirst)
{
    pinClipboard({120, 80}, Qt::darkCyan);
    startPainting();
    ASSERT_TRUE(keys("F3"));
    ASSERT_TRUE(waitForWindow({120, 80}));
    for (const bool modifierFirst : {true, false, true, false}) {
        SCOPED_TRACE(modifierFirst ? "shift up first" : "F3 up first");
        // Shift+F3 hides the pins and shows them again.
        ASSERT_TRUE(pressCombination("shift", "F3", modifierFirst));
        ASSERT_TRUE(waitUntilGone({120, 80}));
        ASSERT_TRUE(pressCombination("shift", "F3", !modifierFirst));
        ASSERT_TRUE(waitForWindow({120, 80}));
        // Ctrl+F3 opens the group menu, Ctrl+F1 the menu of quick marks.
        for (const char *key : {"F3", "F1"}) {
            const qsizetype shown = windows().size();
            ASSERT_TRUE(openMenu([&] { return pressCombination("ctrl", key, modifierFirst); })) << key;
            ASSERT_TRUE(keys("Escape"));
            ASSERT_TRUE(waitFor([shown] { return windows().size() == shown; }));
        }
    }
}

TEST_F(DuruFromOutside, TheBarsMenusAndDragStartWhereTheBarIsAfterACapture)
{
    startPainting();
    // Shown again after a capture, the bar is put into a new frame by the window manager; its menus and a drag
    // start from where it is, every time.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        capture({100, 600}, {199, 699});
        ASSERT_TRUE(keys("Return"));
        ASSERT_TRUE(waitUntilGone(ScreenSize));
        const auto bar = waitForWindow(BarSize);
        ASSERT_TRUE(bar);
        const QPoint groupButton = bar->geometry.topLeft() + QPoint(221, 19);
        const qsizetype shown = windows().size();
        ASSERT_TRUE(click(groupButton));
        std::optional<Window> menu;
        ASSERT_TRUE(waitFor([&] {
            for (const Window &window : windows()) {
                if (window.geometry.top() > bar->geometry.top() && window.geometry.size() != BarSize)
                    menu = window;
            }
            return windows().size() > shown && menu;
        }));
        EXPECT_LE(std::abs(menu->geometry.left() - (groupButton.x() - 8)), 8) << "the group menu under its button";
        ASSERT_TRUE(keys("Escape"));
        ASSERT_TRUE(waitFor([shown] { return windows().size() == shown; }));
    }
    const auto bar = waitForWindow(BarSize);
    ASSERT_TRUE(bar);
    const QPoint body = bar->geometry.topLeft() + QPoint(13, 19);
    ASSERT_TRUE(drag({body, body + QPoint(10, 3), body + QPoint(20, 6)}));
    EXPECT_TRUE(waitFor([&] {
        const auto moved = waitForWindow(BarSize);
        return moved && moved->geometry.topLeft() == bar->geometry.topLeft() + QPoint(20, 6);
    })) << "dragged by the distance the pointer went";
}

TEST_F(DuruFromOutside, TheBarStaysInFrontOfAPinAsLargeAsTheScreen)
{
    pinClipboard(ScreenSize, Qt::darkGreen);
    startPainting();
    // With no pin on the screen it is an ordinary tool window, which another program's window covers.
    const auto alone = waitForWindow(BarSize);
    ASSERT_TRUE(alone);
    const auto coveredBy = [&](const QImage &picture) {
        return waitFor([&] {
            return screen().convertToFormat(QImage::Format_RGB32).copy(alone->geometry)
                == picture.convertToFormat(QImage::Format_RGB32).copy(alone->geometry);
        });
    };
    backdrop->raise();
    ASSERT_TRUE(activate(backdrop.get()));
    EXPECT_TRUE(coveredBy(backdrop->grab().toImage()));

    ASSERT_TRUE(keys("F3"));
    ASSERT_TRUE(waitForWindow(ScreenSize));
    // A click raises the pin; the bar's capture button is still the one under the pointer.
    ASSERT_TRUE(click({900, 700}));
    const auto bar = waitForWindow(BarSize);
    ASSERT_TRUE(bar);
    FlowBar form(nullptr);
    ASSERT_TRUE(click(bar->geometry.topLeft() + centreOf(form, BarSize, "screenShotToolBtn")));
    ASSERT_TRUE(waitUntilGone(BarSize)) << "the capture began";
    ASSERT_TRUE(drag({{300, 300}, {350, 350}, {400, 400}}));
    EXPECT_TRUE(waitForWindow(ToolbarSize));

    // The capture finished and the pin closed, the bar is ordinary again.
    const auto screenSized = [] {
        const QList<Window> shown = windows();
        return std::count_if(
            shown.begin(), shown.end(), [](const Window &w) { return w.geometry.size() == ScreenSize; });
    };
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(waitUntilGone(ToolbarSize));
    ASSERT_TRUE(waitFor([&] { return screenSized() == 1; })) << "the pin is back, the board gone";
    ASSERT_TRUE(click({900, 700}));
    ASSERT_TRUE(keys("Escape"));
    ASSERT_TRUE(waitUntilGone(ScreenSize));
    backdrop->raise();
    ASSERT_TRUE(activate(backdrop.get()));
    EXPECT_TRUE(coveredBy(backdrop->grab().toImage()));
}
