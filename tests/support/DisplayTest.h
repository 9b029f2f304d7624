#pragma once

#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string>

#include <gtest/gtest.h>

class QWidget;

// The fixture of tests that need the X display and its window manager (DISPLAY test executables). Without a
// display every such test is skipped with a message.
class DisplayTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // Shows the window and waits until the display has exposed it.
    static bool showAndWait(QWidget *window, int timeoutMs = 10000);
    // Narrows the shown window to the least width its layout allows, as a narrow pane would, and waits for it.
    static bool narrowToLeastWidth(QWidget *window, int timeoutMs = 10000);

    // The rules of the main window's style sheet that reach the widgets of a function page (fonts and padding),
    // for a window that hosts a page as the main window does.
    static QString mainWindowPageRules();

    // Where the window's shown buttons and drop-downs stand, by object name (a nameless one by its class and
    // order), and the least width the window's layout allows, under "least width": what a user's pointer finds
    // where it was, or not.
    static QMap<QString, QRect> controlPlaces(QWidget *window);
    // The places once they no longer change: buttons that widen to their texts do so as they are painted.
    static QMap<QString, QRect> settledPlaces(QWidget *window);
    // What moved or changed size between the two, one line each; empty when nothing did.
    static std::string movedControls(const QMap<QString, QRect> &before, const QMap<QString, QRect> &after);

    // Saves a picture of the window, or of the whole screen when window is null, as "<test>-<name>.png" in the
    // folder that KLV_SCREENSHOT_DIR names. Returns the file's path; empty when no folder is named or the
    // picture could not be saved.
    static QString screenshot(const QString &name, QWidget *window = nullptr);

    // How a widget shows inside its window: the lightness of its ground (just inside its top right corner) and
    // how far the farthest pixel of its inside differs from it; text that shows differs by far more than 100.
    struct Contrast
    {
        int ground = 0;
        int farthest = 0;
    };
    static Contrast contrast(QWidget *window, QWidget *widget);

    // Real input through the X server, for what only the window manager and the server deliver: activation,
    // focus, keys and the keyboard's lock state. Each returns whether xdotool succeeded.
    static bool xdotool(const QStringList &arguments, int timeoutMs = 10000);
    static bool activate(QWidget *window);
    static bool typeText(const QString &text);
    static bool pressKeys(const QString &keys);
};
