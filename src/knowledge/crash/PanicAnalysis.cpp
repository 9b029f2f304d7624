#include "knowledge/crash/PanicAnalysis.h"

#include "core/ReferenceTables.h"
#include "core/TextUtils.h"
#include "datafiles/PanicMatching.h"

#include <QFile>

namespace PanicAnalysis {

namespace {

// A code of this id stands for every report that no code after it qualified for.
constexpr qint32 CatchAllCode = 767;
constexpr int BucketKeyLength = 10;
constexpr int ShortPanicText = 50;

} // namespace

PanicText panicTextOf(QString content)
{
    content.remove(QStringLiteral("\\\""));
    PanicText panic;
    const qsizetype g = content.indexOf(QLatin1String("panicString"));
    const qsizetype h = g < 0 ? -1 : content.indexOf(u':', g);
    const qsizetype i = h < 0 ? -1 : content.indexOf(u':', h + 1);
    if (i >= 0) {
        qsizetype k = content.indexOf(u'"', i);
        if (k < 0)
            k = content.size() - 1;
        panic.text = content.mid(h, k - h).left(MaxPanicText);
    }
    const QString key = panic.text.size() >= ShortPanicText ? content.mid(i, BucketKeyLength) : panic.text;
    panic.bucket = CKolFunction::firstCharIndex(key.toLower());
    return panic;
}

PanicText readPanicText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return panicTextOf(QString::fromUtf8(file.readAll()));
}

Match match(const PanicText &panic)
{
    QString normalised = panic.text;
    CKolFunction::normalizeText(normalised);
    Match result;
    for (auto code = g_faultCodes.crbegin(); code != g_faultCodes.crend(); ++code) {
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
