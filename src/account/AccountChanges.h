#pragma once

#include "account/AccountDialog.h"

class QLineEdit;

// Changes the logged-in user's password: the current one, the new one and the new one again.
class ModifyPwdDialog : public AccountDialog
{
    Q_OBJECT

public:
    explicit ModifyPwdDialog(QWidget *parent = nullptr);

private slots:
    void on_submitBtn_clicked();

private:
    QLineEdit *m_current = nullptr;
    QLineEdit *m_new = nullptr;
    QLineEdit *m_confirm = nullptr;
};

// Changes the user name shown for the account.
class ChangeUsernameDlg : public AccountDialog
{
    Q_OBJECT

public:
    explicit ChangeUsernameDlg(QWidget *parent = nullptr);

    // The name that the server accepted; empty unless the dialog was accepted.
    QString getNewName() const { return m_newName; }

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    QLineEdit *m_name = nullptr;
    QString m_newName;
};
