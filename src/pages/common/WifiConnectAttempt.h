#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// A connect to a Wi-Fi instrument that the user asked for. The TCP link answers it with a connect code;
// a failure in answer to the connect is told, naming the instrument, while a link that was up and ends just
// returns the page to its connect button.
class WifiConnectAttempt
{
    Q_DECLARE_TR_FUNCTIONS(WifiConnectAttempt)

public:
    // instrument: the name the user knows it by; address: where the link connects, empty when the instrument
    // is no longer announced.
    void begin(const QString &instrument, const QString &address);
    // The link is closed on purpose: whatever it reports next is no answer to a connect.
    void cancel() { m_pending = false; }
    bool pending() const { return m_pending; }

    // A connect code of the link (0 connected, 1 failed, 2 closed by the peer). Gives the warning to show
    // when the code is the failure of the connect asked for; the caller shows it after the page's state.
    std::optional<QString> take(int code);

    static QString failedText(const QString &instrument, const QString &address);

private:
    QString m_instrument;
    QString m_address;
    bool m_pending = false;
};
