#pragma once

namespace Platform {

// Waits until the display server has carried out every request this program has made, so that a window just
// hidden is gone from what a screen grab sees. Does nothing where there is no such server.
void syncWithDisplay();

} // namespace Platform
