#include "bench/Bench.h"

#include "core/Preferences.h"
#include "pages/measure/PinTable.h"

namespace {

// One value typed into a part's table with same-net fill: every fourth pin is on one net, the others on nets of
// their own, and the value lands on a pin of the shared net.
qint64 enterValue(int pins)
{
    QStringList names, references, nets;
    for (int i = 0; i < pins; ++i) {
        names << QString::number(i + 1);
        references << QStringLiteral("100");
        nets << (i % 4 == 0 ? QStringLiteral("PP_VDD_MAIN") : QStringLiteral("NET_%1").arg(i));
    }
    PinTable table;
    table.fill(names, references, nets, false);
    int round = 0;
    return bestOf(7, [&] {
        // A value other than the last one, so that every run changes the cells.
        table.item(0, PinTable::ValueColumn)->setText(QString::number(100 + (++round % 2)));
    });
}

double entryOn2000AgainstOn1000()
{
    const bool fill = g_sameNetworkAutoFill;
    g_sameNetworkAutoFill = true;
    const qint64 small = enterValue(1000);
    const qint64 large = enterValue(2000);
    g_sameNetworkAutoFill = fill;
    return double(large) / double(small);
}

} // namespace

KLV_BENCHMARK("pin value with same-net fill, 2000 pins / 1000 pins", 2.5, entryOn2000AgainstOn1000);
