/*
 * Checks the recording of current samples, their statistics and replay, then the curve interval,
 * the saving of curves and a sliding maximum. The capture tests move a clock by hand, so times and
 * limits come out exact without waiting. The saving tests need no clock: they build finished
 * series with evenly spaced samples and pass them straight to the saving code.
 */
#include "pages/bootdetect/CurrentCapture.h"
#include "pages/bootdetect/CurveList.h"

#include <gtest/gtest.h>

namespace {

// A capture on a clock the test moves.
struct Clocked
{
    Clocked()
    {
        // The lambda reads this object's own clock through its address, so a copied Clocked would
        // still follow the original's time.
        capture.setClock([this] { return now; });
    }
    void sample(double volts, double amps, qint64 afterMs = 10)
    {
        // The clock moves before the sample is added, so the first default sample lies at 1010 ms,
        // not 1000.
        now += afterMs;
        capture.add(volts, amps, false, 1);
    }

    qint64 now = 1000;
    CurrentCapture capture;
};

TEST(Capture, TheJumpGateHoldsTheStartUntilTheCurrentPassesTheThreshold)
{
    Clocked c;
    c.capture.startCapture();
    EXPECT_FALSE(c.capture.add(5, 0.0005, true, 1));
    EXPECT_FALSE(c.capture.add(5, 0.001, true, 1)); // not above 1 mA
    c.now += 500;
    double t = -1;
    EXPECT_TRUE(c.capture.add(5, 0.002, true, 1, &t));
    // Time counts from the first accepted sample: the 500 ms spent waiting at the gate are not
    // part of it.
    EXPECT_DOUBLE_EQ(t, 0);
    c.now += 250;
    EXPECT_TRUE(c.capture.add(5, 0.0, true, 1, &t)); // once started, nothing is gated
    EXPECT_DOUBLE_EQ(t, 0.25);
    EXPECT_TRUE(Clocked().capture.add(5, 0, false, 1));
}

TEST(Capture, StatisticsAverageTheWholeCaptureAndStopAtTheLimit)
{
    Clocked c;
    c.capture.startCapture();
    const CurrentCapture::Statistics empty = c.capture.statistics(true, 10);
    // Without samples the average is present and 0, not missing.
    EXPECT_EQ(empty.averageCurrent, 0.0);
    EXPECT_EQ(empty.rate, 0); // younger than 100 ms
    c.sample(5, 0.1);
    c.sample(4, 0.3);
    // The samples lie at 1010 and 1020 ms; this brings the clock to 11010.
    c.now += 9990;
    CurrentCapture::Statistics stats = c.capture.statistics(true, 10);
    EXPECT_FALSE(stats.timeLimitReached); // 10 000 ms after the first sample: not yet past the limit
    // Samples weigh the same whatever the time between them: (0.1 + 0.3) / 2 = 0.2 and (5 + 4) / 2
    // = 4.5.
    EXPECT_DOUBLE_EQ(*stats.averageCurrent, 0.2);
    EXPECT_DOUBLE_EQ(*stats.averageVoltage, 4.5);
    EXPECT_DOUBLE_EQ(stats.peakCurrent, 0.3);
    EXPECT_EQ(stats.seconds, 10);
    c.now += 1;
    EXPECT_TRUE(c.capture.statistics(true, 10).timeLimitReached);
    // With the first argument false the limit is not applied, though the time is past it.
    EXPECT_FALSE(c.capture.statistics(false, 10).timeLimitReached);
}

TEST(Capture, ASpanMarkedFromRightToLeftAveragesTheSameSamples)
{
    Clocked c;
    c.capture.startCapture();
    for (double amps : {0.1, 0.2, 0.3, 0.4})
        c.sample(5, amps, 1000);
    // Times 0, 1, 2, 3 s.
    const auto leftToRight = c.capture.spanStatistics(1, 2);
    const auto rightToLeft = c.capture.spanStatistics(2, 1);
    ASSERT_TRUE(leftToRight && rightToLeft);
    // Both ends belong to the span: the samples at 1 s and 2 s give (0.2 + 0.3) / 2 = 0.25.
    EXPECT_DOUBLE_EQ(*leftToRight->averageCurrent, 0.25);
    EXPECT_DOUBLE_EQ(*rightToLeft->averageCurrent, 0.25);
    // The last sample is at 3 s, so this span holds none and yields no statistics.
    EXPECT_FALSE(c.capture.spanStatistics(3.5, 9));
}

TEST(Capture, AReplayLeavesTheRecordingAsItWasForSavesAndFurtherReplays)
{
    Clocked c;
    c.capture.startCapture();
    for (int i = 0; i < 200; ++i)
        c.sample(5, 0.2, 100);
    c.capture.statistics(true, 0);
    c.capture.stop();
    const CurrentCapture::Series recorded = c.capture.recorded();
    // 200 samples have 199 gaps of 100 ms, hence 19900 ms; the rate divides the sample count, not
    // the gaps, by that time.
    EXPECT_EQ(recorded.durationMs, 19900);
    EXPECT_NEAR(recorded.rate, 200 / 19.9, 1e-9);

    c.capture.startReplay();
    c.capture.addReplayed(recorded.times[0], 5, 0.2);
    c.now += 5;
    c.capture.statistics(false, 0); // the replay's own statistics: no sums, a rate of 0
    EXPECT_EQ(c.capture.recorded().times.size(), 200);
    EXPECT_EQ(c.capture.recorded().durationMs, 19900);
    c.capture.startReplay(); // a second replay starts again from the whole recording
    EXPECT_EQ(c.capture.recorded().currents.size(), 200);
    c.capture.startCapture(); // a new capture forgets it
    EXPECT_TRUE(c.capture.recorded().currents.isEmpty());
}

TEST(CurveInterval, ComesFromTheRateThenTheDurationThenTheDefault)
{
    // One sample has no gap to measure, so the default is used even though a rate is given.
    EXPECT_DOUBLE_EQ(curveInterval(1, "100/s", 2000), 0.0085);
    EXPECT_DOUBLE_EQ(curveInterval(201, "100/s", 2000), 0.01);
    // 201 samples have 200 gaps: 2000 ms / 200 = 10 ms, or 0.01 s.
    EXPECT_DOUBLE_EQ(curveInterval(201, "", 2000), 0.01);
    // A rate of 0, or none, gives way to the duration, and without one to the default.
    EXPECT_DOUBLE_EQ(curveInterval(201, "0/s", 2000), 0.01);
    EXPECT_DOUBLE_EQ(curveInterval(201, "fast", 0), 0.0085);
}

CurrentCapture::Series series(int samples, qint64 durationMs, double rate)
{
    CurrentCapture::Series s;
    for (int i = 0; i < samples; ++i) {
        // The samples start at 0 and end one step before the duration: 2000 samples in 20000 ms
        // run from 0 to 19.99 s.
        s.times.append(i * double(durationMs) / 1000.0 / samples);
        s.currents.append(0.1 + i * 0.001);
        s.voltages.append(5);
    }
    s.durationMs = durationMs;
    s.rate = rate;
    return s;
}

TEST(CurveSaving, RefusesShortOrSlowCapturesAndEmptySpans)
{
    struct Case
    {
        int samples;
        qint64 durationMs;
        int accountType;
        const char *error; // empty: saved
    };
    // The rate passed in is 100 throughout, so the outcome turns on sample count, duration and
    // account type. 20000 ms is just long enough. 1680 samples in 20 s are 84 per second, which
    // account type 1 is refused and type 2 is allowed.
    const Case cases[] = {
        {2000, 19999, 0, "保存失败，采集时间低于20秒"},
        {2000, 20000, 0, ""},
        {1680, 20000, 1, "保存失败：设备采集频率有误，请确认设备固件版本是否升级到最新。"},
        {1680, 20000, 2, ""},
    };
    for (const Case &c : cases) {
        const CurveSave save = prepareCurveSave(series(c.samples, c.durationMs, 100), c.accountType, std::nullopt);
        EXPECT_EQ(save.error, QString::fromUtf8(c.error)) << c.samples << " in " << c.durationMs;
    }
    // The series ends at 19.99 s, so the span from 30 to 40 s selects nothing.
    const CurveSave outside = prepareCurveSave(series(2000, 20000, 100), 0, std::pair(30.0, 40.0));
    EXPECT_EQ(outside.error, QStringLiteral("保存失败，请重试"));
}

TEST(CurveSaving, ASpanKeepsItsSamplesWhicheverWayItWasMarked)
{
    const CurrentCapture::Series capture = series(2000, 20000, 100); // 10 ms apart
    for (const auto &span : {std::pair(1.0, 2.0), std::pair(2.0, 1.0)}) {
        const CurveSave save = prepareCurveSave(capture, 0, span);
        EXPECT_TRUE(save.error.isEmpty());
        EXPECT_EQ(save.samples.size(), 101); // both ends count
        // A sample stands for its whole 10 ms step: 101 samples make 1010 ms, as 2000 make 20000
        // below.
        EXPECT_EQ(save.intervalMs, 1010);
        EXPECT_EQ(save.rateText, QStringLiteral("100/s"));
    }
    const CurveSave whole = prepareCurveSave(capture, 0, std::nullopt);
    EXPECT_EQ(whole.samples.size(), 2000);
    EXPECT_EQ(whole.intervalMs, 20000);
}

TEST(CurveSaving, TheStoredNameDependsOnAccountSeriesModelAndName)
{
    // Equal inputs must give an equal name, so nothing like the time of saving may enter it.
    EXPECT_EQ(curveFileName(1, "08000001", "iPhone X", "不开机"), curveFileName(1, "08000001", "iPhone X", "不开机"));
    EXPECT_NE(curveFileName(1, "08000001", "iPhone X", "不开机"), curveFileName(2, "08000001", "iPhone X", "不开机"));
    EXPECT_EQ(curveFileName(0, "", "", "").size(), 32);
}

} // namespace

namespace {

TEST(WindowMaximum, FollowsTheLargestValueOfTheSlidingWindow)
{
    WindowMaximum maximum;
    EXPECT_FALSE(maximum.since(0));
    const double values[] = {0.1, 0.5, 0.2, 0.4, 0.3, 0.1};
    for (int t = 0; t < 6; ++t)
        maximum.add(t, values[t]);
    // since() takes in samples at or after the given time: from 2 on, the values 0.2, 0.4, 0.3 and
    // 0.1 remain and give 0.4.
    EXPECT_EQ(maximum.since(0), 0.5);
    EXPECT_EQ(maximum.since(1), 0.5);
    EXPECT_EQ(maximum.since(2), 0.4);
    EXPECT_EQ(maximum.since(4), 0.3);
    EXPECT_EQ(maximum.since(5.5), std::nullopt);
    // A window that has run empty must still accept new samples.
    maximum.add(6, 0.05);
    EXPECT_EQ(maximum.since(5.5), 0.05);
}

} // namespace
