#include "knowledge/PageSupport.h"

#include "boardview/items/PCBLayer.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "server/rest/CKolServer.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>

namespace Knowledge {

DrawingInfo *drawing(int drawingIndex)
{
    return drawingAt(drawingIndex);
}

InteractiveView *boardView(int drawingIndex)
{
    const DrawingInfo *entry = drawing(drawingIndex);
    return entry ? entry->view : nullptr;
}

QString modelName(int drawingIndex)
{
    const DrawingInfo *entry = drawing(drawingIndex);
    return entry ? entry->parentNameKey : QString();
}

QStringList partNames(int drawingIndex)
{
    const DrawingInfo *entry = drawing(drawingIndex);
    return entry ? entry->partNames : QStringList();
}

QStringList netNames(int drawingIndex)
{
    const DrawingInfo *entry = drawing(drawingIndex);
    return entry ? entry->netNames : QStringList();
}

void countUse(int type, const QString &feature, int drawingIndex, UsageName name)
{
    const DrawingInfo *entry = drawing(drawingIndex);
    if (!entry)
        return;
    UsageStatRecord record;
    record.tjType = type;
    record.tjNameM = feature;
    record.series = CKolFunction::getTopCategoryCode(entry->parentNameKey);
    record.model = entry->parentNameKey;
    record.pcbName = name == UsageName::DrawingName ? entry->nameKey : entry->parentCode;
    CKolServer::sendUsageInBackground(record);
}

void appendParagraph(QTextEdit *view, const QString &text)
{
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    if (!view->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
}

bool isSpacePress(const QEvent *event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Space;
}

} // namespace Knowledge
