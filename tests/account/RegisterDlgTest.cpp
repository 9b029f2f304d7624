#include "AccountFixture.h"
#include "support/Eventually.h"

#include "account/CodeCountdown.h"
#include "account/RegisterDlg.h"
#include "server/rest/CKolServer.h"
#include "widgets/labels/Label.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString CodePath = QStringLiteral("/api/v1/auth/register/verify/code");
const QString SignupPath = QStringLiteral("/api/v1/auth/signup");
const QString NewContact = QStringLiteral("repairer@example.com");

struct RegisterDlgTest : AccountFixture
{
    static QPushButton *codeButton(QWidget *dialog) { return child<QPushButton>(dialog, "getCaptchaBtn"); }

    static void fill(QWidget *dialog, const QString &code, const QString &password, const QString &confirmation)
    {
        type(dialog, "captchaLineEdit", code);
        type(dialog, "pwdLineEdit", password);
        type(dialog, "confirmPwdLineEdit", confirmation);
    }
};

} // namespace

TEST_F(RegisterDlgTest, ACodeIsSentOnceAndTheButtonCountsDownTwoHundredSeconds)
{
    CodeCountdown::setTickInterval(5);
    RegisterDlg dialog(false);
    type(&dialog, "accountLineEdit", NewContact);
    QPushButton *button = codeButton(&dialog);
    button->click();
    EXPECT_FALSE(server->verificationCode(NewContact).isEmpty());
    // Each pass of the wait lets at most one second of the countdown go by, so every caption is seen.
    QStringList captions {button->text()};
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (captions.last() != button->text())
                captions << button->text();
            EXPECT_EQ(button->isEnabled(), captions.last() == "获取验证码");
            return button->isEnabled();
        },
        60000));
    ASSERT_EQ(captions.size(), 201);
    for (int second = 200; second >= 1; --second)
        EXPECT_EQ(captions.at(200 - second), QStringLiteral("%1s").arg(second));
    EXPECT_EQ(captions.last(), "获取验证码");
    EXPECT_EQ(server->requests(CodePath).size(), 1);
}

TEST_F(RegisterDlgTest, ACodeRequestNeedsAnAccountAndAFailedOneFreesTheButton)
{
    RegisterDlg dialog(false);
    boxes.accept().accept();
    codeButton(&dialog)->click();
    EXPECT_TRUE(codeButton(&dialog)->isEnabled());
    EXPECT_TRUE(server->requests(CodePath).isEmpty());

    type(&dialog, "accountLineEdit", Account); // registered already
    codeButton(&dialog)->click();
    EXPECT_TRUE(codeButton(&dialog)->isEnabled());
    EXPECT_EQ(codeButton(&dialog)->text(), "获取验证码");
    EXPECT_EQ(shownTexts(), (QStringList {"请输入手机号或邮箱", "该账号已注册"}));
}

// A refusal that came with a code but without its message still says what happened, not an empty box.
TEST_F(RegisterDlgTest, ARefusalWithoutItsMessageIsNoEmptyBox)
{
    RegisterDlg dialog(false);
    boxes.accept();
    server->setFault(CodePath, Standin::Fault::envelope(QStringLiteral("1001")));
    type(&dialog, "accountLineEdit", NewContact);
    codeButton(&dialog)->click();
    EXPECT_TRUE(codeButton(&dialog)->isEnabled());
    EXPECT_EQ(shownTexts(), (QStringList {"服务器没有接受这个请求，请稍后再试。"}));
}

TEST_F(RegisterDlgTest, TheFormIsCheckedFieldByFieldBeforeAnythingIsSent)
{
    struct Case
    {
        QString account, code, password, confirmation;
        const char *warning;
    };
    const Case cases[] = {
        {{}, {}, {}, {}, "请输入手机号或邮箱"},
        {NewContact, {}, QStringLiteral("secret1"), QStringLiteral("secret1"), "请输入验证码"},
        {NewContact, QStringLiteral("123456"), {}, QStringLiteral("secret1"), "请输入密码"},
        {NewContact, QStringLiteral("123456"), QStringLiteral("secret1"), {}, "请输入确认密码"},
        {NewContact, QStringLiteral("123456"), QStringLiteral("Secret1"), QStringLiteral("secret1"),
            "密码与确认密码不一致"},
    };
    RegisterDlg dialog(false);
    for (const Case &c : cases) {
        boxes.accept();
        type(&dialog, "accountLineEdit", c.account);
        fill(&dialog, c.code, c.password, c.confirmation);
        click(&dialog, "registerBtn");
        EXPECT_EQ(shownTexts().last(), QString::fromUtf8(c.warning));
    }
    EXPECT_TRUE(server->requests(SignupPath).isEmpty());
    // The confirmation never shows what was typed.
    EXPECT_EQ(child<QLineEdit>(&dialog, "confirmPwdLineEdit")->echoMode(), QLineEdit::Password);
}

TEST_F(RegisterDlgTest, ARefusedSignUpKeepsTheFormAndTheCountdown)
{
    RegisterDlg dialog(false);
    type(&dialog, "accountLineEdit", NewContact);
    codeButton(&dialog)->click();
    boxes.accept();
    fill(&dialog, QStringLiteral("000000x"), QStringLiteral("secret1"), QStringLiteral("secret1"));
    click(&dialog, "registerBtn");
    EXPECT_EQ(shownTexts(), QStringList {"验证码错误"});
    EXPECT_TRUE(child<QWidget>(&dialog, "registerBtn")->isEnabled());
    EXPECT_FALSE(codeButton(&dialog)->isEnabled());
    EXPECT_TRUE(codeButton(&dialog)->text().endsWith('s'));
    EXPECT_EQ(child<QLineEdit>(&dialog, "captchaLineEdit")->text(), "000000x");
}

TEST_F(RegisterDlgTest, TheSignUpMakesAnAccountThatLogsIn)
{
    for (const bool standalone : {false, true}) {
        const QString contact = standalone ? QStringLiteral("13700000002") : QStringLiteral("13700000001");
        RegisterDlg dialog(standalone);
        QSignalSpy succeeded(&dialog, &RegisterDlg::registerSuccess);
        boxes.act([&](QWidget *) {
            type(&dialog, "accountLineEdit", contact);
            codeButton(&dialog)->click();
            fill(&dialog, server->verificationCode(contact), QStringLiteral("secret1"), QStringLiteral("secret1"));
            click(&dialog, "registerBtn");
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(succeeded.size(), standalone ? 1 : 0);

        QString message;
        CKolServer client;
        EXPECT_TRUE(client.onlyLoginAccount(contact, QStringLiteral("secret1"), {}, message)) << message.toStdString();
    }
}

TEST_F(RegisterDlgTest, TheLoginLinkLeadsBackOrOnToTheLogin)
{
    for (const bool standalone : {false, true}) {
        RegisterDlg dialog(standalone);
        QSignalSpy toLogin(&dialog, &RegisterDlg::openLoginDlg);
        boxes.act([](QWidget *box) {
            auto *link = box->findChild<Label *>(QStringLiteral("loginPrompt"));
            ASSERT_NE(link, nullptr);
            link->findChild<QPushButton *>()->click();
        });
        EXPECT_EQ(dialog.exec(), standalone ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(toLogin.size(), standalone ? 1 : 0);
    }
}

TEST_F(RegisterDlgTest, WithTheServerDownTheErrorsShowAndTheFormStaysUsable)
{
    stopServer();
    RegisterDlg dialog(false);
    type(&dialog, "accountLineEdit", NewContact);
    boxes.accept().accept();
    codeButton(&dialog)->click();
    EXPECT_TRUE(codeButton(&dialog)->isEnabled());
    fill(&dialog, QStringLiteral("123456"), QStringLiteral("secret1"), QStringLiteral("secret1"));
    click(&dialog, "registerBtn");
    EXPECT_TRUE(child<QWidget>(&dialog, "registerBtn")->isEnabled());
    ASSERT_EQ(shownTexts().size(), 2);
    for (const QString &shown : shownTexts())
        EXPECT_FALSE(shown.isEmpty());
}
