/*
 * Drags and types at real on-screen windows with xdotool and checks that they resize, move or warn
 * as expected. dragThrough turns screen points into one xdotool command line, and the tests take
 * those points from the window's current geometry, so a later drag starts from the result of the
 * one before. Input arrives asynchronously, so a test first waits with ASSERT_EVENTUALLY for the
 * change and only then compares what must have stayed put.
 */
#include "support/DisplayTest.h"
#include "support/Eventually.h"

#include "widgets/LineEdits.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/dialogs/MyBorderContainer.h"
#include "widgets/labels/Label.h"

#include "platform/gui/CapsLock.h"

#include <QLabel>
#include <QTest>
#include <QToolTip>

namespace {

// A frameless top-level window as the main window is: its strips follow its size.
struct FramelessWindow : QWidget
{
    MyBorderContainer *borders;

    FramelessWindow() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setStyleSheet("background:#23252c;");
        setGeometry(200, 150, 600, 400);
        borders = new MyBorderContainer(this, 300, 400, 5);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        // Qt holds back the resize event of a hidden widget until it is shown, so the
        // constructor's setGeometry does not lead here before borders is set.
        borders->resizeBorders();
        QWidget::resizeEvent(event);
    }
};

// With --sync xdotool waits until the pointer has really moved, so a following press or release
// happens at this point.
QStringList at(QPoint point)
{
    return {"mousemove", "--sync", QString::number(point.x()), QString::number(point.y())};
}

// Presses the left button at one screen point, moves to the next ones and releases at the last.
QStringList dragThrough(const QList<QPoint> &points)
{
    // The list must not be empty. Points p and q give "mousemove p, mousedown 1, mousemove q,
    // mouseup 1"; a single point gives a plain click.
    QStringList arguments = at(points.first()) + QStringList {"mousedown", "1"};
    for (qsizetype i = 1; i < points.size(); ++i)
        arguments += at(points[i]);
    return arguments + QStringList {"mouseup", "1"};
}

struct ReleaseCounter : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::MouseButtonRelease;
        // False lets the release go on to the watched button, which behaves as it would without
        // the counter.
        return false;
    }
};

class FramelessWindows : public DisplayTest
{ };

} // namespace

TEST_F(FramelessWindows, EdgesAndCornersResizeUnderTheWindowManager)
{
    FramelessWindow window;
    ASSERT_TRUE(showAndWait(&window));
    const QRect start = window.geometry();
    // QRect::right() is x + width - 1: a window at x 200, 600 wide, ends at 799 and is pressed at
    // 797, just inside its edge.
    const QPoint rightEdge(start.right() - 2, start.center().y());
    ASSERT_TRUE(xdotool(dragThrough({rightEdge, rightEdge + QPoint(40, 0), rightEdge + QPoint(80, 0)})));
    ASSERT_EVENTUALLY(window.width() == start.width() + 80);
    EXPECT_EQ(window.x(), start.x());

    const QRect wider = window.geometry();
    const QPoint corner = wider.bottomRight() - QPoint(2, 2);
    ASSERT_TRUE(xdotool(dragThrough({corner, corner + QPoint(-30, 20), corner + QPoint(-60, 40)})));
    // Both dimensions must change in one drag: 680 x 400 becomes 620 x 440.
    ASSERT_EVENTUALLY(window.size() == wider.size() + QSize(-60, 40));

    // The left edge keeps the right one where it is.
    const QRect before = window.geometry();
    const QPoint leftEdge(before.left() + 2, before.center().y());
    ASSERT_TRUE(xdotool(dragThrough({leftEdge, leftEdge + QPoint(50, 0), leftEdge + QPoint(100, 0)})));
    ASSERT_EVENTUALLY(window.width() == before.width() - 100);
    EXPECT_EQ(window.x(), before.x() + 100);
    EXPECT_EQ(window.geometry().right(), before.right());
    screenshot("resized", &window);
}

TEST_F(FramelessWindows, DialogFollowsADragOfItsBodyButNotOfItsButtons)
{
    MsgBox box(MsgBox::Question, "确定要删除该故障备注吗？");
    box.move(300, 200);
    ASSERT_TRUE(showAndWait(&box));
    ASSERT_EVENTUALLY(box.isVisible());
    const QPoint start = box.pos();
    const QPoint onText = box.messageLabel()->mapToGlobal(box.messageLabel()->rect().center());
    ASSERT_TRUE(xdotool(dragThrough({onText, onText + QPoint(60, 30), onText + QPoint(120, 60)})));
    ASSERT_EVENTUALLY(box.pos() == start + QPoint(120, 60));

    ReleaseCounter released;
    box.confirmButton()->installEventFilter(&released);
    const QPoint onButton = box.confirmButton()->mapToGlobal(box.confirmButton()->rect().center());
    ASSERT_TRUE(xdotool(dragThrough({onButton, onButton + QPoint(50, 40), onButton + QPoint(100, 80)})));
    ASSERT_EVENTUALLY(released.count == 1); // every move of the drag has arrived before its release
    // The release has been seen, so a move of the dialog caused by this drag would show by now.
    EXPECT_EQ(box.pos(), start + QPoint(120, 60));
    EXPECT_TRUE(box.isVisible());
    screenshot("moved", &box);
}

TEST_F(FramelessWindows, PasswordFieldWarnsWhileCapsLockIsOn)
{
    const bool wasOn = Platform::isCapsLockOn();
    if (wasOn) {
        // Starts with the lock off, so that the press further down turns it on.
        ASSERT_TRUE(pressKeys("Caps_Lock"));
    }
    QWidget window;
    auto *password = new PasswordLineEdit(&window);
    password->setGeometry(20, 20, 240, 30);
    window.resize(300, 80);
    ASSERT_TRUE(showAndWait(&window));
    ASSERT_TRUE(activate(&window));
    password->setFocus();
    ASSERT_EVENTUALLY(password->hasFocus());

    ASSERT_TRUE(pressKeys("Caps_Lock"));
    ASSERT_EVENTUALLY(Platform::isCapsLockOn());
    ASSERT_TRUE(typeText("A"));
    ASSERT_EVENTUALLY(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith("大写锁定打开"));
    screenshot("caps-lock", nullptr);

    ASSERT_TRUE(pressKeys("Caps_Lock"));
    ASSERT_EVENTUALLY(!Platform::isCapsLockOn());
    ASSERT_TRUE(typeText("b"));
    ASSERT_EVENTUALLY(!QToolTip::isVisible());
    ASSERT_EVENTUALLY(password->text().size() == 2);
    // The lock is off here, so one more press brings back the state the test found.
    if (wasOn)
        pressKeys("Caps_Lock");
}
