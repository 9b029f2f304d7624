#pragma once

// Starts the instruments' driver installer, "kolbus_drive.exe" in the data folder, detached and without
// arguments; false when it could not be started.
bool startDriverInstaller();
