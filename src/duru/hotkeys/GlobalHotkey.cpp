#include "duru/hotkeys/GlobalHotkey.h"

#include "duru/hotkeys/HotkeyRegistry.h"

size_t qHash(const GlobalHotkey::NativeShortcut &shortcut, size_t seed)
{
    return qHashMulti(seed, shortcut.virtualKey, shortcut.modifierFlags);
}

GlobalHotkey::GlobalHotkey(QObject *parent) : QObject(parent)
{ }

GlobalHotkey::GlobalHotkey(const QKeySequence &shortcut, bool autoRegister, QObject *parent) : QObject(parent)
{
    setShortcut(shortcut, autoRegister);
}

GlobalHotkey::~GlobalHotkey()
{
    if (m_registered)
        HotkeyRegistry::detachHotkey(this);
}

void GlobalHotkey::clear()
{
    m_keyCode = Qt::Key_unknown;
    m_modifiers = {};
    m_nativeShortcut = {};
}

QKeySequence GlobalHotkey::shortcut() const
{
    if (m_keyCode == Qt::Key_unknown)
        return {};
    return QKeySequence(QKeyCombination(m_modifiers, m_keyCode));
}

bool GlobalHotkey::setShortcut(const QKeySequence &shortcut, bool autoRegister)
{
    if (shortcut.isEmpty()) {
        if (m_registered && !HotkeyRegistry::detachHotkey(this))
            return false;
        clear();
        return true;
    }
    if (shortcut.count() > 1)
        qCWarning(logGlobalHotkey,
            "Keysequences with multiple shortcuts are not allowed! Only the first shortcut will be used!");
    const int combination = shortcut[0].toCombined();
    return setShortcut(
        Qt::Key(combination & 0x01FFFFFF), Qt::KeyboardModifiers(combination & 0xFE000000), autoRegister);
}

bool GlobalHotkey::setShortcut(Qt::Key keyCode, Qt::KeyboardModifiers modifiers, bool autoRegister)
{
    if (m_registered) {
        if (!autoRegister || !HotkeyRegistry::detachHotkey(this))
            return false;
    }
    if (keyCode == Qt::Key_unknown) {
        clear();
        return true;
    }
    m_keyCode = keyCode;
    m_modifiers = modifiers;
    m_nativeShortcut = HotkeyRegistry::resolveShortcut(keyCode, modifiers);
    if (m_nativeShortcut.defined)
        return autoRegister ? HotkeyRegistry::attachHotkey(this) : true;
    qCWarning(logGlobalHotkey) << "Unable to map shortcut to native keys. Key:" << keyCode << "Modifiers:" << modifiers;
    clear();
    return false;
}

bool GlobalHotkey::resetShortcut()
{
    if (m_registered && !HotkeyRegistry::detachHotkey(this))
        return false;
    clear();
    return true;
}

bool GlobalHotkey::setNativeShortcut(GlobalHotkey::NativeShortcut nativeShortcut, bool autoRegister)
{
    if (m_registered) {
        if (!autoRegister || !HotkeyRegistry::detachHotkey(this))
            return false;
    }
    m_keyCode = Qt::Key_unknown;
    m_modifiers = {};
    if (!nativeShortcut.defined) {
        m_nativeShortcut = {};
        return true;
    }
    m_nativeShortcut = nativeShortcut;
    return autoRegister ? HotkeyRegistry::attachHotkey(this) : true;
}

bool GlobalHotkey::setRegistered(bool registered)
{
    if (m_registered == registered)
        return true;
    if (!registered)
        return HotkeyRegistry::detachHotkey(this);
    return m_nativeShortcut.defined && HotkeyRegistry::attachHotkey(this);
}
