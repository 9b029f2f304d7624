#include "platform/gui/DisplaySync.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t *displayConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

namespace Platform {

void syncWithDisplay()
{
    xcb_connection_t *c = displayConnection();
    if (!c)
        return;
    // A round trip: the reply comes only after every earlier request has been processed.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

std::optional<QPoint> placeOnDisplay(const QWindow *window)
{
    xcb_connection_t *c = displayConnection();
    if (!c || !window || !window->handle())
        return std::nullopt;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(window->winId()), screen->root, 0, 0), nullptr),
        &std::free);
    if (!reply)
        return std::nullopt;
    // The toolkit counts in device-independent pixels.
    return QPoint(reply->dst_x, reply->dst_y) / window->devicePixelRatio();
}

} // namespace Platform
