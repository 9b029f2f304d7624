#include "core/WindowState.h"

QWidget *g_bodyLeftWidget = nullptr;
QWidget *g_bodyRightWidget = nullptr;
QWidget *g_contentsTree = nullptr;
QString g_currentFunAreaPageName;
int g_funAreaShowMode = 0;
int g_funAreaLastShowMode = 0;
int g_contentsMode = 0;
