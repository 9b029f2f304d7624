#pragma once

#include <QString>

// The platform name that the login and the sign-up send: the application name followed by "(Windows)", without
// spaces. The servers know the installations by this text, so it stays the same on every platform.
extern QString g_platformName;

namespace CKolFunction {

// Sets g_platformName from the application name; the entry point calls it once before the main window is built.
void initPlatformName();

// Makes an existing regular file readable, writable and executable by its owner; other permissions stay as they
// are. The update check applies it to the companion programs' files.
void removeReadOnly(const QString &path);

} // namespace CKolFunction
