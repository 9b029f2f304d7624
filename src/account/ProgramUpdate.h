#pragma once

// The hand-over to the updater when a log-in announced a newer program version.
namespace ProgramUpdate {

// Fetches the updater that the log-in reply names into the programs' folder, in place of g_updaterPath,
// and makes it executable. Only a verified HTTPS address is taken; any other is passed over, and the
// common-file address serves instead. When the reply gives the updater's MD5 the file must match it; a file
// that does not is removed. False when no matching updater arrived.
bool fetchUpdater();

// Starts the updater detached with its one argument, g_upgradeParameter, handed over in a file that only the
// user may read (HandOver); false when it did not start.
bool startUpdater();

} // namespace ProgramUpdate
