/*
 * Drives the board page and the connections panel through their widgets: buttons are checked,
 * boxes clicked and panes resized, then the scene's layers, the style sheets and the drawing's
 * state are read back. Page and panel meet through the drawing they are both given by index, so a
 * selection made in the view shows up in the panel. Board files are written per test and may be
 * read at once or in steps, depending on a static size threshold. Colour scheme, layer colours and
 * that threshold are shared by the whole process, so tests that change them put them back.
 */
#include "ViewFixture.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/items/PadItems.h"
#include "boardview/pages/FunArealDeviceMirroringPage.h"
#include "boardview/pages/JoinPage.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/scene/DrawScene.h"
#include "widgets/Panels.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// A board with tracks on the middle layers 40 and 41 only, beside sampleBoard's parts.
int middleLayerDrawing()
{
    BoardFileData b = sampleBoard();
    // Layer 41 has an entry but no tracks in it, which is still enough for its button to be shown.
    b.tracks = {TrackLayer {40, 5, 1, {QPolygon({{0, 0}, {100, 0}})}}, TrackLayer {41, 5, 2, {}}};
    ViewFixture::writeFile("middle.bin", qCompress(writeBoardFile(b)));
    return ViewFixture::addDrawing("middle.bin");
}

// The padding that the main window's style sheet gives a push button.
const char *const WindowButtonSheet = "QPushButton{border:none;padding:3px 6px;}";

// Gives null for a name the page does not have, so callers pass the object names of buttons that
// exist, shown or hidden.
QPushButton *button(QWidget &page, const char *name)
{
    return page.findChild<QPushButton *>(QLatin1String(name));
}

// Board files from this size on are read and built in steps while it stands.
struct StepwiseFrom
{
    explicit StepwiseFrom(qint64 bytes) : before(InteractiveView::stepwiseBytes)
    {
        // The threshold is static and is read when a page loads its board, so the guard has to be
        // in place before the page is made.
        InteractiveView::stepwiseBytes = bytes;
    }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
    ~StepwiseFrom() { InteractiveView::stepwiseBytes = before; }
    qint64 before;
};

using Cases = std::vector<std::tuple<const char *, QByteArray, bool>>;

// Several layers can share a kind; the loop runs on after a match, so the last one in the scene's
// order is returned, or null if there is none.
PCBLayer *lastLayerOfKind(PcbPage &page, int kind)
{
    PCBLayer *found = nullptr;
    for (PCBLayer *layer : page.graphicsView()->drawScene()->layers()) {
        if (layer->key().kind == kind)
            found = layer;
    }
    return found;
}

// Takes the first column of the direct children only; deeper levels are left out.
QStringList texts(QTreeWidgetItem *item)
{
    QStringList list;
    for (int i = 0; i < item->childCount(); ++i)
        list.append(item->child(i)->text(0));
    return list;
}

} // namespace

TEST(PcbPage, ShowsTheButtonsOfTheLayersTheBoardHas)
{
    fillBoardTables();
    g_closeGPU = true;
    PcbPage page(middleLayerDrawing(), {});
    EXPECT_FALSE(button(page, "mid1Btn")->isHidden());
    EXPECT_FALSE(button(page, "mid2Btn")->isHidden());
    EXPECT_TRUE(button(page, "mid3Btn")->isHidden());
    EXPECT_TRUE(button(page, "mid14Btn")->isHidden());
    // Top, the two middle layers and bottom make four; the parts button is not counted.
    EXPECT_EQ(page.visibleLayerButtons(), 4);

    auto *all = page.findChild<QCheckBox *>("allCheckBox");
    // Checking the buttons one by one has to bring the "all" box along, just as unchecking a
    // single one below has to clear it again.
    for (const char *name : {"topBtn", "mid1Btn", "mid2Btn", "bottomBtn"})
        button(page, name)->setChecked(true);
    EXPECT_TRUE(all->isChecked());
    EXPECT_EQ(page.graphicsView()->drawing()->checkedMiddleLayers, 2);

    button(page, "topBtn")->setChecked(false);
    EXPECT_FALSE(all->isChecked());
    EXPECT_TRUE(button(page, "topBtn")->styleSheet().contains("transparent"));

    // The box was cleared by the top button, so this click checks it and with it the buttons that
    // are shown.
    all->click();
    EXPECT_TRUE(button(page, "topBtn")->isChecked());
    EXPECT_FALSE(button(page, "mid3Btn")->isChecked()) << "hidden buttons stay as they are";
    EXPECT_TRUE(button(page, "aBtn")->isChecked());

    PCBLayer *middle = lastLayerOfKind(page, 40);
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(middle->shown);
    button(page, "mid1Btn")->setChecked(false);
    EXPECT_FALSE(middle->shown);

    // The button is checked at this point, so the click unchecks it and hides the layers of the
    // parts.
    button(page, "aBtn")->click();
    for (PCBLayer *layer : page.graphicsView()->drawScene()->layers()) {
        if (PcbPage::partKinds().contains(layer->key().kind)) {
            EXPECT_FALSE(layer->shown) << "the parts button hides the layers of the parts";
        }
    }

    // Each button takes the colour of its own layer: middle layer 14 is layer 53, the bottom 13.
    for (const auto &[name, kind] : {std::pair {"mid14Btn", 53}, std::pair {"bottomBtn", 13}}) {
        QPushButton *b = button(page, name);
        // Flipping the state makes the button write its style sheet anew. The expected colour then
        // depends on the state it ends in: the plain layer colour if checked, the adjusted one if
        // not.
        b->setChecked(!b->isChecked());
        // Unchecked, in the layer's hue made to read on the row.
        const QColor c = b->isChecked() ? g_layerColors[kind]
                                        : readableInk(g_layerColors[kind], QColor(themed("#1b1b20", "#bad5fe")));
        EXPECT_TRUE(b->styleSheet().contains(QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue())))
            << name;
    }
}

TEST(PcbPage, ANarrowPaneScrollsItsLayerRowToItsLastSwitchAndShowsThatItScrolls)
{
    fillBoardTables();
    g_closeGPU = true;
    QWidget window;
    // The sheet is set on the window and inherited by the page, so that the row is as wide as it
    // would be in the main window.
    window.setStyleSheet(WindowButtonSheet);
    // The window owns the page and deletes it, also when an assertion leaves the test early.
    auto *page = new PcbPage(middleLayerDrawing(), {}, &window);
    window.resize(150, 400);
    // The window has no layout, so the page does not follow its size and is resized by hand.
    page->resize(window.size());
    window.show();
    QCoreApplication::processEvents();
    auto *area = page->findChild<ScrollArea *>("pcbBtnGroupScrollArea");
    ASSERT_TRUE(area);
    ASSERT_TRUE(area->overlay());
    // A maximum above 0 means that the row is wider than its pane. The layout settles in the event
    // loop, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->overlay()->maximum() > 0; }));
    EXPECT_TRUE(area->overlay()->isVisible()) << "visible without the pointer over it";
    auto *all = page->findChild<QCheckBox *>("allCheckBox");
    area->overlay()->setValue(area->overlay()->maximum());
    QCoreApplication::processEvents();
    // The box's place is taken relative to the viewport after scrolling to the end, and it has to
    // lie inside as a whole, not just touch the edge.
    const QRect shown(all->mapTo(area->viewport(), QPoint()), all->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown));
}

// A pane a little too narrow for the whole row with the window's button padding (that of the board beside the
// boot-up page) shows every caption whole without scrolling: the buttons give up their side padding first, and
// take it back when there is room for it again.
TEST(PcbPage, ARowALittleTooWideForItsPaneFitsByItsPadding)
{
    fillBoardTables();
    g_closeGPU = true;
    BoardFileData b = sampleBoard();
    // Layers 40 to 47 give eight middle buttons, which makes a row long enough for its padding to
    // matter.
    for (int layer = 40; layer <= 47; ++layer)
        b.tracks.append(TrackLayer {layer, 5, 1, {QPolygon({{0, 0}, {100, 0}})}});
    ViewFixture::writeFile("eight.bin", qCompress(writeBoardFile(b)));
    QWidget window;
    window.setStyleSheet(WindowButtonSheet);
    auto *page = new PcbPage(ViewFixture::addDrawing("eight.bin"), {}, &window);
    window.resize(1400, 400);
    page->resize(window.size());
    window.show();
    auto *area = page->findChild<ScrollArea *>("pcbBtnGroupScrollArea");
    ASSERT_TRUE(area);
    QPushButton *bottom = button(*page, "bottomBtn");
    // The wide pane has to be laid out before measuring: the widths taken next are the reference
    // for a row with its full padding.
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->viewport()->width() > 1000 && bottom->isVisible(); }));
    QCoreApplication::processEvents();
    QWidget *contents = area->widget();
    const int full = contents->sizeHint().width();
    const int roomy = bottom->width();

    // One pixel too few already has to cost padding; 40 too few has to be made up by padding
    // alone, without scrolling.
    for (const int room : {full - 40, full - 1}) {
        page->resize(room, 400);
        // Both conditions are needed: the pane has its new width, and the buttons have reacted to
        // it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return area->viewport()->width() == room && bottom->width() < roomy; }))
            << room;
        QCoreApplication::processEvents();
        EXPECT_LE(contents->sizeHint().width(), area->viewport()->width()) << room;
        EXPECT_EQ(area->overlay()->maximum(), 0) << "the row does not scroll at " << room;
        for (QPushButton *b : contents->findChildren<QPushButton *>()) {
            // Buttons of layers that the board lacks are hidden and have no meaningful width, so
            // they are passed over.
            if (b->isVisibleTo(contents)) {
                EXPECT_GE(b->contentsRect().width(), b->fontMetrics().horizontalAdvance(b->text()))
                    << b->objectName().toStdString() << " at " << room;
            }
        }
        // Given room again, the buttons take their padding back.
        page->resize(full, 400);
        // Waiting for the old width also lets the next round start from full padding.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bottom->width() == roomy; })) << room;
    }
}

TEST(PcbPage, AMiddleButtonActsOnTheLayerThatShowsIt)
{
    fillBoardTables();
    g_closeGPU = true;
    // Middle layers numbered from 56: the second one is layer 57.
    BoardFileData b = sampleBoard();
    b.tracks = {TrackLayer {57, 5, 1, {QPolygon({{0, 0}, {100, 0}})}}};
    ViewFixture::writeFile("middle56.bin", qCompress(writeBoardFile(b)));
    PcbPage page(ViewFixture::addDrawing("middle56.bin"), {});
    QPushButton *second = button(page, "mid2Btn");
    ASSERT_FALSE(second->isHidden());
    // On this board button 2 stands for layer 57, where a board numbered from 40 has layer 41
    // behind it. A button tied to one fixed kind would leave this layer hidden.
    PCBLayer *layer = lastLayerOfKind(page, 57);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->shown);
    second->setChecked(true);
    EXPECT_TRUE(layer->shown);
    const QColor c = g_layerColors[57];
    EXPECT_TRUE(second->styleSheet().contains(QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue())));
    second->setChecked(false);
    EXPECT_FALSE(layer->shown);
}

TEST(PcbPage, ABoardThatCannotBeReadLeavesNoDeadPage)
{
    fillBoardTables();
    g_closeGPU = true;
    // The damaged file is set aside with a message, the empty one without; read at once or in steps.
    const Cases cases {{"unreadable.bin", "not zlib data at all", false}, {"empty.bin", {}, false},
        {"unreadable-big.bin", "not zlib data at all", true}, {"empty-big.bin", {}, true}};
    for (const auto &[name, bytes, inSteps] : cases) {
        // A threshold of 0 takes in even the empty file, whose size is 0; otherwise the current
        // value is set again and changes nothing.
        const StepwiseFrom stepwise(inSteps ? 0 : InteractiveView::stepwiseBytes);
        ViewFixture::writeFile(name, bytes);
        // The message box is modal and would hold up the test, so its answer is arranged before
        // the page is made. The empty file brings up no box and needs no answer.
        ModalBoxAnswerer answerer;
        if (!bytes.isEmpty())
            answerer.accept();
        PcbPage page(ViewFixture::addDrawing(name), {});
        // The labelling is asked for although the board fails; the check at the end of the loop
        // shows that no worker thread came of it.
        page.graphicsView()->loadDataTask();
        // A file read at once is finished here already, one read in steps needs the event loop to
        // get to its failure.
        ASSERT_TRUE(QTest::qWaitFor([&page] { return !page.graphicsView()->isBuilding(); }, 20000));
        auto *failure = page.findChild<QLabel *>("failureLabel");
        ASSERT_NE(failure, nullptr) << name;
        EXPECT_EQ(failure->text(), "PCB文件格式错误") << name;
        EXPECT_TRUE(page.graphicsView()->isHidden()) << name;
        EXPECT_TRUE(page.findChild<QWidget *>("pcbBtnGroup")->isHidden()) << "no buttons that act on nothing";
        EXPECT_EQ(page.graphicsView()->workerThread(), nullptr) << "nothing to label";
    }
    // The counterpart: a readable board must not get the failure label.
    PcbPage good(middleLayerDrawing(), {});
    EXPECT_EQ(good.findChild<QLabel *>("failureLabel"), nullptr);
}

TEST(PcbPage, ABigBoardIsReadAsideAndBuiltInStepsWithItsProgressShown)
{
    fillBoardTables();
    g_closeGPU = true;
    const StepwiseFrom stepwise(0);
    const int index = middleLayerDrawing();
    PcbPage page(index, "U1");
    InteractiveView *view = page.graphicsView();
    ASSERT_TRUE(view->isBuilding());
    // The steps run from the event loop, which has not turned since the constructor returned, so
    // spies attached now still see them.
    QSignalSpy progress(view, &InteractiveView::buildProgress);
    QSignalSpy built(view, &InteractiveView::boardBuilt);
    EXPECT_NE(page.findChild<CustomProgressBar *>("buildProgressBar"), nullptr);
    EXPECT_TRUE(view->isHidden()) << "no half-built board";
    // The request comes too early and is remembered: there is no worker yet, but one exists once
    // the board is built, without a second call.
    view->loadDataTask();
    EXPECT_EQ(view->workerThread(), nullptr) << "the labelling waits for the board";

    ASSERT_TRUE(built.wait(20000));
    // The signal's argument tells success from failure, so its arrival alone would not prove a
    // built board.
    EXPECT_TRUE(built[0][0].toBool());
    ASSERT_GE(progress.size(), 3) << "one step after another, each with its own turn of the event loop";
    // The two arguments are the steps done and their total, which have to meet at the end.
    EXPECT_EQ(progress.last()[0].toInt(), progress.last()[1].toInt());
    EXPECT_FALSE(view->isHidden());
    EXPECT_EVENTUALLY(page.findChild<CustomProgressBar *>("buildProgressBar") == nullptr);
    EXPECT_FALSE(button(page, "mid2Btn")->isHidden());
    EXPECT_TRUE(button(page, "mid3Btn")->isHidden()) << "the buttons follow the board once it is built";
    EXPECT_EQ(view->drawing()->padItems.size(), 28);
    EXPECT_NE(view->workerThread(), nullptr) << "and the labelling starts";
    EXPECT_EVENTUALLY(view->drawing()->partItems[0]->highlightState == 1) << "the part asked for is located";

    // A page closed while its board is being read or built leaves nothing behind that runs on.
    for (int turns = 0; turns < 4; ++turns) {
        // The page is destroyed after 0, 1, 2 and 3 turns of the event loop, so that closing hits
        // different stages of reading and building.
        auto closed = std::make_unique<PcbPage>(index, QString());
        for (int i = 0; i < turns; ++i)
            QCoreApplication::processEvents();
    }
    // A last turn delivers what the closed pages may have left in the queue; a leftover call into
    // a destroyed page would surface here.
    QCoreApplication::processEvents();
}

TEST(PcbPage, AnAppliedSchemeLooksAsItDoesAfterARestart)
{
    fillBoardTables();
    g_closeGPU = true;
    g_colorScheme = 0;
    CKolFunction::SetAllLayersColor();
    BoardFileData b = sampleBoard();
    // An oval pad item carries a fill colour of its own, which comparing the layers' pens and
    // brushes would not cover.
    b.ovalPads1 = {OvalPad {PadRecord {3000, 3000, 100, 60, 0, 0, 1, 300, 300, 300}, 2, 1}};
    ViewFixture::writeFile("schemes.bin", qCompress(writeBoardFile(b)));
    PcbPage applied(ViewFixture::addDrawing("schemes.bin"), {});
    // Checked before the scheme changes, so that the refresh has to restyle a button in its
    // checked state too.
    button(applied, "topBtn")->setChecked(true);
    g_colorScheme = 1;
    // The new scheme number is the only thing set before this call, so the refresh has to bring
    // layer colours, items and buttons up to date by itself.
    refreshAllBoardViews(); // what the settings dialog's Apply runs
    // The same file is registered again and gives a drawing of its own, built under the new scheme
    // from the start.
    PcbPage restarted(ViewFixture::addDrawing("schemes.bin"), {});
    button(restarted, "topBtn")->setChecked(true);

    for (const char *name : {"aBtn", "topBtn"})
        EXPECT_EQ(button(applied, name)->styleSheet(), button(restarted, name)->styleSheet()) << name;
    const QList<PCBLayer *> &before = applied.graphicsView()->drawScene()->layers();
    const QList<PCBLayer *> &after = restarted.graphicsView()->drawScene()->layers();
    ASSERT_EQ(before.size(), after.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i]->pen().color(), after[i]->pen().color()) << before[i]->name().toStdString();
        EXPECT_EQ(before[i]->brush().color(), after[i]->brush().color()) << before[i]->name().toStdString();
    }
    const auto ovalFill = [](PcbPage &page) {
        for (QGraphicsItem *item : page.graphicsView()->drawing()->padItems) {
            if (auto *oval = dynamic_cast<PadOvalItem *>(item))
                return oval->fillColor();
        }
        return QColor();
    };
    // Without an oval pad both calls would give an invalid colour and compare as equal, so
    // validity is checked first.
    EXPECT_TRUE(ovalFill(applied).isValid());
    EXPECT_EQ(ovalFill(applied), ovalFill(restarted));
    g_colorScheme = 0;
    CKolFunction::SetAllLayersColor();
}

TEST(PcbPage, CheckedLayerButtonsHaveTextThatReadsOnTheirColour)
{
    fillBoardTables();
    g_closeGPU = true;
    // Relative luminance as WCAG defines it: each channel is made linear, then weighted by how
    // bright the eye sees it. Black gives 0 and white 1, a contrast of 1.05 / 0.05 = 21; the 4.5
    // required below is the level AA minimum for normal text.
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // Relies on the exact form of the style sheet: background first, text colour straight after,
    // no spaces. Groups 1 to 3 are the background, 4 to 6 the text.
    const QRegularExpression look(R"(background-color:rgb\((\d+),(\d+),(\d+)\);color:rgb\((\d+),(\d+),(\d+)\))");
    for (const int scheme : {0, 1, 2}) {
        g_colorScheme = scheme;
        CKolFunction::SetAllLayersColor();
        PcbPage page(middleLayerDrawing(), {});
        page.findChild<QCheckBox *>("allCheckBox")->click();
        QStringList names {"aBtn", "topBtn", "bottomBtn"};
        for (int k = 1; k <= PcbPage::MiddleLayers; ++k)
            names.append(QString("mid%1Btn").arg(k));
        for (const QString &name : names) {
            QPushButton *b = button(page, name.toLatin1().constData());
            // The "all" box passes over hidden buttons, so the middle ones are checked one by one
            // to have their colours tested as well.
            b->setChecked(true);
            const QRegularExpressionMatch m = look.match(b->styleSheet());
            ASSERT_TRUE(m.hasMatch()) << name.toStdString() << " " << b->styleSheet().toStdString();
            const QColor back(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
            const QColor text(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
            const double light = std::max(luminance(back), luminance(text));
            const double dark = std::min(luminance(back), luminance(text));
            EXPECT_GE((light + 0.05) / (dark + 0.05), 4.5) << name.toStdString() << " in scheme " << scheme;
        }
    }
    g_colorScheme = 0;
    CKolFunction::SetAllLayersColor();
}

TEST(PcbPage, TheTrackSwitchIsRemembered)
{
    fillBoardTables();
    g_closeGPU = true;
    // Set before the page is made, because the box takes its initial state from it.
    g_copperLineShow = true;
    PcbPage page(middleLayerDrawing(), {});
    auto *copper = page.findChild<QCheckBox *>("copperCheckBox");
    EXPECT_TRUE(copper->isChecked());
    // One click has to reach three places: the drawing shown now, the stored settings and the
    // global that later pages start from.
    copper->click();
    EXPECT_FALSE(page.graphicsView()->drawing()->copperLinesShown);
    EXPECT_EQ(QSettings().value("copperLineShowFlag").toBool(), false);
    EXPECT_FALSE(g_copperLineShow);
}

TEST(PcbPage, ALayerButtonClearsTheSelection)
{
    fillBoardTables();
    g_closeGPU = true;
    const int index = middleLayerDrawing();
    PcbPage page(index, {});
    // Page and panel are given the same index, so clearing the selection in one has to empty the
    // tree in the other.
    JoinPage panel(index);
    InteractiveView *view = page.graphicsView();
    view->selectItem(-1, view->drawing()->partItems[0], false);
    // Kind 1 is a selected part; kind 0, expected after the button, means that nothing is
    // selected.
    EXPECT_EQ(view->drawing()->selection.kind, 1);
    EXPECT_EQ(panel.tree()->topLevelItemCount(), 1);
    button(page, "topBtn")->setChecked(true);
    EXPECT_EQ(view->drawing()->selection.kind, 0);
    EXPECT_EQ(panel.tree()->topLevelItemCount(), 0);
}

TEST(JoinPage, DescribesAPartOrANet)
{
    fillBoardTables();
    ViewFixture f(sampleBoard());
    JoinPage panel(f.index);
    EXPECT_EQ(f.drawing().connectionsPanel, &panel);

    f.view->selectItem(-1, f.drawing().partItems[0], false);
    ASSERT_EQ(panel.tree()->topLevelItemCount(), 1);
    QTreeWidgetItem *part = panel.tree()->topLevelItem(0);
    EXPECT_EQ(part->text(0), "U1");
    // The part has one group below it, which holds its nets.
    ASSERT_EQ(part->childCount(), 1);
    EXPECT_EQ(texts(part->child(0)), QStringList({"VBAT", "SDA"}));
    EXPECT_TRUE(panel.findChild<QLabel *>("partOrNetworkLabel")->isHidden()) << "no annotation, no labels";

    // Selecting a pad describes the pad's net instead of a part: one group for the parts on it and
    // one for its pads.
    f.view->selectItem(-1, TextPadItem::from(f.drawing().padItems[0]), false);
    QTreeWidgetItem *net = panel.tree()->topLevelItem(0);
    EXPECT_EQ(net->text(0), "VBAT");
    ASSERT_EQ(net->childCount(), 2);
    EXPECT_EQ(net->child(0)->text(0), "相通器件(1)");
    EXPECT_EQ(net->child(1)->text(0), "相通焊盘(2)");
    EXPECT_EQ(texts(net->child(1)), QStringList({"U1.2", "U1.1"})) << "in descending order";
    // The entry's type is stored under UserRole, so a pad entry can be told from others without
    // reading its text.
    EXPECT_EQ(net->child(1)->child(0)->data(0, Qt::UserRole).toInt(), JoinPage::PadEntry);
}

TEST(JoinPage, ShowsAnnotationsAndTheFirstNote)
{
    fillBoardTables();
    ViewFixture f(sampleBoard());
    JoinPage panel(f.index);
    // Filled by hand in place of a labelling run; it has to be there before the selection, which
    // is when the panel looks it up.
    f.drawing().referenceList2 = {AnnotationRecord {"VBAT", "电池供电", "battery supply", {}, {}}};
    FaultRemark note;
    note.remarkId = 3;
    // The note is tied to this board by its model, and to the net by its type and object list.
    note.model = f.drawing().parentNameKey;
    note.remarkType = FaultRemark::NetNote;
    note.remarkObj = {"VBAT"};
    note.descCn = "测量对地阻值";
    note.descEn = "measure to ground";
    f.drawing().faultRemarks = {note};
    // The second pad is on VBAT as well, so the net's annotation and note are found from whichever
    // of its pads is selected.
    f.view->selectItem(-1, TextPadItem::from(f.drawing().padItems[1]), false);
    EXPECT_FALSE(panel.findChild<QLabel *>("commentLabel")->isHidden());
    EXPECT_TRUE(panel.findChild<QLabel *>("commentLabel")->text().contains("battery supply"));
    EXPECT_FALSE(panel.findChild<QLabel *>("faultRemarkText")->isHidden());
    EXPECT_EQ(panel.findChild<QLabel *>("faultRemarkText")->text(), "measure to ground");
}

TEST(JoinPage, ClickingAPadLocatesIt)
{
    fillBoardTables();
    ViewFixture f(sampleBoard());
    JoinPage panel(f.index);
    f.view->selectItem(-1, TextPadItem::from(f.drawing().padItems[0]), false);
    // Child 1 is the group of pads, child 0 that of the parts.
    QTreeWidgetItem *pads = panel.tree()->topLevelItem(0)->child(1);
    const int level = f.drawing().zoomLevel;
    panel.on_joinTreeWidget_itemClicked(pads, 0);
    EXPECT_EQ(f.drawing().zoomLevel, level) << "a group item does nothing";
    panel.on_joinTreeWidget_itemClicked(pads->child(0), 0);
    EXPECT_GT(f.drawing().zoomLevel, level);
    // The two are the pads of VBAT: locating one of them zooms in but leaves the net selected.
    EXPECT_EQ(f.drawing().highlightedItems.size(), 2) << "the selection stays";

    QSignalSpy flyLines(&panel, &JoinPage::flylineVisibilityRequested);
    // Setting the box from code must not send the request; only the user's click below does, with
    // the new state as its argument.
    panel.setFlylineCheckState(false);
    EXPECT_EQ(flyLines.size(), 0);
    panel.findChild<QCheckBox *>("showCheckBox")->click();
    ASSERT_EQ(flyLines.size(), 1);
    EXPECT_TRUE(flyLines[0][0].toBool());
}

TEST(FunArealDeviceMirroringPage, HasSixButtonsThatDoNothing)
{
    FunArealDeviceMirroringPage page;
    EXPECT_EQ(page.objectName(), "FunArealDeviceMirroringPage");
    const auto buttons = page.findChildren<QPushButton *>();
    EXPECT_EQ(buttons.size(), 6);
    // Nothing is checked after the clicks; the test asks only that they can be made without harm.
    for (QPushButton *b : buttons)
        b->click();
    EXPECT_EQ(button(page, "rightRotateBtn")->text(), "向右选择");
}
