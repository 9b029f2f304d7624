/*
 * Checks how Screen keeps pins in groups and stores them under the history folder: ".sp0" holds
 * the settings, and the ".sp2" in each group's folder holds its name and pins. A test makes a
 * Screen, changes it through a method, menu or dialog, and then reads the files back or makes a
 * second Screen to see what is restored. Where an earlier run matters, writeGroup lays down its
 * files before the Screen is made. Answers to modal boxes are given to ModalBoxAnswerer before the
 * call that opens the box, because that call returns only after the box is closed.
 */
#include "BoardFixture.h"

#include "duru/Serializer.h"
#include "duru/pins/GroupDialogs.h"
#include "duru/pins/Label.h"
#include "duru/pins/LabelGroup.h"

#include "support/DebugOutput.h"
#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <limits>

#include <gtest/gtest.h>

namespace {

QString history()
{
    return TestEnvironment::applicationFolder() + "/history";
}

// Reads the file anew at each call, so a check sees what has reached the disk and not what the
// Screen holds in memory.
QVariantMap groupFile(const LabelGroup *group)
{
    return readVariantFile(history() + "/" + group->folderId + "/.sp2").toMap();
}

// The size of 60 by 40 is also the one writeGroup stores, and the restore test expects it back.
QImage picture(QColor color)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Goes through the clipboard as a user would. The new pin is taken to be the last one of the
// active group, so the caller must have the wanted group active.
Duru::Label *pinFromClipboard(Screen &screen, QColor color)
{
    QGuiApplication::clipboard()->setImage(picture(color));
    screen.doLabelShort();
    return screen.labelGroups().at(screen.activatedGroupIndex())->labels.constLast();
}

// A group folder as a run of Duru leaves it, with one pin whose stored path may point anywhere.
void writeGroup(const QString &folder, const QString &name, const QString &storedPath, const QVariantMap &changes = {})
{
    QDir().mkpath(history() + "/" + folder);
    picture(Qt::green).save(history() + "/" + folder + "/sp1.png");
    QVariantMap pin {{"labelX", 30}, {"labelY", 40}, {"labelWidth", 60}, {"labelHeight", 40}, {"bgImgPath", storedPath},
        {"zoomValue", 1.0}, {"isSmooth", true}, {"recordSize", 0}};
    // A key in the changes replaces the default of the same name: {"labelX", 0} puts the pin at 0
    // instead of 30, and the other values stay.
    pin.insert(changes);
    // The count says 2 while only labelVariant0 is stored, so each test that restores this group
    // also meets a count beyond the pins.
    writeVariantFile(history() + "/" + folder + "/.sp2",
        QVariantMap {{"groupName", name}, {"labelSize", 2}, {"labelVariant0", pin}});
}

// Opens the group menu and the submenu of a group's entry as the user does, and clicks one of its entries.
void clickGroupEntry(Screen &screen, int group, const QString &text)
{
    QMenu *menu = screen.labelGroupMenu();
    // The first two entries are "new group" and a separator, so group 1 is entry 3.
    QAction *entry = menu->actions().at(2 + group);
    menu->popup(QPoint(20, 20));
    menu->setActiveAction(entry);
    QMenu *submenu = entry->menu();
    // The click needs the submenu's laid-out geometry, and the submenu opens only after a moment.
    // A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_TRUE(QTest::qWaitFor([submenu] { return submenu->isVisible(); }));
    const QList<QAction *> actions = submenu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [&](QAction *a) { return a->text() == text; });
    ASSERT_NE(found, actions.end()) << qPrintable(text);
    // A real click at the middle of the entry runs the menu's own mouse handling, which triggering
    // the action directly would pass by.
    QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(*found).center());
}

} // namespace

// With no history on the disk, the constructor itself makes the group and its files. They are read
// while the Screen is still alive, so nothing here depends on a save at the end.
TEST(Groups, TheFirstRunMakesTheDefaultGroupAndWritesItAtOnce)
{
    Screen screen(Screen::PaintingMode, 1, {});
    ASSERT_EQ(screen.labelGroups().size(), 1);
    const LabelGroup *group = screen.labelGroups().front();
    EXPECT_EQ(group->groupName, "默认");
    EXPECT_EQ(group->folderId.size(), 6);
    // writeGroup's callers use folder names of the same form, five characters and a closing brace,
    // so that the restore takes them for groups.
    EXPECT_TRUE(group->folderId.endsWith('}'));
    EXPECT_EQ(groupFile(group).value("groupName"), "默认") << "a kill keeps the group";
    EXPECT_EQ(readVariantFile(history() + "/.sp0").toMap().value("isShowActivatedLabels"), true);
    const QList<QAction *> entries = screen.labelGroupMenu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(0)->text(), "创建新组...");
    EXPECT_TRUE(entries.at(1)->isSeparator());
    EXPECT_TRUE(entries.at(2)->isChecked());
}

// Covers what the restore does with each kind of folder: two groups with a file, one folder
// without a file, which is removed, and "duru", which is not a group and must stay.
TEST(Groups, TheRestoreOrdersFoldersAndTakesOnlyFileNamesFromThem)
{
    QDir().mkpath(history() + "/duru");
    writeGroup("zzzzz}", "older", "/somewhere/else/sp1.png");
    // Sets the times of the two folders apart. The older one has the name that sorts last, so an
    // order by name would put "newer" first and fail the test.
    QThread::msleep(20);
    // Backslashes must count as separators on every platform. If only slashes did, the whole
    // string would pass for a file name and lead out of the group's folder.
    writeGroup("aaaaa}", "newer", "..\\..\\sp1.png");
    QDir().mkpath(history() + "/bbbbb}"); // no group file: left over from a run that was killed
    writeVariantFile(history() + "/.sp0", QVariantMap {{"activatedGroupIdx", 7}, {"isShowActivatedLabels", true}});

    Screen screen(Screen::PaintingMode, 1, {});
    const QList<LabelGroup *> groups = screen.labelGroups();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.at(0)->groupName, "older");
    EXPECT_EQ(groups.at(1)->groupName, "newer");
    EXPECT_EQ(screen.activatedGroupIndex(), 0) << "an index beyond the groups falls back to the first";
    for (const LabelGroup *group : groups) {
        ASSERT_EQ(group->labels.size(), 1) << "a count beyond the pins stored reads the stored ones";
        // Both stored paths end in sp1.png, and only that name is used, joined to the folder in
        // which the group was found.
        EXPECT_EQ(group->labels.front()->bgImgPath(), history() + "/" + group->folderId + "/sp1.png");
    }
    EXPECT_EQ(groups.at(0)->labels.front()->geometry(), QRect(30, 40, 60, 40));
    EXPECT_FALSE(QFileInfo::exists(history() + "/bbbbb}"));
    EXPECT_TRUE(QFileInfo::exists(history() + "/duru"));
}

// Each row is restored by a Screen of its own. All rows must end within the screens and at the
// image's size, and only the row marked as kept must also come back at its exact place.
TEST(Groups, AStoredPlaceOrSizeBeyondTheScreensIsBroughtOntoThem)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    const struct
    {
        const char *stored;
        int x, y, width, height;
        bool kept;
    } rows[] = {
        {"on the screen", 30, 40, 60, 40, true},
        {"larger than every screen", 0, 0, 60000, 60000, false},
        {"the whole screen", 0, 0, 1920, 1080, false},
        {"far off the screens", 1000000, -1000000, 60, 40, false},
        {"the extremes of a number", least, most, most, least, false},
        {"a negative size", 10, 10, -50, -50, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored);
        // The folder is emptied for each test but not for each row, so the row clears what the
        // Screen before it wrote.
        QDir(history()).removeRecursively();
        writeGroup("aaaaa}", "pins", "sp1.png",
            {{"labelX", row.x}, {"labelY", row.y}, {"labelWidth", row.width}, {"labelHeight", row.height}});
        Screen screen(Screen::PaintingMode, 1, {});
        ASSERT_EQ(screen.labelGroups().front()->labels.size(), 1);
        const QRect restored = screen.labelGroups().front()->labels.front()->geometry();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->virtualGeometry().contains(restored));
        // The image is 60 by 40 and the stored zoom is 1.0, so even a stored 60000 by 60000 comes
        // back as 60 by 40.
        EXPECT_EQ(restored.size(), QSize(60, 40)) << "the size of the pin's image at its zoom";
        if (row.kept) {
            EXPECT_EQ(restored, QRect(row.x, row.y, row.width, row.height));
        }
    }
}

// Follows one pin through its life and reads the group files after each step, without waiting:
// making, moving to a group and closing are written at once.
TEST(Groups, PinsAreWrittenWhenTheyAreMadeMovedAndClosed)
{
    Screen screen(Screen::PaintingMode, 1, {});
    LabelGroup *first = screen.labelGroups().front();
    Duru::Label *pin = pinFromClipboard(screen, Qt::red);
    EXPECT_TRUE(pin->isVisible());
    EXPECT_TRUE(QFile::exists(pin->bgImgPath()));
    EXPECT_EQ(groupFile(first).value("labelSize"), 1);

    screen.createLabelGroup("B", false);
    LabelGroup *second = screen.labelGroups().at(1);
    EXPECT_EQ(groupFile(second).value("groupName"), "B");
    EXPECT_EQ(screen.activatedGroupIndex(), 0);

    // A move between groups takes two calls: the pin first leaves the active group and is then
    // handed to the group at the given index.
    screen.removeLabelFromActiveGroup(pin);
    screen.moveLabelToGroup(pin, 1);
    EXPECT_TRUE(second->labels.contains(pin));
    // Group "B" was created without being activated, and the pins of a group that is not active
    // are hidden.
    EXPECT_FALSE(pin->isVisible());
    // The image file goes along into the new group's folder, because the restore looks for it only
    // there.
    EXPECT_TRUE(pin->bgImgPath().startsWith(history() + "/" + second->folderId + "/"));
    EXPECT_TRUE(QFile::exists(pin->bgImgPath()));
    EXPECT_EQ(groupFile(first).value("labelSize"), 0);
    EXPECT_EQ(groupFile(second).value("labelSize"), 1);

    // A close that the window manager asks for also takes the pin out of its group.
    const QString file = pin->bgImgPath();
    pin->close();
    EXPECT_TRUE(second->labels.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(groupFile(second).value("labelSize"), 0);
}

// The rows act on the same pin one after another, and their order matters: the last row restyles
// the rectangle that the third one draws.
TEST(Groups, APinIsWrittenWhenItMovesZoomsOrIsMarked)
{
    Screen screen(Screen::PaintingMode, 1, {});
    const LabelGroup *group = screen.labelGroups().front();
    Duru::Label *pin = pinFromClipboard(screen, Qt::red);
    // The group has a single pin, so its record is labelVariant0.
    const auto stored = [&](const char *key) { return groupFile(group).value("labelVariant0").toMap().value(key); };
    const struct
    {
        const char *change;
        std::function<void()> make;
        const char *key;
        QVariant value;
    } rows[] = {
        {"moved", [&] { pin->move(150, 160); }, "labelX", 150},
        {"zoomed", [&] { pin->zoomStep(120); }, "zoomValue", 1.1},
        {"marked",
            [&] {
                pin->marks().setTool(MarkTool::Rectangle);
                dragOn(pin, {{5, 5}, {30, 20}});
            },
            "recordSize", 1},
        {"restyled twice, in one undo entry",
            [&] {
                // Both colours go into the same record, so colorNew0 must hold the second one. A
                // write made after the first call alone would leave the file behind the pin.
                pin->marks().setColor("#ff00ff00", true);
                pin->marks().setColor("#ff0000ff", true);
            },
            "colorNew0", "#ff0000ff"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.change);
        row.make();
        // These changes may reach the file a little later, so the row waits for the value instead
        // of reading it once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored(row.key) == row.value; }));
    }
}

// Bounds the writing from both sides: a pin in motion must be stored before it stops, yet not at
// each step.
TEST(Groups, APinThatKeepsMovingIsWrittenAFewTimesASecond)
{
    Screen screen(Screen::PaintingMode, 1, {});
    const QString file = history() + "/" + screen.labelGroups().front()->folderId + "/.sp2";
    Duru::Label *pin = pinFromClipboard(screen, Qt::red);
    const auto contents = [&file] {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    QElapsedTimer elapsed;
    elapsed.start();
    QByteArray last = contents();
    int writes = 0;
    // A hundred steps of at least 10 ms make a second or more of movement.
    for (int step = 0; step < 100; ++step) {
        pin->move(pin->x() + 1, pin->y());
        QTest::qWait(10);
        // Each step changes labelX, so a new write shows as changed bytes. Several writes between
        // two looks count as one.
        if (const QByteArray bytes = contents(); bytes != last) {
            ++writes;
            last = bytes;
        }
    }
    EXPECT_GE(writes, 2) << "written while it moves, not only when it stops";
    // About one write for each 250 ms, with two to spare: 1200 ms of movement allow 1200 / 250 + 2
    // = 6 writes. Using the measured time keeps the bound right on a slow machine.
    EXPECT_LE(writes, elapsed.elapsed() / 250 + 2);
    // The last position must be written too, even if it came just after a write.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return readVariantFile(file).toMap().value("labelVariant0").toMap().value("labelX") == pin->x(); }));
}

// The pin has already left its group when the move fails, so it has to be put back there.
// Otherwise it would belong to no group while its image stays in the first one's folder.
TEST(Groups, AFailedMoveKeepsThePinWhereItsFileIs)
{
    Screen screen(Screen::PaintingMode, 1, {});
    Duru::Label *pin = pinFromClipboard(screen, Qt::red);
    const QString file = pin->bgImgPath();
    screen.createLabelGroup("B", false);
    // With the folder of "B" gone, the image has nowhere to go.
    QDir(history() + "/" + screen.labelGroups().at(1)->folderId).removeRecursively();

    ModalBoxAnswerer answers;
    answers.accept();
    screen.removeLabelFromActiveGroup(pin);
    screen.moveLabelToGroup(pin, 1);
    EXPECT_EQ(answers.boxes().size(), 1);
    EXPECT_EQ(pin->bgImgPath(), file);
    EXPECT_TRUE(screen.labelGroups().front()->labels.contains(pin));
    EXPECT_TRUE(screen.labelGroups().at(1)->labels.isEmpty());
}

TEST(Groups, APinWhoseImageCannotBeWrittenIsMadeAndTheUserIsTold)
{
    Screen screen(Screen::PaintingMode, 1, {});
    const QString folder = history() + "/" + screen.labelGroups().front()->folderId;
    QDir(folder).removeRecursively();
    // A plain file in the folder's place keeps the folder from being made again, so writing the
    // image has to fail.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    ModalBoxAnswerer answers;
    answers.accept();
    Duru::Label *pin = pinFromClipboard(screen, Qt::red);
    EXPECT_EQ(answers.boxes().size(), 1);
    // The picture is still shown, although it could not be stored.
    EXPECT_TRUE(pin->isVisible());
}

// Begins with the default group, "B" and "C", with "C" active at index 2, and deletes first the
// active group and then one before it.
TEST(Groups, DeletingTheActiveGroupActivatesItsNeighbour)
{
    Screen screen(Screen::PaintingMode, 1, {});
    screen.createLabelGroup("B", true);
    screen.createLabelGroup("C", true);
    Duru::Label *pin = pinFromClipboard(screen, Qt::blue);
    const QString folder = history() + "/" + screen.labelGroups().at(2)->folderId;
    ModalBoxAnswerer answers;
    answers.clickButton("&Yes").clickButton("&Yes");
    // Entry 4 is that of "C". The action group holds only the entries of groups, without "new
    // group" and the separator, so there an entry's index equals that of its group.
    QActionGroup *entries = screen.labelGroupMenu()->actions().at(4)->actionGroup();
    ASSERT_NE(entries, nullptr);
    screen.deleteLabelGroup(entries->actions().at(2));
    EXPECT_EQ(screen.labelGroups().size(), 2);
    // Index 2 no longer exists, so the active index becomes 1, which is "B".
    EXPECT_EQ(screen.activatedGroupIndex(), 1) << "the last group went: the one before it is active";
    EXPECT_FALSE(QFileInfo::exists(folder));
    Q_UNUSED(pin);

    // Now the default group goes. "B" stays active but moves from index 1 to 0, and the stored
    // index has to follow.
    screen.deleteLabelGroup(entries->actions().at(0));
    EXPECT_EQ(screen.activatedGroupIndex(), 0) << "a group before the active one shifts its index";
    EXPECT_EQ(screen.labelGroups().front()->groupName, "B");
    EXPECT_EQ(readVariantFile(history() + "/.sp0").toMap().value("activatedGroupIdx"), 0);
}

TEST(Groups, TheActiveGroupAndWhetherItsPinsShowAreWrittenWhenTheyChange)
{
    Screen screen(Screen::PaintingMode, 1, {});
    screen.createLabelGroup("B", false);
    const auto settings = [] { return readVariantFile(history() + "/.sp0").toMap(); };
    QAction *second = screen.labelGroupMenu()->actions().at(3);
    // Entry 3 is "B", the group at index 1.
    screen.switchLabelGroup(second);
    EXPECT_EQ(settings().value("activatedGroupIdx"), 1) << "a group chosen from the menu";
    screen.toggleActiveGroupPins();
    EXPECT_EQ(settings().value("isShowActivatedLabels"), false) << "its pins hidden";
    screen.toggleActiveGroupPins();
    EXPECT_EQ(settings().value("isShowActivatedLabels"), true) << "and shown again";
}

// The deletion runs inside the submenu's own click handling. Were the submenu destroyed there, the
// handling would return into a dead object.
TEST(Groups, AGroupDeletedFromItsOwnMenuLeavesTheMenuWorking)
{
    Screen screen(Screen::PaintingMode, 1, {});
    screen.createLabelGroup("B", true);
    pinFromClipboard(screen, Qt::blue);
    ModalBoxAnswerer answers;
    answers.clickButton("&Yes");
    // A QPointer turns null when its object is destroyed, so it tells when the submenu goes.
    const QPointer<QMenu> submenu = screen.labelGroupMenu()->actions().at(3)->menu();
    clickGroupEntry(screen, 1, "删除");
    EXPECT_TRUE(submenu) << "the submenu outlives the click that it handles";
    // Deferred deletions are carried out only on request here, which separates the two moments:
    // alive right after the click, gone after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(submenu);
    QCoreApplication::processEvents();
    ASSERT_EQ(screen.labelGroups().size(), 1);
    EXPECT_EQ(screen.labelGroupMenu()->actions().size(), 3) << "the entry has gone from the menu";
    EXPECT_FALSE(screen.labelGroupMenu()->isVisible());

    // The menu goes on working for the group that is left and for new ones.
    screen.createLabelGroup("C", false);
    // With "B" deleted, "C" has taken index 1, so the click also shows that entries and groups
    // still match.
    clickGroupEntry(screen, 1, "选择");
    EXPECT_EQ(screen.activatedGroupIndex(), 1);
    Duru::Label *pin = pinFromClipboard(screen, Qt::red);
    EXPECT_TRUE(pin->isVisible());
    answers.clickButton("&Yes");
    // Deletes the default group while "C" is active at index 1, so "C" moves to index 0.
    clickGroupEntry(screen, 0, "删除");
    QCoreApplication::processEvents();
    ASSERT_EQ(screen.labelGroups().size(), 1);
    EXPECT_EQ(screen.labelGroups().front()->groupName, "C");
    EXPECT_EQ(screen.activatedGroupIndex(), 0);
}

// Return presses the default button of a question, so that button must be the one that changes
// nothing. The rows share one Screen, and each must leave it whole for the next.
TEST(Groups, ReturnOnAQuestionThatCannotBeUndoneKeepsEverything)
{
    Screen screen(Screen::PaintingMode, 1, {});
    screen.createLabelGroup("B", true);
    Duru::Label *pin = pinFromClipboard(screen, Qt::blue);
    QAction *entry = screen.labelGroupMenu()->actions().at(3);
    const struct
    {
        const char *question;
        std::function<void()> ask;
    } rows[] = {
        {"clear the group", [&] { screen.clearActiveLabelGroup(); }},
        {"delete the group", [&] { screen.deleteLabelGroup(entry); }},
        {"quit", [&] { screen.doQuit(); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.question);
        ModalBoxAnswerer answers;
        answers.act([](QWidget *box) {
            EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint) << "above the pins, which stay on top";
            // The key goes to the widget with the focus, as a real key press would, or to the box
            // itself if none has it.
            QWidget *focus = box->focusWidget();
            QTest::keyClick(focus ? focus : box, Qt::Key_Return);
        });
        row.ask();
        // Runs whatever the answer has queued, so that a quit or a deletion put off until later
        // would show in the checks below.
        QCoreApplication::processEvents();
        ASSERT_EQ(answers.boxes().size(), 1);
        ASSERT_EQ(screen.labelGroups().size(), 2);
        ASSERT_EQ(screen.labelGroups().at(1)->labels, QList<Duru::Label *> {pin});
        EXPECT_TRUE(QFile::exists(pin->bgImgPath()));
        EXPECT_FALSE(screen.isQuitting());
    }
}

TEST(Groups, TheDeleteQuestionFitsAGroupNameOfAnyLength)
{
    Screen screen(Screen::PaintingMode, 1, {});
    // Five letters taken 80 times make 400 characters without a space, so there is no word
    // boundary at which the name could wrap.
    const QString name = QString("Bench").repeated(80);
    screen.createLabelGroup(name, false);
    ModalBoxAnswerer answers;
    answers.act([&](QWidget *box) {
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        const auto question = std::find_if(
            labels.begin(), labels.end(), [](QLabel *label) { return label->text().contains("BenchBench"); });
        ASSERT_NE(question, labels.end());
        // A label narrower than its minimum size hint cannot show all its text. Together with the
        // next check this asks for a wrapped text, not for a box wider than the screen.
        EXPECT_LE((*question)->minimumSizeHint().width(), (*question)->width()) << "the question is not cut";
        EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
        // Declining leaves both groups in place, as the count at the end confirms.
        static_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
    });
    screen.deleteLabelGroup(screen.labelGroupMenu()->actions().at(3));
    ASSERT_EQ(answers.boxes().size(), 1);
    EXPECT_EQ(screen.labelGroups().size(), 2);
}

// A pin takes the keyboard when the pointer enters it, but it must not do so while a group dialog
// is open, or the user's typing would go to the pin.
TEST(Groups, APinThePointerEntersLeavesTheKeysToAnOpenGroupDialog)
{
    Screen screen(Screen::PaintingMode, 1, {});
    Duru::Label *pin = pinFromClipboard(screen, Qt::red);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pin));
    const auto enterPin = [pin] {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), pin->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(pin, &enter);
    };
    enterPin();
    // Shows first that entering does activate the pin when no dialog is open. Without this, the
    // check in the loop could pass for the wrong reason.
    ASSERT_TRUE(QTest::qWaitFor([pin] { return pin->isActiveWindow(); })) << "the pointer gives a pin the keys";

    QAction *entry = screen.labelGroupMenu()->actions().at(2);
    const struct
    {
        const char *dialog;
        std::function<void()> open;
    } rows[] = {
        {"new group", [&] { screen.showCreateLabelGroupDialog(); }},
        {"rename", [&] { screen.showRenameLabelGroupDialog(entry); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.dialog);
        row.open();
        // The window manager gives the new dialog the keys; the pin under the menu that opened it is entered.
        const QWidgetList windows = QApplication::topLevelWidgets();
        // The calls that open the dialogs do not hand them back, so the visible one is looked for
        // among the top-level windows.
        const auto found = std::find_if(windows.begin(), windows.end(),
            [](const QWidget *window) { return window->isVisible() && qobject_cast<const QDialog *>(window); });
        ASSERT_NE(found, windows.end());
        QWidget *dialog = *found;
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
        enterPin();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), dialog);
        // Escape must close the dialog and not touch the pin, which is why the pin's group and
        // image are checked afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The dialog has to be hidden before the next row starts, or the search there could find
        // this one again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
        EXPECT_EQ(screen.labelGroups().front()->labels, QList<Duru::Label *> {pin});
        EXPECT_TRUE(QFile::exists(pin->bgImgPath()));
    }
}

// Looking for a free id by trying to make folders would go on forever where none can be made. The
// search has to stop, tell the user once and return an empty id.
TEST(Groups, NoFolderIdIsSoughtWithoutEnd)
{
    Screen screen(Screen::PaintingMode, 1, {});
    // The Screen has made the folder already, so it must go before a plain file can take its name.
    QDir(history()).removeRecursively();
    QFile blocker(history());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    ModalBoxAnswerer answers;
    answers.accept();
    EXPECT_TRUE(screen.makeGroupFolderId().isEmpty());
    EXPECT_EQ(answers.boxes().size(), 1);
}

// Closing a pin normally deletes its image, and a quit closes every window. The pin has to tell
// the two apart, or quitting would wipe the stored pins.
TEST(Groups, AnApplicationWideQuitKeepsEveryPinAndItsImage)
{
    QString file;
    {
        Screen screen(Screen::PaintingMode, 1, {});
        Duru::Label *pin = pinFromClipboard(screen, Qt::cyan);
        file = pin->bgImgPath();
        pin->move(70, 80);
        // The toolkit's own quit closes every window before the event loop ends.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        EXPECT_TRUE(QFile::exists(file));
    }
    // The first Screen is gone by now, so this one knows only what is on the disk.
    Screen screen(Screen::PaintingMode, 1, {});
    ASSERT_EQ(screen.labelGroups().front()->labels.size(), 1);
    EXPECT_EQ(screen.labelGroups().front()->labels.front()->bgImgPath(), file);
    EXPECT_EQ(screen.labelGroups().front()->labels.front()->pos(), QPoint(70, 80)) << "saved as it quit";
}

TEST(Groups, QuittingKeepsGroupsPinsAndMarks)
{
    {
        Screen screen(Screen::PaintingMode, 1, {});
        screen.createLabelGroup("Repairs", true);
        Duru::Label *pin = pinFromClipboard(screen, Qt::yellow);
        pin->move(100, 120);
        pin->marks().setTool(MarkTool::Rectangle);
        dragOn(pin, {{5, 5}, {30, 20}});
        ASSERT_EQ(pin->marks().drawRecords.size(), 1);
        ModalBoxAnswerer answers;
        answers.clickButton("&Yes");
        screen.doQuit();
        // Delivers the events that the quit has posted while the Screen still exists.
        QCoreApplication::sendPostedEvents();
    }
    Screen screen(Screen::PaintingMode, 1, {});
    ASSERT_EQ(screen.labelGroups().size(), 2);
    // "Repairs" was the active group, so it is active again, and its pin is therefore visible.
    EXPECT_EQ(screen.activatedGroupIndex(), 1);
    const LabelGroup *group = screen.labelGroups().at(1);
    EXPECT_EQ(group->groupName, "Repairs");
    ASSERT_EQ(group->labels.size(), 1);
    Duru::Label *pin = group->labels.front();
    EXPECT_EQ(pin->pos(), QPoint(100, 120));
    EXPECT_TRUE(pin->isVisible());
    ASSERT_EQ(pin->marks().drawRecords.size(), 1);
    // The mark is stored in the pin's own coordinates: the drag ended at (30, 20), and the pin's
    // place at (100, 120) is not added.
    EXPECT_EQ(pin->marks().drawRecords.front()->shapeEndPoint, QPoint(30, 20));
}

TEST(Groups, TheGroupDialogsShowTheirTitlesWholeInEveryLanguage)
{
    // The empty name stands for a round without a translator, which shows the texts as they are in
    // the source.
    for (const char *translation : {":/i18n_en.qm", ":/i18n_zh_TW.qm", ""}) {
        QTranslator translator;
        if (*translation) {
            ASSERT_TRUE(translator.load(QString::fromLatin1(translation)));
            // Installed before the dialogs are built, so that the texts they look up in their
            // constructors are translated too.
            QCoreApplication::installTranslator(&translator);
        }
        CreateNewLabelGroupDialog create(nullptr);
        RenameLabelGroupDialog rename(nullptr);
        QAction entry(QStringLiteral("Bench measurements"));
        rename.setAction(&entry);
        for (QDialog *dialog : {static_cast<QDialog *>(&create), static_cast<QDialog *>(&rename)}) {
            QFont bold = dialog->font();
            bold.setBold(true);
            // The window manager's title band keeps about a hundred pixels for its icon and buttons.
            EXPECT_GE(dialog->width(), QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) + 100)
                << translation << ' ' << qPrintable(dialog->windowTitle());
            // Of one size, holding its whole form: the window manager then draws no resize strip along its foot.
            EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << translation;
            EXPECT_GE(dialog->height(), dialog->minimumSizeHint().height()) << translation;
            EXPECT_GE(dialog->width(), dialog->minimumSizeHint().width()) << translation;
        }
        // The application outlives this round, so a translator left in place would mix into the
        // next one. In the round without a translator this call does nothing.
        QCoreApplication::removeTranslator(&translator);
    }
}

// An image may be unreadable only for now, so the restore passes over the pin without dropping its
// record. Only the user's own clearing of the group removes the record and the file.
TEST(Groups, APinWhoseImageCannotBeReadKeepsItsRecordAndItsFileUntilTheUserClearsTheGroup)
{
    // Stored where the programs lay before they were moved.
    writeGroup("aaaaa}", "pins", "/moved/away/history/aaaaa}/sp1.png");
    const QString damaged = history() + "/aaaaa}/sp1.png";
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Begins like a PNG but ends at once, so the file exists and still cannot be decoded.
        file.write("\x89PNG but no more");
    }
    // Read before the Screen is made, to compare with the record after the group has been
    // rewritten.
    const QVariantMap stored = readVariantFile(history() + "/aaaaa}/.sp2").toMap().value("labelVariant0").toMap();
    {
        DebugOutput output;
        Screen screen(Screen::PaintingMode, 1, {});
        EXPECT_TRUE(screen.labelGroups().front()->labels.isEmpty());
        EXPECT_TRUE(output.lines().contains("Passing over a pin whose image cannot be read: " + damaged))
            << qPrintable(output.lines().join('\n'));
        pinFromClipboard(screen, Qt::red); // the group changes, and is written again
        screen.saveLabelGroups();
    }
    QVariantMap file = readVariantFile(history() + "/aaaaa}/.sp2").toMap();
    ASSERT_EQ(file.value("labelSize"), 2) << "the new pin and the unreadable one";
    // The visible pin comes first, as labelVariant0, and the kept record follows. It is written
    // back unchanged, down to the stored path that leads elsewhere.
    EXPECT_EQ(file.value("labelVariant1").toMap(), stored);
    EXPECT_TRUE(QFile::exists(damaged));

    Screen screen(Screen::PaintingMode, 1, {});
    ModalBoxAnswerer answers;
    answers.clickButton("&Yes");
    // The unreadable pin is not among the group's labels, yet clearing must reach its record and
    // its file as well.
    screen.clearActiveLabelGroup();
    file = readVariantFile(history() + "/aaaaa}/.sp2").toMap();
    EXPECT_EQ(file.value("labelSize"), 0);
    EXPECT_FALSE(QFile::exists(damaged)) << "cleared by the user";
}

// The file keeps the name in the source language, and it is translated only for display. Storing
// the translated name would fix the group to the language of the session that made it.
TEST(Groups, TheDefaultGroupIsNamedInTheLanguageOfEachSession)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n_en.qm")));
    const QString englishName = english.translate("Screen", "默认");
    // A text missing from the translation gives an empty string, and the comparisons below would
    // then say nothing.
    ASSERT_FALSE(englishName.isEmpty());
    {
        Screen chinese(Screen::PaintingMode, 1, {});
        EXPECT_EQ(chinese.labelGroupMenu()->actions().at(2)->text(), "默认");
    }
    QCoreApplication::installTranslator(&english);
    // Restores the group that the Chinese session wrote, now with the English translator in place.
    Screen screen(Screen::PaintingMode, 2, {});
    EXPECT_EQ(screen.labelGroupMenu()->actions().at(2)->text(), englishName) << "made in a Chinese session";
    Duru::Label *pin = pinFromClipboard(screen, Qt::red);
    // Sends the signal that opening the menu would send, without showing it.
    emit pin->groupsMenu()->aboutToShow();
    EXPECT_EQ(pin->groupsMenu()->actions().at(2)->text(), englishName) << "in a pin's list of groups";
    EXPECT_EQ(groupFile(screen.labelGroups().front()).value("groupName"), "默认") << "kept as made";
    QCoreApplication::removeTranslator(&english);
}
