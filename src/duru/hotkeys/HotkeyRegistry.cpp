#include "duru/hotkeys/HotkeyRegistry.h"

#include "duru/hotkeys/DesktopHotkeyBackend.h"

#include <QCoreApplication>
#include <QThread>

Q_LOGGING_CATEGORY(logGlobalHotkey, "GlobalHotkey", QtDebugMsg)

namespace {

Q_GLOBAL_STATIC(DesktopHotkeyBackend, desktopBackend)

void registerTypes()
{
    static const bool once = [] {
        qRegisterMetaType<Qt::Key>();
        qRegisterMetaType<Qt::KeyboardModifiers>();
        qRegisterMetaType<GlobalHotkey::NativeShortcut>("GlobalHotkey::NativeShortcut");
        qRegisterMetaType<GlobalHotkey *>();
        return true;
    }();
    Q_UNUSED(once);
}

// The connection type that runs a call on the registry's thread and waits for it.
Qt::ConnectionType callType(const QObject *registry)
{
    return registry->thread() == QThread::currentThread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
}

} // namespace

HotkeyRegistry::HotkeyRegistry()
{
    registerTypes();
}

HotkeyRegistry *HotkeyRegistry::sharedBackend()
{
    return desktopBackend();
}

bool HotkeyRegistry::attachHotkey(GlobalHotkey *hotkey)
{
    HotkeyRegistry *registry = sharedBackend();
    if (!registry || hotkey->m_registered)
        return false;
    bool added = false;
    if (!QMetaObject::invokeMethod(registry, "addShortcutInvoked", callType(registry), Q_RETURN_ARG(bool, added),
            Q_ARG(GlobalHotkey *, hotkey)))
        return false;
    if (added)
        emit hotkey->registeredChanged(true);
    return added;
}

bool HotkeyRegistry::detachHotkey(GlobalHotkey *hotkey)
{
    HotkeyRegistry *registry = sharedBackend();
    if (!registry || !hotkey->m_registered)
        return false;
    bool removed = false;
    if (!QMetaObject::invokeMethod(registry, "removeShortcutInvoked", callType(registry), Q_RETURN_ARG(bool, removed),
            Q_ARG(GlobalHotkey *, hotkey)))
        return false;
    if (removed)
        emit hotkey->registeredChanged(false);
    return removed;
}

GlobalHotkey::NativeShortcut HotkeyRegistry::resolveShortcut(Qt::Key keyCode, Qt::KeyboardModifiers modifiers)
{
    HotkeyRegistry *registry = sharedBackend();
    GlobalHotkey::NativeShortcut shortcut;
    if (registry)
        QMetaObject::invokeMethod(registry, "nativeShortcutInvoked", callType(registry),
            Q_RETURN_ARG(GlobalHotkey::NativeShortcut, shortcut), Q_ARG(Qt::Key, keyCode),
            Q_ARG(Qt::KeyboardModifiers, modifiers));
    return shortcut;
}

void HotkeyRegistry::addMappingInvoked(
    Qt::Key keycode, Qt::KeyboardModifiers modifiers, GlobalHotkey::NativeShortcut nativeShortcut)
{
    shortcutOverrides.insert({int(keycode), int(modifiers)}, nativeShortcut);
}

bool HotkeyRegistry::addShortcutInvoked(GlobalHotkey *hotkey)
{
    const GlobalHotkey::NativeShortcut shortcut = hotkey->m_nativeShortcut;
    if (!hotkeysByShortcut.contains(shortcut) && !registerNative(shortcut)) {
        qCWarning(logGlobalHotkey).noquote()
            << QCoreApplication::translate("GlobalHotkey", "Failed to register %1. Error: %2")
                   .arg(hotkey->shortcut().toString(), lastError);
        return false;
    }
    hotkeysByShortcut.insert(shortcut, hotkey);
    hotkey->m_registered = true;
    return true;
}

bool HotkeyRegistry::removeShortcutInvoked(GlobalHotkey *hotkey)
{
    const GlobalHotkey::NativeShortcut shortcut = hotkey->m_nativeShortcut;
    if (hotkeysByShortcut.remove(shortcut, hotkey) == 0)
        return false;
    hotkey->m_registered = false;
    emit hotkey->registeredChanged(false);
    if (hotkeysByShortcut.contains(shortcut))
        return true;
    if (!unregisterNative(shortcut)) {
        qCWarning(logGlobalHotkey).noquote()
            << QCoreApplication::translate("GlobalHotkey", "Failed to unregister %1. Error: %2")
                   .arg(hotkey->shortcut().toString(), lastError);
        return false;
    }
    return true;
}

GlobalHotkey::NativeShortcut HotkeyRegistry::nativeShortcutInvoked(Qt::Key keycode, Qt::KeyboardModifiers modifiers)
{
    const auto found = shortcutOverrides.constFind({int(keycode), int(modifiers)});
    if (found != shortcutOverrides.constEnd())
        return *found;
    bool keyOk = false;
    bool modifiersOk = false;
    const quint32 key = toNativeKey(keycode, keyOk);
    const quint32 flags = toNativeModifiers(modifiers, modifiersOk);
    if (keyOk && modifiersOk)
        return {key, flags};
    return {};
}

void HotkeyRegistry::emitActivated(const GlobalHotkey::NativeShortcut &shortcut)
{
    for (GlobalHotkey *hotkey : hotkeysByShortcut.values(shortcut))
        QMetaObject::invokeMethod(hotkey, "activated", Qt::QueuedConnection);
}

void HotkeyRegistry::emitReleased(const GlobalHotkey::NativeShortcut &shortcut)
{
    for (GlobalHotkey *hotkey : hotkeysByShortcut.values(shortcut))
        QMetaObject::invokeMethod(hotkey, "released", Qt::QueuedConnection);
}
