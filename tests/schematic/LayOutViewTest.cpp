/*
 * Exercises LayOutView the way a user would, with mouse and wheel events sent to its viewport, and
 * reads back its signals, zoom factor and search hits. Tests with a document first put a generated
 * PDF on record through addDrawing, whose index leads loadData to it and picks the
 * CKolFunction::nodeInfos entry holding the names that become live words. The words of a page
 * exist once its text has been read, so a test that needs them shows the view and waits for that
 * pass.
 */
#include "schematic/pdf/LayOutView.h"

#include "core/base/DataPath.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/fixture/SchematicFixture.h"

#include <QDir>
#include <QMouseEvent>
#include <QPdfSelection>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// sendEvent delivers at once, so whatever the view emits for the move is in the spies when this
// returns. The point is in viewport pixels.
void moveTo(QWidget *viewport, QPointF point)
{
    QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(viewport, &move);
}

// Press and release fall on one point, with no travel that could be taken for a drag. The release
// carries no held buttons, as Qt reports the state after the event.
void clickAt(QWidget *viewport, QPointF point)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, viewport->mapToGlobal(point), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QCoreApplication::sendEvent(viewport, &event);
    }
}

} // namespace

TEST(LayOutView, WordsAreWholeTokensOfPartAndNetNames)
{
    using Words = QList<std::pair<QString, qsizetype>>;
    struct Row
    {
        const char *text;
        QStringList parts;
        QStringList nets;
        Words words;
    };
    // A name matches a whole token, so R12 is not found in R123 or xR12. Positions are offsets
    // into the text: in the fourth row VBAT takes 0 to 3, the colon 4, and GND starts at 5. In the
    // fifth both line break characters count, which puts the second C1 at 4.
    const Row rows[] = {
        {"R12(C1)", {"C1", "R12"}, {}, {{"R12", 0}, {"C1", 4}}},
        {"see R12", {"C1", "R12"}, {}, {{"R12", 4}}}, // the end of the text ends the last token
        {"R1 R123 xR12", {"R12"}, {}, {}},
        {"VBAT:GND.R12/C1*X", {"R12", "C1"}, {"VBAT", "GND"}, {{"VBAT", 0}, {"GND", 5}, {"R12", 9}, {"C1", 13}}},
        {"C1\r\nC1", {"C1"}, {}, {{"C1", 0}, {"C1", 4}}},
        {"VBAT R12", {}, {"VBAT"}, {}}, // without part names nothing shorter than 100 characters counts
        {"A B", {"A"}, {}, {{"A", 0}}},
    };
    for (const Row &row : rows) {
        Words found;
        for (const LayOutView::Word &word : LayOutView::findWords(row.text, row.parts, row.nets))
            found.append({word.name, word.position});
        EXPECT_EQ(found, row.words) << row.text;
    }
    // A name in both lists is found once and counts as a net.
    const auto both = LayOutView::findWords("VCC", {"VCC", "R1"}, {"VCC"});
    ASSERT_EQ(both.size(), 1);
    EXPECT_TRUE(both[0].isNet);
    EXPECT_FALSE(LayOutView::findWords("R1", {"R1"}, {"VCC"})[0].isNet);
}

TEST(LayOutView, WordsReportThemselvesUnderTheCursorAndOnAClick)
{
    TestSchematic sheets;
    sheets.lines = {{"R12 C1 VBAT and more text"}, {"second page C1"}};
    const int index = addDrawing(makePdf(sheets), {}, {}, {});
    CKolFunction::nodeInfos[size_t(index)].partNames = {"R12", "C1"};
    CKolFunction::nodeInfos[size_t(index)].netNames = {"VBAT"};
    LayOutView view;
    view.resize(700, 500);
    // Spying starts before the view is shown, so the end of the pass cannot come unseen.
    QSignalSpy finished(&view, &PdfDocumentView::pageTextsFinished);
    ASSERT_TRUE(view.loadData(index, false));
    view.show(); // the pages are read once the view has been painted
    EXPECT_EQ(CKolFunction::nodeInfos[size_t(index)].documentView, &view);
    ASSERT_TRUE(finished.wait(10000));

    QSignalSpy messages(&view, &LayOutView::pdfMouseMoveSignals);
    QSignalSpy located(&view, &LayOutView::pdfLocatePartNetSignals);
    // R12, C1 and VBAT match; the other three words of the line are no names. Words come in text
    // order, so VBAT is at 2.
    ASSERT_EQ(view.pageWords(0).size(), 3);
    const PdfWordRect vbat = view.pageWords(0)[2];
    const QPointF onVbat = pdfPageRectToDevice(view.pageGeometry(0), vbat.rect).center();
    moveTo(view.viewport(), onVbat);
    // Moving on within the same word must not repeat the message.
    moveTo(view.viewport(), onVbat + QPointF(0.5, 0));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.takeFirst().first(), "原理图图中 网络 VBAT");
    clickAt(view.viewport(), onVbat);
    EXPECT_EQ(messages.takeFirst().first(), "原理图图中 网络 VBAT 发起定位");
    EXPECT_EQ(located.takeFirst(), (QList<QVariant> {"VBAT", true}));

    // The second page, under the first while both show, has live words too.
    view.verticalScrollBar()->setValue(300);
    const PdfWordRect c1 = view.pageWords(1).first();
    const QPointF onC1 = pdfPageRectToDevice(view.pageGeometry(1), c1.rect).center();
    // With the point outside the viewport, the move below would prove nothing.
    ASSERT_TRUE(QRectF(view.viewport()->rect()).contains(onC1));
    moveTo(view.viewport(), onC1);
    EXPECT_EQ(messages.takeFirst().first(), "原理图图中 器件 C1");
    // Leaving C1 sends one empty message to clear the last; the second move goes over blank space
    // and sends none.
    moveTo(view.viewport(), QPointF(5, 5));
    moveTo(view.viewport(), QPointF(6, 5));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.takeFirst().first(), "");
}

TEST(LayOutView, ZoomStepsByATenthOfWhatIsShownUpToTen)
{
    TestSchematic sheets;
    const int index = addDrawing(makePdf(sheets), {}, {}, {});
    LayOutView view;
    view.resize(700, 500);
    ASSERT_TRUE(view.loadData(index, false));
    // 400 points are 533.3 pixels at 96 dpi, so a viewport 700 wide is fitted at about 1.31.
    const double fitted = view.shownZoomFactor();
    EXPECT_NEAR(fitted, view.viewport()->width() / (400 * 96.0 / 72), 0.01);
    view.zoomEnlarge();
    EXPECT_NEAR(view.shownZoomFactor(), fitted * 1.1, 0.01);
    // Each step multiplies what is shown by 0.9. Ten of them after one enlargement leave 1.1 *
    // 0.349, about 0.38 of the fitted factor.
    for (int i = 0; i < 10; ++i)
        view.zoomReduce();
    EXPECT_NEAR(view.shownZoomFactor(), fitted * 1.1 * std::pow(0.9, 10), 0.01);

    view.zoomAt(9.5, QPointF(10, 10));
    view.zoomEnlarge(); // 10.45 is past the limit
    // The step is dropped whole: the factor stays at 9.5 and is not brought up to 10.
    EXPECT_NEAR(view.shownZoomFactor(), 9.5, 0.01);
    // One notch down, 120 units, shrinks by the same tenth: 9.5 to 8.55.
    QWheelEvent wheel(
        QPointF(100, 100), QPointF(100, 100), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_NEAR(view.shownZoomFactor(), 9.5 * 0.9, 0.01);
}

TEST(LayOutView, SearchSlotKeepsLineBreaksInTheContext)
{
    TestSchematic sheets;
    sheets.lines = {{"R12 C1 VBAT", "r12 lower"}};
    const int index = addDrawing(makePdf(sheets), {locateItem("R12", 0, {1, 2, 3, 4})}, {}, {});
    LayOutView view;
    ASSERT_TRUE(view.loadData(index, false));
    // VBAT ends its line, so the context around it runs into the next one. The slot keeps that
    // break, while pdfSearchText with true gives a context without it.
    view.pdfSearchSlots("VBAT");
    ASSERT_EQ(view.searchItems.size(), 1);
    EXPECT_TRUE(view.searchItems[0].context.contains('\n'));
    view.pdfSearchText("VBAT", true);
    ASSERT_EQ(view.searchItems.size(), 1);
    EXPECT_FALSE(view.searchItems[0].context.contains('\n'));
    // With false the recorded names are searched, not the text, and the hit carries the rectangle
    // given to addDrawing.
    view.pdfSearchText("R12", false);
    ASSERT_EQ(view.searchItems.size(), 1);
    EXPECT_EQ(view.searchItems[0].rect, QRectF(1, 2, 3, 4));
}

TEST(LayOutView, PicturesShowOrReportThatNothingLoaded)
{
    QDir().mkpath(dataFolder());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    // PNG is lossless, so the colours below can be compared exactly.
    ASSERT_TRUE(picture.save(dataFolder() + "/CurrentReference01.png"));

    LayOutView view;
    view.resize(200, 100);
    view.show();
    EXPECT_TRUE(view.loadPicture("CurrentReference01.png"));
    // The picture is 4:3 and the view 2:1. Scaled to fit with its proportions kept, it would leave
    // part of the view bare.
    const QImage shown = view.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(100, 50), QColor(200, 30, 30)); // stretched over the whole view
    EXPECT_EQ(shown.pixelColor(199, 99), QColor(200, 30, 30));

    LayOutView empty;
    EXPECT_FALSE(empty.loadPicture("missing.png"));
    EXPECT_FALSE(empty.loadPicture("../outside.png"));
}

TEST(LayOutView, ClosingWhileTheWordIndexIsBuiltWaitsForIt)
{
    TestSchematic sheets;
    sheets.pages = 80;
    for (int page = 0; page < sheets.pages; ++page)
        sheets.lines.append({QStringLiteral("R%1 C%1 GND VBAT R%1").arg(page)});
    const int index = addDrawing(makePdf(sheets), {}, {}, {});
    for (int page = 0; page < sheets.pages; ++page)
        CKolFunction::nodeInfos[size_t(index)].partNames << QStringLiteral("R%1").arg(page);
    CKolFunction::nodeInfos[size_t(index)].netNames = {"GND"};
    // Each round lets one more turn of the event loop pass before the deletion, from none to four,
    // so the view goes at different points of the pass.
    for (int i = 0; i < 5; ++i) {
        auto *view = new LayOutView;
        ASSERT_TRUE(view->loadData(index, false));
        // Shown, its first pages drawn and the pass started: deleting now stops it part way.
        view->show();
        // The pass may be over before a poll sees it running, so a finished one counts too.
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->pageTextsBeingRead() || view->pageTextsDone(); }, 10000));
        for (int turn = 0; turn < i; ++turn)
            QCoreApplication::processEvents();
        delete view;
    }
}
