/*
 * Drives the real log-in window through its named child widgets, against a test server, and checks
 * both what the window does and what it leaves in QSettings and in the global log-in state. The
 * window runs modally, so work is queued on `boxes` first and carried out while exec() blocks.
 * Message boxes that open meanwhile take the next queued entry, which makes the queueing order
 * part of each test. Stored settings are the link between one window and the next: a test seeds
 * them before building a window or reads them after it has closed.
 */
#include "AccountFixture.h"
#include "support/Contrast.h"
#include "support/Eventually.h"

#include "account/LoginDlg.h"
#include "account/LoginSettings.h"
#include "core/LoginInfo.h"
#include "core/cipher/CipherServices.h"
#include "widgets/dialogs/MyBorderContainer.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTest>

namespace {

const QString LoginPath = QStringLiteral("/api/v1/auth/login");

// Adds to the account fixture the access to the two check boxes and a way to run one whole log-in
// window.
struct LoginDlgTest : AccountFixture
{
    static CheckBox *remember(QWidget *dialog) { return child<CheckBox>(dialog, "rememberPwdCheckBox"); }
    static CheckBox *automatic(QWidget *dialog) { return child<CheckBox>(dialog, "autoLoginCheckBox"); }

    // Runs a log-in window that the action works; the window's result.
    int runDialog(std::function<void(QWidget *)> action)
    {
        // Must come before exec(), which blocks until the window finishes; an action queued after
        // it would come too late.
        boxes.act(std::move(action));
        // Nothing here deletes the window. The QPointer turns null once the window has destroyed
        // itself, and the wait after exec() checks just that, leaving time for a deferred
        // deletion.
        QPointer<LoginDlg> dialog = new LoginDlg;
        const int result = dialog->exec();
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 30000)) << "the window deletes itself";
        return result;
    }
};

} // namespace

TEST_F(LoginDlgTest, ALoginRemembersTheAccountThePasswordAndTheAutomaticLogin)
{
    const int result = runDialog([](QWidget *dialog) {
        type(dialog, "accountLineEdit", Account);
        type(dialog, "pwdLineEdit", SamplePassword);
        // Only this box is clicked; the other one has to follow by itself.
        automatic(dialog)->click();
        EXPECT_TRUE(remember(dialog)->isChecked()) << "the automatic log-in needs the password";
        click(dialog, "loginBtn");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(CKolFunction::loginInfo.isLogin);
    EXPECT_EQ(CKolFunction::loginInfo.userId, Account);

    const QSettings store;
    EXPECT_EQ(store.value("loginAccount").toString(), Account);
    // The password is stored enciphered: the raw value differs from what was typed, and
    // deciphering it gives the typed text back.
    EXPECT_NE(store.value("loginPwd").toString(), SamplePassword);
    EXPECT_EQ(CKolFunction::decryptLocalString(store.value("loginPwd").toString()), SamplePassword);
    EXPECT_TRUE(store.value("autoLogin").toBool());

    // The next window starts from what was remembered.
    runDialog([](QWidget *dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, "accountLineEdit")->text(), Account);
        EXPECT_EQ(child<QLineEdit>(dialog, "pwdLineEdit")->text(), SamplePassword);
        EXPECT_TRUE(remember(dialog)->isChecked());
        EXPECT_TRUE(automatic(dialog)->isChecked());
        click(dialog, "closeButton");
    });
}

TEST_F(LoginDlgTest, OnlyAnAcceptedLoginWritesTheChoices)
{
    // One attempt and its expected outcome. The expected settings are not listed but derived below
    // from `accepted` and `rememberPassword`.
    struct Case
    {
        const char *name;
        QString account;
        QString password;
        bool rememberPassword;
        QString warning; // empty: the server answers
        bool accepted;
    };
    const Case cases[] = {
        {"empty account", {}, SamplePassword, true, QStringLiteral("请输入手机号或邮箱"), false},
        {"empty password", Account, {}, true, QStringLiteral("请输入密码"), false},
        // A mistyped password must not replace the one that the automatic log-in uses.
        {"refused, remembered", Account, QStringLiteral("wrong"), true, {}, false},
        {"refused, forgotten", Account, QStringLiteral("wrong"), false, {}, false},
        // Spaces are an account: sent as typed.
        {"blank account", QStringLiteral("   "), SamplePassword, true, {}, false},
        {"accepted, remembered", Account, SamplePassword, true, {}, true},
        {"accepted, forgotten", Account, SamplePassword, false, {}, true},
    };
    for (const Case &c : cases) {
        // Each case starts from the same older account, older password and automatic log-in, so
        // that a value left alone can be told from one that was overwritten.
        QSettings().clear();
        QSettings().setValue("loginAccount", QStringLiteral("older account"));
        QSettings().setValue("loginPwd", CKolFunction::encryptLocalString(QStringLiteral("older")));
        QSettings().setValue("autoLogin", true);
        // The log-in state is global and would otherwise carry over from an accepted case.
        CKolFunction::loginInfo.isLogin = false;
        server->clearRequests();
        // runDialog() does not fit here: a refused case needs a second entry queued behind this
        // one, before the window runs.
        boxes.act([&](QWidget *dialog) {
            type(dialog, "accountLineEdit", c.account);
            type(dialog, "pwdLineEdit", c.password);
            // Set after the window has loaded the stored automatic log-in, so unticking has a
            // ticked automatic box to act on.
            remember(dialog)->setChecked(c.rememberPassword);
            click(dialog, "loginBtn");
            // An accepted log-in has finished the window, so the checks for a window that stays do
            // not apply.
            if (c.accepted)
                return;
            // The window stays, idle, with what was typed.
            EXPECT_TRUE(dialog->isVisible()) << c.name;
            EXPECT_TRUE(child<QWidget>(dialog, "loginBtn")->isEnabled()) << c.name;
            EXPECT_EQ(child<QLineEdit>(dialog, "pwdLineEdit")->text(), c.password) << c.name;
            // Ends the exec() below, which would otherwise go on waiting; it also gives the
            // Rejected result expected there.
            static_cast<QDialog *>(dialog)->reject();
        });
        // A case that is not accepted opens one message box, with the window's own warning or the
        // server's text. An accepted case opens none, and an entry queued for it would be left
        // over for the next case.
        if (!c.accepted)
            boxes.accept();
        QPointer<LoginDlg> dialog = new LoginDlg;
        EXPECT_EQ(dialog->exec(), c.accepted ? QDialog::Accepted : QDialog::Rejected) << c.name;

        if (c.warning.isEmpty()) {
            // Asserted, not just expected, because first() on an empty list is invalid.
            ASSERT_FALSE(server->requests(LoginPath).isEmpty()) << c.name;
            EXPECT_EQ(server->requests(LoginPath).first().form().value("username"), c.account.toLatin1()) << c.name;
        } else {
            // The texts pile up over the cases, so the last one belongs to this case. A warning
            // also means that the input was stopped before any request went out.
            EXPECT_EQ(shownTexts().last(), c.warning) << c.name;
            EXPECT_TRUE(server->requests(LoginPath).isEmpty()) << c.name;
        }
        if (!c.accepted && c.warning.isEmpty()) {
            EXPECT_EQ(shownTexts().last(), QStringLiteral("账号或密码错误")) << c.name << ": the server's text";
        }
        const QSettings store;
        // The account changes only on success: "refused, forgotten" keeps "older account" although
        // its password is dropped, while "accepted, forgotten" stores the new account with no
        // password.
        EXPECT_EQ(store.value("loginAccount").toString(), c.accepted ? c.account : QStringLiteral("older account"))
            << c.name;
        // Unticked, the box forgets the password at the attempt, whatever the server answers.
        const QString expectedPassword
            = !c.rememberPassword ? QString() : (c.accepted ? c.password : QStringLiteral("older"));
        EXPECT_EQ(CKolFunction::decryptLocalString(store.value("loginPwd").toString()), expectedPassword) << c.name;
        // Unticking "记住密码" unticks the automatic log-in too.
        EXPECT_EQ(store.value("autoLogin", false).toBool(), c.rememberPassword) << c.name;
        EXPECT_EQ(CKolFunction::loginInfo.isLogin, c.accepted) << c.name;
    }
}

TEST_F(LoginDlgTest, TheTwoChoicesAreCoupled)
{
    // What was stored acts at once: an automatic log-in without a stored password checks both.
    QSettings().setValue("autoLogin", true);
    // Walks through the coupling from both boxes checked; each click builds on the state left by
    // the one before.
    runDialog([](QWidget *dialog) {
        EXPECT_TRUE(remember(dialog)->isChecked());
        EXPECT_TRUE(automatic(dialog)->isChecked());
        EXPECT_TRUE(child<QLineEdit>(dialog, "pwdLineEdit")->text().isEmpty());
        remember(dialog)->click();
        EXPECT_FALSE(automatic(dialog)->isChecked()) << "unchecking the password unchecks the automatic log-in";
        remember(dialog)->click();
        EXPECT_FALSE(automatic(dialog)->isChecked()) << "checking the password checks nothing else";
        // Two clicks check and uncheck the automatic log-in. The password box was already checked
        // by then, so this shows that unchecking does not carry over to it.
        automatic(dialog)->click();
        automatic(dialog)->click();
        EXPECT_TRUE(remember(dialog)->isChecked()) << "unchecking the automatic log-in keeps the password";
        click(dialog, "closeButton");
    });
}

TEST_F(LoginDlgTest, TheEyeShowsAndHidesThePassword)
{
    runDialog([](QWidget *dialog) {
        auto *password = child<QLineEdit>(dialog, "pwdLineEdit");
        auto *eye = child<QLabel>(dialog, "pwdIcon");
        // The eye is a label and not a button, so a mouse click is sent to it directly.
        QTest::mouseClick(eye, Qt::LeftButton);
        EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
        QTest::mouseClick(eye, Qt::LeftButton);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        click(dialog, "closeButton");
    });
}

// The fields' marks, the person and the eye shut and open, read on the window as it shows them: most of what each
// draws, not only the core of its strokes.
TEST_F(LoginDlgTest, TheFieldsMarksReadOnTheWindow)
{
    runDialog([](QWidget *dialog) {
        QWidget *window = dialog->window();
        const auto reading = [window](QWidget *mark) {
            // Grabs the mark's rectangle out of the whole window, so the mark is measured over the
            // background that the window paints behind it. mapTo() gives the rectangle's corner in
            // window coordinates.
            const QImage shown = window->grab(QRect(mark->mapTo(window, QPoint()), mark->size()))
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            return markReading(shown, shown.rect());
        };
        auto *eye = child<QLabel>(dialog, "pwdIcon");
        // The eye starts shut. The click comes after the reading, so the second round measures it
        // open, and the last click shuts it again.
        for (const char *state : {"shut", "open"}) {
            const MarkReading mark = reading(eye);
            EXPECT_TRUE(mark.reads()) << "the eye " << state << ": " << mark.reading << " of " << mark.drawn;
            QTest::mouseClick(eye, Qt::LeftButton);
        }
        const MarkReading person = reading(child<QLabel>(dialog, "accountIcon"));
        EXPECT_TRUE(person.reads()) << "the person: " << person.reading << " of " << person.drawn;
        click(dialog, "closeButton");
    });
}

TEST_F(LoginDlgTest, KeysAndTheCloseButtonWaitForTheAnswer)
{
    // Holds back the answer to the first log-in request only. Everything in whenHeld() runs while
    // that request is pending.
    server->setFault(LoginPath, Standin::Fault::stall().once());
    whenHeld([&] {
        // The window is created inside runDialog(), so it is found here as the active modal one.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Escape, Return and the close button are all tried while the answer is outstanding; none
        // may close the window or start another log-in.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Return);
        click(dialog, "closeButton");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(child<QWidget>(dialog, "closeButton")->isEnabled());
        EXPECT_NE(child<QWidget>(dialog, "closeButton")->graphicsEffect(), nullptr) << "it looks usable";
        // Comes last, since the checks above hold only while the request is unanswered. Releasing
        // it lets the log-in succeed and exec() return.
        server->release();
    });
    const int result = runDialog([](QWidget *dialog) {
        type(dialog, "accountLineEdit", Account);
        type(dialog, "pwdLineEdit", SamplePassword);
        click(dialog, "loginBtn");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(server->requests(LoginPath).size(), 1) << "Enter sent no second log-in";
}

TEST_F(LoginDlgTest, EachEditionRemembersItsOwn)
{
    // Stored under the phone edition's key; the vehicle edition must neither offer it nor
    // overwrite it.
    QSettings().setValue("loginAccount", QStringLiteral("phone@example.com"));
    useVehicleEdition();
    runDialog([](QWidget *dialog) {
        EXPECT_TRUE(child<QLineEdit>(dialog, "accountLineEdit")->text().isEmpty());
        type(dialog, "accountLineEdit", Account);
        type(dialog, "pwdLineEdit", SamplePassword);
        click(dialog, "loginBtn");
    });
    const QSettings store;
    EXPECT_EQ(store.value("loginAccountCar").toString(), Account);
    EXPECT_EQ(store.value("loginAccount").toString(), "phone@example.com");
    // The key follows the current edition, here the vehicle one.
    EXPECT_EQ(LoginSettings::accountKey(), "loginAccountCar");
}

TEST_F(LoginDlgTest, WithTheServerDownTheWindowShowsTheErrorAndStaysUsable)
{
    stopServer();
    boxes.act([](QWidget *dialog) {
        type(dialog, "accountLineEdit", Account);
        type(dialog, "pwdLineEdit", SamplePassword);
        click(dialog, "loginBtn");
        // Runs after the error box has been dismissed: the window must be usable again, not left
        // in its waiting state.
        EXPECT_TRUE(child<QWidget>(dialog, "loginBtn")->isEnabled());
        EXPECT_EQ(child<QWidget>(dialog, "closeButton")->graphicsEffect(), nullptr) << "it stays faded";
        // Escape works again now that no request is pending, and it ends exec() with Rejected.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Queued behind the window's action because the error box opens during that action's click.
    boxes.accept();
    QPointer<LoginDlg> dialog = new LoginDlg;
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    // Exactly one box, and the guard for the first() calls that follow.
    ASSERT_EQ(shownTexts().size(), 1);
    // It names the unreachable server and what to do, not only the transport's error.
    EXPECT_TRUE(shownTexts().first().startsWith(QStringLiteral("无法连接服务器")))
        << shownTexts().first().toStdString();
    EXPECT_TRUE(shownTexts().first().contains(QStringLiteral("选择其他服务器")));
    EXPECT_FALSE(CKolFunction::loginInfo.isLogin);
}
