#include "core/SystemUtilities.h"

#include "core/AppIdentity.h"
#include "core/WindowState.h"

#include <QCoreApplication>
#include <QDebug>
#include <QWidget>

namespace CKolFunction {

namespace {

// The function area collapsed to its column of buttons.
constexpr int ButtonColumnWidth = 60;

} // namespace

void initPlatformName()
{
    const QString appName = QCoreApplication::applicationName();
    g_platformName = appName + QStringLiteral("(Windows)");
    g_platformName.remove(QLatin1Char(' '));
    qDebug().noquote() << QStringLiteral("图纸名称:") << appName;
    qDebug().noquote() << QStringLiteral("平台名称:") << g_platformName;
}

void applyFunAreaShowMode()
{
    if (g_funAreaShowMode < 0 || g_funAreaShowMode > 2)
        return;
    if (g_bodyLeftWidget)
        g_bodyLeftWidget->setVisible(g_funAreaShowMode != 2);
    if (g_bodyRightWidget) {
        const bool collapsed = g_funAreaShowMode == 0;
        g_bodyRightWidget->setMinimumWidth(collapsed ? ButtonColumnWidth : 0);
        g_bodyRightWidget->setMaximumWidth(collapsed ? ButtonColumnWidth : QWIDGETSIZE_MAX);
    }
}

} // namespace CKolFunction
