#pragma once

#include "widgets/Theme.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <algorithm>

// The contrast in the window's picture of the rectangle (in the window's coordinates): its most frequent colour
// is the ground, the pixel that stands out most from it the ink.
inline double shownContrastIn(QWidget *window, const QRect &rect)
{
    const QImage picture = window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(QColor(it.key()), QColor(ground)));
    return best;
}

// The same for a widget of the window, two pixels at its rim left out, where borders lie.
inline double shownContrast(QWidget *window, const QWidget *widget)
{
    return shownContrastIn(window, QRect(widget->mapTo(window, QPoint(2, 2)), widget->size() - QSize(4, 4)));
}
