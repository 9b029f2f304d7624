#include "ShellDisplay.h"
#include "support/TestEnvironment.h"

#include "core/AppIdentity.h"
#include "core/Preferences.h"
#include "core/ShowModes.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "widgets/FunArea.h"
#include "widgets/buttons/PushButton.h"

#include <QSettings>
#include <QTest>

namespace {

// The repair-knowledge pages in the main window's function area, in the window's theme.
class KnowledgePagesDisplay : public ShellDisplay
{ };

} // namespace

TEST_F(KnowledgePagesDisplay, EveryPageInBothThemes)
{
    const struct
    {
        int index;
        const char *name;
    } pages[]
        = {{FunFaultLocation, "fault-location"}, {FunCrashAnalysis, "crash-analysis"}, {FunPartSearch, "part-search"},
            {FunHardDiskSearch, "storage-chip-search"}, {FunFullWordBank, "flash-data-bank"},
            {FunAIQuestions, "ai-questions"}, {FunFunctionAnnotations, "function-annotations"}};
    for (const bool dark : {true, false}) {
        // The window reads the theme from the settings; a first start of a version would choose the light one.
        QSettings store;
        store.setValue(QStringLiteral("darkColor"), dark);
        store.setValue(QStringLiteral("klvdrawingVer"), g_appVer);
        makeWindow();
        ASSERT_EQ(g_darkTheme, dark);
        window->resize(1500, 860);
        ASSERT_TRUE(Display::showAndWait(window.get()));
        window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
        FunAreaPage *functions = window->funAreaPage(1);
        ASSERT_TRUE(functions);
        for (const auto &page : pages) {
            functions->button(page.index)->click();
            QTest::qWait(300);
            Display::screenshot(QString::fromLatin1(page.name) + (dark ? "-dark" : "-light"), window.get());
        }
        window.reset();
    }
}
