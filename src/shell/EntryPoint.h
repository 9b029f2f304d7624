#pragma once

#include <QString>

// The main program, for the entry point of each edition: the application name decides the edition, the
// settings store and the single-instance key. Returns the process's exit code.
int runProgram(int argc, char **argv, const QString &applicationName);
