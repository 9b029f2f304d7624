/*
 * Finds what a panic text points to: the fault codes are tried first, from the end of their table,
 * then the diagnoses from the start of theirs.
 */
#include "knowledge/crash/PanicAnalysis.h"

#include "core/ReferenceTables.h"
#include "core/TextUtils.h"
#include "datafiles/PanicMatching.h"

namespace PanicAnalysis {

namespace {

// A code of this id stands for every report that no code after it qualified for.
constexpr qint32 CatchAllCode = 767;

} // namespace

PanicText panicTextOf(const CrashRecord &record)
{
    return {record.rawPanicText, record.rawPanicBucket};
}

Match match(const PanicText &panic)
{
    QString normalised = panic.text;
    CKolFunction::normalizeText(normalised);
    Match result;
    for (auto code = g_faultCodes.crbegin(); code != g_faultCodes.crend(); ++code) {
        // The catch-all ignores priority, bucket and text, so once reached it ends the search:
        // codes before it and the diagnoses are not tried.
        const bool qualifies = code->codeId == CatchAllCode
            || (code->priority >= 0 && code->bucket == panic.bucket && code->matches(normalised));
        if (qualifies) {
            result.kind = Match::Kind::Code;
            result.code = *code;
            return result;
        }
    }
    for (qsizetype j = 0; j < g_panicDiagnoses.size(); ++j) {
        const QString &pattern = g_panicDiagnoses.at(j).panicText;
        // Each text contains the empty pattern, so an entry without one must be skipped or it
        // would match every report.
        if (!pattern.isEmpty() && (panic.text.contains(pattern) || normalised.contains(pattern))) {
            result.kind = Match::Kind::Diagnosis;
            result.diagnosis = int(j);
            return result;
        }
    }
    result.kind = Match::Kind::Nothing;
    return result;
}

} // namespace PanicAnalysis
