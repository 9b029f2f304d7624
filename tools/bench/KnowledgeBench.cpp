/*
 * Measures two pages on a generated board: how the time to stream an answer into the AI page grows
 * when its pieces double, and how long a search keystroke on the fault page takes relative to the
 * reference board time. Both get their drawing from largeBoardDrawing, which adds it to the shared
 * nodeInfos on the first call and only returns its index later.
 */
#include "bench/Bench.h"
#include "bench/BoardReference.h"

#include "datafiles/DrawingInfo.h"
#include "knowledge/ai/FunAreaAIQuestionAnswerPage.h"
#include "knowledge/notes/FunAreaFaultLocationPage.h"
#include "sample/set/BoardGenerator.h"

#include <QCoreApplication>

namespace {

// The names of the large board of the board view's benchmarks, as its labelling gives them to the drawing.
int largeBoardDrawing()
{
    static int index = -1;
    if (index >= 0)
        return index;
    const SampleBoard::Board board = SampleBoard::generate({5000}, QStringLiteral("BENCH5000"));
    DrawingInfo entry;
    entry.nameKey = QStringLiteral("BENCH5000");
    entry.parentNameKey = QStringLiteral("BENCH-MODEL");
    for (const SampleBoard::Part &part : board.parts)
        entry.partNames.append(part.name);
    entry.netNames = board.file.netNames;
    // Taken before the append, since the size now is the position the entry is about to get.
    entry.index = int(CKolFunction::nodeInfos.size());
    CKolFunction::nodeInfos.push_back(entry);
    index = entry.index;
    return index;
}

// An answer of that many pieces, each naming parts and nets of the board, and its end.
qint64 streamedAnswer(int pieces)
{
    const DrawingInfo &drawing = CKolFunction::nodeInfos[size_t(largeBoardDrawing())];
    return bestOf(3, [&] {
        FunAreaAIQuestionAnswerPage page;
        page.setIndex(drawing.index);
        for (int i = 0; i < pieces; ++i) {
            page.onReceivedChunk(QStringLiteral("检查 %1 与网络 %2 的供电，")
                                     .arg(drawing.partNames.at(i % drawing.partNames.size()),
                                         drawing.netNames.at(i % drawing.netNames.size())));
        }
        page.onReceivedChunk(QStringLiteral("[DONE]"));
    });
}

double answerOfTwiceThePieces()
{
    largeBoardDrawing();
    const qint64 once = streamedAnswer(1000);
    // Work in proportion to the pieces gives about 2; going over the whole answer again for each
    // piece would push the ratio towards 4.
    return double(streamedAnswer(2000)) / double(once);
}

double searchKeystroke()
{
    FunAreaFaultLocationPage page;
    page.setIndex(largeBoardDrawing());
    page.resize(555, 619);
    page.show();
    QCoreApplication::processEvents();
    // The first search sorts the names; later keystrokes only filter them.
    const auto edited = [&page](const QString &text) {
        // The slot is found by its name at run time, so renaming it would not stop this from
        // compiling. On the same thread the call finishes before invokeMethod returns.
        QMetaObject::invokeMethod(&page, "on_searchLineEdit_textEdited", Q_ARG(QString, text));
    };
    edited(QStringLiteral("c"));
    // Each text differs from the one before, including c1 after the first c and again after u when
    // the index wraps, so no run repeats the search just made.
    const QString typed[] = {QStringLiteral("c1"), QStringLiteral("c"), QStringLiteral("r2"), QStringLiteral("u")};
    int next = 0;
    const qint64 keystroke = bestOf(8, [&] {
        edited(typed[next++ % 4]);
        QCoreApplication::processEvents();
    });
    return double(keystroke) / double(boardReferenceTime());
}

} // namespace

KLV_BENCHMARK("AI answer of twice the pieces on the large board, against once", 2.5, answerOfTwiceThePieces);
KLV_BENCHMARK(
    "fault page search keystroke on the large board, against the board's reference frame", 0.5, searchKeystroke);
