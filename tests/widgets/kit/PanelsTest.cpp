/*
 * Gives widgets a fixed size, grabs them without showing them and compares pixels with expected
 * colours or whole pictures with those of a plain Qt widget. The progress bar and splash screen
 * are checked mostly through their numbers. Theme and language are global settings, so a test that
 * depends on them sets them before it builds the widget in question.
 */
#include "KitTest.h"

#include "core/LoginInfo.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Panels.h"
#include "widgets/SplashScreen.h"

#include <QComboBox>

#include <gtest/gtest.h>

TEST(CustomProgressBar, ChunkAndPercentageFollowTheRange)
{
    // The share is counted from the minimum: 150 in 100 to 300 is 50 of 200, so 25 percent and 50
    // of the 200 pixels. An empty range must give 0 instead of dividing by zero.
    const struct
    {
        int minimum, maximum, value;
        int filled, percent;
    } cases[] = {
        {0, 100, 5, 10, 5}, {0, 100, 50, 100, 50}, {0, 100, 100, 200, 100}, {100, 300, 150, 50, 25},
        {0, 0, 0, 0, 0}, // a reply's total of 0: nothing done
    };
    for (const auto &c : cases) {
        CustomProgressBar bar;
        bar.resize(200, 26);
        bar.setRange(c.minimum, c.maximum);
        bar.setValue(c.value);
        EXPECT_EQ(bar.filledWidth(), c.filled) << c.value << " of " << c.minimum << ".." << c.maximum;
        EXPECT_EQ(bar.percent(), c.percent) << c.value << " of " << c.minimum << ".." << c.maximum;
        EXPECT_FALSE(bar.grab().isNull());
    }
    CustomProgressBar reset;
    // QProgressBar sets the value to one below the minimum on reset, here -1, so the filled width
    // has to be held at 0 and not go negative.
    reset.reset(); // below the minimum
    EXPECT_EQ(reset.filledWidth(), 0);
}

TEST(ContentsWidget, AccentLinesSitAtTheirShareOfTheHeight)
{
    for (const bool dark : {true, false}) {
        useDarkTheme(dark);
        ContentsWidget contents;
        contents.resize(200, 300);
        const QImage picture = contents.grab().toImage();
        const QColor accent = dark ? QColor(82, 206, 255) : QColor(13, 100, 227);
        // At a height of 300 the left line starts after row 50 and covers rows 100 and 179; the
        // right one starts after row 120 and covers rows 130 and 248.
        EXPECT_EQ(picture.pixelColor(2, 100), accent);
        EXPECT_EQ(picture.pixelColor(2, 179), accent);
        EXPECT_NE(picture.pixelColor(2, 50), accent);
        EXPECT_EQ(picture.pixelColor(198, 130), accent);
        EXPECT_EQ(picture.pixelColor(198, 248), accent);
        EXPECT_NE(picture.pixelColor(198, 120), accent);
        EXPECT_EQ(picture.pixelColor(100, 150), dark ? QColor(35, 37, 44) : QColor(244, 251, 255));
    }
}

TEST(NavigationButton, WritesItsCaptionUpwardsOutsideChinese)
{
    QPushButton plain("Fuel cars");
    plain.resize(40, 120);
    const QImage upright = plain.grab().toImage();
    for (const int language : {0, 1, 2}) {
        CKolFunction::loginInfo.language = language;
        NavigationButton button;
        button.setText("Fuel cars");
        button.resize(40, 120);
        // Text and size equal those of the plain button, so the direction of the caption makes the
        // difference. Language 0 must give another picture, 1 and 2 the very same one.
        EXPECT_EQ(button.grab().toImage() == upright, language != 0) << language;
    }
}

TEST(GradBgComboBox, GlowsOnlyInTheDarkTheme)
{
    const auto paint = [](QComboBox &box) {
        box.addItems({"全部", "元件"});
        box.resize(120, 40);
        // One common format without alpha lets the images be compared directly.
        return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QComboBox reference;
    const QImage standard = paint(reference);
    useDarkTheme(false);
    GradBgComboBox light;
    EXPECT_EQ(paint(light), standard);

    useDarkTheme(true);
    GradBgComboBox dark;
    const QImage glowing = paint(dark);
    EXPECT_NE(glowing, standard);
    for (int y = 0; y < glowing.height(); ++y) {
        for (int x = 0; x < glowing.width(); ++x) {
            const QColor a = glowing.pixelColor(x, y), b = standard.pixelColor(x, y);
            // The glow may lighten a pixel or leave it, but not darken any channel. The assertion
            // stops at the first pixel that breaks this instead of reporting thousands.
            ASSERT_TRUE(a.red() >= b.red() && a.green() >= b.green() && a.blue() >= b.blue()) << x << "," << y;
        }
    }
}

TEST(SplashScreen, StaysOnTopWithoutFrameAndPassesProgressOn)
{
    SplashScreen splash;
    // The mask keeps the lower 28 bits, so flags in the top four do not affect the comparison.
    EXPECT_EQ(splash.windowFlags() & 0xFFFFFFF, Qt::WindowFlags(0x4080F));
    EXPECT_EQ(splash.size(), QSize(384, 176));
    splash.setRange(0, 100);
    splash.setValue(25);
    EXPECT_EQ(splash.progressBar()->value(), 25);
    EXPECT_EQ(splash.progressBar()->percent(), 25);
}
