#pragma once

#include <QList>
#include <QMutex>
#include <QString>

// One way of reaching the instrument configuration service: directly, or through a SOCKS5 proxy.
struct ST_SERVER_ADDR_INFO
{
    QString name;
    int direct = 0; // non-zero: no proxy
    QString extraText1;
    QString extraText2;
    QString host;
    quint16 port = 0;
    qint32 pingMs = -1; // -1 until a time is known
    qint32 priority = 0; // smaller first
};

// The connection choices, built by the station window; the first after sorting is used. Whoever
// sorts, writes or reads the table holds g_serverAddrMutex.
extern QList<ST_SERVER_ADDR_INFO> g_serverAddrList;
extern QMutex g_serverAddrMutex;

bool compareServerPriority(const ST_SERVER_ADDR_INFO &a, const ST_SERVER_ADDR_INFO &b);
// Sorts in place; entries that compare equal keep their order.
void sortServerAddrList(QList<ST_SERVER_ADDR_INFO> &list,
    bool (*less)(const ST_SERVER_ADDR_INFO &, const ST_SERVER_ADDR_INFO &) = compareServerPriority);
