/*
 * Answers questions about a loaded board by walking its lists from the front, so where several
 * pads or parts match, the first in list order wins. The pad searches by pin and by net share one
 * template and differ only in the test they pass. releaseBoardData is the exception: it changes
 * the drawing.
 */
#include "boardview/scene/BoardQueries.h"

#include "boardview/items/BoardItems.h"
#include "boardview/scene/BoardNames.h"
#include "datafiles/DrawingInfo.h"

namespace {

// The conversion to int cuts off the fraction, so the place may be up to one unit off the true
// centre.
PadPlace placeOf(const TextPadItem *pad)
{
    const QPointF c = pad->boundingRect().center();
    return {int(c.x()), int(c.y()), pad->record()->nameSize};
}

template<typename Match> PadPlace firstPlainPad(const DrawingInfo &drawing, Match match)
{
    for (QGraphicsItem *item : drawing.padItems) {
        const TextPadItem *pad = TextPadItem::from(item);
        if (pad && BoardItemType::isPlainPad(pad->type()) && match(*pad->record()))
            return placeOf(pad);
    }
    return {};
}

} // namespace

namespace BoardQueries {

// Expects the table in descending order. With 10 entries and 5 parts b is 2, so the size is
// compared with entries 2, 4 and 6: one above entry 4 but not above entry 2 gives 1. parts must
// not be 0, and at least 4 keeps the last index inside the table.
int labelLevel(int size, const QList<int> &table, int parts)
{
    const qsizetype b = table.size() / parts;
    if (table.isEmpty())
        return 3;
    if (size > table[b])
        return 0;
    if (size > table[2 * b])
        return 1;
    if (size > table[3 * b])
        return 2;
    return 3;
}

PartItem *findPartRecord(const DrawingInfo &drawing, const QString &name)
{
    for (PartItem *part : drawing.partItems) {
        if (part->partName == name)
            return part;
    }
    return nullptr;
}

// Looks at pads of any type, unlike the two searches below, which accept plain pads only.
int partPadSize(const DrawingInfo &drawing, const QString &part)
{
    for (QGraphicsItem *item : drawing.padItems) {
        const TextPadItem *pad = TextPadItem::from(item);
        if (pad && BoardNames::partName(drawing, *pad->record()) == part)
            return pad->record()->nameSize;
    }
    return 0;
}

PadPlace padCentreByPin(const DrawingInfo &drawing, const QString &part, const QString &pin)
{
    return firstPlainPad(drawing, [&](const PadRecord &r) {
        return BoardNames::partName(drawing, r) == part && BoardNames::pinName(drawing, r) == pin;
    });
}

PadPlace padCentreByNet(const DrawingInfo &drawing, const QString &net)
{
    return firstPlainPad(drawing, [&](const PadRecord &r) { return netLabel(drawing, r.netIndex) == net; });
}

QString netLabel(const DrawingInfo &drawing, int netIndex)
{
    if (netIndex == GroundNet || netIndex == UnconnectedNet)
        return drawing.netName(netIndex);
    return BoardNames::entry(drawing.netNames, netIndex);
}

// The lists of item, record and layer pointers are only emptied; this loop-free clearing deletes
// none of what they point to. With sites empty, DataTaskForPCB::readFiles reads the site file
// again.
void releaseBoardData(DrawingInfo &drawing)
{
    drawing.faultRemarkItems.clear();
    drawing.faultRemarks.clear();
    drawing.sites.clear();
    drawing.partRects.clear();
    drawing.netRects.clear();
    drawing.deleteSignalChain();
    drawing.referenceList1.clear();
    drawing.referenceList2.clear();
    drawing.referenceList3.clear();
    drawing.highlightedItems.clear();
    drawing.partItems.clear();
    drawing.padItems.clear();
    drawing.partNames.clear();
    drawing.netNames.clear();
    drawing.pinNames.clear();
    drawing.padValueThresholdsA.clear();
    drawing.padValueThresholdsB.clear();
    for (QList<PadRecord *> *list : {&drawing.padRecords, &drawing.roundPadRecords, &drawing.gndRectPadRecords,
             &drawing.gndRoundPadRecords, &drawing.ncRectPadRecords, &drawing.ncRoundPadRecords})
        list->clear();
    for (QList<PCBLayer *> *list :
        {&drawing.padNameLayers, &drawing.valueLayersA, &drawing.valueLayersB, &drawing.netNameLayers})
        list->clear();
    drawing.selection.clear();
    drawing.boardWidth = 0;
    drawing.boardHeight = 0;
}

QRectF itemsRect(const QList<QGraphicsItem *> &items)
{
    QRectF united;
    bool any = false;
    for (const QGraphicsItem *item : items) {
        const int type = item ? item->type() : 0;
        if (!BoardItemType::isPlainPad(type) && type != BoardItemType::Part)
            continue;
        const QRectF r = item->sceneBoundingRect();
        // The first rectangle is taken as it is; uniting begins with the second.
        united = any ? united.united(r) : r;
        any = true;
    }
    return any ? united : QRectF();
}

} // namespace BoardQueries
