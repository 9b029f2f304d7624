/*
 * Takes a forgotten password through its windows, from the log-in window to the account step, the
 * reset form and back, and checks what each step demands and keeps. Where windows open one from
 * another, an entry is queued on `boxes` for each, in the order they appear. The form's own checks
 * run on a reset form built directly, without the windows before it. Whether a password really
 * changed is settled by logging in with it.
 */
#include "AccountFixture.h"
#include "support/Eventually.h"

#include "account/LoginDlg.h"
#include "account/PasswordRecovery.h"
#include "core/LoginInfo.h"

#include <QPointer>
#include <QPushButton>

namespace {

const QString ResetPath = QStringLiteral("/api/v1/auth/password/reset");

// Adds to the account fixture a helper that overwrites all three fields of the reset form, so
// nothing from an earlier attempt stays in them.
struct PasswordRecoveryTest : AccountFixture
{
    static void fill(QWidget *dialog, const QString &code, const QString &password, const QString &confirmation)
    {
        type(dialog, "captchaLineEdit", code);
        type(dialog, "pwdLineEdit", password);
        type(dialog, "confirmPwdLineEdit", confirmation);
    }
};

} // namespace

TEST_F(PasswordRecoveryTest, AForgottenPasswordIsResetFromTheLoginWindow)
{
    const QString newPassword = QStringLiteral("renewed1");
    // This click opens the recovery from inside the log-in window. The entries after it serve the
    // account step, the reset form, the success hint and then the log-in window once more.
    boxes.act([](QWidget *login) { click(login, "forgetPwdBtn"); });
    boxes.act([&](QWidget *first) {
        EXPECT_TRUE(child<QLineEdit>(first, "inputLineEdit")->text().isEmpty()) << "nobody logged in yet";
        type(first, "inputLineEdit", Account);
        click(first, "nextPageBtn");
    });
    boxes.act([&](QWidget *reset) {
        QStringList destination;
        // The destination is shown by several labels inside one widget, so their texts are
        // collected and the account must be one of them.
        for (const QLabel *part : child<QWidget>(reset, "codeTargetLabel")->findChildren<QLabel *>())
            destination << part->text();
        EXPECT_TRUE(destination.contains(Account)) << destination.join(' ').toStdString();
        // The code has to be requested before verificationCode() can read it from the server. The
        // button turns into a countdown at once.
        click(reset, "getCaptchaBtn");
        EXPECT_EQ(text(reset, "getCaptchaBtn"), "200s");
        fill(reset, server->verificationCode(Account), newPassword, newPassword);
        click(reset, "nextPageBtn");
    });
    boxes.reject(); // Escape on the success hint completes the recovery too
    boxes.act([&](QWidget *login) {
        auto *password = child<QLineEdit>(login, "pwdLineEdit");
        EXPECT_EQ(password->selectedText(), password->text()) << "back with the password selected";
        type(login, "pwdLineEdit", newPassword);
        click(login, "loginBtn");
    });
    QPointer<LoginDlg> login = new LoginDlg;
    // Typed into the log-in window only. The account step must still open empty, as it starts from
    // the logged-in account and not from this field.
    type(login, "accountLineEdit", Account);
    EXPECT_EQ(runShown(login), QDialog::Accepted);
    // Log-in window, account step, reset form, hint, log-in window again: five, with the hint at
    // index 3.
    ASSERT_EQ(boxes.boxes().size(), 5);
    EXPECT_EQ(boxes.boxes().at(3).texts.join(' '), "您的密码已重置成功，请牢记！");
    EXPECT_EQ(boxes.boxes().at(3).buttons, QStringList {"完成"});
    EXPECT_TRUE(CKolFunction::loginInfo.isLogin);
    // The reset replaced the old password instead of adding a second valid one.
    EXPECT_FALSE(logsIn(SamplePassword));
}

TEST_F(PasswordRecoveryTest, TheFirstStepStartsWithTheLoggedInAccountAndNeedsOne)
{
    // Setting the global account is enough to look logged in to this step; no request is made.
    CKolFunction::loginInfo.userId = Account;
    QPointer<GetBackPwdDlg> first = new GetBackPwdDlg;
    auto *account = child<QLineEdit>(first, "inputLineEdit");
    EXPECT_EQ(account->text(), Account);
    EXPECT_EQ(account->selectedText(), Account);

    // Queued before the click, because the warning for the empty field is modal and blocks inside
    // it.
    boxes.accept();
    account->clear();
    first->show();
    click(first, "nextPageBtn");
    EXPECT_EQ(shownTexts(), QStringList {"请输入手机号或邮箱"});
    EXPECT_TRUE(first->isVisible());

    // Backing out of the second step comes back to the first with the same account.
    type(first, "inputLineEdit", QStringLiteral(" 13800138000"));
    boxes.act([](QWidget *reset) { click(reset, "goBackBtn"); });
    click(first, "nextPageBtn");
    EXPECT_TRUE(first->isVisible());
    // The leading space is still there: the field keeps the account exactly as typed.
    EXPECT_EQ(account->text(), " 13800138000");
    first->close();
    // The window deletes itself after closing, possibly only in a later event loop round, hence
    // the wait.
    EXPECT_EVENTUALLY(first.isNull());
}

TEST_F(PasswordRecoveryTest, TheResetFormIsCheckedFieldByField)
{
    struct Case
    {
        QString code, password, confirmation;
        const char *warning;
    };
    // Each row fails on one field, in the order of the form. The last differs only in the case of
    // one letter, "renewed1" against "Renewed1", so the comparison must be case-sensitive.
    const Case cases[] = {
        {{}, QStringLiteral("renewed1"), QStringLiteral("renewed1"), "请输入验证码"},
        {QStringLiteral("1"), {}, QStringLiteral("renewed1"), "请输入新密码"},
        {QStringLiteral("1"), QStringLiteral("renewed1"), {}, "请输入确认密码"},
        {QStringLiteral("1"), QStringLiteral("renewed1"), QStringLiteral("Renewed1"), "密码与确认密码不一致"},
    };
    ResetPwdDlg reset(Account);
    for (const Case &c : cases) {
        boxes.accept();
        fill(&reset, c.code, c.password, c.confirmation);
        click(&reset, "nextPageBtn");
        // The same form and the same list of texts serve all rows, so only the last text belongs
        // to this one.
        EXPECT_EQ(shownTexts().last(), QString::fromUtf8(c.warning));
    }
    EXPECT_TRUE(server->requests(ResetPath).isEmpty());
}

TEST_F(PasswordRecoveryTest, ARefusedResetKeepsTheFormAndTheCountdown)
{
    ResetPwdDlg reset(Account);
    // Starts the countdown that must outlive the refused reset.
    click(&reset, "getCaptchaBtn");
    boxes.accept();
    fill(&reset, QStringLiteral("wrong"), QStringLiteral("renewed1"), QStringLiteral("renewed1"));
    click(&reset, "nextPageBtn");
    EXPECT_EQ(shownTexts(), QStringList {"验证码错误"});
    // Still counting: the refusal does not make the code button available early.
    EXPECT_FALSE(child<QWidget>(&reset, "getCaptchaBtn")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(&reset, "pwdLineEdit")->text(), "renewed1");
    EXPECT_TRUE(logsIn(SamplePassword));
}

TEST_F(PasswordRecoveryTest, WithTheServerDownTheErrorsShowAndTheFormStaysUsable)
{
    stopServer();
    ResetPwdDlg reset(Account);
    // One entry for each click below, since both requests fail and each failure opens its own box.
    boxes.accept().accept();
    click(&reset, "getCaptchaBtn");
    // A failed code request starts no countdown, so the button can be pressed again.
    EXPECT_TRUE(child<QWidget>(&reset, "getCaptchaBtn")->isEnabled());
    fill(&reset, QStringLiteral("123456"), QStringLiteral("renewed1"), QStringLiteral("renewed1"));
    click(&reset, "nextPageBtn");
    EXPECT_TRUE(child<QWidget>(&reset, "nextPageBtn")->isEnabled());
    ASSERT_EQ(shownTexts().size(), 2);
    EXPECT_FALSE(shownTexts().last().isEmpty());
}
