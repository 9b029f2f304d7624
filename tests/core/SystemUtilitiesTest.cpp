#include "core/SystemUtilities.h"

#include "core/AppIdentity.h"
#include "core/WindowState.h"

#include "support/DebugOutput.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

TEST(PlatformName, IsTheApplicationNameWithoutSpacesAndTheServersPlatformText)
{
    const QString original = QCoreApplication::applicationName();
    for (const auto &[appName, platformName] :
        {std::pair {"KLV Drawing", "KLVDrawing(Windows)"}, std::pair {"KLV CAR", "KLVCAR(Windows)"}}) {
        QCoreApplication::setApplicationName(appName);
        DebugOutput output;
        CKolFunction::initPlatformName();
        EXPECT_EQ(g_platformName, platformName);
        EXPECT_EQ(
            output.lines(), (QStringList {QString("图纸名称: ") + appName, QString("平台名称: ") + platformName}));
    }
    QCoreApplication::setApplicationName(original);
}

TEST(FunAreaShowMode, SizesTheTwoBodyPanes)
{
    QWidget window;
    auto *board = new QWidget(&window);
    auto *functions = new QWidget(&window);
    window.show();
    g_bodyLeftWidget = board;
    g_bodyRightWidget = functions;

    struct Case
    {
        int mode;
        bool boardShown;
        int minimum;
        int maximum;
    };
    // Each row starts from the state that the row before left; an unknown mode leaves it as it is.
    const Case cases[] = {{0, true, 60, 60}, {2, false, 0, QWIDGETSIZE_MAX}, {7, false, 0, QWIDGETSIZE_MAX},
        {1, true, 0, QWIDGETSIZE_MAX}, {0, true, 60, 60}, {-1, true, 60, 60}};
    for (const Case &c : cases) {
        g_funAreaShowMode = c.mode;
        CKolFunction::applyFunAreaShowMode();
        EXPECT_EQ(board->isVisible(), c.boardShown) << c.mode;
        EXPECT_EQ(functions->minimumWidth(), c.minimum) << c.mode;
        EXPECT_EQ(functions->maximumWidth(), c.maximum) << c.mode;
    }
    g_bodyLeftWidget = g_bodyRightWidget = nullptr;
    g_funAreaShowMode = 1;
    CKolFunction::applyFunAreaShowMode(); // before the main window exists: nothing to lay out
}
