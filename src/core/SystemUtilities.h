#pragma once

namespace CKolFunction {

// Sets g_platformName, the platform that the login and the sign-up send: the application name followed by
// "(Windows)", without spaces. The servers know the installations by this text, so it is the same on every
// platform. The entry point calls it once before the main window is built.
void initPlatformName();

// Lays out the main window's board pane and function-area pane for g_funAreaShowMode.
void applyFunAreaShowMode();

} // namespace CKolFunction
