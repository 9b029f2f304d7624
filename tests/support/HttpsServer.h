#pragma once

#include <QByteArray>
#include <QString>

#include <httplib.h>

#include <memory>
#include <thread>

// A real HTTPS server on 127.0.0.1 with a certificate authority made for this process alone.
// Register routes on server(), then start(); trust() makes the programs' side accept it through the
// deployment settings (call Deployment::reload() after it).
class HttpsServer
{
public:
    HttpsServer();
    ~HttpsServer();

    httplib::Server &server() { return *m_server; }
    void start();
    void stop();

    quint16 port() const { return m_port; }
    QString baseUrl() const;
    QByteArray caPem() const { return m_caPem; }

    // Writes the authority beside the programs and a deployment.ini that names it, followed by the
    // further lines given (hosts and so on).
    void trust(const QByteArray &furtherIni = {}) const;

private:
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    QByteArray m_caPem;
    quint16 m_port = 0;
};
