#pragma once

#include "core/WifiList.h"

#include <QByteArray>
#include <QObject>

#include <atomic>

// The address that an instrument's radio module reported last; empty while none is known. The pages'
// answer readers write it, the set-up worker empties and polls it, each under one lock.
namespace WifiModuleAddress {
QString get();
void set(const QString &address);
void clear();
// The module said it is on no network ("ip_lost"); cleared with the address.
void setNotJoined();
bool notJoined();
} // namespace WifiModuleAddress

// Makes an instrument's radio module join a network, on a thread of its own: per attempt it asks the page
// for the credentials frame, waits, sends the join, and then up to three times waits, asks for the address
// and waits for an answer. Four attempts (one for a network the module has saved); an address ends the run
// with success, a module that says it joined no network ends the attempt at once, the attempts running out
// with a time-out (or, when every attempt was refused so, with a word on the password), a stop request (seen
// within one step) with a cancel. The waits are parameters so that tests need not sit through them.
class WiFiSetWork : public QObject
{
    Q_OBJECT

public:
    struct Timing
    {
        int credentialsWaitMs = 10000; // after the credentials, before the join
        int queryWaitMs = 10000; // before each address query
        int answerWaitMs = 3000; // after each address query
        int stepMs = 100; // how often the stop flag is looked at
    };

    explicit WiFiSetWork(QObject *parent = nullptr);

    void setWifiInfo(const WIFI_INFO &network) { m_network = network; }
    void setTiming(const Timing &timing) { m_timing = timing; }

public slots:
    void doWork();
    // Safe from any thread.
    void requestStop() { m_stop = true; }

signals:
    void finished(bool success, const QString &message);
    // Attempt 1 to 4 begins: the page sends that attempt's credentials.
    void signal_setWifi(int attempt);
    // A ready line for the instrument's serial link.
    void signal_sendSerialData(const QByteArray &line);

private:
    // False when a stop was asked for meanwhile; ends early once the module has answered, when asked to.
    bool wait(int milliseconds, bool untilAnswered = false);

    WIFI_INFO m_network;
    Timing m_timing;
    std::atomic_bool m_stop {false};
};
