#pragma once

#include <QKeySequence>
#include <QObject>

// One desktop-wide key combination: activated is emitted whenever the user presses it, whichever program has the
// focus, and released once the key is let go. Hotkeys with the same combination share one registration with the
// desktop.
class GlobalHotkey : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool registered READ isRegistered WRITE setRegistered NOTIFY registeredChanged)
    Q_PROPERTY(QKeySequence shortcut READ shortcut WRITE setShortcut RESET resetShortcut)

public:
    // A combination in the desktop's own terms.
    struct NativeShortcut
    {
        NativeShortcut() = default;
        NativeShortcut(quint32 key, quint32 flags) : virtualKey(key), modifierFlags(flags), defined(true) { }
        bool operator==(const NativeShortcut &) const = default;

        quint32 virtualKey = 0;
        quint32 modifierFlags = 0;
        bool defined = false;
    };

    explicit GlobalHotkey(QObject *parent = nullptr);
    GlobalHotkey(const QKeySequence &shortcut, bool autoRegister, QObject *parent = nullptr);
    ~GlobalHotkey() override;

    bool isRegistered() const { return m_registered; }
    QKeySequence shortcut() const;
    NativeShortcut nativeShortcut() const { return m_nativeShortcut; }

public slots:
    bool setRegistered(bool registered);
    bool setShortcut(const QKeySequence &shortcut, bool autoRegister = false);
    bool setShortcut(Qt::Key keyCode, Qt::KeyboardModifiers modifiers, bool autoRegister = false);
    bool resetShortcut();
    bool setNativeShortcut(GlobalHotkey::NativeShortcut nativeShortcut, bool autoRegister = false);

signals:
    void activated();
    void released();
    void registeredChanged(bool registered);

private:
    friend class HotkeyRegistry;

    void clear();

    Qt::Key m_keyCode = Qt::Key_unknown;
    Qt::KeyboardModifiers m_modifiers;
    NativeShortcut m_nativeShortcut;
    bool m_registered = false;
};

Q_DECLARE_METATYPE(GlobalHotkey::NativeShortcut)

size_t qHash(const GlobalHotkey::NativeShortcut &shortcut, size_t seed = 0);
