#pragma once

#include "updater/UpdateFile.h"

#include <QList>
#include <QString>

namespace Updater {

// What the rename script does once the updater has ended: end the running main program, move each fetched copy
// over its file, start the main program again in its folder and delete itself. A file is moved over the old one,
// never deleted first, so that a move that fails leaves the old file, and at every moment the folder holds a
// program that starts.
struct ReplacementPlan
{
    struct Entry
    {
        QString path; // relative to the program folder; the copy is this and ".new"
        bool program = false; // made executable before it moves
    };

    QString programFolder; // absolute, forward slashes
    QString mainProgram; // its file name in the folder
    QList<Entry> entries;
    QString startArgument;
    QString scriptName;
};

ReplacementPlan replacementPlan(
    const QList<UpdateFile> &fetched, const QString &programFolder, const QString &startArgument);

// For the command shell of Windows: UTF-8 text, CR LF lines.
QString batchScript(const ReplacementPlan &plan);
// For a POSIX shell. It ends only the processes whose executable is this folder's main program.
QString shellScript(const ReplacementPlan &plan);

// Writes this platform's script into the program folder and hands it to the shell, detached. False when the
// script cannot be written or the shell does not start; no script is left then.
bool startReplacement(const ReplacementPlan &plan);

// Starts the folder's main program detached, in the updater's working folder; after a failed update with the
// reason, which the program shows.
bool startMainProgram(const QString &programFolder, const QString &startArgument, const QString &failure = {});

} // namespace Updater
