#include "instruments/link/TransmitSignals.h"

#include <QCoreApplication>
#include <QMutex>

TransmitSignals *TransmitSignals::instance()
{
    static QMutex mutex;
    static TransmitSignals *hub = nullptr;
    QMutexLocker lock(&mutex);
    if (!hub) {
        hub = new TransmitSignals;
        // It outlives whichever worker asked first.
        if (QCoreApplication::instance())
            hub->moveToThread(QCoreApplication::instance()->thread());
    }
    return hub;
}
