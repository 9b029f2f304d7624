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
    QWidget unshown;
    EXPECT_FALSE(Platform::placeOnDisplay(unshown.windowHandle())) << "no window on the display yet";

    QWidget bar;
    bar.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    bar.setGeometry(321, 45, 200, 30);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Platform::placeOnDisplay(bar.windowHandle()) == QPoint(321, 45); }));
    bar.move(500, 60);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Platform::placeOnDisplay(bar.windowHandle()) == QPoint(500, 60); }));
}
