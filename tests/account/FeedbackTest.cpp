#include "AccountFixture.h"
#include "support/Contrast.h"
#include "support/Eventually.h"
#include "support/SourceTranslation.h"

#include "account/PersonalCenterPage.h"
#include "account/RewardFeedbackPage.h"
#include "account/SubmitFeedbackDialog.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "datafiles/FaultRemark.h"
#include "platform/AppFolder.h"
#include "server/rest/CKolServer.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QThreadPool>

namespace {

const QString SolvedPath = QStringLiteral("/api/v1/user/feedback/solved/list");

struct FeedbackTest : AccountFixture
{
    void SetUp() override
    {
        AccountFixture::SetUp();
        ASSERT_TRUE(logIn());
    }

    // Saves a picture of one colour, 40 by 30, in the application folder and returns its path.
    // QImage::save() takes the format from the name's ending, so c.jpg becomes a JPEG. The same
    // name used twice overwrites the earlier file.
    static QString picture(const char *name, Qt::GlobalColor color)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(color);
        const QString path = Platform::applicationFolder() + u'/' + QLatin1String(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // A report through the service, as another program would send it; answered ones are solved.
    QString submit(const QString &title, const QStringList &pictures = {})
    {
        QString message;
        CKolServer client;
        EXPECT_TRUE(client.submitProblemFeedback(title, pictures, message)) << message.toStdString();
        // The id is not taken from the submission but from the account's own list, whose last
        // entry must be the report just sent. An empty list gives an empty id.
        QList<ProblemFeedback> mine;
        client.getProblemFeedbackByMe(2, mine, message);
        return mine.isEmpty() ? QString() : mine.last().id;
    }

    static QListWidget *list(const RewardFeedbackPage &page, const char *name)
    {
        return child<QListWidget>(&page, name);
    }
    // A row's content is a widget set on the list item, not the item's own text. The index must be
    // valid and the widget of this class, or the result is null and rowText() has nothing to
    // search.
    static FBListWidgetItem *row(QListWidget *list, int index)
    {
        return qobject_cast<FBListWidgetItem *>(list->itemWidget(list->item(index)));
    }
    static QString rowText(QListWidget *list, int index, const char *label) { return text(row(list, index), label); }

    // The callback gets the dialog as a plain widget. With pictures it must be a
    // SubmitFeedbackDialog, as the cast does not check; addImage() takes the place of choosing a
    // file by hand.
    static void sendReport(QWidget *dialog, const QString &text, const QStringList &pictures)
    {
        child<QPlainTextEdit>(dialog, "titlePlainTextEdit")->setPlainText(text);
        for (const QString &path : pictures)
            static_cast<SubmitFeedbackDialog *>(dialog)->addImage(path);
        click(dialog, "confirmBtn");
    }
};

} // namespace

TEST_F(FeedbackTest, AReportWithAPictureIsFoundUnderOnlyMine)
{
    RewardFeedbackPage page;
    const QString shot = picture("board.png", Qt::red);
    boxes.act([&](QWidget *dialog) { sendReport(dialog, QStringLiteral("主板不开机"), {shot}); });
    boxes.accept();
    click(&page, "toSubmitBtn");
    ASSERT_EQ(shownTexts(), QStringList {"操作成功"});
    // Box 0 is the submit dialog, box 1 the message after it.
    EXPECT_EQ(boxes.boxes().at(1).title, "提示");

    child<QCheckBox>(&page, "onlyShowMeBtn")->click();
    QListWidget *mine = list(page, "showByOnlyMeListWidget");
    ASSERT_EQ(mine->count(), 1);
    EXPECT_EQ(rowText(mine, 0, "nicknameLabel"), "我:");
    EXPECT_EQ(rowText(mine, 0, "titleLabel"), "主板不开机");
    EXPECT_EQ(rowText(mine, 0, "replyText"), "感谢您的反馈，等待中…");
    // The page is never shown, so isVisible() would be false for everything on it. isVisibleTo()
    // tells whether the widget would show together with the page.
    EXPECT_FALSE(child<QWidget>(&page, "bottomWidget")->isVisibleTo(&page));

    // The pictures come once and are kept.
    for (int view = 0; view < 2; ++view) {
        boxes.accept();
        click(row(mine, 0), "filesPushBtn");
        EXPECT_EQ(boxes.boxes().last().className, "ImagesPreviewDialog");
    }
    // Each matching path adds its bool as 1. If both previews fetched the picture, the sum would
    // be 2.
    int downloads = 0;
    for (const auto &request : server->requests())
        downloads += request.path.startsWith("/uploads/feedback/");
    EXPECT_EQ(downloads, 1);
}

TEST_F(FeedbackTest, TheServiceAnswersAReportInTheInterfaceLanguage)
{
    // The test before this one sends with language 1 and is answered 操作成功; with 0 the same kind of
    // report must bring the English answer.
    CKolFunction::loginInfo.language = 0;
    const QString shot = picture("board.png", Qt::red);
    boxes.act([&](QWidget *dialog) { sendReport(dialog, QStringLiteral("No power"), {shot}); });
    boxes.accept();
    RewardFeedbackPage page;
    click(&page, "toSubmitBtn");
    CKolFunction::loginInfo.language = 1;
    EXPECT_EQ(shownTexts(), QStringList {"Done"});
}

TEST_F(FeedbackTest, AReportNeedsADescriptionAndAGeneralOneAPicture)
{
    SubmitFeedbackDialog dialog(-1, QString());
    // One acceptance for each of the two warnings below.
    boxes.accept().accept();
    click(&dialog, "confirmBtn");
    // A single space passes as a description, so this attempt gets as far as the missing picture.
    sendReport(&dialog, QStringLiteral(" "), {});
    EXPECT_EQ(shownTexts(), (QStringList {"请输入反馈内容", "请添加相关图片"}));

    // An unreadable picture is refused; deleting the second of three keeps the other two in order.
    boxes.accept();
    dialog.addImage(Platform::applicationFolder() + "/gone.png");
    EXPECT_EQ(shownTexts().last(), "添加图片 " + Platform::applicationFolder() + "/gone.png 失败");
    const QStringList shots {picture("a.png", Qt::red), picture("b.png", Qt::green), picture("c.jpg", Qt::blue)};
    for (const QString &shot : shots)
        dialog.addImage(shot);
    const auto deleteButtons = dialog.findChildren<QPushButton *>(QStringLiteral("deleteImgBtn"));
    ASSERT_EQ(deleteButtons.size(), 3);
    // The buttons are found in the order in which the thumbnails were added, so index 1 belongs to
    // b.png.
    deleteButtons.at(1)->click();
    EXPECT_EQ(dialog.pictures(), (QStringList {shots.at(0), shots.at(2)}));
    // The list of paths is right at once, while the thumbnail's widgets may go only after the
    // event loop has run, hence the wait.
    EXPECT_EVENTUALLY(dialog.findChildren<QLabel *>(QStringLiteral("thumbnailLabel")).size() == 2);
}

// The delete mark under a picture reads on any picture, dark, light or between, in either theme.
TEST_F(FeedbackTest, ThePicturesDeleteMarkReadsOnAnyPicture)
{
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        SubmitFeedbackDialog dialog(-1, QString());
        dialog.resize(dialog.sizeHint());
        // The colour's number goes into the file name, shot2.png for black, so the five pictures
        // do not overwrite each other. The byte array behind constData() lives until the whole
        // call is over.
        for (const Qt::GlobalColor color : {Qt::black, Qt::white, Qt::gray, Qt::darkGray, Qt::red})
            dialog.addImage(picture(QStringLiteral("shot%1.png").arg(int(color)).toLatin1().constData(), color));
        dialog.show();
        const auto marks = dialog.findChildren<QPushButton *>(QStringLiteral("deleteImgBtn"));
        ASSERT_EQ(marks.size(), 5);
        for (QPushButton *mark : marks) {
            ASSERT_TRUE(QTest::qWaitFor([mark] { return mark->isVisible(); }));
            // The picture with its mark, as the thumbnail draws them.
            EXPECT_GE(shownContrast(mark->parentWidget(), mark), 4.5)
                << mark->parentWidget()->toolTip().toStdString() << (dark ? " dark" : " light");
        }
    }
    g_darkTheme = true;
}

TEST_F(FeedbackTest, AFaultNoteReportCarriesNoPictures)
{
    FaultRemark note;
    note.model = QStringLiteral("A2337");
    note.remarkType = FaultRemark::PartNote;
    note.remarkObj = {QStringLiteral("U1")};
    QString message;
    {
        CKolServer client;
        // The note has to be on the server before it can be reported; the dialog below is opened
        // with its remarkId in place of the -1 of a general report.
        ASSERT_EQ(client.FaultRemarkToServer(note, message), CKolServer::RemarkAdded::Stored);
    }
    SubmitFeedbackDialog dialog(note.remarkId, QStringLiteral("备注有误"));
    EXPECT_EQ(dialog.titleLabel()->text(), "故障备注问题反馈");
    for (const char *name : {"hintWidget", "scrollArea", "screenshotBtn"})
        EXPECT_FALSE(child<QWidget>(&dialog, name)->isVisibleTo(&dialog)) << name;
    // Confirms with the text given to the constructor and no picture, for which a general report
    // would be refused.
    boxes.act([](QWidget *box) { click(box, "confirmBtn"); });
    boxes.accept();
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(shownTexts(), QStringList {"反馈成功"});
}

TEST_F(FeedbackTest, ASendThatFailsKeepsTheReport)
{
    const QString shot = picture("board.png", Qt::red);
    SubmitFeedbackDialog dialog(-1, QStringLiteral("U1-VCC : "));
    dialog.addImage(shot);
    stopServer();
    boxes.act([](QWidget *box) {
        click(box, "confirmBtn");
        EXPECT_TRUE(child<QWidget>(box, "confirmBtn")->isEnabled());
        // A failed send leaves the dialog open, so the callback must close it itself, or exec()
        // would not return. The result is Rejected for the same reason.
        static_cast<QDialog *>(box)->reject();
    });
    boxes.accept();
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_FALSE(shownTexts().first().isEmpty());
    // The text and the picture list are read after the dialog has closed: neither the failure nor
    // the rejection may empty them.
    EXPECT_EQ(child<QPlainTextEdit>(&dialog, "titlePlainTextEdit")->toPlainText(), "U1-VCC : ");
    EXPECT_EQ(dialog.pictures(), QStringList {shot});
}

TEST_F(FeedbackTest, SolvedReportsComePageByPageWithoutGapsOrRepeats)
{
    // With pages of ten, 25 answered reports come as 10, 10 and 5. Each must be answered, as the
    // list under test holds solved reports.
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(server->answerFeedback(submit(QStringLiteral("报告%1").arg(i)), QStringLiteral("已处理")));
    RewardFeedbackPage page;
    QListWidget *all = list(page, "showByAllListWidget");
    page.loadIfEmpty();
    EXPECT_EQ(all->count(), 10);
    EXPECT_EQ(page.pagesLoaded(), 1);

    // A page that does not come adds nothing and is asked for again.
    server->setFault(SolvedPath, Standin::Fault::httpStatus(500).once());
    click(&page, "loadMoreBtn");
    EXPECT_EQ(all->count(), 10);
    // The fault served one request only. This click gets the second page, 20 rows in all, and the
    // next the last five. Had the failed page been counted, ten reports would be missing here.
    click(&page, "loadMoreBtn");
    click(&page, "loadMoreBtn");
    EXPECT_EQ(all->count(), 25);
    EXPECT_EQ(page.pagesLoaded(), 3);
    // Going through all rows in order shows both a gap and a repeat at the page borders, rows 10
    // and 20, which the count alone could hide.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(rowText(all, i, "titleLabel"), QStringLiteral("报告%1").arg(i));
    EXPECT_EQ(rowText(all, 0, "replyText"), "已处理");

    // Drops the earlier requests, so that the one counted below is the refresh.
    server->clearRequests();
    click(&page, "refreshBtn");
    ASSERT_EQ(server->requests(SolvedPath).size(), 1);
    // A refresh asks once from page 0 for as much as was loaded: three pages of ten make a size of
    // 30, which brings all 25 rows back.
    const QUrlQuery query = server->requests(SolvedPath).first().query();
    EXPECT_EQ(query.queryItemValue("page"), "0");
    EXPECT_EQ(query.queryItemValue("size"), "30");
    EXPECT_EQ(query.queryItemValue("keyword"), "Test");
    EXPECT_EQ(all->count(), 25);
    EXPECT_TRUE(shownTexts().isEmpty()) << "list failures are silent";
}

TEST_F(FeedbackTest, AnEmptyListIsLoadedWhenItsViewIsChosen)
{
    RewardFeedbackPage page;
    EXPECT_TRUE(server->requests(SolvedPath).isEmpty()) << "nothing before the page is chosen";
    page.loadIfEmpty();
    // A refresh of an empty list still asks for a page.
    server->clearRequests();
    click(&page, "refreshBtn");
    ASSERT_EQ(server->requests(SolvedPath).size(), 1);
    // Nothing is in the list, yet the request is for a whole page of ten and not for a size of 0.
    EXPECT_EQ(server->requests(SolvedPath).first().query().queryItemValue("size"), "10");

    submit(QStringLiteral("第一"));
    submit(QStringLiteral("第二"));
    child<QCheckBox>(&page, "onlyShowMeBtn")->click();
    QListWidget *mine = list(page, "showByOnlyMeListWidget");
    ASSERT_EQ(mine->count(), 2);
    EXPECT_EQ(rowText(mine, 0, "titleLabel"), "第二") << "the last received stands at the top";
    // These reports were sent without pictures, so there is nothing for the button to open.
    EXPECT_FALSE(child<QWidget>(row(mine, 0), "filesPushBtn")->isEnabled());
    // Sent past the page, which learns nothing of it: leaving the view and coming back keeps the
    // two rows, and only the refresh brings the third.
    submit(QStringLiteral("第三"));
    child<QCheckBox>(&page, "showAllBtn")->click();
    child<QCheckBox>(&page, "onlyShowMeBtn")->click();
    EXPECT_EQ(mine->count(), 2) << "a list is loaded only while empty";
    click(&page, "refreshBtn");
    EXPECT_EQ(mine->count(), 3);
}

TEST_F(FeedbackTest, AfterSwitchingAccountsTheOwnListIsTheNewAccounts)
{
    const QString second = QStringLiteral("13911112222");
    server->addAccount({second, "second1", 2});
    submit(QStringLiteral("第一个账号的报告"));
    {
        QString message;
        CKolServer client;
        // This login makes the second account the one for which the next submit() reports,
        // although submit() uses another client. The logIn() after it returns to the first
        // account, the one the page is to start with.
        ASSERT_TRUE(client.onlyLoginAccount(second, QStringLiteral("second1"), {}, message));
    }
    submit(QStringLiteral("第二个账号的报告"));
    ASSERT_TRUE(logIn());

    // The data-file refresh that follows each log-in logs a great deal: its lines are read as they come.
    const auto refreshEnded = [] {
        // Polls through qWaitFor(), which goes on handling events. QThreadPool::waitForDone()
        // would block this thread until the workers had ended.
        return QTest::qWaitFor([&] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, 60000);
    };
    PersonalCenterPage page;
    // The login was made by the fixture and not through the page, so the page has to be told of
    // it.
    page.successLoginRefresh();
    ASSERT_TRUE(refreshEnded());
    click(&page, "feedbackTabBtn");
    child<QCheckBox>(&page, "onlyShowMeBtn")->click();
    QListWidget *mine = child<QListWidget>(&page, "showByOnlyMeListWidget");
    ASSERT_EQ(mine->count(), 1);
    EXPECT_EQ(rowText(mine, 0, "titleLabel"), "第一个账号的报告");

    // Fills in the login dialog that the click on gotoLoginBtn opens, and thereby switches
    // accounts from within the page.
    boxes.act([&](QWidget *login) {
        type(login, "accountLineEdit", second);
        type(login, "pwdLineEdit", QStringLiteral("second1"));
        click(login, "loginBtn");
    });
    click(&page, "gotoLoginBtn");
    ASSERT_EVENTUALLY(text(&page, "accountValueLabel") == second);
    ASSERT_TRUE(refreshEnded());
    click(&page, "feedbackTabBtn");
    // This is the same list widget as before the switch. One row means that the first account's
    // report was dropped, not that the new one was added below it.
    ASSERT_EQ(mine->count(), 1);
    EXPECT_EQ(rowText(mine, 0, "titleLabel"), "第二个账号的报告");
}

TEST_F(FeedbackTest, OtherPeoplesTextShowsAsItIs)
{
    const QString title = QStringLiteral("<b>粗体</b> & <img src=x>");
    server->answerFeedback(submit(title), QStringLiteral("<i>回复</i>"));
    RewardFeedbackPage page;
    page.loadIfEmpty();
    QListWidget *all = list(page, "showByAllListWidget");
    ASSERT_EQ(all->count(), 1);
    auto *label = child<QLabel>(row(all, 0), "titleLabel");
    EXPECT_EQ(label->text(), title);
    // A QLabel guesses by default whether its text is markup; only the fixed plain format is sure
    // to show the tags as typed.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // A tool tip has no such format and may be read as HTML, so its text must be escaped.
    // Rendering it as HTML has to give the title back, tags and ampersand included.
    QTextDocument tip;
    tip.setHtml(label->toolTip());
    EXPECT_EQ(tip.toPlainText(), title);
    EXPECT_EQ(child<QLabel>(row(all, 0), "replyText")->textFormat(), Qt::PlainText);
}

// A report's name, title, time and reply read on its bar and on the personal centre's page, in both themes.
TEST_F(FeedbackTest, AReportsTextsReadInBothThemes)
{
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        QWidget page;
        // The #page selector keeps the background on this widget; a bare QWidget rule would also
        // paint the row and its labels and change what is measured.
        page.setStyleSheet(QStringLiteral("QWidget#page { background: %1; }").arg(dark ? "black" : "#eef8ff"));
        page.setObjectName(QStringLiteral("page"));
        page.setAttribute(Qt::WA_StyledBackground);
        auto *item = new FBListWidgetItem(&page);
        item->setContent(QStringLiteral("138****8000"), QStringLiteral("图纸有误 Wrong drawing"), 0,
            QStringLiteral("2024-05-06 10:00"), QStringLiteral("已修正 Fixed"), false);
        item->resize(900, 60);
        page.resize(900, 60);
        for (const char *name : {"nicknameLabel", "titleLabel", "createTimeLabel", "replyLabel", "replyText"}) {
            auto *label = item->findChild<QLabel *>(QLatin1String(name));
            ASSERT_TRUE(label) << name;
            // A label without text draws nothing whose contrast could be measured.
            if (label->text().isEmpty())
                continue;
            label->resize(label->sizeHint());
            EXPECT_GE(shownContrast(&page, label), 4.5) << name << (dark ? " dark" : " light");
        }
    }
    g_darkTheme = true;
}

// The mark before each report reads on its bar in both themes: most of what it draws, not only its core.
TEST_F(FeedbackTest, AReportsMarkReadsOnItsBarInBothThemes)
{
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        FBListWidgetItem item;
        item.setContent(QStringLiteral("138****8000"), QStringLiteral("图纸有误"), 0,
            QStringLiteral("2024-05-06 10:00"), QString(), false);
        item.resize(900, 60);
        auto *mark = item.findChild<QLabel *>(QStringLiteral("logoLabel"));
        ASSERT_TRUE(mark);
        // The bar's colour is given here and not read from the picture, so a change of it in
        // either theme must be made here too.
        const QColor bar(dark ? "#3b3b41" : "#CECECE");
        // The whole item first, so that its layout has placed the mark.
        const QImage whole = item.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Cuts the mark out of the picture of the whole item; mapTo() gives the label's corner in
        // the item's coordinates however deep the label is nested.
        const QImage shown = whole.copy(QRect(mark->mapTo(&item, QPoint()), mark->size()));
        const MarkReading reading = markReading(shown, shown.rect(), [bar](int) { return bar; });
        EXPECT_TRUE(reading.reads()) << (dark ? "dark" : "light") << ": " << reading.reading << " of " << reading.drawn
                                     << " pixels at 4.5";
    }
    g_darkTheme = true;
}

TEST_F(FeedbackTest, AccountNamesAreMasked)
{
    // Names without an @ always get four stars: 8 and 11 characters keep the first three and last
    // four, 7 keep two at each end, 4 and 3 keep one, and 2 or none keep nothing. So 12345678
    // hides only its 4 and still shows four stars. In a mail address the domain stays and there
    // are as many stars as letters hidden: repair keeps three of six, abcd one of four, ab none.
    const struct
    {
        const char *name;
        const char *masked;
    } cases[] = {
        {"13800138000", "138****8000"},
        {"12345678", "123****5678"},
        {"维修小王", "维****王"},
        {"1234567", "12****67"},
        {"abc", "a****c"},
        {"ab", "****"},
        {"", "****"},
        {"repair@example.com", "rep***@example.com"},
        {"abcd@x.cn", "a***@x.cn"},
        {"ab@x.cn", "**@x.cn"},
        {"@x.cn", "@x.cn"},
    };
    // Decoded first, because the mask counts characters and not bytes: 维修小王 is 4 characters but 12
    // bytes in UTF-8.
    for (const auto &c : cases)
        EXPECT_EQ(RewardFeedbackPage::maskAccountName(QString::fromUtf8(c.name)), QString::fromUtf8(c.masked))
            << c.name;
}

TEST_F(FeedbackTest, WithTheServerDownTheListsStayEmptyAndSilent)
{
    stopServer();
    RewardFeedbackPage page;
    page.loadIfEmpty();
    click(&page, "loadMoreBtn");
    click(&page, "refreshBtn");
    child<QCheckBox>(&page, "onlyShowMeBtn")->click();
    EXPECT_EQ(list(page, "showByAllListWidget")->count(), 0);
    EXPECT_EQ(list(page, "showByOnlyMeListWidget")->count(), 0);
    // Three requests for the first list have failed by now, and none of them may count as a loaded
    // page.
    EXPECT_EQ(page.pagesLoaded(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// In a list narrower than a report's texts, the row keeps the room its name, title and time need and the list
// scrolls sideways; in a wider one the row takes the list's whole width.
TEST_F(FeedbackTest, ARowKeepsItsTextsWholeInANarrowList)
{
    server->answerFeedback(
        submit(QStringLiteral("Model 3 线束图缺少 X050 针脚说明 / The wiring diagram lacks the X050 pins")),
        QStringLiteral("已补充 X050 针脚定义。/ The X050 pins are added."));
    RewardFeedbackPage page;
    page.loadIfEmpty();
    QListWidget *all = list(page, "showByAllListWidget");
    ASSERT_EQ(all->count(), 1);
    FBListWidgetItem *report = row(all, 0);
    for (const int width : {400, 1600}) {
        page.resize(width, 500);
        page.show();
        ASSERT_EVENTUALLY(all->viewport()->width() > 0 && report->isVisible());
        // Lets layout requests that are still posted run, so that the widths read below are the
        // final ones.
        QCoreApplication::processEvents();
        const std::string where = "list " + std::to_string(all->viewport()->width());
        EXPECT_GE(report->width(), report->minimumSizeHint().width()) << where;
        for (const char *name : {"nicknameLabel", "titleLabel", "createTimeLabel", "replyText"}) {
            const auto *label = child<QLabel>(report, name);
            EXPECT_GE(label->width(), label->minimumSizeHint().width()) << where << " " << name;
        }
        // Worked out from the real widths, since the room the texts need depends on the fonts of
        // the machine. The scroll bar must have a range in exactly this case.
        const bool narrow = all->viewport()->width() < report->minimumSizeHint().width();
        EXPECT_EQ(all->horizontalScrollBar()->maximum() > 0, narrow) << where;
        if (!narrow) {
            EXPECT_EQ(report->width(), all->viewport()->width()) << where;
        }
    }
}

TEST_F(FeedbackTest, TheHeaderRowScrollsRatherThanCutItsCaptionsOnANarrowPage)
{
    // The personal centre gives its pages the width the window leaves, whatever they would need; the English
    // captions need more than the Chinese.
    const SourceTranslation english({QStringLiteral("account")});
    QWidget centre;
    centre.setStyleSheet(QStringLiteral("RewardFeedbackPage { background: #1b1b20; }")); // the dark theme's page
    auto *page = new RewardFeedbackPage(&centre);
    centre.resize(300, 400);
    // Placed by hand, because a layout would hold the window at the page's own minimum width and
    // the page would never get too narrow.
    page->setGeometry(0, 0, 300, 400);
    centre.show();
    const auto *row = child<QWidget>(page, "topWidget");
    for (const char *name : {"titleLabel", "showAllBtn", "onlyShowMeBtn", "toSubmitBtn", "refreshBtn"}) {
        // Looks only at the row's own children, so a widget of the same name further down cannot
        // be taken for the control.
        const auto *control = row->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(control) << name;
        EXPECT_GE(control->width(), control->sizeHint().width()) << name;
        // The row's captions stand on the page itself.
        if (!qobject_cast<const QPushButton *>(control)) {
            EXPECT_GE(shownContrast(&centre, control), 4.5) << name;
        }
    }
    // The row must really be wider than its scroll area; otherwise the widths checked above would
    // hold without any scrolling and prove nothing.
    EXPECT_GT(row->width(), child<QWidget>(page, "topScrollArea")->width());
}
