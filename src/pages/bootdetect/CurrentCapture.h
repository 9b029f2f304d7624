#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One boot-current capture of a page: the samples with their times, the running sums and peak, the
// capture's start and last statistics time on a monotonic clock, and the statistics shown beside the plot.
// A replay puts the recorded samples back one by one; what was recorded stays apart from it, so that a
// save during or after a replay, and the next replay, see the capture as it was recorded.
class CurrentCapture
{
public:
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    struct Series
    {
        QList<double> times; // s, ascending
        QList<double> currents; // A
        QList<double> voltages; // V
        qint64 durationMs = 0; // from the first sample to the last statistics refresh or the stop
        double rate = 0; // samples per second as last shown
    };

    struct Statistics
    {
        double latestVoltage = 0;
        double latestCurrent = 0;
        double peakCurrent = 0;
        std::optional<double> averageVoltage; // unset: the labels keep their text
        std::optional<double> averageCurrent;
        std::optional<int> seconds; // unset on a span's statistics
        std::optional<int> rate; // "%1/s"; 0 while the capture is younger than 100 ms
        bool timeLimitReached = false;
    };

    CurrentCapture();
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // A new capture or replay: the series, sums and peak are emptied; the clock starts anew at the first
    // recorded sample. A capture start forgets the recording that replays used.
    void reset();
    void startCapture();
    void startReplay();
    // The capture or replay stopped now.
    void stop();

    // One parsed reading. With the gate on, a capture begins only with a current above the threshold (mA);
    // false when the reading was not taken. t is the sample's time in seconds.
    bool add(double voltage, double current, bool gate, int thresholdMa, double *t = nullptr);
    // One replayed sample: it joins the series, not the sums.
    void addReplayed(double time, double voltage, double current);

    // The statistics of the whole capture. While capturing, the last statistics time moves to now and a
    // capture longer than limitSeconds (none when 0) reports that its time is up.
    Statistics statistics(bool capturing, int limitSeconds);
    // The averages over a marked span, given in either order; none when nothing lies in it.
    std::optional<Statistics> spanStatistics(double a, double b) const;

    // What a save or a replay takes: the recording, or the live series when no replay has replaced it.
    Series recorded() const;
    bool replayed() const { return m_replay.has_value(); }

    const QList<double> &times() const { return m_times; }
    const QList<double> &currents() const { return m_currents; }
    const QList<double> &voltages() const { return m_voltages; }
    qint64 sampleCount() const { return m_count; }
    double sampleRate() const { return m_rate; }
    double lastSampleTime() const { return m_lastSampleTime; }

private:
    qint64 now() const { return m_clock(); }
    Series live() const;

    Clock m_clock;
    QList<double> m_times;
    QList<double> m_currents;
    QList<double> m_voltages;
    double m_sumCurrent = 0;
    double m_sumVoltage = 0;
    qint64 m_count = 0;
    double m_peak = 0;
    double m_latestVoltage = 0;
    double m_latestCurrent = 0;
    double m_lastSampleTime = 0;
    double m_rate = 0;
    std::optional<qint64> m_sampleZero; // when the first sample was taken
    std::optional<qint64> m_start; // capture start, reset at the first sample
    std::optional<qint64> m_lastStat;
    std::optional<Series> m_replay; // the capture that replays show
};

// The sample interval of a stored curve, in seconds: from its rate text when that names a rate above 0,
// else from its duration, else 0.0085.
double curveInterval(qsizetype samples, const QString &rateText, int intervalMs);

// The largest value of a series over a window that slides forward with the newest sample: what the value
// axes of a scrolling plot need after each chunk, without a walk over every point in view.
class WindowMaximum
{
public:
    void add(double time, double value);
    // The largest value at or after from; none when no sample is that new.
    std::optional<double> since(double from);
    void clear() { m_candidates.clear(); }

private:
    QList<std::pair<double, double>> m_candidates; // ascending times, descending values
    qsizetype m_first = 0;
};
