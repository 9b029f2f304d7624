#pragma once

#include "pages/common/TestPoints.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a detection on a bus expects and how the bus box's answer reads against it. The answer is
// "{RES:" and one digit per address 1 to 15 ("1": a device answered there); the expected pattern has "1" at
// the addresses of the bus's devices and "0" elsewhere, or "?" elsewhere when a device's address is not
// known (address 0).
namespace BusDetection {

inline constexpr int MaxDevices = 16;

// Nothing when the bus cannot be detected: fewer than 1 or more than 16 devices, or an address outside 0 to 15.
std::optional<QString> expectedReply(const QList<BusDevice> &devices);

// "00" to "0F".
QString addressLabel(int address);

struct Verdict
{
    enum Row { Unknown, Normal, Abnormal };
    bool fits = false; // false: the answer's length differs from the pattern's, and nothing was judged
    QStringList foundAddresses;
    QList<Row> rows; // per device, in the bus's order
    QStringList normalParts;
    QStringList abnormalParts;
    bool anyAbnormal() const { return !abnormalParts.isEmpty(); }
};

Verdict evaluate(const QString &answer, const QString &expected, const QList<BusDevice> &devices);

} // namespace BusDetection
