/*
 * Checks how layer colours, element colours and board fonts are worked out. The code under test
 * works on globals: the current scheme, the theme flag, the custom colours and the tables built
 * from them, so the tests set these before they call. buildColorElements has to run before
 * elements are looked up or custom colours are applied or read. Schemes 0 to 2 are built in, while
 * scheme 3 takes its element colours from the custom list.
 */
#include "core/ColorScheme.h"
#include "core/Preferences.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace CKolFunction;

namespace {

// Starts from a marker colour, so a result of (1, 2, 3) shows that the lookup left its output
// alone. The slot is the position in the custom list and counts for scheme 3.
QColor elementColor(int scheme, int element, int slot = 0)
{
    QColor out(1, 2, 3);
    getDefaultElementColor(out, scheme, element, slot);
    return out;
}

} // namespace

// Indexes without a colour, such as 4, 99 and -1, come out black. Scheme numbers beyond the
// built-in ones still get a colour: 3 gives the same as 0 for index 88.
TEST(ColorScheme, BuiltInColumnsFollowTheScheme)
{
    const struct
    {
        int scheme;
        int index;
        QColor color;
    } cases[] = {
        {0, 0, QColor(66, 137, 254)},
        {1, 78, QColor(66, 137, 254)},
        {0, 13, QColor(210, 105, 30)},
        {1, 13, QColor(128, 64, 64)},
        {0, 53, QColor(255, 192, 203)},
        {2, 53, QColor(16, 78, 139)},
        {0, 77, QColor(8, 7, 3)},
        {1, 77, QColor(53, 48, 54)},
        {2, 77, QColor(5, 127, 5)},
        {2, 83, QColor(0, 127, 255)},
        {1, 89, QColor(0, 102, 0)},
        {2, 89, QColor(0, 0, 255)},
        {0, 88, QColor(1, 233, 249)},
        {3, 88, QColor(1, 233, 249)},
        {7, 5, QColor(8, 7, 3)},
        {0, 4, Qt::black},
        {1, 4, Qt::black},
        {2, 4, Qt::black},
        {0, 99, Qt::black},
        {2, 99, Qt::black},
        {1, -1, Qt::black},
        {0, 98, QColor(128, 64, 64)},
    };
    for (const auto &c : cases) {
        // getLayerColor takes no scheme argument and reads this global.
        g_colorScheme = c.scheme;
        EXPECT_EQ(getLayerColor(c.index), c.color) << "scheme " << c.scheme << " index " << c.index;
    }
}

TEST(ColorScheme, BackgroundGreyFollowsTheThemeWhenTaken)
{
    g_colorScheme = 2;
    for (const auto &[dark, grey] :
        {std::pair {true, QColor(125, 125, 125)}, std::pair {false, QColor(240, 240, 240)}}) {
        // No table is rebuilt after the switch, so the grey must follow the flag at each call.
        g_darkTheme = dark;
        EXPECT_EQ(getLayerColor(1), grey);
        EXPECT_EQ(getLayerColor(6), grey);
        EXPECT_EQ(elementColor(0, 1), grey);
    }
}

TEST(ColorScheme, ElementColorsOfBuiltInSchemesAreTheLayerColors)
{
    buildColorElements();
    ASSERT_EQ(g_colorElementIndex.size(), 51);
    ASSERT_EQ(g_colorElementNames.size(), 51);
    for (int scheme = 0; scheme < 3; ++scheme) {
        g_colorScheme = scheme;
        // The position doubles as the slot, which must make no difference in the built-in schemes.
        for (int p = 0; p < g_colorElementIndex.size(); ++p)
            EXPECT_EQ(elementColor(scheme, g_colorElementIndex[p], p), getLayerColor(g_colorElementIndex[p]))
                << scheme << " " << p;
    }
    g_colorScheme = 1;
    EXPECT_EQ(elementColor(0, 40), QColor(188, 142, 0)) << "the scheme argument wins over the current scheme";
    // An unknown scheme leaves the marker colour in place.
    EXPECT_EQ(elementColor(7, 40), QColor(1, 2, 3));
    // With a single custom colour, slot 0 finds it and slot 47 lies past the end, so the marker
    // stays.
    g_customColors = {QColor(9, 9, 9)};
    EXPECT_EQ(elementColor(3, 40, 0), QColor(9, 9, 9));
    EXPECT_EQ(elementColor(3, 40, 47), QColor(1, 2, 3));
}

TEST(ColorScheme, CustomSchemeWritesTheElementsOverSchemeZero)
{
    buildColorElements();
    // Red holds the position in the list, so a layer's colour tells which custom colour reached
    // it.
    for (int i = 0; i < CustomColorCount; ++i)
        g_customColors.append(QColor(i, 200, 100));
    g_colorScheme = CustomColorScheme;
    SetAllLayersColor();

    ASSERT_EQ(g_layerColors.size(), LayerColorCount);
    EXPECT_EQ(g_layerColors[1], QColor(0, 200, 100)) << "background is element 0";
    // Several elements share this layer and are written in order, so the one with red 34 remains.
    EXPECT_EQ(g_layerColors[4], QColor(34, 200, 100)) << "the last reserved element wins";
    EXPECT_EQ(g_layerColors[52], QColor(47, 200, 100)) << "thirteenth layer is the last custom colour";
    // These layers have no custom colour and keep that of scheme 0. The comma expression sets the
    // scheme before getLayerColor reads it; the filled table is not touched by that.
    for (int index = 53; index <= 55; ++index)
        EXPECT_EQ(g_layerColors[index], (g_colorScheme = 0, getLayerColor(index))) << index;

    // Under a built-in scheme the layers take that scheme's colours, although the custom list is
    // still filled.
    g_colorScheme = 1;
    applyCustomColors();
    EXPECT_EQ(g_layerColors[1], getLayerColor(1));
    EXPECT_EQ(g_layerColors[40], QColor(16, 78, 139));
}

TEST(ColorScheme, StoredCustomColorsNeedExactly192Bytes)
{
    buildColorElements();
    QList<QColor> mine;
    for (int i = 0; i < CustomColorCount; ++i)
        mine.append(QColor(i, 255 - i, 7));
    // Each colour takes four bytes: red, green, blue and a zero. 48 colours make 192, and the
    // second, (1, 254, 7), is 01 fe 07 00.
    const QByteArray bytes = encodeCustomColors(mine);
    ASSERT_EQ(bytes.size(), 192);
    EXPECT_EQ(bytes.mid(4, 4), QByteArray("\x01\xfe\x07\x00", 4));

    for (const int size : {191, 193, 0}) {
        // Cleared on each pass, so colours left from the pass before cannot pass for the defaults.
        g_customColors.clear();
        QSettings store;
        // left() gives at most the 192 bytes there are, so the case of 193 needs one byte added.
        store.setValue("selfColors", bytes.left(size) + (size > 192 ? QByteArray(1, 'x') : QByteArray()));
        readCustomColors(store);
        ASSERT_EQ(g_customColors.size(), CustomColorCount) << size;
        EXPECT_EQ(g_customColors[0], QColor(240, 240, 240)) << "scheme-0 background, light theme";
        EXPECT_EQ(g_customColors[47], QColor(0, 0, 128)) << "scheme-0 thirteenth layer";
    }

    g_customColors.clear();
    QSettings store;
    store.setValue("selfColors", bytes);
    readCustomColors(store);
    EXPECT_EQ(g_customColors, mine);
}

// The larger sizes fit 18 + 13.5 x level with the fraction cut: level 1 gives 31 and level 399
// gives 5404.
TEST(ColorScheme, BoardFontsGrowWithTheZoomLevel)
{
    buildBoardFonts();
    ASSERT_EQ(g_boardFonts.size(), BoardFontCount);
    ASSERT_EQ(g_boardFontsSmall.size(), BoardFontCount);
    EXPECT_EQ(g_boardFonts[0].pointSize(), 18);
    EXPECT_EQ(g_boardFonts[1].pointSize(), 31);
    EXPECT_EQ(g_boardFonts[399].pointSize(), 5404);
    EXPECT_EQ(g_boardFontsSmall[1].pointSize(), 1);
    EXPECT_EQ(g_boardFontsSmall[399].pointSize(), 360);
    EXPECT_GT(g_boardFontsSmall[0].pointSize(), 0) << "size 0 keeps the default size";
    EXPECT_EQ(g_boardFonts[5].family(), "Tahoma");
}
