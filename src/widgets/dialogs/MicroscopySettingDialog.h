#pragma once

#include "widgets/dialogs/FramelessDialog.h"

class PushButton;
class QLineEdit;
class QPushButton;

// The frameless dialog in which the user chooses the folder under which the microscope page stores its
// captures (the setting "FolderPath").
class MicroscopySettingDialog : public FramelessDialog
{
    Q_OBJECT

public:
    explicit MicroscopySettingDialog(QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_lineEdit; }

private slots:
    void on_cancelBtn_clicked();
    void on_okBtn_clicked();
    void on_openFilesDiaBtn_clicked();

private:
    QLineEdit *m_lineEdit;
};
