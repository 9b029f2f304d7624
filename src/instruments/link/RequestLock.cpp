#include "instruments/link/RequestLock.h"

RequestLock g_requestLock;
