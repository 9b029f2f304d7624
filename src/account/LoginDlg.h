#pragma once

#include "account/AccountDialog.h"

class CheckBox;
class Label;
class PassWordLabel;
class PushButton;
class QLabel;
class QLineEdit;

// The log-in window: account and password, "记住密码" and "自动登录", and the ways to the password recovery
// and the registration. It remembers the account, the password (enciphered) and the automatic log-in in the
// settings store at every attempt, and closes accepted when the server takes the log-in. It deletes itself
// when it closes.
class LoginDlg : public AccountDialog
{
    Q_OBJECT

public:
    explicit LoginDlg(QWidget *parent = nullptr);

    // Runs the registration from the log-in window, which hides meanwhile.
    void openRegisterDlg();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_loginBtn_clicked();
    void on_autoLoginCheckBox_toggled(bool checked);
    void on_rememberPwdCheckBox_toggled(bool checked);
    void on_forgetPwdBtn_clicked();
    void on_pwdIcon_clicked();

private:
    void buildForm();
    void comeBack(QLineEdit *field);

    QLineEdit *m_account = nullptr;
    QLineEdit *m_password = nullptr;
    PassWordLabel *m_pwdIcon = nullptr;
    CheckBox *m_remember = nullptr;
    CheckBox *m_autoLogin = nullptr;
    QLabel *m_logo = nullptr;
    Label *m_registerPrompt = nullptr;
    bool m_passwordShown = false;
};
