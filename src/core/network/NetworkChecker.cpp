/*
 * Probes the network with HEAD requests and signals after each reply whether the program may count
 * as online. The timer and start() both lead to checkInternet(), and the manager's finished signal
 * brings every reply to onResult(), so nothing here blocks.
 */
#include "core/network/NetworkChecker.h"

#include "core/LoginInfo.h"
#include "core/base/Deployment.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

NetworkChecker::NetworkChecker(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &NetworkChecker::checkInternet);
    connect(m_manager, &QNetworkAccessManager::finished, this, &NetworkChecker::onResult);
}

void NetworkChecker::start(int intervalMs)
{
    m_timer->start(intervalMs);
    checkInternet();
}

void NetworkChecker::checkInternet()
{
    QNetworkRequest request(Deployment::url(Deployment::Hosts::NetworkProbe, QStringLiteral("/")));
    request.setSslConfiguration(Deployment::tlsConfiguration());
    // Any answer of the site shows the way out is open; where it sends us does not matter.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_manager->head(request);
}

void NetworkChecker::onResult(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect such as 302 counts as online, since it is not followed; a reply without a status
    // reads as 0 and counts as offline.
    const bool online = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 399;
    const bool loggedIn = CKolFunction::loginInfo.isLogin;
    qDebug().noquote() << "抛出状态信号loginFlag=" << (loggedIn ? "true" : "false");
    qDebug().noquote() << "抛出状态信号online=" << (online ? "true" : "false");
    emit networkStatusChanged(online || !loggedIn);
    // The manager is still emitting its signal for this reply, so deletion waits for the event
    // loop.
    reply->deleteLater();
}
