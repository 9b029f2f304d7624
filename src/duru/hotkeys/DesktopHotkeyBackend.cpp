#include "duru/hotkeys/DesktopHotkeyBackend.h"

#include "platform/gui/GlobalKeys.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace GlobalKeys = Platform::GlobalKeys;

namespace {

constexpr int ReleasePollMs = 50;

struct KeyRow
{
    int key;
    quint32 virtualKey;
};

// Qt keys above the character range and their virtual keys.
constexpr KeyRow KeyTable[] = {
    {Qt::Key_Tab, 0x09},
    {Qt::Key_Backtab, 0x09},
    {Qt::Key_Backspace, 0x08},
    {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},
    {Qt::Key_Pause, 0x13},
    {Qt::Key_Print, 0x2A},
    {Qt::Key_Printer, 0x2A},
    {Qt::Key_Clear, 0x0C},
    {Qt::Key_Home, 0x24},
    {Qt::Key_End, 0x23},
    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},
    {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},
    {Qt::Key_CapsLock, 0x14},
    {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Menu, 0x5D},
    {Qt::Key_Help, 0x2F},
    {Qt::Key_Forward, 0xA7},
    {Qt::Key_Refresh, 0xA8},
    {Qt::Key_Stop, 0xA9},
    {Qt::Key_Search, 0xAA},
    {Qt::Key_Favorites, 0xAB},
    {Qt::Key_HomePage, 0xAC},
    {Qt::Key_VolumeMute, 0xAD},
    {Qt::Key_VolumeDown, 0xAE},
    {Qt::Key_VolumeUp, 0xAF},
    {Qt::Key_MediaNext, 0xB0},
    {Qt::Key_MediaPrevious, 0xB1},
    {Qt::Key_MediaStop, 0xB2},
    {Qt::Key_MediaPlay, 0xB3},
    {Qt::Key_LaunchMail, 0xB4},
    {Qt::Key_LaunchMedia, 0xB5},
    {Qt::Key_Launch0, 0xB6},
    {Qt::Key_Launch1, 0xB7},
    {Qt::Key_Massyo, 0x93},
    {Qt::Key_Touroku, 0x94},
    {Qt::Key_Mode_switch, 0x1F},
    {Qt::Key_Select, 0x29},
    {Qt::Key_Cancel, 0x03},
    {Qt::Key_Execute, 0x2B},
    {Qt::Key_Sleep, 0x5F},
    {Qt::Key_Play, 0xFA},
};

} // namespace

DesktopHotkeyBackend::DesktopHotkeyBackend()
{
    if (QCoreApplication::instance() && QCoreApplication::eventDispatcher())
        QCoreApplication::eventDispatcher()->installNativeEventFilter(this);
    releasePollTimer.setInterval(ReleasePollMs);
    connect(&releasePollTimer, &QTimer::timeout, this, &DesktopHotkeyBackend::pollReleases);
}

DesktopHotkeyBackend::~DesktopHotkeyBackend()
{
    if (hasRegisteredHotkeys())
        qCWarning(logGlobalHotkey, "HotkeyRegistry destroyed with registered shortcuts!");
    if (QCoreApplication::instance() && QCoreApplication::eventDispatcher())
        QCoreApplication::eventDispatcher()->removeNativeEventFilter(this);
}

quint32 DesktopHotkeyBackend::nativeKey(Qt::Key key, bool &ok)
{
    ok = true;
    if (key <= 0xFFFF) {
        const int virtualKey = GlobalKeys::virtualKeyForCharacter(char16_t(key));
        if (virtualKey >= 0)
            return quint32(virtualKey) & 0xFF;
    }
    if (key == Qt::Key_Escape)
        return 0x1B;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    for (const KeyRow &row : KeyTable) {
        if (row.key == key)
            return row.virtualKey;
    }
    // No key of the layout types the full stop: the keypad's decimal key does.
    if (key == Qt::Key_Period)
        return 0x6E;
    if (key <= 0xFFFF)
        return quint32(key) & 0xFF;
    ok = false;
    return 0;
}

quint32 DesktopHotkeyBackend::nativeModifiers(Qt::KeyboardModifiers modifiers)
{
    quint32 flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= GlobalKeys::ShiftFlag;
    if (modifiers & Qt::ControlModifier)
        flags |= GlobalKeys::ControlFlag;
    if (modifiers & Qt::AltModifier)
        flags |= GlobalKeys::AltFlag;
    if (modifiers & Qt::MetaModifier)
        flags |= GlobalKeys::MetaFlag;
    return flags;
}

quint32 DesktopHotkeyBackend::toNativeModifiers(Qt::KeyboardModifiers modifiers, bool &ok)
{
    ok = true;
    return nativeModifiers(modifiers);
}

int DesktopHotkeyBackend::hotkeyId(const GlobalHotkey::NativeShortcut &shortcut)
{
    return int(((shortcut.virtualKey ^ (shortcut.modifierFlags << 8)) & 0x0FFF) | 0x7000);
}

bool DesktopHotkeyBackend::registerNative(const GlobalHotkey::NativeShortcut &shortcut)
{
    return GlobalKeys::grab(hotkeyId(shortcut), shortcut.virtualKey, shortcut.modifierFlags, &lastError);
}

bool DesktopHotkeyBackend::unregisterNative(const GlobalHotkey::NativeShortcut &shortcut)
{
    return GlobalKeys::ungrab(hotkeyId(shortcut), &lastError);
}

bool DesktopHotkeyBackend::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    const auto press = GlobalKeys::pressedGrab(eventType, message);
    if (!press)
        return false;
    const GlobalHotkey::NativeShortcut shortcut(press->virtualKey, press->modifierFlags);
    emitActivated(shortcut);
    if (pressedShortcuts.isEmpty())
        releasePollTimer.start();
    pressedShortcuts.append(shortcut);
    return false;
}

void DesktopHotkeyBackend::pollReleases()
{
    for (auto it = pressedShortcuts.begin(); it != pressedShortcuts.end();) {
        if (GlobalKeys::isDown(it->virtualKey)) {
            ++it;
            continue;
        }
        emitReleased(*it);
        it = pressedShortcuts.erase(it);
    }
    if (pressedShortcuts.isEmpty())
        releasePollTimer.stop();
}
