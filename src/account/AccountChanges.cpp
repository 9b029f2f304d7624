/*
 * Builds two account dialogs, one that sends a password change to the server and one that sends a
 * new user name. Each constructor creates its widgets, gives them object names and only then
 * connects slots by name, so the names carry both the style rules and the click wiring. A submit
 * click reads the fields and hands a lambda to request() of the base class, which makes the server
 * client and shows a refusal. The dialog is accepted only when that call returns true, so a
 * refused attempt leaves it open with the input kept.
 */
#include "account/AccountChanges.h"

#include "core/LoginInfo.h"
#include "server/rest/CKolServer.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The submitBtn selector matches the object name set in the ModifyPwdDialog constructor; if the
// two names part, the button loses its picture and text style.
const char *const passwordFormRules
    = "QPushButton { border: none; }\n"
      "QPushButton#submitBtn { image: url(:/imgs/dialog/button_bg_01_icon.png); color: white; font-size: 15px; }\n"
      "QLineEdit { border: 1px solid rgb(1, 241, 239); border-radius: 3px; background-color: rgb(28, 60, 85); "
      "color: white; font-size: 15px; }\n"
      "QLabel { color: white; font-size: 15px; }\n";

// The QLineEdit:disabled rule is what greys the account field, which the ChangeUsernameDlg
// constructor disables.
const char *const nameFormRules
    = "QLineEdit { color: white; font-size: 14px; border: 1px solid #00dffd; background: transparent; }\n"
      "QLineEdit:disabled { color: rgb(170, 178, 186); }\n"
      "QLabel { font-size: 13px; color: white; }\n"
      "QLabel#hintLabel { color: #FF6666; font-size: 15px; }\n"
      "QPushButton { outline: none; font-size: 14px; color: rgb(124, 180, 203); "
      "image: url(:/imgs/dialog/button_bg_icon.png); }\n"
      "QPushButton:hover { color: white; }\n"
      "QPushButton:default { color: white; image: url(:/imgs/dialog/button_bg_default_icon.png); }\n";

// One row of the password form: a name label, a colon and the value; returns the name label.
QLabel *addRow(QGridLayout *grid, int row, const QString &name, const QString &caption, QWidget *value)
{
    // The grid must already be installed on a widget, because the two labels and the value all
    // take that widget as their parent.
    QWidget *parent = grid->parentWidget();
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name + QLatin1String("Label"));
    label->setMinimumSize(60, 20);
    label->setMaximumHeight(20);
    auto *colon = new QLabel(QStringLiteral(":"), parent);
    colon->setObjectName(name + QLatin1String("Colon"));
    colon->setFixedSize(10, 20);
    // passwordEdit() makes its fields without a parent, so this is where they get an owner.
    value->setParent(parent);
    grid->addWidget(label, row, 0);
    grid->addWidget(colon, row, 1);
    grid->addWidget(value, row, 2);
    return label;
}

QLineEdit *passwordEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setFixedSize(162, 26);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton *placedButton(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

ModifyPwdDialog::ModifyPwdDialog(QWidget *parent)
    : AccountDialog(QStringLiteral(":/imgs/dialog/form_bg_02_icon.png"), Drag::TitleBand, parent)
{
    setObjectName(QStringLiteral("ModifyPwdDialog"));
    setFixedSize(501, 372);
    setTitle(tr("修改密码"));
    setStyleSheet(QLatin1String(passwordFormRules));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.left(), 40, margins.right(), margins.bottom());
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("widget"));
    auto *grid = new QGridLayout(form);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    auto *account = new QLabel(CKolFunction::loginInfo.userId);
    account->setObjectName(QStringLiteral("currentAccountValueLabel"));
    account->setFixedHeight(20);
    // Plain text shows the user id literally, even if it contains something that looks like
    // markup.
    account->setTextFormat(Qt::PlainText);
    m_current = passwordEdit("currentPwdLineEdit");
    m_new = passwordEdit("newPwdLineEdit");
    m_confirm = passwordEdit("confirmPwdLineEdit");
    // A braced list evaluates its calls from left to right, so the rows are added in order and
    // their labels arrive at justifyLabels() together. Numbering starts at 1 and leaves grid row 0
    // empty.
    justifyLabels({addRow(grid, 1, QStringLiteral("currentAccount"), tr("当前账号"), account),
        addRow(grid, 2, QStringLiteral("currentPwd"), tr("原密码"), m_current),
        addRow(grid, 3, QStringLiteral("newPwd"), tr("新密码"), m_new),
        addRow(grid, 4, QStringLiteral("confirmPwd"), tr("确认密码"), m_confirm)});

    auto *submit = new QPushButton(tr("提交修改"), this);
    submit->setObjectName(QStringLiteral("submitBtn"));
    submit->setFixedSize(144, 29);
    submit->setCursor(Qt::PointingHandCursor);
    submit->setFocusPolicy(Qt::NoFocus);
    // The default button answers Enter typed in a field; as it takes no focus, clicking it leaves
    // the cursor where it was.
    submit->setDefault(true);
    layout->addWidget(form, 0, Qt::AlignHCenter);
    layout->addWidget(submit, 0, Qt::AlignHCenter);
    // setTabOrder() needs widgets of one window, which holds here because addRow() has already
    // given the fields their parent.
    setTabOrder(m_current, m_new);
    setTabOrder(m_new, m_confirm);
    // The lookup covers only children that exist and have their names by now, so a button added
    // after this call would not reach its on_..._clicked slot.
    QMetaObject::connectSlotsByName(this);
}

void ModifyPwdDialog::on_submitBtn_clicked()
{
    const QString current = m_current->text();
    const QString password = m_new->text();
    const QString confirmation = m_confirm->text();
    // The order decides which message appears. With a new password "b" and an empty confirmation
    // both the third and the fourth check fail, and the user is told about the missing
    // confirmation, not about a mismatch.
    if (!passesChecks({{current.isEmpty(), tr("请输入当前密码")}, {password.isEmpty(), tr("请输入新密码")},
            {confirmation.isEmpty(), tr("请输入确认密码")}, {password != confirmation, tr("新密码与确认密码不一致")}}))
        return;
    QString message;
    // The lambda runs before request() returns, so it can capture the local strings by reference.
    // The message is collected because the server's text is shown on success too.
    if (!request(
            [&](CKolServer &server, QString &text) { return server.pwdModify(current, password, text); }, &message))
        return;
    MsgBox::success(message);
    accept();
}

ChangeUsernameDlg::ChangeUsernameDlg(QWidget *parent)
    : AccountDialog(QStringLiteral(":/imgs/dialog/form_bg_05_icon.png"), Drag::TitleBand, parent)
{
    setObjectName(QStringLiteral("ChangeUsernameDlg"));
    // The children are placed by fixed coordinates made for this size: the cancel button ends at x
    // 390 + 75 = 465 and y 230 + 23 = 253. They do not move or grow with the dialog or with a
    // longer caption.
    resize(501, 280);
    setTitle(tr("用户名修改"));
    setStyleSheet(QLatin1String(nameFormRules));

    QPushButton *ok = placedButton(this, "okBtn", tr("提交"), QRect(280, 230, 75, 23));
    QPushButton *cancel = placedButton(this, "cancelBtn", tr("取消"), QRect(390, 230, 75, 23));
    auto *hint = new QLabel(tr("注：账户名一年内限定只能更改两次"), this);
    hint->setObjectName(QStringLiteral("hintLabel"));
    hint->setGeometry(110, 180, 281, 16);

    auto *fields = new QWidget(this);
    fields->setObjectName(QStringLiteral("layoutWidget"));
    fields->setGeometry(110, 110, 281, 52);
    auto *form = new QFormLayout(fields);
    form->setObjectName(QStringLiteral("formLayout"));
    form->setContentsMargins(0, 0, 0, 0);
    auto *account = new QLineEdit(CKolFunction::loginInfo.userId, fields);
    account->setObjectName(QStringLiteral("accountLineEdit"));
    account->setEnabled(false);
    m_name = new QLineEdit(fields);
    m_name->setObjectName(QStringLiteral("nicknameModifyLineEdit"));
    auto *accountLabel = new QLabel(tr("账号："), fields);
    accountLabel->setObjectName(QStringLiteral("label"));
    auto *nameLabel = new QLabel(tr("用户名："), fields);
    nameLabel->setObjectName(QStringLiteral("userName"));
    form->addRow(accountLabel, account);
    form->addRow(nameLabel, m_name);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_name);
    QMetaObject::connectSlotsByName(this);
    // The name field comes last in the tab order, so it is given the focus explicitly.
    m_name->setFocus();
}

void ChangeUsernameDlg::on_okBtn_clicked()
{
    const QString name = m_name->text();
    if (!request([&](CKolServer &server, QString &message) { return server.nicknameModify(name, message); }))
        return;
    // Set before accept(), so that whoever reacts to the accepted dialog already reads the new
    // name from getNewName(). CKolFunction::loginInfo is not changed here.
    m_newName = name;
    accept();
}

void ChangeUsernameDlg::on_cancelBtn_clicked()
{
    reject();
}
