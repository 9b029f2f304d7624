#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One part specification, from a local package or the part-query service.
struct PartSpecInfo
{
    qint32 seriesIndex = 0; // package only: index of series in the text table
    qint32 modelIndex = 0; // package only: index of model in the text table
    qint32 userType = 0;
    QString series;
    QString model;
    QString deviceModel;
    QString deviceName;
    qint32 deviceType = 0;
    QString specs;
    QString errorValue;
    QString resistance;
    QString power;
    QString capacityValue;
    QString withstandVoltage;
    QString senseValue;
    QString current;
    QString dcr;
    QString rate;
    QString precisions;
    QString padNumberText;
    QString releaseYear;
    QString deviceIntroZh;
    QString deviceIntroEn;
    QString brand;
    qint32 padNumber = 0;
    qint32 schematicNumber = 0;
    qint32 ecType = 0;
    qint32 resistanceType = 0;
    bool fromService = false;
};

// Device types: the number in the package name and in deviceType.
enum PartDeviceType { Resistor = 0, Capacitor, Inductor, Connector, OtherPart, Diode, Crystal, PartDeviceTypeCount };

struct PartSpecTable
{
    QList<PartSpecInfo> records;
    QStringList texts;
};

extern std::array<PartSpecTable, PartDeviceTypeCount> g_partSpecTables;

namespace CKolFileRW {

bool uncompressKolPartSpecs(PartSpecTable &table, int deviceType);

} // namespace CKolFileRW
