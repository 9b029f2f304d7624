#pragma once

#include <QByteArray>
#include <QObject>
#include <QRandomGenerator>

#include <functional>

// What an instrument does wrong on purpose: replies cut into pieces that arrive one by one, bytes
// changed on the way, or no reply at all. Seeded, so that a failing run can be repeated.
struct Faults
{
    bool split = false;
    double garbleRate = 0; // the share of reply bytes replaced by random ones
    bool silent = false;
    quint32 seed = 1;
};

// Hands replies to the line, applying the faults; pieces of one reply keep their order and leave a few
// milliseconds apart, so that the program reads them separately.
class FaultyWriter : public QObject
{
    Q_OBJECT

public:
    using Sink = std::function<void(const QByteArray &)>;
    FaultyWriter(Sink sink, QObject *parent = nullptr);

    void setFaults(const Faults &faults);
    const Faults &faults() const { return m_faults; }
    void write(const QByteArray &bytes);

private:
    void drain();

    Sink m_sink;
    Faults m_faults;
    QRandomGenerator m_random;
    QList<QByteArray> m_pending;
    bool m_draining = false;
};
