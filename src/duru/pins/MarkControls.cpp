#include "duru/pins/MarkControls.h"

#include "duru/pins/Label.h"

#include "ui_ControlWidget.h"

#include <QAction>
#include <QColorDialog>

MarkControlWidget::MarkControlWidget(QWidget *parent) : MarkToolbar(parent)
{
    getUi()->needle->hide();
    getUi()->cancelBtn->hide();
    getUi()->markOk->show();
    getUi()->markOk->setToolTip(tr("完成标注"));
    setMaximumWidth(428);
    connect(getUi()->saveBtn, &QPushButton::clicked, this, &MarkControlWidget::doSaveAs);
    connect(getUi()->markOk, &QPushButton::clicked, this, &MarkControlWidget::doMarkOk);
}

void MarkControlWidget::setOwner(Duru::Label *label)
{
    owner = label;
    setEditor(&label->marks());
}

void MarkControlWidget::doSaveAs()
{
    if (owner)
        owner->doSaveAs();
}

void MarkControlWidget::doMarkOk()
{
    owner->marks().putToolDown();
    owner->markAction()->setChecked(false);
    hide();
}

MarkSelectWidget::MarkSelectWidget(QWidget *parent) : StylePanel(parent)
{ }

void MarkSelectWidget::setOwner(Duru::Label *label)
{
    setEditor(&label->marks());
}

QColor MarkSelectWidget::pickColor(const QColor &initial)
{
    return QColorDialog::getColor(initial, this, tr("颜色选择"), QColorDialog::ShowAlphaChannel);
}
