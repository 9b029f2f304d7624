#pragma once

#include <QString>

namespace Platform {

// The identifier of the storage volume that holds the file system's root: the volume GUID path on
// Windows, the file-system UUID on Linux; empty when there is none (a container's overlay, say).
QString rootVolumeIdentifier();

} // namespace Platform
