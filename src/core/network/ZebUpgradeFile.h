#pragma once

#include <QString>

// One file to fetch, as the data-file checks list them for the update-file dialog and the
// background download task.
struct ZebUpgradeFile
{
    // The file's name in its folder; also the name sent to the servers.
    QString fileName;
    // The target folder relative to the programs' folder; may be empty.
    QString folder;
    // The server's version, sent to the content-delivery service.
    QString version;
    qint32 number = 0;
    // The version of the copy on this machine.
    QString localVersion;
    QString note;
    // The file's own download address.
    QString url;
    bool wanted = true;
    // Download from url instead of the common-file address.
    bool useOwnUrl = false;
    bool extra = false;
};
