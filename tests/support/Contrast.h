#pragma once

#include "widgets/Theme.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <functional>

// The colour of most of the picture's pixels that are counted (every pixel when no test is given); none when none
// is.
inline QColor mostFrequent(const QImage &picture, const std::function<bool(QRgb)> &counted = {})
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!counted || counted(picture.pixel(x, y)))
                ++counts[picture.pixel(x, y)];
        }
    }
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            mostCount = it.value();
            most = it.key();
        }
    }
    return mostCount > 0 ? QColor(most) : QColor();
}

// The contrast in a picture: its most frequent colour is the ground, the pixel that stands out most from it the ink;
// only the counted pixels take part (every pixel when no test is given). 1 when none is counted.
inline double pictureContrast(const QImage &picture, const std::function<bool(QRgb)> &counted = {})
{
    const QColor ground = mostFrequent(picture, counted);
    double best = 1;
    if (!ground.isValid())
        return best;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!counted || counted(picture.pixel(x, y)))
                best = std::max(best, contrastRatio(QColor(picture.pixel(x, y)), ground));
        }
    }
    return best;
}

// The contrast in the window's picture of the rectangle (in the window's coordinates), as a picture's above.
inline double shownContrastIn(QWidget *window, const QRect &rect)
{
    return pictureContrast(window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32));
}

// The same for a widget of the window, two pixels at its rim left out, where borders lie.
inline double shownContrast(QWidget *window, const QWidget *widget)
{
    return shownContrastIn(window, QRect(widget->mapTo(window, QPoint(2, 2)), widget->size() - QSize(4, 4)));
}

// How a mark reads, pixel by pixel: of the pixels of the rectangle that stand out from the ground at all (1.5 : 1),
// how many reach 4.5 : 1. A mark of thin strokes blended into its fill reads faint even when a corner or two of it is
// white, so a mark reads when at least half of what it draws reaches the ratio.
struct MarkReading
{
    int drawn = 0;
    int reading = 0;
    bool reads() const { return drawn > 0 && 2 * reading >= drawn; }
};

// The ground is given for each row (the fill beside the mark, where the fill is a gradient) or, when none is given,
// is the most frequent colour of the rectangle.
inline MarkReading markReading(
    const QImage &picture, const QRect &mark, const std::function<QColor(int y)> &groundOfRow = {})
{
    const QRect within = mark & picture.rect();
    const QColor common = groundOfRow ? QColor() : mostFrequent(picture.copy(within));
    MarkReading result;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const QColor ground = groundOfRow ? groundOfRow(y) : common;
        for (int x = within.left(); x <= within.right(); ++x) {
            const double ratio = contrastRatio(picture.pixelColor(x, y), ground);
            result.drawn += ratio > 1.5;
            result.reading += ratio >= 4.5;
        }
    }
    return result;
}

// A picture with see-through parts as it reads on the ground it is shown on.
inline MarkReading markReadingOn(const QImage &mark, const QColor &ground)
{
    QImage shown(mark.size(), QImage::Format_RGB32);
    shown.fill(ground);
    QPainter(&shown).drawImage(0, 0, mark);
    return markReading(shown, shown.rect(), [&ground](int) { return ground; });
}
