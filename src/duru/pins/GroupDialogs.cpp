#include "duru/pins/GroupDialogs.h"

#include "ui_CreateNewLabelGroupDialog.h"
#include "ui_RenameLabelGroupDialog.h"

#include <QFontMetrics>
#include <QMenu>

namespace {

// What the window manager's title band takes besides the title: the icon, three buttons and their margins.
constexpr int TitleBandExtras = 110;
// A long group name in the rename dialog's title is cut by the window manager beyond this.
constexpr int WidestDialog = 480;

// Widens the dialog so that the window manager shows its title whole; the title band's font is bold. The dialog
// keeps that one size: a form this small gains nothing from resizing, and a window manager draws its resize strip
// and grips along the foot of a window that can be resized.
void fitTitle(QDialog *dialog)
{
    QFont font = dialog->font();
    font.setBold(true);
    const int wanted = QFontMetrics(font).horizontalAdvance(dialog->windowTitle()) + TitleBandExtras;
    const QSize form = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
    const int width = std::max(form.width(), std::clamp(wanted, dialog->minimumSizeHint().width(), WidestDialog));
    dialog->setFixedSize(width, form.height());
}

} // namespace

void showInFront(QDialog *dialog)
{
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

CreateNewLabelGroupDialog::CreateNewLabelGroupDialog(QWidget *parent)
    : QDialog(parent), m_ui(new Ui::CreateNewLabelGroupDialog)
{
    m_ui->setupUi(this);
    fitTitle(this);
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
    fitTitle(this);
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
