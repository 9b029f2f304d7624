#pragma once

#include <QString>
#include <QUrl>

namespace CKolFunction {

// One blocking GET into a file, within 30 s; a local event loop keeps the thread's events going meanwhile.
// The file is replaced only when the whole reply arrived: a failed download leaves the old file in place.
bool downloadFile(const QString &url, const QString &path, bool useProxy);

// A file of the programs' folder (folder may be empty): from the given address, else from the update
// content-delivery service when a version is given, else (and after failures) from the common-file address.
// The result is that of the last attempt.
bool downloadDataFile(const QString &url, const QString &folder, const QString &fileName, const QString &version);

// The common-file address of a file name, the name encoded as one path segment.
QUrl commonFileUrl(const QString &fileName);

} // namespace CKolFunction
