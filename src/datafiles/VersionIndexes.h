#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One data file's version, in the local index (what was downloaded) or the server's (what is offered).
struct FileVersionEntry
{
    QString name;
    QString version; // "1004": the file is not available
};

extern QList<FileVersionEntry> g_localFileVersions;
extern QList<FileVersionEntry> g_serverFileVersionIndex;
// The server's data-file names and their versions, position by position.
extern QStringList g_serverFileNames;
extern QStringList g_serverFileVersions;

namespace CKolFileRW {

// Writes g_localFileVersions to the local index, replacing the old one only when the new one is whole.
bool compressLocalFileVersion();
// Appends the local index's entries to g_localFileVersions (or to the list given); false for an index
// written before any login.
bool uncompressLocalFileVersion();
bool uncompressLocalFileVersion(QList<FileVersionEntry> &list);
// Brings the server index up to date and appends its entries to the list.
bool uncompressServerFileVersion(QList<FileVersionEntry> &list);
// Appends the entries of the server index at that path, as it stands.
bool readServerFileVersion(const QString &path, QList<FileVersionEntry> &list);

} // namespace CKolFileRW
