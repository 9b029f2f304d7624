#pragma once

class QWidget;

namespace CKolFunction {

// Fills the program-wide state before the main window builds its interface: the splash window, the board
// fonts, the values of the edition, the data folder, the settings read at start, the colours and the built-in
// tables. The main window calls it once, first thing, with itself: it becomes the parent of the floating tool
// bar. The lists it fills are appended to, so a second call would double them.
void initGlobalData(QWidget *mainWindow);

} // namespace CKolFunction
