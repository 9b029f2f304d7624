#pragma once

#include <QPoint>

#include <optional>

class QWindow;

namespace Platform {

// Waits until the display server has carried out every request this program has made, so that a window just
// hidden is gone from what a screen grab sees. Does nothing where there is no such server.
void syncWithDisplay();

// Where the display server has the window's top-left corner now, in screen coordinates. The toolkit's own idea
// can be stale: a window shown again is put into a new frame by the window manager, and a place reported while
// that frame was not yet placed stays believed. Nothing where there is no such server or window.
std::optional<QPoint> placeOnDisplay(const QWindow *window);

// Waits until the window manager has let go of a window just hidden, at most timeoutMs; true when it has, or
// where there is no such server or manager. A window mapped again before that is taken back with the states
// it had when it was hidden, maximised for one. The wait processes no events, so that nothing else can show
// the window meanwhile.
bool waitUntilWithdrawn(const QWindow *window, int timeoutMs = 1000);

} // namespace Platform
