#pragma once

#include "boardview/items/FaultRemarkItem.h"
#include "boardview/view/InteractiveView.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/FaultRemark.h"

// A fault note on the part, shown through the view as a query's answer would be; the note, or null.
inline FaultRemarkItem *showPartNote(InteractiveView *view, int id, const QString &part, const QString &text)
{
    FaultRemark remark;
    remark.remarkId = id;
    remark.createAccount = QStringLiteral("li");
    remark.remarkType = FaultRemark::PartNote;
    remark.remarkObj = {part};
    remark.descCn = remark.descEn = text;
    view->updateFaultRemarks({remark});
    const DrawingInfo *d = view->drawing();
    return d && !d->faultRemarkItems.isEmpty() ? dynamic_cast<FaultRemarkItem *>(d->faultRemarkItems.last()) : nullptr;
}
