/*
 * Runs the charge-port tester page against a simulated tester on a pseudo-terminal, from the
 * connection to the table, the drawing and the plots. TesterBench builds a board, links it to a
 * model with known standards, gives it a small signal chain and lists the tester's port; a test
 * then alters what it needs and connects with connectFirst. On connecting, the page compares
 * firmware versions, may offer an upgrade, and then sends the standards, to which the tester
 * answers with results. The bench shares the program's global tables, so changes to them are made
 * before the page reads them.
 */
#include "PageFixture.h"
#include "ViewFixture.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/ReferenceTables.h"
#include "datafiles/ReferencePackages.h"
#include "datafiles/SignalChain.h"
#include "pages/chiptest/FunAreaCDPage.h"
#include "sample/writers/PackageWriters.h"
#include "widgets/Theme.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <qcustomplot.h>

#include <utility>
#include <vector>

using namespace PageFixture;

namespace {

// The board's drawing under a model node, with a charging circuit of three lines: VBUS on the VBAT net, CC1
// on pad U1.3, and a line without a standard on part R7.
// The start-up tables, which the page reads when it is built.
struct ReferenceTables
{
    ReferenceTables() { CKolFunction::fillReferenceTables(); }
};

// Members are built in the order they are declared, so the tables are filled and the board and
// tester exist before the page; on the way out the page goes first.
struct TesterBench
{
    // restartUnplugs: the tester's port goes away while it restarts, as a real one's does.
    explicit TesterBench(const QByteArray &version = "V1.0.3", bool restartUnplugs = false)
        : fixture(sampleBoard())
        , tester(plugIn<PortTester>("fennik",
              {.text
                  = {.model = "FENNIK", .version = version, .bootWord = "KOL_boot", .restartUnplugs = restartUnplugs},
                  .failing = {"CC1_S"},
                  .reportMs = 20}))
    {
        // The page finds the tester through this list, under its link path and serial number, so
        // it is written before a test clicks refresh.
        PortList::write({{tester->port.linkPath(), "KOLV_FENNIK_T01"}});
        DrawingInfo model;
        model.nameKey = QStringLiteral("iPhone 15");
        CKolFunction::nodeInfos.push_back(model);
        // The drawing points at the model entry just appended; through this index the page gets
        // from the board to the name "iPhone 15" and its standards.
        drawing().parentIndex = int(CKolFunction::nodeInfos.size()) - 1;
        // Builds "@100@101@...@120@", twenty-one different values, so that a value sent to the
        // tester tells which place it was read from: CC1 is expected as 102, from i = 2, and VBUS
        // as 120, from i = 20.
        QString values = QStringLiteral("@");
        for (int i = 0; i < 21; ++i)
            values += QString::number(100 + i) + u'@';
        // The first field repeats the model's nameKey, which is how the row of values belongs to
        // that model.
        g_fennikDataList.append({QStringLiteral("iPhone 15"), {}, values});
        addNode(1, "充电电路", "Charging circuit", 0, {});
        addLine(2, "VBUS 电压", "VBUS voltage", 1, SignalLine::Nets, {"VBAT"});
        addLine(3, "快充协议CC1", "Fast Charging Protocol 1", 2, SignalLine::Pins, {"U1.3"});
        addLine(4, "电池座", "Battery connector", 3, SignalLine::Parts, {"R7"});
        page.setIndex(fixture.index);
    }
    // The body runs before the members are destroyed, so the drawing is still there when its chain
    // is deleted.
    ~TesterBench() { drawing().deleteSignalChain(); }

    DrawingInfo &drawing() { return fixture.drawing(); }
    void addNode(int id, const char *zh, const char *en, int order, const QString &line)
    {
        auto *node = new SignalNode;
        node->nodeId = id;
        node->chineseName = QString::fromUtf8(zh);
        node->englishName = QString::fromUtf8(en);
        node->valueText1 = QStringLiteral("charge");
        node->valueA = order;
        // A node without a line, such as the circuit's heading, gets 0 here and an empty key
        // below.
        node->numberC = line.isEmpty() ? 0 : 10000;
        node->textA = line;
        drawing().signalNodes.append(node);
    }
    void addLine(int id, const char *zh, const char *en, int order, SignalLine::Kind kind, const QStringList &names)
    {
        // The same key goes into the node's textA and the line's id, and that pairs the two: id 3
        // gives "line3" in both.
        const QString key = QStringLiteral("line%1").arg(id);
        addNode(id, zh, en, order, key);
        auto *line = new SignalLine(QString::fromUtf8(zh), QString::fromUtf8(en), QStringLiteral("iPhone 15"));
        line->id = key;
        line->lineValue = kind;
        line->netNames = names;
        drawing().signalLines.append(line);
    }
    QString result(int row) const
    {
        // Column 2 holds the result. A row that has had no result may have no item at all, which
        // reads as empty text here.
        const QTableWidgetItem *item = page.findChild<QTableWidget *>("tableWidget")->item(row, 2);
        return item ? item->text() : QString();
    }

    ReferenceTables tables;
    ViewFixture fixture;
    std::unique_ptr<OnPty<PortTester>> tester;
    FunAreaCDPage page;
};

} // namespace

TEST(PortTesterPage, StandardsGoOutResultsFillTheTableRowsLocateAndTheProtocolPlots)
{
    TesterBench bench;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.fixture.view->lastScale() > 0; }, 30000));
    bench.page.showHandle(true);
    ASSERT_EQ(bench.page.pinRows().size(), 4) << "three lines and the section row above the one without a standard";
    EXPECT_EQ(bench.page.pinRows()[2].reportKey, "other_S");

    // No firmware file: the versions are not compared, the standards go at once.
    ASSERT_TRUE(connectFirst(&bench.page, bench.page.portBox(), "cdRefreshBtn", "cdConnectBtn"));
    // The standards come over the pseudo-terminal some time after the port is connected, hence the
    // wait; exactly one set is expected.
    ASSERT_EVENTUALLY(bench.tester->instrument.standards().size() == 1);
    const QJsonObject sent = bench.tester->instrument.standards().first();
    EXPECT_EQ(sent.value("type").toString(), "typec_resis");
    EXPECT_DOUBLE_EQ(sent.value("errorrate").toDouble(), 0.05);
    EXPECT_EQ(sent.value("CC1").toString(), "102");
    EXPECT_EQ(sent.value("VBUS").toString(), "120");
    EXPECT_FALSE(sent.contains("ID0")) << "a Lightning pin";
    // The type, the error rate and fifteen more: fewer than the twenty-one values of the model's
    // row, as Lightning pins such as ID0 stay out.
    EXPECT_EQ(sent.size(), 17);
    // Row 0 is waited for and the rest is read straight after, so by then the page has to have
    // filled those rows too. CC1 on row 1 is the pin the bench told the tester to fail.
    ASSERT_EVENTUALLY(bench.result(0) == "正常");
    EXPECT_EQ(bench.result(1), "异常");
    const QColor abnormal = bench.page.findChild<QTableWidget *>("tableWidget")->item(1, 2)->foreground().color();
    // Hue 0 is red; the next check asks that this red still reads on the table's ground in the
    // theme in use.
    EXPECT_EQ(abnormal.hslHue(), 0);
    EXPECT_GE(contrastRatio(abnormal, QColor(themed("#23252c", "#eef8ff"))), 4.5) << abnormal.name().toStdString();
    EXPECT_EQ(bench.result(2), "") << "the section row";
    EXPECT_EQ(bench.result(3), "未知");

    auto *table = bench.page.findChild<QTableWidget *>("tableWidget");
    const struct
    {
        int row;
        // Row 1 is CC1 on pad U1.3, one item; row 0 is VBUS on the VBAT net, two pads. Row 2 is
        // the section row and row 4 lies past the last of the four rows, so neither may mark
        // anything.
        QList<QGraphicsItem *> located;
    } clicks[] = {{1, {bench.drawing().padItems[2]}}, {0, {bench.drawing().padItems[0], bench.drawing().padItems[1]}},
        {2, {}}, {4, {}}};
    for (const auto &c : clicks) {
        // Emptied before each click, so that marks left by the row before cannot pass for this
        // one's.
        bench.drawing().highlightedItems.clear();
        // The signal is emitted directly because a mouse could not click row 4, which does not
        // exist.
        emit table->cellClicked(c.row, 1);
        // Compared as vectors: comparing two empty lists hands null pointers to memcmp inside Qt.
        const auto &shown = bench.drawing().highlightedItems;
        EXPECT_EQ(std::vector(shown.begin(), shown.end()), std::vector(c.located.begin(), c.located.end())) << c.row;
    }

    bench.tester->instrument.plugCharger(5.1, "PD3.0", 250);
    // The page turns from the resistance table to the protocol plots by itself once the charger is
    // plugged in.
    ASSERT_EVENTUALLY(bench.page.findChild<QStackedWidget *>("cdStackedWidget")->currentIndex() == 1);
    // The window is 20 wide, so past 21 it must have begun to scroll.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.page.plotPosition() > 21; }, 60000));
    QCustomPlot *vbus = bench.page.plot(0);
    EXPECT_EQ(vbus->yAxis->range().upper, 10) << "above 4.5 V";
    EXPECT_NEAR(vbus->xAxis->range().size(), 20, 1e-9);
    // The position is already that of the next sample, one step of 0.1 ahead: at 21.1 the last
    // sample is at 21.0 and the axis runs from 1.0 to 21.0.
    EXPECT_NEAR(vbus->xAxis->range().upper, bench.page.plotPosition() - 0.1, 1e-9);
    EXPECT_EQ(vbus->yAxis2->range().upper, 2) << "the largest current rounded up";
    EXPECT_EQ(bench.page.findChild<QLabel *>("protocolTypeText")->text(), "PD3.0");
    EXPECT_EQ(bench.page.findChild<QLabel *>("maxVolCurText")->text(), "9V3A");
    EXPECT_EQ(bench.page.findChild<QLabel *>("volText")->text(), "5.100 V");
}

TEST(PortTesterPage, ADrawingWhoseModelLinkNamesNoEntrySendsNoStandards)
{
    TesterBench bench;
    // With n entries the valid indexes are 0 to n - 1, so n + 5 names none and must not be used
    // for a lookup. The page already has its drawing, so it meets the broken link when it looks
    // for the standards.
    bench.drawing().parentIndex = int(CKolFunction::nodeInfos.size()) + 5;
    ASSERT_TRUE(connectFirst(&bench.page, bench.page.portBox(), "cdRefreshBtn", "cdConnectBtn"));
    // The standards would follow the version check at once.
    auto *log = bench.page.findChild<QTextEdit *>("textEdit");
    // Something that must not happen cannot be waited for, so the log line of the version check
    // serves as the moment to look.
    ASSERT_EVENTUALLY(log->toPlainText().contains("bin version:"));
    EXPECT_TRUE(bench.tester->instrument.standards().isEmpty());
    EXPECT_FALSE(bench.page.standardsSent());
}

TEST(PortTesterPage, ANewerFirmwareInTheDataFolderIsOfferedAndUploadedBeforeTheStandardsGo)
{
    // One step above the V1.0.3 the bench's tester reports, so the page has a reason to offer it.
    const QByteArray version = "KOLV_FENNIK_Version_V1.0.4"; // the tester's images carry the whole reply
    QByteArray image(6000, '\0');
    for (qsizetype i = 0; i < image.size(); ++i)
        image[i] = char('A' + i * 7 % 26); // no braces: the tester reads those as the page's standards
    // Overwrites 26 bytes at 64 to 89 and leaves the image at 6000 bytes.
    image.replace(64, version.size(), version);
    // Ends the version text at byte 90. Without the zero the filling would run on, and its letter
    // there, 90 * 7 % 26 = 6, a 'G', would make the version read "V1.0.4G".
    image[64 + version.size()] = '\0';
    const QString folder = QDir(TestEnvironment::applicationFolder()).filePath(g_dataFolder);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath("KOLV_FENNIK.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
    // Closed here so that the bytes are on disk before the page looks for the file.
    file.close();

    // The port disappears during the tester's restart, so the upgrade succeeds only if the page
    // finds its way back to it; connectFirst has shortened the reconnection for this.
    TesterBench bench("V1.0.3", true);
    ModalBoxAnswerer boxes;
    // One answer, a yes to the upgrade. It is queued first because the offer comes up while the
    // test is still waiting.
    boxes.accept();
    ASSERT_TRUE(connectFirst(&bench.page, bench.page.portBox(), "cdRefreshBtn", "cdConnectBtn"));
    auto *log = bench.page.findChild<QTextEdit *>("textEdit");
    ASSERT_EVENTUALLY(log->toPlainText().contains("bin version:" + version));
    ASSERT_EVENTUALLY(boxes.boxes().size() == 1);
    EXPECT_TRUE(
        boxes.boxes()[0].texts.join(' ').contains("FENNIK有新版本可升级：KOLV_FENNIK_Version_V1.0.3 --> " + version));
    ASSERT_EVENTUALLY(bench.tester->instrument.text().upgrades() == 1);
    // Compared as a whole, so a lost, doubled or swapped chunk of the upload shows.
    EXPECT_EQ(bench.tester->instrument.text().image(), image);
    // Back in its new firmware the tester is up to date: the standards go.
    EXPECT_EVENTUALLY(bench.tester->instrument.standards().size() == 1);
    // Still the one box: after the restart the two versions are equal and nothing is offered
    // again.
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST(PortTesterPage, TheTestersWordsAreShownAsTextNeverAsMarkup)
{
    TesterBench bench("V1<img src=\"/etc/passwd\"><b>2</b>");
    ASSERT_TRUE(connectFirst(&bench.page, bench.page.portBox(), "cdRefreshBtn", "cdConnectBtn"));
    auto *log = bench.page.findChild<QTextEdit *>("textEdit");
    ASSERT_EVENTUALLY(log->toPlainText().contains("bin version:"));
    // Plain text of a log that had taken the words as markup would lack the tags, so finding them
    // here shows they went in as text.
    EXPECT_TRUE(log->toPlainText().contains("dev version:KOLV_FENNIK_Version_V1<img src=\"/etc/passwd\"><b>2</b>"));
    // The eighth field is the protocol's name and the last two are the voltage and current, the
    // places a tester's words are shown from.
    bench.page.showProtocolAnalysis({"5", "1", "5", "0", "0", "0", "0", "<img src=x>", "9V", "3A"});
    auto *type = bench.page.findChild<QLabel *>("protocolTypeText");
    // The format is what counts: text() gives back the raw string even when a label draws it as
    // rich text.
    EXPECT_EQ(type->textFormat(), Qt::PlainText);
    EXPECT_EQ(type->text(), "<img src=x>");
}

TEST(PortTesterPage, LongEnglishNamesAndTheSectionNoteAreShownWholeInTheirRows)
{
    // The old language is kept for the last line of the test, as the setting is shared by the
    // whole program. The change comes before the bench, so the page is built in English.
    const qint32 language = std::exchange(CKolFunction::loginInfo.language, 0); // English
    TesterBench bench;
    bench.page.resize(420, 700);
    bench.page.show();
    bench.page.showHandle(true);
    auto *table = bench.page.findChild<QTableWidget *>("tableWidget");
    // Without rows the list of cut rows would be empty and the checks below would pass on nothing,
    // so more than three are required first.
    ASSERT_EVENTUALLY(table->isVisible() && table->rowCount() > 3);
    const auto cutRows = [table] {
        QStringList cut;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem *item = table->item(row, 0);
            if (!item)
                continue;
            // The text as the view wraps it, inside the item's margins.
            const QRect room = table->visualItemRect(item).adjusted(3, 0, -3, 0);
            // The text is laid out in the cell's width less 3 pixels on each side, so a cell 100
            // wide gives it 94. Wrapping turns a lack of width into extra height, which is why
            // heights alone are compared.
            const QRect needed = QFontMetrics(item->font())
                                     .boundingRect(room, int(Qt::TextWordWrap | item->textAlignment()), item->text());
            if (needed.height() > room.height())
                cut.append(item->text());
        }
        return cut;
    };
    // Row heights follow the table's width a little later than the resize, so the check repeats
    // until nothing is cut.
    EXPECT_EVENTUALLY(cutRows().isEmpty()) << cutRows().join(" | ").toStdString();
    bench.page.resize(300, 700); // narrower still: the rows grow again
    EXPECT_EVENTUALLY(cutRows().isEmpty()) << cutRows().join(" | ").toStdString();
    CKolFunction::loginInfo.language = language;
}

TEST(PortTesterPage, ALightningBoardGetsTheLightningTestWhicheverOfBoardAndPageComesFirst)
{
    // The chain lies in its file, as downloaded, with the line that marks a Lightning port.
    for (const bool pageFirst : {true, false}) {
        SCOPED_TRACE(pageFirst ? "page shown, then the board's worker" : "board's worker, then the page shown");
        TesterBench bench;
        SampleWriters::SignalChainData chain;
        chain.model = QStringLiteral("iPhone 15");
        // Lines and nodes are copied by value, because the originals go with deleteSignalChain()
        // below.
        for (const SignalLine *line : std::as_const(bench.drawing().signalLines))
            chain.lines.append(*line);
        for (const SignalNode *node : std::as_const(bench.drawing().signalNodes))
            chain.nodes.append(*node);
        // This line alone turns the board into a Lightning one. It gets no node, and the table is
        // still expected to have four rows.
        SignalLine lightning(QStringLiteral("USB数据正2"), QStringLiteral("USB data positive 2"), chain.model);
        lightning.id = QStringLiteral("line9");
        chain.lines.append(lightning);
        ASSERT_TRUE(SampleWriters::writeSignalChain(ViewFixture::dataFolder() + "/lightning.jmsg", chain, QString()));
        // With the chain gone from memory, the page's rows can come from nowhere but the file.
        bench.drawing().deleteSignalChain();
        // The name goes without the ".jmsg" the file carries on disk.
        bench.drawing().signalChainName = QStringLiteral("lightning");
        bench.drawing().hasSignalChain = true;

        if (pageFirst) {
            bench.page.showHandle(true);
            // Called directly from the test, so which of the two comes first is fixed and not left
            // to threads.
            bench.fixture.view->loadDataTask();
        } else {
            bench.fixture.view->loadDataTask();
            bench.page.showHandle(true);
        }
        ASSERT_EQ(bench.page.pinRows().size(), 4) << "the chain was read from its file";
        ASSERT_TRUE(connectFirst(&bench.page, bench.page.portBox(), "cdRefreshBtn", "cdConnectBtn"));
        ASSERT_EVENTUALLY(bench.tester->instrument.standards().size() == 1);
        const QJsonObject sent = bench.tester->instrument.standards().first();
        // The mirror of the USB-C case: a type of its own, and CC1 left out as ID0 is there.
        EXPECT_EQ(sent.value("type").toString(), "lightning_resis");
        EXPECT_FALSE(sent.contains("CC1")) << "a USB-C pin";
    }
}
