#include "account/LoginDlg.h"

#include "account/LoginSettings.h"
#include "account/PasswordRecovery.h"
#include "account/RegisterDlg.h"
#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/base/Log.h"
#include "server/rest/CKolServer.h"
#include "widgets/LineEdits.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/dialogs/MyBorderContainer.h"
#include "widgets/labels/ColorLabel.h"
#include "widgets/labels/Label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const char *const HiddenPasswordIcon = ":/imgs/login_dialog/pwd_input_icon.png";
const char *const ShownPasswordIcon = ":/imgs/login_dialog/pwd_show_icon.png";

struct Logo
{
    int edition;
    const char *picture;
    QSize size;
    int top;
};

const Logo logos[] = {
    {CKolFunction::PhoneEdition, ":/imgs/login_dialog/logo.png", {200, 48}, 48},
    {CKolFunction::VehicleEdition, ":/imgs/login_dialog/logo_car.png", {152, 89}, 38},
};

const Logo *editionLogo()
{
    for (const Logo &logo : logos) {
        if (logo.edition == CKolFunction::getEdition())
            return &logo;
    }
    return nullptr;
}

const char *const loginRules
    = "QWidget#accountInputWidget, QWidget#pwdInputWidget { border: 1px solid white; border-radius: 2px; }\n"
      "QLineEdit { border: none; }\n"
      "QCheckBox { color: white; font-size: 13px; }\n"
      "QCheckBox::indicator { width: 10px; height: 10px; border: 1px solid white; border-radius: 2px; }\n"
      "QCheckBox::indicator:checked { background-image: url(:/imgs/login_dialog/checkbox_icon.png); "
      "background-position: center; background-repeat: no-repeat; }\n"
      "QPushButton#forgetPwdBtn { font-size: 13px; color: rgb(0, 150, 251); }\n"
      "QPushButton#loginBtn { padding: 3px 6px; outline: none; border-radius: 15px; "
      "background-color: %1; font-size: 15px; color: white; }\n";

// One framed input row: an icon and a field.
QWidget *inputRow(QWidget *parent, const char *name, QLabel *icon, QLineEdit *field)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setMinimumSize(254, 28);
    row->setMaximumHeight(28);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(7);
    layout->setContentsMargins(6, 0, 6, 0);
    icon->setParent(row);
    icon->setFixedSize(24, 26);
    field->setParent(row);
    field->setMinimumSize(210, 26);
    field->setMaximumHeight(26);
    layout->addWidget(icon);
    layout->addWidget(field);
    return row;
}

} // namespace

LoginDlg::LoginDlg(QWidget *parent) : AccountDialog(QString(), Drag::WholeWindow, parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildForm();

    const LoginSettings stored = LoginSettings::read();
    m_account->setText(stored.account);
    if (stored.passwordStored)
        m_password->setText(stored.password);
    m_remember->setChecked(stored.passwordStored);
    m_autoLogin->setChecked(stored.autoLogin);
    m_account->setFocus();
    m_account->selectAll();
}

void LoginDlg::buildForm()
{
    setObjectName(QStringLiteral("LoginDlg"));
    setWindowTitle(tr("登录"));
    titleLabel()->hide();
    resize(360, 390);
    QWidget *body = addRoundedBody(this, QString::fromLatin1(loginRules).arg(captionBlue()));

    auto *outer = new QVBoxLayout(body);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(30);
    outer->setContentsMargins(9, 140, 9, 80);
    auto *form = new QWidget(body);
    form->setObjectName(QStringLiteral("bodyWidget"));
    auto *rows = new QVBoxLayout(form);
    rows->setObjectName(QStringLiteral("verticalLayout_2"));
    rows->setSpacing(18);
    rows->setContentsMargins(0, 0, 0, 0);

    auto *accountIcon = new QLabel;
    accountIcon->setObjectName(QStringLiteral("accountIcon"));
    accountIcon->setPixmap(QPixmap(QStringLiteral(":/imgs/login_dialog/account_input_icon.png")));
    m_account = new QLineEdit;
    m_account->setObjectName(QStringLiteral("accountLineEdit"));
    m_account->setPlaceholderText(tr("请输入手机号/邮箱"));
    rows->addWidget(inputRow(form, "accountInputWidget", accountIcon, m_account));

    m_pwdIcon = new PassWordLabel;
    m_pwdIcon->setObjectName(QStringLiteral("pwdIcon"));
    m_pwdIcon->setCursor(Qt::PointingHandCursor);
    m_pwdIcon->setPixmap(QPixmap(QLatin1String(HiddenPasswordIcon)));
    m_password = new PasswordLineEdit;
    m_password->setObjectName(QStringLiteral("pwdLineEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText(tr("请输入密码"));
    rows->addWidget(inputRow(form, "pwdInputWidget", m_pwdIcon, m_password));

    auto *options = new QWidget(form);
    options->setObjectName(QStringLiteral("widget"));
    auto *optionRow = new QHBoxLayout(options);
    optionRow->setObjectName(QStringLiteral("horizontalLayout"));
    optionRow->setSpacing(6);
    optionRow->setContentsMargins(0, 0, 0, 0);
    m_remember = new CheckBox(options);
    m_remember->setObjectName(QStringLiteral("rememberPwdCheckBox"));
    m_remember->setText(tr("记住密码"));
    m_autoLogin = new CheckBox(options);
    m_autoLogin->setObjectName(QStringLiteral("autoLoginCheckBox"));
    m_autoLogin->setText(tr("自动登录"));
    auto *forget = new PushButton(options);
    forget->setObjectName(QStringLiteral("forgetPwdBtn"));
    forget->setText(tr("忘记密码？"));
    forget->setCursor(Qt::PointingHandCursor);
    optionRow->addWidget(m_remember, 0, Qt::AlignLeft);
    optionRow->addWidget(m_autoLogin, 0, Qt::AlignHCenter);
    optionRow->addWidget(forget, 0, Qt::AlignRight);
    rows->addWidget(options);

    auto *login = new PushButton(body);
    login->setObjectName(QStringLiteral("loginBtn"));
    login->setText(tr("登录"));
    login->setMinimumSize(106, 30);
    login->setMaximumHeight(30);
    login->setCursor(Qt::PointingHandCursor);
    login->setDefault(true);
    outer->addWidget(form, 0, Qt::AlignHCenter);
    outer->addWidget(login, 0, Qt::AlignHCenter);

    m_logo = new QLabel(body);
    m_logo->setObjectName(QStringLiteral("logoLabel"));
    if (const Logo *logo = editionLogo()) {
        m_logo->resize(logo->size);
        m_logo->setPixmap(QPixmap(QLatin1String(logo->picture)));
    }
    m_registerPrompt = new Label(body);
    m_registerPrompt->setObjectName(QStringLiteral("registerPrompt"));
    m_registerPrompt->resize(260, 20);
    m_registerPrompt->setType(Label::RegisterPrompt);
    connect(m_registerPrompt, &Label::gotoRegister, this, &LoginDlg::openRegisterDlg);

    for (QWidget *widget : std::initializer_list<QWidget *> {m_remember, m_autoLogin, forget, login})
        widget->setFocusPolicy(Qt::NoFocus);
    setTabOrder(m_account, m_password);
    QMetaObject::connectSlotsByName(this);
}

void LoginDlg::resizeEvent(QResizeEvent *event)
{
    AccountDialog::resizeEvent(event);
    const int w = width();
    if (const Logo *logo = editionLogo())
        m_logo->move((w - logo->size.width()) / 2, logo->top);
    m_registerPrompt->move((w - m_registerPrompt->width()) / 2, 351);
}

void LoginDlg::on_loginBtn_clicked()
{
    const FunctionTrace trace(QStringLiteral("LoginDlg::on_loginBtn_clicked"));
    if (isBusy())
        return;
    const QString account = m_account->text();
    const QString password = m_password->text();
    if (!passesChecks({{account.isEmpty(), tr("请输入手机号或邮箱")}, {password.isEmpty(), tr("请输入密码")}}))
        return;
    // Remembered only once the server took them: a mistyped password must not replace the one that works. A box
    // the user unticked forgets at once, as the next start must not log in with what the user chose to forget.
    LoginSettings::forgetUnchosen(m_remember->isChecked(), m_autoLogin->isChecked());
    bool answered = false;
    QString message;
    if (request(
            [&](CKolServer &server, QString &text) {
                const bool ok = server.onlyLoginAccount(account, password, g_platformName, text);
                answered = server.loginAnswered();
                return ok;
            },
            &message, Refusal::Silent)) {
        LoginSettings::write(account, password, m_remember->isChecked(), m_autoLogin->isChecked());
        accept();
        return;
    }
    // A server that never answered is not the password's fault: the user is told where to look instead.
    if (!answered)
        MsgBox::warning(tr("无法连接服务器，登录没有成功（%1）。\n请检查网络，或在个人中心选择其他服务器，然后再试。")
                            .arg(message));
    else
        showRefusal(message);
}

void LoginDlg::on_autoLoginCheckBox_toggled(bool checked)
{
    if (checked)
        m_remember->setChecked(true);
}

void LoginDlg::on_rememberPwdCheckBox_toggled(bool checked)
{
    if (!checked)
        m_autoLogin->setChecked(false);
}

void LoginDlg::on_pwdIcon_clicked()
{
    m_passwordShown = !m_passwordShown;
    m_password->setEchoMode(m_passwordShown ? QLineEdit::Normal : QLineEdit::Password);
    m_pwdIcon->setPixmap(QPixmap(QLatin1String(m_passwordShown ? ShownPasswordIcon : HiddenPasswordIcon)));
}

void LoginDlg::comeBack(QLineEdit *field)
{
    show();
    field->setFocus();
    field->selectAll();
}

void LoginDlg::on_forgetPwdBtn_clicked()
{
    hide();
    auto *recovery = new GetBackPwdDlg;
    recovery->setWindowModality(Qt::ApplicationModal);
    connect(recovery, &QDialog::finished, this, [this] { comeBack(m_password); });
    recovery->show();
}

void LoginDlg::openRegisterDlg()
{
    hide();
    auto *registration = new RegisterDlg(false);
    if (registration->exec() == QDialog::Accepted) {
        SuccessHintDlg hint(tr("您已成功注册！"), tr("立即登录"));
        hint.exec();
    }
    comeBack(m_account);
    registration->deleteLater();
}
