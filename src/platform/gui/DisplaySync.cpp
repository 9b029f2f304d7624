#include "platform/gui/DisplaySync.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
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

template<typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t wmStateAtom(xcb_connection_t *c)
{
    static const xcb_atom_t atom = [c] {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 8, "WM_STATE"), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}

// The window manager puts WM_STATE on each window it manages and, once it has let go of one, removes it or
// sets its first field to the withdrawn state, 0.
bool managed(xcb_connection_t *c, xcb_window_t window, xcb_atom_t wmState)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 1), nullptr), &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    return *static_cast<const quint32 *>(xcb_get_property_value(reply.get())) != 0;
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
    const ReplyPtr<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(window->winId()), screen->root, 0, 0), nullptr),
        &std::free);
    if (!reply)
        return std::nullopt;
    // The toolkit counts in device-independent pixels.
    return QPoint(reply->dst_x, reply->dst_y) / window->devicePixelRatio();
}

bool waitUntilWithdrawn(const QWindow *window, int timeoutMs)
{
    xcb_connection_t *c = displayConnection();
    if (!c || !window || !window->handle())
        return true;
    const xcb_atom_t wmState = wmStateAtom(c);
    if (wmState == XCB_ATOM_NONE)
        return true;
    const auto id = xcb_window_t(window->winId());
    const QDeadlineTimer deadline(timeoutMs);
    while (managed(c, id, wmState)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

} // namespace Platform
