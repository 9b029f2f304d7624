#include "boardview/items/TrackBands.h"

#include "boardview/items/EllipseSprites.h"
#include "boardview/items/ThreadScratch.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Wider bands are few on the screen and drawn with their caps as they are. Band and discs overlap at the ends, so
// only an opaque pen drawn at full opacity is banded.
constexpr qreal MaxWidth = 48;

} // namespace

void drawTrackLines(QPainter *painter, const QLineF *lines, int count)
{
    if (count <= 0)
        return;
    const QPen pen = painter->pen();
    const QTransform t = painter->combinedTransform();
    const QPaintEngine *engine = painter->paintEngine();
    const qreal width = pen.widthF() * std::abs(t.m11());
    const bool even = t.type() <= QTransform::TxScale && std::abs(t.m11()) == std::abs(t.m22());
    // A pen of a pixel or less is drawn as a thin line, which the painter does for many lines at once as for each
    // alone; wider pens traced together would merge where lines cross.
    const bool solid = pen.style() == Qt::SolidLine;
    if (solid && (pen.isCosmetic() || (even && width <= 1))) {
        painter->drawLines(lines, count);
        return;
    }
    const bool banded = engine && engine->type() == QPaintEngine::Raster && even && solid && !pen.isCosmetic()
        && pen.capStyle() == Qt::RoundCap && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255
        && painter->opacity() == 1 && width <= MaxWidth
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver && !painter->viewTransformEnabled();
    if (!banded) {
        for (int i = 0; i < count; ++i)
            painter->drawLine(lines[i]);
        return;
    }
    // A line that lies wholly off an image, with its band and its caps, leaves no pixel on it and is left out, as
    // are most lines on a band of a picture; the others are drawn one by one, as before. An image has at least as
    // many pixels as the units it is painted in.
    const QPaintDevice *device = painter->device();
    const bool onImage = device && device->devType() == QInternal::Image;
    const qreal reach = width / 2 + 2;
    const QRectF reached
        = onImage ? QRectF(0, 0, device->width(), device->height()).adjusted(-reach, -reach, reach, reach) : QRectF();
    thread_local std::vector<QLineF> onDevice;
    onDevice.clear();
    onDevice.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QLineF line = t.map(lines[i]);
        if (onImage
            && (std::max(line.x1(), line.x2()) < reached.left() || std::min(line.x1(), line.x2()) > reached.right()
                || std::max(line.y1(), line.y2()) < reached.top() || std::min(line.y1(), line.y2()) > reached.bottom()))
            continue;
        onDevice.push_back(line);
    }
    count = int(onDevice.size());
    if (count == 0) {
        releaseIfLarge(onDevice);
        return;
    }
    const QTransform world = painter->worldTransform();
    const QBrush brush = painter->brush();
    // In device pixels: below the world transformation the painter scales by the device's pixel ratio.
    painter->setWorldTransform(deviceWorld(painter, t));
    painter->setPen(QPen(pen.brush(), width, Qt::SolidLine, Qt::FlatCap, pen.joinStyle()));
    painter->drawLines(onDevice.data(), count);
    painter->setPen(Qt::NoPen);
    painter->setBrush(pen.brush());
    thread_local std::vector<QPointF> ends;
    ends.resize(2 * size_t(count));
    for (int i = 0; i < count; ++i) {
        ends[2 * size_t(i)] = onDevice[size_t(i)].p1();
        ends[2 * size_t(i) + 1] = onDevice[size_t(i)].p2();
    }
    drawBoardDiscs(painter, ends.data(), int(ends.size()), width);
    releaseIfLarge(onDevice);
    releaseIfLarge(ends);
    painter->setBrush(brush);
    painter->setPen(pen);
    painter->setWorldTransform(world);
}
