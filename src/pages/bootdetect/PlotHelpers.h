#pragma once

#include "pages/bootdetect/Plot.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>

// A crosshair tracer with coordinate read-outs on graphs 0 and 1 of a plot, and up to three curves.
class KlvPlot : public QObject
{
    Q_OBJECT

public:
    struct Curve
    {
        QList<double> keys;
        QList<double> values;
    };

    explicit KlvPlot(QCustomPlot *plot, QObject *parent = nullptr);

    int selectedCurve = -1;
    Curve curves[3];

    bool tracerOn() const { return m_tracerMode; }
    QCPItemTracer *tracer(int i) const { return m_tracers[i]; }
    QCPItemText *label(int i) const { return m_labels[i]; }

public slots:
    void on_act_tracerToggled(bool checked);
    void myMouseMoveEvent(QMouseEvent *event);
    void rescaleAxes();
    void clearCurve();
    void clearCurve1(int xIndex);
    void clearAllCurves();

private:
    void setCurveData(int index);

    QCustomPlot *m_plot;
    bool m_tracerMode = false;
    QCPItemTracer *m_tracers[2] = {nullptr, nullptr};
    QCPItemText *m_labels[2] = {nullptr, nullptr};
    QCPRange m_keyRanges[2];
};

// Emits sendCtrlSignal every 10 ms on its own thread until stopped; paused ticks are not emitted.
class timerThread : public QThread
{
    Q_OBJECT

public:
    explicit timerThread(QObject *parent = nullptr);
    ~timerThread() override;

signals:
    void sendCtrlSignal();

public slots:
    void timerRun() { emit sendCtrlSignal(); }
    void start(QThread::Priority priority);
    void start() { start(QThread::InheritPriority); }
    void stop_th();
    void pause();
    void resume();

protected:
    void run() override;

private:
    std::atomic_bool m_paused {false};
    std::atomic_bool m_stopRequested {false};
    QTimer *m_timer = nullptr;
};

// Copies a step counter into the splash screen's progress bar on each timeout.
class ThreadGeneralProgress : public QThread
{
    Q_OBJECT

public:
    ThreadGeneralProgress(const int *counter, int total, QObject *parent = nullptr);

public slots:
    void onTimeout();

private:
    const int *m_counter;
    int m_total;
};

// Replays a capture's samples, one per tick of its timer, in the GUI thread that made it.
class ThreadCurrentPlayback : public QThread
{
    Q_OBJECT

public:
    ThreadCurrentPlayback(const QList<double> &times, const QList<double> &voltages, const QList<double> &currents,
        QObject *parent = nullptr);
    ~ThreadCurrentPlayback() override;

    void startTimer(int interval);
    void stopPlayback();
    bool playing() const { return m_playTimer->isActive(); }
    int position() const { return m_position; }
    int sampleTotal() const { return m_sampleTotal; }

signals:
    void CurrentPlaybackDataSignal(double timestamp, double dataV, double dataA);
    // The last sample was played.
    void played();

public slots:
    void onTimeout();

protected:
    void run() override { exec(); }

private:
    QList<double> m_timeList;
    QList<double> m_voltageList;
    QList<double> m_currentList;
    QTimer *m_playTimer;
    int m_sampleTotal = 0;
    int m_position = 0;
};
