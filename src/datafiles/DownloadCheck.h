#pragma once

#include "core/network/FileTransfer.h"

#include <QByteArray>
#include <QString>

// What a downloaded data file must be before it replaces the copy in the data folder. A package must read as its
// reader will read it: descramble, inflate within its bound, carry its magic, trailer and required header key;
// the drawing-update history must inflate within its bound, the pin value file be a JSON array. Files of other kinds
// pass; the downloads keep their own floors for them.
namespace DownloadCheck {

// Why the new copy cannot serve; empty when it can.
QString problem(const QString &fileName, const QByteArray &bytes);

// The check that a download of that file runs: it refuses a copy with a problem and logs why, once in a run of
// the program for each damaged copy, however often the same copy comes back.
FileTransfer::ContentCheck forFile(const QString &fileName);

} // namespace DownloadCheck
