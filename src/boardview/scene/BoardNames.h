#pragma once

#include "boardview/format/BoardFile.h"

#include <QString>
#include <QStringList>

struct DrawingInfo;

// The names a pad record points to. An index outside its table, read unchecked from the board
// file, names nothing; net indexes go through DrawingInfo::netName ("GND", "NC").
namespace BoardNames {

QString entry(const QStringList &table, int index);
QString partName(const DrawingInfo &drawing, const PadRecord &record);
QString pinName(const DrawingInfo &drawing, const PadRecord &record);
QString netName(const DrawingInfo &drawing, const PadRecord &record);
// "part.pin"
QString designator(const DrawingInfo &drawing, const PadRecord &record);
// A net of the name table that is a ground net ("GND", "GND1" to "GND9").
bool isGroundNet(const DrawingInfo &drawing, int netIndex);

} // namespace BoardNames
