/*
 * Turns fault remarks into note items: it composes the text, fills in a missing annotation from
 * the drawing's lists and finds the points on the board that the note belongs to. The text is
 * fixed when make builds the item, so fillAnnotation has to run before it. The page and worker
 * flags are read and written here through atomic references.
 */
#include "boardview/scene/FaultNotes.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/scene/BoardQueries.h"
#include "core/LoginInfo.h"
#include "datafiles/DrawingInfo.h"

#include <algorithm>
#include <atomic>

bool isPageClosed(DrawingInfo &drawing)
{
    // The flag is a plain bool in the drawing, so while threads share it, each access must go
    // through an atomic reference. With the default ordering, a thread that sees the stored value
    // also sees what the other wrote before storing it.
    return std::atomic_ref<bool>(drawing.pageClosed).load();
}

void setPageClosed(DrawingInfo &drawing, bool closed)
{
    std::atomic_ref<bool>(drawing.pageClosed).store(closed);
}

bool isWorkerFinished(DrawingInfo &drawing)
{
    return std::atomic_ref<bool>(drawing.workerFinished).load();
}

void setWorkerFinished(DrawingInfo &drawing, bool finished)
{
    std::atomic_ref<bool>(drawing.workerFinished).store(finished);
}

namespace {

bool chinese()
{
    return CKolFunction::loginInfo.language == 1;
}

} // namespace

namespace FaultNotes {

QString text(const FaultRemark &remark, Wording wording)
{
    const QString &annotation = chinese() ? remark.functionDescCn : remark.functionDescEn;
    const QString &description = chinese() ? remark.descCn : remark.descEn;
    // Without an annotation the description stands alone, with no empty line above it. The arg
    // call with several texts replaces in one pass, so a "%2" typed by a user stays as it is.
    if (wording == Wording::Loaded)
        return annotation.isEmpty() ? description : QStringLiteral("%1\r\n%2").arg(annotation, description);
    const QString word = chinese() ? QStringLiteral("备注") : QStringLiteral("Note");
    if (remark.functionDescCn.isEmpty())
        return QStringLiteral("%1 %2\r\n%3").arg(remark.createAccount, word, description);
    return QStringLiteral("%1 %2\r\n%3\r\n%4").arg(remark.createAccount, word, remark.functionDescCn, description);
}

void fillAnnotation(FaultRemark &remark, const QList<AnnotationRecord> &parts, const QList<AnnotationRecord> &nets)
{
    // An annotation in either language is enough to leave both texts alone.
    if (remark.remarkObj.isEmpty() || !remark.functionDescCn.isEmpty() || !remark.functionDescEn.isEmpty())
        return;
    const QString &name = remark.remarkObj.first();
    const auto named = [&name](const AnnotationRecord &entry) { return entry.name == name; };
    const AnnotationRecord *entry = nullptr;
    if (remark.remarkType == FaultRemark::PartNote) {
        // A part takes the last of its annotations, as the board's part items do.
        const auto it = std::find_if(parts.crbegin(), parts.crend(), named);
        entry = it == parts.crend() ? nullptr : &*it;
    } else if (remark.remarkType == FaultRemark::NetNote) {
        // A net takes the first match, unlike a part: of two entries with the same name, the net
        // gets the first and the part the second.
        const auto it = std::find_if(nets.cbegin(), nets.cend(), named);
        entry = it == nets.cend() ? nullptr : &*it;
    }
    if (entry) {
        remark.functionDescCn = entry->chineseText;
        remark.functionDescEn = entry->englishText;
    }
}

// The caller owns the returned item.
FaultRemarkItem *make(const DrawingInfo &drawing, const FaultRemark &remark, int remarkIndex, Wording wording)
{
    if (remark.remarkObj.isEmpty())
        return nullptr;
    QList<QPointF> anchors;
    QPointF centre;
    // Starts as the upper limit from which the pad note below takes its minimum.
    int size = PadPlace::NotFound;
    bool anchorOnBox = false;
    switch (remark.remarkType) {
    case FaultRemark::PartNote: {
        const PartItem *part = BoardQueries::findPartRecord(drawing, remark.remarkObj.first());
        if (!part)
            return nullptr;
        centre = part->boundingRect().center();
        size = BoardQueries::partPadSize(drawing, remark.remarkObj.first());
        // An added part note is anchored at the centre of its own box, which is known only once
        // the text is composed, so the anchor is appended at the end.
        anchorOnBox = wording == Wording::Added;
        if (!anchorOnBox)
            anchors.append(centre);
        break;
    }
    case FaultRemark::NetNote: {
        const PadPlace place = BoardQueries::padCentreByNet(drawing, remark.remarkObj.first());
        if (place.size >= PadPlace::NotFound)
            return nullptr;
        centre = QPointF(place.x, place.y);
        size = place.size;
        anchors.append(centre);
        break;
    }
    case FaultRemark::PadNote: {
        QPolygonF points;
        for (const QString &entry : remark.remarkObj) {
            // "U1.A.3" gives part "U1" and pin "A.3"; an entry without a dot serves as both part
            // and pin.
            const qsizetype dot = entry.indexOf(QLatin1Char('.'));
            const QString part = dot < 0 ? entry : entry.left(dot);
            const QString pin = dot < 0 ? entry : entry.mid(dot + 1);
            const PadPlace place = BoardQueries::padCentreByPin(drawing, part, pin);
            // Pins that are not found are passed over; the note is given up only when none is
            // left.
            if (place.size == PadPlace::NotFound)
                continue;
            points.append(QPointF(place.x, place.y));
            size = std::min(size, place.size);
        }
        if (points.isEmpty())
            return nullptr;
        anchors = QList<QPointF>(points.cbegin(), points.cend());
        // The middle of the bounding box, not the average: pins at x 0, 10 and 100 give 50.
        centre = points.boundingRect().center();
        break;
    }
    default:
        return nullptr;
    }
    const QString noteText = text(remark, wording);
    const QRect box = FaultRemarkItem::noteBox(noteText, centre);
    if (anchorOnBox)
        anchors.append(QRectF(box).center());
    return new FaultRemarkItem(box, noteText, anchors, remark.offsetX, remark.offsetY, remarkIndex, size);
}

} // namespace FaultNotes
