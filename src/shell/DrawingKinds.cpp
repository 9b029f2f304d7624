/*
 * Sorts drawings by looking for marker texts inside their name keys, with letter case; the shared
 * markers come from CKolFunction and the exclusive ones from the deployment's settings.
 */
#include "shell/DrawingKinds.h"

#include "core/base/Deployment.h"
#include "server/updates/DataFileCheck.h"

namespace DrawingKinds {

bool isDocument(const QString &nameKey)
{
    for (const char *marker : {"_Layout", "block_diagram", "Fault_Diagram", "ncar_case", "maintenance_materials"}) {
        if (nameKey.contains(QLatin1String(marker)))
            return true;
    }
    // The last pair counts only together: "IDS_ISKARO_X_TYPE" is a document, "IDS_ISKARO_X" is
    // not.
    return CKolFunction::hasSharedDrawingMarker(nameKey)
        || (nameKey.contains(QLatin1String("IDS_ISKARO_")) && nameKey.contains(QLatin1String("_TYPE")));
}

bool isRepairCase(const QString &nameKey)
{
    return CKolFunction::hasSharedDrawingMarker(nameKey) || nameKey.contains(QLatin1String("maintenance_materials"));
}

bool mayOpenExclusive(const QString &nameKey, const QString &account)
{
    using namespace Deployment::Lists;
    const std::pair<Deployment::Setting, Deployment::Setting> groups[]
        = {{FirstExclusiveMarker, FirstExclusiveAccounts}, {SecondExclusiveMarker, SecondExclusiveAccounts}};
    for (const auto &[marker, accounts] : groups) {
        const QString text = Deployment::text(marker);
        // An unset marker must be skipped, because contains() is true for an empty text and would
        // shut unlisted accounts out of every drawing. A key holding both markers needs the
        // account in both lists.
        if (!text.isEmpty() && nameKey.contains(text) && !Deployment::listed(accounts, account))
            return false;
    }
    return true;
}

} // namespace DrawingKinds
