#include "server/rest/ServerRecords.h"

#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"

UsageStatRecord usageOfDrawing(const DrawingInfo &drawing, int type, const QString &feature)
{
    UsageStatRecord record;
    record.tjType = type;
    record.tjNameM = feature;
    record.series = CKolFunction::getTopCategoryCode(drawing.parentNameKey);
    record.model = drawing.parentNameKey;
    record.pcbName = drawing.nameKey;
    return record;
}
