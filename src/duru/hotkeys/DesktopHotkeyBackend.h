#pragma once

#include "duru/hotkeys/HotkeyRegistry.h"

#include <QList>
#include <QTimer>

// The desktop backend of the hotkeys: Qt keys and modifiers become the virtual keys and modifier flags of the
// portable key table, a combination is registered through the platform's global key grabs under an identifier made
// from it, and a pressed combination is released once polling sees its key up.
class DesktopHotkeyBackend final : public HotkeyRegistry
{
    Q_OBJECT

public:
    DesktopHotkeyBackend();
    ~DesktopHotkeyBackend() override;

    static quint32 nativeKey(Qt::Key key, bool &ok);
    static quint32 nativeModifiers(Qt::KeyboardModifiers modifiers);
    // Always in 0x7000 to 0x7FFF, distinct for distinct pairs of a one-byte key and four modifier bits.
    static int hotkeyId(const GlobalHotkey::NativeShortcut &shortcut);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    quint32 toNativeKey(Qt::Key key, bool &ok) override { return nativeKey(key, ok); }
    quint32 toNativeModifiers(Qt::KeyboardModifiers modifiers, bool &ok) override;
    bool registerNative(const GlobalHotkey::NativeShortcut &shortcut) override;
    bool unregisterNative(const GlobalHotkey::NativeShortcut &shortcut) override;

private:
    void pollReleases();

    QTimer releasePollTimer;
    QList<GlobalHotkey::NativeShortcut> pressedShortcuts;
};
