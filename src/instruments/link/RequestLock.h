#pragma once

#include <QMutex>
#include <QWaitCondition>

// Two locks of the instrument code, each with a condition to wait on: the first guards the model
// option list (g_deviceInfoList) while it is filled, saved or read; the second the serial handlers'
// own list.
struct RequestLock
{
    QMutex mutex1;
    QWaitCondition condition1;
    QMutex mutex2;
    QWaitCondition condition2;
};

extern RequestLock g_requestLock;
