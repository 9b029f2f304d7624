/*
 * Converts doubles and JSON values to int, giving an empty optional instead of a wrong number.
 */
#include "core/text/JsonNumbers.h"

#include <QString>

#include <cmath>
#include <limits>

namespace CKolFunction {

std::optional<int> checkedInt(double value)
{
    // Both bounds are exact doubles; every value strictly between them cuts to an int.
    constexpr double Below = double(std::numeric_limits<int>::min()) - 1.0;
    // Above is 2147483648, so 2147483647.9 still passes and is cut to 2147483647.
    constexpr double Above = double(std::numeric_limits<int>::max()) + 1.0;
    if (!std::isfinite(value) || value <= Below || value >= Above)
        return std::nullopt;
    return int(value);
}

std::optional<int> jsonInt(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // A number with a fraction, such as 7.5, is refused here, not cut.
        if (std::trunc(number) != number)
            return std::nullopt;
        return checkedInt(number);
    }
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

} // namespace CKolFunction
