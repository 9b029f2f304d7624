/*
 * Drives a curve plot and provides three timed helpers. KlvPlot shows a crosshair and a coordinate
 * label on the first two graphs while tracer mode is on, and clears curve buffers together with
 * the plotted data. timerThread emits a signal every 10 ms from its own event loop,
 * ThreadGeneralProgress turns a counter owned elsewhere into a splash screen percentage, and
 * ThreadCurrentPlayback hands out recorded samples one per timer tick.
 */
#include "pages/bootdetect/PlotHelpers.h"

#include "widgets/SplashScreen.h"

#include <QDebug>

KlvPlot::KlvPlot(QCustomPlot *plot, QObject *parent) : QObject(parent), m_plot(plot)
{ }

void KlvPlot::on_act_tracerToggled(bool checked)
{
    if (!checked) {
        qDebug() << "act_tracer is off !";
        m_tracerMode = false;
        for (int i = 0; i < 2; ++i) {
            if (m_tracers[i])
                m_tracers[i]->setVisible(false);
            if (m_labels[i])
                m_labels[i]->setVisible(false);
        }
        m_plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    qDebug() << "act_tracer is on!";
    m_tracerMode = true;
    for (int i = 0; i < 2; ++i) {
        auto *tracer = new QCPItemTracer(m_plot);
        tracer->setStyle(QCPItemTracer::tsCrosshair);
        tracer->setPen(QPen(Qt::DashLine));
        tracer->setBrush(QBrush(Qt::red));
        tracer->setSize(10);
        tracer->setInterpolating(true);
        auto *label = new QCPItemText(m_plot);
        label->setClipToAxisRect(false);
        label->setLayer(QStringLiteral("overlay"));
        label->setPen(QPen(i == 0 ? Qt::green : Qt::red));
        label->setFont(QFont(QStringLiteral("Microsoft YaHei"), 10));
        label->setPadding(QMargins(2, 2, 2, 2));
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->position->setType(QCPItemPosition::ptAxisRectRatio);
        label->position->setParentAnchor(tracer->position);
        m_tracers[i] = tracer;
        m_labels[i] = label;
    }
}

void KlvPlot::myMouseMoveEvent(QMouseEvent *event)
{
    // The toggle slot creates both tracers and labels when it turns the mode on, so the pointers
    // used below are set once this check passes.
    if (!m_tracerMode)
        return;
    const double x = m_plot->xAxis->pixelToCoord(event->position().x());
    for (int i = 0; i < 2; ++i) {
        QCPGraph *graph = m_plot->graph(i);
        bool found = false;
        m_keyRanges[i] = graph->getKeyRange(found, QCP::sdBoth);
        // Both ends are excluded: with keys from 0 to 10 the tracer shows at 9.99 and hides at 10.
        const bool inside = found && m_keyRanges[i].lower < x && x < m_keyRanges[i].upper;
        if (inside) {
            m_tracers[i]->setGraph(graph);
            m_tracers[i]->setGraphKey(x);
            // Setting the key does not move the tracer by itself; without this update the
            // coordinates read next would be stale.
            m_tracers[i]->updatePosition();
            const QPointF point = m_tracers[i]->position->coords();
            m_labels[i]->setText(QStringLiteral("x = %1\ny = %2")
                                     .arg(QString::number(point.x(), 'f', 3), QString::number(point.y(), 'f', 3)));
        }
        m_tracers[i]->setVisible(inside);
        m_labels[i]->setVisible(inside);
    }
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void KlvPlot::rescaleAxes()
{
    m_plot->graph(0)->rescaleAxes(false);
    // Passing true only lets the axes grow, so graph 0 stays in view: ranges of 0 to 5 and 0 to 3
    // stay at 0 to 5.
    m_plot->graph(1)->rescaleAxes(true);
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

void KlvPlot::setCurveData(int index)
{
    curves[index].keys.clear();
    curves[index].values.clear();
    if (index < m_plot->graphCount())
        m_plot->graph(index)->setData(QVector<double>(), QVector<double>());
}

void KlvPlot::clearCurve1(int xIndex)
{
    if (xIndex == -1)
        qDebug() << "未选中曲线！";
    else if (xIndex >= 0 && xIndex <= 2)
        setCurveData(xIndex);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void KlvPlot::clearCurve()
{
    if (selectedCurve == -1)
        qDebug() << "未选中曲线！";
    else if (selectedCurve == 0 || selectedCurve == 1)
        setCurveData(selectedCurve);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void KlvPlot::clearAllCurves()
{
    setCurveData(1);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

timerThread::timerThread(QObject *parent) : QThread(parent)
{ }

timerThread::~timerThread()
{
    stop_th();
}

void timerThread::start(QThread::Priority priority)
{
    QThread::start(priority);
}

void timerThread::run()
{
    qDebug() << "开始执行计时线程" << currentThreadId();
    // Created inside run(), the timer belongs to this thread and fires from exec() below. Pausing
    // only suppresses the signal; the timer keeps ticking.
    QTimer timer;
    timer.setInterval(10);
    m_timer = &timer;
    connect(&timer, &QTimer::timeout, [this, &timer] {
        if (!m_paused)
            emit sendCtrlSignal();
        if (m_stopRequested)
            timer.stop();
    });
    timer.start();
    exec();
    // The timer dies with this function, and the flags are reset so that a later start begins
    // unpaused.
    m_timer = nullptr;
    m_paused = false;
    m_stopRequested = false;
    qDebug() << "结束执行计时线程" << currentThreadId();
}

void timerThread::pause()
{
    if (isRunning())
        m_paused = true;
}

void timerThread::resume()
{
    if (isRunning())
        m_paused = false;
}

void timerThread::stop_th()
{
    if (!isRunning())
        return;
    m_stopRequested = true;
    // quit() ends exec() and wait() blocks until run() has returned, so this must be called from
    // another thread: a thread cannot wait for itself.
    quit();
    wait();
}

ThreadGeneralProgress::ThreadGeneralProgress(const int *counter, int total, QObject *parent)
    : QThread(parent), m_counter(counter), m_total(total)
{ }

void ThreadGeneralProgress::onTimeout()
{
    // With a count from 0 up, the comparison also keeps a total of 0 from being divided by. A
    // count of 30 out of 120 shows 25.
    if (*m_counter < m_total && g_splashScreen)
        g_splashScreen->setValue(*m_counter * 100 / m_total);
}

ThreadCurrentPlayback::ThreadCurrentPlayback(
    const QList<double> &times, const QList<double> &voltages, const QList<double> &currents, QObject *parent)
    : QThread(parent), m_playTimer(new QTimer(this))
{
    // The shortest list sets the sample count, so one position is valid in all three.
    for (qsizetype i = 0; i < currents.size() && i < times.size() && i < voltages.size(); ++i) {
        m_timeList.append(times[i]);
        m_voltageList.append(voltages[i]);
        m_currentList.append(currents[i]);
    }
    m_sampleTotal = int(m_currentList.size());
    // The timer is created in the constructing thread, so its ticks arrive there and not in run().
    connect(m_playTimer, &QTimer::timeout, this, &ThreadCurrentPlayback::onTimeout);
}

ThreadCurrentPlayback::~ThreadCurrentPlayback()
{
    m_playTimer->stop();
    quit();
    wait();
}

void ThreadCurrentPlayback::startTimer(int interval)
{
    m_playTimer->start(interval);
}

void ThreadCurrentPlayback::stopPlayback()
{
    // The position is kept, so a new startTimer goes on with the next sample.
    m_playTimer->stop();
}

void ThreadCurrentPlayback::onTimeout()
{
    // Three samples take four ticks: the first three emit data, the fourth stops the timer and
    // emits played.
    if (m_position < m_sampleTotal) {
        emit CurrentPlaybackDataSignal(m_timeList[m_position], m_voltageList[m_position], m_currentList[m_position]);
        ++m_position;
        return;
    }
    m_playTimer->stop();
    emit played();
}
