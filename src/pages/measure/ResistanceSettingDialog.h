#pragma once

#include "widgets/dialogs/FramelessDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The four options of the resistance preview: skip ground pads, fill the same net, skip empty pads, and the
// error range in percent. It shows the current values; OK writes them to the program-wide values and the
// settings store.
class ResistanceSettingDialog : public FramelessDialog
{
    Q_OBJECT

public:
    explicit ResistanceSettingDialog(QWidget *parent = nullptr);

    QCheckBox *autoFillCheckBox() const { return m_autoFill; }
    QCheckBox *skipEmptyCheckBox() const { return m_skipEmpty; }
    QCheckBox *skipGroundCheckBox() const { return m_skipGround; }
    QLineEdit *errorRangeLineEdit() const { return m_errorRange; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void on_okBtn_clicked();

    QCheckBox *m_autoFill;
    QCheckBox *m_skipEmpty;
    QCheckBox *m_skipGround;
    QLineEdit *m_errorRange;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
