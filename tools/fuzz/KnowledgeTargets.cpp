#include "FuzzTarget.h"

#include "datafiles/FaultFiles.h"
#include "datafiles/PlainFiles.h"
#include "knowledge/ai/AnswerText.h"
#include "knowledge/crash/PanicAnalysis.h"

#include <QFile>

// What the repair-knowledge pages read: a phone's panic report, diagnosed against the sample set's fault codes,
// and the AI question page's answers with their circuit-tree blocks, streamed in pieces.
namespace {

// The sample set's fault codes, read once into the list the diagnosis looks through.
void loadFaultCodes()
{
    static const bool loaded = [] {
        for (const QByteArray &file : sampleFiles(QStringLiteral("KOLBDC2MM4.jar"))) {
            QFile out(dataFolderPath() + QStringLiteral("/KOLBDC2MM4.jar"));
            if (out.open(QIODevice::WriteOnly))
                out.write(file);
        }
        CKolFileRW::uncompressKolBreakDownCode();
        return true;
    }();
    Q_UNUSED(loaded);
}

void panicAnalysis(QByteArrayView input)
{
    loadFaultCodes();
    const QString path = dataFolderPath() + QStringLiteral("/fuzz_panic.ips");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(input.data(), input.size());
    file.close();
    CrashRecord record;
    CKolFileRW::readPanicLog(path, record);
    PanicAnalysis::match(PanicAnalysis::panicTextOf(record));
}

QList<QByteArray> panicSeeds()
{
    return sampleFiles(QStringLiteral("*.ips"));
}

// An answer in pieces as the page shows it, then the whole answer with its names made links.
void answerTrees(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    QStringList words;
    AnswerText::TreeStream stream;
    QString shown;
    for (QByteArrayView chunk : chunks(input))
        shown += stream.feed(QString::fromUtf8(chunk), words);
    shown += stream.finish();
    AnswerText::linkNames(shown, words);
    words.clear();
    AnswerText::linkNames(AnswerText::renderCircuitTree(text, words), words);
    AnswerText::circuitTree(text, words);
}

QList<QByteArray> answerTreeSeeds()
{
    const QByteArray marker = AnswerText::treeMarker().toUtf8();
    const QByteArray block = marker
        + R"({"matches":[{"signalRoot":"PP_VBUS","signalNode":["U2","C10","F1"]},{"signalRoot":"PP_BATT","signalNode":[]}]})"
        + marker;
    return {chunkedSeed("Check the rail first.\n" + block + "\nThen U2 and U20.", 9),
        chunkedSeed("Open block " + marker + R"({"matches":[)", 0)};
}

} // namespace

KLV_FUZZ_TARGET("panic-analysis", panicAnalysis, panicSeeds);
KLV_FUZZ_TARGET("ai-answer-trees", answerTrees, answerTreeSeeds);
