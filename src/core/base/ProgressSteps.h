#pragma once

#include <QtGlobal>

// A transfer's bytes on a progress bar, whose range is an int: above 2 GiB both counts are scaled down alike
// until the total fits, so that the bar stays true for any size.
struct ProgressSteps
{
    int value = 0;
    int maximum = 0; // 0 while the total is not known: the bar shows that it is busy

    static ProgressSteps of(qint64 received, qint64 total);
};
