#include "pages/chiptest/ChargePortStandards.h"

#include "core/ReferenceTables.h"
#include "datafiles/ReferencePackages.h"

const char *const ProtocolKeys[10]
    = {"VBUS_VOL", "CURRENT", "POWER", "D+_VOL", "D-_VOL", "CC1_VOL", "CC2_VOL", "PROT_TYPE", "MAX_VOL", "MAX_CUR"};

namespace {

// The pins whose standard the command carries: the key (the pin definition), the position of its value in
// the tester record, and the port types that use it.
struct CommandPin
{
    const char *key;
    int position;
    bool lightning;
    bool typeC;
};
constexpr CommandPin CommandPins[] = {
    {"ID0", 0, true, false},
    {"ID1", 1, true, false},
    {"CC1", 2, false, true},
    {"CC2", 3, false, true},
    {"SBU1", 4, false, true},
    {"SBU2", 5, false, true},
    {"RX1-", 6, false, true},
    {"RX1+", 7, false, true},
    {"RX2-", 8, false, true},
    {"RX2+", 9, false, true},
    {"TX1-", 10, false, true},
    {"TX1+", 11, false, true},
    {"TX2-", 12, false, true},
    {"TX2+", 13, false, true},
    {"D-", 14, false, true},
    {"L0n", 15, true, false},
    {"L1n", 16, true, false},
    {"D+", 17, false, true},
    {"L0p", 18, true, false},
    {"L1p", 19, true, false},
    {"VBUS", 20, true, true},
};
constexpr qsizetype RecordValues = 21;

} // namespace

QList<CdPinStandard> chargePortPinStandards()
{
    QList<CdPinStandard> standards;
    const qsizetype rows = std::min({g_chargePortSignalNamesZh.size(), g_chargePortSignalNamesEn.size(),
        g_chargePortPinNames.size(), g_chargePortPinNamesS.size()});
    for (qsizetype i = 0; i < rows; ++i)
        standards.append({g_chargePortSignalNamesZh[i], g_chargePortSignalNamesEn[i], g_chargePortPinNames[i],
            g_chargePortPinNamesS[i]});
    const QString other = QStringLiteral("other");
    standards.append({other, other, other, QStringLiteral("other_S")});
    return standards;
}

StandardsCommand standardsCommand(const QString &tolerancePercent, bool lightning, const FENNIKData *record)
{
    StandardsCommand command;
    command.portType = lightning ? QStringLiteral("lightning_resis") : QStringLiteral("typec_resis");
    command.realValues = record && record->items.size() == RecordValues;
    command.object.insert(QStringLiteral("errorrate"), tolerancePercent.toDouble() / 100);
    command.object.insert(QStringLiteral("type"), command.portType);
    for (const CommandPin &pin : CommandPins) {
        if (lightning ? !pin.lightning : !pin.typeC)
            continue;
        const QString key = QString::fromLatin1(pin.key);
        command.object.insert(key, command.realValues ? record->items[pin.position].segment : key);
    }
    return command;
}

QStringList protocolValues(const QJsonObject &report)
{
    QStringList values;
    for (const char *key : ProtocolKeys)
        values.append(report.value(QLatin1String(key)).toString());
    return values;
}
