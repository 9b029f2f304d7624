#pragma once

#include "account/AccountDialog.h"

class CodeCountdown;
class Label;
class PushButton;
class QLabel;
class QLineEdit;

// Creates an account: the user names a phone number or an e-mail address, has a verification code sent to it,
// and signs up with the code and a password typed twice. Opened from the log-in window (standalone false),
// which returns afterwards, or on its own from the personal centre (standalone true), which reacts to its
// signals. Its opener deletes it.
class RegisterDlg : public AccountDialog
{
    Q_OBJECT

public:
    explicit RegisterDlg(bool standalone, QWidget *parent = nullptr);

signals:
    // The "登录" link was followed (standalone only), after the dialog was accepted.
    void openLoginDlg();
    // The sign-up succeeded (standalone only), after the dialog was accepted.
    void registerSuccess();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_registerBtn_clicked();
    void on_getCaptchaBtn_clicked();

private:
    void buildForm();
    void followLoginLink();

    const bool m_standalone;
    QLabel *m_title = nullptr;
    QLineEdit *m_account = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_confirm = nullptr;
    Label *m_loginPrompt = nullptr;
    CodeCountdown *m_countdown = nullptr;
};
