#pragma once

#include "core/WifiList.h"
#include "pages/common/WiFiSetWork.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QThread;
class WIFIConnectDialog;
class WiFiWaitDialog;

// The Wi-Fi set-up of an instrument's radio module as a page runs it over the instrument's serial link:
// the Wi-Fi button asks the module for the networks it sees and lists them; the network the user picks,
// with its password, is joined by a WiFiSetWork on a thread of its own while a wait dialog turns; the
// module's answers update the list and the address. The page hands over the answers it gathers and sends
// what the set-up gives it.
class WifiSetup : public QObject
{
    Q_OBJECT

public:
    struct Link
    {
        std::function<bool()> connected;
        std::function<void(const QByteArray &)> send;
    };

    WifiSetup(QWidget *owner, Link link, QObject *parent = nullptr);
    // Closes the network dialog, stops a join under way and waits for its thread.
    ~WifiSetup() override;

    void setTiming(const WiFiSetWork::Timing &timing) { m_timing = timing; }
    QList<WIFI_INFO> networks() const { return m_networks; }
    WIFIConnectDialog *networkDialog() const { return m_networkDialog; }
    WiFiWaitDialog *waitDialog() const { return m_waitDialog; }
    bool joining() const { return m_thread != nullptr; }

    // The Wi-Fi button: warns when the link is down, else asks for the networks and shows them modally.
    void start();
    // One gathered answer of the module; false when it was refused.
    bool takeAnswer(const QByteArray &answer);
    // Joins that network.
    void handleWifiNamePsw(const WIFI_INFO &network);
    // The credentials frame of one attempt.
    void setWifi(const WIFI_INFO &network, int attempt);

signals:
    void joinEnded(bool success, const QString &message);

private:
    void ended(bool success, const QString &ending);
    // False, and the join stopped, once the instrument's link is down.
    bool stillLinked();

    QPointer<QWidget> m_owner;
    Link m_link;
    WiFiSetWork::Timing m_timing;
    QList<WIFI_INFO> m_networks;
    QPointer<WIFIConnectDialog> m_networkDialog;
    QPointer<WiFiWaitDialog> m_waitDialog;
    QThread *m_thread = nullptr;
    WiFiSetWork *m_worker = nullptr;
    bool m_linkLost = false;
};
