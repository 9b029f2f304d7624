#pragma once

#include "account/AccountDialog.h"
#include "datafiles/FaultRemark.h"

class GradBgComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Adds a fault note to an object of a drawing, or changes a stored one (remarkId other than -1): up to three
// fault tags of the drawing's category, a function annotation, a picture from disk or a Duru screenshot, and
// the two descriptions. The caller's note receives the edited values only when the save succeeded.
class FaultNotesAddDialog : public AccountDialog
{
    Q_OBJECT

public:
    FaultNotesAddDialog(int drawingIndex, FaultRemark *remark, QWidget *parent = nullptr);

    // Runs the dialog for the note, modal and without a parent, as the board view and the fault page ask;
    // QDialog::Accepted after a successful save.
    static int run(int drawingIndex, FaultRemark &remark);

    // The kind name of a note type, as the title shows it.
    static QString kindName(int remarkType);

private slots:
    void on_selImgPushBtn_clicked();
    void on_screenshotPushBtn_clicked();
    void on_saveServerPushBtn_clicked();

private:
    void buildForm();
    void fillFields(int drawingIndex);
    // The note as the fields have it, or why it must not be sent.
    bool collect(FaultRemark &edited);
    bool sendAdd(FaultRemark &edited);
    bool sendModify(FaultRemark &edited);

    FaultRemark *m_note;
    const FaultRemark m_snapshot;
    // Some of the note's tags are of no ticket that the boxes offer; a save with no box chosen keeps them.
    bool m_hiddenTags = false;
    GradBgComboBox *m_tagBoxes[3] = {};
    QLineEdit *m_objectEdit = nullptr;
    QLineEdit *m_functionCnEdit = nullptr;
    QLineEdit *m_functionEnEdit = nullptr;
    QLineEdit *m_pictureEdit = nullptr;
    QPlainTextEdit *m_descCnEdit = nullptr;
    QPlainTextEdit *m_descEnEdit = nullptr;
};
