/*
 * Changes the style of marks and steps those changes back and forth. The setters share one
 * pattern: keep the value for the tool, put it on the selected mark if its style fits, and, when
 * asked to record, add the change to an entry from entryFor. step takes the last entry of undoList
 * or redoList, applyEntry finds the mark by its position in drawRecords and files the inverse in
 * the other list, and syncPanelToSelection then brings the mark's values back to the panel with
 * recording off, so that a step is not recorded as a new change.
 */
#include "duru/marks/MarkEditor.h"

#include "duru/marks/MarkToolbar.h"
#include "duru/marks/StylePanel.h"

#include <QTextEdit>

namespace {

// Entries of these types hold a stack of changes of one kind and can serve several steps. Add,
// Remove and Size entries hold a single change, which applyEntry turns round in place.
bool isStackType(int type)
{
    return type == OperateType::Move || type == OperateType::Scale || type == OperateType::Fill
        || type == OperateType::Color || type == OperateType::Bold || type == OperateType::Italic
        || type == OperateType::PenStyle;
}

bool stackEmpty(const OperateRecord &entry)
{
    switch (entry.operateTyep) {
    case OperateType::Move:
        return entry.moveStack.isEmpty();
    case OperateType::Scale:
        return entry.scaleStack.isEmpty();
    case OperateType::Fill:
        return entry.fillStack.isEmpty();
    case OperateType::Color:
        return entry.colorStack.isEmpty();
    case OperateType::Bold:
        return entry.boldStack.isEmpty();
    case OperateType::Italic:
        return entry.italicStack.isEmpty();
    case OperateType::PenStyle:
        return entry.lineStyleStack.isEmpty();
    default:
        // A type without a stack counts as empty; applyEntry has dealt with Add, Remove and Size
        // before it asks.
        return true;
    }
}

QRect twoPoints(const DrawRecord &record)
{
    // The rectangle is just a pair of points and must not be normalized. A line from (50, 40) to
    // (10, 5) has a negative width, yet topLeft() and bottomRight() give back exactly those
    // points.
    if (record.style == MarkTool::StraightLine)
        return QRect(record.lineStartPoint, record.lineEndPoint);
    return QRect(record.shapeStartPoint, record.shapeEndPoint);
}

void setTwoPoints(DrawRecord *record, const QRect &points)
{
    if (record->style == MarkTool::StraightLine) {
        record->lineStartPoint = points.topLeft();
        record->lineEndPoint = points.bottomRight();
        return;
    }
    record->shapeStartPoint = points.topLeft();
    record->shapeEndPoint = points.bottomRight();
    if (record->style == MarkTool::Arrow)
        record->arrowIsValidate = false;
}

// Takes one change off a stack entry, applies it to the mark and adds its inverse to the other list's entry.
void popAndApply(OperateRecord *entry, DrawRecord *record, OperateRecord *inverse)
{
    // The stacks follow different conventions, and the setters have to push what is read here.
    // Move holds the offset to apply, Scale and Color the value to restore, PenStyle a pair of the
    // value to restore and the one it replaces. Fill, Bold and Italic hold the flag that the
    // change set, so the step applies its opposite.
    switch (entry->operateTyep) {
    case OperateType::Move: {
        const QPoint offset = entry->moveStack.takeLast();
        translateDrawRecord(record, offset);
        inverse->moveStack.append(-offset);
        break;
    }
    case OperateType::Scale:
        // The present points are saved before they are overwritten; Color below depends on the
        // same order.
        inverse->scaleStack.append(twoPoints(*record));
        setTwoPoints(record, entry->scaleStack.takeLast());
        break;
    case OperateType::Fill:
        // A fill turned on pushed true: undo sets false and pushes false for redo, and redo then
        // sets true and pushes true.
        record->isFill = !entry->fillStack.takeLast();
        inverse->fillStack.append(record->isFill);
        break;
    case OperateType::Color:
        inverse->colorStack.append(record->colorNew);
        record->colorNew = entry->colorStack.takeLast();
        break;
    case OperateType::Bold:
        record->textBold = !entry->boldStack.takeLast();
        inverse->boldStack.append(record->textBold);
        break;
    case OperateType::Italic:
        record->textItalic = !entry->italicStack.takeLast();
        inverse->italicStack.append(record->textItalic);
        break;
    case OperateType::PenStyle: {
        // After a change from 1 to 3 the pair is {1, 3}: undo sets 1 and pushes {3, 1}, and redo
        // sets 3 and pushes {1, 3}.
        const auto [origin, next] = entry->lineStyleStack.takeLast();
        record->lineType = origin;
        inverse->lineStyleStack.append({next, origin});
        break;
    }
    }
}

} // namespace

// Undo and redo are one operation on two lists: the top entry of one list is applied to its mark and its inverse
// goes onto the other list.
void MarkEditor::step(bool undoing)
{
    QList<OperateRecord *> &from = undoing ? undoList : redoList;
    // Text still being typed is given up first. A reopened mark has to be back in drawRecords
    // before the entry is applied, because entries find their marks by position.
    if (m_textEdit->isVisible() && (m_currentTool == MarkTool::Text || isEditingText)) {
        restoreEditedText();
        m_textEdit->clear();
        hideTextEditor();
    }
    if (!from.isEmpty()) {
        modified = true;
        if (applyEntry(from.takeLast(), undoing))
            syncPanelToSelection();
    }
    syncUndoButtons();
    m_surface->update();
    if (!undoing && m_rules.redoActivatesWindow)
        m_surface->activateWindow();
}

// True when the change selected its mark.
bool MarkEditor::applyEntry(OperateRecord *entry, bool undoing)
{
    // The entry has already left its list, so each way out of this method either appends it to a
    // list or deletes it.
    QList<OperateRecord *> &from = undoing ? undoList : redoList;
    QList<OperateRecord *> &to = undoing ? redoList : undoList;
    const int type = entry->operateTyep;
    const int target = entry->targetIdx;
    const qsizetype count = drawRecords.size();
    const bool known = type >= OperateType::Add && type <= OperateType::PenStyle;
    // Remove puts its mark back, so it may also point just past the end: with three marks,
    // position 3 is valid for Remove but not for the other types. It also needs the mark that it
    // is to insert.
    const bool inRange = type == OperateType::Remove ? target >= 0 && target <= count && entry->drawRecord
                                                     : target >= 0 && target < count;
    if (!known || !inRange) {
        delete entry;
        return false;
    }
    if (type == OperateType::Add) {
        // The mark leaves the list undeleted and the entry keeps it. As a Remove entry in the
        // other list, the same object can insert it again at the same position.
        entry->drawRecord = drawRecords.takeAt(target);
        entry->operateTyep = OperateType::Remove;
        to.append(entry);
        // With mark 2 taken out, a selection of 2 is cleared, a selection of 4 becomes 3 and a
        // selection of 1 stays.
        if (selectedIndex == target)
            selectedIndex = -1;
        else
            shiftSelection(target, -1);
        return false;
    }
    if (type == OperateType::Remove) {
        DrawRecord *record = entry->drawRecord;
        drawRecords.insert(target, record);
        entry->operateTyep = OperateType::Add;
        to.append(entry);
        refreshOrigin(record);
        // Eraser strokes are not selected, and false keeps step from switching the panel to them.
        if (record->style == MarkTool::Eraser) {
            selectedIndex = -1;
            return false;
        }
        selectedIndex = target;
        return true;
    }
    DrawRecord *record = drawRecords.at(target);
    if (type == OperateType::Size) {
        entry->drawRecord = record;
        record->sizeNew = entry->originSize;
        record->arrowIsValidate = false;
        // For a change from 4 to 9, undo sets 4 and swaps the pair, so that originSize is 9 for
        // the redo.
        std::swap(entry->originSize, entry->newSize);
        to.append(entry);
    } else if (stackEmpty(*entry)) {
        delete entry;
        return false;
    } else {
        entry->drawRecord = record;
        OperateRecord *inverse = nullptr;
        // The inverse joins the last entry if that one has the same type and mark. When two of
        // three colour changes were undone, the undo entry still holds one, and the next redo adds
        // to it.
        if (!to.isEmpty() && to.last()->operateTyep == type && to.last()->drawRecord == record) {
            inverse = to.last();
        } else {
            inverse = new OperateRecord;
            inverse->operateTyep = type;
            inverse->targetIdx = target;
            // Naming the mark here lets the next redo of the same kind join this entry through the
            // test above.
            if (!undoing && m_rules.redoKeepsMark && (type == OperateType::Move || type == OperateType::Scale))
                inverse->drawRecord = record;
            to.append(inverse);
        }
        popAndApply(entry, record, inverse);
        // One step takes one change, so an entry with changes left goes back to the top of its own
        // list.
        if (stackEmpty(*entry))
            delete entry;
        else
            from.append(entry);
    }
    Q_ASSERT(isStackType(type) || type == OperateType::Size);
    refreshOrigin(record);
    selectedIndex = target;
    return true;
}

void MarkEditor::shiftSelection(int index, int delta)
{
    // Without a selection the index is -1 and must stay so, whatever index is passed.
    if (selectedIndex >= index && selectedIndex >= 0)
        selectedIndex += delta;
}

void MarkEditor::restoreEditedText()
{
    if (!isEditingText || !editedRecord)
        return;
    // The record itself goes back, so undo entries that point at it stay valid; what was typed
    // since is not taken over.
    drawRecords.insert(std::clamp<qsizetype>(editIndex, 0, drawRecords.size()), editedRecord);
    editedRecord = nullptr;
    editIndex = -1;
    isEditingText = false;
}

void MarkEditor::clearRedoList()
{
    // A redo entry's position fits the list only as the last undo left it, so a new change makes
    // these entries useless.
    qDeleteAll(redoList);
    redoList.clear();
    syncUndoButtons();
}

void MarkEditor::syncPanelToSelection()
{
    DrawRecord *record = selectedRecord();
    if (!record)
        return;
    // Set first, because the setters called below compare the mark's style with the current tool.
    m_currentTool = record->style;
    m_toolbar->syncToolButtons();
    const int style = record->style;
    if (style == MarkTool::Eraser)
        return;
    if (style == MarkTool::Text) {
        m_isBold = record->textBold;
        m_textEdit->setFontWeight(m_isBold ? 700 : 400);
        fitTextEditor();
        m_isItalic = record->textItalic;
        m_textEdit->setFontItalic(m_isItalic);
        fitTextEditor();
        m_fontFamilyIndex = record->fontFamilyNew;
        m_textEdit->setFontFamily(fontFamilyName(m_fontFamilyIndex));
        fitTextEditor();
        toolSizes[MarkTool::Text] = record->sizeNew;
        m_textEdit->setFontPointSize(record->sizeNew);
        fitTextEditor();
        m_panel->setColor(QColor(record->colorNew), false);
    } else {
        // The tools up to Arrow are the ones with a fill flag.
        if (style <= MarkTool::Arrow)
            toolFills[style] = record->isFill;
        m_panel->setColor(QColor(record->colorNew), false);
        setToolSize(style, record->sizeNew, false);
        m_penStyle = record->lineType;
        record->arrowIsValidate = false;
    }
    m_panel->update();
    m_panel->show();
    if (shapeSynced)
        shapeSynced();
}

int MarkEditor::setToolSize(int tool, int size, bool record)
{
    if (tool < 0 || tool >= MarkTool::Count)
        return -1;
    toolSizes[tool] = size;
    if (tool == MarkTool::Text) {
        m_textEdit->setFontPointSize(size);
        fitTextEditor();
    }
    DrawRecord *selected = selectedRecord();
    // An unchanged size has to do nothing here: the style panel passes the size in again on each
    // refresh, which would otherwise record changes nobody made.
    if (selected && selected->style == m_currentTool && m_currentTool != MarkTool::Eraser
        && selected->sizeNew != size) {
        const int old = selected->sizeNew;
        selected->sizeNew = size;
        selected->arrowIsValidate = false;
        if (record) {
            // Asked before entryFor, which may change the end of the list. In a drag from 4 over 5
            // to 9 the first change sets originSize to 4 and later ones just move newSize, so one
            // undo returns to 4.
            const bool merges = !undoList.isEmpty() && undoList.last()->operateTyep == OperateType::Size
                && undoList.last()->drawRecord == selected;
            OperateRecord *entry = entryFor(OperateType::Size, selected);
            if (!merges)
                entry->originSize = old;
            entry->newSize = size;
        }
        m_surface->update();
    }
    return 0;
}

void MarkEditor::setPenStyle(int style, bool record)
{
    m_penStyle = style;
    DrawRecord *selected = selectedRecord();
    if (!selected || selected->style != m_currentTool || selected->lineType == style)
        return;
    const int old = selected->lineType;
    selected->lineType = style;
    if (record)
        entryFor(OperateType::PenStyle, selected)->lineStyleStack.append({old, style});
    m_surface->update();
}

int MarkEditor::setFill(int tool, bool fill, bool record)
{
    if (tool < 0 || tool > MarkTool::Arrow)
        return -1;
    toolFills[tool] = fill;
    DrawRecord *selected = selectedRecord();
    if (selected && selected->style == m_currentTool && m_currentTool <= MarkTool::Arrow) {
        selected->isFill = fill;
        // Pushed without comparing with the mark's former flag, so a recording caller has to pass
        // a real flip: undo sets the opposite of what is stored.
        if (record)
            entryFor(OperateType::Fill, selected)->fillStack.append(fill);
        m_surface->update();
    }
    return 0;
}

void MarkEditor::setFontFamily(int index)
{
    // Kept even when another tool is active, for the next text. A change of family makes no undo
    // entry.
    m_fontFamilyIndex = index;
    if (m_currentTool != MarkTool::Text)
        return;
    m_textEdit->setFontFamily(fontFamilyName(index));
    fitTextEditor();
    if (DrawRecord *selected = selectedRecord(); selected && selected->style == MarkTool::Text) {
        selected->fontFamilyNew = index;
        m_surface->update();
    }
}

void MarkEditor::setBold(bool bold, bool record)
{
    m_isBold = bold;
    if (m_currentTool != MarkTool::Text)
        return;
    m_textEdit->setFontWeight(bold ? 700 : 400);
    fitTextEditor();
    if (DrawRecord *selected = selectedRecord(); selected && selected->style == MarkTool::Text) {
        selected->textBold = bold;
        if (record)
            entryFor(OperateType::Bold, selected)->boldStack.append(bold);
        m_surface->update();
    }
}

void MarkEditor::setItalic(bool italic, bool record)
{
    m_isItalic = italic;
    if (m_currentTool != MarkTool::Text)
        return;
    m_textEdit->setFontItalic(italic);
    fitTextEditor();
    if (DrawRecord *selected = selectedRecord(); selected && selected->style == MarkTool::Text) {
        selected->textItalic = italic;
        if (record)
            entryFor(OperateType::Italic, selected)->italicStack.append(italic);
        m_surface->update();
    }
}

void MarkEditor::setColor(const QString &colorName, bool record)
{
    if (m_currentTool == MarkTool::Text) {
        setEditorColor(colorName);
        fitTextEditor();
    }
    DrawRecord *selected = selectedRecord();
    if (!selected || selected->colorNew == colorName)
        return;
    const QString old = selected->colorNew;
    selected->colorNew = colorName;
    // The old colour is stored, not the new one, since popAndApply restores what it takes off this
    // stack.
    if (record)
        entryFor(OperateType::Color, selected)->colorStack.append(old);
    m_surface->update();
}
