#pragma once

// Duru's entry: decodes the one command-line argument, refuses a second Duru of the same mode, installs the
// interface language and runs the capture board. Returns the process's exit status (DuruExitCode).
int duruMain(int argc, char **argv);

class QTranslator;

// Duru's texts for its language value (1 keeps the Simplified Chinese in which they are written, 3 is Traditional
// Chinese, anything else English, which also stands in for a Traditional Chinese file that does not load), and
// Qt's own texts in the same language.
void installTranslations(QTranslator &own, QTranslator &qt, int curLan);
