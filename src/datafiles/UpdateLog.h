#pragma once

#include <QList>
#include <QString>

struct UpdateLogEntry
{
    QString title; // with its brackets
    QString body;
};

namespace CKolFileRW {

// The drawing-update history in the language kind (0 English, 1 Chinese, other traditional Chinese); the local
// copy is deleted after reading, so that the next call fetches it again. On the GUI thread a missing copy is
// fetched in the background (PackageArrivals) and the call is false until it has arrived.
bool uncompressPcbUpdateLog(int languageKind, QList<UpdateLogEntry> &entries);

// The file name of that history in the data folder.
QString updateLogFileName(int languageKind);

// The entries of an inflated history.
QList<UpdateLogEntry> parseUpdateLog(const QByteArray &text);

} // namespace CKolFileRW
