#pragma once

// Starts the serial-converter driver installer of the data folder ("kolbus_drive.exe"), detached and without
// arguments, by its full path under the application folder, so that the working folder cannot choose what
// runs. Nothing happens for the platform "KOLdrawingMac". Whether it started is not looked at.
void startDriverInstaller();
