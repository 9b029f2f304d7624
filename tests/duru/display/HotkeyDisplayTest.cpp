#include "duru/hotkeys/GlobalHotkey.h"

#include "support/ChildProcess.h"
#include "support/DebugOutput.h"
#include "support/DisplayTest.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Another program that wants the same combination: it says whether it got it and keeps it until the test ends.
KLV_CHILD_ROLE(otherProgram)
{
    GlobalHotkey hotkey(QKeySequence(arguments.value(0)), true);
    ChildProcess::tell(hotkey.isRegistered() ? "registered" : "refused");
    ChildProcess::waitForTest();
    return 0;
}

class Hotkeys : public DisplayTest
{ };

TEST_F(Hotkeys, HotkeysWithOneCombinationShareOneGrab)
{
    auto older = std::make_unique<GlobalHotkey>(QKeySequence("Ctrl+F7"), true);
    auto newer = std::make_unique<GlobalHotkey>(QKeySequence("Ctrl+F7"), true);
    ASSERT_TRUE(older->isRegistered());
    ASSERT_TRUE(newer->isRegistered());
    QList<GlobalHotkey *> order;
    for (GlobalHotkey *hotkey : {older.get(), newer.get()})
        QObject::connect(hotkey, &GlobalHotkey::activated, hotkey, [&order, hotkey] { order.append(hotkey); });
    ASSERT_TRUE(pressKeys("ctrl+F7"));
    QTRY_COMPARE(order.size(), 2);
    EXPECT_EQ(order, (QList<GlobalHotkey *> {newer.get(), older.get()})) << "the newer one first";

    // While one of them lives, the combination stays taken; once both are gone, another program gets it.
    newer.reset();
    auto other = ChildProcess::start("otherProgram", {"Ctrl+F7"});
    EXPECT_EQ(ChildProcess::readLine(*other), "refused");
    other->closeWriteChannel();
    other->waitForFinished();
    older.reset();
    other = ChildProcess::start("otherProgram", {"Ctrl+F7"});
    EXPECT_EQ(ChildProcess::readLine(*other), "registered");

    // And this program's own hotkey is refused with the desktop's reason, and keeps its keys.
    DebugOutput output;
    GlobalHotkey refused(QKeySequence("Ctrl+F7"), true);
    EXPECT_FALSE(refused.isRegistered());
    EXPECT_EQ(refused.shortcut(), QKeySequence("Ctrl+F7"));
    ASSERT_FALSE(output.lines().isEmpty());
    EXPECT_TRUE(output.lines().last().startsWith("Failed to register Ctrl+F7. Error: BadAccess"));
    other->closeWriteChannel();
    other->waitForFinished();
}

TEST_F(Hotkeys, AHeldKeyActivatesOnceAndIsReleasedWhenLetGo)
{
    GlobalHotkey hotkey(QKeySequence("Shift+F8"), true);
    ASSERT_TRUE(hotkey.isRegistered());
    QSignalSpy activated(&hotkey, &GlobalHotkey::activated);
    QSignalSpy released(&hotkey, &GlobalHotkey::released);
    ASSERT_TRUE(xdotool({"keydown", "shift+F8"}));
    QTRY_COMPARE(activated.size(), 1);
    // Held past the keyboard's repeat delay, the key repeats; the hotkey does not.
    QTest::qWait(800);
    EXPECT_EQ(activated.size(), 1);
    EXPECT_EQ(released.size(), 0);
    ASSERT_TRUE(xdotool({"keyup", "shift+F8"}));
    QTRY_COMPARE(released.size(), 1);
    EXPECT_EQ(activated.size(), 1);
}
