#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace Standin {

// A SOCKS5 proxy on 127.0.0.1: no authentication, CONNECT only, and only to loopback addresses.
// It counts what passes, so that a test can tell a request went through it.
class Socks5Proxy
{
public:
    Socks5Proxy();
    ~Socks5Proxy();
    Socks5Proxy(const Socks5Proxy &) = delete;
    Socks5Proxy &operator=(const Socks5Proxy &) = delete;

    bool start(QString *error = nullptr);
    void stop();
    quint16 port() const;

    int connectionCount() const; // connections accepted from clients
    QStringList targets() const; // "host:port" of every connection it opened on a client's behalf

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Standin
