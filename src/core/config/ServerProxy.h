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
