/*
 * Checks the function area, a column of buttons beside a stack of pages: how the show mode opens
 * and collapses it, when its pages are made, how signals sent before that still arrive, and how
 * column and pages fit a given size. Mode and button list are globals that a new area reads, so a
 * test sets them before it makes its page. Geometry is read after the page is shown and events are
 * processed, as the layouts settle only then. The plain tests at the end cover the sorting of name
 * keys into kinds, the search of the top form and its fly line item.
 */
#include "shell/FunAreaPage.h"
#include "boardview/view/InteractiveView.h"
#include "core/Preferences.h"
#include "core/ShowModes.h"
#include "core/WindowState.h"
#include "core/base/Deployment.h"
#include "knowledge/search/PartSearchPage.h"
#include "pages/chiptest/FunAreaCDPage.h"
#include "pages/chiptest/FunAreaChipDetectPage.h"
#include "pages/chiptest/FunAreaElectronMicroscopyPage.h"
#include "shell/DrawingKinds.h"
#include "shell/FunctionPages.h"
#include "shell/TopForm.h"
#include "shell/dialogs/CustomisationDialogs.h"
#include "support/SourceTranslation.h"
#include "widgets/FunArea.h"
#include "widgets/ScrollArea.h"
#include "widgets/buttons/PushButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTextLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <optional>

namespace {

// GoogleTest makes a new object for each test, so each one starts collapsed, with the whole button
// list on and with servers that cannot be reached.
struct FunArea : ::testing::Test
{
    void SetUp() override
    {
        // A page that loads a data package may fetch a newer one in the background: from a closed port, at once.
        QFile file(Deployment::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[hosts]\naccounts=https://127.0.0.1:9\nbusiness=https://127.0.0.1:9\nfiles=https://127.0.0.1:9\n"
                   "updatesCdn=https://127.0.0.1:9\nobjectStorage=https://127.0.0.1:9\n");
        // Closed before the reload, so that the whole text is on the disk when it is read.
        file.close();
        Deployment::reload();
        g_funAreaShowMode = 0;
        g_funAreaLastShowMode = 0;
        // The list is indexed by function number, so it needs an entry for each button.
        g_funAreaBtnShown = QList<bool>(FunAreaButtonCount, true);
    }
    // A test may have set this to a page on its own stack, which is gone by now; the next test
    // starts without one.
    void TearDown() override { g_currentFunAreaPage = nullptr; }
};

} // namespace

// Three starts: mode 0 chooses nothing, mode 1 chooses fault location, and mode 1 with that button
// hidden falls back to the schematic.
TEST_F(FunArea, ANewAreaFollowsTheModeAndOpensOnFaultLocationOrTheSchematic)
{
    {
        FunAreaPage page(-1);
        EXPECT_FALSE(page.pageStack()->isVisibleTo(&page));
        EXPECT_FALSE(page.currentButton());
    }
    g_funAreaShowMode = 1;
    {
        FunAreaPage page(-1);
        EXPECT_EQ(page.currentButton(), page.button(FunFaultLocation));
        EXPECT_EQ(page.pageStack()->currentIndex(), FunFaultLocation);
        EXPECT_TRUE(page.currentButton()->isChecked());
    }
    // The mode is still 1, so the third page opens with a choice; it differs from the second just
    // in this entry.
    g_funAreaBtnShown[FunFaultLocation] = false;
    FunAreaPage page(-1);
    EXPECT_EQ(page.currentButton(), page.button(FunSchematic));
    EXPECT_FALSE(page.button(FunFaultLocation)->isVisibleTo(&page));
    // Its entry in the list is true, yet the button stays hidden: the list can hide a button but
    // does not bring this one out.
    EXPECT_FALSE(page.button(FunDigitalDetection)->isVisibleTo(&page));
}

TEST_F(FunArea, TheButtonListHidesAndShowsTheButtonsOfAnAreaShownBefore)
{
    g_funAreaBtnShown[FunPartSearch] = false;
    FunAreaPage page(-1);
    page.show();
    // isVisible, unlike isVisibleTo, needs a window that is really shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_FALSE(page.button(FunPartSearch)->isVisible());
    EXPECT_TRUE(page.button(FunCrashAnalysis)->isVisible());
    EXPECT_FALSE(page.button(FunDigitalDetection)->isVisible());
    g_funAreaBtnShown[FunPartSearch] = true;
    g_funAreaBtnShown[FunCrashAnalysis] = false;
    // Changing the list does nothing to an area that exists; this call applies it.
    page.updateBtnGroupVisibility();
    EXPECT_TRUE(page.button(FunPartSearch)->isVisible());
    EXPECT_FALSE(page.button(FunCrashAnalysis)->isVisible());
    EXPECT_FALSE(page.button(FunDigitalDetection)->isVisible()) << "never shown, whatever the list says";
}

TEST_F(FunArea, ClickingTheChosenFunctionCollapsesTheAreaAndKeepsItsCaptionLit)
{
    FunAreaPage page(-1);
    // No main window is there to set it, so the test does it by hand.
    g_currentFunAreaPage = &page;
    page.button(FunPartSearch)->click();
    EXPECT_EQ(g_funAreaShowMode, 1);
    EXPECT_EQ(page.pageStack()->currentIndex(), FunPartSearch);
    EXPECT_EQ(g_currentFunAreaPageName, QStringLiteral("partSearchPage"));

    // From mode 2 the choice of another function leads to mode 1, so a click on a button that is
    // not chosen opens the area and does not collapse it.
    g_funAreaShowMode = 2;
    page.button(FunSchematic)->click();
    EXPECT_EQ(g_funAreaShowMode, 1);
    EXPECT_FALSE(page.button(FunPartSearch)->isChecked());

    // A second click on the chosen button goes from mode 1 to 0. The choice itself is kept, so
    // that the area can open again on the same function.
    page.button(FunSchematic)->click();
    EXPECT_EQ(g_funAreaShowMode, 0);
    EXPECT_FALSE(page.pageStack()->isVisibleTo(&page));
    EXPECT_EQ(page.currentButton(), page.button(FunSchematic));
    // With the pages hidden, the caption's colour still shows which function the area will return
    // to.
    EXPECT_TRUE(page.button(FunSchematic)->textLabel()->styleSheet().contains(PushButton::highlightCaptionColor()));

    // Opens the area again on the kept choice: mode 0 becomes 1 and the schematic's button is
    // checked, without a click on it.
    page.hideButton()->click();
    EXPECT_EQ(g_funAreaShowMode, 1);
    EXPECT_TRUE(page.pageStack()->isVisibleTo(&page));
    EXPECT_TRUE(page.button(FunSchematic)->isChecked());
}

TEST_F(FunArea, TheFloatingToolBarReachesTheAiPageByName)
{
    FunAreaPage page(-1);
    // The slot is found by its name at run time, so renaming it or changing its bool parameter
    // still compiles, and just this call then returns false.
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "on_AIQuestionAnswerBtn_clicked", Q_ARG(bool, true)));
    EXPECT_EQ(page.pageStack()->currentIndex(), FunAIQuestions);
    EXPECT_EQ(g_currentFunAreaPageName, QStringLiteral("AIQuestionAnswerPage"));
    EXPECT_TRUE(QMetaObject::invokeMethod(&page, "refreshFunAreaShowState"));
}

TEST_F(FunArea, TheCustomisationButtonStoresEveryButtonsState)
{
    g_funAreaBtnShown[FunCrashAnalysis] = false;
    FunAreaPage page(-1);
    // The click returns while the dialog is still open, which lets the next lines look at it and
    // at settings that are not stored yet.
    page.button(FunCustomisation)->click();
    EXPECT_FALSE(QSettings().contains(QStringLiteral("funAreaBtnGroupState")));
    auto *dialog = qobject_cast<CustomisationDialog *>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    // Takes effect on the area at once, before the dialog is closed.
    dialog->box(FunPartSearch)->click();
    EXPECT_FALSE(page.button(FunPartSearch)->isVisibleTo(&page));
    // Even closing by reject stores the state and leaves the button hidden; the dialog has no way
    // back to the earlier list here.
    dialog->reject();
    const QVariantList stored = QSettings().value(QStringLiteral("funAreaBtnGroupState")).toList();
    // One entry for each button, in the order of the function numbers, so the list can be indexed
    // by them below.
    ASSERT_EQ(stored.size(), FunAreaButtonCount);
    // Hidden before the dialog opened and not touched in it: the whole state is stored, not just
    // what was changed.
    EXPECT_FALSE(stored[FunCrashAnalysis].toBool());
    EXPECT_TRUE(stored[FunSchematic].toBool());
    EXPECT_FALSE(stored[FunPartSearch].toBool());
    // The button opens a dialog and chooses no function, so it must not stay checked once the
    // dialog is closed.
    EXPECT_FALSE(page.button(FunCustomisation)->isChecked());
}

// page() gives null for a function that has not been made, so it can be asked without making the
// page.
TEST_F(FunArea, AHeavyPageIsMadeOnlyWhenFirstShown)
{
    g_funAreaShowMode = 1;
    FunAreaPage page(-1);
    page.resize(800, 600);
    page.show();
    EXPECT_FALSE(page.page(FunWiringHarness3D));
    page.button(FunWiringHarness3D)->click();
    EXPECT_TRUE(page.page(FunWiringHarness3D));
    EXPECT_TRUE(functionPageRow(FunWiringHarness3D)->deferred);
}

TEST_F(FunArea, ACollapsedAreaMakesThePagesPlacesAtTheFirstChoiceAndOnlyTheChosenPageWidensIt)
{
    // The word bank is the stack's page before any choice: choosing it first changes no index.
    for (const int chosen : {FunPartSearch, FunFullWordBank}) {
        // A choice opens the area for the tabs after it too.
        g_funAreaShowMode = 0;
        FunAreaPage page(-1);
        page.resize(800, 600);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        // A collapsed area has not even placeholders in its stack, so opening a tab costs nothing
        // for pages that nobody looks at.
        EXPECT_EQ(page.pageStack()->count(), 0);
        EXPECT_FALSE(page.page(chosen));
        page.button(chosen)->click();
        // The first choice gives each function a place, so that the index in the stack equals the
        // function number; the chosen one also gets its page.
        ASSERT_EQ(page.pageStack()->count(), FunAreaButtonCount);
        EXPECT_EQ(page.pageStack()->currentIndex(), chosen);
        EXPECT_TRUE(page.page(chosen));
        // QStackedWidget takes its width from all its pages, not just the one shown. Ignored on
        // the others keeps a wide hidden page from widening the area.
        for (int index = 0; index < FunAreaButtonCount; ++index) {
            const QSizePolicy::Policy policy = page.pageStack()->widget(index)->sizePolicy().horizontalPolicy();
            EXPECT_EQ(policy, index == chosen ? QSizePolicy::Preferred : QSizePolicy::Ignored)
                << chosen << " " << index;
        }
    }
}

TEST_F(FunArea, TheChipAndPortTestPagesAreBoundToTheDrawing)
{
    g_funAreaShowMode = 1;
    FunAreaPage page(-1);
    page.resize(800, 600);
    page.show();
    // Each page is null until its own button is clicked, so the choice of one of the three does
    // not make the others.
    for (int index : {FunChipDetection, FunChargeDetection, FunMicroscope}) {
        EXPECT_FALSE(page.page(index)) << index;
        page.button(index)->click();
    }
    // page() returns the general type; the casts show that the right class was made for each
    // number.
    auto *chip = qobject_cast<FunAreaChipDetectPage *>(page.page(FunChipDetection));
    auto *tester = qobject_cast<FunAreaCDPage *>(page.page(FunChargeDetection));
    ASSERT_TRUE(chip && tester);
    EXPECT_EQ(chip->objectName(), "chipDetectPage");
    // The area hands its own drawing number on to the pages it makes, -1 in this case.
    EXPECT_TRUE(chip->drawingIndex() == -1 && tester->drawingIndex() == -1);
    EXPECT_TRUE(qobject_cast<FunAreaElectronMicroscopyPage *>(page.page(FunMicroscope)));
    EXPECT_EQ(page.page(FunMicroscope)->objectName(), "electronMicroscopyPage");
}

// A page wider than the area scrolls sideways, but its table keeps to the view: the table's own scroll bar is in
// sight without scrolling the page. Where the area is wide the table takes its whole width.
TEST_F(FunArea, TheChipPagesTablesKeepToTheViewOfANarrowArea)
{
    struct Case
    {
        int function;
        int chipTab; // of the chip page: 0 baseband, 1 charging chip
        const char *table;
    };
    for (const Case &at : {Case {FunChargeDetection, 0, "tableWidget"}, Case {FunChipDetection, 0, "tableWidget"},
             Case {FunChipDetection, 1, "tableView"}}) {
        // Adds the case to the message of each failure below, as the loop runs the same checks
        // three times.
        SCOPED_TRACE(std::string(at.table) + " of function " + std::to_string(at.function));
        g_funAreaShowMode = 1;
        FunAreaPage page(-1);
        page.resize(1200, 600);
        page.show();
        page.button(at.function)->click();
        QWidget *shown = page.page(at.function);
        ASSERT_TRUE(shown);
        // Looked up with a condition, since not each of the pages needs to have such a stack;
        // where there is none, chipTab has no effect.
        if (auto *tabs = shown->findChild<QStackedWidget *>(QStringLiteral("stackedWidget")))
            tabs->setCurrentIndex(at.chipTab);
        // The charts' page beside the charging table, wider than the room as its legends are in large fonts.
        if (auto *charts = shown->findChild<QWidget *>(QStringLiteral("chargeAnalyPage"))) {
            auto *wide = new QWidget(charts);
            wide->setMinimumWidth(900);
            // The layout puts the widget under the charts' page, which deletes it later.
            charts->layout()->addWidget(wide);
        }
        // Several tables may have the same name, so the visible one is taken, and the last of them
        // if there are more.
        QWidget *table = nullptr;
        for (auto *candidate : shown->findChildren<QAbstractItemView *>(QLatin1String(at.table)))
            table = candidate->isVisibleTo(shown) ? candidate : table;
        ASSERT_TRUE(table);
        QWidget *view = page.pageArea()->viewport();
        // The table's right edge in the viewport's coordinates: a value above the view's width
        // means that its scroll bar is out of sight.
        const auto rightEnd = [&] { return table->mapTo(view, QPoint(table->width(), 0)).x(); };
        QApplication::processEvents();
        EXPECT_GT(rightEnd(), view->width() - 40) << "wide: the table takes the width";
        // 60 pixels above the least width is narrow enough for the page to be wider than its view,
        // which the next line waits for.
        page.resize(FunAreaPage::PageLeastWidth + 60, 600);
        // Layouts settle over several rounds of events, so the condition is tried again until it
        // holds or the time runs out.
        QTRY_VERIFY(page.pageStack()->width() > view->width());
        QApplication::processEvents();
        // At 0 the page is not scrolled, so the right edge measured below is what a user sees at
        // first.
        EXPECT_EQ(page.pageArea()->horizontalScrollBar()->value(), 0);
        EXPECT_LE(rightEnd(), view->width());
        // A table squeezed to almost nothing would also end within the view, so at least half the
        // width is asked for.
        EXPECT_GT(table->width(), view->width() / 2);
        // Back to the first width: the narrow limit must not stay on the table.
        page.resize(1200, 600);
        QTRY_VERIFY(page.pageStack()->width() <= view->width());
        QTRY_VERIFY(rightEnd() > view->width() - 40);
    }
}

// A tab opens with no page but the one it shows; what the board tells a page before it is made reaches it as it
// is made, and a page is reachable only once whole.
TEST_F(FunArea, APageMadeLateTakesWhatTheBoardSentBefore)
{
    g_funAreaShowMode = 1;
    FunAreaPage page(-1);
    page.resize(800, 600);
    page.show();
    // Fault location is the page that opens; digital detection is made as well, although its
    // button stays hidden.
    for (int index = 0; index < FunCustomisation; ++index)
        EXPECT_EQ(page.page(index) != nullptr, index == FunFaultLocation || index == FunDigitalDetection) << index;
    InteractiveView view;
    // Ties a signal of the board view to a slot of a page that may not be made yet. What is sent
    // before then is kept and handed over once the page is there.
    page.deliver(FunPartSearch, &view, &InteractiveView::partSpecsSearchSignals, &PartSearchPage::partSpecsSearchSlots);
    emit view.partSpecsSearchSignals(QStringLiteral("J8"), QString());
    // Sent twice before the page exists; the later value, J24, is the one expected in the page.
    emit view.partSpecsSearchSignals(QStringLiteral("J24"), QString());
    EXPECT_FALSE(page.page(FunPartSearch));
    page.button(FunPartSearch)->click();
    auto *parts = qobject_cast<PartSearchPage *>(page.page(FunPartSearch));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->objectName(), "partSearchPage");
    // Gathers the text of each line edit in the page, so the check does not depend on which field
    // takes the number.
    const auto shown = [parts] {
        QStringList texts;
        for (const QLineEdit *edit : parts->findChildren<QLineEdit *>())
            texts << edit->text();
        return texts;
    };
    // contains on a list compares whole entries, so one field has to hold just 24: the page has
    // separated the letter from the number.
    EXPECT_TRUE(shown().contains("24")) << shown().join('|').toStdString();
    // The page exists by now, so the signal reaches it directly and without a new choice.
    emit view.partSpecsSearchSignals(QStringLiteral("J40"), QString());
    EXPECT_TRUE(shown().contains("40")) << "connected once made";
}

// What was kept for a page is handed over in the order in which it came: the last sending of each signal, where
// that last one came.
TEST_F(FunArea, WhatWasKeptForAPageReachesItInTheOrderItCame)
{
    g_funAreaShowMode = 1;
    FunAreaPage page(-1);
    page.resize(800, 600);
    page.show();
    InteractiveView view;
    QLineEdit line;
    // Leads the delivery to an edit outside the page. The page passed in is not used, but it has
    // to be made before anything is delivered.
    const auto lineOf = [&line](PartSearchPage *) { return &line; };
    // This signal inserts its text, while the next one replaces the line. Because of that
    // difference the result depends on the order of the two.
    page.deliver<PartSearchPage>(
        FunPartSearch, &view, &InteractiveView::partSpecsSearchSignals, lineOf, &QLineEdit::insert);
    page.deliver<PartSearchPage>(
        FunPartSearch, &view, &InteractiveView::pdfSearchTextSignals, lineOf, &QLineEdit::setText);
    emit view.partSpecsSearchSignals(QStringLiteral("B"), QString());
    emit view.pdfSearchTextSignals(QStringLiteral("A"), true);
    emit view.partSpecsSearchSignals(QStringLiteral("C"), QString());
    EXPECT_TRUE(line.text().isEmpty());
    page.button(FunPartSearch)->click();
    // B gives way to C, which keeps its later place: A is set, C is inserted after it. Had C taken
    // B's place at the front, setText would have replaced it and the line would read A.
    EXPECT_EQ(line.text(), QStringLiteral("AC"));
}

// A short column scrolls by wheel both ways, from over any button, and shows where it stands.
TEST_F(FunArea, AShortColumnWheelsBothWaysAndShowsItsScrollBar)
{
    FunAreaPage page(-1);
    page.resize(800, 600);
    page.show();
    QCoreApplication::processEvents();
    auto *area = page.findChild<ScrollArea *>(QStringLiteral("funAreaBtnGroupScrollArea"));
    ASSERT_TRUE(area);
    QScrollBar *bar = area->verticalScrollBar();
    // The column has to be too short at this height, or there would be nothing to scroll.
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_TRUE(area->overlay());
    EXPECT_TRUE(area->overlay()->isVisible()) << "visible without the pointer over it";
    // Where a wheel over a button ends up: a synthetic event would not travel up from the button.
    const auto wheel = [&](int index, int steps) {
        QWidget *over = area->viewport();
        // The wheel has to turn over the button's place, but the event goes to the viewport, so
        // the point is mapped there.
        const QPoint at = page.button(index)->mapTo(over, page.button(index)->rect().center());
        // An angle of 120 is one notch of a usual wheel; a positive value scrolls up, so -1 step
        // moves down.
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &event);
    };
    // The limit of 30 ends the loop should the wheel do nothing. i % 3 moves the pointer over
    // three neighbouring buttons in turn.
    for (int i = 0; i < 30 && bar->value() < bar->maximum(); ++i)
        wheel(FunResistanceAnalysis + i % 3, -1);
    EXPECT_EQ(bar->value(), bar->maximum());
    // At the lower end at least 65 pixels of the last button's height have to be in sight.
    EXPECT_TRUE(page.button(FunCustomisation)->visibleRegion().boundingRect().height() >= 65);
    for (int i = 0; i < 30 && bar->value() > 0; ++i)
        wheel(FunWiringHarness3D - i % 3, 1);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(page.button(FunSchematic)->visibleRegion().isEmpty());
}

// At any height of the column, in either language, and at every stop of the wheel both ways, each button shows whole
// or not at all: the last one ends at the column's foot once scrolled to the end. A column tall enough for all does
// not scroll.
TEST_F(FunArea, TheColumnShowsWholeButtonsAtEveryStop)
{
    // Pairs of language, with true for English, and page height. 1400 is the height at which the
    // whole column fits.
    const std::pair<bool, int> cases[]
        = {{false, 420}, {false, 600}, {false, 1005}, {true, 600}, {true, 1005}, {false, 1400}};
    for (const auto &[english, height] : cases) {
        // Declared before the page, so that it is in force when the captions are made and is
        // removed after the page has gone.
        std::optional<SourceTranslation> translation;
        if (english)
            translation.emplace(QStringList {QStringLiteral("widgets")});
        FunAreaPage page(-1);
        page.resize(800, height);
        page.show();
        QCoreApplication::processEvents();
        auto *area = page.findChild<ScrollArea *>(QStringLiteral("funAreaBtnGroupScrollArea"));
        ASSERT_TRUE(area);
        QScrollBar *bar = area->verticalScrollBar();
        // Holds the visible buttons in column order; first and last below rely on that.
        QList<PushButton *> shown;
        for (int index = 0; index <= FunCustomisation; ++index) {
            if (page.button(index) && page.button(index)->isVisibleTo(&page))
                shown.append(page.button(index));
        }
        ASSERT_FALSE(shown.isEmpty());
        // Runs at rest and after each step of the wheel, as a stop in between could cut a button
        // while both ends look right.
        const auto expectWhole = [&](const char *way) {
            QCoreApplication::processEvents();
            const QRect view = area->viewport()->rect();
            for (PushButton *button : std::as_const(shown)) {
                const QRect placed(button->mapTo(area->viewport(), QPoint()), button->size());
                // A button passes if it lies wholly inside the view or wholly outside. One with
                // its top at -10 and a height of 65 meets the view without lying in it, and fails.
                EXPECT_TRUE(view.contains(placed) || !view.intersects(placed))
                    << button->objectName().toStdString() << " at " << bar->value() << " " << way << ", " << height
                    << (english ? " English" : " Chinese");
                EXPECT_GE(button->height(), FunAreaPage::ButtonLeastHeight);
                // The buttons share one height, so a step of the wheel can fit each of them.
                EXPECT_EQ(button->height(), shown.first()->height()) << button->objectName().toStdString();
            }
        };
        const auto wheel = [&](int steps) {
            QWidget *over = area->viewport();
            const QPoint at = over->rect().center();
            QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(over, &event);
        };
        // With no range to scroll there are no stops to try, so this case ends here.
        if (height == 1400) {
            EXPECT_EQ(bar->maximum(), 0);
            expectWhole("all");
            continue;
        }
        ASSERT_GT(bar->maximum(), 0) << height;
        expectWhole("at rest");
        for (int i = 0; i < 30 && bar->value() < bar->maximum(); ++i) {
            wheel(-1);
            expectWhole("down");
        }
        EXPECT_EQ(bar->value(), bar->maximum()) << height;
        const PushButton *last = shown.last();
        // The last button's lower edge has to meet the foot of the view exactly: neither cut off
        // nor followed by a gap.
        EXPECT_EQ(last->mapTo(area->viewport(), QPoint(0, last->height())).y(), area->viewport()->height()) << height;
        for (int i = 0; i < 30 && bar->value() > 0; ++i) {
            wheel(1);
            expectWhole("up");
        }
        EXPECT_EQ(bar->value(), 0) << height;
    }
}

// When the column grows shorter, the chosen function's button stays whole in its view, and the view stops at whole
// buttons.
TEST_F(FunArea, AShorterColumnKeepsTheChosenButtonInView)
{
    // Buttons from different places in the column, with heights that leave room for few or many
    // buttons.
    const struct
    {
        int chosen;
        int height; // of the page, from a height at which the whole column shows
    } rows[] = {{FunWiringHarness3D, 420}, {FunWiringHarness3D, 600}, {FunFaultLocation, 240}, {FunSchematic, 420},
        {FunAIQuestions, 300}, {FunAIQuestions, 330}, {FunAIQuestions, 360}};
    for (const auto &row : rows) {
        FunAreaPage page(-1);
        page.resize(800, 1400);
        page.show();
        QCoreApplication::processEvents();
        auto *area = page.findChild<ScrollArea *>(QStringLiteral("funAreaBtnGroupScrollArea"));
        ASSERT_TRUE(area);
        QScrollBar *bar = area->verticalScrollBar();
        PushButton *chosen = page.button(row.chosen);
        ASSERT_TRUE(chosen && chosen->isVisibleTo(&page)) << row.chosen;
        // Checks the button without a click, so clicked() is not emitted and the test looks at the
        // column alone.
        chosen->setChecked(true);
        // As a restored window does: a middle height first, which already scrolls, then the least.
        page.resize(800, 900);
        QCoreApplication::processEvents();
        page.resize(800, row.height);
        // The first round may post further layout events, which the second one handles.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_GT(bar->maximum(), 0) << row.height;
        const QRect placed(chosen->mapTo(area->viewport(), QPoint()), chosen->size());
        EXPECT_TRUE(area->viewport()->rect().contains(placed))
            << row.chosen << " at " << bar->value() << " of " << bar->maximum() << ", " << row.height;
        // A position that is a multiple of the single step is one of the stops at whole buttons; a
        // remainder would mean that the button at the top is cut.
        EXPECT_EQ(bar->value() % bar->singleStep(), 0) << row.chosen << ", " << row.height;
    }
}

// In English every caption of the function column stands whole at a size that reads: laid out at its button's
// width as the caption is, a line ends only between words or at a soft hyphen and is no wider than the button, and
// no caption is set below 11 pixels to get there.
TEST_F(FunArea, EveryEnglishCaptionStandsWholeAtAReadableSize)
{
    // Made before the page, whose captions are translated as they are made, and destroyed after
    // it.
    SourceTranslation translation(QStringList {QStringLiteral("widgets")});
    FunAreaPage page(-1);
    page.resize(800, 1005);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QCoreApplication::processEvents();
    for (int index = 0; index <= FunCustomisation; ++index) {
        PushButton *button = page.button(index);
        if (!button || !button->isVisibleTo(&page))
            continue;
        QLabel *label = button->textLabel();
        label->ensurePolished();
        const QString text = label->text();
        const std::string name = text.toStdString();
        // pixelSize is -1 for a font set in points, so a caption sized that way fails as well.
        EXPECT_GE(label->font().pixelSize(), 11) << name;
        QTextLayout layout(text, label->font());
        QTextOption option;
        // WordWrap does not break inside a word. A word wider than the button stays on its line
        // and shows up in naturalTextWidth below.
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // createLine returns an invalid line once the text is used up, which ends the loop.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(button->width());
            EXPECT_LE(line.naturalTextWidth(), button->width()) << name;
            // end is the position after the line's last character. In AB CD, broken after the
            // space, end is 3 and the character at 2 is the space. The last line ends at the
            // text's size and needs no break.
            const int end = line.textStart() + line.textLength();
            EXPECT_TRUE(end >= text.size() || text.at(end - 1).isSpace() || text.at(end - 1) == QChar::SoftHyphen)
                << name << " breaks at " << end;
        }
        layout.endLayout();
    }
}

TEST(DrawingKinds, DocumentsCasesAndBoardsByNameKey)
{
    struct Case
    {
        const char *nameKey;
        bool document;
        bool repairCase;
    };
    // The rows come in near pairs: the key that ends in _TYPE is a document and the same key
    // without it is not, and layout in small letters does not count, so letter case matters. Each
    // repair case in the table is a document too.
    for (const Case &c : {Case {"IDS_X_motherboard_PCB", false, false}, Case {"IDS_X_Layout", true, false},
             Case {"IDS_X_block_diagram", true, false}, Case {"IDS_X_Fault_Diagram", true, false},
             Case {"IDS_X_ncar_case", true, false}, Case {"IDS_X_maintenance_materials", true, true},
             Case {"IDS_User_Maintenance_Zone_A", true, true}, Case {"IDS_ISKARO_A_TYPE", true, false},
             Case {"IDS_ISKARO_A", false, false}, Case {"IDS_x_layout", false, false}}) {
        EXPECT_EQ(DrawingKinds::isDocument(QLatin1String(c.nameKey)), c.document) << c.nameKey;
        EXPECT_EQ(DrawingKinds::isRepairCase(QLatin1String(c.nameKey)), c.repairCase) << c.nameKey;
    }
    // No marker configured: nothing is exclusive.
    EXPECT_TRUE(DrawingKinds::mayOpenExclusive(QStringLiteral("IDS_KCustomized_A"), QString()));
}

TEST(TopFormSearch, ListsPartsThenNetsSortedAndFilteredWithoutLetterCase)
{
    const QStringList parts = {"U2", "c10", "U10"};
    const QStringList nets = {"VCC", "GND", "usb_dp"};
    // The third argument chooses the lists: 0 both, 1 parts, 2 nets. Each group is sorted by
    // itself and by character code, so U10 comes before U2, as 1 is less than 2, and c10 follows
    // the capitals.
    EXPECT_EQ(TopForm::searchNames(parts, nets, 0, {}), (QStringList {"U10", "U2", "c10", "GND", "VCC", "usb_dp"}));
    EXPECT_EQ(TopForm::searchNames(parts, nets, 1, {}), (QStringList {"U10", "U2", "c10"}));
    // The capital U finds usb_dp, and the parts that begin with U stay out, as only nets are asked
    // for.
    EXPECT_EQ(TopForm::searchNames(parts, nets, 2, QStringLiteral("U")), (QStringList {"usb_dp"}));
    // Of the six names just U10 has u1 in it once letter case is ignored.
    EXPECT_EQ(TopForm::searchNames(parts, nets, 0, QStringLiteral("u1")), (QStringList {"U10"}));
}

TEST(TopFormSearch, AFlyLineStateWithoutADrawingStaysUnchecked)
{
    TopForm bar;
    // No drawing has been set on the bar yet, so the state has nothing to belong to and is
    // dropped.
    bar.setFlylineCheckState(true);
    QObject *item = bar.findChild<QObject *>(QStringLiteral("flyLineMenuItem"));
    ASSERT_TRUE(item);
    // Read as a property by name, so the test needs to know nothing of the item's class.
    EXPECT_FALSE(item->property("checked").toBool());
    // 0 is a valid drawing number, the first one, and must not be taken for none.
    bar.setIndex(0);
    bar.setFlylineCheckState(true);
    EXPECT_TRUE(item->property("checked").toBool());
}
