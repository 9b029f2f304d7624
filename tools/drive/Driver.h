#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// Works the main program's windows from outside, through the X server of DISPLAY, with real pointer and keys:
// xdotool moves and clicks, ImageMagick's import takes the screen. The places are those of the main window
// shown maximised on the 1920 x 1080 screen of the virtual display.
namespace Driver {

bool xdotool(const QStringList &arguments, int timeoutMs = 15000);
bool click(QPoint at, int count = 1);
bool typeText(const QString &text);
bool pressKeys(const QString &keys);
// Moves the pointer where it changes nothing.
bool parkPointer();

// Waits until a visible window of the program whose window class is that name exists; its X id, or empty.
QString waitForWindow(const QString &title, int timeoutMs);
bool windowExists(const QString &title);

// The place and size of a window on the screen, and its name; empty when the window is gone.
QRect windowGeometry(const QString &window);
QString windowName(const QString &window);

QImage grabScreen();
bool saveScreen(const QString &path);
// Whether two pictures of the screen differ inside the rectangle.
bool differs(const QImage &before, const QImage &after, const QRect &area);

// Polls until the condition holds; false when the time runs out first.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);
// Waits until the screen, or the area of it when one is given, no longer changes, so that a picture shows what
// is done, not what is drawn.
bool waitUntilStill(int timeoutMs, const QRect &area = {});

// Finds the first sample board by its code in the catalogue search and double-clicks it, as a user asks for it.
bool askForFirstBoard(bool vehicle, QString *error);
// Opens the first sample board as a user would: its board code into the catalogue's search, a double click on
// the hit, then the schematic button of its function area. opened says whether the board has opened.
bool openFirstBoard(bool vehicle, const std::function<bool()> &opened, QString *error);

// Places in the maximised main window.
namespace Places {
inline constexpr QPoint CatalogueSearch {110, 142};
inline constexpr QPoint WindowClose {1888, 13};
// Row n (from 0) of the catalogue column's tree, shown in place of the catalogue while a search is typed.
QPoint treeRow(int row);
// The function area's button in a place of its column, counted from the top among the buttons shown.
QPoint functionButton(int place);
// The tabs of the drawing tab bar as the screen shows them, from the personal centre on.
QList<QRect> tabs(const QImage &screen);
// The close button of a tab found there.
QPoint tabCloseButton(const QRect &tab);
inline constexpr QRect BoardPane {340, 120, 1100, 900};
// The function area beside the board, as it opens at first.
inline constexpr QRect FunctionArea {1475, 150, 360, 900};
inline constexpr QRect ConnectionsPanel {20, 690, 290, 360};
inline constexpr QPoint TopBarZoomIn {834, 35};
inline constexpr QPoint TopBarSettings {1070, 38};
} // namespace Places

} // namespace Driver
