#pragma once

#include <QString>

// Whether and through which SOCKS5 proxy the maker's services are reached. The server client
// rewrites it from the chosen server each time it is constructed; the downloads read it.
struct ServerProxyInfo
{
    bool enabled = false;
    QString host;
    quint16 port = 0;
    QString user;
    QString password;
};

extern ServerProxyInfo g_serverProxyInfo;

// A copy of g_serverProxyInfo and its replacement, under one guard: requests on other threads read it
// while a new server client rewrites it.
ServerProxyInfo serverProxy();
void setServerProxy(const ServerProxyInfo &proxy);
