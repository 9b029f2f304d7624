#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

// Drives the real Duru program from outside, as a user at the X server would: it runs a copy of the program in
// a folder of the test's own, finds its windows through the window manager and sends real input with xdotool.
namespace DuruDriver {

struct Window
{
    QString id;
    QRect geometry;
};

// Starts Duru from the folder (copying the program there first) with its one argument, or none.
std::unique_ptr<QProcess> start(const QString &folder, const QStringList &arguments = {});
// Ends it as the user does not: a kill that leaves no chance to save anything.
void kill(QProcess &process);
bool waitForExit(QProcess &process, int timeoutMs = 30000);

// Duru's visible windows.
QList<Window> windows();
// Waits for a visible Duru window of that size (any position), or for none to be left.
std::optional<Window> waitForWindow(QSize size, int timeoutMs = 20000);
bool waitUntilGone(QSize size, int timeoutMs = 20000);
// Waits for a visible window with that title, a dialog or a message box, and gives it the focus unless told not
// to.
bool waitForTitle(const QString &title, int timeoutMs = 20000, bool activate = true);
// The title of the window that has the focus.
QString activeTitle();

bool xdotool(const QStringList &arguments);
bool click(QPoint at, int button = 1);
bool drag(QList<QPoint> path, int button = 1);
// Key names as xdotool has them, one after another when separated by spaces.
bool keys(const QString &keys);
bool type(const QString &text);

// The screen as the X server shows it now.
QImage screen();
// Whether any pixel of the area has a colour within tolerance of the given one.
bool hasColor(const QImage &image, const QRect &area, QColor color, int tolerance = 40);
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 20000);

// Where a button of one of Duru's bars is, from a copy of the bar laid out at the size it has on the screen.
QPoint centreOf(QWidget &bar, QSize size, const char *objectName);

} // namespace DuruDriver
