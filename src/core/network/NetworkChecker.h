#pragma once

#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Tells whether the Internet can be reached: at a fixed period a HEAD request goes to the probe site
// of the deployment settings, and every reply is signalled in the order the replies finish. While
// nobody is logged in the answer is always yes, so that the login page is never held back.
class NetworkChecker : public QObject
{
    Q_OBJECT

public:
    explicit NetworkChecker(QObject *parent = nullptr);

    // Probes at once, then every interval.
    void start(int intervalMs);

signals:
    void networkStatusChanged(bool isOnline);

public slots:
    void checkInternet();
    void onResult(QNetworkReply *reply);

private:
    QNetworkAccessManager *m_manager;
    QTimer *m_timer;
};
