#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Platform {

// Desktop-wide key grabs: a combination grabbed here reaches this program whichever program has the focus. Keys
// are named by the virtual-key numbers and modifier flags of the portable hotkey table, so that the code above this
// layer is the same on every desktop. On X11 a grab is made on the root window for every key that carries the
// key's symbol, also with Caps Lock and Num Lock on; elsewhere every grab fails.
namespace GlobalKeys {

inline constexpr quint32 AltFlag = 0x1;
inline constexpr quint32 ControlFlag = 0x2;
inline constexpr quint32 ShiftFlag = 0x4;
inline constexpr quint32 MetaFlag = 0x8;

struct KeyPress
{
    quint32 virtualKey;
    quint32 modifierFlags;
};

// Grabs a combination under an identifier of the caller's; error receives the desktop's reason on failure.
bool grab(int id, quint32 virtualKey, quint32 modifierFlags, QString *error);
bool ungrab(int id, QString *error);

// Whether a key with that virtual key is held down now.
bool isDown(quint32 virtualKey);

// The virtual key of the key that types the character in the current keyboard layout, its shift level dropped;
// -1 when no key types it.
int virtualKeyForCharacter(char16_t character);

// A grabbed combination that was pressed, from a native event of the application's event dispatcher. A key that
// is held down and repeats is reported once.
std::optional<KeyPress> pressedGrab(const QByteArray &eventType, void *message);

} // namespace GlobalKeys
} // namespace Platform
