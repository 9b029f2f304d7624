#pragma once

#include <QSize>
#include <QWidget>

class MarkEditor;
class QPushButton;

namespace Ui {
class ControlWidget;
}

// The drawing toolbar that a capture board and a pinned image share: seven tools, undo and redo, and the buttons
// that end the work, which each surface's own toolbar class wires. It keeps no drawing state: it calls its
// surface's editor, and sizes and shows the surface's style panel for the chosen tool.
class MarkToolbar : public QWidget
{
    Q_OBJECT

public:
    explicit MarkToolbar(QWidget *parent);
    ~MarkToolbar() override;

    void setEditor(MarkEditor *editor) { m_editor = editor; }
    MarkEditor *editor() const { return m_editor; }
    Ui::ControlWidget *getUi() const { return m_ui; }

    void uncheckToolButtons();
    // Checks the button of the editor's tool and sizes the panel for it; the eraser and no tool change nothing.
    void syncToolButtons();

    // The style panel's fixed size for a tool.
    static QSize panelSize(int tool);

public slots:
    void on_rectangleBtn_clicked();
    void on_drawRoundBtn_clicked();
    void on_arrowBtn_clicked();
    void on_drawStraightLineBtn_clicked();
    void on_drawLineBtn_clicked();
    void on_eraserBtn_clicked();
    void on_textEditBtn_clicked();
    void on_returneditBtn_clicked();
    void on_redoBtn_clicked();

private:
    void chooseTool(QPushButton *button, int tool);
    QPushButton *toolButton(int tool) const;

    Ui::ControlWidget *m_ui;
    MarkEditor *m_editor = nullptr;
};

// Makes a surface's toolbar or style panel a window of its own: frameless, on top and see-through. A click on it
// leaves the keyboard with the surface, so that the surface's keys and shortcuts work whichever of its windows
// was clicked last.
void makeToolWindow(QWidget *window);
