/*
 * Holds the pins of one part as table rows with net and value, sorts them and sends edited values
 * to the server. setData fills the rows and sortPins reorders them in place, handing out three
 * parallel lists. Values come back matched to the rows by position, so they must be in the order
 * of the last sort. savePinR also writes the stored values onto the pads.
 */
#include "boardview/scene/ResistanceAnalysisData.h"

#include "boardview/items/PCBLayer.h"
#include "boardview/items/PadItems.h"
#include "boardview/scene/BoardNames.h"
#include "boardview/view/InteractiveView.h"
#include "datafiles/DrawingInfo.h"
#include "server/rest/CKolServer.h"

#include <QGraphicsItem>
#include <QPointer>

#include <algorithm>

namespace {

struct Box
{
    int left, top, right, bottom;
};

Box boxOf(const QGraphicsItem *item)
{
    // A missing item counts as an empty box at the origin.
    const QRectF r = item ? item->boundingRect().normalized() : QRectF();
    return {int(r.left()), int(r.top()), int(r.right()), int(r.bottom())};
}

bool before(int order, const ResistanceAnalysisEntry &x, const ResistanceAnalysisEntry &y)
{
    const Box a = boxOf(x.item);
    const Box b = boxOf(y.item);
    switch (order) {
    case ResistanceAnalysisData::ByRows:
        // A pad wholly above the other comes first; if it is not wholly below either, the one
        // wholly to the left does. With bottom 10 against top 12 the first pad wins at once; with
        // bottom 15 left and right decide. Pads that overlap both ways have no order.
        return a.bottom < b.top || (b.bottom >= a.top && a.right < b.left);
    case ResistanceAnalysisData::ByColumns:
        return a.right < b.left || (b.right >= a.left && a.bottom < b.top);
    default:
        return x.sortKey < y.sortKey;
    }
}

// The row and column orders are not transitive for staggered pads, which a library sort may not be
// given; an insertion sort takes any order.
void insertionSort(QList<ResistanceAnalysisEntry> &entries, int order)
{
    for (qsizetype i = 1; i < entries.size(); ++i) {
        ResistanceAnalysisEntry moving = entries[i];
        qsizetype j = i;
        // Only a strict "before" moves an entry, so entries without an order between them stay as
        // they were.
        while (j > 0 && before(order, moving, entries[j - 1])) {
            entries[j] = entries[j - 1];
            --j;
        }
        entries[j] = std::move(moving);
    }
}

} // namespace

void ResistanceAnalysisData::setData(int index, const QString &part, const QList<QGraphicsItem *> &pads)
{
    drawingIndex = index;
    partName = part;
    // Cleared before the drawing is looked up, so an unknown drawing leaves an empty table and not
    // the last part's rows.
    entries.clear();
    items = pads;
    const DrawingInfo *drawing = drawingAt(index);
    if (!drawing)
        return;
    qsizetype longest = 0;
    for (QGraphicsItem *item : pads) {
        const TextPadItem *pad = TextPadItem::from(item);
        if (!pad)
            continue;
        const QString pin = BoardNames::pinName(*drawing, *pad->record());
        // A pin name gets one row, taken from its first pad; later pads of that name are dropped.
        const bool known
            = std::any_of(entries.cbegin(), entries.cend(), [&pin](const auto &e) { return e.pinName == pin; });
        if (known)
            continue;
        ResistanceAnalysisEntry entry;
        entry.item = item;
        entry.pinName = pin;
        entry.netName = drawing->netName(pad->record()->netIndex);
        entry.value = pad->measuredText.isEmpty() ? drawing->referenceValueOfItem(item) : pad->measuredText;
        longest = std::max(longest, pin.size());
        entries.append(entry);
    }
    // Padded to the longest name, which is known only after the loop, numbers sort by value: "2"
    // and "10" become "02" and "10", where plain text would put "10" first.
    for (ResistanceAnalysisEntry &entry : entries)
        entry.sortKey = entry.pinName.rightJustified(longest, QLatin1Char('0'));
    insertionSort(entries, ByName);
}

void ResistanceAnalysisData::sortPins(int order, QStringList &pins, QStringList &values, QStringList &nets)
{
    pins.clear();
    values.clear();
    nets.clear();
    // Sorts the rows themselves, starting from their present order, so pads without an order
    // between them stay as the previous sort left them.
    insertionSort(entries, order);
    for (const ResistanceAnalysisEntry &entry : std::as_const(entries)) {
        pins.append(entry.pinName);
        values.append(entry.value);
        nets.append(entry.netName);
    }
}

bool ResistanceAnalysisData::savePinR(QString &error, const QStringList &pins, const QStringList &values)
{
    const DrawingInfo *drawing = drawingAt(drawingIndex);
    // The program runs on while the server is waited for: a board closed meanwhile takes its pads with it.
    const QPointer<InteractiveView> view = drawing ? drawing->view : nullptr;
    const bool shown = view;
    // The pads show what is stored: values the server did not take stay in the page's table alone.
    if (!CKolServer().saveDatasRV(pins, values, partName, drawingIndex, true, error))
        return false;
    // If there was a view and it is gone now, the rows' pad pointers are no longer valid and must
    // not be touched. The result is still true, because the server has the values.
    if (!shown || view)
        showMeasuredValues(values);
    return true;
}

void ResistanceAnalysisData::showMeasuredValues(const QStringList &values)
{
    for (qsizetype i = 0; i < values.size() && i < entries.size(); ++i) {
        TextPadItem *pad = TextPadItem::from(entries[i].item);
        // An empty value leaves the pad's text as it was.
        if (!values[i].isEmpty() && pad && BoardItemType::isPlainPad(pad->type()))
            pad->measuredText = values[i];
    }
    // The pads show their new values at once, wherever the board's picture stands.
    if (const DrawingInfo *drawing = drawingAt(drawingIndex); drawing && drawing->view)
        drawing->view->boardChanged();
}

bool ResistanceAnalysisData::savePinV(QString &error, const QStringList &pins, const QStringList &values)
{
    // The false marks these values as the other kind for the server; the pads are not changed.
    return CKolServer().saveDatasRV(pins, values, partName, drawingIndex, false, error);
}
