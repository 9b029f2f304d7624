/*
 * Runs a modal question and returns true only for Yes; Escape or closing the box counts as No.
 */
#include "duru/Questions.h"

#include <QMessageBox>

bool confirmIrreversible(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Yes;
}
