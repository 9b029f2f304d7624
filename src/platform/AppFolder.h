#pragma once

#include <QString>

namespace Platform {

// The folder that holds the programs; data, settings files and helper programs are found beside them.
QString applicationFolder();

// Points applicationFolder() elsewhere; used where the programs run from a private home.
void setApplicationFolder(const QString &folder);

// The file name of one of the system's programs on this platform ("Duru" becomes "Duru.exe" on Windows).
QString programFileName(const QString &baseName);

// The full path of a program beside this one.
QString programPath(const QString &baseName);

} // namespace Platform
