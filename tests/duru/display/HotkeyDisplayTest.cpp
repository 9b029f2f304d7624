/*
 * Tests GlobalHotkey against a running X server by sending key strokes and watching the signals
 * that come back. The strokes travel through the server and the event loop, so each test waits for
 * the expected signal count before it goes on. To compete for a combination, the first test starts
 * a child process in the otherProgram role, which reports over a pipe and holds its grab until the
 * test lets it end.
 */
#include "duru/hotkeys/GlobalHotkey.h"

#include "support/ChildProcess.h"
#include "support/DebugOutput.h"
#include "support/DisplayTest.h"
#include "support/Eventually.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QSignalSpy>

#include <xcb/xcb.h>

#include <memory>

namespace {

// Counts the key presses that reach this program from the X server: a held key that repeats sends more.
class KeyPresses : public QAbstractNativeEventFilter
{
public:
    // The application's event dispatcher must already exist here, as its instance is used
    // unchecked.
    KeyPresses() { QAbstractEventDispatcher::instance()->installNativeEventFilter(this); }
    ~KeyPresses() override { QAbstractEventDispatcher::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        // The event type is checked before the cast because the message's layout depends on it.
        // The mask drops the top bit, which X sets on events sent by another client, so 0x82
        // counts as 2, a key press, just like a plain 2.
        if (eventType == "xcb_generic_event_t"
            && (static_cast<xcb_generic_event_t *>(message)->response_type & ~0x80) == XCB_KEY_PRESS)
            ++count;
        // False lets the event travel on, so counting does not keep it from the hotkey under test.
        return false;
    }

    int count = 0;
};

} // namespace

// Another program that wants the same combination: it says whether it got it and keeps it until the test ends.
KLV_CHILD_ROLE(otherProgram)
{
    GlobalHotkey hotkey(QKeySequence(arguments.value(0)), true);
    // Reported only after the registration attempt, so the test's readLine also waits for the grab
    // to be settled.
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
    ASSERT_EVENTUALLY(order.size() == 2);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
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
    // The second child still runs and holds the grab, so this must come before its channel is
    // closed. The output capture starts earlier still, to catch the message from the constructor.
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
    KeyPresses presses;
    ASSERT_TRUE(xdotool({"keydown", "shift+F8"}));
    ASSERT_EVENTUALLY(activated.size() == 1);
    // Held past the keyboard's repeat delay, the key repeats; the hotkey does not.
    ASSERT_EVENTUALLY(presses.count >= 3);
    // Delivers what is still queued, so that a late second activation would be counted below.
    QCoreApplication::processEvents();
    EXPECT_EQ(activated.size(), 1);
    // X normally reports a repeat as a release followed by a press, so this also checks that such
    // releases are not passed on.
    EXPECT_EQ(released.size(), 0);
    ASSERT_TRUE(xdotool({"keyup", "shift+F8"}));
    ASSERT_EVENTUALLY(released.size() == 1);
    EXPECT_EQ(activated.size(), 1);
}

TEST_F(Hotkeys, EveryPressActsWhicheverKeyIsLetGoFirst)
{
    const struct
    {
        const char *combination;
        const char *modifier;
        const char *key;
    } combinations[] = {{"Shift+F8", "shift", "F8"}, {"Ctrl+F8", "ctrl", "F8"}};
    for (const auto &combination : combinations) {
        GlobalHotkey hotkey(QKeySequence(combination.combination), true);
        ASSERT_TRUE(hotkey.isRegistered());
        QSignalSpy activated(&hotkey, &GlobalHotkey::activated);
        QSignalSpy released(&hotkey, &GlobalHotkey::released);
        // Both orders come twice, so each also follows the other, and state left behind by one
        // shows at the next press.
        for (const bool modifierFirst : {true, false, true, false}) {
            SCOPED_TRACE(
                std::string(combination.combination) + (modifierFirst ? ", modifier up first" : ", key up first"));
            // The spies keep counting across rounds: in the third, before is 2, and 3 activations
            // and 3 releases are expected.
            const qsizetype before = activated.size();
            // With Shift+F8 and the modifier first, this sends shift down, F8 down, shift up, F8
            // up.
            ASSERT_TRUE(xdotool({"keydown", combination.modifier, "keydown", combination.key, "keyup",
                modifierFirst ? combination.modifier : combination.key, "keyup",
                modifierFirst ? combination.key : combination.modifier}));
            ASSERT_EVENTUALLY(activated.size() == before + 1);
            ASSERT_EVENTUALLY(released.size() == activated.size());
        }
    }
}
