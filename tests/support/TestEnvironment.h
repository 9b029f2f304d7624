#pragma once

#include <QString>

// Every test process runs with a fresh application folder and a fresh home, so that settings,
// data folders and user files never leak between tests or into the user's own.
namespace TestEnvironment {

// The temporary application folder of this process (what Platform::applicationFolder() returns).
QString applicationFolder();

// The temporary home of this process; HOME and the XDG folders point into it.
QString homeFolder();

// The source tree and the build tree, for fixtures and built programs.
QString sourceFolder();
QString binaryFolder();

// True when the process runs on a real X display (DISPLAY tests).
bool hasDisplay();

} // namespace TestEnvironment
