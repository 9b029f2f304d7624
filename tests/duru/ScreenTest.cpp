/*
 * Tests the capture window by sending it mouse, wheel and key events, then reading back its
 * selection, its marks, the clipboard and the files it leaves. Typically a test makes a Board,
 * drags out a selection with dragOn and goes on to draw, browse or finish; each step starts from
 * the state the last one left, so their order matters. Boards made in one test share the history
 * folder and the clipboard, which is how a second board finds the records of the first. Both ends
 * of a drag belong to the selection: from (20, 30) to (219, 129) is 200 by 100 pixels.
 */
#include "BoardFixture.h"

#include "core/base/DuruCommand.h"
#include "duru/Serializer.h"
#include "duru/bar/FlowBar.h"
#include "duru/board/Controls.h"

#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "ui_ControlWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

QString historyFolder()
{
    return TestEnvironment::applicationFolder() + "/history/duru";
}

// Delivers the press at once, so its effect can be checked on the next line. Keys below 0x100
// carry their character as text, as a typed key does: Key_Comma is 0x2c and gives ",". Escape lies
// far above that and carries none.
void key(QWidget *window, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, key < 0x100 ? QString(QChar(key)) : QString());
    QCoreApplication::sendEvent(window, &event);
}

// Leaves an empty file, which is enough where only the names in the folder count. The assertion
// ends this function alone, not the test that called it.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(Screen, SelectionTakesThePixelUnderTheFarPointAndSnapsToTheEdges)
{
    Board board;
    Screen &s = *board.screen;
    const struct
    {
        QPoint a, b;
        // The end is exclusive, one past the last pixel taken, while QRect's second corner is
        // inclusive; hence the QPoint(1, 1) taken off below. A drag to (100, 50) ends at (101,
        // 51), in either direction. One pixel from an edge snaps to it: 1 becomes 0, and 638,
        // whose end would be 639, becomes 640. Two pixels away, 637 stays at 638.
        QPoint start, end;
    } cases[] = {
        {{10, 10}, {100, 50}, {10, 10}, {101, 51}},
        {{100, 50}, {10, 10}, {10, 10}, {101, 51}},
        {{1, 1}, {100, 50}, {0, 0}, {101, 51}},
        {{10, 10}, {638, 478}, {10, 10}, {640, 480}},
        {{10, 10}, {637, 477}, {10, 10}, {638, 478}},
    };
    for (const auto &c : cases) {
        s.setSelectionFromPoints(c.a, c.b);
        EXPECT_EQ(s.selection(), QRect(c.start, c.end - QPoint(1, 1))) << c.a.x() << "," << c.b.x();
    }
}

TEST(Screen, EdgesThatAreNotDraggedStayWhereTheyWere)
{
    Board board;
    Screen &s = *board.screen;
    dragOn(&s, {{10, 10}, {60, 30}, {100, 50}});
    ASSERT_EQ(s.selection(), QRect(QPoint(10, 10), QPoint(100, 50)));
    EXPECT_TRUE(s.controlWidget()->isVisible());
    EXPECT_EQ(s.regionAt({10, 30}), Screen::LeftEdge);
    // The handle is hit at the exclusive corner, one pixel beyond the selection's last pixel (100,
    // 50).
    EXPECT_EQ(s.regionAt({101, 51}), Screen::BottomRightHandle);
    EXPECT_EQ(s.regionAt({50, 30}), Screen::Inside);
    EXPECT_EQ(s.regionAt({300, 300}), Screen::Outside);

    // The left edge goes one pixel in and back. The three other edges must come out unchanged,
    // without growing or shrinking by the pixel between inclusive and exclusive ends.
    dragOn(&s, {{10, 30}, {11, 30}, {10, 30}});
    EXPECT_EQ(s.selection(), QRect(QPoint(10, 10), QPoint(100, 50)));
    // The top-left handle dragged past the opposite corner flips the rectangle.
    dragOn(&s, {{10, 10}, {200, 150}});
    // The corner opposite the handle, (100, 50), stays fixed and becomes the top left.
    EXPECT_EQ(s.selection(), QRect(QPoint(100, 50), QPoint(200, 150)));

    // Moved without a tool, the selection keeps its size against the screen's edge.
    dragOn(&s, {{150, 100}, {700, 100}});
    // The pointer goes 550 to the right, but a selection 101 wide can start no further than 640 -
    // 101 = 539. The top stays at 50, since the pointer did not move vertically.
    EXPECT_EQ(s.selection(), QRect(QPoint(539, 50), QPoint(639, 150)));
}

TEST(Screen, FinishingCopiesTheSelectionAndStoresTheCapture)
{
    const QString picture = TestEnvironment::applicationFolder() + "/shot.png";
    Board board(Screen::ScreenshotMode, picture);
    Screen &s = *board.screen;
    // Something else on the clipboard first, so that the picture found there later can only come
    // from finishing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    dragOn(&s, {{20, 30}, {120, 80}, {219, 129}});
    s.finishCapture();

    // Cut from the source picture, so neither the dimming nor the selection's frame may show in
    // the result. Images of different formats never compare equal, hence the conversions to RGB32.
    const QImage expected = patternPicture({640, 480}).toImage().copy(20, 30, 200, 100);
    EXPECT_EQ(QImage(picture).convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), expected);
    // The first capture stored in an empty history takes the name 00000.
    EXPECT_EQ(QDir(historyFolder()).entryList(QDir::Files), QStringList {"00000.sp1"});
    EXPECT_EQ(s.exitCode(), 0);
}

TEST(Screen, AScreenshotThatCannotBeWrittenEndsWithAFailure)
{
    const struct
    {
        QString picture;
        bool selects;
        int exitCode;
    } cases[] = {
        {TestEnvironment::applicationFolder() + "/missing/folder/shot.png", true, DuruImageNotSaved},
        {QString(), true, 0}, // the clipboard alone
        {TestEnvironment::applicationFolder() + "/shot.png", false, 0}, // nothing selected, nothing written
    };
    for (const auto &c : cases) {
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        Board board(Screen::ScreenshotMode, c.picture);
        if (c.selects)
            dragOn(board.screen.get(), {{20, 30}, {219, 129}});
        board.screen->finishCapture();
        EXPECT_EQ(board.screen->exitCode(), c.exitCode) << c.picture.toStdString();
        // The clipboard changes exactly when something was selected, even in the row whose file
        // cannot be written: that failure shows in the exit code and does not hold back the copy.
        EXPECT_EQ(QGuiApplication::clipboard()->text() == "kept", !c.selects);
        EXPECT_FALSE(QFile::exists(TestEnvironment::applicationFolder() + "/shot.png"));
    }
}

TEST(Screen, HistoryNamesCountInBase36)
{
    const struct
    {
        QString name, next;
    } cases[] = {{"00000", "00001"}, {"00009", "0000a"}, {"0000z", "00010"}, {"0zzzz", "10000"}, {"zzzzz", "00000"},
        {"notes", "notet"}};
    for (const auto &c : cases) {
        QString name = c.name;
        // Counts up in place from the character at index 4, the last one. After 9 comes a; z turns
        // to 0 and carries to the left, so 0000z gives 00010, and zzzzz runs over to 00000. Any
        // name of such characters counts as a number, as "notes" does.
        Screen::nextHistoryName(name, 4);
        EXPECT_EQ(name, c.next) << c.name.toStdString();
    }
}

TEST(Screen, TheHistoryKeepsAHundredCapturesAndListsItsFolderBeforeEachStore)
{
    QDir().mkpath(historyFolder());
    // Makes 00000.sp1 to 00099.sp1, a full history.
    for (int i = 0; i < 100; ++i)
        touch(historyFolder() + QStringLiteral("/0%1.sp1").arg(i, 4, 10, QLatin1Char('0')));
    Board board;
    Screen &s = *board.screen;
    // Added only after the board was made. A list kept from then would name the next capture after
    // 00099; a fresh one finds 0zzzz as the newest and carries on to 10000.
    touch(historyFolder() + "/0zzzz.sp1"); // stored meanwhile by the other mode
    dragOn(&s, {{20, 30}, {219, 129}});
    s.finishCapture();
    const QStringList names = QDir(historyFolder()).entryList(QDir::Files, QDir::Name);
    // 100 files, one added by hand and one stored make 102; the oldest, 00000, is dropped.
    EXPECT_EQ(names.size(), 101) << "one name drops out per store";
    EXPECT_FALSE(names.contains("00000.sp1"));
    EXPECT_EQ(names.last(), "10000.sp1");
}

TEST(Screen, BrowsingTheHistoryBringsACaptureBackWithItsMarks)
{
    Board board;
    Screen &s = *board.screen;
    dragOn(&s, {{20, 30}, {219, 129}});
    s.marks().setTool(MarkTool::Rectangle);
    dragOn(&s, {{40, 40}, {80, 90}});
    ASSERT_EQ(s.marks().drawRecords.size(), 1);
    // Comma goes to older records and Period to newer ones. Here the drawn mark is not stored yet,
    // so the key must leave it alone.
    key(&s, Qt::Key_Comma);
    EXPECT_TRUE(s.marks().modified) << "nothing is browsed over fresh marks";
    s.finishCapture();

    // A new live capture over the same board; the mark drawn before now exists only in the record
    // that Comma loads.
    s.beginCapture(patternPicture({640, 480}));
    key(&s, Qt::Key_Comma);
    ASSERT_EQ(s.marks().drawRecords.size(), 1);
    EXPECT_EQ(s.marks().drawRecords.front()->shapeEndPoint, QPoint(80, 90));
    EXPECT_EQ(s.selection(), QRect(QPoint(20, 30), QPoint(219, 129)));
    EXPECT_TRUE(s.controlWidget()->getUi()->returneditBtn->isEnabled());

    key(&s, Qt::Key_Period);
    EXPECT_TRUE(s.marks().drawRecords.isEmpty()) << "past the newest record the live capture is back";
    key(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible()) << "Escape on the fresh live capture cancels";
    EXPECT_EQ(QDir(historyFolder()).entryList(QDir::Files).size(), 1) << "and writes nothing";
}

TEST(Screen, ACaptureRecordThatCannotBeReadIsPassedOverAndKept)
{
    Board board;
    Screen &s = *board.screen;
    // Two readable records, told apart later by the far corner of their selections.
    for (const QPoint corner : {QPoint(219, 129), QPoint(319, 229)}) {
        dragOn(&s, {{20, 30}, corner});
        s.finishCapture();
        s.beginCapture(patternPicture({640, 480}));
    }
    // A third record between and after them: one cut short, one of another program.
    const QStringList names = s.historyNames();
    ASSERT_EQ(names.size(), 2);
    QFile first(historyFolder() + "/" + names.at(0));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray bytes = first.readAll();
    // Sorted by name the folder is now 00000, 00000x, 00001, zzzzz, with the second and the last
    // unreadable. So there is one to skip at the newest end and one in the middle, in both
    // directions.
    for (const auto &[name, content] : {std::pair {QString("00000x.sp1"), bytes.left(bytes.size() / 2)},
             std::pair {QString("zzzzz.sp1"), QByteArray("not a capture")}}) {
        QFile file(historyFolder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A board made after the files were written, so that its list holds all four.
    Board again;
    Screen &t = *again.screen;
    ASSERT_EQ(t.historyNames().size(), 4);
    key(&t, Qt::Key_Comma);
    EXPECT_EQ(t.selection(), QRect(QPoint(20, 30), QPoint(319, 229))) << "the newest that can be read";
    key(&t, Qt::Key_Comma);
    EXPECT_EQ(t.selection(), QRect(QPoint(20, 30), QPoint(219, 129)));
    key(&t, Qt::Key_Comma);
    // With nothing older left the board stays on the record it shows.
    EXPECT_EQ(t.selection(), QRect(QPoint(20, 30), QPoint(219, 129))) << "nothing older can be read";
    key(&t, Qt::Key_Period);
    EXPECT_EQ(t.selection(), QRect(QPoint(20, 30), QPoint(319, 229)));
    key(&t, Qt::Key_Period);
    EXPECT_TRUE(t.marks().drawRecords.isEmpty());
    // The corners (0, 0) and (-1, -1) make QRect's empty rectangle: the live capture has no
    // selection yet.
    EXPECT_EQ(t.selection(), QRect(QPoint(0, 0), QPoint(-1, -1))) << "past the newest the live capture";
    EXPECT_EQ(QDir(historyFolder()).entryList(QDir::Files).size(), 4) << "nothing is removed";
}

TEST(Screen, EscapeTakesTheBoardBackOneLayerAndTheRightButtonAsks)
{
    Board board;
    Screen &s = *board.screen;
    dragOn(&s, {{20, 30}, {219, 129}});
    s.controlWidget()->getUi()->rectangleBtn->click();
    ASSERT_EQ(s.marks().currentTool(), MarkTool::Rectangle);
    dragOn(&s, {{40, 40}, {80, 90}});

    ModalBoxAnswerer answers;
    // The answer is prepared before the right click, because the question has already been asked
    // and answered when dragOn returns.
    answers.clickButton("&No");
    dragOn(&s, {{300, 300}}, Qt::RightButton);
    ASSERT_EQ(answers.boxes().size(), 1);
    EXPECT_EQ(answers.boxes().front().texts, QStringList {"确定要清空绘图区吗？（重新选区）"});
    EXPECT_EQ(s.marks().drawRecords.size(), 1);

    // Three presses undo three layers: first the tool is put down and the mark stays, then the
    // marks are cleared and the board stays, then the capture is cancelled.
    key(&s, Qt::Key_Escape);
    EXPECT_EQ(s.marks().currentTool(), MarkTool::NoTool);
    EXPECT_EQ(s.marks().drawRecords.size(), 1);
    key(&s, Qt::Key_Escape);
    EXPECT_TRUE(s.marks().drawRecords.isEmpty()) << "without a tool Escape resets, and does not ask";
    EXPECT_TRUE(s.isVisible());
    key(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

TEST(Screen, TheWheelSizesTheToolWithinItsRange)
{
    Board board;
    Screen &s = *board.screen;
    dragOn(&s, {{20, 30}, {219, 129}});
    const struct
    {
        // 50 and 16 are upper limits that one notch more does not pass; the eraser stops at 4
        // where two notches down from 5 would give 3; the arrow, away from its limits, goes from 4
        // to 6.
        int tool, size, notches, result;
    } cases[] = {{MarkTool::FreeLine, 50, 1, 50}, {MarkTool::Rectangle, 16, 1, 16}, {MarkTool::Eraser, 5, -2, 4},
        {MarkTool::Arrow, 4, 2, 6}};
    for (const auto &c : cases) {
        s.marks().setTool(c.tool);
        s.marks().toolSizes[c.tool] = c.size;
        // One notch is 120 in the wheel's angle, so a single event may carry several: -2 notches
        // are -240.
        QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), {}, QPoint(0, 120 * c.notches), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&s, &wheel);
        EXPECT_EQ(s.marks().toolSize(c.tool), c.result) << c.tool;
    }
}

TEST(Screen, SavingAsAddsTheFiltersSuffixAndANameThatCannotBeWrittenWarns)
{
    Board board;
    Screen &s = *board.screen;
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    dragOn(&s, {{20, 30}, {219, 129}});
    // A tool in hand, so that the checks after the failed save can show that it was put down and
    // its panel hidden.
    s.controlWidget()->getUi()->rectangleBtn->click();

    ModalBoxAnswerer answers;
    const QString bad = TestEnvironment::applicationFolder() + "/missing/shot.png";
    // Two answers in order: the path for the file dialog, then the acceptance of the warning,
    // which must name that path.
    answers.act(chooseFile(bad)).accept();
    EXPECT_FALSE(s.saveCaptureAs());
    ASSERT_EQ(answers.boxes().size(), 2);
    EXPECT_TRUE(answers.boxes().at(1).texts.join(' ').contains(bad));
    EXPECT_TRUE(s.isVisible()) << "the capture stays, as after a cancelled dialog";
    EXPECT_EQ(s.marks().currentTool(), MarkTool::NoTool);
    EXPECT_TRUE(s.controlWidget()->isVisible());
    EXPECT_FALSE(s.selectWidget()->isVisible());

    // The name has no suffix; the file appears as saved.png.
    answers.act(chooseFile(TestEnvironment::applicationFolder() + "/saved"));
    EXPECT_TRUE(s.saveCaptureAs());
    EXPECT_EQ(QImage(TestEnvironment::applicationFolder() + "/saved.png").convertToFormat(QImage::Format_RGB32),
        patternPicture({640, 480}).toImage().copy(20, 30, 200, 100));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    // One record after two attempts, of which only the second wrote a picture.
    EXPECT_EQ(QDir(historyFolder()).entryList(QDir::Files).size(), 1);
}

TEST(Screen, TheTextBeingTypedIsAMarkBeforeTheCaptureIsRendered)
{
    Board board;
    Screen &s = *board.screen;
    dragOn(&s, {{20, 30}, {219, 129}});
    s.controlWidget()->getUi()->textEditBtn->click();
    // A single point is a click, which opens the text editor there.
    dragOn(&s, {{50, 50}});
    ASSERT_TRUE(s.marks().textEdit()->isVisible());
    s.marks().textEdit()->insertPlainText(QStringLiteral("Hi"));

    ModalBoxAnswerer answers;
    // The save is cancelled, yet the typed text has become a mark: the editor is closed before the
    // dialog's answer counts.
    answers.reject();
    EXPECT_FALSE(s.saveCaptureAs());
    ASSERT_EQ(s.marks().drawRecords.size(), 1);
    EXPECT_EQ(s.marks().drawRecords.front()->style, MarkTool::Text);
    EXPECT_EQ(s.marks().drawRecords.front()->sizeNew, 9);
    EXPECT_FALSE(s.marks().textEdit()->isVisible());
    EXPECT_EQ(s.marks().currentTool(), MarkTool::NoTool);

    // Finished with the editor open, the capture and its record hold the text as a mark.
    s.controlWidget()->getUi()->textEditBtn->click();
    dragOn(&s, {{120, 90}});
    ASSERT_TRUE(s.marks().textEdit()->isVisible());
    s.marks().textEdit()->insertPlainText(QStringLiteral("Ho"));
    s.finishCapture();
    // Still the first name, as the cancelled save stored nothing. Marks are numbered from 0, so
    // style1 is the second text.
    const QVariantMap record = readVariantFile(historyFolder() + "/00000.sp1").toMap();
    EXPECT_EQ(record.value("recordSize"), 2);
    EXPECT_EQ(record.value("style1"), MarkTool::Text);
}

TEST(Screen, AWindowManagersCloseCancelsTheCaptureAndPaintingModeRunsOn)
{
    Board board;
    Screen &s = *board.screen;
    s.floatingBar()->hide(); // as a capture's start hides it
    dragOn(&s, {{20, 30}, {219, 129}});
    // Qt's close() returns false when the window refuses the event. The board is hidden all the
    // same, but as a cancelled capture, and can be shown again.
    EXPECT_FALSE(s.close());
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(s.floatingBar()->isVisible());
    s.doScreenShot();
    EXPECT_TRUE(s.isVisible()) << "the next capture starts";
}
