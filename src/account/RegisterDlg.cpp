#include "account/RegisterDlg.h"

#include "account/CodeCountdown.h"
#include "server/rest/CKolServer.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/labels/Label.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const char *const registerRules = "QPushButton#registerBtn { padding: 3px 6px; font-size: 15px; border-radius: 15px; "
                                  "background-color: rgb(0, 150, 251); color: white; }\n";

QLabel *fieldLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumSize(55, 24);
    label->setMaximumHeight(24);
    return label;
}

QLineEdit *field(QWidget *parent, const char *name, const QString &placeholder, int minimumWidth)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumSize(minimumWidth, 24);
    edit->setMaximumHeight(24);
    edit->setPlaceholderText(placeholder);
    return edit;
}

} // namespace

RegisterDlg::RegisterDlg(bool standalone, QWidget *parent)
    : AccountDialog(QString(), Drag::WholeWindow, parent), m_standalone(standalone)
{
    buildForm();
    if (sizeHint().width() > width())
        resize(sizeHint().width(), height());
}

void RegisterDlg::buildForm()
{
    setObjectName(QStringLiteral("RegisterDlg"));
    setWindowTitle(tr("欢迎注册"));
    titleLabel()->hide();
    closeButton()->hide();
    resize(360, 390);
    QWidget *body = addRoundedBody(this, QLatin1String(registerRules));

    auto *outer = new QVBoxLayout(body);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(27);
    outer->setContentsMargins(9, 60, 9, 35);
    auto *form = new QWidget(body);
    form->setObjectName(QStringLiteral("bodyWidget"));
    auto *grid = new QGridLayout(form);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(26);
    grid->setContentsMargins(0, 0, 0, 0);

    m_title = new QLabel(tr("欢迎注册"), form);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setMinimumHeight(24);
    m_title->setMaximumHeight(24);
    grid->addWidget(m_title, 0, 0, 1, 3);

    QLabel *accountLabel = fieldLabel(form, "accountLabel", tr("账号"));
    m_account = field(form, "accountLineEdit", tr("请输入手机号/邮箱"), 226);
    grid->addWidget(accountLabel, 1, 0);
    grid->addWidget(m_account, 1, 1, 1, 2);

    QLabel *codeLabel = fieldLabel(form, "captchaLabel", tr("验证码"));
    m_code = field(form, "captchaLineEdit", QString(), 0);
    auto *codeButton = new QPushButton(form);
    codeButton->setObjectName(QStringLiteral("getCaptchaBtn"));
    codeButton->setMinimumSize(80, 24);
    codeButton->setMaximumHeight(24);
    codeButton->setCursor(Qt::PointingHandCursor);
    m_countdown = new CodeCountdown(codeButton);
    grid->addWidget(codeLabel, 2, 0);
    grid->addWidget(m_code, 2, 1);
    grid->addWidget(codeButton, 2, 2);

    QLabel *passwordLabel = fieldLabel(form, "pwdLabel", tr("密码"));
    m_password = field(form, "pwdLineEdit", tr("请设置登录密码"), 226);
    m_password->setEchoMode(QLineEdit::Password);
    grid->addWidget(passwordLabel, 3, 0);
    grid->addWidget(m_password, 3, 1, 1, 2);

    QLabel *confirmLabel = fieldLabel(form, "confirmPwdLabel", tr("确认密码"));
    // The confirmation is a password too: it never shows what was typed.
    m_confirm = field(form, "confirmPwdLineEdit", QString(), 226);
    m_confirm->setEchoMode(QLineEdit::Password);
    grid->addWidget(confirmLabel, 4, 0);
    grid->addWidget(m_confirm, 4, 1, 1, 2);

    auto *registerButton = new QPushButton(tr("注册"), body);
    registerButton->setObjectName(QStringLiteral("registerBtn"));
    registerButton->setMinimumSize(106, 30);
    registerButton->setCursor(Qt::PointingHandCursor);
    registerButton->setDefault(true);
    outer->addWidget(form, 0, Qt::AlignHCenter);
    outer->addWidget(registerButton, 0, Qt::AlignHCenter);

    auto *back = new PushButton(body);
    back->setObjectName(QStringLiteral("goBackBtn"));
    back->setGeometry(20, 20, 40, 20);
    back->setType(PushButton::BackLink);
    back->setCursor(Qt::PointingHandCursor);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    m_loginPrompt = new Label(form);
    m_loginPrompt->setObjectName(QStringLiteral("loginPrompt"));
    m_loginPrompt->setGeometry(32, 97, 91, 20);
    m_loginPrompt->setType(Label::LoginPrompt);
    connect(m_loginPrompt, &Label::gotoLogin, this, &RegisterDlg::followLoginLink);
    m_title->installEventFilter(this);

    justifyLabels({accountLabel, codeLabel, passwordLabel, confirmLabel});
    for (QWidget *widget : std::initializer_list<QWidget *> {back, codeButton, registerButton})
        widget->setFocusPolicy(Qt::NoFocus);
    setTabOrder(m_account, m_code);
    setTabOrder(m_code, m_password);
    setTabOrder(m_password, m_confirm);
    QMetaObject::connectSlotsByName(this);
}

bool RegisterDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title && event->type() == QEvent::Resize)
        m_loginPrompt->move(m_title->x(), m_title->y() + m_title->height());
    return AccountDialog::eventFilter(watched, event);
}

void RegisterDlg::on_getCaptchaBtn_clicked()
{
    const QString account = m_account->text();
    if (!passesChecks({{account.isEmpty(), tr("请输入手机号或邮箱")}}))
        return;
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
    if (!passesChecks({{account.isEmpty(), tr("请输入手机号或邮箱")}, {code.isEmpty(), tr("请输入验证码")},
            {password.isEmpty(), tr("请输入密码")}, {confirmation.isEmpty(), tr("请输入确认密码")},
            {password != confirmation, tr("密码与确认密码不一致")}}))
        return;
    if (!request([&](CKolServer &server, QString &message) {
            return server.registerAccount(account, code, password, message);
        }))
        return;
    accept();
    if (m_standalone)
        emit registerSuccess();
}

void RegisterDlg::followLoginLink()
{
    if (!m_standalone) {
        reject();
        return;
    }
    accept();
    emit openLoginDlg();
}
