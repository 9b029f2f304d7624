#pragma once

#include "datafiles/PartSpecs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The seven part types of the part search, once: what identifies a part of each type, the request keys of those
// values, and the result columns. The position of a type is the request's "deviceType" and the type of the local
// part-specification data.
namespace PartTypes {

enum class Units { Resistance, Capacitance, Voltage, Inductance, Current, Frequency, Power, Accuracy };
// The unit texts of a list; a request and a record carry a unit as its position in the list.
const QStringList &units(Units list);

// A value with a unit: the first row sends its unit as "resistanceType", the second as "ecType".
struct ValueCondition
{
    const char *label; // also the edit's prompt
    const char *emptyMessage;
    Units units;
    const char *presetUnit;
    const char *valueKey; // the request key, and the record field of the same name
    QString PartSpecInfo::*value;
};

// A value without a unit in the third row.
struct TextCondition
{
    const char *label;
    const char *emptyMessage;
    const char *key;
    QString PartSpecInfo::*value; // what a part chosen on the board fills in; null for the connector's pad count
};

enum class Column {
    Number,
    Model,
    Schematic,
    Resistance,
    Capacity,
    Voltage,
    Inductance,
    Current,
    Frequency,
    Accuracy,
    PadCount,
    Specs,
    Tolerance,
    Power,
    Designator,
    Source
};

struct PartType
{
    const char *name;
    QChar designatorLetter; // of the designators on the board; null for the chip, which takes the others
    std::optional<ValueCondition> first;
    std::optional<ValueCondition> second;
    std::optional<TextCondition> third;
    QList<Column> columns;
};

// The types in their order; the chip is the one a search starts with.
const QList<PartType> &partTypes();
inline constexpr int ChipType = OtherPart;
inline constexpr int ConnectorType = Connector;

// The type of a part by the first letter of its designator (case-sensitive).
int typeOfDesignator(const QString &designator);

// The header of a column, and its text for a record; a unit position outside its list shows the value alone.
QString header(Column column);
QString cellText(Column column, const PartSpecInfo &record);

// The texts of this namespace go through the part search page's translation.
QString translated(const char *text);

// The search pages' text boxes lie on the page's own background, with the theme's text colour.
QString searchBoxStyle();

} // namespace PartTypes
