#pragma once

#include "datafiles/FaultFiles.h"
#include "datafiles/PlainFiles.h"

#include <QString>

// The diagnosis of a phone's panic report: its panic text, and the fault code or built-in diagnosis it matches.
namespace PanicAnalysis {

struct PanicText
{
    QString text; // from the colon after "panicString", as the report writes it, at most 500 characters
    int bucket = -1; // the first-character bucket that narrows the codes; -1 for a report that cannot be read
};

// The raw panic text of a report as the report reader found it.
PanicText panicTextOf(const CrashRecord &record);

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
