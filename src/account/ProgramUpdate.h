#pragma once

#include <QString>

// The hand-over to the updater when a log-in announced a newer program version.
namespace ProgramUpdate {

// What the log-in reply says of the updater, and where it goes.
struct Updater
{
    QString address;
    QString md5;
    QString path; // in the programs' folder, in place of g_updaterPath
};

// Read on the GUI thread, which owns the log-in state.
Updater announcedUpdater();

// Fetches the updater into its path and makes it executable; on any thread. Only a verified HTTPS address is
// taken; any other is passed over, and the common-file address serves instead. When the reply gives the
// updater's MD5 the file must match it; a copy that does not is not stored. False when no matching updater arrived.
bool fetchUpdater(const Updater &updater);

// Starts the updater detached with its one argument, g_upgradeParameter, handed over in a file that only the
// user may read (HandOver); false when it did not start.
bool startUpdater();

} // namespace ProgramUpdate
