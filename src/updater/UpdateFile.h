#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace Updater {

// One file to fetch.
struct UpdateFile
{
    // The name the server knows it by; it gives the installed name, the address and the size rule.
    QString fileName;
    // Below the program folder; empty: the folder itself; "Frameworks": the folder of that name beside it.
    QString folder;
    // Its own address; empty: the common-file download of the accounts service.
    QString url;
};

// A main program smaller than this is an error page, not a program.
inline constexpr qint64 MainProgramFloor = 1024 * 1024;
// No file of an update comes near this: a reply that announces more, or goes on past it, brings no program file.
inline constexpr qint64 FileCeiling = qint64(1) << 30;

// Every file of the phone edition's update, in the order in which they are fetched.
QList<UpdateFile> phoneEditionFiles();

// What this installation fetches: the libraries that the folder lacks (only where programs load them from
// beside themselves), then the data files and the main program.
QList<UpdateFile> downloadList(const QString &programFolder);

QUrl downloadUrl(const UpdateFile &file);

// Programs are named ".exe" on the server and installed under this platform's name for them.
bool isProgram(const UpdateFile &file);
QString installedName(const QString &fileName);
bool isMainProgram(const UpdateFile &file);
// The main program's file name in the program folder.
QString mainProgramFileName();

// Where the file is installed, relative to the program folder, with forward slashes.
QString relativePath(const UpdateFile &file);
QString targetPath(const UpdateFile &file, const QString &programFolder);

} // namespace Updater
