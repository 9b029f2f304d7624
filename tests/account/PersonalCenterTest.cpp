/*
 * Builds the personal center page and checks it from outside: the log-in state it shows, the forum
 * address it asks for, the notes it fills in, its layout, its colours and its settings. A log-in
 * comes either through the log-in window or, when the settings hold a remembered account, from the
 * page itself as it is built. Later effects such as the account label, the notes and the data-file
 * refresh arrive asynchronously, so the tests wait for them. Edition, theme, server number and
 * log-in state are globals, and a test sets them before it builds the page that reads them.
 */
#include "AccountFixture.h"
#include "support/Contrast.h"
#include "support/Eventually.h"

#include "account/CommunityPages.h"
#include "account/PersonalCenterPage.h"
#include "account/UpdateNotes.h"
#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "core/cipher/CipherServices.h"
#include "platform/AppFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QThreadPool>

namespace {

const QString LoginPath = QStringLiteral("/api/v1/auth/login");
const QString VersionListPath = QStringLiteral("/api/v1/file/version/list");
const QString NotesPath = QStringLiteral("/api/v1/universal/file/common/kolPcbCN.log");

// Adds to the account fixture short ways to the page's parts and the two ways of logging in: by
// stored settings and through the window.
struct PersonalCenterTest : AccountFixture
{
    static CommunityPage *community(const PersonalCenterPage &page)
    {
        return child<CommunityPage>(&page, "communityPage");
    }
    static int currentPage(const PersonalCenterPage &page)
    {
        return child<QStackedWidget>(&page, "tabPagesStackedWidget")->currentIndex();
    }
    // Leaves the settings as a log-in with the automatic choice would, with the password
    // enciphered. A page built afterwards logs in by itself, so call this before constructing it.
    static void rememberLogin(const QString &password)
    {
        QSettings store;
        store.setValue("loginAccount", Account);
        store.setValue("loginPwd", CKolFunction::encryptLocalString(password));
        store.setValue("autoLogin", true);
    }
    // The page has taken the log-in: the account shows.
    static bool showsAccount(const PersonalCenterPage &page) { return text(&page, "accountValueLabel") == Account; }

    // Queues the window's action, then clicks the button that opens the window. Returns once the
    // account label shows the account; the notes and the data-file refresh may still be under way.
    void logInThroughTheDialog(PersonalCenterPage &page)
    {
        boxes.act([](QWidget *login) {
            type(login, "accountLineEdit", Account);
            type(login, "pwdLineEdit", SamplePassword);
            click(login, "loginBtn");
        });
        click(&page, "gotoLoginBtn");
        ASSERT_EVENTUALLY(showsAccount(page));
    }

    static QString dataFile(const QString &name)
    {
        // Opening a QFile for writing creates no folders, so the folder is made first.
        QDir().mkpath(Platform::applicationFolder() + "/kolf");
        return Platform::applicationFolder() + "/kolf/" + name;
    }
};

} // namespace

TEST_F(PersonalCenterTest, WithoutAnAutomaticLoginTheForumShowsItsHomeForVisitors)
{
    PersonalCenterPage page;
    EXPECT_EQ(community(page)->requestedUrl(), CommunityAddress::home());
    EXPECT_EQ(text(&page, "gotoLoginBtn"), "登录账号");
    EXPECT_TRUE(child<QWidget>(&page, "gotoLoginBtn")->isEnabled());
    EXPECT_TRUE(text(&page, "accountValueLabel").isEmpty());
    // The page is never shown here, so isVisible() would be false for every child; isVisibleTo()
    // tells whether it would appear with the page.
    EXPECT_FALSE(child<QWidget>(&page, "changeNameBtn")->isVisibleTo(&page));
    EXPECT_EQ(currentPage(page), PersonalCenterPage::DrawingUpdateTab);
    // Lets events already queued run, so that a log-in started late would be seen by the next
    // check.
    QTest::qWait(0);
    EXPECT_TRUE(server->requests(LoginPath).isEmpty());
}

TEST_F(PersonalCenterTest, ARegisteredUserLogsInAndTheNextStartLogsInByItself)
{
    const QString contact = QStringLiteral("fixer@example.com");
    const QString password = QStringLiteral("fixer-pass1");
    PersonalCenterPage page;
    boxes.act([&](QWidget *registration) {
        type(registration, "accountLineEdit", contact);
        // The code exists on the server only after this click, and the next line reads it from
        // there.
        click(registration, "getCaptchaBtn");
        type(registration, "captchaLineEdit", server->verificationCode(contact));
        type(registration, "pwdLineEdit", password);
        type(registration, "confirmPwdLineEdit", password);
        click(registration, "registerBtn");
    });
    // Answers the success hint with its button that goes on to the log-in window, which the next
    // entry then works.
    boxes.clickButton("立即登录");
    boxes.act([&](QWidget *login) {
        type(login, "accountLineEdit", contact);
        type(login, "pwdLineEdit", password);
        // Makes the window store the password and the automatic choice that the second page below
        // depends on.
        child<QCheckBox>(login, "autoLoginCheckBox")->click();
        click(login, "loginBtn");
    });
    click(&page, "registerBtn");
    ASSERT_EVENTUALLY(text(&page, "accountValueLabel") == contact);
    // Index 0 is the registration window and index 1 the hint.
    EXPECT_EQ(boxes.boxes().at(1).texts.join(' '), "您已成功注册！");
    EXPECT_EQ(text(&page, "gotoLoginBtn"), "切换登录");
    EXPECT_TRUE(child<QWidget>(&page, "changeNameBtn")->isVisibleTo(&page));
    const QUrl forum = community(page)->requestedUrl();
    EXPECT_EQ(forum.path(), "/index/user/auth");
    // The token travels percent-encoded in the address, so it is decoded fully before it is
    // compared with the one from the log-in.
    EXPECT_EQ(QUrlQuery(forum).queryItemValue("token", QUrl::FullyDecoded), CKolFunction::loginInfo.authorization);

    // A new start with nobody logged in.
    QThreadPool::globalInstance()->waitForDone();
    // Stands for a restart within one process: the log-in state is wiped while the stored settings
    // stay.
    CKolFunction::loginInfo = LoginInfo();
    // The language lives in the same struct and was wiped with it, so it is set again.
    CKolFunction::loginInfo.language = 1;
    PersonalCenterPage next;
    // Right after construction the automatic log-in is already under way and the button is blocked
    // until it ends.
    EXPECT_FALSE(child<QWidget>(&next, "gotoLoginBtn")->isEnabled());
    EXPECT_EQ(text(&next, "gotoLoginBtn"), "登录中...");
    EXPECT_TRUE(community(next)->requestedUrl().isEmpty()) << "the forum waits for the log-in";
    ASSERT_EVENTUALLY(text(&next, "accountValueLabel") == contact);
    EXPECT_TRUE(CKolFunction::loginInfo.isLogin);
    EXPECT_EQ(text(&next, "gotoLoginBtn"), "切换登录");
}

TEST_F(PersonalCenterTest, AFailedAutomaticLoginSaysWhyAndWhatToDo)
{
    const struct
    {
        const char *name;
        bool serverDown;
        const char *said; // the start of the box's text
    } cases[] = {
        {"a stored password that no longer deciphers", false,
            "自动登录没有成功：账号或密码错误\n请点击“登录账号”重新登录。"},
        // Last: the server stays down.
        {"the servers cannot be reached", true, "无法连接服务器，自动登录没有成功（"},
    };
    for (const auto &c : cases) {
        if (c.serverDown) {
            rememberLogin(SamplePassword);
            stopServer();
        } else {
            // Stores the account and the automatic choice; the next line then replaces the
            // password with text that was never enciphered.
            rememberLogin(QString());
            QSettings().setValue("loginPwd", QStringLiteral("not enciphered"));
        }
        // Messages pile up over the cases, so a new one is recognised by the count rising by one.
        const qsizetype before = boxes.messages().size();
        // Must precede the page, because the failure box opens by itself without any click.
        boxes.accept();
        PersonalCenterPage page;
        // The button is enabled again when the attempt has ended. The box may come a little later,
        // so it gets its own wait.
        ASSERT_EVENTUALLY(child<QWidget>(&page, "gotoLoginBtn")->isEnabled()) << c.name;
        ASSERT_EVENTUALLY(boxes.messages().size() == before + 1) << c.name;
        const QString said = boxes.messages().last();
        // Only the beginning is compared, since the server-down text goes on with a variable part
        // in brackets. Its ending is checked separately.
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.said))) << c.name << ": " << said.toStdString();
        if (c.serverDown) {
            EXPECT_TRUE(
                said.endsWith(QStringLiteral("请检查网络，或在个人中心选择其他服务器，然后点击“登录账号”重新登录。")))
                << said.toStdString();
        }
        EXPECT_EQ(text(&page, "gotoLoginBtn"), "登录账号") << c.name;
        // After the failure the forum stops waiting and shows what a visitor sees.
        EXPECT_EQ(community(page)->requestedUrl(), CommunityAddress::home()) << c.name;
        EXPECT_TRUE(text(&page, "accountValueLabel").isEmpty()) << c.name;
    }
}

TEST_F(PersonalCenterTest, ASecondLoginReplacesTheAccountAndReadsTheNotesOnlyOnce)
{
    QFile schedule(dataFile("KOLVPCBschedule.csv"));
    ASSERT_TRUE(schedule.open(QIODevice::WriteOnly));
    // Covers the irregular lines: the empty one is skipped, the first row has a third field, and
    // the last has only one. That leaves two rows, and the short one has no item in its second
    // column.
    schedule.write("型号,上线日期,备注\n\nA2337,2025-01-01,多余\nA1\n");
    schedule.close();
    // qCompress() puts four bytes of length before the zlib data. mid(4) drops them, so the server
    // hands out a plain zlib stream.
    writeContent("kolPcbCN.log", qCompress(QByteArray("[2025-01-02]\n新增A2337主板\n")).mid(4));

    PersonalCenterPage page;
    logInThroughTheDialog(page);
    auto *notes = child<QTextEdit>(&page, "drawingUpdateTextEdit");
    // The notes come over the network after the log-in, so they are waited for.
    ASSERT_EVENTUALLY(notes->toPlainText().contains("新增A2337主板"));
    EXPECT_TRUE(notes->toPlainText().startsWith("[2025-01-02]"));
    auto *table = child<QTableWidget>(&page, "drawingUpdateTableWidget");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "型号");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "上线日期");
    EXPECT_EQ(table->item(0, 1)->text(), "2025-01-01");
    EXPECT_EQ(table->item(1, 0)->text(), "A1");
    EXPECT_EQ(table->item(1, 1), nullptr);

    // Lets the first log-in's background work finish, so that the request count taken next is
    // final and a later rise belongs to the second log-in.
    QThreadPool::globalInstance()->waitForDone();
    const qsizetype refreshes = server->requests(VersionListPath).size();
    EXPECT_GE(refreshes, 1) << "the data-file refresh ran";
    server->addAccount({QStringLiteral("13911112222"), "second1", 2});
    boxes.act([](QWidget *login) {
        type(login, "accountLineEdit", QStringLiteral("13911112222"));
        type(login, "pwdLineEdit", QStringLiteral("second1"));
        click(login, "loginBtn");
    });
    click(&page, "gotoLoginBtn");
    ASSERT_EVENTUALLY(text(&page, "accountValueLabel") == "13911112222");
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_GT(server->requests(VersionListPath).size(), refreshes) << "each log-in refreshes the data files";
    // Nothing signals that a request was not made, so a second reading of the notes gets a short
    // time in which it would appear.
    QTest::qWait(50);
    EXPECT_EQ(server->requests(NotesPath).size(), 1);
    // The forum address must carry the second account's token, not the first one's.
    EXPECT_EQ(QUrlQuery(community(page)->requestedUrl()).queryItemValue("token", QUrl::FullyDecoded),
        CKolFunction::loginInfo.authorization);
}

// The forum host holds the notes after a log-in: the account shows while they come, and they fill in after.
TEST_F(PersonalCenterTest, TheNotesFillInWhenTheyHaveCome)
{
    writeContent("kolPcbCN.log", qCompress(QByteArray("[2025-01-02]\n新增A2337主板\n")).mid(4));
    // Set before the page exists, because the stored log-in starts with it and asks for the notes
    // soon after.
    server->setFault(NotesPath, Standin::Fault::stall());
    rememberLogin(SamplePassword);
    PersonalCenterPage page;
    // Zero means that no nested event loop was running while the request was held, so the page was
    // not blocked on it.
    EXPECT_EQ(loopDepthWhileHeld(), 0) << "the GUI thread waited for the notes";
    // The account is there and the notes are still empty: the two do not wait for each other.
    EXPECT_TRUE(showsAccount(page));
    auto *notes = child<QTextEdit>(&page, "drawingUpdateTextEdit");
    EXPECT_TRUE(notes->toPlainText().isEmpty());
    // Until this release the notes cannot arrive, so it has to come before the wait for them.
    server->release();
    ASSERT_EVENTUALLY(notes->toPlainText().contains("新增A2337主板"));
    QThreadPool::globalInstance()->waitForDone();
}

TEST_F(PersonalCenterTest, ACancelledLoginReloadsTheVisitorsHomeOnlyWhileLoggedOut)
{
    PersonalCenterPage page;
    // Moves the forum away from the home address, so that coming back to it can be noticed.
    community(page)->loadUrl(QUrl("http://127.0.0.1:1/elsewhere"));
    // Closes the log-in window without logging in.
    boxes.closeBox();
    click(&page, "gotoLoginBtn");
    ASSERT_EVENTUALLY(community(page)->requestedUrl() == CommunityAddress::home());

    logInThroughTheDialog(page);
    const QUrl loggedIn = community(page)->requestedUrl();
    boxes.closeBox();
    click(&page, "gotoLoginBtn");
    // Gives an unwanted reload time to happen. The check after it expects no change, so there is
    // no event to wait for.
    QTest::qWait(50);
    EXPECT_EQ(community(page)->requestedUrl(), loggedIn);
}

TEST_F(PersonalCenterTest, TheUserNameChangesOnThePage)
{
    PersonalCenterPage page;
    logInThroughTheDialog(page);
    const QString before = text(&page, "usernameValueLabel");
    // Cancelled first: the name typed into the window must not reach the page.
    boxes.act([](QWidget *dialog) {
        type(dialog, "nicknameModifyLineEdit", QStringLiteral("新名字"));
        click(dialog, "cancelBtn");
    });
    click(&page, "changeNameBtn");
    EXPECT_EQ(text(&page, "usernameValueLabel"), before);
    // The same name again, now confirmed, so the two runs differ only in the button.
    boxes.act([](QWidget *dialog) {
        type(dialog, "nicknameModifyLineEdit", QStringLiteral("新名字"));
        click(dialog, "okBtn");
    });
    click(&page, "changeNameBtn");
    EXPECT_EQ(text(&page, "usernameValueLabel"), "新名字");
}

TEST_F(PersonalCenterTest, ActionsOfAnAccountAskForALogin)
{
    PersonalCenterPage page;
    // Three actions that need an account; with nobody logged in, each one only shows the request
    // to log in.
    for (const char *button : {"modifyPasswordBtn", "antiCounterBtn", "feedbackTabBtn"}) {
        boxes.accept();
        click(&page, button);
        EXPECT_EQ(shownTexts().last(), "请先登录") << button;
    }
    // The refused tab's button is checked by the click, yet the page shown is still the one from
    // before.
    EXPECT_EQ(currentPage(page), PersonalCenterPage::DrawingUpdateTab) << "the page stays";
    EXPECT_TRUE(child<QAbstractButton>(&page, "feedbackTabBtn")->isChecked());
    // Support needs nobody.
    boxes.closeBox();
    click(&page, "techSupportBtn");
    // The window was closed by its queued entry, so it is recognised afterwards by its class name
    // in the record.
    EXPECT_EQ(boxes.boxes().last().className, "TechSupportDlg");
}

TEST_F(PersonalCenterTest, TheTabsOfEachEdition)
{
    // Expected tabs for each edition. The comparison is of whole lists, so the order counts as
    // well as the names.
    const struct
    {
        bool vehicle;
        QStringList shown;
    } cases[] = {
        {false,
            {"communityTabBtn", "drawingUpdateTabBtn", "softwareUpdateTabBtn", "factoryCodeTabBtn", "fix1110TabBtn",
                "feedbackTabBtn"}},
        {true,
            {"tslBatteryBtn", "deviceUpdateBtn", "communityTabBtn", "drawingUpdateTabBtn", "softwareUpdateTabBtn",
                "feedbackTabBtn"}},
    };
    for (const auto &c : cases) {
        // The edition is read when the page is built, so it is set first.
        g_appName = c.vehicle ? QStringLiteral("KLV CAR") : QStringLiteral("KLV Drawing");
        PersonalCenterPage page;
        QStringList shown;
        for (const QAbstractButton *button : child<QWidget>(&page, "tabBar")->findChildren<QAbstractButton *>()) {
            // The page is not shown in this loop, so the check is made relative to it.
            if (button->isVisibleTo(&page))
                shown << button->objectName();
        }
        EXPECT_EQ(shown, c.shown) << c.vehicle;
        click(&page, "communityTabBtn");
        EXPECT_EQ(currentPage(page), PersonalCenterPage::CommunityTab);
    }
    // The vehicle edition's instrument page comes from the shell. A tab smaller than the page scrolls it, whole.
    PersonalCenterPage page;
    // Created without a parent; the page puts it below its device tab, as the ancestor check
    // shows, and so deletes it with its own children.
    auto *stations = new QWidget;
    stations->setMinimumSize(1500, 900);
    page.setInstrumentPage(stations);
    click(&page, "deviceUpdateBtn");
    EXPECT_TRUE(child<QWidget>(&page, "deviceUpdatePage")->isAncestorOf(stations));
    EXPECT_EQ(currentPage(page), PersonalCenterPage::DeviceUpdateTab);
    page.resize(1000, 600);
    page.show();
    QCoreApplication::processEvents();
    // The 1500 by 900 minimum must stay inside the scroll area. If it reached the page's own
    // minimum, the window could not be made smaller.
    EXPECT_LT(page.minimumSizeHint().width(), 1500);
    EXPECT_LT(page.minimumSizeHint().height(), 900);
    // Neither squeezed nor cut: the widget keeps its full minimum size, and the rest is reached
    // through both scroll bars.
    EXPECT_EQ(stations->size(), QSize(1500, 900));
    auto *area = child<QScrollArea>(&page, "deviceUpdateScrollArea");
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    // A tab larger than the page gives it all its room.
    page.resize(2200, 1400);
    // Layouts and scroll ranges catch up through posted events, so these run before the sizes are
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(stations->size(), area->viewport()->size());
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
}

// Where the window leaves the tab less room than a page needs, the page scrolls sideways, each of its controls as
// wide as its caption and the page as high as it asks, in both editions; with room enough it fills the tab.
TEST_F(PersonalCenterTest, APageThatHasNoRoomScrollsWithItsControlsWhole)
{
    for (const bool vehicle : {false, true}) {
        g_appName = vehicle ? QStringLiteral("KLV CAR") : QStringLiteral("KLV Drawing");
        PersonalCenterPage page;
        auto *pages = child<QStackedWidget>(&page, "tabPagesStackedWidget");
        auto *area = page.findChild<QScrollArea *>(QStringLiteral("tabPagesScrollArea"));
        // findChild() returns null if there is no such area, and everything below dereferences it.
        ASSERT_TRUE(area);
        page.show();
        // The first size is narrow and asks for a height of 1, far less than the page allows, so
        // the layout's own minimum height decides. The second has room to spare.
        for (const QSize size : {QSize(400, 1), QSize(1900, 1000)}) {
            page.resize(size);
            for (int index = 0; index < pages->count(); ++index) {
                // Switches directly instead of through the tab buttons, so that pages that ask for
                // an account are covered without a log-in.
                pages->setCurrentIndex(index);
                QCoreApplication::processEvents();
                QWidget *shown = pages->currentWidget();
                const std::string where = (vehicle ? "vehicle " : "phone ") + shown->objectName().toStdString() + " in "
                    + std::to_string(size.width());
                for (const QAbstractButton *control : shown->findChildren<QAbstractButton *>()) {
                    // Hidden controls have no meaningful width, and those without a caption have
                    // no text that could be cut.
                    if (control->isVisibleTo(shown) && !control->text().isEmpty()) {
                        EXPECT_GE(control->width(), control->minimumSizeHint().width())
                            << where << " " << control->objectName().toStdString();
                    }
                }
                const QSize least = pages->minimumSizeHint();
                // Holds in both directions: a page that needs 900 pixels in a viewport of 700 must
                // scroll, and one that needs 600 must not.
                EXPECT_EQ(area->horizontalScrollBar()->maximum() > 0, least.width() > area->viewport()->width())
                    << where;
                // Sideways only: the least page height stays the tab's.
                EXPECT_GE(area->viewport()->height(), least.height()) << where;
            }
        }
        // The loop ends on the large size, where the pages must fill the viewport exactly.
        EXPECT_EQ(pages->size(), area->viewport()->size());
    }
}

// The schedule beside the drawing notes keeps its last column's texts whole where the window is narrow, and
// fills its room where it is wide.
TEST_F(PersonalCenterTest, TheScheduleShowsItsLastColumnWholeInANarrowWindow)
{
    QFile schedule(dataFile("KOLVPCBschedule.csv"));
    ASSERT_TRUE(schedule.open(QIODevice::WriteOnly));
    // The last column's texts differ in length. The longest, in the second row, sets the width
    // that the column needs.
    schedule.write(
        "型号 Model,图纸 Drawing\niPhone 15 Pro,主板 Motherboard\nMate 60 Pro,主板与位置图 Motherboard and layout\n");
    schedule.close();
    PersonalCenterPage page;
    page.show();
    logInThroughTheDialog(page);
    auto *table = child<QTableWidget>(&page, "drawingUpdateTableWidget");
    // The rows are filled in after the log-in, and the column widths mean nothing before that.
    ASSERT_EVENTUALLY(table->rowCount() == 2);
    for (const int width : {400, 1900}) {
        page.resize(width, 700);
        QCoreApplication::processEvents();
        // The column is at least as wide as its contents ask. The cast is needed because
        // sizeHintForColumn() is public in QAbstractItemView but protected in QTableView.
        EXPECT_GE(table->columnWidth(1), static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(1)) << width;
        // The two columns together reach the viewport's right edge, so no empty strip is left; in
        // a narrow window they may go beyond it.
        EXPECT_GE(table->columnWidth(0) + table->columnWidth(1), table->viewport()->width()) << width;
    }
}

TEST_F(PersonalCenterTest, TheTabsAndTheForumsSectionsReadInBothThemes)
{
    // The theme is a global that outlives this test, so its value is kept and put back at the end.
    const bool theme = g_darkTheme;
    for (const bool dark : {true, false}) {
        // Set before the pages are built, so that they take their colours from this theme.
        g_darkTheme = dark;
        PersonalCenterPage page;
        page.resize(1705, 931);
        const QList<QAbstractButton *> tabs = child<QWidget>(&page, "tabBar")->findChildren<QAbstractButton *>();
        ASSERT_FALSE(tabs.isEmpty());
        for (QAbstractButton *tab : tabs) {
            // A tab hidden in this edition draws nothing that could be measured.
            if (!tab->isVisibleTo(&page))
                continue;
            EXPECT_GE(shownContrast(&page, tab), 4.5)
                << tab->objectName().toStdString() << (tab->isChecked() ? " checked" : " plain") << dark;
        }
        // The forum's two sections, the one shown and the other.
        FunAreaCommunityPage forum;
        forum.resize(499, 641);
        // The forum page is never shown, so its layout has not run yet. Activating it gives the
        // two sections their places before they are measured.
        forum.layout()->activate();
        for (const char *name : {"caseBtn", "askBtn"}) {
            auto *section = child<QAbstractButton>(&forum, name);
            EXPECT_GE(shownContrast(&forum, section), 4.5) << name << dark;
        }
    }
    g_darkTheme = theme;
}

TEST_F(PersonalCenterTest, TheCaptionsOfTheTabsReadInBothThemes)
{
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        PersonalCenterPage page;
        page.resize(1400, 700);
        // Tabs not chosen, beside the chosen one.
        for (const char *name : {"communityTabBtn", "softwareUpdateTabBtn"})
            EXPECT_GE(shownContrast(&page, child<QWidget>(&page, name)), 4.5) << name << " dark " << dark;
    }
    // Leaves the dark theme on for the tests that follow.
    g_darkTheme = true;
}

TEST_F(PersonalCenterTest, TheLanguageAndTheServerRegion)
{
    // The stored choices have to be in place before the page is built; the region box must then
    // open on index 2.
    g_serverNo = 2;
    PersonalCenterPage page;
    // Listens before anything is changed, so an exit requested too early would be caught too.
    QSignalSpy exits(&page, &PersonalCenterPage::exitRequested);
    auto *languages = child<QComboBox>(&page, "lanComboBox");
    auto *regions = child<QComboBox>(&page, "serverSelectComboBox");
    EXPECT_EQ(languages->currentIndex(), 1);
    EXPECT_EQ(languages->count(), 30);
    EXPECT_EQ(regions->currentIndex(), 2);
    // Putting the stored values into the boxes changes their index, which must not be taken for a
    // choice by the user and saved.
    EXPECT_FALSE(QSettings().contains("lanNo")) << "taking the stored values writes nothing";

    // A new region takes effect at once, in the global and in the settings, and asks nothing.
    regions->setCurrentIndex(3);
    EXPECT_EQ(g_serverNo, 3);
    EXPECT_EQ(QSettings().value("serverNo").toInt(), 3);

    // Queued before the index changes, because the question about restarting opens during that
    // change.
    boxes.clickButton("取消");
    languages->setCurrentIndex(0);
    // The language is stored and active even though the restart was declined; declining only puts
    // off the exit.
    EXPECT_EQ(QSettings().value("lanNo").toInt(), 0);
    EXPECT_EQ(CKolFunction::loginInfo.language, 0);
    EXPECT_TRUE(exits.isEmpty()) << "declined: no restart";
    boxes.clickButton("确定");
    languages->setCurrentIndex(7);
    EXPECT_EQ(shownTexts(), (QStringList {"是否立即重启", "是否立即重启"}));
    // One request for two questions: the declined one sent none. The size is asserted because
    // first() needs an entry.
    ASSERT_EQ(exits.size(), 1);
    EXPECT_EQ(exits.first().first().toInt(), PersonalCenterPage::RestartExitCode);
}

TEST_F(PersonalCenterTest, TheReleaseNotesOfEachEdition)
{
    QFile oldNotes(dataFile("Chinese_SimplifiedSoft.log"));
    ASSERT_TRUE(oldNotes.open(QIODevice::WriteOnly));
    QByteArray file;
    // A version followed by pairs of date and text. The version is not shown: the expected lines
    // start with the first date.
    const QList<QByteArray> entries {"V1", "[2020-01-01]", "修复显示", "[2019-06-01]", "首个版本"};
    // Appends the four bytes of the number as they lie in memory, so the file uses the machine's
    // byte order.
    const auto int32 = [&](qint32 value) { file.append(reinterpret_cast<const char *>(&value), 4); };
    // The layout is the number of entries, 5 here, then each entry as its byte length and its
    // bytes: "V1" becomes the number 2 followed by two bytes. Lengths count UTF-8 bytes, not
    // characters.
    int32(qint32(entries.size()));
    for (const QByteArray &entry : entries) {
        int32(qint32(entry.size()));
        file += entry;
    }
    // Zeros after the last entry; a reader that goes by the count leaves them alone.
    file.append(200, '\0');
    oldNotes.write(file);
    oldNotes.close();

    const auto lines = [](const PersonalCenterPage &page) {
        return child<QTextEdit>(&page, "softwareUpdateTextEdit")->toPlainText().split('\n');
    };
    // Built only after the file is closed, because the old notes are read during construction: the
    // lines are compared without waiting.
    PersonalCenterPage phone;
    const QStringList phoneLines = lines(phone);
    EXPECT_EQ(phoneLines.first(), "[2026-07-20]");
    EXPECT_EQ(phoneLines.at(1), "1、版本发布。");
    const qsizetype green = phoneLines.indexOf("下面附上旧版软件更新日志，仅供参考");
    EXPECT_EQ(green, 56) << "28 dated entries";
    EXPECT_EQ(phoneLines.mid(green + 1, 4), (QStringList {"[2020-01-01]", "修复显示", "[2019-06-01]", "首个版本"}));
    // Headings at 17 pixels, items at 14; the old notes' headings green.
    const auto format = [&](const QString &line) {
        const QTextDocument *document = child<QTextEdit>(&phone, "softwareUpdateTextEdit")->document();
        // Finds the first line with exactly this text. The formats come from its first fragment,
        // which stands for the whole line.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (block.text() == line)
                return std::pair {block.begin().fragment().charFormat(), block.blockFormat()};
        }
        // Reports the missing line and returns plain formats, so the comparisons after it can
        // still run.
        ADD_FAILURE() << "no line " << line.toStdString();
        return std::pair {QTextCharFormat(), QTextBlockFormat()};
    };
    const struct
    {
        const char *line;
        int pixels;
        QColor color;
    } looks[] = {
        {"[2026-07-20]", 17, QColor("#0cdeff")},
        {"1、版本发布。", 14, QColor("white")},
        {"[2019-06-01]", 17, QColor(0, 255, 0)},
        {"首个版本", 14, QColor("white")},
    };
    for (const auto &look : looks) {
        const auto [character, block] = format(QString::fromUtf8(look.line));
        EXPECT_EQ(character.font().pixelSize(), look.pixels) << look.line;
        EXPECT_EQ(character.foreground().color(), look.color) << look.line;
        EXPECT_EQ(block.lineHeight(), 20) << look.line;
        EXPECT_EQ(block.lineHeightType(), int(QTextBlockFormat::FixedHeight)) << look.line;
    }
    // Filling a text edit can leave the cursor at the end; position 0 keeps the newest entry in
    // view.
    EXPECT_EQ(child<QTextEdit>(&phone, "softwareUpdateTextEdit")->textCursor().position(), 0) << "shows the top";

    // On the light theme's white the old headings take a green that reads.
    g_darkTheme = false;
    // Writes into a bare text edit, without a page, as only the colour of one old heading is
    // wanted.
    QTextEdit light;
    ReleaseNotes::writePhoneEdition(&light, {QStringLiteral("V1"), QStringLiteral("[2019-06-01]")});
    // Stays an invalid colour unless the heading is found in the document.
    QColor oldHeading;
    for (QTextBlock block = light.document()->begin(); block.isValid(); block = block.next()) {
        if (block.text() == QLatin1String("[2019-06-01]"))
            oldHeading = block.begin().fragment().charFormat().foreground().color();
    }
    EXPECT_GE(contrastRatio(oldHeading, Qt::white), 4.5);
    // Puts the dark theme back before the vehicle page is built.
    g_darkTheme = true;

    g_appName = QStringLiteral("KLV CAR");
    PersonalCenterPage vehicle;
    const QStringList vehicleLines = lines(vehicle);
    EXPECT_EQ(vehicleLines.first(), "[2026-05-14]");
    // The pattern is anchored at both ends, so only lines that are nothing but a bracketed date
    // are counted.
    EXPECT_EQ(vehicleLines.filter(QRegularExpression("^\\[\\d{4}-\\d\\d-\\d\\d\\]$")).size(), 22);
    // The old notes' file is still on disk, yet this edition does not add it.
    EXPECT_FALSE(vehicleLines.contains("下面附上旧版软件更新日志，仅供参考"));
}
