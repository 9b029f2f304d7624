/*
 * Checks the animated widgets through their state, their signals and pictures grabbed from them.
 * Animations and timers advance only while the event loop runs, so the tests wait with the QTRY
 * macros before reading an end value, and read directly where the effect must be immediate.
 * Grabbing a widget makes it paint, which also exercises the drawing code for the state just set.
 */
#include "KitTest.h"

#include "widgets/animated/Gauges.h"
#include "widgets/animated/ORVDpiAwareness.h"
#include "widgets/animated/RotatingWidgets.h"
#include "widgets/animated/SlidingWidget.h"
#include "widgets/animated/SwitchButton.h"

#include <QCursor>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(ORVDpiAwareness, OneInstanceAtScaleOne)
{
    EXPECT_EQ(ORVDpiAwareness::instance(), ORVDpiAwareness::instance());
    EXPECT_DOUBLE_EQ(ORVDpiAwareness::instance()->scale(), 1.0);
}

TEST(SwitchButton, KnobAndTextFollowTheState)
{
    SwitchButton button;
    button.resize(48, 20);
    button.show();
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(button.offPosition(), 1);
    // The two ends mirror each other: 48 wide, less the knob's 16 and a margin of 1, leaves 31.
    EXPECT_EQ(button.onPosition(), 31);
    // Never toggled, the checked switch shows its knob at the "ON" end.
    EXPECT_EQ(button.knobPosition(), 31);

    button.setChecked(false);
    // The knob slides to its new end, so its position is final only once the animation has
    // stopped.
    QTRY_COMPARE(button.animation()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(button.knobPosition(), 1);
    button.setChecked(true);
    QTRY_COMPARE(button.animation()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(button.knobPosition(), 31);

    // The knob is a white circle of diameter 16 at y 2; the track is the on colour.
    const QImage picture = button.grab().toImage();
    // The knob's centre: 8 right of its left edge at 31, and 8 below its top at 2.
    EXPECT_EQ(picture.pixelColor(31 + 8, 10), QColor(Qt::white));
    // Above the knob's top and left of its edge, so this pixel belongs to the track.
    EXPECT_EQ(picture.pixelColor(24, 1), QColor("#00d8ff"));
}

TEST(RotateButton, OneSpinRunsUntilItsOwnerStopsIt)
{
    RotateButton button;
    EXPECT_EQ(button.size(), QSize(24, 24));
    button.click();
    button.click();
    EXPECT_EQ(button.animation()->state(), QAbstractAnimation::Running);
    QTRY_VERIFY(button.animation()->currentValue().toInt() > 1);
    button.animation()->stop();
    // Painting must not move the animation on: the value is the same before and after the grab.
    const QVariant last = button.animation()->currentValue();
    EXPECT_FALSE(button.grab().isNull());
    EXPECT_EQ(button.animation()->currentValue(), last);
}

TEST(RotateImg, TurnsOnlyWhileItsOwnerRunsIt)
{
    QPixmap picture(40, 20);
    picture.fill(Qt::red);
    // The process id keeps test processes running at the same time from sharing the picture file.
    const QString path
        = QDir::temp().filePath(QStringLiteral("klv-rotate-%1.png").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(picture.save(path));
    RotateImg image(path);
    image.resize(30, 30);
    EXPECT_EQ(image.animation()->state(), QAbstractAnimation::Stopped);
    const QImage still = image.grab().toImage();
    EXPECT_EQ(still.pixelColor(15, 15), QColor(Qt::red));
    image.setScale(0.5);
    EXPECT_FALSE(image.grab().isNull());
    QFile::remove(path);
}

TEST(ProgressArc, ValueWrapsAtTheMaximumAndTheArcClosesAtOneHundred)
{
    // Spans are in sixteenths of a degree, negative for clockwise, as QPainter takes them. Below
    // the maximum, 100 steps share 340 degrees: 50 gives 170, and 99 gives 336.6, or 5385
    // sixteenths once truncated. Only 100 itself gives the full 360. Past the maximum the value
    // starts over, 150 becoming 50, and a negative one becomes 0.
    const struct
    {
        int value;
        int stored;
        int span;
    } cases[] = {
        {50, 50, -170 * 16},
        {100, 100, -360 * 16},
        {150, 50, -170 * 16},
        {-5, 0, 0},
        {99, 99, -int(99 * 340.0 / 100 * 16)},
    };
    for (const auto &c : cases) {
        ProgressArc arc;
        arc.resize(320, 320);
        arc.setRange(0, 100);
        arc.setValue(c.value);
        EXPECT_EQ(arc.value(), c.stored) << c.value;
        EXPECT_EQ(arc.spanAngle(), c.span) << c.value;
        EXPECT_FALSE(arc.grab().isNull());
    }
    ProgressArc arc;
    arc.setRange(0, 0); // refused: the gauge divides by the range
    arc.setRange(5, 5);
    EXPECT_EQ(arc.maximum(), 100);
    // Two whole ranges are taken off, so the wrap is a remainder and not a single subtraction.
    arc.setValue(250);
    EXPECT_EQ(arc.value(), 50);
}

TEST(ColorSliderWidget, ReportsTheHueOfTheSliderAndOfTheSetter)
{
    ColorSliderWidget slider;
    QSignalSpy colors(&slider, &ColorSliderWidget::colorChangedSignal);
    slider.setHue(120);
    slider.setHue(120); // no change, no report, as the slider does
    slider.slider()->setValue(359);
    slider.setHue(0);
    // Four changes are asked for and three reported, as the repeated 120 is silent. The count is
    // asserted first because the lines below index into the reports.
    ASSERT_EQ(colors.count(), 3);
    EXPECT_EQ(colors[0][0].value<QColor>().rgb(), qRgb(0, 255, 0));
    EXPECT_EQ(colors[1][0].value<QColor>().hue(), 359);
    EXPECT_EQ(colors[2][0].value<QColor>().rgb(), qRgb(255, 0, 0));
}

TEST(SlidingWidget, OverlayHidesAfterItsTimeUnlessTheCursorIsOverThePanel)
{
    for (const bool cursorInside : {false, true}) {
        SlidingWidget panel;
        panel.setGeometry(100, 100, 480, 320);
        panel.setOverlayTimeout(50);
        panel.show();
        // The panel covers x 100 to 579 and y 100 to 419, so the first point is inside it and the
        // second outside.
        QCursor::setPos(cursorInside ? QPoint(300, 250) : QPoint(900, 900));
        QSignalSpy switched(&panel, &SlidingWidget::sg_show_device_window_mode);
        panel.showOverlay();
        // Timers of one interval fire in the order they were started: this one goes after the panel's.
        bool timedOut = false;
        QTimer::singleShot(50, [&] { timedOut = true; });
        EXPECT_TRUE(panel.overlay()->isVisible());
        EXPECT_EQ(panel.overlay()->size(), panel.size());
        if (cursorInside) {
            // Once this flag is set the panel's own timer has had its turn, so an overlay still
            // visible was kept on purpose.
            QTRY_VERIFY(timedOut);
            EXPECT_TRUE(panel.overlay()->isVisible());
            panel.switchButton()->click();
            EXPECT_EQ(switched.count(), 1);
            // The cursor is still over the panel, so the overlay is hidden by hand here.
            panel.hideOverlay();
        }
        QTRY_VERIFY(!panel.overlay()->isVisible());
    }
}
