#include "platform/gui/DisplaySync.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace Platform {

void syncWithDisplay()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    // A round trip: the reply comes only after every earlier request has been processed.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace Platform
