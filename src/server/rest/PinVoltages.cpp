#include "server/rest/PinVoltages.h"

QList<PinValueRecord> g_pinVoltages;
QMutex g_pinVoltagesLock;
