#include "../toolbar/ToolBarBoard.h"
#include "support/DisplayTest.h"

#include "boardview/items/BoardLook.h"
#include "platform/gui/Compositing.h"
#include "shell/toolbar/HoveringToolBarNew.h"

#include <QHBoxLayout>
#include <QOpenGLWidget>
#include <QTest>

namespace {

class ToolBarDisplay : public DisplayTest
{ };

} // namespace

TEST_F(ToolBarDisplay, FloatsOverTheBoardInBothThemesAndIsDraggedByAButton)
{
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        g_fixFloatToolBar = 0;
        QWidget window;
        window.resize(900, 600);
        window.move(0, 0);
        auto *row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        const auto view = openBoard(addSampleDrawing(QStringLiteral("0899100%1").arg(dark)));
        view->drawing()->photo = QImage(4, 4, QImage::Format_RGB32);
        view->drawing()->photoAlt = view->drawing()->photo;
        row->addWidget(view.get());
        ASSERT_TRUE(showAndWait(&window));
        HoveringToolBarNew bar(&window);
        bar.move(window.mapToGlobal(QPoint(250, 40)));
        ASSERT_TRUE(showAndWait(&bar));
        screenshot(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        // The test display composites nothing: below the rotate buttons, the bar shows the board's background,
        // not the black of a see-through pixel.
        ASSERT_FALSE(Platform::desktopComposites());
        const QImage drawn = bar.grab().toImage();
        EXPECT_EQ(drawn.pixelColor(4, drawn.height() - 1), BoardLook::color(1));

        // Press on the photo button, drag, release: the bar follows the mouse and the photo stays as it was.
        const QPoint from = bar.mapToGlobal(QPoint(170, 12));
        const QPoint to = from + QPoint(120, 80);
        const QPoint start = bar.pos();
        ASSERT_TRUE(xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
            "mousemove", QString::number(from.x() + 30), QString::number(from.y() + 20), "mousemove",
            QString::number(to.x()), QString::number(to.y()), "mouseup", "1"}));
        EXPECT_EVENTUALLY(bar.pos() == start + QPoint(120, 80));
        EXPECT_EVENTUALLY(g_floatToolBarPos == bar.pos());
        EXPECT_FALSE(view->drawing()->photoOverlay);
        g_currentBoardView = nullptr;
    }
}

// A page that draws through OpenGL makes the main window take a new native window the first time it is shown, as
// the web pages do; the bar still floats above the window and is dragged, also once the window is raised.
TEST_F(ToolBarDisplay, StaysAboveTheWindowWhenTheWindowTakesANewNativeWindow)
{
    g_fixFloatToolBar = 0;
    QWidget window;
    window.resize(900, 600);
    window.move(0, 0);
    auto *row = new QHBoxLayout(&window);
    ASSERT_TRUE(showAndWait(&window));
    HoveringToolBarNew bar(&window);
    bar.move(window.mapToGlobal(QPoint(250, 40)));
    ASSERT_TRUE(showAndWait(&bar));
    const WId before = window.winId();
    row->addWidget(new QOpenGLWidget);
    if (!QTest::qWaitFor([&] { return window.internalWinId() && window.internalWinId() != before; }, 3000))
        GTEST_SKIP() << "the window kept its native window: this display draws nothing through OpenGL";
    ASSERT_TRUE(showAndWait(&window));
    ASSERT_TRUE(activate(&window));
    EXPECT_EVENTUALLY(bar.windowHandle()->transientParent() == window.windowHandle());

    const QPoint from = bar.mapToGlobal(QPoint(170, 12));
    const QPoint start = bar.pos();
    ASSERT_TRUE(xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
        "mousemove", QString::number(from.x() + 30), QString::number(from.y() + 20), "mousemove",
        QString::number(from.x() + 120), QString::number(from.y() + 80), "mouseup", "1"}));
    EXPECT_EVENTUALLY(bar.pos() == start + QPoint(120, 80));
}
