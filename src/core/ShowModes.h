#pragma once

#include <QPointer>
#include <QWidget>

// The function area's show mode (g_funAreaShowMode: 0 only the button column, 1 side by side, 2 function area
// only) moves by these requests, whoever makes them: the main window's Space key, the function area's hide
// button and its function buttons, and the two full-mode buttons of the floating tool bar.
enum class ShowModeRequest {
    SpaceKey, // 0 or 2 to 1; from 1 to the full mode not last gone to
    HideButton, // 0 to 1; 1 or 2 to 0
    FunctionChosen, // any mode to 1
    FunctionDismissed, // the chosen function clicked again: 0
    BoardFull, // 0 to 1; 1 or 2 to 0
    FunctionFull, // 0 or 1 to 2; 2 to 1
};

// The function area of the selected drawing tab; null on the personal centre's tab. The main window sets it.
// Its class is the shell's, so other folders reach it through its slots: refreshFunAreaShowState (no
// arguments) and the function buttons' slots.
extern QPointer<QWidget> g_currentFunAreaPage;

namespace CKolFunction {

// The next mode for a request; lastMode is the full mode (0 or 2) that the mode last went to.
void nextFunAreaShowMode(ShowModeRequest request, int &mode, int &lastMode);

// Moves the program-wide mode, lays out the two body panes for it and refreshes the current function area.
void changeFunAreaShowMode(ShowModeRequest request);

} // namespace CKolFunction
