#include "core/config/ServerProxy.h"

ServerProxyInfo g_serverProxyInfo;
