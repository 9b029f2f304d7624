#include "ShellDisplay.h"
#include "support/Eventually.h"

#include "boardview/pages/PcbPage.h"
#include "boardview/view/InteractiveView.h"
#include "core/ShowModes.h"
#include "core/WindowState.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "widgets/SearchBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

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
        return QTest::qWaitFor([&] { return g_funAreaShowMode == mode; }, 2000) && before != mode;
    }
};

} // namespace

TEST_F(MainWindowDisplay, SpaceSwitchesTheShowModeWhereverTheFocusIsButInAFieldThatTakesText)
{
    makeWindow();
    g_funAreaShowMode = 1;
    g_funAreaLastShowMode = 0;
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    ASSERT_TRUE(Display::showAndWait(window.get()));
    ASSERT_TRUE(Display::activate(window.get()));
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
