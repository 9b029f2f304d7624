/*
 * Checks how Qt key sequences turn into native key codes, modifier bits and an identifier built
 * from both, and how a hotkey object behaves when a key has no code or registration fails. The
 * conversions are called directly on the backend, while the failures go through the hotkey object,
 * with their reasons read from captured debug output.
 */
#include "duru/hotkeys/DesktopHotkeyBackend.h"

#include "support/DebugOutput.h"

#include <gtest/gtest.h>

TEST(Hotkeys, KeysAndModifiersBecomeVirtualKeysAndIdentifiers)
{
    // The identifier is 0x7000 plus the flags shifted left by eight plus the key: Ctrl+F1 gives
    // 0x7000 + 0x200 + 0x70 = 0x7270, F3 alone 0x7072.
    const struct
    {
        const char *sequence;
        quint32 key, flags;
        int id;
    } cases[] = {
        {"F1", 0x70, 0x0, 0x7070},
        {"Ctrl+F1", 0x70, 0x2, 0x7270},
        {"F3", 0x72, 0x0, 0x7072},
        {"Shift+F3", 0x72, 0x4, 0x7472},
        {"Ctrl+F3", 0x72, 0x2, 0x7272},
        {"Alt+Meta+Esc", 0x1B, 0x9, 0x791B},
        {"Ctrl+Del", 0x2E, 0x2, 0x722E},
        {"Print", 0x2A, 0x0, 0x702A},
    };
    for (const auto &c : cases) {
        const QKeyCombination combination = QKeySequence(QString::fromLatin1(c.sequence))[0];
        bool ok = false;
        const GlobalHotkey::NativeShortcut shortcut(DesktopHotkeyBackend::nativeKey(combination.key(), ok),
            DesktopHotkeyBackend::nativeModifiers(combination.keyboardModifiers()));
        EXPECT_TRUE(ok) << c.sequence;
        EXPECT_EQ(shortcut.virtualKey, c.key) << c.sequence;
        EXPECT_EQ(shortcut.modifierFlags, c.flags) << c.sequence;
        EXPECT_EQ(DesktopHotkeyBackend::hotkeyId(shortcut), c.id) << c.sequence;
    }
    // The keypad bit has no native flag, so it must drop out and leave Ctrl's 0x2.
    EXPECT_EQ(DesktopHotkeyBackend::nativeModifiers(Qt::ControlModifier | Qt::KeypadModifier), 0x2u);
}

TEST(Hotkeys, AKeyWithoutAVirtualKeyClearsTheHotkey)
{
    DebugOutput output;
    GlobalHotkey hotkey;
    EXPECT_FALSE(hotkey.setShortcut(Qt::Key_Back, Qt::KeyboardModifiers(Qt::ControlModifier)));
    EXPECT_TRUE(hotkey.shortcut().isEmpty());
    ASSERT_FALSE(output.lines().isEmpty());
    EXPECT_TRUE(output.lines().last().startsWith("Unable to map shortcut to native keys. Key: Qt::Key_Back"));
    // An empty sequence counts as success, unlike a key that cannot be mapped.
    EXPECT_TRUE(hotkey.setShortcut(QKeySequence()));

    // Off the X server every registration fails with the desktop's reason, and the hotkey keeps its keys.
    EXPECT_FALSE(hotkey.setShortcut(QKeySequence("F1"), true));
    EXPECT_FALSE(hotkey.isRegistered());
    EXPECT_EQ(hotkey.shortcut(), QKeySequence("F1"));
    EXPECT_TRUE(output.lines().last().startsWith("Failed to register F1. Error: "));
}
