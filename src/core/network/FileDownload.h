#pragma once

#include "core/network/FileTransfer.h"
#include "core/network/ZebUpgradeFile.h"

#include <QList>
#include <QString>
#include <QUrl>

// Blocking downloads of single files from the maker's services. Each waits in a local event loop on
// the calling thread (any thread that can run one), so the caller's own slots may run meanwhile.
// A file is replaced only by a whole new copy: whatever fails, the old file stays as it was.
namespace CKolFunction {

constexpr int DownloadTimeoutMs = 30000;

// One GET into one file, through the server proxy when useProxy is set and the proxy is on. True when
// the whole answer came without a network or HTTP error and was written. The time-out covers the
// whole transfer.
// A check refuses a new copy that arrived whole but does not hold what the file must; the old file then stays.
bool downloadFile(const QString &url, const QString &path, bool useProxy, int timeoutMs = DownloadTimeoutMs,
    const FileTransfer::ContentCheck &check = {});

// A file of the programs' folder (in folder when that is not empty): from url when given; else from
// the content-delivery service when a version is given; else, and after failures, from the
// common-file address, the only attempt that may use the proxy. The result is that of the last
// attempt. A file name that is not a plain name is refused. A copy that the check refuses counts as a failed
// attempt.
bool downloadDataFile(const QString &url, const QString &folder, const QString &fileName, const QString &version,
    const FileTransfer::ContentCheck &check = {});

// Each record's url into the data folder, one after the other; meant for the global thread pool.
void downloadFilesTask(QList<ZebUpgradeFile> files);

// The two addresses of a data file; a file name of "." or ".." has no common-file address.
QUrl contentDeliveryUrl(const QString &fileName, const QString &version);
QUrl commonFileUrl(const QString &fileName);

} // namespace CKolFunction
