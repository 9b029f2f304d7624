#pragma once

#include <QAction>
#include <QDialog>

class QMenu;

namespace Ui {
class CreateNewLabelGroupDialog;
class RenameLabelGroupDialog;
} // namespace Ui

// Shows a group dialog in front with the keyboard, whichever of Duru's windows (or another program's) had it.
void showInFront(QDialog *dialog);

// Asks for the name of a new group and whether it becomes the active group at once.
class CreateNewLabelGroupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CreateNewLabelGroupDialog(QWidget *parent);
    ~CreateNewLabelGroupDialog() override;

    // An empty name, the focus in it; the activation box keeps its last state.
    void resetInput();
    Ui::CreateNewLabelGroupDialog *getUi() const { return m_ui; }

signals:
    void toCreateLabelGroup(const QString &name, bool activate);

private slots:
    void on_pushButton_clicked();

private:
    Ui::CreateNewLabelGroupDialog *m_ui;
};

// Asks for a group's new name.
class RenameLabelGroupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RenameLabelGroupDialog(QWidget *parent);
    ~RenameLabelGroupDialog() override;

    // Prepares the dialog for the group of one menu entry.
    void setAction(QAction *entry);
    Ui::RenameLabelGroupDialog *getUi() const { return m_ui; }

signals:
    void toUpdateLabelGroupName(QAction *action, const QString &name);

private slots:
    void on_pushButton_clicked();

private:
    Ui::RenameLabelGroupDialog *m_ui;
    QAction *entry = nullptr;
    QString oldName;
};

// A group's entry in the group menu, with its submenu "选择", "重命名" and "删除"; each signal carries the entry.
class CustomAction : public QAction
{
    Q_OBJECT

public:
    CustomAction(const QString &text, QObject *parent);
    ~CustomAction() override;

signals:
    void switchIdx(QAction *entry);
    void rename(QAction *entry);
    void del(QAction *entry);

public slots:
    void onTriggered();
    void onRenameActTriggered();
    void onDelActTriggered();

private:
    QMenu *submenu;
};
