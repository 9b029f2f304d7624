#pragma once

// Starts the bus boxes' driver installer, "kolbus_drive.exe" in the data folder under the program folder, as a
// process of its own; nothing is learnt of its outcome. Nothing starts on the Mac edition.
void startBusDriverInstaller();
