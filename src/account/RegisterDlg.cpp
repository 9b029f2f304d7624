/*
 * Builds the sign-up form and sends its two requests, one for a verification code and one for the
 * new account. The input fields are kept as members, and each button slot reads them afresh,
 * checks them and only then calls the server through request(). A successful sign-up or a followed
 * log-in link closes the dialog, and m_standalone decides whether a signal goes out as well.
 */
#include "account/RegisterDlg.h"

#include "account/CodeCountdown.h"
#include "account/CodeForm.h"
#include "server/rest/CKolServer.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/labels/Label.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// The %1 is filled in by buildForm with the caption colour of the theme.
const char *const registerRules = "QPushButton#registerBtn { padding: 3px 6px; font-size: 15px; border-radius: 15px; "
                                  "background-color: %1; color: white; }\n";

} // namespace

RegisterDlg::RegisterDlg(bool standalone, QWidget *parent)
    : AccountDialog(QString(), Drag::WholeWindow, parent), m_standalone(standalone)
{
    buildForm();
    widenToSizeHint(this);
}

void RegisterDlg::buildForm()
{
    setObjectName(QStringLiteral("RegisterDlg"));
    setWindowTitle(tr("欢迎注册"));
    titleLabel()->hide();
    closeButton()->hide();
    resize(360, 390);
    QWidget *body = addRoundedBody(this, QString::fromLatin1(registerRules).arg(captionBlue()));

    CodeForm form(body, tr("欢迎注册"), 27, 26);
    m_title = form.title();
    QLabel *accountLabel = form.addLabel(1, "accountLabel", tr("账号"));
    m_account = form.addField(1, "accountLineEdit", tr("请输入手机号/邮箱"));
    const CodeForm::CodeRow code = form.addCodeRow(2, tr("验证码"));
    m_code = code.field;
    m_countdown = code.countdown;
    const CodeForm::PasswordRows passwords = form.addPasswordRows(3, tr("密码"), tr("请设置登录密码"), tr("确认密码"));
    m_password = passwords.password;
    m_confirm = passwords.confirmation;
    auto *registerButton = new QPushButton(tr("注册"));
    registerButton->setObjectName(QStringLiteral("registerBtn"));
    registerButton->setMinimumSize(106, 30);
    form.addButton(registerButton);

    connect(addBackLink(body), &QPushButton::clicked, this, &QDialog::reject);
    m_loginPrompt = new Label(form.form());
    m_loginPrompt->setObjectName(QStringLiteral("loginPrompt"));
    m_loginPrompt->setGeometry(32, 97, 91, 20);
    m_loginPrompt->setType(Label::LoginPrompt);
    connect(m_loginPrompt, &Label::gotoLogin, this, &RegisterDlg::followLoginLink);
    // The log-in link has a fixed place outside any layout, so the filter must watch the title and
    // move the link whenever the title's size changes.
    m_title->installEventFilter(this);

    justifyLabels({accountLabel, code.label, passwords.label, passwords.confirmationLabel});
    setTabOrder(m_account, m_code);
    setTabOrder(m_code, m_password);
    setTabOrder(m_password, m_confirm);
    // Connects the on_<object name>_<signal> slots. It finds only children that already exist, so
    // it stays after the form is built, and renaming registerBtn would silently cut its button off
    // from its slot.
    QMetaObject::connectSlotsByName(this);
}

bool RegisterDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Keeps the link directly under the title: a title at y 60 that is 37 high puts it at y 97.
    if (watched == m_title && event->type() == QEvent::Resize)
        m_loginPrompt->move(m_title->x(), m_title->y() + m_title->height());
    return AccountDialog::eventFilter(watched, event);
}

void RegisterDlg::on_getCaptchaBtn_clicked()
{
    const QString account = m_account->text();
    if (!passesChecks({{account.isEmpty(), tr("请输入手机号或邮箱")}}))
        return;
    // The request goes in as a callable, so the countdown object runs it and receives its result.
    // The account text is captured by reference and lives until this slot returns.
    m_countdown->ask([&] {
        return request([&](CKolServer &server, QString &message) { return server.contactCode(account, message); });
    });
}

void RegisterDlg::on_registerBtn_clicked()
{
    const QString account = m_account->text();
    const QString code = m_code->text();
    const QString password = m_password->text();
    const QString confirmation = m_confirm->text();
    // Each pair holds a condition that stops the sign-up and the message for it. The comparison of
    // the two passwords comes last, after the checks for empty fields.
    if (!passesChecks({{account.isEmpty(), tr("请输入手机号或邮箱")}, {code.isEmpty(), tr("请输入验证码")},
            {password.isEmpty(), tr("请输入密码")}, {confirmation.isEmpty(), tr("请输入确认密码")},
            {password != confirmation, tr("密码与确认密码不一致")}}))
        return;
    if (!request([&](CKolServer &server, QString &message) {
            return server.registerAccount(account, code, password, message);
        }))
        return;
    // Closing comes before the signal, so whoever reacts to registerSuccess finds the dialog
    // already accepted.
    accept();
    if (m_standalone)
        emit registerSuccess();
}

void RegisterDlg::followLoginLink()
{
    // Opened from the log-in window, the dialog only has to close, since that window is still
    // there to return to. Standing alone, it has to ask for a log-in window by signal.
    if (!m_standalone) {
        reject();
        return;
    }
    accept();
    emit openLoginDlg();
}
