#pragma once

#include <QString>

// Small file and text helpers of the instrument code.

// Deletes every file under the folder and removes the folders that become empty; the folder itself stays.
void clearDirectory(const QString &path);

// True when a file or a folder of that name exists.
bool dirExists(const QString &path);

// The SHA-256 digest of the text's Latin-1 bytes, as upper-case hexadecimal.
QString sha256HexUpper(const QString &text);
