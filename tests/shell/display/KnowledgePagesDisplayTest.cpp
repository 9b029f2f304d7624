#include "ShellDisplay.h"
#include "support/TestEnvironment.h"

#include "core/AppIdentity.h"
#include "core/Preferences.h"
#include "core/ShowModes.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "widgets/FunArea.h"
#include "widgets/buttons/PushButton.h"

#include <QHash>
#include <QImage>
#include <QSettings>
#include <QTest>

#include <algorithm>

namespace {

// The repair-knowledge pages in the main window's function area, in the window's theme.
class KnowledgePagesDisplay : public ShellDisplay
{ };

// The lightness of the colour that most of the widget shows in its window: the ground its texts stand on.
int groundLightness(QWidget *window, const QWidget *widget)
{
    const QImage picture = window->grab(QRect(widget->mapTo(window, QPoint()), widget->size()))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? 0 : QColor(most.key()).lightness();
}

} // namespace

TEST_F(KnowledgePagesDisplay, EveryPageInBothThemes)
{
    const struct
    {
        int index;
        const char *name;
    } pages[] = {{FunFaultLocation, "fault-location"}, {FunCrashAnalysis, "crash-analysis"},
        {FunPartSearch, "part-search"}, {FunHardDiskSearch, "storage-chip-search"},
        {FunFullWordBank, "flash-data-bank"}, {FunAIQuestions, "ai-questions"},
        {FunFunctionAnnotations, "function-annotations"}, {FunSignalDetection, "signal-detection"}};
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
            // The page stands on the theme's own ground, dark or light, where its texts read.
            const int ground = groundLightness(window.get(), functions->pageStack());
            EXPECT_EQ(ground < 128, dark) << page.name << " ground lightness " << ground;
        }
        window.reset();
    }
}
