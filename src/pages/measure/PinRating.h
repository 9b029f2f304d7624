#pragma once

#include <QString>

#include <optional>

// How the resistance preview reads a pin's value and rates it against the pin's reference value. A value is
// a decimal text or "OL", a reading above the limit of 2000.
namespace PinRating {

inline constexpr double Limit = 2000;

enum class Status { None, Normal, Abnormal };

// The value a rating compares, from the text in a table: "OL" is above the limit. A filled-in value is read
// as a base-10 integer (0 when it is none), an edited one as a decimal truncated to an integer (0 when it is
// no number).
enum class Form { Fill, Edit };
double valueOf(const QString &text, Form form);

// The text that a meter's reading puts into the table: a resistance reading in kilo-ohms becomes whole ohms,
// its decimal truncated exactly; a voltage reading stays as it is. Above the limit, or too large for an
// integer, it is "OL"; a reading that is no number (other than "OL"), and a negative resistance, give nothing.
std::optional<QString> resistanceText(const QString &reading);
std::optional<QString> voltageText(const QString &reading);

// Empty reference: no status. 0 against "GND" (any letter case) and a value above the limit against "OL" are
// normal; otherwise the value must lie strictly within the error range (percent) around the integer
// reference.
Status rate(double value, const QString &reference, int errorRange);

QString statusText(Status status);

// A row that readings and the Return key pass over: an empty pad ("NC") while empty pads are skipped, a
// ground pad while ground pads are.
bool isSkippedNet(const QString &net);

} // namespace PinRating
