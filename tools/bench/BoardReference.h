#pragma once

#include <QtGlobal>

// The board view's reference frame R: a plain painter loop over the large benchmark board, in nanoseconds, measured
// anew at each call.
qint64 boardReferenceTime();
