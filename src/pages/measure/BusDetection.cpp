#include "pages/measure/BusDetection.h"

namespace BusDetection {

std::optional<QString> expectedReply(const QList<BusDevice> &devices)
{
    if (devices.isEmpty() || devices.size() > MaxDevices)
        return std::nullopt;
    bool unknown = false;
    for (const BusDevice &device : devices) {
        if (device.address < 0 || device.address > 15)
            return std::nullopt;
        unknown = unknown || device.address == 0;
    }
    QString pattern
        = QStringLiteral("{RES:") + QString(15, unknown ? QLatin1Char('?') : QLatin1Char('0')) + QLatin1Char('}');
    for (const BusDevice &device : devices) {
        if (device.address != 0)
            pattern[4 + device.address] = QLatin1Char('1');
    }
    return pattern;
}

QString addressLabel(int address)
{
    return QStringLiteral("%1").arg(address, 2, 16, QLatin1Char('0')).toUpper();
}

Verdict evaluate(const QString &answer, const QString &expected, const QList<BusDevice> &devices)
{
    Verdict verdict;
    if (answer.size() != expected.size())
        return verdict;
    verdict.fits = true;
    for (qsizetype p = 5; p <= answer.size() - 2; ++p) {
        if (answer[p] == QLatin1Char('1') && expected[p] == QLatin1Char('1'))
            verdict.foundAddresses.append(addressLabel(int(p - 4)));
    }
    for (const BusDevice &device : devices) {
        if (device.address == 0) {
            verdict.rows.append(Verdict::Unknown);
            verdict.normalParts.append(device.part);
        } else if (verdict.foundAddresses.contains(addressLabel(device.address))) {
            verdict.rows.append(Verdict::Normal);
            verdict.normalParts.append(device.part);
        } else {
            verdict.rows.append(Verdict::Abnormal);
            verdict.abnormalParts.append(device.part);
        }
    }
    return verdict;
}

} // namespace BusDetection
