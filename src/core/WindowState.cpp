#include "core/WindowState.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex pageNameGuard;
QString guardedPageName;
} // namespace

QWidget *g_bodyLeftWidget = nullptr;
QWidget *g_bodyRightWidget = nullptr;
QWidget *g_contentsTree = nullptr;
QString g_currentFunAreaPageName;
int g_funAreaShowMode = 0;
int g_funAreaLastShowMode = 0;
int g_contentsMode = 0;

void setCurrentFunAreaPageName(const QString &name)
{
    g_currentFunAreaPageName = name;
    const QMutexLocker lock(&pageNameGuard);
    guardedPageName = name;
}

QString currentFunAreaPageName()
{
    const QMutexLocker lock(&pageNameGuard);
    return guardedPageName;
}
