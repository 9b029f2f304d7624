#pragma once

namespace Platform {

// Whether the desktop composites windows, so that what a window leaves transparent shows what lies beneath it.
// Asked once, the first time: on X11 whether a compositing manager holds the screen's selection; every other
// platform composites. Where it does not, a translucent window draws its see-through parts opaque.
bool desktopComposites();

// Asks again, as desktopComposites did its first time.
bool askDesktopComposites();

} // namespace Platform
