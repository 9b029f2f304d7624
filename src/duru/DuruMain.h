#pragma once

// Duru's entry: decodes the one command-line argument, refuses a second Duru of the same mode, installs the
// interface language and runs the capture board. Returns the process's exit status (DuruExitCode).
int duruMain(int argc, char **argv);
