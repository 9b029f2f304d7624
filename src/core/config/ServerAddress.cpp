#include "core/config/ServerAddress.h"

#include <algorithm>

QList<ST_SERVER_ADDR_INFO> g_serverAddrList;
QMutex g_serverAddrMutex;

bool compareServerPriority(const ST_SERVER_ADDR_INFO &a, const ST_SERVER_ADDR_INFO &b)
{
    return a.priority < b.priority;
}

void sortServerAddrList(
    QList<ST_SERVER_ADDR_INFO> &list, bool (*less)(const ST_SERVER_ADDR_INFO &, const ST_SERVER_ADDR_INFO &))
{
    std::stable_sort(list.begin(), list.end(), less);
}
