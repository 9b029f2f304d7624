#pragma once

#include "duru/marks/MarkToolbar.h"
#include "duru/marks/StylePanel.h"

class Screen;

// The capture board's toolbar: its finish button copies the selection to the clipboard, its save button saves it
// under a chosen name, its cancel button ends the capture and its pin button pins the selection.
class ControlWidget : public MarkToolbar
{
    Q_OBJECT

public:
    explicit ControlWidget(QWidget *parent);
    void setOwner(Screen *owner);

signals:
    void clearAndMiniScreen();
    void toNeedle();

public slots:
    void on_needle_clicked();
    void cancelBtn_slot();
    void saveBtn_slot();
    void finishBtn_slot();

private:
    Screen *owner = nullptr;
};

// The capture board's style panel; its colour dialog is a window of its own that stays on top of the board.
class SelectWidget : public StylePanel
{
    Q_OBJECT

public:
    explicit SelectWidget(QWidget *parent);
    void setOwner(Screen *owner);

protected:
    QColor pickColor(const QColor &initial) override;
};
