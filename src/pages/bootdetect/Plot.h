#pragma once

// The plotting library is linked as a shared library.
#ifndef QCUSTOMPLOT_USE_LIBRARY
#define QCUSTOMPLOT_USE_LIBRARY
#endif
#include <qcustomplot.h>
