#pragma once

#include "duru/hotkeys/GlobalHotkey.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QLoggingCategory>
#include <QMultiHash>

Q_DECLARE_LOGGING_CATEGORY(logGlobalHotkey)

// The one object behind every hotkey of the process: the live hotkeys under their native combinations, one desktop
// registration per combination, and the native event filter through which pressed combinations arrive. It holds
// no desktop-specific code; a backend supplies the translation and the registration.
class HotkeyRegistry : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // The registry of the process, made on first use; null once the program's static objects are gone.
    static HotkeyRegistry *sharedBackend();

    // Run on the registry's thread: a direct call there, a blocking queued invocation from any other.
    static bool attachHotkey(GlobalHotkey *hotkey);
    static bool detachHotkey(GlobalHotkey *hotkey);
    static GlobalHotkey::NativeShortcut resolveShortcut(Qt::Key keyCode, Qt::KeyboardModifiers modifiers);

    Q_INVOKABLE void addMappingInvoked(
        Qt::Key keycode, Qt::KeyboardModifiers modifiers, GlobalHotkey::NativeShortcut nativeShortcut);
    Q_INVOKABLE bool addShortcutInvoked(GlobalHotkey *hotkey);
    Q_INVOKABLE bool removeShortcutInvoked(GlobalHotkey *hotkey);
    Q_INVOKABLE GlobalHotkey::NativeShortcut nativeShortcutInvoked(Qt::Key keycode, Qt::KeyboardModifiers modifiers);

protected:
    HotkeyRegistry();

    virtual quint32 toNativeKey(Qt::Key key, bool &ok) = 0;
    virtual quint32 toNativeModifiers(Qt::KeyboardModifiers modifiers, bool &ok) = 0;
    virtual bool registerNative(const GlobalHotkey::NativeShortcut &shortcut) = 0;
    virtual bool unregisterNative(const GlobalHotkey::NativeShortcut &shortcut) = 0;

    // Every hotkey under the combination gets its signal queued, the one added last first.
    void emitActivated(const GlobalHotkey::NativeShortcut &shortcut);
    void emitReleased(const GlobalHotkey::NativeShortcut &shortcut);
    bool hasRegisteredHotkeys() const { return !hotkeysByShortcut.isEmpty(); }

    QString lastError;

private:
    QHash<QPair<int, int>, GlobalHotkey::NativeShortcut> shortcutOverrides;
    QMultiHash<GlobalHotkey::NativeShortcut, GlobalHotkey *> hotkeysByShortcut;
};
