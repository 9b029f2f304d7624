#include "boardview/items/BoardLook.h"

#include "core/ColorScheme.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

bool g_padFocus = false;

namespace {

const QFont &entry(const QList<QFont> &table, int index)
{
    static const QFont fallback(QStringLiteral("Tahoma"));
    if (table.isEmpty())
        return fallback;
    return table[std::clamp(index, 0, int(table.size()) - 1)];
}

} // namespace

namespace BoardLook {

QColor color(int index)
{
    if (index < 0 || index >= g_layerColors.size())
        return QColor(Qt::black);
    // Read without detaching: views paint on several threads at once.
    return g_layerColors.at(index);
}

QColor boardFrame()
{
    return QColor(11, 89, 128);
}

QColor highlight()
{
    return color(g_padFocus ? FocusHighlightColor : HighlightColor);
}

const QFont &valueFont(int size)
{
    // Taken in 64 bits: a size from the file may be any int32.
    return entry(g_boardFonts, int(std::clamp<qint64>((qint64(size) - 20) / 15, 0, INT_MAX)));
}

const QFont &nameFont(int number)
{
    return entry(g_boardFontsSmall, number);
}

QFont tahoma(int pointSize)
{
    // Only the GUI thread paints, but the labelling measures texts on its own thread.
    thread_local QHash<int, QFont> fonts;
    const int size = std::clamp(pointSize, 1, 4096);
    auto it = fonts.find(size);
    if (it == fonts.end())
        it = fonts.insert(size, QFont(QStringLiteral("Tahoma"), size));
    return *it;
}

double lineHeight(const QFont &font)
{
    thread_local QHash<qreal, double> heights;
    const qreal size = font.pixelSize() > 0 ? -font.pixelSize() : font.pointSizeF();
    auto it = heights.find(size);
    if (it == heights.end())
        it = heights.insert(size, QFontMetricsF(font).height());
    return *it;
}

bool readable(const QPainter *painter, double lineHeight)
{
    // The transformation's area scale, whatever its turn or mirror.
    const QTransform &t = painter->worldTransform();
    const double scale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    return lineHeight * scale >= MinTextPixels;
}

} // namespace BoardLook
