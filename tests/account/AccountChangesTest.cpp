#include "AccountFixture.h"
#include "support/Contrast.h"
#include "support/Eventually.h"

#include "account/AccountChanges.h"
#include "core/LoginInfo.h"

#include <QLabel>
#include <QTest>

namespace {

const QString ModifyPath = QStringLiteral("/api/v1/user/password/modify");

struct AccountChangesTest : AccountFixture
{
    void SetUp() override
    {
        AccountFixture::SetUp();
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // a login.
        ASSERT_TRUE(logIn());
    }

    // Takes a plain QWidget, so that it serves both a dialog the test holds and the box handed to
    // a callback.
    static void fill(QWidget *dialog, const QString &current, const QString &password, const QString &confirmation)
    {
        type(dialog, "currentPwdLineEdit", current);
        type(dialog, "newPwdLineEdit", password);
        type(dialog, "confirmPwdLineEdit", confirmation);
    }
};

} // namespace

TEST_F(AccountChangesTest, ThePasswordChangesAndTheServersMessageIsShown)
{
    ModifyPwdDialog dialog;
    EXPECT_EQ(text(&dialog, "currentAccountValueLabel"), Account);
    boxes.act([](QWidget *box) {
        fill(box, SamplePassword, QStringLiteral("changed1"), QStringLiteral("changed1"));
        click(box, "submitBtn");
    });
    boxes.accept();
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The dialog itself is recorded as the first box, which puts the message box at index 1.
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes().at(1).title, "成功");
    EXPECT_EQ(shownTexts(), QStringList {"操作成功"});
    EXPECT_TRUE(logsIn(QStringLiteral("changed1")));
}

TEST_F(AccountChangesTest, ThePasswordFormIsCheckedFieldByField)
{
    struct Case
    {
        QString current, password, confirmation;
        const char *warning;
    };
    // The first four rows are stopped by the form, the fifth by the server. The second row leaves
    // the new password empty beside a filled confirmation, so the warning must name the field that
    // is missing; the fourth differs only in the case of one letter.
    const Case cases[] = {
        {{}, {}, {}, "请输入当前密码"}, {SamplePassword, {}, QStringLiteral("changed1"), "请输入新密码"},
        {SamplePassword, QStringLiteral("changed1"), {}, "请输入确认密码"},
        {SamplePassword, QStringLiteral("changed1"), QStringLiteral("Changed1"), "新密码与确认密码不一致"},
        {QStringLiteral("wrong"), QStringLiteral("changed1"), QStringLiteral("changed1"), "原密码错误"}, // the server
    };
    ModifyPwdDialog dialog;
    for (const Case &c : cases) {
        boxes.accept();
        fill(&dialog, c.current, c.password, c.confirmation);
        click(&dialog, "submitBtn");
        EXPECT_EQ(shownTexts().last(), QString::fromUtf8(c.warning));
        // One dialog serves all rows, and click() does nothing on a disabled button: the next row
        // depends on this.
        EXPECT_TRUE(child<QWidget>(&dialog, "submitBtn")->isEnabled());
        EXPECT_EQ(child<QLineEdit>(&dialog, "newPwdLineEdit")->text(), c.password);
    }
    // Five submissions, one request: only the wrong current password got past the form.
    EXPECT_EQ(server->requests(ModifyPath).size(), 1);
}

TEST_F(AccountChangesTest, KeysWaitForThePasswordChange)
{
    server->setFault(ModifyPath, Standin::Fault::stall().once());
    ModifyPwdDialog dialog;
    // Set up before exec(), which does not return until the dialog closes. Escape and the close
    // button are tried while the reply is still held, and the release comes last.
    whenHeld([&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.closeButton()->click();
        EXPECT_TRUE(dialog.isVisible());
        server->release();
    });
    boxes.act([](QWidget *box) {
        fill(box, SamplePassword, QStringLiteral("changed1"), QStringLiteral("changed1"));
        click(box, "submitBtn");
    });
    boxes.accept();
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST_F(AccountChangesTest, TheUserNameChangesAsTyped)
{
    ChangeUsernameDlg dialog;
    EXPECT_EQ(child<QLineEdit>(&dialog, "accountLineEdit")->text(), Account);
    EXPECT_FALSE(child<QLineEdit>(&dialog, "accountLineEdit")->isEnabled());
    boxes.act([](QWidget *box) {
        type(box, "nicknameModifyLineEdit", QStringLiteral("<b>老王</b>"));
        click(box, "okBtn");
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.getNewName(), "<b>老王</b>");
    // Another login, so that the nickname compared below is the one the server kept.
    ASSERT_TRUE(logIn());
    EXPECT_EQ(CKolFunction::loginInfo.nickname, "<b>老王</b>");
}

TEST_F(AccountChangesTest, TheNoteOnHowOftenANameChangesReadsOnTheDialog)
{
    ChangeUsernameDlg dialog;
    EXPECT_GE(shownContrast(&dialog, child<QLabel>(&dialog, "hintLabel")), 4.5);
}

TEST_F(AccountChangesTest, ARefusedOrUnsentNameKeepsTheDialogOpen)
{
    ChangeUsernameDlg dialog;
    boxes.accept();
    click(&dialog, "okBtn"); // an empty name is sent too, and refused
    EXPECT_EQ(shownTexts(), QStringList {"昵称须为1到20个字符"});
    EXPECT_TRUE(dialog.getNewName().isEmpty());

    stopServer();
    boxes.accept();
    type(&dialog, "nicknameModifyLineEdit", QStringLiteral("老王"));
    click(&dialog, "okBtn");
    // The messages add up over the test: the refusal first, then the failed connection. The text
    // of the second is left open, it only has to be there.
    ASSERT_EQ(shownTexts().size(), 2);
    EXPECT_FALSE(shownTexts().last().isEmpty());
    EXPECT_TRUE(dialog.getNewName().isEmpty());
    EXPECT_EQ(child<QLineEdit>(&dialog, "nicknameModifyLineEdit")->text(), "老王");
}

TEST_F(AccountChangesTest, WithTheServerDownThePasswordChangeShowsTheError)
{
    stopServer();
    ModifyPwdDialog dialog;
    boxes.accept();
    fill(&dialog, SamplePassword, QStringLiteral("changed1"), QStringLiteral("changed1"));
    // The checks follow at once without waiting, so the whole attempt, message box included, must
    // be over when click() returns.
    click(&dialog, "submitBtn");
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_FALSE(shownTexts().first().isEmpty());
    EXPECT_TRUE(child<QWidget>(&dialog, "submitBtn")->isEnabled());
    EXPECT_TRUE(dialog.closeButton()->isEnabled());
}
