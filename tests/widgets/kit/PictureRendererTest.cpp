/*
 * Feeds short texts to PictureList and single layers to LayerPainter, then checks the parsed
 * entries, the painted pixels and the reported errors. Both classes signal failure by returning
 * false and keep the reason in error(). Lists wraps the reading through a real file, and render()
 * paints one layer on a transparent image, so an alpha of 0 means that the layer did not touch the
 * pixel. Icons are taken from the folder that KLV_ICON_FOLDER names.
 */
#include "Layers.h"
#include "PictureList.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Lists
{
    // Removes itself with its contents at the end of each test, so the fixed file name below
    // cannot clash between tests.
    QTemporaryDir folder;
    PictureList list;

    bool read(const QByteArray &text)
    {
        // The name shows up again in the origin of the entries, as in pictures.list:5.
        const QString name = folder.filePath(QStringLiteral("pictures.list"));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(text);
        // Writes out what is still buffered, so that the list reads the whole text when it opens
        // the file by name.
        file.close();
        return list.read(name);
    }
};

QImage render(const QSize &size, const QStringList &layer)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the fill the alpha checks would read leftovers.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    LayerPainter layers(painter, size, QStringLiteral(KLV_ICON_FOLDER));
    // An ASSERT cannot be used in a function that returns a value, so a failed layer is noted and
    // the unfinished image still goes back to the test.
    EXPECT_TRUE(layers.paint(layer)) << qPrintable(layers.error());
    painter.end();
    return image;
}

} // namespace

TEST(PictureList, ThemeVariantsTakeTheirAlternativesAndMacros)
{
    Lists lists;
    // The braces make two pictures of one line, with an empty and a _light ending. A macro with
    // two alternatives gives its first to the first picture and its second to the other, while one
    // with a single value serves both. $ink is also the start of $inkLight, so names have to be
    // matched whole.
    ASSERT_TRUE(lists.read("# a comment\n"
                           "$ink = #111111|#222222\n"
                           "$inkLight = #333333\n"
                           "a/b{,_light}.png 10x12 rect fill=$ink + icon x-lg color=$inkLight\n"
                           "c.png 4x4 rect fill=#abcdef\n"))
        << qPrintable(lists.list.error());
    const auto &entries = lists.list.entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].path, "a/b.png");
    EXPECT_EQ(entries[1].path, "a/b_light.png");
    EXPECT_EQ(entries[0].size, QSize(10, 12));
    EXPECT_EQ(entries[0].layers, (QList<QStringList> {{"rect", "fill=#111111"}, {"icon", "x-lg", "color=#333333"}}));
    EXPECT_EQ(entries[1].layers.first(), (QStringList {"rect", "fill=#222222"}));
    EXPECT_EQ(entries[2].origin, "pictures.list:5");
}

TEST(PictureList, RefusesLinesItCannotRender)
{
    // In the third line big is not a size of the form WxH, and in the fourth the two plus signs
    // enclose a layer without words.
    const struct
    {
        const char *line;
        const char *error;
    } cases[] = {
        {"a{,_light}.png 4x4 rect fill=#111|#222|#333\n", "3 alternatives for 2 pictures"},
        {"a.png 4x4 rect fill=$nothing\n", "unknown macro"},
        {"a.png big rect\n", "expected \"path WxH layer...\""},
        {"a.png 4x4 rect + + ellipse\n", "empty layer"},
    };
    for (const auto &c : cases) {
        Lists lists;
        EXPECT_FALSE(lists.read(c.line)) << c.line;
        EXPECT_TRUE(lists.list.error().contains(QLatin1String(c.error))) << qPrintable(lists.list.error());
    }
}

TEST(LayerPainter, ShapesFillTheirBoxAndKeepBordersInside)
{
    // W and H stand for the image's size, so the box is 16 by 6 at 2,2 and fills columns 2 to 17.
    // Columns 1 and 18 are its nearest outside neighbours.
    const QImage filled = render({20, 10}, {"rect", "box=2,2,W-4,H-4", "fill=#ff0000"});
    EXPECT_EQ(filled.pixelColor(10, 5), QColor(255, 0, 0));
    EXPECT_EQ(filled.pixelColor(1, 5).alpha(), 0);
    EXPECT_EQ(filled.pixelColor(18, 5).alpha(), 0);

    // The border lies wholly inside the 10 by 10 box: it fills columns 0 and 9 instead of being
    // cut in half by the edge.
    const QImage framed = render({10, 10}, {"rect", "border=#00ff00", "width=1"});
    EXPECT_EQ(framed.pixelColor(0, 5), QColor(0, 255, 0));
    EXPECT_EQ(framed.pixelColor(9, 5), QColor(0, 255, 0));
    EXPECT_EQ(framed.pixelColor(5, 5).alpha(), 0);

    // Runs from top to bottom. The limits leave some slack, since the first and last rows need not
    // hit the end colours exactly.
    const QImage gradient = render({4, 100}, {"rect", "fill=#000000>#ffffff"});
    EXPECT_LT(gradient.pixelColor(2, 0).lightness(), 10);
    EXPECT_GT(gradient.pixelColor(2, 99).lightness(), 245);

    const QImage rounded = render({20, 20}, {"rect", "radius=8", "fill=#0000ff"});
    EXPECT_EQ(rounded.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(rounded.pixelColor(10, 0), QColor(0, 0, 255));
}

TEST(LayerPainter, IconsTakeTheTintAndStayInTheirBox)
{
    // The box covers columns 8 to 23; 4 and 28 lie outside it on either side.
    const QImage icon = render({32, 32}, {"icon", "square-fill", "box=8,8,16,16", "color=#3df3f7"});
    EXPECT_EQ(icon.pixelColor(16, 16), QColor(0x3d, 0xf3, 0xf7));
    EXPECT_EQ(icon.pixelColor(4, 16).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(28, 16).alpha(), 0);

    // Made bolder by 4 pixels, it reaches 2 pixels further out on each side, in its tint.
    const QImage bold = render({32, 32}, {"icon", "square-fill", "box=8,8,16,16", "bold=4", "color=#3df3f7"});
    // Half of the 4 goes to each side, so columns 8 to 23 become 6 to 25.
    EXPECT_EQ(bold.pixelColor(6, 16), QColor(0x3d, 0xf3, 0xf7));
    EXPECT_EQ(bold.pixelColor(25, 16), QColor(0x3d, 0xf3, 0xf7));
    EXPECT_EQ(bold.pixelColor(4, 16).alpha(), 0);
    EXPECT_EQ(bold.pixelColor(27, 16).alpha(), 0);

    // A little bolder, an edge pixel the square half covers stays about half covered: the copies do not add up
    // into a solid pixel, which would close an icon's gaps.
    const QImage edge = render({32, 32}, {"icon", "square-fill", "box=8.5,8.5,16,16", "bold=0.25", "color=#ffffff"});
    // A box starting at 8.5 covers half of column 8, and the extra 0.125 on that side makes it
    // 0.625, an alpha of about 159.
    EXPECT_GT(edge.pixelColor(8, 16).alpha(), 100);
    EXPECT_LT(edge.pixelColor(8, 16).alpha(), 200);

    // A slanted stroke thinner than a pixel covers no pixel wholly; made a pixel bolder, it has a solid core.
    const auto solidest = [](const QImage &image) {
        // Finds the highest alpha in the image; 255 means that at least one pixel is fully
        // covered.
        int most = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                most = std::max(most, image.pixelColor(x, y).alpha());
        return most;
    };
    const QStringList slanted = {"icon", "chevron-right", "box=3,3,13,13", "color=#ffffff"};
    EXPECT_LT(solidest(render({20, 20}, slanted)), 255);
    EXPECT_EQ(solidest(render({20, 20}, slanted + QStringList {"bold=1"})), 255);
}

TEST(LayerPainter, ReportsWhatItCannotPaint)
{
    // W- ends in an operator without a number after it, 0,0,4 lacks its fourth number, and the
    // line has a start but no end.
    const struct
    {
        QStringList layer;
        const char *error;
    } cases[] = {
        {{"icon", "no-such-icon"}, "no icon"},
        {{"rect", "fill=#zz0000"}, "bad colour"},
        {{"rect", "box=0,0,W-,4"}, "bad number"},
        {{"rect", "box=0,0,4"}, "box needs 4 numbers"},
        {{"line", "from=0,0"}, "to is missing"},
        {{"star"}, "unknown layer"},
    };
    for (const auto &c : cases) {
        // The pixels are not read here, so the image is not cleared first.
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        LayerPainter layers(painter, image.size(), QStringLiteral(KLV_ICON_FOLDER));
        EXPECT_FALSE(layers.paint(c.layer)) << qPrintable(c.layer.join(u' '));
        EXPECT_TRUE(layers.error().contains(QLatin1String(c.error))) << qPrintable(layers.error());
    }
}
