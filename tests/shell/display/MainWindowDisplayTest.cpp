#include "ShellDisplay.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"

#include "account/PersonalCenterPage.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/ShowModes.h"
#include "core/SystemUtilities.h"
#include "core/WindowState.h"
#include "datafiles/DrawingInfo.h"
#include "platform/AppFolder.h"
#include "sample/set/SampleContent.h"
#include "schematic/pages/DocumentPage.h"
#include "schematic/pdf/PdfDocumentView.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "shell/TopForm.h"
#include "shell/toolbar/HoveringToolBarNew.h"
#include "widgets/FunArea.h"
#include "widgets/ScrollArea.h"
#include "widgets/SearchBox.h"
#include "widgets/SplashScreen.h"
#include "widgets/buttons/MenuItem.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QOpenGLWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {

// The main window on the display, driven by the keyboard and the pointer of the X server.
class MainWindowDisplay : public ShellDisplay
{
protected:
    // A Space press; true when it moved the show mode to the one given.
    static bool spaceGives(int mode)
    {
        const int before = g_funAreaShowMode;
        if (!Display::pressKeys(QStringLiteral("space")))
            return false;
        return QTest::qWaitFor([&] { return g_funAreaShowMode == mode; }, KLV_EVENTUALLY_TIMEOUT) && before != mode;
    }

    // Counts the window state changes of the widget it filters.
    struct StateChanges : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::WindowStateChange;
            return false;
        }
    };

    static QRect barRect() { return QRect(g_hoveringToolBar->pos(), g_hoveringToolBar->size()); }

    // The window shown maximised, as the program shows it; normal is the narrower size it had before.
    void showMaximised(QSize &normal)
    {
        makeWindow();
        g_splashScreen->close();
        window->showMaximized();
        ASSERT_TRUE(Display::showAndWait(window.get()));
        ASSERT_EVENTUALLY(window->windowState() == Qt::WindowMaximized);
        normal = window->normalGeometry().size();
        ASSERT_LT(normal.width(), window->width());
    }

    // The maximised window with the first board, the bar kept at a stored place beyond the screens.
    void showBoardWithTheBarStoredBeyondTheScreens(QSize &normal)
    {
        QSettings().setValue(QStringLiteral("floatToolBarPos"), QPoint(2500, 1500));
        QSettings().setValue(QStringLiteral("fixFloatToolBar"), 1);
        ASSERT_NO_FATAL_FAILURE(showMaximised(normal));
        window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
        ASSERT_EVENTUALLY(g_hoveringToolBar->isVisible());
        settle();
    }

    // Makes the shown window take a new native window, as a widget that draws through OpenGL does; false where the
    // display draws nothing through OpenGL and the window keeps its own.
    bool takeANewNativeWindow()
    {
        const WId before = window->winId();
        auto *drawsThroughOpenGl = new QOpenGLWidget(window.get());
        drawsThroughOpenGl->resize(20, 20);
        drawsThroughOpenGl->show();
        return QTest::qWaitFor([&] { return window->internalWinId() && window->internalWinId() != before; }, 3000);
    }

    // The controls of the window that the tool bar's window lies over, as "class name: text".
    QStringList coveredControls() const
    {
        QStringList covered;
        const QRect bar = barRect();
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisible() || g_hoveringToolBar->isAncestorOf(widget) || widget == g_hoveringToolBar)
                continue;
            QString text;
            if (const auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            else if (const auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (const auto *line = qobject_cast<QLineEdit *>(widget))
                text = line->text();
            else if (const auto *combo = qobject_cast<QComboBox *>(widget))
                text = combo->currentText();
            else if (!qobject_cast<QTabBar *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget))
                continue;
            // An empty label is a picture or a background, no control.
            if (qobject_cast<QLabel *>(widget) && text.isEmpty())
                continue;
            const QRect shown = widget->visibleRegion().boundingRect();
            if (shown.isEmpty())
                continue;
            if (QRect(widget->mapToGlobal(shown.topLeft()), shown.size()).intersects(bar))
                covered << QStringLiteral("%1 %2: %3")
                               .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
        }
        return covered;
    }

    // A new window in the show mode given, the last mode 0, with the first board open, shown and active.
    void showFirstBoardInMode(int mode)
    {
        makeWindow();
        g_funAreaShowMode = mode;
        g_funAreaLastShowMode = 0;
        window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
        ASSERT_TRUE(Display::showAndWait(window.get()));
        ASSERT_TRUE(Display::activate(window.get()));
    }

    // The sample's first manual in a tab of its own, its terms accepted.
    void openTheFirstSampleManual()
    {
        CKolFunction::loginInfo.agreementStatus = 1;
        g_manualDocuments.clear();
        DrawingInfo &manual = g_manualDocuments.emplace_back();
        manual.index = 0;
        manual.displayName = SampleContent::helpCatalogue().manuals.first().fileName;
        window->doTreeItemDoubleClickedHelp(0, QString());
    }

    // Maximised, the splash closed, the bar free to be dragged and the function area beside the board.
    void showMaximisedWithALooseBar()
    {
        g_fixFloatToolBar = 0;
        g_funAreaShowMode = 1;
        g_splashScreen->close();
        window->showMaximized();
        ASSERT_TRUE(Display::showAndWait(window.get()));
    }

    // Waits until the window has laid out what the last step changed.
    static void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // The language of the window's texts, as the program loads it at start.
    void useLanguage(int language)
    {
        QSettings().setValue(QStringLiteral("lanNo"), language);
        if (language != 0) {
            QCoreApplication::removeTranslator(&m_translation);
            return;
        }
        ASSERT_TRUE(m_translation.load(QStringLiteral(":/translation/KLV_Drawing_en.qm")));
        QCoreApplication::installTranslator(&m_translation);
    }

    // A new window in the language, which reads the catalogue anew, shown with the board's tab open.
    void showBoardInLanguage(int language, const QString &board)
    {
        forgetCatalogue();
        useLanguage(language);
        makeWindow();
        g_splashScreen->close();
        ASSERT_TRUE(Display::showAndWait(window.get()));
        window->doTreeItemDoubleClicked(drawingNumber(board), QString());
    }

    // Shows the function page of the index where the column offers it, and waits until it is shown.
    bool showFunctionPage(FunAreaPage *functions, int index)
    {
        PushButton *button = functions->button(index);
        if (!button || button->isHidden())
            return false;
        if (!button->isChecked())
            button->click();
        const bool shown
            = QTest::qWaitFor([&] { return functions->pageStack()->currentIndex() == index; }, KLV_EVENTUALLY_TIMEOUT);
        EXPECT_TRUE(shown) << "page " << index << " never shown";
        return shown;
    }

    // Shows each function page of the tab shown beside the board and alone, and the board with the column of
    // function buttons: the tool bar covers no control in any of them. The pictures are named after the step.
    void walkFunctionPages(const QString &name)
    {
        FunAreaPage *functions = window->funAreaPage(window->currentTab());
        ASSERT_TRUE(functions);
        ASSERT_EVENTUALLY(g_hoveringToolBar->isVisible());
        const auto showMode = [&](int mode) {
            g_funAreaShowMode = mode;
            CKolFunction::applyFunAreaShowMode();
            functions->refreshFunAreaShowState();
            settle();
        };
        for (int index = 0; index < FunCustomisation; ++index) {
            PushButton *button = functions->button(index);
            if (!button || button->isHidden())
                continue;
            showMode(1);
            if (!button->isChecked())
                button->click();
            for (const int mode : {1, 2}) {
                showMode(mode);
                EXPECT_EQ(coveredControls().join(u'|').toStdString(), "")
                    << name.toStdString() << " mode " << mode << " page " << index;
                Display::screenshot(QStringLiteral("%1-page%2-mode%3").arg(name).arg(index).arg(mode));
            }
        }
        showMode(0);
        EXPECT_EQ(coveredControls().join(u'|').toStdString(), "") << name.toStdString() << " mode 0";
        Display::screenshot(QStringLiteral("%1-mode0").arg(name));
        showMode(1);
    }

    // Drags the bar by a button so that it would lie over the function area.
    void dragBarOverTheFunctionArea()
    {
        const QRect functions(window->funAreaPage(window->currentTab())->mapToGlobal(QPoint(0, 0)),
            window->funAreaPage(window->currentTab())->size());
        dragBarTo(functions.center());
    }

    // Drags the bar by its board-full button, which ends at the point given.
    void dragBarTo(const QPoint &to)
    {
        const QWidget *by = g_hoveringToolBar->findChild<QWidget *>(QStringLiteral("leftFullBtn"));
        const QPoint from = by->mapToGlobal(by->rect().center());
        const QPoint start = g_hoveringToolBar->pos();
        ASSERT_TRUE(Display::xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown",
            "1", "mousemove", QString::number(from.x() + 30), QString::number(from.y() + 20), "mousemove",
            QString::number(to.x()), QString::number(to.y()), "mouseup", "1"}));
        ASSERT_EVENTUALLY(g_hoveringToolBar->pos() != start && g_floatToolBarPos == g_hoveringToolBar->pos());
        settle();
    }

    // Every function page of a board tab and of a document tab, with the bar at its start place, after a drag and
    // pinned, in both languages.
    void walkEverything(const QString &edition, const QString &board, const QString &documentTab)
    {
        for (const int language : {1, 0}) {
            useLanguage(language);
            QSettings().remove(QStringLiteral("floatToolBarPos"));
            // Each window reads the catalogue anew.
            forgetCatalogue();
            makeWindow();
            // As the program's start does once the window is up.
            g_splashScreen->close();
            window->showMaximized();
            ASSERT_TRUE(Display::showAndWait(window.get()));
            const QString prefix = edition + (language == 1 ? QStringLiteral("-zh") : QStringLiteral("-en"));
            window->doTreeItemDoubleClicked(drawingNumber(board), QString());
            walkFunctionPages(prefix + QStringLiteral("-board-start"));
            ASSERT_FALSE(HasFatalFailure());
            dragBarOverTheFunctionArea();
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(coveredControls().join(u'|').toStdString(), "");
            walkFunctionPages(prefix + QStringLiteral("-board-dragged"));
            g_fixFloatToolBar = 2;
            window->moveFloatingToolBar();
            walkFunctionPages(prefix + QStringLiteral("-board-pinned"));
            g_fixFloatToolBar = 0;
            window->moveFloatingToolBar();
            if (documentTab.isEmpty()) {
                openTheFirstSampleManual();
            } else {
                window->doTreeItemDoubleClicked(drawingNumber(documentTab), QString());
            }
            ASSERT_EQ(window->currentTab(), 2);
            walkFunctionPages(prefix + QStringLiteral("-document"));
            window.reset();
        }
        useLanguage(1);
    }

    // The window at its least size, as a user narrows it: the least size may shrink as the panes give way.
    void narrowToLeastSize()
    {
        ASSERT_EVENTUALLY([&] {
            settle();
            if (window->size() != window->minimumSizeHint())
                window->resize(window->minimumSizeHint());
            settle();
            return window->size() == window->minimumSizeHint();
        }());
        settle();
    }

    // The controls under the root that stick out of a parent that does not scroll them into view, as
    // "object name (class)".
    static QStringList cutControls(QWidget *root)
    {
        QStringList cut;
        for (QWidget *control : root->findChildren<QWidget *>()) {
            if (!control->isVisibleTo(root)
                || (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QLineEdit *>(control)
                    && !qobject_cast<QComboBox *>(control)))
                continue;
            for (QWidget *child = control, *parent = control->parentWidget(); child != root && parent;
                 child = parent, parent = parent->parentWidget()) {
                // What a scroll area holds is within reach once it lies within what the area scrolls.
                if (qobject_cast<QAbstractScrollArea *>(parent ? parent->parentWidget() : nullptr)
                    && parent == static_cast<QAbstractScrollArea *>(parent->parentWidget())->viewport())
                    break;
                const QRect placed(control->mapTo(parent, QPoint(0, 0)), control->size());
                if (!parent->rect().contains(placed)) {
                    cut << QStringLiteral("%1 (%2) in %3")
                               .arg(control->objectName(), QLatin1String(control->metaObject()->className()),
                                   parent->objectName());
                    break;
                }
            }
        }
        return cut;
    }

    // The pairs of controls under the root, children of one parent, that lie over one another, as "name/name".
    static QStringList overlappingControls(QWidget *root)
    {
        QStringList overlapping;
        QList<QWidget *> controls;
        for (QWidget *control : root->findChildren<QWidget *>()) {
            if (control->isVisibleTo(root)
                && (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control)
                    || qobject_cast<QComboBox *>(control) || qobject_cast<QLabel *>(control)))
                controls << control;
        }
        for (qsizetype a = 0; a < controls.size(); ++a) {
            for (qsizetype b = a + 1; b < controls.size(); ++b) {
                if (controls[a]->parentWidget() == controls[b]->parentWidget()
                    && controls[a]->geometry().intersects(controls[b]->geometry()))
                    overlapping << controls[a]->objectName() + u'/' + controls[b]->objectName();
            }
        }
        return overlapping;
    }

    // The rectangle of the window's own buttons, minimise to close, in the window.
    QRect windowButtons() const
    {
        QRect buttons;
        for (const char *name : {"windowMinBtn", "windowMaxBtn", "windowCloseBtn"})
            buttons |= window->findChild<QWidget *>(QLatin1String(name))->geometry();
        return buttons;
    }

    // The top bar's controls that show under the window's own buttons.
    QStringList controlsUnderWindowButtons() const
    {
        QStringList covered;
        auto *area = window->findChild<ScrollArea *>(QStringLiteral("topFormScrollArea"));
        const QRect view(area->viewport()->mapTo(window.get(), QPoint(0, 0)), area->viewport()->size());
        for (QWidget *control : area->widget()->findChildren<QWidget *>()) {
            if (!control->isVisible()
                || (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QLineEdit *>(control)
                    && !qobject_cast<QComboBox *>(control)))
                continue;
            const QRect shown = QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size()) & view;
            if (shown.intersects(windowButtons()))
                covered << control->objectName();
        }
        return covered;
    }

    QTranslator m_translation;
};

} // namespace

TEST_F(MainWindowDisplay, SpaceSwitchesTheShowModeWhereverTheFocusIsButInAFieldThatTakesText)
{
    ASSERT_NO_FATAL_FAILURE(showFirstBoardInMode(1));
    // As a double-click in the catalogue leaves it.
    window->contentsTree()->setFocus();
    ASSERT_EVENTUALLY(QApplication::focusWidget() == window->contentsTree());
    for (const int mode : {2, 1, 0, 1})
        EXPECT_TRUE(spaceGives(mode)) << mode;

    // Typed into the search box; once the focus has left it, Space switches again.
    QLineEdit *search = window->contentsSearchBox()->lineEdit();
    search->setFocus();
    ASSERT_EVENTUALLY(QApplication::focusWidget() == search);
    ASSERT_TRUE(Display::pressKeys(QStringLiteral("space")));
    EXPECT_EVENTUALLY(search->text() == QStringLiteral(" "));
    EXPECT_EQ(g_funAreaShowMode, 1);
    search->clear();
    window->funAreaPage(1)->setFocus();
    EXPECT_TRUE(spaceGives(2));

    // The board pane that the next modes hide passes the focus on, never into a field that would take Space.
    EXPECT_TRUE(spaceGives(1));
    qobject_cast<PcbPage *>(window->leftPage(1))->graphicsView()->setFocus();
    for (const int mode : {0, 1, 2, 1, 0})
        EXPECT_TRUE(spaceGives(mode)) << mode;
}

TEST_F(MainWindowDisplay, TheToolBarCoversNoControlOfThePhoneEditionsPages)
{
    walkEverything(QStringLiteral("phone"), FirstBoard, FirstLayout);
}

TEST_F(MainWindowDisplay, TheToolBarCoversNoControlOfTheVehicleEditionsPages)
{
    useVehicleEdition();
    walkEverything(QStringLiteral("vehicle"), QStringLiteral("IDS_TSL_MODEL3_motherboard_PCB"), QString());
}

// Moved by the user, the bar keeps its place in the window when the window moves; a stored place on a screen
// that has gone is brought back onto the screens, also when the bar is unpinned.
TEST_F(MainWindowDisplay, TheToolBarMovesWithTheWindowAndNeverLeavesTheScreens)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QSettings().setValue(QStringLiteral("floatToolBarPos"), QPoint(2500, 1500));
    QSettings().setValue(QStringLiteral("fixFloatToolBar"), 0);
    makeWindow();
    ASSERT_EQ(g_floatToolBarPos, QPoint(2500, 1500));
    window->resize(1500, 860);
    window->move(screen.topLeft() + QPoint(20, 20));
    ASSERT_TRUE(Display::showAndWait(window.get()));
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    ASSERT_EVENTUALLY(g_hoveringToolBar->isVisible());
    settle();
    EXPECT_TRUE(screen.contains(barRect())) << barRect().x() << "," << barRect().y();

    g_fixFloatToolBar = 2;
    window->moveFloatingToolBar();
    g_fixFloatToolBar = 1;
    g_floatToolBarPos = QPoint(2500, 1500);
    window->moveFloatingToolBar();
    settle();
    EXPECT_TRUE(screen.contains(barRect())) << barRect().x() << "," << barRect().y();

    g_floatToolBarPos = window->mapToGlobal(QPoint(500, 200));
    window->moveFloatingToolBar();
    const QPoint before = barRect().topLeft() - window->pos();
    ASSERT_EQ(before, QPoint(500, 200));
    // The window takes its new place at once; the bar follows when the desktop tells that the window moved.
    window->move(window->pos() + QPoint(60, 40));
    ASSERT_EQ(window->pos(), screen.topLeft() + QPoint(80, 60));
    EXPECT_EVENTUALLY(barRect().topLeft() - window->pos() == before);
}

// A stored place beyond the screens, in the maximised window, brings the bar back onto the board, clear of the
// layer buttons below it.
TEST_F(MainWindowDisplay, AStoredPlaceBeyondTheScreenLeavesTheLayerButtonsFree)
{
    QSize normal;
    ASSERT_NO_FATAL_FAILURE(showBoardWithTheBarStoredBeyondTheScreens(normal));
    Display::screenshot(QStringLiteral("toolbar-stored-beyond-screen"));
    EXPECT_EQ(coveredControls(), QStringList());
    // Nor the free end of the row, where a board of more layers has its buttons.
    const QWidget *row = window->leftPage(1)->findChild<QWidget *>(QStringLiteral("pcbBtnGroup"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(barRect().intersects(QRect(row->mapToGlobal(QPoint(0, 0)), row->size())));
}

// The wheel over the function column scrolls the column both ways and, at either end, goes no further: the board
// beside it keeps its zoom.
TEST_F(MainWindowDisplay, TheWheelOverTheFunctionColumnNeverZoomsTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(showFirstBoardInMode(1));
    g_splashScreen->close();
    settle();
    auto *board = qobject_cast<PcbPage *>(window->leftPage(1));
    ASSERT_TRUE(board);
    const QTransform before = board->graphicsView()->transform();
    const QWidget *column = window->funAreaPage(1)->findChild<QWidget *>(QStringLiteral("rightToolWidget"));
    ASSERT_TRUE(column && column->isVisible());
    const QPoint at = column->mapToGlobal(QPoint(column->width() / 2, column->height() - 30));
    ASSERT_TRUE(Display::xdotool(
        {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat", "30", "--delay", "20", "5",
            "click", "--repeat", "60", "--delay", "20", "4", "click", "--repeat", "30", "--delay", "20", "5"}));
    settle();
    EXPECT_EQ(board->graphicsView()->transform(), before);
}

// A bar kept where it was put comes inside the window when the window is restored from maximised and when it is
// made as small as it goes, clear of every control, even from a stored place beyond the screens.
TEST_F(MainWindowDisplay, AFreeBarStaysInsideTheRestoredAndTheLeastWindow)
{
    QSize normal;
    ASSERT_NO_FATAL_FAILURE(showBoardWithTheBarStoredBeyondTheScreens(normal));
    const auto inside = [this] { return QRect(window->mapToGlobal(QPoint()), window->size()).contains(barRect()); };
    ASSERT_TRUE(inside());
    window->showNormal();
    ASSERT_EVENTUALLY(window->windowState() == Qt::WindowNoState && window->size() == normal);
    settle();
    Display::screenshot(QStringLiteral("free-bar-restored"));
    EXPECT_EVENTUALLY(inside()) << barRect().x() << "," << barRect().y();
    EXPECT_EQ(coveredControls(), QStringList());
    ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
    Display::screenshot(QStringLiteral("free-bar-least"));
    EXPECT_EVENTUALLY(!g_hoveringToolBar->isVisible() || inside()) << barRect().x() << "," << barRect().y();
    EXPECT_EQ(coveredControls(), QStringList());
}

// At the window's least size the function area hidden by its chosen button and brought back by another narrows the
// board's pane without a change of the window's size: the bar follows the board, over no page.
TEST_F(MainWindowDisplay, AtTheLeastSizeTheBarFollowsTheBoardWhenTheFunctionAreaComesBack)
{
    ASSERT_NO_FATAL_FAILURE(showFirstBoardInMode(1));
    g_splashScreen->close();
    ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
    FunAreaPage *functions = window->funAreaPage(1);
    const QWidget *board = qobject_cast<PcbPage *>(window->leftPage(1))->graphicsView();
    const auto onBoard = [&] { return QRect(board->mapToGlobal(QPoint()), board->size()).contains(barRect()); };
    ASSERT_TRUE(showFunctionPage(functions, FunSchematic));
    settle();
    functions->button(FunSchematic)->click();
    settle();
    ASSERT_EVENTUALLY(g_hoveringToolBar->isVisible() && onBoard());
    Display::screenshot(QStringLiteral("least-size-bar-function-area-hidden"));
    ASSERT_TRUE(showFunctionPage(functions, FunPartSearch));
    settle();
    Display::screenshot(QStringLiteral("least-size-bar-function-area-back"));
    EXPECT_EVENTUALLY(onBoard()) << barRect().x() << "," << barRect().y() << " board "
                                 << board->mapToGlobal(QPoint()).x() << "+" << board->width();
    EXPECT_EQ(coveredControls().join(u'|').toStdString(), "");
}

// At the window's least size every action of the bar stays within reach: beside the board's narrowest pane the bar
// takes two rows over the board, covering no control, and its buttons act; with the function area filling the body,
// and over a document, the show modes and the AI button keep to the free end of the tab bar, over no page. Wide
// again, the bar has its one row back.
TEST_F(MainWindowDisplay, AtTheLeastSizeEveryButtonOfTheBarIsWithinReach)
{
    using Form = HoveringToolBarNew::Form;
    const auto button = [](const char *name) { return g_hoveringToolBar->findChild<QPushButton *>(name); };
    // A click in the middle of the button, through the X server as a user's.
    const auto click = [&](const char *name) {
        QPushButton *shown = button(name);
        const QPoint at = shown->mapToGlobal(shown->rect().center());
        return Display::xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    };
    const auto globalRect = [](const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const auto within = [&](const QRect &area) {
        for (const char *name :
            {"leftRotateBtn", "rightRotateBtn", "realBtn", "leftFullBtn", "rightFullBtn", "AIBtn"}) {
            if (!button(name)->isHidden() && !area.contains(globalRect(button(name))))
                return false;
        }
        return true;
    };
    const auto expectWithinReach = [&](Form form, const QRect &area, const char *where) {
        EXPECT_EVENTUALLY(g_hoveringToolBar->isVisible()) << where;
        EXPECT_EQ(g_hoveringToolBar->form(), form) << where;
        EXPECT_TRUE(within(area)) << where << ": " << barRect().x() << "," << barRect().y();
        EXPECT_EQ(coveredControls().join(u'|').toStdString(), "") << where;
    };

    ASSERT_NO_FATAL_FAILURE(showFirstBoardInMode(1));
    g_splashScreen->close();
    for (const int mode : {1, 0}) {
        g_funAreaShowMode = mode;
        CKolFunction::applyFunAreaShowMode();
        window->funAreaPage(1)->refreshFunAreaShowState();
        ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
        const QWidget *board = qobject_cast<PcbPage *>(window->leftPage(1))->graphicsView();
        ASSERT_LT(board->width(), g_hoveringToolBar->formSize(Form::OneRow).width()) << mode;
        Display::screenshot(QStringLiteral("least-size-bar-mode%1").arg(mode));
        expectWithinReach(Form::TwoRows, globalRect(board), mode == 1 ? "beside the function page" : "mode 0");
    }
    const QString code = g_currentBoardView->drawing()->code;
    ASSERT_TRUE(click("leftRotateBtn"));
    EXPECT_EVENTUALLY(g_pcbRotates.value(code).toInt() == 270);
    ASSERT_TRUE(click("rightRotateBtn"));
    EXPECT_EVENTUALLY(!g_pcbRotates.contains(code));

    ASSERT_TRUE(click("rightFullBtn"));
    ASSERT_EVENTUALLY(g_funAreaShowMode == 2);
    ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
    const auto tabBar = [&] { return globalRect(window->findChild<QWidget *>(QStringLiteral("tabBarScrollArea"))); };
    Display::screenshot(QStringLiteral("least-size-bar-mode2"));
    expectWithinReach(Form::ShowModesOnly, tabBar(), "function area full");
    ASSERT_TRUE(click("leftFullBtn"));
    EXPECT_EVENTUALLY(g_funAreaShowMode == 0);

    window->doTreeItemDoubleClicked(drawingNumber(FirstLayout), QString());
    ASSERT_EQ(window->currentTab(), 2);
    ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
    Display::screenshot(QStringLiteral("least-size-bar-document"));
    expectWithinReach(Form::ShowModesOnly, tabBar(), "document");
    ASSERT_TRUE(click("AIBtn"));
    EXPECT_EVENTUALLY(g_funAreaShowMode == 1);

    window->resize(1500, window->height());
    settle();
    expectWithinReach(Form::OneRow, tabBar(), "document, wide");
    window->tab(1)->click();
    ASSERT_EQ(window->currentTab(), 1);
    settle();
    expectWithinReach(Form::OneRow, globalRect(g_currentBoardView), "board, wide");
}

// At the window's least size, a vehicle board open, the zone buttons run below their column: it shows its bar
// without the pointer over it, and the wheel brings the last button wholly into view. The catalogue's buttons keep
// their whole captions.
TEST_F(MainWindowDisplay, AtTheLeastSizeEveryControlIsWholeOrReachable)
{
    useVehicleEdition();
    for (const int language : {1, 0}) {
        ASSERT_NO_FATAL_FAILURE(showBoardInLanguage(language, QStringLiteral("IDS_TSL_MODEL3_motherboard_PCB")));
        settle();
        window->resize(window->minimumSizeHint());
        ASSERT_EVENTUALLY(window->size() == window->minimumSizeHint());
        settle();
        Display::screenshot(QStringLiteral("least-size-%1").arg(language));
        for (const char *name : {"resetContentsBtn", "contentsQueryExplainBtn"}) {
            auto *button = window->findChild<QPushButton *>(QLatin1String(name));
            ASSERT_TRUE(button) << name;
            EXPECT_GE(button->width(), button->sizeHint().width()) << name << " " << language;
        }
        const struct
        {
            const char *area;
            const char *last;
        } rows[] = {{"btnScrollArea", "maintenanceManualBtn"}};
        for (const auto &row : rows) {
            auto *area = window->findChild<ScrollArea *>(QLatin1String(row.area));
            ASSERT_TRUE(area) << row.area;
            ASSERT_TRUE(area->overlay()) << row.area;
            EXPECT_TRUE(area->overlay()->isVisible()) << row.area << " " << language;
            auto *last = window->findChild<QWidget *>(QLatin1String(row.last));
            ASSERT_TRUE(last) << row.last;
            EXPECT_GE(area->viewport()->width(), 28) << "the zone buttons are not narrowed";
            // Wholly in the area's view along the row.
            const auto inView = [&] {
                const QRect placed(last->mapTo(area->viewport(), QPoint(0, 0)), last->size());
                const QRect view = area->viewport()->rect();
                return area->type() == ScrollArea::Horizontal
                    ? placed.left() >= view.left() && placed.right() <= view.right()
                    : placed.top() >= view.top() && placed.bottom() <= view.bottom();
            };
            QWidget *over = area->viewport();
            for (int step = 0; step < 40 && !inView(); ++step) {
                QWheelEvent wheel(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(over, &wheel);
                settle();
            }
            EXPECT_TRUE(inView()) << row.last << " " << language;
        }
    }
}

// At the window's least size, in either language, the board keeps its least width beside every function page,
// and each page keeps its area's least width: what the page needs beyond scrolls, with its bar shown, and no
// control sticks out of a parent that would not scroll it into view.
TEST_F(MainWindowDisplay, AtTheLeastSizeTheBoardAndEveryFunctionPageKeepTheirRoom)
{
    for (const int language : {1, 0}) {
        forgetCatalogue();
        useLanguage(language);
        ASSERT_NO_FATAL_FAILURE(showFirstBoardInMode(1));
        g_splashScreen->close();
        FunAreaPage *functions = window->funAreaPage(1);
        ASSERT_TRUE(functions);
        for (int index = 0; index < FunCustomisation; ++index) {
            if (!showFunctionPage(functions, index))
                continue;
            ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
            Display::screenshot(QStringLiteral("least-size-page%1-%2").arg(index).arg(language));
            const std::string where = "page " + std::to_string(index) + " language " + std::to_string(language);
            EXPECT_GE(g_bodyLeftWidget->width(), MainWidget::BoardPaneLeastWidth) << where;
            ScrollArea *area = functions->pageArea();
            EXPECT_GE(area->width(), FunAreaPage::PageLeastWidth) << where;
            QWidget *page = functions->pageStack()->currentWidget();
            const QSize least = page->minimumSizeHint().expandedTo(page->minimumSize());
            EXPECT_GE(functions->pageStack()->width(), std::min(least.width(), area->viewport()->width())) << where;
            EXPECT_EQ(area->horizontalScrollBar()->isVisible(), least.width() > area->viewport()->width()) << where;
            EXPECT_EQ(area->verticalScrollBar()->isVisible(), least.height() > area->viewport()->height()) << where;
            EXPECT_EQ(cutControls(page).join(u'|').toStdString(), "") << where;
            if (index == FunSchematic) {
                // The tool row runs past the page's end: its bar shows so, and the search field still holds a
                // net name whole beside its clear button.
                auto *row = page->findChild<ScrollArea *>(QStringLiteral("schematicToolBarScrollArea"));
                auto *field = page->findChild<QLineEdit *>(QStringLiteral("searchLineEdit"));
                ASSERT_TRUE(row && row->overlay() && field);
                EXPECT_TRUE(row->overlay()->isVisible() || row->overlay()->maximum() == 0) << where;
                EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(QStringLiteral("PP_VDD_MAIN")) + 24)
                    << where;
            }
            window->resize(1600, 900);
        }
        window.reset();
    }
    useLanguage(1);
}

// At the window's least size, a board open, in both editions and languages: every tab of the personal centre
// keeps its caption whole, and on every page no control sticks out of a parent that would not scroll it into view,
// nor lies over another; the rows that scroll show their bars. Neither a tab of the personal centre nor a function
// page beside the board changes the window's least size, which is no wider in English than in Chinese.
TEST_F(MainWindowDisplay, AtTheLeastSizeThePersonalCentreIsWholeOrScrollsAndNoPageWidensTheWindow)
{
    for (const bool vehicle : {false, true}) {
        if (vehicle)
            useVehicleEdition();
        QSize leastInChinese;
        for (const int language : {1, 0}) {
            ASSERT_NO_FATAL_FAILURE(
                showBoardInLanguage(language, vehicle ? QStringLiteral("IDS_TSL_MODEL3_motherboard_PCB") : FirstBoard));
            ASSERT_EQ(window->currentTab(), 1);
            const std::string edition
                = std::string(vehicle ? "vehicle" : "phone") + " language " + std::to_string(language);
            // Every function page beside the board asks the window for the same least size.
            FunAreaPage *functions = window->funAreaPage(1);
            ASSERT_TRUE(functions);
            g_funAreaShowMode = 1;
            CKolFunction::applyFunAreaShowMode();
            functions->refreshFunAreaShowState();
            QSize least;
            for (const bool narrowed : {false, true}) {
                for (int index = 0; index < FunCustomisation; ++index) {
                    if (!showFunctionPage(functions, index))
                        continue;
                    settle();
                    if (!least.isValid())
                        least = window->minimumSizeHint();
                    EXPECT_EQ(window->minimumSizeHint(), least) << edition << " page " << index;
                    if (narrowed) {
                        EXPECT_EQ(window->size(), least) << edition << " page " << index;
                    }
                }
                if (!narrowed) {
                    ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
                    ASSERT_EQ(window->size(), least) << edition;
                }
            }

            // Nor does English ask for more room than Chinese: the captions beside the board fit the least widths
            // of their columns in either.
            if (language == 1)
                leastInChinese = least;
            else
                EXPECT_LE(least.width(), leastInChinese.width()) << edition;

            window->tab(0)->click();
            ASSERT_EVENTUALLY(window->currentTab() == 0);
            settle();
            PersonalCenterPage *centre = window->personalCenter();
            for (const char *name : {"topScrollArea", "centerScrollArea"}) {
                auto *row = centre->findChild<ScrollArea *>(QLatin1String(name));
                ASSERT_TRUE(row && row->overlay()) << name;
                const bool overflows = row->widget()->minimumSizeHint().width() > row->viewport()->width();
                EXPECT_EQ(row->overlay()->isVisible(), overflows) << name << " " << edition;
            }
            QWidget *bar = centre->findChild<QWidget *>(QStringLiteral("tabBar"));
            for (QPushButton *tab : bar->findChildren<QPushButton *>()) {
                if (tab->isHidden())
                    continue;
                tab->click();
                settle();
                const std::string where = edition + " tab " + tab->objectName().toStdString();
                Display::screenshot(QStringLiteral("least-size-centre-%1-%2-%3")
                                        .arg(vehicle ? QStringLiteral("vehicle") : QStringLiteral("phone"))
                                        .arg(language)
                                        .arg(tab->objectName()));
                EXPECT_LE(window->minimumSizeHint().width(), least.width()) << where;
                EXPECT_LE(window->minimumSizeHint().height(), least.height()) << where;
                EXPECT_EQ(window->size(), least) << where;
                for (QPushButton *other : bar->findChildren<QPushButton *>()) {
                    if (other->isHidden())
                        continue;
                    EXPECT_GE(other->contentsRect().width(), other->fontMetrics().horizontalAdvance(other->text()))
                        << where << " " << other->objectName().toStdString();
                }
                auto *pages = centre->findChild<QStackedWidget *>(QStringLiteral("tabPagesStackedWidget"));
                QWidget *page = pages->currentWidget();
                EXPECT_EQ(cutControls(page).join(u'|').toStdString(), "") << where;
                EXPECT_EQ(overlappingControls(page).join(u'|').toStdString(), "") << where;
            }
            window.reset();
        }
    }
    useLanguage(1);
}

// The connections pane gives way while the pointer is over the catalogue panel and comes back as it leaves: at the
// window's least size, in both editions, neither changes the window's least size nor its size.
TEST_F(MainWindowDisplay, ThePointerOverTheCatalogueChangesNeitherTheLeastSizeNorTheSizeOfTheWindow)
{
    const auto pointAt = [](QWidget *widget) {
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        return Display::xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
    };
    for (const bool vehicle : {false, true}) {
        if (vehicle)
            useVehicleEdition();
        ASSERT_NO_FATAL_FAILURE(
            showBoardInLanguage(1, vehicle ? QStringLiteral("IDS_TSL_MODEL3_motherboard_PCB") : FirstBoard));
        const std::string edition = vehicle ? "vehicle" : "phone";
        g_funAreaShowMode = 1;
        CKolFunction::applyFunAreaShowMode();
        window->funAreaPage(1)->refreshFunAreaShowState();
        auto *catalogue = window->findChild<QWidget *>(QStringLiteral("pcbContentsWidget"));
        auto *connections = window->findChild<QWidget *>(QStringLiteral("joinStackedWidget"));
        ASSERT_TRUE(catalogue && connections);
        ASSERT_TRUE(pointAt(g_bodyLeftWidget));
        ASSERT_EVENTUALLY(connections->isVisible()) << edition;
        ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
        const QSize least = window->size();
        for (const bool over : {true, false, true}) {
            ASSERT_TRUE(pointAt(over ? catalogue : g_bodyLeftWidget));
            ASSERT_EVENTUALLY(connections->isVisible() != over) << edition << " over " << over;
            settle();
            EXPECT_EQ(window->minimumSizeHint(), least) << edition << " over " << over;
            EXPECT_EQ(window->size(), least) << edition << " over " << over;
        }
        window.reset();
    }
}

// Maximised, the top bar shows every item in its row. At the window's least width, a board open, in both editions
// and languages, each item is either whole in the row, clear of the window's own buttons, or an entry of the fold
// button's menu, with the item's caption and checked state, which acts as a click on the item does. The search box
// stays whole in the bar, and the fold button takes the keyboard too.
TEST_F(MainWindowDisplay, AtTheLeastWidthEveryTopBarItemIsInTheRowOrInItsFold)
{
    for (const bool vehicle : {false, true}) {
        if (vehicle)
            useVehicleEdition();
        for (const int language : {1, 0}) {
            ASSERT_NO_FATAL_FAILURE(
                showBoardInLanguage(language, vehicle ? QStringLiteral("IDS_TSL_MODEL3_motherboard_PCB") : FirstBoard));
            const std::string where
                = std::string(vehicle ? "vehicle" : "phone") + " language " + std::to_string(language);
            TopForm *top = window->topForm();
            window->showMaximized();
            ASSERT_EVENTUALLY(window->windowState() == Qt::WindowMaximized);
            settle();
            EXPECT_TRUE(top->moreItem()->isHidden()) << where;
            for (QAction *action : top->foldMenu()->actions()) {
                EXPECT_TRUE(top->menuItem(action->objectName())->isVisible())
                    << where << " " << action->objectName().toStdString();
                EXPECT_FALSE(action->isVisible()) << where;
            }

            window->showNormal();
            ASSERT_EVENTUALLY(window->windowState() == Qt::WindowNoState);
            ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
            Display::screenshot(QStringLiteral("least-width-top-bar-%1-%2").arg(vehicle).arg(language));
            const int number = drawingNumber(vehicle ? QStringLiteral("IDS_TSL_MODEL3_motherboard_PCB") : FirstBoard);
            DrawingInfo &drawing = CKolFunction::nodeInfos[size_t(number)];
            auto *catalogue = window->findChild<QWidget *>(QStringLiteral("leftWidget"));
            bool &notesHidden = vehicle ? g_hideFaultRemarkItemsCar : g_hideFaultRemarkItems;
            bool notesHiddenBefore = false;
            const bool flyLines = drawing.flyLinesShown;
            const auto transform = [] { return g_currentBoardView->transform().m11(); };
            int zoomBefore = 0;
            qreal transformBefore = 0;
            const struct
            {
                const char *item;
                std::function<bool()> done; // what the click did, read after it; none where it leaves no mark here
            } rows[] = {
                {"contentsMenuItem", [&] { return catalogue->isHidden(); }},
                {"labelMenultem", [&] { return notesHidden != notesHiddenBefore; }},
                {"notesMenuItem", {}},
                {"voltMenuItem", {}},
                {"resisMenuItem", {}},
                {"fullViewMenuItem", [&] { return drawing.zoomLevel == 0; }},
                {"mirrorMenuItem", [&] { return transform() * transformBefore < 0; }},
                {"zoomPlusMenuItem", [&] { return drawing.zoomLevel == zoomBefore + 1; }},
                {"zoomMinusMenuItem", [&] { return drawing.zoomLevel == zoomBefore - 1; }},
                {"flyLineMenuItem", [&] { return drawing.flyLinesShown != flyLines; }},
                {"dScreenMenuItem", {}},
                {"paintMenuItem", {}},
                {"setupMenuItem", {}},
            };
            ASSERT_EQ(std::size(rows), top->foldMenu()->actions().size());
            const QRect inWindow = window->rect();
            int folded = 0;
            for (const auto &row : rows) {
                const std::string what = where + " " + row.item;
                MenuItem *item = top->menuItem(QString::fromLatin1(row.item));
                ASSERT_TRUE(item) << what;
                QAction *entry = top->foldMenu()->findChild<QAction *>(QString::fromLatin1(row.item));
                ASSERT_TRUE(entry) << what;
                const QRect placed(item->mapTo(window.get(), QPoint(0, 0)), item->size());
                if (item->isVisible()) {
                    EXPECT_FALSE(entry->isVisible()) << what;
                    EXPECT_TRUE(inWindow.contains(placed)) << what;
                    EXPECT_FALSE(placed.intersects(windowButtons())) << what;
                    continue;
                }
                ++folded;
                EXPECT_TRUE(entry->isVisible()) << what;
                EXPECT_EQ(entry->text(), item->toolTip()) << what;
                EXPECT_FALSE(entry->text().isEmpty()) << what;
                QSignalSpy clicks(item, &QAbstractButton::clicked);
                const bool wasChecked = item->isChecked();
                zoomBefore = drawing.zoomLevel;
                transformBefore = transform();
                notesHiddenBefore = notesHidden;
                QTest::mouseClick(top->moreItem(), Qt::LeftButton);
                ASSERT_EVENTUALLY(top->foldMenu()->isVisible()) << what;
                EXPECT_FALSE(entry->icon().isNull()) << what;
                EXPECT_EQ(entry->isChecked(), wasChecked) << what;
                // The projection starts the resistance page's measuring, where the tab has made that page, which
                // asks for its meter; the settings item opens its dialog.
                const bool setup = std::string_view(row.item) == "setupMenuItem";
                const bool measures = std::string_view(row.item) == "notesMenuItem"
                    && window->funAreaPage(1)->madePage(FunResistanceAnalysis);
                ModalBoxAnswerer boxes;
                if (setup)
                    boxes.reject();
                if (measures)
                    boxes.accept();
                QTest::mouseClick(top->foldMenu(), Qt::LeftButton, {}, top->foldMenu()->actionGeometry(entry).center());
                ASSERT_EVENTUALLY(clicks.size() == 1) << what;
                EXPECT_FALSE(top->foldMenu()->isVisible()) << what;
                EXPECT_EQ(item->isChecked(), item->isCheckable() ? !wasChecked : false) << what;
                if (row.done) {
                    EXPECT_TRUE(row.done()) << what;
                }
                if (setup || measures) {
                    ASSERT_EVENTUALLY(boxes.boxes().size() == 1) << what;
                    EXPECT_EQ(boxes.boxes().first().className,
                        setup ? QStringLiteral("SettingsDialog") : QStringLiteral("MsgBox"))
                        << what;
                }
                settle();
            }
            EXPECT_GT(folded, 0) << where;
            for (const char *name :
                {"moreMenuItem", "searchClasscifyComboBox", "searchLineEdit", "showOrHideSearchListBtn", "searchBtn"}) {
                auto *control = top->findChild<QWidget *>(QLatin1String(name));
                ASSERT_TRUE(control) << name;
                EXPECT_TRUE(control->isVisible()) << where << " " << name;
                const QRect placed(control->mapTo(window.get(), QPoint(0, 0)), control->size());
                EXPECT_TRUE(inWindow.contains(placed)) << where << " " << name;
                EXPECT_FALSE(placed.intersects(windowButtons())) << where << " " << name;
            }
            EXPECT_GE(top->searchLineEdit()->width(), 60) << where;
            // The keyboard reaches the fold: Return on the focused fold button opens its menu (Space is the window's,
            // for the show mode), and the arrow keys and Return choose in it.
            EXPECT_TRUE(top->moreItem()->focusPolicy() & Qt::TabFocus) << where;
            ASSERT_TRUE(Display::activate(window.get()));
            top->moreItem()->setFocus(Qt::TabFocusReason);
            ASSERT_EVENTUALLY(top->moreItem()->hasFocus()) << where;
            QTest::keyClick(top->moreItem(), Qt::Key_Return);
            ASSERT_EVENTUALLY(top->foldMenu()->isVisible()) << where;
            QTest::keyClick(top->foldMenu(), Qt::Key_Down);
            ASSERT_TRUE(top->foldMenu()->activeAction()) << where;
            QSignalSpy chosen(top->menuItem(top->foldMenu()->activeAction()->objectName()), &QAbstractButton::clicked);
            Display::screenshot(QStringLiteral("least-width-top-bar-fold-%1-%2").arg(vehicle).arg(language));
            QTest::keyClick(top->foldMenu(), Qt::Key_Return);
            EXPECT_EVENTUALLY(chosen.size() == 1);
            window.reset();
        }
    }
    useLanguage(1);
}

// Narrowed step by step to its least width, on the personal centre and beside a board, the window's own buttons
// lie over no control of the top bar: the bar's row ends before them and scrolls.
TEST_F(MainWindowDisplay, TheWindowsOwnButtonsCoverNoControlOfTheTopBar)
{
    makeWindow();
    g_splashScreen->close();
    ASSERT_TRUE(Display::showAndWait(window.get()));
    for (const int tab : {0, 1}) {
        if (tab == 1)
            window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
        for (int width = 1600; width >= window->minimumSizeHint().width() - 50; width -= 50) {
            window->resize(std::max(width, window->minimumSizeHint().width()), 900);
            settle();
            EXPECT_EQ(controlsUnderWindowButtons().join(u'|').toStdString(), "")
                << "tab " << tab << " width " << window->width();
        }
        Display::screenshot(QStringLiteral("least-width-window-buttons-%1").arg(tab));
    }
}

// While the function area fills the body the board's pane is squeezed to nothing; shown again, the board is
// fitted to the pane as before instead of keeping a scale of 0 that no fit or zoom brings back.
TEST_F(MainWindowDisplay, TheBoardComesBackAfterTheFunctionAreaFilledTheBody)
{
    ASSERT_NO_FATAL_FAILURE(showFirstBoardInMode(0));
    QGraphicsView *view = qobject_cast<PcbPage *>(window->leftPage(1))->graphicsView();
    ASSERT_TRUE(spaceGives(1));
    settle();
    const double fitted = view->transform().m11();
    ASSERT_GT(fitted, 0);
    ASSERT_TRUE(spaceGives(2));
    ASSERT_TRUE(spaceGives(1));
    settle();
    EXPECT_DOUBLE_EQ(view->transform().m11(), fitted);
}

// A page that draws through OpenGL makes the window take a new native window: a maximised window stays maximised,
// its maximise button offers to restore it, and restored it takes its normal size again.
TEST_F(MainWindowDisplay, StaysMaximisedWhenItTakesANewNativeWindow)
{
    QSize normal;
    ASSERT_NO_FATAL_FAILURE(showMaximised(normal));
    StateChanges changes;
    window->installEventFilter(&changes);
    if (!takeANewNativeWindow())
        GTEST_SKIP() << "the window kept its native window: this display draws nothing through OpenGL";
    ASSERT_TRUE(Display::showAndWait(window.get()));
    // The desktop tells the new window's state after it shows, if it tells one.
    (void)QTest::qWaitFor([&] { return changes.count > 0; }, 3000);
    ASSERT_EVENTUALLY(window->windowState() == Qt::WindowMaximized);
    window->findChild<QAbstractButton *>(QStringLiteral("windowMaxBtn"))->click();
    EXPECT_EVENTUALLY(window->windowState() == Qt::WindowNoState);
    EXPECT_EVENTUALLY(window->size() == normal) << window->width() << " x " << window->height();
}

// In the normal state the window keeps its place when it takes a new native window, which the desktop would place
// as a window it has not seen.
TEST_F(MainWindowDisplay, KeepsItsPlaceWhenItTakesANewNativeWindow)
{
    makeWindow();
    g_splashScreen->close();
    const QPoint place = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(30, 20);
    window->resize(1300, 850);
    ASSERT_TRUE(Display::showAndWait(window.get()));
    // Moved as the user moves it, by the desktop: the program has asked for no place of its own.
    ASSERT_TRUE(Display::xdotool(
        {"windowmove", QString::number(window->winId()), QString::number(place.x()), QString::number(place.y())}));
    ASSERT_EVENTUALLY(window->pos() == place);
    if (!takeANewNativeWindow())
        GTEST_SKIP() << "the window kept its native window: this display draws nothing through OpenGL";
    ASSERT_TRUE(Display::showAndWait(window.get()));
    // Once the desktop has placed the new window, it is back where it was, and stays there.
    EXPECT_EVENTUALLY(window->pos() == place) << window->x() << "," << window->y();
    settle();
    EXPECT_EQ(window->pos(), place) << window->x() << "," << window->y();
    EXPECT_EQ(window->size(), QSize(1300, 850));
}

// Dragged by its top bar out of the maximised state, the window takes its normal size under the pointer.
TEST_F(MainWindowDisplay, DraggedOutOfTheMaximisedStateTheWindowTakesItsNormalSize)
{
    QSize normal;
    ASSERT_NO_FATAL_FAILURE(showMaximised(normal));
    // The top bar's free stretch between the logo and the menu.
    const QPoint from = window->mapToGlobal(QPoint(450, 30));
    ASSERT_TRUE(Display::xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
        "mousemove", QString::number(from.x() + 40), QString::number(from.y() + 30), "mousemove",
        QString::number(from.x() + 80), QString::number(from.y() + 60), "mouseup", "1"}));
    EXPECT_EVENTUALLY(window->windowState() == Qt::WindowNoState);
    EXPECT_EVENTUALLY(window->size() == normal) << window->width() << " x " << window->height();
    EXPECT_TRUE(window->geometry().contains(QCursor::pos()));
}

// Dropped at the top of the board, where nothing lies beneath, the bar keeps clear of a document's tool row when
// a document tab opens.
TEST_F(MainWindowDisplay, OverADocumentTheBarKeepsClearOfItsToolRow)
{
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showMaximisedWithALooseBar());
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    ASSERT_EVENTUALLY(g_hoveringToolBar->isVisible());
    settle();
    const QWidget *board = window->leftPage(1);
    dragBarTo(board->mapToGlobal(QPoint(board->width() / 2, 14)));
    ASSERT_FALSE(HasFatalFailure());
    window->doTreeItemDoubleClicked(drawingNumber(FirstLayout), QString());
    ASSERT_EQ(window->currentTab(), 2);
    settle();
    EXPECT_EVENTUALLY(coveredControls().isEmpty()) << coveredControls().join(u'|').toStdString();
}

// A manual's pages never lie under the bar, however a located hit scrolls them: the bar keeps off the document's
// view, maximised and at the least size, also when the user drags it over the pages.
TEST_F(MainWindowDisplay, AManualsPagesNeverLieUnderTheBar)
{
    useVehicleEdition();
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showMaximisedWithALooseBar());
    openTheFirstSampleManual();
    ASSERT_EQ(window->currentTab(), 1);
    auto *page = qobject_cast<DocumentPage *>(window->leftPage(1));
    ASSERT_TRUE(page);
    ASSERT_EVENTUALLY(g_hoveringToolBar->isVisible());
    const auto pages = [&] {
        const QWidget *view = page->documentView()->viewport();
        return QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
    };
    page->pdfSearchTextSlots(QStringLiteral("X050"), true);
    ASSERT_EVENTUALLY(page->documentView()->hasLocated());
    settle();
    Display::screenshot(QStringLiteral("manual-located"));
    EXPECT_FALSE(barRect().intersects(pages())) << barRect().x() << "," << barRect().y();
    EXPECT_EQ(coveredControls().join(u'|').toStdString(), "");

    // Dropped over the pages, it goes back to the tab bar.
    QSignalSpy dropped(g_hoveringToolBar, &HoveringToolBarNew::dragged);
    const QWidget *by = g_hoveringToolBar->findChild<QWidget *>(QStringLiteral("leftFullBtn"));
    const QPoint from = by->mapToGlobal(by->rect().center());
    const QPoint to = pages().center();
    ASSERT_TRUE(Display::xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
        "mousemove", QString::number(from.x() - 30), QString::number(from.y() + 20), "mousemove",
        QString::number(to.x()), QString::number(to.y()), "mouseup", "1"}));
    ASSERT_EVENTUALLY(dropped.count() == 1);
    settle();
    EXPECT_FALSE(barRect().intersects(pages())) << "dropped: " << barRect().x() << "," << barRect().y();

    window->showNormal();
    ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
    page->pdfSearchTextSlots(QStringLiteral("CAN-H"), true);
    settle();
    Display::screenshot(QStringLiteral("manual-located-least"));
    EXPECT_TRUE(g_hoveringToolBar->isVisible());
    EXPECT_FALSE(barRect().intersects(pages())) << "least: " << barRect().x() << "," << barRect().y();
    EXPECT_EQ(coveredControls().join(u'|').toStdString(), "");
}

// At the least size, with the bar beside the tabs, the chosen document tab stands whole in the tabs' room, its close
// button clear of the bar.
TEST_F(MainWindowDisplay, AtTheLeastSizeTheChosenTabStandsWholeBesideTheBar)
{
    makeWindow();
    g_fixFloatToolBar = 0;
    g_splashScreen->close();
    ASSERT_TRUE(Display::showAndWait(window.get()));
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    window->doTreeItemDoubleClicked(drawingNumber(FirstLayout), QString());
    ASSERT_EQ(window->currentTab(), 2);
    ASSERT_NO_FATAL_FAILURE(narrowToLeastSize());
    auto *area = window->findChild<ScrollArea *>(QStringLiteral("tabBarScrollArea"));
    ASSERT_TRUE(area);
    const QWidget *chosen = window->tab(2);
    ASSERT_TRUE(chosen);
    const auto global = [](const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    EXPECT_EVENTUALLY(global(area->viewport()).contains(global(chosen)))
        << "tab " << global(chosen).x() << "-" << global(chosen).right() << ", room to "
        << global(area->viewport()).right();
    if (g_hoveringToolBar->isVisible()) {
        EXPECT_FALSE(barRect().intersects(global(chosen)));
    }
    Display::screenshot(QStringLiteral("least-size-chosen-tab"));

    // The personal centre shows no bar: the tabs have the whole row, and take the bar's place back beside a
    // document.
    for (const int number : {0, 2, 0}) {
        window->tab(number)->click();
        ASSERT_EVENTUALLY(window->currentTab() == number);
        settle();
        EXPECT_EQ(g_hoveringToolBar->isVisible(), number != 0) << number;
        if (number == 0) {
            EXPECT_EQ(area->viewport()->width(), area->contentsRect().width()) << "tab " << number;
        } else {
            EXPECT_FALSE(barRect().intersects(global(area->viewport()))) << "tab " << number;
        }
    }
}

// The catalogue scrolls sideways only where one of its texts runs past its view: maximised, in either language, with
// every branch open, alone and beside a board.
TEST_F(MainWindowDisplay, TheCatalogueScrollsSidewaysOnlyForATextPastItsView)
{
    for (const int language : {0, 1}) {
        forgetCatalogue();
        useLanguage(language);
        QSize normal;
        ASSERT_NO_FATAL_FAILURE(showMaximised(normal));
        QTreeWidget *tree = window->contentsTree();
        const auto check = [&](const char *step) {
            tree->expandAll();
            settle();
            // Where the widest text ends: its row's start, the icon and the text.
            int widest = 0;
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                const QRect row = tree->visualItemRect(*it);
                widest = std::max(widest,
                    row.left() + tree->iconSize().width() + tree->fontMetrics().horizontalAdvance((*it)->text(0)));
            }
            ASSERT_GT(widest, 0) << step;
            if (tree->horizontalScrollBar()->isVisible()) {
                EXPECT_GT(widest, tree->viewport()->width()) << step << ", language " << language;
            }
            Display::screenshot(QStringLiteral("catalogue-%1-%2").arg(language).arg(QLatin1String(step)));
        };
        check("alone");
        window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
        settle();
        check("board");
    }
}
