#include "duru/marks/MarkEditor.h"

#include "duru/marks/MarkArrow.h"
#include "duru/marks/MarkGeometry.h"
#include "duru/marks/MarkToolbar.h"
#include "duru/marks/StylePanel.h"

#include "ui_ControlWidget.h"

#include <QShortcut>
#include <QTextEdit>

namespace {

struct SizeRange
{
    int least, most;
};

// The sizes that the wheel reaches, per tool.
constexpr SizeRange WheelRanges[MarkTool::Count] = {{1, 16}, {1, 16}, {1, 16}, {1, 16}, {1, 50}, {4, 50}, {5, 50}};
constexpr int WheelStep = 120;

} // namespace

MarkEditor::MarkEditor(QWidget *surface, Rules rules, const QString &editorStyleSheet)
    : m_surface(surface)
    , m_rules(rules)
    , m_textEdit(new QTextEdit(surface))
    , m_eraserCursorSource(QStringLiteral(":/image/eraserCursor.png"))
{
    m_textEdit->hide();
    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setLineWrapMode(QTextEdit::NoWrap);
    m_textEdit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_textEdit->setStyleSheet(editorStyleSheet);
    QObject::connect(m_textEdit, &QTextEdit::textChanged, m_textEdit, [this] { onTextChanged(); });
    hidePlaceholder();
    m_eraserCursorImage = m_eraserCursorSource.scaledToWidth(toolSizes[MarkTool::Eraser], Qt::SmoothTransformation);
}

MarkEditor::~MarkEditor()
{
    qDeleteAll(drawRecords);
    qDeleteAll(undoList);
    qDeleteAll(redoList);
    delete editedRecord;
}

void MarkEditor::setControls(MarkToolbar *toolbar, StylePanel *panel)
{
    m_toolbar = toolbar;
    m_panel = panel;
    toolbar->setEditor(this);
    panel->setEditor(this);
    m_fontFamilyIndex = panel->currentFontFamilyIndex();
}

void MarkEditor::setZoom(double zoom)
{
    m_transform = QTransform::fromScale(zoom, zoom);
}

QPoint MarkEditor::toImage(QPoint window) const
{
    return m_transform.isIdentity() ? window : m_transform.inverted().map(window);
}

DrawRecord *MarkEditor::selectedRecord() const
{
    return selectedIndex >= 0 && selectedIndex < drawRecords.size() ? drawRecords.at(selectedIndex) : nullptr;
}

QList<DrawRecord *> MarkEditor::savedRecords() const
{
    QList<DrawRecord *> records = drawRecords;
    if (isEditingText && editedRecord)
        records.insert(std::clamp<qsizetype>(editIndex, 0, records.size()), editedRecord);
    return records;
}

QCursor MarkEditor::eraserCursor() const
{
    return QCursor(m_eraserCursorImage);
}

void MarkEditor::syncUndoButtons()
{
    if (!m_toolbar)
        return;
    m_toolbar->getUi()->returneditBtn->setEnabled(!undoList.isEmpty());
    m_toolbar->getUi()->redoBtn->setEnabled(!redoList.isEmpty());
}

int MarkEditor::toolSize(int tool) const
{
    return tool >= 0 && tool < MarkTool::Count ? toolSizes[tool] : 3;
}

bool MarkEditor::toolFill(int tool) const
{
    return tool >= 0 && tool <= MarkTool::Arrow && toolFills[tool];
}

int MarkEditor::penStyle() const
{
    return m_penStyle == 2 || m_penStyle == 3 ? m_penStyle : 1;
}

void MarkEditor::setTool(int tool)
{
    if (tool != MarkTool::Text && m_textEdit->isVisible()) {
        finishText();
        selectedIndex = -1;
    }
    m_currentTool = tool;
}

void MarkEditor::putToolDown()
{
    setTool(MarkTool::NoTool);
    selectedIndex = -1;
    m_surface->setCursor(Qt::ArrowCursor);
    m_toolbar->uncheckToolButtons();
    m_panel->hide();
    m_surface->update();
}

void MarkEditor::addUndoShortcuts()
{
    for (const auto &[keys, undoing] : {std::pair {"Ctrl+Z", true}, std::pair {"Ctrl+Y", false}}) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), m_surface);
        QObject::connect(shortcut, &QShortcut::activated, m_surface, [this, undoing = undoing] {
            step(undoing);
            m_surface->activateWindow();
        });
    }
}

void MarkEditor::pressStep(bool inDrawingArea)
{
    if (inDrawingArea) {
        // A text re-opened under another tool goes back to its place before anything else is drawn: the undo
        // entries count it there.
        if (isEditingText && m_currentTool != MarkTool::Text)
            finishText();
        isDrawing = true;
        strokeLastPoint = pressPoint;
        if (m_currentTool == MarkTool::Text) {
            editorWasHidden = !m_textEdit->isVisible();
            if (!editorWasHidden && (!isTextBlank(m_textEdit->toPlainText()) || isEditingText)) {
                commitText();
                m_textEdit->clear();
                hideTextEditor();
                m_panel->setFontBoxesEnabled(false);
            } else if (!editorWasHidden) {
                // A blank new text follows the press: the user goes on typing at the new place.
                prepareTextEditor();
                m_textEdit->move(pressPoint);
                m_textEdit->setFocus();
            }
        }
    }
    if (selectedRecord() && !isScalingShape && beginScale(currentPoint))
        return;
    if (!inDrawingArea || m_surface->cursor().shape() == Qt::SizeAllCursor || m_currentTool != MarkTool::Text
        || !editorWasHidden)
        return;
    selectedIndex = -1;
    prepareTextEditor();
    m_textEdit->move(pressPoint);
    m_textEdit->setFocus();
    m_textEdit->show();
    m_panel->update();
}

bool MarkEditor::beginScale(QPoint windowPoint)
{
    const DrawRecord *selected = selectedRecord();
    const auto handle = handleAt(mappedRecord(*selected, m_transform), windowPoint);
    if (!handle)
        return false;
    isScalingShape = true;
    scaleHandle = *handle;
    scaleOrigin = *selected;
    return true;
}

bool MarkEditor::moveStep()
{
    if (isDrawing) {
        if (!isMovingShape && (m_currentTool == MarkTool::FreeLine || m_currentTool == MarkTool::Eraser)) {
            strokeSegments.append(QLine(toImage(strokeLastPoint), toImage(currentPoint)));
            strokeLastPoint = currentPoint;
        }
        m_surface->update();
    }
    if (isMovingShape || currentShapePainted)
        return false;
    DrawRecord *selected = selectedRecord();
    if (isScalingShape && selected) {
        scaleSelected();
        m_surface->update();
        return true;
    }
    if (!selected) {
        hoverShape = hoverHandle = false;
        return false;
    }
    const DrawRecord shown = mappedRecord(*selected, m_transform);
    hoverShape = m_currentTool != MarkTool::Eraser && hitsBody(shown, currentPoint);
    if (hoverShape)
        m_surface->setCursor(Qt::SizeAllCursor);
    const auto cursor = handleCursorAt(shown, currentPoint);
    hoverHandle = cursor.has_value();
    if (cursor)
        m_surface->setCursor(*cursor);
    return false;
}

void MarkEditor::scaleSelected()
{
    modified = true;
    scaleRecord(selectedRecord(), scaleOrigin, scaleHandle, toImage(currentPoint) - toImage(pressPoint));
}

void MarkEditor::shapeMoveStep()
{
    DrawRecord *selected = selectedRecord();
    if (!selected || m_surface->cursor().shape() != Qt::SizeAllCursor)
        return;
    isMovingShape = true;
    modified = true;
    moveRecord(selected, toImage(currentPoint) - toImage(lastMovePoint));
}

void MarkEditor::releaseStep()
{
    if (!isMovingShape && !isScalingShape && isDrawing && currentPoint != pressPoint
        && m_currentTool >= MarkTool::Rectangle && m_currentTool <= MarkTool::Eraser)
        addDrawnShape();
    isDrawing = false;
    if (isScalingShape) {
        isScalingShape = false;
        endScale();
    }
    if (isMovingShape) {
        isMovingShape = false;
        endMove();
    }
    // A stroke that made no mark must not join the next one.
    strokeSegments.clear();
    strokePolygon.clear();
}

void MarkEditor::addDrawnShape()
{
    const int tool = m_currentTool;
    auto *record = new DrawRecord;
    record->sizeNew = toolSizes[tool];
    record->colorNew = m_panel->colorName();
    record->style = tool;
    const QPoint from = toImage(pressPoint);
    const QPoint to = toImage(currentPoint);
    switch (tool) {
    case MarkTool::Rectangle:
    case MarkTool::Ellipse:
    case MarkTool::Arrow:
        record->isFill = toolFills[tool];
        record->shapeStartPoint = from;
        record->shapeEndPoint = to;
        if (tool == MarkTool::Arrow) {
            record->arrow = arrowOutline(from, to, record->sizeNew);
            record->arrowIsValidate = true;
        }
        break;
    case MarkTool::StraightLine:
        record->lineStartPoint = from;
        record->lineEndPoint = to;
        record->lineType = penStyle();
        break;
    case MarkTool::FreeLine:
        record->lines = strokePolyline(strokeSegments);
        record->lines2 = strokeSegments;
        break;
    case MarkTool::Eraser:
        record->erases = strokeSegments;
        break;
    }
    refreshOrigin(record);
    modified = true;
    const bool selects = tool != MarkTool::FreeLine && (tool != MarkTool::Eraser || m_rules.selectsEraserStroke);
    selectedIndex = selects ? int(drawRecords.size()) : -1;
    drawRecords.append(record);
    clearRedoList();
    pushAdd(record);
    m_surface->update();
}

void MarkEditor::pushAdd(DrawRecord *record)
{
    auto *entry = new OperateRecord;
    entry->operateTyep = OperateType::Add;
    entry->targetIdx = int(drawRecords.indexOf(record));
    entry->drawRecord = record;
    undoList.append(entry);
    syncUndoButtons();
}

OperateRecord *MarkEditor::entryFor(int type, DrawRecord *record)
{
    if (!undoList.isEmpty() && undoList.last()->operateTyep == type && undoList.last()->drawRecord == record)
        return undoList.last();
    auto *entry = new OperateRecord;
    entry->operateTyep = type;
    entry->targetIdx = selectedIndex;
    entry->drawRecord = record;
    undoList.append(entry);
    syncUndoButtons();
    return entry;
}

void MarkEditor::endScale()
{
    DrawRecord *selected = selectedRecord();
    if (!selected || selected->style > MarkTool::StraightLine)
        return;
    const QRect before(selected->originRectStartPoint, selected->originRectEndPoint);
    refreshOrigin(selected);
    clearRedoList();
    entryFor(OperateType::Scale, selected)->scaleStack.append(before);
}

void MarkEditor::endMove()
{
    DrawRecord *selected = selectedRecord();
    if (!selected || selected->style == MarkTool::Eraser)
        return;
    const QPoint offset = markPosition(*selected) - QPoint(selected->originX, selected->originY);
    refreshOrigin(selected);
    clearRedoList();
    entryFor(OperateType::Move, selected)->moveStack.append(offset);
}

bool MarkEditor::deleteSelected()
{
    const int index = selectedIndex;
    if (!selectedRecord())
        return false;
    m_surface->setCursor(Qt::CrossCursor);
    modified = true;
    selectedIndex = -1;
    clearRedoList();
    auto *entry = new OperateRecord;
    entry->operateTyep = OperateType::Remove;
    entry->targetIdx = index;
    entry->drawRecord = drawRecords.takeAt(index);
    undoList.append(entry);
    syncUndoButtons();
    m_surface->update();
    return true;
}

int MarkEditor::wheelSize(int angleDelta)
{
    const int tool = m_currentTool;
    if (tool < 0 || tool >= MarkTool::Count)
        return -1;
    const int size
        = std::clamp(toolSizes[tool] + angleDelta / WheelStep, WheelRanges[tool].least, WheelRanges[tool].most);
    if (tool == MarkTool::Eraser) {
        m_eraserCursorImage = m_eraserCursorSource.scaledToWidth(size, Qt::SmoothTransformation);
        m_surface->setCursor(eraserCursor());
    }
    return size;
}

void MarkEditor::reset()
{
    qDeleteAll(drawRecords);
    drawRecords.clear();
    qDeleteAll(undoList);
    undoList.clear();
    qDeleteAll(redoList);
    redoList.clear();
    syncUndoButtons();
    strokeSegments.clear();
    arrowScratch.clear();
    strokePolygon.clear();
    editorWasHidden = false;
    selectedIndex = -1;
    hoverShape = isMovingShape = currentShapePainted = hoverHandle = isScalingShape = isEditingText = false;
    isDrawing = false;
    modified = false;
    editIndex = -1;
    delete editedRecord;
    editedRecord = nullptr;
    m_textEdit->setFontWeight(m_isBold ? 700 : 400);
    m_textEdit->setFontItalic(m_isItalic);
    m_textEdit->clear();
    hideTextEditor();
    m_currentTool = MarkTool::NoTool;
}
