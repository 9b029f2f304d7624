#pragma once

#include <QJsonValue>

#include <optional>

// Numbers from outside (a server, a station, a data file) become ints only when they fit: converting a double
// out of range is undefined, and a value that cannot be read is treated as a missing one by the callers.
namespace CKolFunction {

// A finite double within the range of int, cut towards zero.
std::optional<int> checkedInt(double value);

// A whole number within the range of int, from a JSON number or from a text that holds one and nothing else
// (surrounding spaces aside): "7" reads as 7. Nothing for any other value, a missing one included.
std::optional<int> jsonInt(const QJsonValue &value);

} // namespace CKolFunction
