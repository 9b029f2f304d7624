#pragma once

#include <QString>

class QWidget;

// What the main window shares with the rest of the program. The pointers are set once by the
// main window and stay valid while it lives; they do not own.

extern QWidget *g_bodyLeftWidget; // the board pane
extern QWidget *g_bodyRightWidget; // the function-area pane
extern QWidget *g_contentsTree;

// The object name of the function page last chosen on the selected tab. The GUI thread writes it through
// setCurrentFunAreaPageName, which keeps a copy for threads that poll it (currentFunAreaPageName).
extern QString g_currentFunAreaPageName;
void setCurrentFunAreaPageName(const QString &name);
QString currentFunAreaPageName();

// Layout of board and function area: 0 only the button column, 1 side by side, 2 function area only.
extern int g_funAreaShowMode;
extern int g_funAreaLastShowMode;

// The catalogue category shown: 0 at start in the phone edition, 1 in the vehicle edition;
// the category buttons set 1, 2 or 4.
extern int g_contentsMode;
