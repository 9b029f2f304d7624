#pragma once

#include <QString>
#include <QStringList>

// The background refresh after a login, on the global thread pool: the version indexes, the
// server's versions of the program's data files, the edition's catalogue package, the part
// specifications, the pin resistances, and the other packages, notes, schedules and instrument
// firmware images. It builds its tables aside and hands them to the GUI thread, which swaps them in:
// the version indexes and the server's versions as soon as they are read, so that drawings open while
// the downloads go on, the part specifications at the end. A file that the program has already read
// takes effect at the next start.
namespace CKolFunction {

void updateDataFilesTask();

// Brings one file of the programs' folder up to date against the server's versions: by the version
// last downloaded (kept in the settings under the file name) when md5 is empty, else by the file's
// MD5. The lists are g_serverFileNames and g_serverFileVersions unless given.
void checkDataFileUpdate(const QString &fileName, const QString &folder, const QString &md5);
void checkDataFileUpdate(const QString &fileName, const QString &folder, const QString &md5,
    const QStringList &serverNames, const QStringList &serverVersions);

// How often the version request is tried before the task goes on without versions, and the pause
// before each further try.
void setVersionRequestPacing(int tries, int pauseMs);

} // namespace CKolFunction
