/*
 * Drives the plot classes without showing a window: a test sets sizes and ranges, replots where it
 * needs pixel positions or ticks, then sends mouse events built by hand or reads items, labels and
 * colours back. The timer thread is tested apart from the plots, by counting its signals. The
 * settings test works on the application's default QSettings store, which it wipes first.
 */
#include "pages/bootdetect/PlotHelpers.h"
#include "pages/bootdetect/CustomPlotEx.h"
#include "widgets/Theme.h"

#include "support/Eventually.h"

#include <QMouseEvent>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

TEST(TimerThread, TicksUntilStoppedAndStartsAgain)
{
    timerThread timer;
    timer.stop_th(); // not running: returns at once
    std::atomic_int ticks = 0;
    // A direct connection counts on the thread that emits, so no event loop has to run here; that
    // is why ticks is atomic.
    QObject::connect(
        &timer, &timerThread::sendCtrlSignal, &timer, [&ticks] { ++ticks; }, Qt::DirectConnection);
    timer.start();
    ASSERT_EVENTUALLY(ticks > 3);
    timer.stop_th();
    EXPECT_FALSE(timer.isRunning());
    // Read only after the thread has ended, so any further ticks must come from the second start.
    const int stopped = ticks;
    timer.start();
    ASSERT_EVENTUALLY(ticks > stopped + 3);
}

TEST(KlvPlot, TheTracerShowsOnlyStrictlyInsideAGraphsKeys)
{
    QCustomPlot plot;
    plot.resize(400, 300);
    plot.addGraph();
    plot.addGraph();
    plot.graph(0)->setData({0, 1, 2}, {0, 1, 4});
    plot.graph(1)->setData({0, 1, 2}, {1, 1, 1});
    plot.xAxis->setRange(0, 2);
    plot.replot();
    KlvPlot tracer(&plot);
    tracer.on_act_tracerToggled(true);
    // The event carries a pixel, not a key, so the replot above has to come first to lay out the
    // axes.
    auto moveTo = [&](double key) {
        const QPointF at(plot.xAxis->coordToPixel(key), 100);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        tracer.myMouseMoveEvent(&move);
    };
    moveTo(1.5);
    EXPECT_TRUE(tracer.tracer(0)->visible());
    EXPECT_TRUE(tracer.label(0)->text().startsWith(QStringLiteral("x = 1.5")));
    // Key 2 is the last key of both graphs, and an end key no longer counts as inside.
    moveTo(2);
    EXPECT_FALSE(tracer.tracer(0)->visible());
    tracer.selectedCurve = 2;
    tracer.curves[2].keys = {1};
    tracer.clearCurve(); // the third curve is not cleared this way
    EXPECT_EQ(tracer.curves[2].keys.size(), 1);
    tracer.clearCurve1(2);
    EXPECT_TRUE(tracer.curves[2].keys.isEmpty());
}

TEST(PlotSettings, DefaultsAreStoredOnFirstUseAndColoursUnpackAsRedGreenBlue)
{
    // Has to come before the plot is built: the constructor stores the defaults, as the check
    // right after it shows.
    QSettings().clear();
    CustomPlotEx plot;
    EXPECT_EQ(QSettings().value(QStringLiteral("JumpCurrent")).toInt(), 1);
    QColor voltage, current, reference;
    int jump = 0;
    plot.plotSettingsValues(voltage, current, reference, jump);
    EXPECT_EQ(voltage, QColor(255, 255, 0));
    EXPECT_EQ(current, QColor(255, 0, 0));
    EXPECT_EQ(reference, QColor(0, 255, 0));
    EXPECT_EQ(CustomPlotEx::unpack(255), QColor(255, 0, 0));
    // Red is the lowest byte, so 1, 2, 3 packs to 1 + 512 + 196608 = 197121.
    EXPECT_EQ(CustomPlotEx::pack(QColor(1, 2, 3)), 1 + 2 * 256 + 3 * 65536);
}

TEST(PlotMarks, TwoRightClicksMarkASpanAndAThirdClearsIt)
{
    CustomPlotEx plot;
    plot.resize(600, 300);
    plot.replot();
    QList<bool> asked;
    QObject::connect(&plot, &CustomPlotEx::updatePlotStatDataSignal, [&asked](bool span) { asked.append(span); });
    auto rightClick = [&](double key) {
        const QPointF at(plot.xAxis->coordToPixel(key), 150);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&plot, &press);
    };
    rightClick(12);
    rightClick(4);
    double lo = 0, hi = 0;
    ASSERT_TRUE(plot.selectionRange(lo, hi));
    EXPECT_NEAR(lo, 12, 0.1); // in the order set; the page sorts them
    EXPECT_NEAR(hi, 4, 0.1);
    rightClick(8);
    EXPECT_FALSE(plot.selectionRange(lo, hi));
    // Three clicks give just two signals: true for the span set, then false for the span cleared.
    EXPECT_EQ(asked, (QList<bool> {true, false}));
}

} // namespace

TEST(KlvPlot, TheUnitCaptionsStandAboveTheTickLabels)
{
    CustomPlotEx plot;
    plot.resize(600, 300);
    plot.yAxis->setRange(0, 0.7);
    plot.yAxis2->setRange(0, 4);
    plot.replot();
    int captions = 0;
    for (int i = 0; i < plot.itemCount(); ++i) {
        auto *caption = qobject_cast<QCPItemText *>(plot.item(i));
        if (!caption || (caption->text() != "A" && caption->text() != "V"))
            continue;
        // Pixel y grows downwards, so standing above the axis rect means a bottom edge no greater
        // than the rect's top.
        ++captions;
        // The tick labels are drawn inside the axis rect and clipped to it.
        EXPECT_LE(caption->bottom->pixelPosition().y(), plot.axisRect()->top()) << caption->text().toStdString();
        EXPECT_GE(caption->top->pixelPosition().y(), 0) << "inside the plot";
    }
    EXPECT_EQ(captions, 2);
}

// The plot keeps its dark ground in both themes; every text on it reads there.
TEST(KlvPlot, EveryTextReadsOnTheDarkGround)
{
    CustomPlotEx plot;
    for (const QCPAxis *axis : {plot.xAxis, plot.yAxis, plot.yAxis2})
        EXPECT_GE(contrastRatio(axis->tickLabelColor(), CustomPlotEx::ground()), 4.5) << axis->axisType();
    int texts = 0;
    for (int i = 0; i < plot.itemCount(); ++i) {
        if (auto *text = qobject_cast<QCPItemText *>(plot.item(i))) {
            ++texts;
            EXPECT_GE(contrastRatio(text->color(), CustomPlotEx::ground()), 4.5) << text->text().toStdString();
        }
    }
    // Two captions and three legend names; a text added to the plot has to raise this count.
    EXPECT_EQ(texts, 5) << "the unit captions and the legend's names";
}

TEST(KlvPlot, LeavesOutTheTickLabelsTheAxisRectWouldCut)
{
    CustomPlotEx plot;
    plot.setViewport(QRect(0, 0, 600, 300));
    // Looks a label up by tick value. Adding 1 to both sides keeps qFuzzyCompare usable at 0,
    // where its relative tolerance fails. A tick whose label was left out gives an empty string,
    // while an absent tick gives "no tick", so the two cannot be confused.
    const auto label = [](const QCPAxis *axis, double tick) {
        const QVector<double> ticks = axis->tickVector();
        for (int i = 0; i < ticks.size(); ++i)
            if (qFuzzyCompare(ticks[i] + 1, tick + 1))
                return axis->tickVectorLabels().value(i).toStdString();
        return std::string("no tick");
    };
    // On the rect's edges the last time and the top current and voltage would stand half outside; once the
    // ranges leave room, the same ticks are labelled.
    const struct
    {
        double time, current, voltage;
        const char *lastTime, *topCurrent, *topVoltage;
    } cases[] = {{15, 0.8, 4, "", "", ""}, {16, 0.9, 4.5, "15", "0.8", "4"}};
    for (const auto &c : cases) {
        plot.xAxis->setRange(0, c.time);
        plot.yAxis->setRange(0, c.current);
        plot.yAxis2->setRange(0, c.voltage);
        // The replot, not setRange, works out the ticks and labels anew, so each case needs its
        // own.
        plot.replot();
        EXPECT_EQ(label(plot.xAxis, 15), c.lastTime) << c.time;
        EXPECT_EQ(label(plot.yAxis, 0.8), c.topCurrent) << c.current;
        EXPECT_EQ(label(plot.yAxis2, 4), c.topVoltage) << c.voltage;
    }
    // The ranges are still those of the second case here; ticks well inside them keep their
    // labels.
    EXPECT_EQ(label(plot.xAxis, 12.5), "12.5");
    EXPECT_EQ(label(plot.yAxis, 0.6), "0.6");
    EXPECT_EQ(label(plot.yAxis2, 3), "3");
}
