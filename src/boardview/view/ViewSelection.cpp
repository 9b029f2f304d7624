/*
 * Turns mouse and key input on the board into selecting, panning, zooming and dragging of fault
 * notes. A left press begins a note drag or a pan; the release ends it and, if the pointer is back
 * within click distance, picks the item there. Alt collects parts or pads, Ctrl collects nets, and
 * a plain click runs through selectItem(), selectInScene() and describeSelection(), which
 * highlight the item, fill the drawing's selection record and emit signals about it. Press, move
 * and release share two mouse points, and a double click leaves a flag for the release that
 * follows it.
 */
#include "boardview/items/BoardItems.h"
#include "boardview/items/BoardLook.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/pages/JoinPage.h"
#include "boardview/scene/BoardNames.h"
#include "boardview/scene/BoardQueries.h"
#include "boardview/scene/DataTaskForPCB.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/view/InteractiveView.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "server/rest/CKolServer.h"
#include "widgets/CustomContextMenu.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdlib>

namespace {

// Presses and releases closer than this are a click, moves closer than this do not pan.
constexpr int ClickDistance = 2;

// Adds the horizontal and vertical distances rather than taking the straight line: one pixel
// sideways gives 1 and is still a click, one pixel diagonally gives 2 and is not.
int distance(const QPoint &a, const QPoint &b)
{
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y());
}

PartItem *asPart(QGraphicsItem *item)
{
    return item && item->type() == BoardItemType::Part ? dynamic_cast<PartItem *>(item) : nullptr;
}

} // namespace

void InteractiveView::sendUsage(int type, const QString &name) const
{
    const DrawingInfo *d = drawing();
    if (!d)
        return;
    // Nobody reads the answer: the record goes in the background.
    CKolServer::sendUsageInBackground(usageOfDrawing(*d, type, name));
}

void InteractiveView::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // The scene hands the press to the notes and shapes of the layers first; the press stays the view's.
        QGraphicsView::mousePressEvent(event);
        event->accept();
        // A note under the pointer takes precedence over panning, because the return below skips
        // the start of a pan.
        if (FaultRemarkItem *note = m_scene->faultNoteAt(mapToScene(point), transform())) {
            // An Alt press near the rim resizes the note rather than moving it.
            if (event->modifiers() != Qt::AltModifier || !note->resizing()) {
                // The member and the global name the same note and have to be set and cleared
                // together, as releaseNote() and removeFaultRemark() do.
                m_draggedNote = note;
                g_draggedFaultRemark = note;
            }
            // The last point moves along with the drag, while the press point stays put until the
            // release compares against it. After an Alt press near the rim neither a drag nor a
            // pan is started here, so the moves act on the note through QGraphicsView alone.
            m_lastMouse = m_pressMouse = point;
            return;
        }
        m_panning = true;
        m_lastMouse = m_pressMouse = point;
    } else if (event->button() == Qt::RightButton) {
        // Stored before the menu opens and in viewport coordinates, while the menu itself is
        // placed by the cursor's screen position.
        m_menu->mpp = point;
        m_menu->openAt(QCursor::pos());
    }
}

void InteractiveView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (m_draggedNote) {
        // Both points are mapped with the same transform, so the difference is in scene units and
        // the note stays under the pointer at any zoom or rotation.
        const QPointF delta = mapToScene(point) - mapToScene(m_lastMouse);
        m_draggedNote->dragBy(delta.x(), delta.y());
        noteLayer()->items().invalidate();
        noteLayer()->commitBounds();
        m_lastMouse = point;
        viewport()->update();
    } else if (m_panning) {
        // The last point is kept when the move is too short, so slow moves add up: two moves of
        // one pixel in the same direction reach 2 and pan.
        if (distance(point, m_lastMouse) >= ClickDistance) {
            // translate() subtracts the difference from the view's centre: dragging 10 units to
            // the right takes a centre at 100 to 90, and the board follows the pointer.
            translate(mapToScene(point) - mapToScene(m_lastMouse));
            m_lastMouse = point;
            updateVisibleRect();
        }
    } else {
        // Only kept: nothing draws the part under the mouse, so the board needs no repaint for it.
        QGraphicsItem *part = m_scene->partOutlineAt(mapToScene(point), transform());
        // Away from a part the rectangle becomes empty, so the one of the last part does not
        // linger.
        g_hoverPartRect = part ? part->sceneBoundingRect() : QRectF(0, 0, 0, 0);
    }
    QGraphicsView::mouseMoveEvent(event);
}

// Ends a drag and stores the note's new place. Needs a dragged note, which the caller checks. The
// place is kept only for a remark that is still listed and has an id other than -1; without a
// worker it changes in the drawing alone.
void InteractiveView::releaseNote()
{
    DrawingInfo *d = drawing();
    const int index = m_draggedNote->remarkIndex();
    if (d && index >= 0 && index < d->faultRemarks.size() && d->faultRemarks[index].remarkId != -1) {
        FaultRemark &remark = d->faultRemarks[index];
        // The conversion cuts towards zero: 12.7 becomes 12 and -3.6 becomes -3.
        remark.offsetX = int(m_draggedNote->dragOffsetX());
        remark.offsetY = int(m_draggedNote->dragOffsetY());
        remark.operation = 3; // the position alone
        if (m_worker) {
            emit m_worker->FaultRemarkModifySignal(
                remark.createAccount, remark.accountType, remark.offsetX, remark.offsetY, remark.remarkId);
        }
    }
    m_draggedNote = nullptr;
    g_draggedFaultRemark = nullptr;
    viewport()->update();
}

void InteractiveView::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt delivers press, release, double click, release. The first release has already picked the
    // item, so the second is swallowed here before it can pick again.
    if (m_doubleClickPending) {
        m_doubleClickPending = false;
        return;
    }
    // There is no return after this: a note pressed and let go on the spot still leads to the pick
    // below.
    if (m_draggedNote)
        releaseNote();
    if (event->button() == Qt::LeftButton) {
        m_panning = false;
        const QPoint point = event->position().toPoint();
        // Measured from the press, not from the last move, so a drag that returns to where it
        // began counts as a click.
        if (distance(m_pressMouse, point) < ClickDistance)
            pickAt(point, event->modifiers());
    }
    QGraphicsView::mouseReleaseEvent(event);
}

// Decides by the modifiers what a click means. A click that hits nothing leaves the selection as
// it was, and Alt held together with Ctrl counts as Alt.
void InteractiveView::pickAt(const QPoint &viewportPoint, Qt::KeyboardModifiers modifiers)
{
    int net = -1;
    QGraphicsItem *item = m_scene->pickItemAt(net, mapToScene(viewportPoint), transform());
    if (!item)
        return;
    // Has to return before clearMultiSelection(), which would drop the parts or pads collected by
    // earlier Alt clicks.
    if (modifiers & Qt::AltModifier) {
        altChoose(item);
        return;
    }
    clearMultiSelection();
    if (modifiers & Qt::ControlModifier) {
        g_padFocus = true;
        addNetOfItem(item);
    } else {
        g_padFocus = false;
        // A plain click ends the collecting of nets, so the next Ctrl click starts with an empty
        // list.
        m_accumulatedNets.clear();
        selectItem(net, item, false);
    }
}

// Adds the item to the Alt selection, which holds either parts or pads, because
// FaultRemarkAddSlots() makes one kind of note from it. Items of other types are ignored.
void InteractiveView::altChoose(QGraphicsItem *item)
{
    m_accumulatedNets.clear();
    g_padFocus = false;
    // Takes away an ordinary highlight. The lists of chosen parts and pads are not touched by it,
    // so earlier Alt choices remain.
    if (DrawingInfo *d = drawing(); d && !d->highlightedItems.isEmpty())
        clearSelection();
    if (PartItem *part = asPart(item)) {
        if (!m_chosenPads.isEmpty()) {
            MsgBox::warning(tr("前面已选择了焊盘，继续多选只能选择焊盘"));
            return;
        }
        // The mark sits on the item itself and not in the scene's list of highlighted items, so
        // clearMultiSelection() has to undo it item by item.
        part->highlightState = 1;
        m_chosenParts.append(part);
        viewport()->update();
    } else if (TextPadItem *pad = TextPadItem::from(item); pad && BoardItemType::isPlainPad(pad->type())) {
        if (!m_chosenParts.isEmpty()) {
            MsgBox::warning(tr("前面已选择了器件，继续多选只能选择器件"));
            return;
        }
        pad->highlighted = true;
        m_chosenPads.append(pad);
        if (const DrawingInfo *d = drawing()) {
            FunctionTrace trace(QStringLiteral("点击焊盘：%1.%2 %3")
                                    .arg(BoardNames::partName(*d, *pad->record()),
                                        BoardNames::pinName(*d, *pad->record()), d->netName(pad->record()->netIndex)));
        }
        viewport()->update();
    }
}

void InteractiveView::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_doubleClickPending = true;
    const QPoint point = event->position().toPoint();
    if (!itemAt(point))
        emit hideBtnGroupBtnSignals();
    int net = -1;
    if (m_scene->pickItemAt(net, mapToScene(point), transform())) {
        // The first click of the pair has already gone through pickAt(), so the slot normally
        // finds the item selected.
        FaultRemarkAddSlots();
        // The release belonging to this double click may go to a dialog instead of the view. A
        // flag left standing would then swallow the release of the next click.
        m_doubleClickPending = false;
        m_panning = false;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void InteractiveView::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "key" << event->key();
    switch (event->key()) {
    case Qt::Key_Plus:
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    case Qt::Key_Escape:
        // Parts and pads chosen with Alt stay chosen; clearMultiSelection() is what drops them.
        clearSelection();
        break;
    case Qt::Key_Left:
        // The step is in scene units, so it looks larger the further the view is zoomed in. The
        // centre moves against the sign: from 100 it goes to 102, and the board shifts to the
        // left.
        translate(QPointF(-2, 0));
        break;
    case Qt::Key_Right:
        translate(QPointF(2, 0));
        break;
    case Qt::Key_Up:
        translate(QPointF(0, -2));
        break;
    case Qt::Key_Down:
        translate(QPointF(0, 2));
        break;
    case Qt::Key_F1:
        switchRealPhoto();
        break;
    default:
        QGraphicsView::keyPressEvent(event);
        break;
    }
}

// Highlights and describes a part without going through selectItem(), and so emits none of the
// signals sent there. The parameters have the same order as those of clickPartSignals().
void InteractiveView::clickPartSlots(QGraphicsItem *partItem, QString, bool altFlag)
{
    m_scene->highlightItem(-1, partItem, altFlag);
    describeSelection(partItem);
}

void InteractiveView::reportResistance(const QString &part, int partIndex)
{
    m_clickedPartPads.clear();
    pinQGraphicsItemByPart(partIndex, m_clickedPartPads);
    // Shared, so that receivers can hold on to the record after this function has returned.
    auto record = QSharedPointer<ResistanceAnalysisData>::create();
    record->setData(m_drawingIndex, part, m_clickedPartPads);
    emit ResistanceAnalysisDataSignals(record);
}

// Sorts by the kind of item, sets the drawing's select mode before the scene highlights, and then
// tells the other views. Pads use mode 1, tracks and parts mode 0.
void InteractiveView::selectItem(int netIndex, QGraphicsItem *item, bool add)
{
    DrawingInfo *d = drawing();
    if (!d || !item)
        return;
    if (TextPadItem *pad = TextPadItem::from(item)) {
        const PadRecord &r = *pad->record();
        const bool plain = BoardItemType::isPlainPad(pad->type());
        // Such a pad has no net to report, so it is highlighted without changing the mode or
        // emitting the signals below.
        if (!plain && r.netIndex < 0) {
            selectInScene(netIndex, item, true, add);
            return;
        }
        if (pad->type() == BoardItemType::OvalPad) {
            qDebug() << "mouseClickcPcbObj=item_type_PadOvalItem";
            qDebug() << BoardNames::pinName(*d, r) << BoardNames::partName(*d, r) << d->netName(r.netIndex);
        }
        d->selectMode = 1;
        selectInScene(netIndex, item, true, add);
        const QString part = BoardNames::partName(*d, r);
        // The first argument tells a pad, 2, from a part, 1. Pin 12 of U5 is sent as "U5.12"
        // together with the name of its net.
        emit selectObjSignals(2, QStringLiteral("%1.%2").arg(part, BoardNames::pinName(*d, r)), d->netName(r.netIndex));
        // A part with a single pad gets its resistance record from a click on that pad too, as if
        // the part had been clicked.
        if (isSinglePadPart(r.partIndex))
            reportResistance(part, r.partIndex);
    } else if (item->type() == BoardItemType::Track) {
        d->selectMode = 0;
        selectInScene(netIndex, item, true, add);
    } else if (PartItem *part = asPart(item)) {
        d->selectMode = 0;
        selectInScene(netIndex, item, false, add);
        const QString name = BoardNames::entry(d->partNames, part->partIndex);
        reportResistance(name, part->partIndex);
        emit clickPartSignals(item, name, add);
        emit pdfSearchTextSignals(name, true);
        // These parts are looked up by their number of pads instead of their name: J701 with 40
        // pads is searched as "J40".
        if (name.startsWith(QLatin1Char('J'))) {
            const auto pins = std::count_if(m_layout.allPads.cbegin(), m_layout.allPads.cend(),
                [part](const PadRecord *r) { return r->partIndex == part->partIndex; });
            emit partSpecsSearchSignals(QStringLiteral("J%1").arg(pins), d->parentNameKey);
        } else {
            emit partSpecsSearchSignals(name, d->parentNameKey);
            emit selectObjSignals(1, name, QString());
        }
    }
}

void InteractiveView::selectInScene(int netIndex, QGraphicsItem *item, bool withSchematic, bool add)
{
    // Emptied first, so that an item that is neither a part nor a pad leaves no name of the
    // previous selection for problemFeedback() to use.
    m_currentObjectName.clear();
    m_scene->highlightItem(netIndex, item, add);
    describeSelection(item);
    const DrawingInfo *d = drawing();
    if (!d || !item)
        return;
    if (const PartItem *part = asPart(item)) {
        m_currentObjectName = part->partName;
    } else if (const TextPadItem *pad = TextPadItem::from(item)) {
        const PadRecord &r = *pad->record();
        if (BoardItemType::isPlainPad(pad->type()) || r.netIndex >= 0) {
            // A pad is remembered by its net, whereas the schematic is searched by part and pin.
            m_currentObjectName = d->netName(r.netIndex);
            if (withSchematic)
                locatePinInSchematic(BoardNames::partName(*d, r), BoardNames::pinName(*d, r));
        }
    }
}

// Adds the pad's net to those collected with Ctrl and highlights the whole list again, since the
// old highlight is cleared on the way. Clicks on the nets 4, 7 and 4 show 4 and 7. An item that is
// not a plain pad adds nothing, and the nets collected so far are shown again.
void InteractiveView::addNetOfItem(QGraphicsItem *item)
{
    DrawingInfo *d = drawing();
    if (TextPadItem *pad = TextPadItem::from(item); pad && BoardItemType::isPlainPad(pad->type()) && d) {
        d->selectMode = pad->type() == BoardItemType::RoundPad ? 1 : 0;
        const int net = pad->record()->netIndex;
        if (!m_accumulatedNets.contains(net))
            m_accumulatedNets.append(net);
    }
    clearSelection();
    // Ctrl keeps its own highlight colour; clearing the selection has just reset it.
    g_padFocus = true;
    QList<QGraphicsItem *> items;
    m_scene->collectNetItems(m_accumulatedNets, items);
    m_scene->highlightItems(items);
    updateVisibleRect();
}

// Clears the ordinary selection and both menu flags, but not the collected nets or the Alt
// choices. addNetOfItem() relies on this: it calls here between adding a net and highlighting the
// list.
void InteractiveView::clearSelection()
{
    if (DrawingInfo *d = drawing()) {
        d->onlyCurrentNet = false;
        d->partToBottom = false;
    }
    g_padFocus = false;
    m_scene->highlightItem(-1, nullptr, false);
    describeSelection(nullptr);
}

// The marks are reset before the lists are emptied, because the lists are what tells which items
// carry them. No repaint is requested here, so the caller has to see to it.
void InteractiveView::clearMultiSelection()
{
    for (QGraphicsItem *item : std::as_const(m_chosenParts)) {
        if (PartItem *part = asPart(item))
            part->highlightState = 0;
    }
    for (QGraphicsItem *item : std::as_const(m_chosenPads)) {
        if (TextPadItem *pad = TextPadItem::from(item); pad && BoardItemType::isPlainPad(pad->type()))
            pad->highlighted = false;
    }
    m_chosenParts.clear();
    m_chosenPads.clear();
}

void InteractiveView::describeSelection(QGraphicsItem *item)
{
    // Requested before the comparison, since the highlight may have changed although the item is
    // the same.
    viewport()->update();
    if (item == m_currentItem)
        return;
    m_currentItem = item;
    DrawingInfo *d = drawing();
    if (!d)
        return;
    // Emptied before the new kind is filled in; otherwise the nets of a part could remain beside a
    // pad or track selected after it.
    d->selection.clear();
    const int type = item ? item->type() : 0;
    if (!item) {
        FunctionTrace trace(QStringLiteral("选中对象为空"));
    } else if (type == BoardItemType::RectPad || type == BoardItemType::HolePad) {
        FunctionTrace trace(QStringLiteral("选中对象为矩形焊盘"));
        d->selection.kind = 2;
    } else if (type == BoardItemType::RoundPad || type == BoardItemType::OvalPad
        || type == BoardItemType::AngledOvalPad) {
        FunctionTrace trace(QStringLiteral("选中对象为圆形焊盘"));
        d->selection.kind = 3;
    } else if (PartItem *part = asPart(item)) {
        FunctionTrace trace(QStringLiteral("选中对象为器件"));
        m_scene->connectedNets(part->partIndex, d->selection.partNets, d->selection.partNetNames);
        d->selection.kind = 1;
    } else if (type == BoardItemType::Track) {
        FunctionTrace trace(QStringLiteral("选中对象为走线"));
        d->selection.kind = 6;
    }
    // Called whatever the type of the item, null included, and before the panel is refreshed, so
    // that the panel is updated after the record is complete.
    m_scene->describePadSelection(item, d->selection);
    if (d->connectionsPanel)
        d->connectionsPanel->updateJoinInfo();
}
