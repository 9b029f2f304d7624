#pragma once

#include <QString>

namespace CKolFunction {

// Makes an existing regular file readable, writable and executable by its owner; other permissions stay as they
// are. The update check applies it to the companion programs' files.
void removeReadOnly(const QString &path);

} // namespace CKolFunction
