#include "duru/pins/GroupDialogs.h"

#include "ui_CreateNewLabelGroupDialog.h"
#include "ui_RenameLabelGroupDialog.h"

#include <QMenu>

CreateNewLabelGroupDialog::CreateNewLabelGroupDialog(QWidget *parent)
    : QDialog(parent), m_ui(new Ui::CreateNewLabelGroupDialog)
{
    m_ui->setupUi(this);
}

CreateNewLabelGroupDialog::~CreateNewLabelGroupDialog()
{
    delete m_ui;
}

void CreateNewLabelGroupDialog::resetInput()
{
    m_ui->lineEdit->clear();
    m_ui->lineEdit->setFocus(Qt::OtherFocusReason);
    m_ui->pushButton->setDefault(true);
}

void CreateNewLabelGroupDialog::on_pushButton_clicked()
{
    const QString name = m_ui->lineEdit->text();
    if (name.isEmpty()) {
        reject();
        return;
    }
    emit toCreateLabelGroup(name, m_ui->checkBox->isChecked());
    accept();
}

RenameLabelGroupDialog::RenameLabelGroupDialog(QWidget *parent) : QDialog(parent), m_ui(new Ui::RenameLabelGroupDialog)
{
    m_ui->setupUi(this);
}

RenameLabelGroupDialog::~RenameLabelGroupDialog()
{
    delete m_ui;
}

void RenameLabelGroupDialog::setAction(QAction *action)
{
    entry = action;
    oldName = action->text();
    m_ui->lineEdit->setText(oldName);
    m_ui->lineEdit->setFocus(Qt::OtherFocusReason);
    m_ui->lineEdit->selectAll();
    m_ui->pushButton->setDefault(true);
    setWindowTitle(tr("重命名\"%1\"").arg(oldName));
}

void RenameLabelGroupDialog::on_pushButton_clicked()
{
    const QString name = m_ui->lineEdit->text();
    if (name.isEmpty() || name == oldName) {
        reject();
        return;
    }
    emit toUpdateLabelGroupName(entry, name);
    accept();
}

CustomAction::CustomAction(const QString &text, QObject *parent) : QAction(text, parent), submenu(new QMenu)
{
    const struct
    {
        const char *text;
        void (CustomAction::*slot)();
    } entries[] = {{QT_TR_NOOP("选择"), &CustomAction::onTriggered},
        {QT_TR_NOOP("重命名"), &CustomAction::onRenameActTriggered},
        {QT_TR_NOOP("删除"), &CustomAction::onDelActTriggered}};
    for (const auto &row : entries) {
        auto *action = new QAction(tr(row.text), this);
        connect(action, &QAction::triggered, this, row.slot);
        submenu->addAction(action);
    }
    setMenu(submenu);
}

CustomAction::~CustomAction()
{
    delete submenu;
}

void CustomAction::onTriggered()
{
    setChecked(true);
    emit switchIdx(this);
}

void CustomAction::onRenameActTriggered()
{
    emit rename(this);
}

void CustomAction::onDelActTriggered()
{
    emit del(this);
}
