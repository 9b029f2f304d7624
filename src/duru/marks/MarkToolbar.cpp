/*
 * Turns clicks on the toolbar's buttons into calls on the MarkEditor. The seven tool slots end in
 * chooseTool, which sets the tool and shows or hides the style panel; syncToolButtons works the
 * other way and makes the buttons follow the editor's tool. The slots are connected by their names
 * in setupUi, so renaming a button or a slot cuts the link without a compile error.
 */
#include "duru/marks/MarkToolbar.h"

#include "duru/marks/MarkEditor.h"
#include "duru/marks/StylePanel.h"

#include "ui_ControlWidget.h"

namespace {

// Each tool's panel holds only its own controls.
constexpr int PanelWidths[MarkTool::Count] = {221, 221, 221, 251, 199, 34, 416};
constexpr int PanelHeight = 38;

} // namespace

MarkToolbar::MarkToolbar(QWidget *parent) : QWidget(parent), m_ui(new Ui::ControlWidget)
{
    m_ui->setupUi(this);
    // No editor is set yet, so there is nothing to undo or redo.
    m_ui->returneditBtn->setEnabled(false);
    m_ui->redoBtn->setEnabled(false);
}

MarkToolbar::~MarkToolbar()
{
    delete m_ui;
}

void makeToolWindow(QWidget *window)
{
    // setWindowFlags replaces the former flags and hides the widget, so it has to be shown again
    // afterwards.
    window->setWindowFlags(
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
}

QSize MarkToolbar::panelSize(int tool)
{
    return {tool >= 0 && tool < MarkTool::Count ? PanelWidths[tool] : PanelWidths[0], PanelHeight};
}

QPushButton *MarkToolbar::toolButton(int tool) const
{
    // The tool number is the index, so this order has to match MarkTool's numbers, as does the
    // order of PanelWidths.
    QPushButton *const buttons[MarkTool::Count] = {m_ui->rectangleBtn, m_ui->drawRoundBtn, m_ui->arrowBtn,
        m_ui->drawStraightLineBtn, m_ui->drawLineBtn, m_ui->eraserBtn, m_ui->textEditBtn};
    return tool >= 0 && tool < MarkTool::Count ? buttons[tool] : nullptr;
}

void MarkToolbar::uncheckToolButtons()
{
    for (int tool : {MarkTool::Rectangle, MarkTool::Ellipse, MarkTool::Arrow, MarkTool::StraightLine,
             MarkTool::FreeLine, MarkTool::Text, MarkTool::Eraser})
        toolButton(tool)->setChecked(false);
}

void MarkToolbar::syncToolButtons()
{
    const int tool = m_editor->currentTool();
    if (tool == MarkTool::Eraser || !toolButton(tool))
        return;
    m_editor->panel()->setFixedSize(panelSize(tool));
    uncheckToolButtons();
    toolButton(tool)->setChecked(true);
}

void MarkToolbar::chooseTool(QPushButton *button, int tool)
{
    if (!m_editor)
        return;
    StylePanel *panel = m_editor->panel();
    // Dropped before the tool changes, so that a style chosen from now on sets the tool's value
    // and does not restyle the mark that was selected.
    m_editor->setSelectedIndex(-1);
    // A checkable button flips before its click arrives: checked means the tool was just turned
    // on, unchecked that the active tool was clicked again.
    if (button->isChecked()) {
        panel->setFixedSize(panelSize(tool));
        uncheckToolButtons();
        // uncheckToolButtons has cleared this button too.
        button->setChecked(true);
        m_editor->setTool(tool);
        panel->update();
        m_editor->surface()->update();
        panel->show();
    } else {
        m_editor->setTool(MarkTool::NoTool);
        panel->hide();
    }
}

void MarkToolbar::on_rectangleBtn_clicked()
{
    chooseTool(m_ui->rectangleBtn, MarkTool::Rectangle);
}

void MarkToolbar::on_drawRoundBtn_clicked()
{
    chooseTool(m_ui->drawRoundBtn, MarkTool::Ellipse);
}

void MarkToolbar::on_arrowBtn_clicked()
{
    chooseTool(m_ui->arrowBtn, MarkTool::Arrow);
}

void MarkToolbar::on_drawStraightLineBtn_clicked()
{
    chooseTool(m_ui->drawStraightLineBtn, MarkTool::StraightLine);
}

void MarkToolbar::on_drawLineBtn_clicked()
{
    chooseTool(m_ui->drawLineBtn, MarkTool::FreeLine);
}

void MarkToolbar::on_eraserBtn_clicked()
{
    chooseTool(m_ui->eraserBtn, MarkTool::Eraser);
}

void MarkToolbar::on_textEditBtn_clicked()
{
    chooseTool(m_ui->textEditBtn, MarkTool::Text);
}

void MarkToolbar::on_returneditBtn_clicked()
{
    if (m_editor)
        m_editor->undo();
}

void MarkToolbar::on_redoBtn_clicked()
{
    if (m_editor)
        m_editor->redo();
}
