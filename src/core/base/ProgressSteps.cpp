#include "core/base/ProgressSteps.h"

#include <algorithm>
#include <limits>

ProgressSteps ProgressSteps::of(qint64 received, qint64 total)
{
    if (total <= 0)
        return {};
    received = std::clamp<qint64>(received, 0, total);
    while (total > std::numeric_limits<int>::max()) {
        total >>= 10;
        received >>= 10;
    }
    return {int(received), int(total)};
}
