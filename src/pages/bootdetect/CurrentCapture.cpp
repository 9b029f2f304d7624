/*
 * Collects timed voltage and current readings, keeps running sums and a peak, and derives
 * averages, rates and span figures from them. A capture runs through startCapture, add for each
 * reading, statistics for the refreshes and stop; a replay runs through startReplay and
 * addReplayed, which bypasses the sums. The difference between m_start and m_lastStat is the
 * duration, so whatever moves either one changes what live reports. curveInterval and
 * WindowMaximum stand apart from the capture and work on plotted series.
 */
#include "pages/bootdetect/CurrentCapture.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The timer starts within the first call, which therefore returns about 0; only the difference
// between two readings has a meaning.
qint64 monotonicNow()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

} // namespace

CurrentCapture::CurrentCapture() : m_clock(monotonicNow)
{ }

void CurrentCapture::reset()
{
    m_times.clear();
    m_currents.clear();
    m_voltages.clear();
    m_sumCurrent = 0;
    m_sumVoltage = 0;
    m_count = 0;
    m_peak = 0;
    m_lastSampleTime = 0;
    m_sampleZero.reset();
}

void CurrentCapture::startCapture()
{
    reset();
    m_replay.reset();
    m_rate = 0;
    m_start = now();
    m_lastStat.reset();
}

// The first replay copies the live series, and must do so before reset empties the lists. Later
// replays find the copy in place, until startCapture drops it.
void CurrentCapture::startReplay()
{
    // A replay shows what was recorded; a second replay shows it again from its start.
    if (!m_replay)
        m_replay = live();
    reset();
    m_start = now();
    m_lastStat.reset();
}

void CurrentCapture::stop()
{
    m_lastStat = now();
}

CurrentCapture::Series CurrentCapture::live() const
{
    Series series {m_times, m_currents, m_voltages, 0, m_rate};
    if (m_start && m_lastStat)
        series.durationMs = *m_lastStat - *m_start;
    return series;
}

CurrentCapture::Series CurrentCapture::recorded() const
{
    return m_replay ? *m_replay : live();
}

bool CurrentCapture::add(double voltage, double current, bool gate, int thresholdMa, double *t)
{
    // The gate applies to the first sample only: with a threshold of 5 mA, 0.004 A is refused and
    // 0.006 A opens the capture, after which lower currents are taken too.
    if (m_currents.isEmpty() && gate && !(current * 1000 > double(thresholdMa)))
        return false;
    // Time zero moves to the first accepted sample, so waiting at the gate counts neither in the
    // sample times nor in the duration.
    if (!m_sampleZero || m_currents.isEmpty()) {
        m_sampleZero = now();
        m_start = *m_sampleZero;
    }
    const double time = double(now() - *m_sampleZero) / 1000.0;
    m_lastSampleTime = time;
    m_sumCurrent += current;
    m_sumVoltage += voltage;
    ++m_count;
    m_peak = std::max(m_peak, current);
    m_times.append(time);
    m_currents.append(current);
    m_voltages.append(voltage);
    m_latestVoltage = voltage;
    m_latestCurrent = current;
    if (t)
        *t = time;
    return true;
}

void CurrentCapture::addReplayed(double time, double voltage, double current)
{
    m_times.append(time);
    m_currents.append(current);
    m_voltages.append(voltage);
    m_latestCurrent = current;
    m_latestVoltage = voltage;
    m_lastStat = now();
}

CurrentCapture::Statistics CurrentCapture::statistics(bool capturing, int limitSeconds)
{
    Statistics stats;
    stats.latestVoltage = m_latestVoltage;
    stats.latestCurrent = m_latestCurrent;
    stats.peakCurrent = m_peak;
    stats.averageVoltage = m_count < 1 ? 0.0 : m_sumVoltage / double(m_count);
    stats.averageCurrent = m_count < 1 ? 0.0 : m_sumCurrent / double(m_count);
    if (capturing)
        m_lastStat = now();
    // The optionals are tested for being set, not for their value, since 0 is a valid clock
    // reading.
    const qint64 elapsed = m_start && m_lastStat ? *m_lastStat - *m_start : 0;
    if (capturing && limitSeconds > 0 && elapsed > qint64(limitSeconds) * 1000)
        stats.timeLimitReached = true;
    stats.seconds = int(elapsed / 1000);
    // For example, 250 samples over 2500 ms give a rate of 100 and 2 whole seconds.
    if (elapsed > 100) {
        m_rate = double(m_count) / (double(elapsed) / 1000.0);
        stats.rate = int(m_rate);
    } else {
        stats.rate = 0;
    }
    return stats;
}

std::optional<CurrentCapture::Statistics> CurrentCapture::spanStatistics(double a, double b) const
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // The binary search relies on m_times being ascending; both ends of the span are inclusive.
    auto i = std::lower_bound(m_times.cbegin(), m_times.cend(), lo) - m_times.cbegin();
    double sumCurrent = 0;
    double sumVoltage = 0;
    qint64 k = 0;
    for (; i < m_times.size() && m_times[i] <= hi; ++i, ++k) {
        sumCurrent += m_currents[i];
        sumVoltage += m_voltages[i];
    }
    if (k == 0)
        return std::nullopt;
    Statistics stats;
    stats.latestVoltage = m_latestVoltage;
    stats.latestCurrent = m_latestCurrent;
    stats.peakCurrent = m_peak;
    stats.averageVoltage = sumVoltage / double(k);
    stats.averageCurrent = sumCurrent / double(k);
    return stats;
}

double curveInterval(qsizetype samples, const QString &rateText, int intervalMs)
{
    constexpr double Default = 0.0085;
    if (samples < 2)
        return Default;
    static const QRegularExpression Number(QStringLiteral("(-?\\d+(?:\\.\\d+)?)"));
    const QRegularExpressionMatch match = Number.match(rateText);
    if (match.hasMatch()) {
        const double rate = match.captured(1).toDouble();
        if (rate > 0)
            return 1.0 / rate;
    }
    // Samples enclose one gap fewer than their number: 2001 samples over 20000 ms lie 0.01 s
    // apart. The early return for fewer than two samples keeps the divisor above 0.
    if (intervalMs > 0)
        return double(intervalMs) / 1000.0 / double(samples - 1);
    return Default;
}

void WindowMaximum::add(double time, double value)
{
    // An older value that is no larger can never be the maximum again, as the newer one stays in
    // the window longer. Adding 3, 1, 2 leaves 3 and 2.
    while (m_candidates.size() > m_first && m_candidates.last().second <= value)
        m_candidates.removeLast();
    m_candidates.append({time, value});
}

std::optional<double> WindowMaximum::since(double from)
{
    // Skipped candidates do not come back, so successive calls must not pass an earlier from.
    while (m_first < m_candidates.size() && m_candidates[m_first].first < from)
        ++m_first;
    // The skipped front is removed in bulk, once it exceeds 1024 entries and half of the list,
    // rather than on each call.
    if (m_first > 1024 && m_first * 2 > m_candidates.size()) {
        m_candidates.remove(0, m_first);
        m_first = 0;
    }
    if (m_first >= m_candidates.size())
        return std::nullopt;
    return m_candidates[m_first].second;
}
