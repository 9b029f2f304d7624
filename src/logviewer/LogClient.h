#pragma once

// LogClient's entry: one log window until the user closes it; returns the event loop's exit code.
int logClientMain(int argc, char **argv);
