/*
 * Compares what the display server and the window manager say of a window with what was asked for.
 * Their answers come some time after the call, so most checks repeat the question until it fits.
 */
#include "platform/gui/DisplaySync.h"

#include "support/DisplayTest.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

class DisplaySync : public DisplayTest
{ };

} // namespace

TEST_F(DisplaySync, APlaceOnTheDisplayIsWhereTheServerHasTheWindow)
{
    // A widget that was never shown has no window handle yet, so this passes null.
    QWidget unshown;
    EXPECT_FALSE(Platform::placeOnDisplay(unshown.windowHandle())) << "no window on the display yet";

    QWidget bar;
    // Without a frame, no title bar can shift the window from the place asked for.
    bar.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    bar.setGeometry(321, 45, 200, 30);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Platform::placeOnDisplay(bar.windowHandle()) == QPoint(321, 45); }));
    bar.move(500, 60);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Platform::placeOnDisplay(bar.windowHandle()) == QPoint(500, 60); }));
}

TEST_F(DisplaySync, TheWaitForAHiddenWindowEndsOnceTheWindowManagerHasLetItGo)
{
    QWidget unshown;
    EXPECT_TRUE(Platform::waitUntilWithdrawn(unshown.windowHandle())) << "nothing to let go";

    QWidget window;
    window.setGeometry(200, 150, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The window manager marks the window as its own a little after the window is shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Platform::waitUntilWithdrawn(window.windowHandle(), 0); }))
        << "managed while shown";
    window.hide();
    EXPECT_TRUE(Platform::waitUntilWithdrawn(window.windowHandle()));
}
