#include "bench/Bench.h"

#include "core/Preferences.h"
#include "pages/measure/PinTable.h"

#include <memory>

namespace {

// A part's table in which every fourth pin is on one net and the others on nets of their own.
std::unique_ptr<PinTable> partTable(int pins)
{
    QStringList names, references, nets;
    for (int i = 0; i < pins; ++i) {
        names << QString::number(i + 1);
        references << QStringLiteral("100");
        nets << (i % 4 == 0 ? QStringLiteral("PP_VDD_MAIN") : QStringLiteral("NET_%1").arg(i));
    }
    auto table = std::make_unique<PinTable>();
    table->fill(names, references, nets, false);
    return table;
}

// Values typed into a pin of the shared net, each spreading over it; each differs from the one before, so that
// every entry changes the cells.
void enterValues(PinTable &table, int &round)
{
    for (int entry = 0; entry < 20; ++entry)
        table.item(0, PinTable::ValueColumn)->setText(QString::number(100 + (++round % 2)));
}

double entryOn2000AgainstOn1000()
{
    const bool fill = g_sameNetworkAutoFill;
    g_sameNetworkAutoFill = true;
    const auto small = partTable(1000);
    const auto large = partTable(2000);
    int round = 0;
    // Timed in turns, so that a slower moment of the machine weighs on both.
    qint64 smallBest = std::numeric_limits<qint64>::max();
    qint64 largeBest = std::numeric_limits<qint64>::max();
    for (int turn = 0; turn < 5; ++turn) {
        smallBest = std::min(smallBest, bestOf(3, [&] { enterValues(*small, round); }));
        largeBest = std::min(largeBest, bestOf(3, [&] { enterValues(*large, round); }));
    }
    g_sameNetworkAutoFill = fill;
    return double(largeBest) / double(smallBest);
}

} // namespace

KLV_BENCHMARK("pin value with same-net fill, 2000 pins / 1000 pins", 2.5, entryOn2000AgainstOn1000);
