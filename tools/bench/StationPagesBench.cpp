/*
 * Drives two live instrument pages with synthetic records and measures whether a record costs more
 * once thousands have gone before it. Each curve function builds one page and a record, and hands
 * a feeding lambda to lateAgainstEarly, which times feed and event loop together and returns a
 * ratio. A page whose cost per record stays constant gives about 1.
 */
#include "bench/Bench.h"

#include "instruments/livepages/BRISKELSpecHeatingPage1.h"
#include "instruments/livepages/TARVOSKSpecPages.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>

namespace {

constexpr int Records = 20000;
constexpr int Measured = 1000;

// Feeds the page its records one by one, each followed by what the event loop does with it (the queued
// replot and the repaint), and returns the time of the last thousand against the first thousand.
template<typename Page, typename Feed> double lateAgainstEarly(Page &page, Feed feed)
{
    // The page must be visible, or no repaint would enter the timing; the first events run before
    // the clock starts.
    page.show();
    QCoreApplication::processEvents();
    qint64 early = 0, late = 0;
    for (int i = 0; i < Records; ++i) {
        QElapsedTimer timer;
        timer.start();
        feed(i);
        QCoreApplication::processEvents();
        const qint64 spent = timer.nsecsElapsed();
        // Both sums cover 1000 records, i from 0 to 999 and from 19000 to 19999, so their ratio is
        // also that of the mean costs.
        if (i < Measured)
            early += spent;
        else if (i >= Records - Measured)
            late += spent;
    }
    page.hide();
    return double(late) / double(early);
}

double hotAirCurve()
{
    BRISKELSpecHeatingPage1 page;
    page.resize(535, 361);
    ST_BRISKEL_TRANSFER_DATA data;
    data.workStatus = 1;
    data.heatMode = 1;
    data.setTemp = 350;
    data.setFanSpeed = 80;
    data.pageIndex = 2; // the curve screen
    return lateAgainstEarly(page, [&](int i) {
        // Swings between 310 and 350, so the curve keeps changing.
        data.realTimeTemp = 330 + int(20 * std::sin(i / 40.0));
        data.realTimeFanSpeed = 70 + i % 20;
        data.heatPercent = 30 + i % 50;
        // 460 records share a minute: record 459 still reads 10:00, record 460 reads 10:01, the
        // last 10:43.
        data.time = QStringLiteral("10:%1").arg(i / 460 % 60, 2, 10, QLatin1Char('0'));
        page.Deal_transfer_BRISKEL_heat_data(5, data);
    });
}

double supplyCurve()
{
    TARVOSKSpecPages page;
    page.resize(550, 368);
    ST_TARVOSK_TRANSFER_DATA data;
    ST_TARVOSK_DETAIL_DATA &d = data.detail;
    d.pageIndex = 1; // the DC output's curve
    d.dcOutputOn = 1;
    d.dcSetVoltage = QStringLiteral("4.200");
    d.dcSetCurrent = QStringLiteral("5.000");
    d.voltAxisMax = QStringLiteral("6");
    d.currentAxisMax = QStringLiteral("1.5");
    return lateAgainstEarly(page, [&](int i) {
        d.dcOutVoltage = QString::number(4 + 0.2 * std::sin(i / 30.0), 'f', 3);
        d.dcOutCurrent = QString::number(200 + 100 * std::sin(i / 17.0), 'f', 1) + QStringLiteral("mA");
        d.dcPower = QString::number(0.8 + 0.1 * std::sin(i / 11.0), 'f', 3);
        // Changes the focus every 200 records.
        d.pageFocus = (i / 200) % 2;
        page.Deal_transfer_TARVOSK_heat_data(5, data);
    });
}

} // namespace

KLV_BENCHMARK("hot-air page: the last thousand of 20000 curve records against the first", 1.2, hotAirCurve);
KLV_BENCHMARK("supply window: the last thousand of 20000 curve records against the first", 1.2, supplyCurve);
