#include "BoardTestSetup.h"
#include "PaintRecorder.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/BoardLook.h"
#include "boardview/items/EllipseSprites.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/TrackBands.h"
#include "core/ColorScheme.h"
#include "core/Preferences.h"
#include "widgets/Theme.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <climits>
#include <functional>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

PadRecord pad(qint32 x, qint32 y, qint32 w, qint32 h)
{
    return PadRecord {x, y, w, h, 0, 0, 0, 5, 50, 5};
}

Recording paintItem(QGraphicsItem &item)
{
    return PaintRecorder::record([&item](QPainter &painter) {
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
    });
}

// Calls back with each of the four neighbours of every pixel of the ink, the picture's outer row of pixels left
// out; returns how many pixels of the ink there are.
int forEachNeighbourOfInk(const QImage &picture, const QColor &ink, const std::function<void(const QColor &)> &visit)
{
    int inked = 0;
    for (int y = 1; y + 1 < picture.height(); ++y) {
        for (int x = 1; x + 1 < picture.width(); ++x) {
            if (QColor(picture.pixel(x, y)) != ink)
                continue;
            ++inked;
            for (const QPoint n : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)})
                visit(QColor(picture.pixel(n)));
        }
    }
    return inked;
}

} // namespace

TEST(BoardItems, PadsNormaliseTheirRectangles)
{
    int zoom = 0;
    PadRectItem rect(pad(10, 20, -4, -6), &zoom);
    EXPECT_EQ(rect.boundingRect(), QRectF(6, 14, 4, 6));
    PadCircleItem circle(pad(0, 0, 10, 10), &zoom);
    EXPECT_TRUE(circle.contains({5, 5}));
    EXPECT_FALSE(circle.contains({0.5, 0.5})) << "a round pad is hit inside its circle only";

    PadOvalItem oval(pad(0, 0, 40, 40), 6, 25, &zoom);
    EXPECT_EQ(oval.outlineWidth(), 10) << "limited to a quarter of the smaller side";
    EXPECT_EQ(oval.innerRect(), QRectF(5, 5, 30, 30));
}

TEST(BoardItems, LabelRectanglesAreTakenOnceFromThePad)
{
    int zoom = 0;
    PadRectItem plain(pad(0, 0, 100, 60), &zoom);
    EXPECT_EQ(plain.valueRect(), QRectF(0, 0, 100, 60));
    EXPECT_EQ(plain.nameRect(), QRectF(20, -3, 60, 60));
    EXPECT_EQ(plain.netRect(), QRectF(13, -7, 75, 60));

    // The corners' integer bounding rectangle is (0, 0, 101, 61), centred on (50.5, 30.5).
    PadRectAngleItem angled(pad(0, 0, 101, 61), QPolygon({{0, 0}, {100, 0}, {100, 60}, {0, 60}}), &zoom);
    EXPECT_EQ(angled.boundingRect(), QRectF(0, 0, 101, 61));
    EXPECT_EQ(angled.nameRect(), QRectF(20.5, 3.5, 60, 60));
    EXPECT_EQ(angled.netRect(), QRectF(13.5, -9.5, 75, 60));
}

TEST(BoardItems, PadTextsShowAboveTheirZoomLevel)
{
    fillBoardTables();
    int zoom = 2;
    PadRectItem item(pad(0, 0, 100, 100), &zoom);
    item.padName = "7";
    item.netName = "VBAT";
    item.valueText = "10K";
    item.nameMinZoom = 2;
    item.netMinZoom = 1;
    item.valueMinZoom = 5;
    EXPECT_EQ(paintItem(item).texts(), QStringList {"VBAT"}) << "at equal level a text stays hidden";
    zoom = 6;
    EXPECT_EQ(paintItem(item).texts(), QStringList({"10K", "7", "VBAT"}));

    item.measuredText = "3.3";
    const Recording measured = paintItem(item);
    ASSERT_EQ(measured.texts().value(0), "3.3");
    EXPECT_EQ(measured.ofKind("text")[0].pen, QColor(0, 100, 0));

    PadRectItemHole hole(pad(0, 0, 100, 100), 20, &zoom);
    hole.measuredText = "3.3";
    hole.valueMinZoom = 0;
    EXPECT_EQ(paintItem(hole).ofKind("text")[0].pen, g_layerColors[BoardLook::ValueColor]);
}

// A net name keeps its colour on any pad; where that colour would not read on the pad's fill, every pixel of the
// name stands on a ring of black or white, none on the fill itself.
TEST(BoardItems, ANetNameReadsOnItsPad)
{
    fillBoardTables();
    const int scheme = g_colorScheme;
    for (const int s : {0, 1, 2}) {
        g_colorScheme = s;
        CKolFunction::SetAllLayersColor();
        int zoom = 12;
        PadRectItem item(pad(0, 0, 60, 40), &zoom);
        item.netName = "PP_VDD_MAIN";
        item.netMinZoom = 0;
        const QColor fill = BoardLook::color(80);
        const QColor ink = BoardLook::color(BoardLook::NetNameColor);
        QImage picture(QSize(600, 400), QImage::Format_RGB32);
        picture.fill(BoardLook::color(1));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.scale(10, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
        painter.end();
        int onFill = 0;
        const int inked = forEachNeighbourOfInk(picture, ink, [&](const QColor &next) { onFill += next == fill; });
        EXPECT_GT(inked, 50) << "scheme " << s << ": the name is drawn in its own colour";
        if (contrastRatio(ink, fill) < 4.5) {
            EXPECT_EQ(onFill, 0) << "scheme " << s;
        }
    }
    g_colorScheme = scheme;
    CKolFunction::SetAllLayersColor();
}

// Every text of a pad reaches 4.5 : 1 against what it stands on, on every fill a pad takes in both themes: the pad
// colour of each scheme, ground and unconnected pads, and both highlights (the selected net, and the pin located from
// another page or measured). Each text is drawn alone on a picture of its pad's fill, in fonts without antialiasing
// and small enough on the picture to be drawn from glyph images (larger ones are filled as antialiased outlines), so
// that every pixel is the text's ink, a ring or the fill, and the neighbours of the ink are what it stands on.
TEST(BoardItems, PadTextsReadOnEveryFill)
{
    fillBoardTables();
    const int scheme = g_colorScheme;
    const bool dark = g_darkTheme;
    const QList<QFont> fonts = g_boardFonts;
    const QList<QFont> smallFonts = g_boardFontsSmall;
    for (QList<QFont> *table : {&g_boardFonts, &g_boardFontsSmall})
        for (QFont &font : *table)
            font.setStyleStrategy(QFont::NoAntialias);
    int zoom = 12;
    PadRecord record = pad(0, 0, 60, 40);
    record.valueSize = 20;
    PadRectItem plain(record, &zoom);
    PadOvalItem oval(record, 6, 0, &zoom);
    struct Text
    {
        QString TextPadItem::*member;
        const char *text;
        int color; // -1: dark green on a plain pad, the value colour on the others
    } const texts[] = {
        {&TextPadItem::padName, "C2", BoardLook::PadNameColor},
        {&TextPadItem::netName, "PP_VDD_MAIN", BoardLook::NetNameColor},
        {&TextPadItem::valueText, "10K", BoardLook::ValueColor},
        {&TextPadItem::measuredText, "3.3", -1},
    };
    struct Fill
    {
        TextPadItem *item;
        int color; // the layer's brush of a plain pad, the own colour of an oval one
        bool highlighted;
        bool focus;
    } const fills[] = {
        {&plain, 80, false, false},
        {&plain, 79, false, false},
        {&plain, 2, false, false},
        {&plain, 78, false, false},
        {&plain, 0, false, false},
        {&plain, 80, true, false},
        {&plain, 80, true, true},
        {&oval, 80, false, false},
        {&oval, 79, false, false},
        {&oval, 78, false, false},
        {&oval, 80, true, true},
    };
    for (const int s : {0, 1, 2}) {
        for (const bool darkTheme : {false, true}) {
            g_colorScheme = s;
            g_darkTheme = darkTheme;
            CKolFunction::SetAllLayersColor();
            for (const Fill &f : fills) {
                g_padFocus = f.focus;
                TextPadItem &item = *f.item;
                item.highlighted = f.highlighted;
                item.nameMinZoom = item.netMinZoom = item.valueMinZoom = 0;
                oval.setColorIndex(f.color);
                const QColor fill = f.highlighted ? BoardLook::highlight() : BoardLook::color(f.color);
                for (const Text &t : texts) {
                    for (const Text &other : texts)
                        item.*other.member = QString();
                    item.*t.member = t.text;
                    const QColor ink = t.color >= 0 ? BoardLook::color(t.color)
                        : &item == &plain           ? QColor(0, 100, 0)
                                                    : BoardLook::color(BoardLook::ValueColor);
                    QImage picture(QSize(120, 80), QImage::Format_RGB32);
                    picture.fill(fill);
                    QPainter painter(&picture);
                    painter.setRenderHint(QPainter::TextAntialiasing, false);
                    painter.scale(2, 2);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(BoardLook::color(f.color));
                    QStyleOptionGraphicsItem option;
                    item.paint(&painter, &option, nullptr);
                    painter.end();
                    double least = 21;
                    const int inked = forEachNeighbourOfInk(picture, ink, [&](const QColor &next) {
                        if (next != ink)
                            least = std::min(least, contrastRatio(ink, next));
                    });
                    const std::string where = std::string(t.text) + " scheme " + std::to_string(s) + " dark "
                        + std::to_string(darkTheme) + " on " + fill.name().toStdString()
                        + (&item == &plain ? " plain" : " oval");
                    EXPECT_GT(inked, 20) << where << ": the text is drawn in its own colour";
                    EXPECT_GE(least, 4.5) << where;
                }
            }
        }
    }
    g_padFocus = false;
    g_boardFonts = fonts;
    g_boardFontsSmall = smallFonts;
    g_colorScheme = scheme;
    g_darkTheme = dark;
    CKolFunction::SetAllLayersColor();
}

TEST(BoardItems, TextsTooSmallToReadAreLeftOut)
{
    fillBoardTables();
    int zoom = 6;
    PadRectItem pin(pad(0, 0, 100, 100), &zoom);
    pin.padName = "7";
    pin.netName = "VBAT";
    pin.nameMinZoom = pin.netMinZoom = 0;
    const double pinLine = BoardLook::lineHeight(BoardLook::nameFont(pin.record()->nameSize));
    PartLabelItem label("U1000", 40);
    const double labelLine = label.size().height() - 2 * PartLabelItem::Margin;
    // Lines just under and just over the readable height, turned too: the turn does not shrink a text.
    const struct
    {
        double pixels;
        double degrees;
        bool drawn;
    } cases[] = {{3.9, 0, false}, {4.1, 0, true}, {3.9, 90, false}, {4.1, 45, true}, {40, 0, true}};
    for (const auto &c : cases) {
        for (const auto &[item, line, texts] :
            {std::tuple {static_cast<QGraphicsItem *>(&pin), pinLine, QStringList({"7", "VBAT"})},
                std::tuple {static_cast<QGraphicsItem *>(&label), labelLine, QStringList {"U1000"}}}) {
            const Recording drawn = PaintRecorder::record([&](QPainter &painter) {
                const double scale = c.pixels / line;
                painter.rotate(c.degrees);
                painter.scale(scale, -scale);
                QStyleOptionGraphicsItem option;
                item->paint(&painter, &option, nullptr);
            });
            EXPECT_EQ(drawn.texts(), c.drawn ? texts : QStringList()) << texts.join(' ').toStdString() << c.pixels;
        }
    }
    EXPECT_EQ(paintItem(pin).ofKind("rect").size(), 1) << "the pad itself is drawn at any size";
}

TEST(BoardItems, RoundShapesLookAsIfDrawnOneByOne)
{
    // Views that scale, mirror and turn; pens thin, wide and none; filled and open; places between pixels; devices
    // of more pixels than their size, as on a screen scaled up.
    const struct
    {
        QTransform view;
        QPen pen;
        QBrush brush;
        QRectF ellipse;
        qreal ratio = 1;
    } cases[] = {
        {QTransform::fromScale(0.5, 0.5), QPen(Qt::red), Qt::yellow, {101.3, 47.9, 20, 20}},
        {QTransform::fromScale(2, -2).translate(0, -200), QPen(QBrush(Qt::red), 3), Qt::yellow, {30.2, 40.7, 9, 14}},
        {QTransform::fromScale(-1.3, 1.3).translate(-400, 0), QPen(Qt::NoPen), Qt::blue, {55.55, 20.25, 30, 30}},
        {QTransform::fromScale(4, 4), QPen(QBrush(Qt::green), 0), Qt::NoBrush, {3.1, 4.6, 12, 12}},
        {QTransform().rotate(30).scale(2, 2), QPen(QBrush(Qt::red), 2), Qt::yellow, {60, 10, 20, 20}},
        {QTransform::fromScale(1, 1), QPen(QBrush(Qt::red), 2), Qt::yellow, {10, 10, 150, 150}},
        {QTransform::fromScale(2, -2).translate(0, -200), QPen(QBrush(Qt::red), 3), Qt::yellow, {30.2, 40.7, 9, 14}, 2},
        {QTransform::fromScale(0.5, 0.5), QPen(Qt::NoPen), Qt::blue, {101.3, 47.9, 20, 20}, 1.5},
    };
    for (const auto &c : cases) {
        const auto draw = [&c](bool copied) {
            QImage image(QSize(200, 200) * c.ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.ratio);
            image.fill(Qt::darkGray);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(c.view);
            painter.setPen(c.pen);
            painter.setBrush(c.brush);
            // Twice: the second one comes from what the first left.
            for (int i = 0; i < 2; ++i) {
                const QRectF at = c.ellipse.translated(i * 0.01, 0);
                copied ? drawBoardEllipse(&painter, at) : painter.drawEllipse(at);
            }
            EXPECT_EQ(painter.transform(), c.view) << "the painter is left as it was";
            return image;
        };
        const QImage direct = draw(false);
        const QImage copied = draw(true);
        int largest = 0;
        for (int y = 0; y < direct.height(); ++y) {
            for (int x = 0; x < direct.width(); ++x) {
                const QRgb a = direct.pixel(x, y);
                const QRgb b = copied.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                    std::abs(qBlue(a) - qBlue(b))});
            }
        }
        // An eighth of a pixel moves an edge's shade by little.
        EXPECT_LE(largest, 40) << c.ellipse.x() << " at a ratio of " << c.ratio;
        EXPECT_NE(direct, QImage(direct.size(), QImage::Format_ARGB32_Premultiplied)) << "something was drawn";
    }
}

// The threads of a picture's bands meet the same round shapes at once, each of them new to every thread after a zoom
// step: each thread draws them as one thread alone does.
TEST(BoardItems, RoundShapesDrawnOnSeveralThreadsAtOnceLookAsOnOne)
{
    const auto draw = [] {
        QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A scale that no other test draws at, so that no copy is made yet; every place within a pixel, two sizes.
        painter.setTransform(QTransform::fromScale(0.731, 0.731));
        painter.setPen(QPen(QBrush(QColor(10, 200, 90)), 1.5));
        painter.setBrush(QColor(230, 40, 120));
        for (int i = 0; i < 160; ++i)
            drawBoardEllipse(
                &painter, QRectF(10 + (i % 16) * 19.13, 10 + (i / 16) * 31.7, 9 + i % 2 * 5, 9 + i % 2 * 5));
        painter.end();
        return image;
    };
    std::vector<QImage> drawn(12);
    std::vector<std::thread> threads;
    for (QImage &image : drawn)
        threads.emplace_back([&image, &draw] { image = draw(); });
    for (std::thread &thread : threads)
        thread.join();
    const QImage alone = draw();
    EXPECT_NE(alone, QImage(alone.size(), alone.format()));
    for (size_t t = 0; t < drawn.size(); ++t)
        EXPECT_EQ(drawn[t], alone) << "thread " << t;
}

// A thread keeps the discs of the sizes and colours it drew last for its next calls: discs of more sizes and colours
// than it keeps, drawn in turn, call after call, each look as drawn one by one in their colour and size.
TEST(BoardItems, DiscsOfManyColoursInTurnLookAsDrawnOneByOne)
{
    const auto draw = [](bool discs) {
        QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int round = 0; round < 3; ++round) {
            for (int kind = 0; kind < 40; ++kind) {
                // Twenty colours, and each of them in two sizes.
                painter.setBrush(QColor(40 + kind % 20 * 10, 250 - kind % 20 * 10, 60 + round * 70));
                const qreal diameter = 2.5 + kind / 20 * 1.25;
                std::vector<QPointF> centres;
                for (int i = 0; i < 9; ++i)
                    centres.emplace_back(7 + kind * 7.1 + i * 0.125, 10 + round * 90 + i * 9.3 + i * 0.125);
                if (discs) {
                    drawBoardDiscs(&painter, centres.data(), int(centres.size()), diameter);
                } else {
                    for (const QPointF &centre : centres)
                        drawBoardEllipse(
                            &painter, QRectF(centre - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter)));
                }
            }
        }
        painter.end();
        return image;
    };
    const QImage alone = draw(false);
    EXPECT_NE(alone, QImage(alone.size(), alone.format()));
    EXPECT_EQ(draw(true), alone);
}

#if defined(__GLIBC__)
// A board at a new zoom makes thousands of copies of its round shapes, which are kept: each of them holds its pixels
// and little more.
TEST(BoardItems, CopiesOfRoundShapesHoldLittleMoreThanTheirPixels)
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    drawBoardEllipse(&painter, QRectF(50.25, 60.5, 9, 9));
    const auto heap = [] {
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };
    const qint64 before = heap();
    // Colours of their own, a copy each: 14 by 14 pixels, 784 bytes, and the tables that find it. A painter's engine
    // kept with each would add over 3 KB.
    constexpr int Copies = 600;
    for (int i = 0; i < Copies; ++i) {
        painter.setBrush(QColor(3, i / 256, i % 256));
        drawBoardEllipse(&painter, QRectF(50.25, 60.5, 9, 9));
    }
    EXPECT_LT((heap() - before) / Copies, 3000);
}

// The copies kept go once their pixels take 8 MB: a board zoomed and turned to ever new sizes holds no more, and
// draws as before once they went.
TEST(BoardItems, CopiesOfRoundShapesGoOnceTheyTakeTooMuch)
{
    const auto drawn = [](const QColor &colour) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        drawBoardEllipse(&painter, QRectF(10.25, 20.5, 9, 9));
        painter.end();
        return image;
    };
    const QImage before = drawn(QColor(5, 0, 0));
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto heap = [] {
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };
    const qint64 start = heap();
    // 784 bytes of pixels each: kept without end they would take over 20 MB with their tables.
    for (int i = 1; i < 20000; ++i) {
        painter.setBrush(QColor(5, i / 256, i % 256));
        drawBoardEllipse(&painter, QRectF(10.25, 20.5, 9, 9));
    }
    painter.end();
    EXPECT_LT(heap() - start, 16 * 1024 * 1024);
    EXPECT_EQ(drawn(QColor(5, 0, 0)), before);
}
#endif

TEST(BoardItems, TracksLookAsIfTracedOneByOne)
{
    // Views that scale, mirror and turn; tracks thin and wide on the device, long, short, slanted and crossing.
    const QList<QLineF> tracks {{10.3, 20.7, 180.2, 20.7}, {30.5, 15.1, 30.5, 170.6}, {40.2, 40.9, 150.7, 130.1},
        {60.6, 150.2, 62.1, 151.3}, {120.4, 30.3, 20.8, 160.9}};
    const struct
    {
        QTransform view;
        qreal width;
        bool exact; // drawn as the painter draws them
        QColor colour = QColor(200, 120, 30);
        qreal opacity = 1;
        qreal ratio = 1; // device pixels to a pixel of the image's size
    } cases[] = {
        {QTransform::fromScale(1, 1), 3, false},
        {QTransform::fromScale(0.5, 0.5).translate(30, 40), 5.3, false},
        {QTransform::fromScale(2, -2).translate(0, -100), 1.7, false},
        {QTransform::fromScale(-1.1, 1.1).translate(-180, 0), 17, false},
        {QTransform::fromScale(0.3, 0.3), 2, true},
        {QTransform().rotate(20), 4, true},
        {QTransform::fromScale(0.8, 0.4), 6, true},
        {QTransform::fromScale(1, 1), 3, true, QColor(200, 120, 30, 128)},
        {QTransform::fromScale(1, 1), 3, true, QColor(200, 120, 30), 0.5},
        {QTransform::fromScale(0.5, 0.5).translate(30, 40), 5.3, false, QColor(200, 120, 30), 1, 2},
        {QTransform::fromScale(-1.1, 1.1).translate(-180, 0), 17, false, QColor(200, 120, 30), 1, 1.5},
    };
    for (const auto &c : cases) {
        const QPen pen(QBrush(c.colour), c.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const auto draw = [&](bool together) {
            QImage image(QSize(200, 200) * c.ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.ratio);
            image.fill(Qt::darkGray);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(c.view);
            painter.setPen(pen);
            painter.setBrush(Qt::blue);
            painter.setOpacity(c.opacity);
            if (together) {
                drawTrackLines(&painter, tracks.data(), int(tracks.size()));
            } else {
                for (const QLineF &track : tracks)
                    painter.drawPolyline(QPolygonF {track.p1(), track.p2()});
            }
            EXPECT_EQ(painter.transform(), c.view) << "the painter is left as it was";
            EXPECT_EQ(painter.pen(), pen);
            EXPECT_EQ(painter.brush(), QBrush(Qt::blue));
            return image;
        };
        const QImage traced = draw(false);
        const QImage together = draw(true);
        int largest = 0;
        int shaded = 0;
        for (int y = 0; y < traced.height(); ++y) {
            for (int x = 0; x < traced.width(); ++x) {
                const QRgb a = traced.pixel(x, y);
                const QRgb b = together.pixel(x, y);
                const int d = std::max(
                    {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                largest = std::max(largest, d);
                shaded += d > 8 ? 1 : 0;
            }
        }
        EXPECT_NE(traced, QImage(traced.size(), QImage::Format_ARGB32_Premultiplied)) << "something was drawn";
        if (c.exact) {
            EXPECT_EQ(largest, 0) << c.width;
            continue;
        }
        // Where a cap meets the band, an edge pixel may take a shade more or less; the rest is the same.
        EXPECT_LE(largest, 40) << c.width << " at a ratio of " << c.ratio;
        EXPECT_LE(shaded, 30 * c.ratio) << c.width << " at a ratio of " << c.ratio;
    }
}

TEST(BoardItems, NumbersFromTheFileStayInsideTheTables)
{
    fillBoardTables();
    struct Case
    {
        int number;
        int valueEntry; // of the large table, for a value size
        int nameEntry; // of the small table, for a font number
    } cases[] = {
        {INT_MIN, 0, 0},
        {-7, 0, 0},
        {20 + 15 * 3, 3, 65},
        {INT_MAX, int(g_boardFonts.size()) - 1, int(g_boardFontsSmall.size()) - 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BoardLook::valueFont(c.number), g_boardFonts[c.valueEntry]) << c.number;
        EXPECT_EQ(BoardLook::nameFont(c.number), g_boardFontsSmall[c.nameEntry]) << c.number;
    }
    EXPECT_EQ(BoardLook::color(-1), QColor(Qt::black));
    EXPECT_EQ(BoardLook::color(int(g_layerColors.size())), QColor(Qt::black));

    int zoom = 9;
    PadRectItem item(PadRecord {0, 0, 100, 100, 0, 0, 0, INT_MIN, INT_MAX, -1}, &zoom);
    item.padName = "1";
    item.netName = "VBAT";
    item.valueText = "10K";
    item.nameMinZoom = item.netMinZoom = item.valueMinZoom = 0;
    EXPECT_EQ(paintItem(item).texts(), QStringList({"10K", "1", "VBAT"}));
}

TEST(BoardItems, HighlightsTakeTheHighlightColour)
{
    fillBoardTables();
    int zoom = 0;
    PadCircleItem round(pad(0, 0, 10, 10), &zoom);
    round.highlighted = true;
    for (const bool focus : {false, true}) {
        g_padFocus = focus;
        const auto shapes = paintItem(round).ofKind("ellipse");
        ASSERT_EQ(shapes.size(), 1);
        EXPECT_EQ(shapes[0].brush, g_layerColors[focus ? 86 : 3]);
    }
    g_padFocus = false;

    PartItem part(QPolygon({{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(paintItem(part).ofKind("polyline").size(), 1) << "an open outline when not highlighted";
    struct Case
    {
        int state;
        bool partFill;
        QColor brush;
    } cases[] = {
        {1, true, g_layerColors[88]},
        {1, false, QColor()},
        {2, false, g_layerColors[3]},
    };
    for (const Case &c : cases) {
        part.highlightState = c.state;
        g_partBgHighLight = c.partFill;
        const auto shapes = paintItem(part).ofKind("polygon");
        ASSERT_EQ(shapes.size(), 1) << c.state;
        EXPECT_EQ(shapes[0].brush, c.brush) << c.state << c.partFill;
        EXPECT_EQ(shapes[0].pen, g_layerColors[3]);
    }
    g_partBgHighLight = true;
}

TEST(BoardItems, ASelectedPartsNameReadsOnItsFill)
{
    fillBoardTables();
    const int scheme = g_colorScheme;
    const bool dark = g_darkTheme;
    PartItem part(QPolygon({{0, 0}, {400, 0}, {400, 100}, {0, 100}}));
    PartLabelItem label("U1000", 40);
    label.setPart(&part);
    label.setLabelOpacity(0.9);
    // The strongest contrast of a pixel of the label's picture against the ground it was painted on.
    const auto contrastOn = [&label](const QColor &ground) {
        QImage picture(label.size().toSize(), QImage::Format_RGB32);
        picture.fill(ground);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        label.paint(&painter, nullptr, nullptr);
        painter.end();
        double best = 1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                best = std::max(best, contrastRatio(QColor(picture.pixel(x, y)), ground));
        return best;
    };
    for (const int s : {0, 1, 2}) {
        for (const bool darkTheme : {false, true}) {
            g_colorScheme = s;
            g_darkTheme = darkTheme;
            CKolFunction::SetAllLayersColor();
            for (const int state : {1, 2}) {
                part.highlightState = state;
                g_partBgHighLight = true;
                // On the fill, and over the part's pads: copper, ground and unconnected pins.
                for (const QColor &ground :
                    {part.highlightFill(), BoardLook::color(80), BoardLook::color(2), BoardLook::color(0)})
                    EXPECT_GE(contrastOn(ground), 4.5) << "scheme " << s << " dark " << darkTheme << " state " << state
                                                       << " " << ground.name().toStdString();
            }
            // Without a fill the name stays as the board draws it: white at the label's opacity.
            g_partBgHighLight = false;
            part.highlightState = 1;
            EXPECT_FALSE(part.highlightFill().isValid());
            part.highlightState = 0;
            const double plain = contrastOn(Qt::black);
            EXPECT_NEAR(plain, contrastRatio(QColor::fromRgbF(0.9f, 0.9f, 0.9f), Qt::black), 0.5);
        }
    }
    g_partBgHighLight = true;
    g_colorScheme = scheme;
    g_darkTheme = dark;
    CKolFunction::SetAllLayersColor();
}

TEST(BoardItems, GeometryOfTheOtherItems)
{
    EXPECT_EQ(ViaItem(100, 50, 20, 20).boundingRect(), QRectF(90, 40, 20, 20));
    EXPECT_EQ(OnefootItem(QLine(5, 10, 5, 2)).boundingRect(), QRectF(5, 2, 0, 8));
    const CopperLineItem track(QPolygon({{0, 0}, {100, 0}, {100, 100}}), 11);
    EXPECT_EQ(track.boundingRect(), QRectF(-5, -5, 110, 110));
    EXPECT_TRUE(track.hitTest({50, 11}));
    EXPECT_TRUE(track.hitTest({89, 60}));
    EXPECT_FALSE(track.hitTest({50, 50})) << "inside the bounds but away from every segment";
    EXPECT_FALSE(CopperLineItem(QPolygon({{0, 0}}), 100).hitTest({0, 0}));

    int zoom = 0;
    ViaItem via(0, 0, 10, 10);
    PadCircleItem round(pad(0, 0, 10, 10), &zoom);
    EXPECT_EQ(via.type(), round.type());
    EXPECT_EQ(TextPadItem::from(&via), nullptr);
    EXPECT_EQ(TextPadItem::from(&round), &round);
}

TEST(BoardItems, FaultNotesMoveWhileTheirAnchorsStay)
{
    const QList<QPointF> anchors {{100, 100}, {300, 100}};
    FaultRemarkItem note(QRect(0, 0, 50, 20), "note", anchors, 30, -10, 2, 12);
    EXPECT_EQ(note.pos(), QPointF(30, -10));
    EXPECT_EQ(note.type(), 17);
    note.dragBy(5, 5);
    for (qsizetype i = 0; i < anchors.size(); ++i) {
        const QPointF onBoard = note.anchors()[i] + QPointF(note.dragOffsetX(), note.dragOffsetY());
        EXPECT_EQ(onBoard, anchors[i]);
    }
    EXPECT_EQ(note.pos(), QPointF(35, -5));

    const QPointF centre(1000, 2000);
    const QRect box = FaultRemarkItem::noteBox("张三 备注\r\n电源短路，先量主供电对地阻值", centre);
    EXPECT_TRUE(box.contains(centre.toPoint()));
    EXPECT_GT(box.width(), 0);
}
