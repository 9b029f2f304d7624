#pragma once

#include <QString>

// Duru's one command-line argument: the standard base64 text (padded, no line breaks) of the UTF-8 bytes of a
// JSON object with "actionCmd", "curLan" and "picFilePath". The main program writes it to start Duru; Duru reads
// it. Duru exits with DuruExitCode.
struct DuruCommand
{
    // The mode numbers that Duru hands to its capture board.
    enum Mode { NoMode = 0, Painting = 1, Screenshot = 2 };

    QString actionCmd; // "painting" or "screenshot", case-sensitive; Duru refuses anything else
    int curLan = 0; // 1 Simplified Chinese, 3 Traditional Chinese, any other value English
    QString picFilePath; // screenshot mode: the image file Duru writes, its suffix choosing the format

    static DuruCommand painting(int curLan);
    static DuruCommand screenshot(int curLan, const QString &picFilePath);

    // Duru's language value for an interface language number: 1 gives 1, 2 gives 3, any other number 2.
    static int languageFor(int languageNumber);

    Mode mode() const;

    // The JSON is written indented, one key per line in alphabetical order; "picFilePath" only in screenshot mode.
    QString encode() const;

    // Never fails. Characters outside the base64 alphabet are skipped; bytes that are not a JSON object read as
    // an empty object; a missing or mistyped value reads as empty, "curLan" as 0 unless it is an integral number.
    // "picFilePath" is read only in screenshot mode.
    static DuruCommand decode(const QString &argument);

    // The argument Duru takes when it is started without one: painting mode in Simplified Chinese.
    static QString defaultArgument();
};

enum DuruExitCode : int {
    DuruFinished = 0, // the screenshot was finished or cancelled, or painting mode was quit
    DuruRefused = -1, // no valid mode, or another Duru of the same mode runs
    DuruImageNotSaved = 2, // screenshot mode: the capture went to the clipboard, but its file could not be written
};

// Duru's exit code as the process that started it sees it: -1 reaches it as 255 where exit codes are bytes.
// Any other code, and a Duru that did not end by itself, is none of DuruExitCode's and stays as it is.
int duruExitCode(int processExitCode);
