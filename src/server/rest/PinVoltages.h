#pragma once

#include "datafiles/ReferenceData.h"

#include <QList>
#include <QMutex>

// The pin voltages that users measured and uploaded, as the voltage batch leaves them; every access
// holds g_pinVoltagesLock.
extern QList<PinValueRecord> g_pinVoltages;
extern QMutex g_pinVoltagesLock;
