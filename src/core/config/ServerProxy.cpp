#include "core/config/ServerProxy.h"

#include <QMutex>

ServerProxyInfo g_serverProxyInfo;

namespace {

QMutex g_serverProxyMutex;

} // namespace

ServerProxyInfo serverProxy()
{
    const QMutexLocker lock(&g_serverProxyMutex);
    return g_serverProxyInfo;
}

void setServerProxy(const ServerProxyInfo &proxy)
{
    const QMutexLocker lock(&g_serverProxyMutex);
    g_serverProxyInfo = proxy;
}
