#include "account/PasswordRecovery.h"

#include "account/CodeCountdown.h"
#include "account/CodeForm.h"
#include "core/LoginInfo.h"
#include "server/rest/CKolServer.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/labels/Label.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

const char *const nextButtonRules = "QPushButton#nextPageBtn { padding: 3px 6px; font-size: 15px; border-radius: 15px; "
                                    "background-color: %1; color: white; }\n";

PushButton *nextButton(QWidget *parent, const QString &text)
{
    auto *next = new PushButton(parent);
    next->setObjectName(QStringLiteral("nextPageBtn"));
    next->setText(text);
    next->setCursor(Qt::PointingHandCursor);
    next->setFocusPolicy(Qt::NoFocus);
    next->setDefault(true);
    return next;
}

void makeRoundedDialog(AccountDialog *dialog, const char *name)
{
    dialog->setObjectName(QLatin1String(name));
    dialog->titleLabel()->hide();
    dialog->closeButton()->hide();
    dialog->resize(360, 390);
}

} // namespace

GetBackPwdDlg::GetBackPwdDlg(QWidget *parent) : AccountDialog(QString(), Drag::WholeWindow, parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    makeRoundedDialog(this, "GetBackPwdDlg");
    setWindowTitle(tr("找回密码"));
    QWidget *body = addRoundedBody(this, QString::fromLatin1(nextButtonRules).arg(captionBlue()));

    addBackLink(body);
    auto *title = new QLabel(tr("找回密码"), body);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setGeometry(60, 73, 240, 24);
    title->setAlignment(Qt::AlignCenter);
    auto *hint = new QLabel(tr("请输入您的手机号或者邮箱："), body);
    hint->setObjectName(QStringLiteral("inputHintLabel"));
    hint->setGeometry(62, 110, 236, 51);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_account = new QLineEdit(body);
    m_account->setObjectName(QStringLiteral("inputLineEdit"));
    m_account->setGeometry(62, 169, 236, 24);
    m_account->setPlaceholderText(tr("手机号/邮箱"));
    nextButton(body, tr("下一步"))->setGeometry(127, 325, 106, 30);
    QMetaObject::connectSlotsByName(this);

    m_account->setText(CKolFunction::loginInfo.userId);
    m_account->selectAll();
}

void GetBackPwdDlg::on_goBackBtn_clicked()
{
    reject();
}

void GetBackPwdDlg::on_nextPageBtn_clicked()
{
    const QString account = m_account->text();
    if (!passesChecks({{account.isEmpty(), tr("请输入手机号或邮箱")}}))
        return;
    hide();
    auto *reset = new ResetPwdDlg(account);
    const int result = reset->exec();
    reset->deleteLater();
    if (result != QDialog::Accepted) {
        show();
        return;
    }
    SuccessHintDlg hint(tr("您的密码已重置成功，请牢记！"), tr("完成"));
    hint.exec();
    accept();
}

ResetPwdDlg::ResetPwdDlg(const QString &account, QWidget *parent)
    : AccountDialog(QString(), Drag::WholeWindow, parent), m_account(account)
{
    makeRoundedDialog(this, "ResetPwdDlg");
    setWindowTitle(tr("重置密码"));
    QWidget *body = addRoundedBody(this, QString::fromLatin1(nextButtonRules).arg(captionBlue()));

    CodeForm form(body, tr("重置密码"), 40, 6);
    m_title = form.title();
    const CodeForm::CodeRow code = form.addCodeRow(1, tr("验证码"));
    m_code = code.field;
    m_countdown = code.countdown;
    const CodeForm::PasswordRows passwords = form.addPasswordRows(2, tr("新密码"), tr("请设置新密码"), tr("确认密码"));
    m_password = passwords.password;
    m_confirm = passwords.confirmation;
    PushButton *next = nextButton(body, tr("下一步"));
    next->setFixedSize(106, 30);
    form.addButton(next);

    connect(addBackLink(body), &QPushButton::clicked, this, &QDialog::reject);
    m_destination = new Label(form.form());
    m_destination->setObjectName(QStringLiteral("codeTargetLabel"));
    m_destination->setGeometry(32, 97, 161, 20);
    m_destination->setType(Label::CodeDestination, m_account);
    m_title->installEventFilter(this);
    justifyLabels({code.label, passwords.label, passwords.confirmationLabel});
    QMetaObject::connectSlotsByName(this);
    widenToSizeHint(this);
}

bool ResetPwdDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title && event->type() == QEvent::Resize)
        m_destination->move(m_title->x(), m_title->y() + m_title->height());
    return AccountDialog::eventFilter(watched, event);
}

void ResetPwdDlg::on_getCaptchaBtn_clicked()
{
    m_countdown->ask([&] {
        return request(
            [&](CKolServer &server, QString &message) { return server.contactCodeReset(m_account, message); });
    });
}

void ResetPwdDlg::on_nextPageBtn_clicked()
{
    const QString code = m_code->text();
    const QString password = m_password->text();
    const QString confirmation = m_confirm->text();
    if (!passesChecks({{code.isEmpty(), tr("请输入验证码")}, {password.isEmpty(), tr("请输入新密码")},
            {confirmation.isEmpty(), tr("请输入确认密码")}, {password != confirmation, tr("密码与确认密码不一致")}}))
        return;
    if (request(
            [&](CKolServer &server, QString &message) { return server.pwdReset(m_account, code, password, message); }))
        accept();
}

SuccessHintDlg::SuccessHintDlg(const QString &text, const QString &buttonText, QWidget *parent)
    : AccountDialog(QString(), Drag::WholeWindow, parent)
{
    makeRoundedDialog(this, "SuccessHintDlg");
    setWindowTitle(text);
    QWidget *body = addRoundedBody(this,
        QStringLiteral("QLabel#titleLabel { color: white; font-size: 20px; }\n"
                       "QPushButton#pushButton { border: none; border-radius: 15px; background-color: rgb(0, 150, "
                       "251); font-size: 15px; color: white; }\n"));
    auto *icon = new QLabel(body);
    icon->setObjectName(QStringLiteral("iconLabel"));
    icon->setGeometry(142, 72, 76, 76);
    icon->setPixmap(QPixmap(QStringLiteral(":/imgs/dialog/success_hint_icon.png")));
    auto *message = new QLabel(text, body);
    message->setObjectName(QStringLiteral("titleLabel"));
    message->setGeometry(30, 170, 300, 101);
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message->setWordWrap(true);
    auto *button = new QPushButton(buttonText, body);
    button->setObjectName(QStringLiteral("pushButton"));
    button->setGeometry(127, 325, 106, 30);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setDefault(true);
    QMetaObject::connectSlotsByName(this);
}

void SuccessHintDlg::on_pushButton_clicked()
{
    accept();
}
