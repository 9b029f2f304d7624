/*
 * Connects the buttons of the capture board's toolbar and style panel to the board. setOwner must
 * come before the buttons are of use: until then cancel, save and finish do nothing, while the pin
 * button emits its signal regardless. Ending a capture and pinning are asked for by signal, but
 * saving and finishing call the board directly.
 */
#include "duru/board/Controls.h"

#include "duru/board/Screen.h"

#include "ui_ControlWidget.h"

#include <QColorDialog>

ControlWidget::ControlWidget(QWidget *parent) : MarkToolbar(parent)
{
    getUi()->markOk->setToolTip(tr("复制到剪切板 (Ctrl/Command+C)"));
    setMaximumWidth(500);
    connect(getUi()->cancelBtn, &QPushButton::clicked, this, &ControlWidget::cancelBtn_slot);
    connect(getUi()->saveBtn, &QPushButton::clicked, this, &ControlWidget::saveBtn_slot);
    connect(getUi()->markOk, &QPushButton::clicked, this, &ControlWidget::finishBtn_slot);
    connect(getUi()->needle, &QPushButton::clicked, this, &ControlWidget::on_needle_clicked);
}

void ControlWidget::setOwner(Screen *screen)
{
    owner = screen;
    setEditor(&screen->marks());
}

void ControlWidget::on_needle_clicked()
{
    emit toNeedle();
}

void ControlWidget::cancelBtn_slot()
{
    if (owner)
        emit clearAndMiniScreen();
}

void ControlWidget::saveBtn_slot()
{
    // The signal that ends the capture goes out only after saveCaptureAs reports success.
    if (owner && owner->saveCaptureAs() && owner)
        emit clearAndMiniScreen();
}

void ControlWidget::finishBtn_slot()
{
    if (owner)
        owner->finishCapture();
}

SelectWidget::SelectWidget(QWidget *parent) : StylePanel(parent)
{ }

void SelectWidget::setOwner(Screen *screen)
{
    setEditor(&screen->marks());
}

QColor SelectWidget::pickColor(const QColor &initial)
{
    QColorDialog dialog;
    dialog.setWindowFlags(Qt::WindowStaysOnTopHint);
    dialog.setOption(QColorDialog::ShowAlphaChannel);
    dialog.setWindowTitle(tr("颜色选择"));
    dialog.setCurrentColor(initial);
    // An invalid colour tells the caller that the dialog was cancelled.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
}
