#include "pages/common/SharedPages.h"

#include "core/Edition.h"
#include "datafiles/DrawingInfo.h"

QString sharedLinkName(int drawingIndex, const char *module)
{
    const QString name = drawingIndex >= 0 && size_t(drawingIndex) < CKolFunction::nodeInfos.size()
        ? CKolFunction::getLanName(CKolFunction::nodeInfos[size_t(drawingIndex)].nameKey)
        : CKolFunction::getLanName(QString());
    return QStringLiteral("%1:%2").arg(name, QLatin1String(module));
}
