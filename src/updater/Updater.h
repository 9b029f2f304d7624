#pragma once

// The updater's entry: shows its window, fetches the new program files, hands their replacement to the shell
// and starts the main program again. Returns 0.
int updaterMain(int argc, char **argv);
