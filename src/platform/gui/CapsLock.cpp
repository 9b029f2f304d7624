#include "platform/gui/CapsLock.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace Platform {

bool isCapsLockOn()
{
    auto *app = qGuiApp;
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    // Caps Lock is the locked Lock modifier of the core keyboard's XKB state.
    XkbStateRec state {};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & LockMask) != 0;
}

} // namespace Platform
