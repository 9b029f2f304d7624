/*
 * Runs the text box in which a text mark is typed and turns its content into a DrawRecord. New
 * text starts in prepareTextEditor, is measured in onTextChanged and ends in finishText, which
 * commits it and hides the box. A finished mark comes back through reopenText, which takes it out
 * of drawRecords; editedRecord, editIndex and isEditingText then hold it until commitText replaces
 * it or restoreEditedText puts it back. In between, the list is one mark short, so positions
 * behind the gap are off by one.
 */
#include "duru/marks/MarkEditor.h"

#include "duru/marks/StylePanel.h"

#include <QSyntaxHighlighter>
#include <QTextEdit>

namespace {

// Typing starts after one U+0000: it carries the text's format into an editor that is otherwise empty.
const QChar Placeholder(0);
constexpr int EditorStartWidth = 30;
constexpr int LeastPointSize = 5;

// The placeholder is no character to see: the editor shows it as nothing, without touching the format that the
// typed text takes from it.
class PlaceholderHider : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override
    {
        QTextCharFormat hidden;
        hidden.setForeground(Qt::transparent);
        hidden.setFontPointSize(1);
        for (qsizetype i = text.indexOf(Placeholder); i >= 0; i = text.indexOf(Placeholder, i + 1))
            setFormat(int(i), 1, hidden);
    }
};

} // namespace

void MarkEditor::hidePlaceholder()
{
    // The document becomes the highlighter's parent and deletes it.
    new PlaceholderHider(m_textEdit->document());
}

QString MarkEditor::fontFamilyName(int index) const
{
    return m_panel->fontFamilyName(index);
}

void MarkEditor::setEditorColor(const QString &colorName)
{
    QTextCharFormat format;
    format.setForeground(QBrush(QColor(colorName)));
    m_textEdit->mergeCurrentCharFormat(format);
}

void MarkEditor::prepareTextEditor()
{
    m_textEdit->clear();
    // Colour and size are set before the placeholder goes in, as inserted text takes the format
    // that is current at that moment.
    setEditorColor(m_panel->colorName());
    // Without a valid tool the size is 3, which is below LeastPointSize, so onTextChanged takes it
    // for a lost format and applies the text tool's settings.
    m_textEdit->setFontPointSize(m_currentTool >= 0 && m_currentTool < MarkTool::Count ? toolSizes[m_currentTool] : 3);
    m_textEdit->insertPlainText(QString(Placeholder));
    m_textEdit->setFixedWidth(EditorStartWidth);
}

void MarkEditor::applyTextSettings()
{
    m_textEdit->setFontPointSize(toolSizes[MarkTool::Text]);
    m_textEdit->setFontWeight(m_isBold ? 700 : 400);
    m_textEdit->setFontItalic(m_isItalic);
    m_textEdit->setFontFamily(fontFamilyName(m_fontFamilyIndex));
    setEditorColor(m_panel->colorName());
}

void MarkEditor::onTextChanged()
{
    // A point size below the least is a lost format, as after the user deleted everything.
    if (m_textEdit->fontPointSize() < LeastPointSize) {
        applyTextSettings();
        return;
    }
    const QSizeF size = m_textEdit->document()->size();
    m_textEdit->setFixedSize(int(size.width()), int(size.height()));
}

void MarkEditor::fitTextEditor()
{
    const QString text = m_textEdit->toPlainText();
    if (text.isEmpty()) {
        m_textEdit->insertPlainText(QString(Placeholder));
    } else {
        // Taking the text out and inserting it as plain text leaves one format in place of mixed
        // ones.
        m_textEdit->clear();
        m_textEdit->setFixedWidth(EditorStartWidth);
        m_textEdit->insertPlainText(text);
    }
    if (m_rules.fitGivesFocus && m_textEdit->isVisible())
        m_textEdit->setFocus();
}

void MarkEditor::commitText()
{
    modified = true;
    auto *record = new DrawRecord;
    record->sizeNew = toolSizes[MarkTool::Text];
    record->colorNew = m_panel->colorName();
    record->style = MarkTool::Text;
    record->textRect = QRect(toImage(m_textEdit->pos()), m_textEdit->size());
    record->textText = m_textEdit->toPlainText();
    record->textBold = m_isBold;
    record->textItalic = m_isItalic;
    record->fontFamilyNew = m_fontFamilyIndex;
    refreshOrigin(record);
    // Must come before editedRecord is deleted below, as redo entries may point at it.
    clearRedoList();
    if (isEditingText) {
        isEditingText = false;
        const int index = int(std::clamp<qsizetype>(editIndex, 0, drawRecords.size()));
        drawRecords.insert(index, record);
        selectedIndex = index;
        editIndex = -1;
        // A re-edit builds a new record, so undo entries of the old one are turned to it first;
        // they would otherwise point at deleted memory.
        for (OperateRecord *entry : std::as_const(undoList)) {
            if (entry->drawRecord == editedRecord)
                entry->drawRecord = record;
        }
        delete editedRecord;
        editedRecord = nullptr;
    } else {
        selectedIndex = int(drawRecords.size());
        drawRecords.append(record);
        pushAdd(record);
    }
    m_surface->update();
}

void MarkEditor::hideTextEditor()
{
    // Read before hide(), which takes the focus away from the box.
    const bool hadFocus = m_textEdit->hasFocus();
    m_textEdit->hide();
    if (hadFocus)
        m_surface->setFocus();
}

void MarkEditor::finishText()
{
    if (!m_textEdit->isVisible())
        return;
    // Blank new text is dropped, but a re-edit is committed even when blank: its mark is out of
    // drawRecords and has to be replaced there.
    if (!isTextBlank(m_textEdit->toPlainText()) || isEditingText) {
        commitText();
        m_textEdit->clear();
    }
    hideTextEditor();
}

void MarkEditor::endTyping()
{
    finishText();
    m_panel->setFontBoxesEnabled(false);
}

bool MarkEditor::reopenText(QPoint windowPosition)
{
    DrawRecord *selected = selectedRecord();
    if (m_currentTool == MarkTool::Eraser || !selected || selected->style != MarkTool::Text
        || !m_transform.mapRect(selected->textRect).contains(windowPosition))
        return false;
    const int index = selectedIndex;
    selectedIndex = -1;
    m_textEdit->insertPlainText(selected->textText);
    m_textEdit->move(m_transform.map(selected->textRect.topLeft()));
    m_textEdit->setFixedSize(selected->textRect.size());
    m_textEdit->setFocus();
    m_textEdit->show();
    m_panel->update();
    editIndex = index;
    isEditingText = true;
    // takeAt does not delete the mark; from here editedRecord is what keeps hold of it.
    editedRecord = drawRecords.takeAt(index);
    return true;
}
