#pragma once

#include "account/AccountDialog.h"

class CodeCountdown;
class Label;
class QLabel;
class QLineEdit;

// The first step of a forgotten password: the user names the account. It deletes itself when it closes,
// accepted after a successful reset.
class GetBackPwdDlg : public AccountDialog
{
    Q_OBJECT

public:
    explicit GetBackPwdDlg(QWidget *parent = nullptr);

private slots:
    void on_goBackBtn_clicked();
    void on_nextPageBtn_clicked();

private:
    QLineEdit *m_account = nullptr;
};

// The second step: a verification code goes to the account, and the code and the new password typed twice
// reset the password. Its opener deletes it.
class ResetPwdDlg : public AccountDialog
{
    Q_OBJECT

public:
    explicit ResetPwdDlg(const QString &account, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_nextPageBtn_clicked();
    void on_getCaptchaBtn_clicked();

private:
    const QString m_account;
    QLabel *m_title = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_confirm = nullptr;
    Label *m_destination = nullptr;
    CodeCountdown *m_countdown = nullptr;
};

// A small confirmation of an account operation: a success icon, a text and one button that accepts.
class SuccessHintDlg : public AccountDialog
{
    Q_OBJECT

public:
    SuccessHintDlg(const QString &text, const QString &buttonText, QWidget *parent = nullptr);

private slots:
    void on_pushButton_clicked();
};
