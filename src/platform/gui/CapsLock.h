#pragma once

namespace Platform {

// Whether Caps Lock is locked on the keyboard of the display that the application runs on; false where the
// platform has no keyboard state to ask (offscreen).
bool isCapsLockOn();

} // namespace Platform
