#include "platform/gui/GlobalKeys.h"

#include <QGuiApplication>
#include <QHash>
#include <QList>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Platform::GlobalKeys {

namespace {

// Virtual keys and the X keysyms of the same keys. Letters, digits and the space are their own ASCII codes.
struct KeyRow
{
    quint32 virtualKey;
    xcb_keysym_t keysym;
};

constexpr KeyRow KeyTable[] = {
    {0x03, 0xff69}, // Cancel
    {0x08, 0xff08}, // BackSpace
    {0x09, 0xff09}, // Tab
    {0x0C, 0xff0b}, // Clear
    {0x0D, 0xff0d}, // Return
    {0x13, 0xff13}, // Pause
    {0x14, 0xffe5}, // Caps_Lock
    {0x1B, 0xff1b}, // Escape
    {0x1F, 0xff7e}, // Mode_switch
    {0x21, 0xff55}, // Prior
    {0x22, 0xff56}, // Next
    {0x23, 0xff57}, // End
    {0x24, 0xff50}, // Home
    {0x25, 0xff51}, // Left
    {0x26, 0xff52}, // Up
    {0x27, 0xff53}, // Right
    {0x28, 0xff54}, // Down
    {0x29, 0xff60}, // Select
    {0x2A, 0xff61}, // Print
    {0x2B, 0xff62}, // Execute
    {0x2D, 0xff63}, // Insert
    {0x2E, 0xffff}, // Delete
    {0x2F, 0xff6a}, // Help
    {0x5D, 0xff67}, // Menu
    {0x5F, 0x1008ff2f}, // XF86Sleep
    {0x6A, 0xffaa}, // KP_Multiply
    {0x6B, 0xffab}, // KP_Add
    {0x6D, 0xffad}, // KP_Subtract
    {0x6E, 0xffae}, // KP_Decimal
    {0x6F, 0xffaf}, // KP_Divide
    {0x90, 0xff7f}, // Num_Lock
    {0x91, 0xff14}, // Scroll_Lock
    {0x93, 0xff2c}, // Massyo
    {0x94, 0xff2b}, // Touroku
    {0xA7, 0x1008ff27}, // XF86Forward
    {0xA8, 0x1008ff29}, // XF86Refresh
    {0xA9, 0x1008ff28}, // XF86Stop
    {0xAA, 0x1008ff1b}, // XF86Search
    {0xAB, 0x1008ff30}, // XF86Favorites
    {0xAC, 0x1008ff18}, // XF86HomePage
    {0xAD, 0x1008ff12}, // XF86AudioMute
    {0xAE, 0x1008ff11}, // XF86AudioLowerVolume
    {0xAF, 0x1008ff13}, // XF86AudioRaiseVolume
    {0xB0, 0x1008ff17}, // XF86AudioNext
    {0xB1, 0x1008ff16}, // XF86AudioPrev
    {0xB2, 0x1008ff15}, // XF86AudioStop
    {0xB3, 0x1008ff14}, // XF86AudioPlay
    {0xB4, 0x1008ff19}, // XF86Mail
    {0xB5, 0x1008ff32}, // XF86AudioMedia
    {0xB6, 0x1008ff40}, // XF86Launch0
    {0xB7, 0x1008ff41}, // XF86Launch1
    {0xBA, ';'}, {0xBB, '='}, {0xBC, ','}, {0xBD, '-'}, {0xBE, '.'}, {0xBF, '/'}, {0xC0, '`'}, {0xDB, '['},
    {0xDC, '\\'}, {0xDD, ']'}, {0xDE, '\''}, {0xFA, 0x1008ff14}, // XF86AudioPlay
};

constexpr xcb_keysym_t NumLockKeysym = 0xff7f;
constexpr quint32 FirstFunctionKey = 0x70; // F1 to F24
constexpr xcb_keysym_t F1Keysym = 0xffbe;
constexpr quint32 FirstKeypadDigit = 0x60;
constexpr xcb_keysym_t KeypadZeroKeysym = 0xffb0;

std::optional<xcb_keysym_t> keysymOf(quint32 virtualKey)
{
    if (virtualKey == 0x20 || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return virtualKey - 'A' + 'a';
    if (virtualKey >= FirstFunctionKey && virtualKey < FirstFunctionKey + 24)
        return F1Keysym + (virtualKey - FirstFunctionKey);
    if (virtualKey >= FirstKeypadDigit && virtualKey < FirstKeypadDigit + 10)
        return KeypadZeroKeysym + (virtualKey - FirstKeypadDigit);
    for (const KeyRow &row : KeyTable) {
        if (row.virtualKey == virtualKey)
            return row.keysym;
    }
    return std::nullopt;
}

std::optional<quint32> virtualKeyOf(xcb_keysym_t keysym)
{
    if (keysym == 0x20 || (keysym >= '0' && keysym <= '9'))
        return keysym;
    if (keysym >= 'a' && keysym <= 'z')
        return keysym - 'a' + 'A';
    if (keysym >= 'A' && keysym <= 'Z')
        return keysym;
    for (const KeyRow &row : KeyTable) {
        if (row.keysym == keysym)
            return row.virtualKey;
    }
    return std::nullopt;
}

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

using KeySymbols = std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)>;

KeySymbols keySymbols(xcb_connection_t *c)
{
    return {xcb_key_symbols_alloc(c), &xcb_key_symbols_free};
}

QList<xcb_keycode_t> keycodesOf(xcb_connection_t *c, xcb_keysym_t keysym)
{
    QList<xcb_keycode_t> codes;
    const KeySymbols symbols = keySymbols(c);
    xcb_keycode_t *found = symbols ? xcb_key_symbols_get_keycode(symbols.get(), keysym) : nullptr;
    for (xcb_keycode_t *code = found; code && *code != XCB_NO_SYMBOL; ++code) {
        if (!codes.contains(*code))
            codes.append(*code);
    }
    std::free(found);
    return codes;
}

// The keys of each of the eight modifiers, by the modifier's bit.
std::array<QList<xcb_keycode_t>, 8> modifierKeys(xcb_connection_t *c)
{
    std::array<QList<xcb_keycode_t>, 8> keys;
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr), &std::free);
    if (reply) {
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply.get());
        const int perModifier = reply->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                if (const xcb_keycode_t code = codes[modifier * perModifier + i]; code != XCB_NO_SYMBOL)
                    keys[modifier].append(code);
            }
        }
    }
    return keys;
}

uint16_t numLockMask(xcb_connection_t *c, const std::array<QList<xcb_keycode_t>, 8> &modifiers)
{
    const QList<xcb_keycode_t> numLock = keycodesOf(c, NumLockKeysym);
    for (int modifier = 0; modifier < 8; ++modifier) {
        if (std::any_of(
                numLock.begin(), numLock.end(), [&](xcb_keycode_t code) { return modifiers[modifier].contains(code); }))
            return uint16_t(1 << modifier);
    }
    return XCB_MOD_MASK_2;
}

uint16_t modifierMask(quint32 flags)
{
    uint16_t mask = 0;
    if (flags & ShiftFlag)
        mask |= XCB_MOD_MASK_SHIFT;
    if (flags & ControlFlag)
        mask |= XCB_MOD_MASK_CONTROL;
    if (flags & AltFlag)
        mask |= XCB_MOD_MASK_1;
    if (flags & MetaFlag)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

struct Grab
{
    quint32 virtualKey;
    quint32 modifierFlags;
    QList<xcb_keycode_t> keycodes;
    uint16_t mask;
    uint16_t lockMasks[4];
    // The keys of the combination's modifiers: letting go of one of them ends the press too.
    QList<xcb_keycode_t> modifierKeycodes;
    // Repeats of a held key: a second press without a release, or a release and a press at the same moment.
    bool held = false;
    bool released = false;
    xcb_timestamp_t releasedAt = 0;
};

QHash<int, Grab> &grabs()
{
    static QHash<int, Grab> table;
    return table;
}

QString errorText(uint8_t code)
{
    switch (code) {
    case 10:
        return QStringLiteral("BadAccess: another program has taken this key combination");
    case 2:
        return QStringLiteral("BadValue: the key or modifiers are not valid");
    default:
        return QStringLiteral("X11 error %1").arg(code);
    }
}

void releaseKeys(xcb_connection_t *c, const Grab &grab)
{
    for (xcb_keycode_t code : grab.keycodes) {
        for (uint16_t lock : grab.lockMasks)
            xcb_ungrab_key(c, code, rootWindow(c), grab.mask | lock);
    }
    xcb_flush(c);
}

} // namespace

bool grab(int id, quint32 virtualKey, quint32 modifierFlags, QString *error)
{
    xcb_connection_t *c = connection();
    if (!c) {
        *error = QStringLiteral("global keys need an X11 display");
        return false;
    }
    const auto keysym = keysymOf(virtualKey);
    Grab grab {virtualKey, modifierFlags, keysym ? keycodesOf(c, *keysym) : QList<xcb_keycode_t>(),
        modifierMask(modifierFlags), {}, {}};
    if (grab.keycodes.isEmpty()) {
        *error = QStringLiteral("no key of the keyboard carries virtual key 0x%1").arg(virtualKey, 0, 16);
        return false;
    }
    const auto modifiers = modifierKeys(c);
    for (int modifier = 0; modifier < 8; ++modifier) {
        if (grab.mask & (1 << modifier))
            grab.modifierKeycodes += modifiers[modifier];
    }
    const uint16_t numLock = numLockMask(c, modifiers);
    const uint16_t locks[4] = {0, XCB_MOD_MASK_LOCK, numLock, uint16_t(XCB_MOD_MASK_LOCK | numLock)};
    std::copy(std::begin(locks), std::end(locks), grab.lockMasks);
    QList<xcb_void_cookie_t> cookies;
    for (xcb_keycode_t code : std::as_const(grab.keycodes)) {
        for (uint16_t lock : locks)
            cookies.append(xcb_grab_key_checked(
                c, 0, rootWindow(c), grab.mask | lock, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    uint8_t failure = 0;
    for (const xcb_void_cookie_t &cookie : std::as_const(cookies)) {
        if (xcb_generic_error_t *e = xcb_request_check(c, cookie)) {
            failure = failure ? failure : e->error_code;
            std::free(e);
        }
    }
    if (failure) {
        releaseKeys(c, grab);
        *error = errorText(failure);
        return false;
    }
    grabs().insert(id, grab);
    return true;
}

bool ungrab(int id, QString *error)
{
    const auto found = grabs().constFind(id);
    if (found == grabs().constEnd()) {
        *error = QStringLiteral("no grab has this identifier");
        return false;
    }
    if (xcb_connection_t *c = connection())
        releaseKeys(c, *found);
    grabs().erase(found);
    return true;
}

bool isDown(quint32 virtualKey)
{
    xcb_connection_t *c = connection();
    const auto keysym = keysymOf(virtualKey);
    if (!c || !keysym)
        return false;
    std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr), &std::free);
    if (!keymap)
        return false;
    for (xcb_keycode_t code : keycodesOf(c, *keysym)) {
        if (keymap->keys[code / 8] & (1 << (code % 8)))
            return true;
    }
    return false;
}

int virtualKeyForCharacter(char16_t character)
{
    xcb_connection_t *c = connection();
    if (!c)
        return -1;
    const xcb_keysym_t keysym = character < 0x100 ? xcb_keysym_t(character) : 0x01000000 | character;
    const QList<xcb_keycode_t> codes = keycodesOf(c, keysym);
    if (codes.isEmpty())
        return -1;
    const KeySymbols symbols = keySymbols(c);
    const auto key = virtualKeyOf(xcb_key_symbols_get_keysym(symbols.get(), codes.front(), 0));
    return key ? int(*key) : -1;
}

std::optional<KeyPress> pressedGrab(const QByteArray &eventType, void *message)
{
    if (eventType != "xcb_generic_event_t" || grabs().isEmpty())
        return std::nullopt;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t kind = event->response_type & ~0x80;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
        return std::nullopt;
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    if (kind == XCB_KEY_RELEASE) {
        // The key, or one of its modifiers, let go in either order: whatever the modifiers are by then, the
        // press has ended.
        for (Grab &grab : grabs()) {
            if (grab.held && (grab.keycodes.contains(key->detail) || grab.modifierKeycodes.contains(key->detail))) {
                grab.released = true;
                grab.releasedAt = key->time;
            }
        }
        return std::nullopt;
    }
    const uint16_t keyboardState = key->state & 0xff; // without the pointer buttons
    for (Grab &grab : grabs()) {
        const bool lockOnly = std::any_of(std::begin(grab.lockMasks), std::end(grab.lockMasks),
            [&](uint16_t lock) { return keyboardState == (grab.mask | lock); });
        if (!grab.keycodes.contains(key->detail) || !lockOnly)
            continue;
        const bool repeat = grab.held && (!grab.released || grab.releasedAt == key->time);
        grab.held = true;
        grab.released = false;
        if (repeat)
            return std::nullopt;
        return KeyPress {grab.virtualKey, grab.modifierFlags};
    }
    return std::nullopt;
}

} // namespace Platform::GlobalKeys
