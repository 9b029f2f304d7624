/*
 * Drives a whole main window through the shell fixture: tabs are opened by catalogue
 * double-clicks, switched by button clicks and closed by number, and after each step the shared
 * globals, the pane stack or the settings are compared with the tab shown. Tab 0 is there from the
 * start and holds no drawing; what is opened later takes the numbers from 1 up. What the start-up
 * reads, such as the theme, the edition or the deployment text, has to be set before makeWindow or
 * passed to it. The theme flag, the login record and the label table are globals that outlive a
 * window, so a test that changes them can affect the next one unless it puts them back.
 */
#include "ShellFixture.h"

#include "boardview/pages/JoinPage.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/ShowModes.h"
#include "core/WindowState.h"
#include "core/base/Deployment.h"
#include "datafiles/DrawingInfo.h"
#include "instruments/station/DeviceManager.h"
#include "pages/measure/FunAreaSignalDetectPage.h"
#include "platform/AppFolder.h"
#include "sample/set/SampleSet.h"
#include "sample/set/SchematicPdf.h"
#include "sample/writers/FileWriters.h"
#include "server/updates/DataFileCheck.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "shell/TopForm.h"
#include "shell/toolbar/HoveringToolBarNew.h"
#include "support/Contrast.h"
#include "support/ModalBoxAnswerer.h"
#include "widgets/FunArea.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// What the commands of the top bar and the floating tool bar act on describes the tab shown.
void expectGlobalsDescribe(const MainWidget &window, int shownTab)
{
    // A failed ASSERT leaves just this function and the calling test goes on; it is needed because
    // the lines below use the tab's pointer.
    ASSERT_EQ(window.currentTab(), shownTab);
    ASSERT_TRUE(window.tab(shownTab));
    EXPECT_TRUE(window.tab(shownTab)->isChecked());
    auto *board = qobject_cast<PcbPage *>(window.leftPage(shownTab));
    // A left page that is not a board has to leave the global view null. A pointer kept from the
    // tab before would let the commands act on a board that is no longer shown.
    EXPECT_EQ(g_currentBoardView.data(), board ? board->graphicsView() : nullptr);
    FunAreaPage *functions = window.funAreaPage(shownTab);
    EXPECT_EQ(g_currentFunAreaPage.data(), functions);
    // -1 stands for no drawing. The top form has to report it both for a tab without a function
    // area and for one whose area serves no drawing, as a manual's does.
    EXPECT_EQ(window.topForm()->drawingIndex(), functions ? functions->drawingIndex() : -1);
}

// Returns the captions by value in tab order, so a list taken before a closing stays as it was and
// can be compared with the later one.
QStringList tabTitles(const MainWidget &window)
{
    QStringList titles;
    for (int i = 0; i < window.tabCount(); ++i)
        titles << window.tab(i)->text();
    return titles;
}

} // namespace

// A drawing has at most one tab: the first selection makes it with its board, connections and
// function pages, and the second finds it again.
TEST_F(ShellFixture, OpeningABoardGivesItsThreePagesAndSelectingItAgainChangesNothing)
{
    makeWindow();
    const int board = drawingNumber(FirstBoard);
    window->doTreeItemDoubleClicked(board, QString());
    ASSERT_EQ(window->tabCount(), 2);
    EXPECT_TRUE(qobject_cast<PcbPage *>(window->leftPage(1)));
    // The connections stack has no page for tab 0, so the page of tab n is widget n - 1: tab 1 has
    // widget 0.
    EXPECT_TRUE(qobject_cast<JoinPage *>(window->joinStack()->widget(0)));
    EXPECT_EQ(window->funAreaPage(1)->drawingIndex(), board);
    expectGlobalsDescribe(*window, 1);

    window->doTreeItemDoubleClicked(board, QString());
    EXPECT_EQ(window->tabCount(), 2);
    expectGlobalsDescribe(*window, 1);
}

// Switches between a board on tab 1 and a document on tab 2, by tab button and by catalogue, as
// the two ways treat the document's connections pane differently.
TEST_F(ShellFixture, ADocumentTabLeavesNoBoardViewBehindAndTheTabSwitchRestoresIt)
{
    makeWindow();
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    window->doTreeItemDoubleClicked(drawingNumber(FirstLayout), QString());
    ASSERT_EQ(window->tabCount(), 3);
    expectGlobalsDescribe(*window, 2);
    EXPECT_FALSE(g_currentBoardView);
    // isVisibleTo tells whether the pane would show if the window did, so the check works although
    // this test does not show the window.
    EXPECT_FALSE(window->joinStack()->isVisibleTo(window.get()));

    window->tab(1)->click();
    expectGlobalsDescribe(*window, 1);
    // Switched back to by its button, the document shows its connections pane, empty.
    window->tab(2)->click();
    expectGlobalsDescribe(*window, 2);
    EXPECT_TRUE(window->joinStack()->isVisibleTo(window.get()));
    // The board is selected first so that selecting the document is a real change of tab. Reached
    // through the catalogue, the document hides the pane that its button had shown.
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    window->doTreeItemDoubleClicked(drawingNumber(FirstLayout), QString());
    EXPECT_FALSE(window->joinStack()->isVisibleTo(window.get()));
    window->tab(0)->click();
    expectGlobalsDescribe(*window, 0);
    EXPECT_FALSE(window->joinStack()->isVisibleTo(window.get()));
}

// Opened by a double-click in the catalogue, a board shows its connections panel once the pointer leaves the
// catalogue panel, which keeps its whole height while the pointer is over it.
TEST_F(ShellFixture, ADrawingOpenedUnderThePointerShowsItsConnectionsWhenThePointerLeavesTheCatalogue)
{
    makeWindow();
    auto *catalogue = window->findChild<QWidget *>(QStringLiteral("pcbContentsWidget"));
    ASSERT_TRUE(catalogue);
    // The attribute stands in for a real pointer over the panel. It has to be set before the
    // drawing opens, as the pane is expected to stay hidden from that moment.
    catalogue->setAttribute(Qt::WA_UnderMouse);
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    ASSERT_EQ(window->currentTab(), 1);
    EXPECT_FALSE(window->joinStack()->isVisibleTo(window.get()));
    // Cleared before the event goes out, so a handler that asks underMouse() gets false.
    catalogue->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    // sendEvent delivers at once and does not take the event over, so the event can live on the
    // stack and the result can be checked on the next line.
    QCoreApplication::sendEvent(catalogue, &leave);
    EXPECT_TRUE(window->joinStack()->isVisibleTo(window.get()));
}

// Closes tabs at each position in turn. The numbers of the tabs behind a closed one drop by one,
// and the globals have to follow the board shown, not the number it had.
TEST_F(ShellFixture, ClosingTheFirstAMiddleAndTheLastTabKeepsTheCommandsOnTheBoardShown)
{
    makeWindow();
    // Four boards on tabs 1 to 4, which with tab 0 makes the five expected below; the one opened
    // last, on tab 4, is shown.
    const QStringList boards = {FirstBoard, SecondBoard, QStringLiteral("IDS_HUAWEI_MATE40_PRO_motherboard_PCB"),
        QStringLiteral("IDS_XIAOMI_MI11_motherboard_PCB")};
    for (const QString &key : boards)
        window->doTreeItemDoubleClicked(drawingNumber(key), QString());
    ASSERT_EQ(window->tabCount(), 5);
    const QStringList before = tabTitles(*window);

    // A background tab before the one shown: the shown one moves down a number.
    window->closeTab(1);
    // Tab 4 was shown, so without tab 1 the same board is now tab 3.
    expectGlobalsDescribe(*window, 3);
    // Just before[1], the caption of the closed tab, is missing; the others keep their order.
    EXPECT_EQ(tabTitles(*window), (QStringList {before[0], before[2], before[3], before[4]}));
    // The tab that now has the closed tab's number answers its click.
    window->tab(1)->click();
    expectGlobalsDescribe(*window, 1);
    // SecondBoard was opened as tab 2. A click handler that held on to that number would now
    // select the board behind it.
    EXPECT_EQ(window->funAreaPage(1)->drawingIndex(), drawingNumber(SecondBoard));

    // The shown middle tab: its successor takes its place.
    window->tab(2)->click();
    window->closeTab(2);
    expectGlobalsDescribe(*window, 2);
    EXPECT_EQ(window->funAreaPage(2)->drawingIndex(), drawingNumber(boards[3]));

    // The shown last tab: its predecessor.
    window->closeTab(2);
    // Nothing follows the closed tab 2, so the choice falls back to 1; closing that as well leaves
    // tab 0, which has no connections pane.
    expectGlobalsDescribe(*window, 1);
    window->closeTab(1);
    expectGlobalsDescribe(*window, 0);
    EXPECT_FALSE(window->joinStack()->isVisibleTo(window.get()));
    EXPECT_EQ(window->tabCount(), 1);

    // Closed drawings open again in new tabs.
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    expectGlobalsDescribe(*window, 1);
}

// Takes three ways to the same drawing, the two trees and the part search, and tries each with one
// obstacle at a time.
TEST_F(ShellFixture, EveryRoadToADrawingRefusesALoggedOutOrTakenOverUser)
{
    makeWindow();
    const int board = drawingNumber(FirstBoard);
    // The row belongs to no tree, so it can live on the stack. The drawing's number is in the role
    // after Qt::UserRole.
    QTreeWidgetItem row;
    row.setData(0, Qt::UserRole, 2);
    row.setData(0, Qt::UserRole + 1, board);
    const std::function<void()> roads[] = {
        [&] { window->on_contentsTreeWidget_itemDoubleClicked(&row, 0); },
        [&] { window->on_searchTreeWidget_itemDoubleClicked(&row, 0); },
        [&] { window->partLocateSlot(board, QStringLiteral("U1")); },
    };
    for (const auto &open : roads) {
        // A modal box holds the test until it is answered, so two acceptances are queued
        // beforehand, one for each refusal. A new answerer for each way keeps the count of boxes
        // at two.
        ModalBoxAnswerer boxes;
        boxes.accept().accept();
        CKolFunction::loginInfo.isLogin = false;
        open();
        // The login is valid again before the other flag is set, so the second refusal can come
        // from that flag alone.
        CKolFunction::loginInfo.isLogin = true;
        g_loggedInElsewhere = true;
        open();
        g_loggedInElsewhere = false;
        // Has to be an ASSERT, since the two lines below index the list.
        ASSERT_EQ(boxes.boxes().size(), 2);
        // The first box asks the user to log in, the second says that the account is logged in on
        // another computer; they come in the order of the two calls.
        EXPECT_TRUE(boxes.boxes()[0].texts.contains(QStringLiteral("请先登录")));
        EXPECT_TRUE(boxes.boxes()[1].texts.contains(QStringLiteral("该账号已在其他电脑上登录")));
        EXPECT_EQ(window->tabCount(), 1);
    }
    // With both obstacles gone the same row opens its drawing, which shows that the refusals above
    // were not due to the row itself.
    window->on_searchTreeWidget_itemDoubleClicked(&row, 0);
    EXPECT_EQ(window->tabCount(), 2);
}

TEST_F(ShellFixture, AnExclusiveDrawingOpensOnlyForTheAccountsListedWithItsMarker)
{
    // The deployment text pairs a marker with a list of accounts separated by a comma. The marker
    // covers FirstBoard and not SecondBoard, which opens below for a user who is not listed.
    makeWindow("[exclusive]\nfirstMarker=IPHONE_12\nfirstAccounts=owner@example.com,13900000000\n");
    const int board = drawingNumber(FirstBoard);
    {
        // Lives in a block of its own, so it is gone before the openings below, which should bring
        // up no box.
        ModalBoxAnswerer boxes;
        boxes.accept();
        window->doTreeItemDoubleClicked(board, QString());
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_TRUE(boxes.boxes()[0].texts.contains(QStringLiteral("定制客户独享图纸")));
        EXPECT_EQ(window->tabCount(), 1);
    }
    window->doTreeItemDoubleClicked(drawingNumber(SecondBoard), QString());
    EXPECT_EQ(window->tabCount(), 2);
    // This is the second account of the list, so the drawing opens only if the list is split at
    // its comma. The window is not made again: the name is looked at when a drawing is opened.
    CKolFunction::loginInfo.username = QStringLiteral("13900000000");
    window->doTreeItemDoubleClicked(board, QString());
    EXPECT_EQ(window->tabCount(), 3);
}

// A manual comes from a list of its own and opens through its own call. Its tab has a function
// area, but no drawing behind it.
TEST_F(ShellFixture, AManualTabServesNoDrawingAndTheFlyLineSwitchStoresNothingThere)
{
    makeWindow();
    CKolFunction::loginInfo.agreementStatus = 1;
    DrawingInfo &manual = g_manualDocuments.emplace_back();
    // The index is the entry's own position in the list, hence the size less one once the entry is
    // in.
    manual.index = int(g_manualDocuments.size() - 1);
    manual.displayName = QStringLiteral("Sample manual");
    // The file has to exist before the tab opens. It lies in kolf under the application folder and
    // is named after the display name above.
    ASSERT_TRUE(SampleWriters::writeHelpDocument(
        QStringLiteral("%1/kolf/Sample manual.pdfx").arg(Platform::applicationFolder()),
        drawTextDocument(QStringLiteral("Sample manual"), {QStringLiteral("Contents")}),
        Deployment::text(Deployment::Keys::LayoutDocuments)));

    window->doTreeItemDoubleClickedHelp(manual.index, QString());
    ASSERT_EQ(window->tabCount(), 2);
    EXPECT_EQ(window->funAreaPage(1)->drawingIndex(), -1);
    expectGlobalsDescribe(*window, 1);
    // Its signal page passes the Space key on, as a drawing's does.
    auto *signal = qobject_cast<FunAreaSignalDetectPage *>(window->funAreaPage(1)->madePage(FunSignalDetection));
    ASSERT_TRUE(signal);
    g_funAreaShowMode = 0;
    // Emitting the page's signal takes the place of a key press; the mode has to go from 0 to 1 as
    // it does on a drawing's tab.
    emit signal->toggleFunAreaShowRequested();
    EXPECT_EQ(g_funAreaShowMode, 1);
    // Removed first, because a value stored earlier would make the check below fail whatever the
    // switch does.
    QSettings().remove(QStringLiteral("isShowFlyLine"));
    window->setFlylineVisible(true);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("isShowFlyLine")));
    // The same document listed again under a new position shares the tab.
    DrawingInfo &again = g_manualDocuments.emplace_back(manual);
    again.index = int(g_manualDocuments.size() - 1);
    window->tab(0)->click();
    // The index differs from the one the tab was opened with, so a match by index alone would open
    // a third tab.
    window->doTreeItemDoubleClickedHelp(again.index, QString());
    EXPECT_EQ(window->tabCount(), 2);
    expectGlobalsDescribe(*window, 1);
}

TEST_F(ShellFixture, SpaceMovesTheShowModeOnDrawingTabsOnly)
{
    makeWindow();
    g_funAreaShowMode = 0;
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // The event stays the test's own after sendEvent, so the same object serves for both presses:
    // on tab 0 it changes nothing, on the drawing's tab it moves the mode from 0 to 1.
    QCoreApplication::sendEvent(window.get(), &space);
    EXPECT_EQ(g_funAreaShowMode, 0);
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    QCoreApplication::sendEvent(window.get(), &space);
    EXPECT_EQ(g_funAreaShowMode, 1);
    EXPECT_TRUE(window->funAreaPage(1)->pageStack()->isVisibleTo(window.get()));
}

// The switch is kept in two places, the shown drawing's entry in nodeInfos and the settings, and
// both have to change together.
TEST_F(ShellFixture, FlyLinesFollowTheSwitchAndAreRemembered)
{
    makeWindow();
    const int board = drawingNumber(FirstBoard);
    window->doTreeItemDoubleClicked(board, QString());
    window->setFlylineVisible(true);
    EXPECT_TRUE(CKolFunction::nodeInfos[size_t(board)].flyLinesShown);
    EXPECT_TRUE(QSettings().value(QStringLiteral("isShowFlyLine")).toBool());
    window->tab(0)->click();
    // Tab 0 shows no drawing, so this call has nothing to act on: the board's entry and the stored
    // value both stay true.
    window->setFlylineVisible(false);
    EXPECT_TRUE(CKolFunction::nodeInfos[size_t(board)].flyLinesShown);
    EXPECT_TRUE(QSettings().value(QStringLiteral("isShowFlyLine")).toBool());
}

TEST_F(ShellFixture, ClosingTheWindowEndsTheProgramWhileAnotherOfItsWindowsIsOpen)
{
    makeWindow();
    window->show();
    // A second visible window. By Qt's own rule the loop ends when the last visible window closes,
    // so this one would keep it running.
    QWidget projection;
    projection.show();
    // A timer of 0 fires once the loop runs, so the window closes inside exec() and not before it.
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    // Should the loop go on, the test fails rather than waits.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(-1); });
    // 0 comes from the closing of the window, -1 from the guard timer above.
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(ShellFixture, TheWindowStoresTheRecentlyUsedDrawingsAsNumbersNewestFirst)
{
    makeWindow();
    g_recentlyUsed.clear();
    // No answer is queued: the openings should bring up no box, and the texts of those that appear
    // are reported as failures below.
    ModalBoxAnswerer boxes;
    // The first board is opened again at the end. It has to move to the front and not be listed
    // twice, so three openings leave two numbers, first board before second.
    for (const QString &key : {FirstBoard, SecondBoard, FirstBoard}) {
        QTreeWidgetItem row;
        row.setData(0, Qt::UserRole, 2);
        row.setData(0, Qt::UserRole + 1, drawingNumber(key));
        window->on_contentsTreeWidget_itemDoubleClicked(&row, 0);
    }
    for (const auto &box : boxes.boxes())
        ADD_FAILURE() << box.texts.join(' ').toStdString();
    // The window is destroyed before the settings are read, so that what it stores at its end is
    // included.
    window.reset();
    const QVariantList stored = QSettings().value(QStringLiteral("recentlyUsed")).toList();
    ASSERT_EQ(stored.size(), 2);
    // toInt would also accept a text that holds a number; the type id tells the two apart.
    EXPECT_EQ(stored[0].typeId(), QMetaType::Int);
    EXPECT_EQ(stored[0].toInt(), drawingNumber(FirstBoard));
    EXPECT_EQ(stored[1].toInt(), drawingNumber(SecondBoard));
}

// The supplies' switch has to follow the tab shown on each way of changing it: opening, clicking a
// button and closing.
TEST_F(ShellFixture, InTheVehicleEditionTheSuppliesAreTheStationWindowsOnlyWhileThePersonalCentreShows)
{
    useVehicleEdition();
    makeWindow();
    DeviceManager *devices = DeviceManager::instance();
    EXPECT_TRUE(devices->supplyStationsEnabled()) << "the personal centre holds the station window";

    window->doTreeItemDoubleClicked(drawingNumber(QStringLiteral("IDS_TSL_MODEL3_motherboard_PCB")), QString());
    ASSERT_EQ(window->currentTab(), 1);
    EXPECT_FALSE(devices->supplyStationsEnabled()) << "opening a drawing";
    window->tab(0)->click();
    EXPECT_TRUE(devices->supplyStationsEnabled()) << "the personal centre's tab";
    window->tab(1)->click();
    EXPECT_FALSE(devices->supplyStationsEnabled()) << "a drawing's tab";
    window->tab(0)->click();
    // A drawing's tab goes while tab 0 stays shown, so the supplies have to remain as tab 0 left
    // them.
    window->closeTab(1);
    EXPECT_TRUE(devices->supplyStationsEnabled()) << "closing a drawing behind the personal centre";
}

// The bars inside a drawing's pages and the catalogue show the theme's panels through them.
TEST_F(ShellFixture, TheBarsOfADarkDrawingTabShowTheThemesPanels)
{
    // Set before the window is made, so that its widgets are built in the dark theme.
    g_darkTheme = true;
    makeWindow();
    window->resize(1600, 900);
    window->show();
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    window->funAreaPage(1)->button(FunSchematic)->click();
    for (const char *name : {"funAreaBtnGroupContents", "schematicToolBarContents", "pcbBtnGroupScrollAreaContents"}) {
        auto *bar = window->findChild<QWidget *>(QLatin1String(name));
        ASSERT_TRUE(bar) << name;
        // Applies the style sheet now; before that, palette and fill flag may still be the
        // defaults.
        bar->ensurePolished();
        // Either way lets the panel through: the bar paints no background of its own, or paints
        // one with an alpha of 0.
        EXPECT_TRUE(!bar->autoFillBackground() || bar->palette().window().color().alpha() == 0) << name;
    }
    // So does the vehicle catalogue's column of category buttons, below its last button.
    auto *categories = window->findChild<QScrollArea *>(QStringLiteral("btnScrollArea"));
    ASSERT_TRUE(categories && categories->widget());
    categories->widget()->ensurePolished();
    EXPECT_TRUE(
        categories->widget()->palette().window().color().alpha() == 0 || !categories->widget()->autoFillBackground());
    // The flag is global and would carry over to the tests after this one.
    g_darkTheme = false;
}

// A document tab's page count and result count read on the page's panel in either theme.
TEST_F(ShellFixture, ADocumentTabsCountsReadInEitherTheme)
{
    // The start-up reads the theme from the settings of a program that has run before.
    QSettings().setValue(QStringLiteral("klvdrawingVer"), g_appVer);
    // Each pass makes a new window, because the theme is read at start-up.
    for (const bool dark : {false, true}) {
        QSettings().setValue(QStringLiteral("darkColor"), dark);
        makeWindow();
        // Without this, a theme that was not taken over would have its labels measured against the
        // other theme's panel.
        ASSERT_EQ(g_darkTheme, dark);
        window->doTreeItemDoubleClicked(drawingNumber(FirstLayout), QString());
        const QWidget *page = window->leftPage(window->currentTab());
        // The panel colours are written out and not read from the page, so a change of the theme's
        // panels has to be repeated in this line.
        const QColor panel = dark ? QColor(27, 27, 32) : QColor(186, 213, 254);
        for (const char *name : {"totalPageNumLabel", "searchResultNumLabel"}) {
            auto *label = page->findChild<QLabel *>(QLatin1String(name));
            ASSERT_TRUE(label) << name;
            label->ensurePolished();
            // 4.5 to 1 is the contrast that WCAG asks of normal text at level AA.
            EXPECT_GE(contrastRatio(label->palette().color(QPalette::WindowText), panel), 4.5)
                << name << " dark " << dark;
        }
    }
    g_darkTheme = false;
}

// In the dark theme the lists inside the personal centre's pages show the page's colour, not a black panel.
TEST_F(ShellFixture, TheDarkPersonalCentresFeedbackListShowsThePagesColour)
{
    // The start-up reads the theme from the settings of a program that has run before.
    QSettings().setValue(QStringLiteral("klvdrawingVer"), g_appVer);
    QSettings().setValue(QStringLiteral("darkColor"), true);
    makeWindow();
    ASSERT_TRUE(g_darkTheme);
    window->resize(1600, 900);
    // isVisible below is true only inside a window that is shown, so showing it is part of the
    // check.
    window->show();
    auto *tab = window->findChild<QPushButton *>(QStringLiteral("feedbackTabBtn"));
    auto *page = window->findChild<QWidget *>(QStringLiteral("feedbackPage"));
    ASSERT_TRUE(tab && page);
    tab->click();
    auto *lists = page->findChild<QStackedWidget *>();
    ASSERT_TRUE(lists && lists->isVisible());
    const QImage shown = page->grab().toImage();
    // The image has the page's coordinates, so the middle of the lists is mapped to the page
    // first. The pixel near the corner stands for the page's own colour.
    const QPoint middle = lists->mapTo(page, lists->rect().center());
    EXPECT_EQ(shown.pixelColor(middle), shown.pixelColor(1, 1));
    // The window goes first, so that nothing it stores at its end can come after the removal.
    window.reset();
    QSettings().remove(QStringLiteral("darkColor"));
    g_darkTheme = false;
}

// Tabs are the drawings', not their titles': two drawings that the catalogue labels alike get a tab each.
TEST_F(ShellFixture, TwoDrawingsWithOneTitleOpenInTabsOfTheirOwn)
{
    makeWindow();
    // The table may hold a code more than once; every row of the second board takes the first board's label.
    const QString firstTitle = CKolFunction::getLanName(FirstBoard);
    // Keeps the table for the end of the test. The loop's write access detaches the list, so this
    // copy stays unchanged.
    const QList<LanInfo> kept = CKolFunction::lanInfos;
    for (LanInfo &row : CKolFunction::lanInfos) {
        if (row.code == SecondBoard)
            row.chineseName = row.englishName = row.otherName = firstTitle;
    }
    // Makes sure that the labels really are alike; with different labels the test would pass
    // without showing anything.
    ASSERT_EQ(CKolFunction::getLanName(FirstBoard), CKolFunction::getLanName(SecondBoard));
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    window->doTreeItemDoubleClicked(drawingNumber(SecondBoard), QString());
    ASSERT_EQ(window->tabCount(), 3);
    expectGlobalsDescribe(*window, 2);
    EXPECT_EQ(window->funAreaPage(2)->drawingIndex(), drawingNumber(SecondBoard));
    EXPECT_TRUE(g_currentBoardView);

    // Two tabs now have the same caption, so a search by caption could stop at the wrong one. The
    // part's name must not lead to a new tab either.
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QStringLiteral("U1"));
    EXPECT_EQ(window->tabCount(), 3);
    expectGlobalsDescribe(*window, 1);
    EXPECT_EQ(window->funAreaPage(1)->drawingIndex(), drawingNumber(FirstBoard));
    CKolFunction::lanInfos = kept;
}

// The tool bar's turns and photo act on a board only: over a document they are disabled, and back on the board
// enabled again.
TEST_F(ShellFixture, TheToolBarsBoardButtonsAreDisabledOverADocument)
{
    makeWindow();
    ASSERT_TRUE(g_hoveringToolBar);
    // Collects names and not a number, so a failure tells which button was left enabled. A missing
    // button counts as disabled; the checks for three names prove that each exists.
    const auto boardButtons = [] {
        QStringList enabled;
        for (const char *name : {"leftRotateBtn", "rightRotateBtn", "realBtn"}) {
            auto *button = g_hoveringToolBar->findChild<QPushButton *>(QLatin1String(name));
            if (button && button->isEnabled())
                enabled << QLatin1String(name);
        }
        return enabled;
    };
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    EXPECT_EQ(boardButtons().size(), 3);
    window->doTreeItemDoubleClicked(drawingNumber(FirstLayout), QString());
    ASSERT_EQ(window->currentTab(), 2);
    EXPECT_EQ(boardButtons(), QStringList());
    auto *aiButton = g_hoveringToolBar->findChild<QPushButton *>(QStringLiteral("AIBtn"));
    ASSERT_TRUE(aiButton);
    EXPECT_TRUE(aiButton->isEnabled()) << "the function area is there on every tab";
    window->tab(1)->click();
    EXPECT_EQ(boardButtons().size(), 3);
}

// A board that could not be read leaves nothing on its tab that acts on nothing: neither the floating tool bar
// nor the note button of its connections panel, also when the tab is selected again; a readable board has both.
TEST_F(ShellFixture, ABoardThatCannotBeReadShowsNoToolBarAndNoNoteButton)
{
    makeWindow();
    const int damaged = drawingNumber(FirstBoard);
    QString message;
    // Called for what it leaves behind: nodeInfos then holds the board's file name, from which the
    // path below is put together.
    ASSERT_TRUE(CKolFunction::checkPCBdata(damaged, message)) << "names the board's file";
    QFile file(
        QStringLiteral("%1/%2/%3")
            .arg(Platform::applicationFolder(), g_dataFolder, CKolFunction::nodeInfos[size_t(damaged)].boardFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 21 characters, twenty times, make 420 bytes.
    file.write(QByteArray("not zlib data at all ").repeated(20)); // large enough to count as there
    file.close();
    // The pane of tab n is widget n - 1, so tab has to be 1 or more. The cast is not checked, so
    // the tab also needs a connections page.
    const auto noteButton = [this](int tab) {
        return qobject_cast<JoinPage *>(window->joinStack()->widget(tab - 1))->findChild<QWidget *>("pushButton");
    };
    ModalBoxAnswerer answerer;
    answerer.accept();
    window->doTreeItemDoubleClicked(damaged, QString());
    // The tab opens although its board could not be read; what is missing is just what would act
    // on a board.
    ASSERT_EQ(window->tabCount(), 2);
    ASSERT_TRUE(g_hoveringToolBar);
    EXPECT_TRUE(g_hoveringToolBar->isHidden());
    // isHidden looks at the button's own state and not at its parents', so it works in a window
    // that is not shown.
    EXPECT_TRUE(noteButton(1)->isHidden());

    window->doTreeItemDoubleClicked(drawingNumber(SecondBoard), QString());
    EXPECT_FALSE(g_hoveringToolBar->isHidden());
    EXPECT_FALSE(noteButton(2)->isHidden());
    // The tool bar is a single widget shared by the tabs, so each switch has to hide or show it
    // anew.
    window->tab(1)->click();
    EXPECT_TRUE(g_hoveringToolBar->isHidden());
    window->tab(2)->click();
    EXPECT_FALSE(g_hoveringToolBar->isHidden());
}
