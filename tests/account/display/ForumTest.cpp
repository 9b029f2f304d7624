#include "DisplayFixture.h"
#include "support/Eventually.h"

#include "account/CommunityPages.h"
#include "account/PersonalCenterPage.h"
#include "core/LoginInfo.h"
#include "datafiles/DrawingInfo.h"
#include "widgets/webview/WebEngineView.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QWebEnginePage>

namespace {

struct ForumTest : AccountDisplayTest
{
    // The text of the page the view shows, once it has loaded.
    static QString pageText(WebEngineView *view)
    {
        QString text;
        bool done = false;
        // The text comes later through the callback, so the event loop has to run until done is
        // set.
        view->page()->toPlainText([&](const QString &result) {
            text = result;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
        return text;
    }

    static bool shows(WebEngineView *view, const QString &title, const QString &content)
    {
        // The cheap conditions go first: with no view, or with another title, the page's text is
        // not fetched at all.
        return view && view->title() == title && pageText(view).contains(content);
    }
};

} // namespace

TEST_F(ForumTest, TheForumLoadsForVisitorsAndForTheLoggedInUser)
{
    PersonalCenterPage page;
    page.resize(1200, 800);
    ASSERT_TRUE(Display::showAndWait(&page));
    auto *community = child<CommunityPage>(&page, "communityPage");
    EXPECT_EQ(community->view(), nullptr) << "made when the page is first shown";
    click(&page, "communityTabBtn");
    ASSERT_NE(community->view(), nullptr);
    ASSERT_EVENTUALLY(shows(community->view(), "维修社区 Repair community", "欢迎访问"));

    ASSERT_TRUE(logIn());
    // The view already shows the visitors' page; the refresh is what brings it to the user's own,
    // where the nickname stands.
    page.successLoginRefresh();
    ASSERT_EVENTUALLY(shows(community->view(), "维修社区 Repair community", CKolFunction::loginInfo.nickname));
    Display::screenshot("logged-in", &page);
    QThreadPool::globalInstance()->waitForDone();
}

TEST_F(ForumTest, ADrawingsForumPageShowsItsModel)
{
    ASSERT_TRUE(logIn());
    DrawingInfo drawing;
    drawing.parentNameKey = QStringLiteral("A2337");
    CKolFunction::nodeInfos.push_back(drawing);
    FunAreaCommunityPage page;
    // The page takes its model from nodeInfos by position, and the drawing just appended is the
    // last one.
    page.setIndex(int(CKolFunction::nodeInfos.size()) - 1);
    page.resize(500, 640);
    ASSERT_TRUE(Display::showAndWait(&page));
    ASSERT_EVENTUALLY(shows(page.view(), "维修案例 Repair cases", "A2337"));
    click(&page, "askBtn");
    ASSERT_EVENTUALLY(shows(page.view(), "维修问答 Questions", "A2337"));
}

TEST_F(ForumTest, ADownloadFromAnyForumPageAsksWhereAndShowsItsProgress)
{
    // The personal centre's page handles the downloads even when it was never shown.
    CommunityPage handler;
    FunAreaCommunityPage page;
    page.setIndex(-1);
    ASSERT_TRUE(Display::showAndWait(&page));
    const QString target = TestEnvironment::homeFolder() + QStringLiteral("/saved/manual.html");
    QDir().mkpath(QFileInfo(target).path());
    QString proposed;
    // Prepared before the download starts, as the save dialog has to be answered while it is open.
    boxes.act([&](QWidget *box) {
        auto *dialog = qobject_cast<QFileDialog *>(box);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "保存文件");
        proposed = dialog->selectedFiles().value(0);
        dialog->selectFile(target);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast.
        static_cast<QDialog *>(dialog)->accept();
    });
    const QUrl address = server->baseUrl(Standin::Role::Forum).resolved(QUrl("/manual.html"));
    page.view()->page()->download(address, QStringLiteral("manual.html"));
    const QString done = QStringLiteral("下载完成，文件保存至:") + target;
    ASSERT_EVENTUALLY(debug->lines().contains(done));
    EXPECT_TRUE(proposed.endsWith("/manual.html")) << proposed.toStdString();
    EXPECT_GT(QFileInfo(target).size(), 0);
    EXPECT_EVENTUALLY(handler.findChildren<QProgressDialog *>().isEmpty()) << "the progress closes";

    // Cancelled at the save dialog: nothing more.
    boxes.reject();
    page.view()->page()->download(address, QStringLiteral("again.html"));
    // Waits until the dialog has come up and been rejected; checked earlier, the absence of a
    // progress dialog would prove nothing.
    ASSERT_EVENTUALLY(boxes.pendingAnswers() == 0);
    EXPECT_TRUE(handler.findChildren<QProgressDialog *>().isEmpty());
}
