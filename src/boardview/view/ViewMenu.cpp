/*
 * Carries out the choices of the board's context menu and keeps the fault notes of the open
 * drawing in step with their items on the scene. A choice arrives as a row number and is
 * dispatched from there. Adding a note builds a record from the current selection, hands it to a
 * dialog through a signal and, on success, feeds it to the same update that replacing a note uses.
 * Remarks and note items live in two lists of the drawing, linked by the remark's position, so
 * adding and removing must keep these positions right.
 */
#include "boardview/items/BoardItems.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/scene/BoardNames.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/scene/FaultNotes.h"
#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "widgets/CustomContextMenu.h"
#include "widgets/dialogs/MsgBox.h"

#include <QListWidget>

namespace {

// The slot compares the row it is given with these values, so they have to follow the order of the
// entries in the menu's list.
enum MenuEntry {
    Refresh = 0,
    ExportPicture = 1,
    OnlyCurrentNet = 2,
    ConnectedNets = 3,
    PartsToBottom = 4,
    MirrorPart = 5,
    DeleteMirroredPart = 6,
    AddFaultNote = 7,
    ProblemFeedback = 8,
};

// Gives null for a null item and for other types, so callers use the result itself as the test for
// a part.
PartItem *asPart(QGraphicsItem *item)
{
    return item && item->type() == BoardItemType::Part ? dynamic_cast<PartItem *>(item) : nullptr;
}

} // namespace

void InteractiveView::clickMenuItemSlot(int indexOfItem, QPoint mmp)
{
    // QListWidget::item() gives null for a row outside the list; the trace then gets an empty text
    // and the switch falls to its default.
    const QListWidgetItem *entry = m_menu->list()->item(indexOfItem);
    FunctionTrace trace(QStringLiteral("右键菜单：%1-%2").arg(indexOfItem).arg(entry ? entry->text() : QString()));
    DrawingInfo *d = drawing();
    // Entries 2 and 4 switch a flag of the drawing that the layers read when they paint.
    const auto toggle = [this, d](bool DrawingInfo::*flag) {
        // Choosing the entry a second time undoes it. clearSelection() sets both flags back to
        // false, so Refresh ends either mode as well.
        if (d)
            d->*flag = !(d->*flag);
        updateVisibleRect();
        viewport()->update();
    };
    switch (indexOfItem) {
    case Refresh:
        clearSelection();
        break;
    case ExportPicture:
        MsgBox::warning(InteractiveView::tr("导出高清图片"));
        break;
    case OnlyCurrentNet:
        toggle(&DrawingInfo::onlyCurrentNet);
        break;
    case ConnectedNets:
        allConnectedNets(mmp);
        break;
    case PartsToBottom:
        toggle(&DrawingInfo::partToBottom);
        break;
    case MirrorPart:
        MsgBox::warning(InteractiveView::tr("器件镜像"));
        break;
    case DeleteMirroredPart:
        MsgBox::warning(InteractiveView::tr("删除镜像器件"));
        break;
    case AddFaultNote:
        FaultRemarkAddSlots();
        break;
    case ProblemFeedback:
        problemFeedback();
        break;
    default:
        break;
    }
}

// Highlights the nets that the part under the given viewport point is connected to. The part's
// index selects its pads from the layout, the pads yield the net numbers, and the scene turns
// those into items. A point that hits no part changes nothing but shows a message.
void InteractiveView::allConnectedNets(const QPoint &menuPoint)
{
    int net = -1;
    QGraphicsItem *item = m_scene->pickItemAt(net, mapToScene(menuPoint), transform());
    const PartItem *part = asPart(item);
    if (!part) {
        MsgBox::warning(tr("请在器件上操作"));
        return;
    }
    if (DrawingInfo *d = drawing())
        d->selectMode = 0;
    QList<int> nets;
    for (const PadRecord *record : std::as_const(m_layout.allPads)) {
        // Net numbers of 0 and below are left out and repeats are dropped: pads on the nets 5, 0,
        // 5 and 9 give the list 5, 9.
        if (record->partIndex == part->partIndex && record->netIndex > 0 && !nets.contains(record->netIndex))
            nets.append(record->netIndex);
    }
    // Has to come before the highlighting, since it passes an empty selection to the scene.
    clearSelection();
    QList<QGraphicsItem *> items;
    m_scene->collectNetItems(nets, items);
    m_scene->highlightItems(items);
    updateVisibleRect();
}

void InteractiveView::problemFeedback()
{
    const DrawingInfo *d = drawing();
    if (!d)
        return;
    // The dialog's text starts with the drawing and, if something is selected, the name that
    // selectInScene() stored, which for a pad is its net: "Main-VCC : " as against "Main : ".
    // Passing both names in one arg() call keeps a percent sign in the first from being taken for
    // a placeholder.
    const QString name = CKolFunction::getLanName(d->nameKey);
    const QString text = m_currentObjectName.isEmpty() ? QStringLiteral("%1 : ").arg(name)
                                                       : QStringLiteral("%1-%2 : ").arg(name, m_currentObjectName);
    emit feedbackDialogRequested(text);
}

// Looks for the object of the note in a fixed order: parts or pads chosen with Alt, then the first
// highlighted item. The type stays 0 until an object is found, which is what the check before the
// dialog relies on. A double click on an item ends up here too.
void InteractiveView::FaultRemarkAddSlots()
{
    DrawingInfo *d = drawing();
    if (!d)
        return;
    FaultRemark record;
    record.accountType = CKolFunction::loginInfo.accountType;
    record.model = d->parentNameKey;
    record.series = CKolFunction::getTopCategoryCode(record.model);
    record.remarkType = 0;
    const auto describePart = [&record](const PartItem *part) {
        record.remarkObj.append(part->partName);
        record.remarkType = FaultRemark::PartNote;
        if (part->referenceEntry) {
            record.functionDescCn = part->referenceEntry->chineseText;
            record.functionDescEn = part->referenceEntry->englishText;
        }
    };
    if (!m_chosenParts.isEmpty() || !m_chosenPads.isEmpty()) {
        // One note can cover several pads but just one part, because the description fields hold
        // the text of a single part.
        if (m_chosenParts.size() > 1) {
            MsgBox::warning(tr("暂不支持对多个器件进行添加备注"));
            return;
        }
        if (m_chosenParts.size() == 1) {
            // describePart() uses its argument unchecked; altChoose() fills this list with items
            // that asPart() has already accepted.
            describePart(asPart(m_chosenParts.first()));
        } else {
            for (QGraphicsItem *item : std::as_const(m_chosenPads)) {
                const TextPadItem *pad = TextPadItem::from(item);
                if (pad && BoardItemType::isPlainPad(pad->type()))
                    record.remarkObj.append(BoardNames::designator(*d, *pad->record()));
            }
            record.remarkType = FaultRemark::PadNote;
        }
    } else if (!d->highlightedItems.isEmpty()) {
        QGraphicsItem *first = d->highlightedItems.first();
        if (const PartItem *part = asPart(first)) {
            describePart(part);
        } else {
            // A highlighted pad stands for its net. A note on the pad itself needs the pad chosen
            // with Alt.
            record.remarkType = FaultRemark::NetNote;
            const TextPadItem *pad = TextPadItem::from(first);
            if (pad && BoardItemType::isPlainPad(pad->type())) {
                const QString net = d->netName(pad->record()->netIndex);
                record.remarkObj.append(net);
                QString annotation[5];
                if (netAnnotation(annotation, net)) {
                    record.functionDescCn = annotation[1];
                    record.functionDescEn = annotation[2];
                }
            }
        }
    }
    if (record.remarkType == 0) {
        MsgBox::warning(tr("您还未选择需要添加故障备注的对象(焊盘、器件、网络)"));
        return;
    }
    // The receiver gets pointers to two locals and must have finished when the emit returns, so
    // the connection has to be a direct or blocking one. If nobody answers, the result stays 0 and
    // nothing changes.
    int result = 0;
    emit faultNoteDialogRequested(m_drawingIndex, &record, &result);
    if (result == 1) {
        clearMultiSelection();
        clearSelection();
        // The saved note, which now has its server id, shows at once under the name of its author.
        if (record.createAccount.isEmpty())
            record.createAccount = CKolFunction::loginInfo.userId;
        updateFaultRemarks({record});
    }
}

// Adds the remarks whose id the drawing does not hold yet and makes notes for those alone. With 4
// remarks present, one known and two new ones make first 4, and notes are built for positions 4
// and 5. A known id is skipped, not updated; replaceFaultRemark() is the way to change one.
void InteractiveView::updateFaultRemarks(const QList<FaultRemark> &remarks)
{
    DrawingInfo *d = drawing();
    if (!d)
        return;
    const qsizetype first = d->faultRemarks.size();
    for (const FaultRemark &remark : remarks) {
        // The search covers remarks appended in this same loop, so an id that comes twice in the
        // input is added once.
        const bool shown = std::any_of(d->faultRemarks.cbegin(), d->faultRemarks.cend(),
            [&remark](const FaultRemark &r) { return r.remarkId == remark.remarkId; });
        if (!shown) {
            d->faultRemarks.append(remark);
            FaultNotes::fillAnnotation(d->faultRemarks.last(), d->referenceList3, d->referenceList2);
        }
    }
    QList<FaultRemarkItem *> notes;
    for (qsizetype i = first; i < d->faultRemarks.size(); ++i) {
        // A remark can end up without a note, so a note's place in the item list may differ from
        // its remark's position. That is why the note is given the position.
        FaultRemarkItem *note = FaultNotes::make(*d, d->faultRemarks[i], int(i), FaultNotes::Wording::Added);
        if (!note)
            continue;
        notes.append(note);
        d->faultRemarkItems.append(note);
    }
    // The notes show at once, boxes and leader lines alike.
    addNotes(notes);
    boardChanged();
}

void InteractiveView::removeFaultRemark(int remarkId)
{
    DrawingInfo *d = drawing();
    if (!d || remarkId == -1)
        return;
    const auto found = std::find_if(d->faultRemarks.cbegin(), d->faultRemarks.cend(),
        [remarkId](const FaultRemark &r) { return r.remarkId == remarkId; });
    if (found == d->faultRemarks.cend())
        return;
    const int index = int(found - d->faultRemarks.cbegin());
    // The notes refer to their remarks by position: those behind the removed one move up.
    for (qsizetype i = d->faultRemarkItems.size() - 1; i >= 0; --i) {
        // Going from the end keeps the places still to be visited valid when one is taken out.
        // With the remark at 2 removed, notes for 0 and 1 stay as they are, the one for 2 goes and
        // the one for 3 now refers to 2.
        auto *note = static_cast<FaultRemarkItem *>(d->faultRemarkItems[i]);
        if (note->remarkIndex() > index) {
            note->setRemarkIndex(note->remarkIndex() - 1);
            continue;
        }
        if (note->remarkIndex() < index)
            continue;
        d->faultRemarkItems.removeAt(i);
        // A drag in progress must let go of the note before the layer does, or the next mouse move
        // would use an item that is gone.
        if (m_draggedNote == note) {
            m_draggedNote = nullptr;
            g_draggedFaultRemark = nullptr;
        }
        noteLayer()->removeItem(note);
    }
    d->faultRemarks.removeAt(index);
    m_scene->commitLayers();
    boardChanged();
}

// Removal has to come first, since the update skips an id that is still listed. The changed remark
// moves to the end of the list, and an id not listed before is simply added.
void InteractiveView::replaceFaultRemark(const FaultRemark &remark)
{
    removeFaultRemark(remark.remarkId);
    updateFaultRemarks({remark});
}
