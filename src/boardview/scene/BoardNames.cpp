/*
 * Turns the indices of a pad record into names from the drawing's tables. An index outside the
 * part or pin table gives an empty name, so designator still returns its dot.
 */
#include "boardview/scene/BoardNames.h"

#include "core/TextUtils.h"
#include "datafiles/DrawingInfo.h"

namespace BoardNames {

QString entry(const QStringList &table, int index)
{
    return index >= 0 && index < table.size() ? table[index] : QString();
}

QString partName(const DrawingInfo &drawing, const PadRecord &record)
{
    return entry(drawing.partNames, record.partIndex);
}

QString pinName(const DrawingInfo &drawing, const PadRecord &record)
{
    return entry(drawing.pinNames, record.pinIndex);
}

QString netName(const DrawingInfo &drawing, const PadRecord &record)
{
    return drawing.netName(record.netIndex);
}

QString designator(const DrawingInfo &drawing, const PadRecord &record)
{
    // Both names are filled in by one arg call, so a "%2" inside a part name stays as it is.
    return QStringLiteral("%1.%2").arg(partName(drawing, record), pinName(drawing, record));
}

bool isGroundNet(const DrawingInfo &drawing, int netIndex)
{
    return netIndex >= 0 && netIndex < drawing.netNames.size() && CKolFunction::isGroundNet(drawing.netNames[netIndex]);
}

} // namespace BoardNames
