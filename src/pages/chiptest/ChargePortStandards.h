#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

struct FENNIKData;

// One pin standard of the charge-port tester, and one row of the page's pin table.
struct CdPinStandard
{
    QString chineseName;
    QString englishName;
    QString pinDefinition; // the short pin name of the table's second column
    QString reportKey; // the pass flag's key in a resistance report; "other_S" for a line without a standard
    bool passed = false;
    int circuitPosition = -1;

    bool hasStandard() const { return reportKey.compare(QLatin1String("other_S"), Qt::CaseInsensitive) != 0; }
};

// The 22 signals of the charge-port table in their order, then "other" for the lines without a standard.
QList<CdPinStandard> chargePortPinStandards();

// The command that gives the tester the standard resistances of a model: the tolerance ("errorrate", the
// tolerance box's percent as a fraction), the port type ("type") and one value per pin of that port type,
// the tester record's value when it has all 21 of them, else the key's own name.
struct StandardsCommand
{
    QJsonObject object;
    QString portType; // "lightning_resis" or "typec_resis"
    bool realValues = false;
};
StandardsCommand standardsCommand(const QString &tolerancePercent, bool lightning, const FENNIKData *record);

// The ten values of a protocol report in the order showProtocolAnalysis takes them; a value that is no JSON
// string reads empty.
QStringList protocolValues(const QJsonObject &report);
extern const char *const ProtocolKeys[10];
