#include "fixture/KnowledgeFixture.h"
#include "support/Eventually.h"

#include "core/LoginInfo.h"
#include "core/base/DataPath.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PackageRefresh.h"
#include "datafiles/VersionIndexes.h"
#include "knowledge/notes/FunAreaFaultLocationPage.h"
#include "sample/writers/PackageWriters.h"
#include "server/rest/CKolServer.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Lists.h"

#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Common start of the note routes. The trailing slash lets a test append the last part, such as
// "modify" or "query_list", both to set a fault and to read the requests.
const QString Remarks = QStringLiteral("/api/v1/drawing_fault_remark_controller/");

class FaultLocationPage : public KnowledgeFixture
{
protected:
    void SetUp() override
    {
        KnowledgeFixture::SetUp();
        // The tickets must be there before a page is built, because the page fills its ticket box
        // from them and query picks its entry by that text.
        addTickets();
    }
    std::unique_ptr<FunAreaFaultLocationPage> makePage(bool withView)
    {
        // The drawing and its chain come first, so that setIndex binds the page to data that is
        // already complete. A test that reads highlighted pads or the board's note items passes
        // true for withView.
        addDrawing(withView);
        addSampleChain();
        auto page = std::make_unique<FunAreaFaultLocationPage>();
        page->setIndex(index);
        return page;
    }
    static void click(const FunAreaFaultLocationPage &page, const char *button)
    {
        // The button is looked up by object name and type, so a button renamed in the page has to
        // be renamed in the tests too.
        page.findChild<QPushButton *>(QLatin1String(button))->click();
    }
    static QStringList rows(const FunAreaFaultLocationPage &page)
    {
        QStringList texts;
        // The page also writes its messages into this list, so a failed or empty query shows up
        // here as a single row of text.
        const auto *list = page.findChild<QListWidget *>("queryResultList");
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    static void chooseRow(const FunAreaFaultLocationPage &page, int row)
    {
        auto *list = page.findChild<QListWidget *>("queryResultList");
        list->setCurrentRow(row);
        // Setting the current row in code does not emit itemClicked, which Qt sends for a mouse
        // click only, so the helper emits it for the page to react.
        emit list->itemClicked(list->item(row));
    }
    static void query(const FunAreaFaultLocationPage &page, const QString &ticket)
    {
        auto *box = page.findChild<GradBgComboBox *>("comboBox");
        // A text that is not in the box gives -1, which leaves the box without a choice, so the
        // ticket must be spelled exactly as the page shows it.
        box->setCurrentIndex(box->findText(ticket));
        click(page, "queryBtn");
    }
};

} // namespace

TEST_F(FaultLocationPage, MyNotesAreListedLocatedChangedSharedAndDeleted)
{
    auto page = makePage(true);
    storeNote(FaultRemark::PartNote, {"U1"}, QStringLiteral("U1 短路"));
    storeNote(FaultRemark::NetNote, {"VBAT"}, QStringLiteral("VBAT 对地短路"));
    // This note belongs to a signal line. The query leaves it out, which is why two rows and two
    // board items are expected from three stored notes.
    storeNote(FaultRemark::SignalLineNote, {"L1"}, QStringLiteral("只在树下"));
    query(*page, QStringLiteral("我的备注"));
    EXPECT_EQ(rows(*page), QStringList({Account + " 备注\r\nU1 短路\r\n", Account + " 备注\r\nVBAT 对地短路\r\n"}));
    EXPECT_EQ(drawing().faultRemarkItems.size(), 2) << "the board shows the notes";

    chooseRow(*page, 1);
    // Row 1 is the note on the net VBAT, so choosing it lights the pads of that net and not a
    // single part.
    EXPECT_EQ(highlighted(), QStringList({"U1.1", "U1.2"}));

    // The change is made in the dialog; the row shows it once it is saved.
    boxes.act([](QWidget *dialog) {
        dialog->findChild<QPlainTextEdit *>("CnDescPlainTextEdit")->setPlainText(QStringLiteral("VBAT 电容漏电"));
        dialog->findChild<QPushButton *>("saveServerPushBtn")->click();
    });
    // The second queued answer is for the message that follows the save in the dialog.
    boxes.accept();
    click(*page, "modifyBtn");
    EXPECT_EQ(rows(*page).at(1), Account + " 备注\r\nVBAT 电容漏电\r\n");

    CKolFunction::loginInfo.username = QStringLiteral("typed name"); // shares go by the account, not the name typed
    boxes.accept();
    click(*page, "shareBtn");
    EXPECT_EQ(shownTexts().last(), QStringLiteral("分享成功"));
    const auto shared = server->requests(Remarks + "modify");
    EXPECT_EQ(shared.last().json()["publicFlag"].toInt(), 1);
    boxes.accept();
    click(*page, "shareBtn");
    EXPECT_EQ(shownTexts().last(), QStringLiteral("已分享，无需重复分享"));

    // The note is reported to the maker.
    boxes.act([](QWidget *dialog) {
        dialog->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("备注有误"));
        dialog->findChild<QPushButton *>("confirmBtn")->click();
    });
    boxes.accept();
    click(*page, "feedbackBtn");
    const auto reports = server->requests(Remarks + "feedback_add");
    ASSERT_EQ(reports.size(), 1);
    // resultNotes runs parallel to the rows: entry 1 is the note in row 1, and the report must
    // carry its id.
    EXPECT_EQ(reports.first().json()["remarkId"].toInt(), page->resultNotes().at(1).remarkId);

    // Only the current row moves to 0 here, without an itemClicked. The note last clicked is still
    // the one in row 1, so this shows that the delete goes by the current row.
    page->findChild<QListWidget *>("queryResultList")->setCurrentRow(0);
    boxes.accept();
    click(*page, "delBtn");
    EXPECT_EQ(shownTexts().last(), QStringLiteral("删除成功"));
    EXPECT_EQ(rows(*page), QStringList({Account + " 备注\r\nVBAT 电容漏电\r\n"}));
    EXPECT_EQ(page->findChild<QListWidget *>("queryResultList")->currentRow(), -1) << "nothing is ready for a delete";
    ASSERT_EQ(page->resultNotes().size(), 1);
    EXPECT_EQ(page->resultNotes().first().remarkObj, QStringList({"VBAT"}));
}

TEST_F(FaultLocationPage, AListedNoteShowsTheAnnotationOfItsPartOrNetInItsRowAndItsChangeDialog)
{
    auto page = makePage(true);
    // The part's annotation is put in referenceList3 and the net's in referenceList2. In a row the
    // Chinese text stands between the heading and the description; without an annotation that line
    // is left out, as in the test above.
    drawing().referenceList3 = {{"U1", QStringLiteral("电源管理"), "Power management", {}, {}}};
    drawing().referenceList2 = {{"VBAT", QStringLiteral("电池供电"), "Battery supply", {}, {}}};
    storeNote(FaultRemark::PartNote, {"U1"}, QStringLiteral("U1 短路"));
    storeNote(FaultRemark::NetNote, {"VBAT"}, QStringLiteral("VBAT 对地短路"));
    query(*page, QStringLiteral("我的备注"));
    EXPECT_EQ(rows(*page),
        QStringList(
            {Account + " 备注\r\n电源管理\r\nU1 短路\r\n", Account + " 备注\r\n电池供电\r\nVBAT 对地短路\r\n"}));

    chooseRow(*page, 1);
    QString shown;
    boxes.act([&shown](QWidget *dialog) {
        // The text is copied out while the dialog is open, since the click on modifyBtn returns
        // only after the dialog has closed.
        shown = dialog->findChild<QLineEdit *>("functionDescCnLineEdit")->text();
        dialog->findChild<QPlainTextEdit *>("CnDescPlainTextEdit")->setPlainText(QStringLiteral("VBAT 电容漏电"));
        dialog->findChild<QPushButton *>("saveServerPushBtn")->click();
    });
    boxes.accept();
    click(*page, "modifyBtn");
    EXPECT_EQ(shown, QStringLiteral("电池供电"));
    EXPECT_EQ(rows(*page).at(1), Account + " 备注\r\n电池供电\r\nVBAT 电容漏电\r\n");
}

TEST_F(FaultLocationPage, ANotesPictureIsFetchedIntoTheDataFolderAndShown)
{
    auto page = makePage(false);
    FaultRemark note;
    note.remarkType = FaultRemark::PartNote;
    note.remarkObj = {"U1"};
    note.descCn = QStringLiteral("有图");
    note.model = Model;
    const QString photo = content.filePath(QStringLiteral("photo.png"));
    QImage(300, 200, QImage::Format_RGB32).save(photo);
    note.picPaths = {photo};
    QString message;
    // The note goes to the server directly and not through the page, so the page can learn of the
    // picture only from the query's answer.
    ASSERT_EQ(CKolServer().FaultRemarkToServer(note, message), CKolServer::RemarkAdded::Stored);
    query(*page, QStringLiteral("我的备注"));
    chooseRow(*page, 0);
    ASSERT_EQ(page->resultNotes().size(), 1);
    // Takes what follows the last slash: "a/b/c.png" gives "c.png". The picture is expected in the
    // data folder under that same name.
    const QString name = page->resultNotes().first().descJpgUrl.section(u'/', -1);
    // The page is never shown, so isVisible would be false for each of its children. isVisibleTo
    // asks whether the view would show along with the page.
    EXPECT_EVENTUALLY(page->findChild<QGraphicsView *>("graphicsView")->isVisibleTo(page.get()));
    EXPECT_TRUE(QFile::exists(ViewFixture::dataFolder() + u'/' + name));
}

TEST_F(FaultLocationPage, AQueryWithoutAnAnswerSaysSoAndCanBeAskedAgain)
{
    auto page = makePage(false);
    // The fault serves one reply only, so the second click below reaches a working server, which
    // holds no notes.
    server->setFault(Remarks + "query_list", Standin::Fault::httpStatus(502).once());
    query(*page, QStringLiteral("我的备注"));
    ASSERT_EQ(rows(*page).size(), 1);
    EXPECT_TRUE(rows(*page).first().startsWith(QStringLiteral("查询失败"))) << rows(*page).first().toStdString();
    // The button has to be usable again after the failure, or the click that follows would do
    // nothing.
    EXPECT_TRUE(page->findChild<QPushButton *>("queryBtn")->isEnabled());
    click(*page, "queryBtn");
    EXPECT_EQ(rows(*page), QStringList({"没有符合查询条件的备注"}));
}

TEST_F(FaultLocationPage, TheDrawingsNotesAnswerATreeClickAndTheQueryOfEachOfTheirTags)
{
    auto page = makePage(false);
    FaultRemark line;
    line.remarkType = FaultRemark::SignalLineNote;
    line.remarkObj = {"L1"};
    line.model = Model;
    line.descCn = QStringLiteral("VBAT 线上的电感");
    FaultRemark tagged;
    tagged.remarkType = FaultRemark::PartNote;
    tagged.remarkObj = {"U1"};
    tagged.model = Model;
    tagged.ticketCode = QStringLiteral("T-SHORT@T-OPEN");
    // The codes are joined with "@". Split, "T-SHORT@T-OPEN" lets the one note answer the query
    // for either tag.
    tagged.ticketCodes = splitTicketCode(tagged.ticketCode);
    tagged.descCn = QStringLiteral("两个标签");
    // The notes are put into the drawing and not on the server, so the tree click and the tag
    // queries below must find them there.
    drawing().faultRemarks = {line, tagged};

    auto *tree = page->findChild<QTreeWidget *>("treeWidget");
    QTreeWidgetItem *power = tree->topLevelItem(1);
    // Makes sure that group 1 of the sample chain is the expected one before its children are used
    // by position.
    ASSERT_EQ(power->text(0), QStringLiteral("电源"));
    page->findChild<QTreeWidget *>()->setCurrentItem(power->child(0));
    // The slot is called by name through the meta-object, so it must keep its name and argument
    // types; a rename would show only when the test runs.
    QMetaObject::invokeMethod(
        page.get(), "on_treeWidget_itemClicked", Q_ARG(QTreeWidgetItem *, power->child(0)), Q_ARG(int, 0));
    EXPECT_EQ(page->findChild<QTextBrowser *>("textBrowser")->toPlainText(), QStringLiteral("VBAT 线上的电感"));
    QMetaObject::invokeMethod(
        page.get(), "on_treeWidget_itemClicked", Q_ARG(QTreeWidgetItem *, power->child(1)), Q_ARG(int, 0));
    EXPECT_EQ(page->findChild<QTextBrowser *>("textBrowser")->toPlainText(), QStringLiteral("此信号线未添加故障备注"));

    for (const QString &tag : {QStringLiteral("短路"), QStringLiteral("断线")}) {
        query(*page, tag);
        // One row for each tag: the tagged note has both, while the signal-line note has none and
        // must not appear.
        EXPECT_EQ(rows(*page).size(), 1) << tag.toStdString();
    }
    query(*page, QStringLiteral("发热"));
    EXPECT_EQ(rows(*page), QStringList({"没有符合查询条件的备注"}));
}

TEST_F(FaultLocationPage, TheSearchListsThePartsThenTheNetsWithTheTextInAnyCase)
{
    auto page = makePage(true);
    auto *edit = page->findChild<QLineEdit *>("searchLineEdit");
    const auto shown = [&] {
        return qobject_cast<QStringListModel *>(page->findChild<QListView *>("partsNetsListWidget")->model())
            ->stringList();
    };
    QMetaObject::invokeMethod(page.get(), "on_searchLineEdit_textEdited", Q_ARG(QString, QStringLiteral("s")));
    // A lower-case "s" finds upper-case names. Here the hits are nets; the "1" below finds parts.
    EXPECT_EQ(shown(), QStringList({"SCL", "SDA"}));
    QMetaObject::invokeMethod(page.get(), "on_searchLineEdit_textEdited", Q_ARG(QString, QStringLiteral("1")));
    EXPECT_EQ(shown(), QStringList({"J1", "U1"}));
    static_cast<void>(edit);

    QSignalSpy located(page.get(), &FunAreaFaultLocationPage::partNetLocateRequested);
    auto *view = page->findChild<QListView *>("partsNetsListWidget");
    // The hits are still J1 and U1 from the last search, so index 1 is U1.
    emit view->clicked(view->model()->index(1, 0));
    ASSERT_EQ(located.size(), 1);
    EXPECT_EQ(located.first(), QVariantList({QStringLiteral("U1"), false}));

    // The page has to be on screen from here on, because isVisible is true only when the parents
    // are shown as well.
    page->show();
    page->findChild<QPushButton *>("showOrHideSearchListBtn")->click();
    auto *presets = page->findChild<PartsNetsSearchListWidget *>();
    EXPECT_TRUE(presets->isVisible());
    EXPECT_EQ(presets->height(), 69);
    // The presets lie over the hits: typing, a click among the hits and the reset close them.
    QMetaObject::invokeMethod(page.get(), "on_searchLineEdit_textEdited", Q_ARG(QString, QStringLiteral("s")));
    EXPECT_FALSE(presets->isVisible());
    page->findChild<QPushButton *>("showOrHideSearchListBtn")->click();
    // An item view gets its mouse events on the viewport, so the click is sent there and not to
    // the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(presets->isVisible());
    page->findChild<QPushButton *>("showOrHideSearchListBtn")->click();
    // Without this check the reset could seem to work on a list that the button had not opened.
    ASSERT_TRUE(presets->isVisible());
    page->findChild<QPushButton *>("resetBtn")->click();
    EXPECT_FALSE(presets->isVisible());
}

TEST_F(FaultLocationPage, ThePageMayGoWhileItsQueryWaits)
{
    auto page = makePage(false);
    auto *box = page->findChild<GradBgComboBox *>("comboBox");
    // Entry 0 is the user's own notes, the choice that asks the server and so can be made to wait.
    box->setCurrentIndex(0);
    server->setFault(Remarks + "query_list", Standin::Fault::stall());
    // The query waits in an event loop of its own: the page goes from there, as a closed tab would.
    bool returned = false;
    QTimer closing;
    QObject::connect(&closing, &QTimer::timeout, [&] {
        // The timer keeps firing, so the page goes only while exactly one reply is held, and only
        // once. The reply is released after the page is gone, which makes the waiting query wake
        // up without its page.
        if (page && server->heldReplies() == 1) {
            page.reset();
            server->release();
        }
    });
    closing.start(10);
    // The click runs from the event loop, leaving the test free to wait below. returned turns true
    // only when the click comes back from the query.
    QTimer::singleShot(0, page.get(), [&] {
        page->findChild<QPushButton *>("queryBtn")->click();
        returned = true;
    });
    EXPECT_EVENTUALLY(returned);
    EXPECT_FALSE(page);
}

// The tickets' download fails while the page is built, so its ticket box stays empty: choosing the page again asks
// for them once more in the background, and the box fills when they arrive.
TEST_F(FaultLocationPage, TicketsThatDidNotArriveAreAskedForAgainWhenThePageIsChosen)
{
    const QString name = QStringLiteral("FaultTickets.jmsg");
    // The tickets that SetUp added are taken away, both in memory and on disk, so that the page
    // has to download them.
    g_faultTickets.clear();
    QFile::remove(*dataFilePath(name));
    FaultTicket ticket;
    ticket.ticketCode = QStringLiteral("T-SHORT");
    ticket.chineseName = QStringLiteral("短路");
    ticket.englishName = QStringLiteral("Short");
    ASSERT_TRUE(SampleWriters::writeFaultTickets(content.filePath(name), {ticket}, {}));
    // The name and its version stand at the same position in two lists and must be set together.
    g_serverFileNames = {name};
    g_serverFileVersions = {QStringLiteral("7")};
    const Standin::Fault failing = Standin::Fault::httpStatus(500);
    // Both download routes fail, so that neither can deliver the file in place of the other.
    server->setFault(QStringLiteral("/api/v1/drawing_updates_cdn_controller/download"), failing);
    server->setFault(QStringLiteral("/api/v1/universal/file/common/") + name, failing);

    const auto page = makePage(false);
    const auto *box = page->findChild<GradBgComboBox *>("comboBox");
    // The box is empty from the start, so its count says something only once the first attempt is
    // over.
    ASSERT_EVENTUALLY(!PackageArrivals::instance().awaited(name));
    EXPECT_EQ(box->count(), 0) << "the download failed";

    // The faults must be gone before the page is chosen again, or the new request would fail like
    // the first.
    server->clearFaults();
    page->showHandle(true);
    ASSERT_EVENTUALLY(box->count() > 0);
    EXPECT_EQ(box->itemText(0), QStringLiteral("我的备注"));
    ASSERT_EQ(g_faultTickets.size(), 1);
    EXPECT_EQ(g_faultTickets.first().ticketCode, QStringLiteral("T-SHORT"));
}
