#pragma once

#include "datafiles/FaultFiles.h"

#include <QString>

// The diagnosis of a phone's panic report: its panic text, and the fault code or built-in diagnosis it matches.
namespace PanicAnalysis {

inline constexpr int MaxPanicText = 500;

struct PanicText
{
    QString text; // from the colon after "panicString", as the report writes it
    int bucket = -1; // the first-character bucket that narrows the codes; -1 for a report that cannot be read
};

// The panic text of a report's content, and of a report file.
PanicText panicTextOf(QString content);
PanicText readPanicText(const QString &path);

struct Match
{
    enum class Kind { Pending, Nothing, Code, Diagnosis };
    Kind kind = Kind::Pending;
    // The matched code itself: the list of codes is reordered by every prioritisation.
    BreakDownCode code;
    int diagnosis = -1; // the row of g_panicDiagnoses
};

// Matches a panic text against the fault codes in their current order (prioritised for the phone), from the
// last to the first, and then against the built-in diagnoses, whose patterns are tested as they are stored
// against the raw text and the normalised one.
Match match(const PanicText &panic);

} // namespace PanicAnalysis
