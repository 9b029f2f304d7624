/*
 * Holds the cached drawing of pad texts to the picture that QPainter::drawText gives, pixel for
 * pixel, and checks what the cache keeps. Each text is drawn into an image through a view's
 * transformation, directly and through PadTexts, on this thread and on another. The cache outlives
 * a test, so both tests empty it first.
 */
#include "BoardTestSetup.h"

#include "boardview/items/BoardLook.h"
#include "boardview/items/PadTexts.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

// How the board is looked at: scale, turn, mirroring and the device's resolution, which comes last
// so that most views can leave it at 96.
struct View
{
    qreal scale;
    qreal degrees;
    bool mirrored;
    int dpi = 96;
};

// A pad's text drawn in a board's font, seen through a view's transformation, on a picture of its own.
QImage drawn(const View &view, const QFont &font, const std::function<void(QPainter &)> &draw)
{
    QImage image(160, 120, QImage::Format_RGB32);
    // A font's size in pixels follows the resolution of the device it is drawn on.
    image.setDotsPerMeterX(qRound(view.dpi / 0.0254));
    // An inch is 0.0254 m, so 96 dpi becomes 3780 dots per metre and 144 dpi becomes 5669.
    image.setDotsPerMeterY(qRound(view.dpi / 0.0254));
    // A new QImage holds undefined pixels; without the fill two equal drawings could compare as
    // different.
    image.fill(QColor(11, 89, 128));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the middle of the 160 x 120 picture. Painter transformations act on the
    // drawing in reverse order: it is scaled and mirrored first, then turned, then moved here.
    painter.translate(80, 60);
    painter.rotate(view.degrees);
    painter.scale(view.mirrored ? -view.scale : view.scale, view.scale);
    painter.setPen(QColor(0, 100, 0));
    painter.setFont(font);
    draw(painter);
    return image;
}

} // namespace

TEST(PadTexts, LookAsDrawTextDrawsThemAlignedAndClippedToTheirRectangles)
{
    fillBoardTables();
    PadTexts::drop();
    const QRectF rect(-30, -20, 60, 40);
    const int flags[] = {Qt::AlignCenter, Qt::AlignHCenter | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignBottom};
    // Narrow and wide texts, spaces at either end, texts wider or higher than the rectangle, and those that
    // drawText lays out as several lines or with variants.
    const QString texts[] = {"1", "A12", "PP_VDD_MAIN_SNS", " 7 ", "GND  ", "电源", "10K\n0402", "x\x9cy", ""};
    const View views[]
        = {{1, 0, false}, {0.35, 0, false}, {2.5, 90, false}, {1.3, 0, true}, {0.8, 30, false}, {1, 0, false, 144}};
    const QFont fonts[] = {BoardLook::nameFont(5), BoardLook::nameFont(40), BoardLook::valueFont(50)};
    for (const View &view : views) {
        for (const QFont &font : fonts) {
            for (const int flag : flags) {
                for (const QString &text : texts) {
                    const QImage expected = drawn(view, font, [&](QPainter &p) { p.drawText(rect, flag, text); });
                    const auto ours = [&](QPainter &p) { PadTexts::draw(&p, rect, flag, text); };
                    const std::string what = text.toStdString() + " at " + std::to_string(view.scale) + ", "
                        + std::to_string(font.pointSize()) + " pt, flags " + std::to_string(flag);
                    // The same text is drawn twice in a row, so the second drawing can use the
                    // layout that the first one left behind.
                    EXPECT_EQ(drawn(view, font, ours), expected) << "laid out: " << what;
                    EXPECT_EQ(drawn(view, font, ours), expected) << "kept: " << what;
                    QImage onThread;
                    // The join has to come before the comparison, as the thread writes its picture
                    // into this function's variable.
                    std::thread([&] { onThread = drawn(view, font, ours); }).join();
                    EXPECT_EQ(onThread, expected) << "on a band thread: " << what;
                }
            }
        }
    }
}

TEST(PadTexts, EqualTextsShareOneLayoutAndTheKeptStayBounded)
{
    fillBoardTables();
    PadTexts::drop();
    const QFont small = BoardLook::nameFont(5);
    const QFont large = BoardLook::nameFont(40);
    drawn({1, 0, false}, small, [](QPainter &p) {
        // The rectangles differ, the text and font do not: a layout is shared wherever the text is
        // placed.
        for (int i = 0; i < 100; ++i)
            PadTexts::draw(&p, QRectF(i, 0, 20, 20), Qt::AlignCenter, "1");
    });
    EXPECT_EQ(PadTexts::kept(), 1);
    drawn({1, 0, false}, large, [](QPainter &p) { PadTexts::draw(&p, QRectF(0, 0, 20, 20), Qt::AlignCenter, "1"); });
    EXPECT_EQ(PadTexts::kept(), 2) << "a text in another font is laid out apart";
    std::thread([&] {
        // The text "2" has not been drawn before, so the count would rise to 3 if this thread kept
        // its layout.
        drawn({1, 0, false}, small, [](QPainter &p) { PadTexts::draw(&p, QRectF(0, 0, 20, 20), 0, "2"); });
    }).join();
    EXPECT_EQ(PadTexts::kept(), 2) << "band threads keep nothing";

    // The numbers are all different texts and 100 more than may be kept, so the limit has to take
    // effect during the loop.
    drawn({1, 0, false}, small, [](QPainter &p) {
        for (int i = 0; i < PadTexts::MostKept + 100; ++i)
            PadTexts::draw(&p, QRectF(0, 0, 20, 20), Qt::AlignCenter, QString::number(i));
    });
    EXPECT_EQ(PadTexts::kept(), PadTexts::MostKept);
    PadTexts::drop();
    EXPECT_EQ(PadTexts::kept(), 0);
}
