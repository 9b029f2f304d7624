#include "boardview/items/EllipseSprites.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>

namespace {

// Larger ellipses are few on the screen and drawn as they are.
constexpr double MaxSide = 96;
constexpr int Steps = 8; // places within a pixel
constexpr qsizetype MaxBytes = 8 * 1024 * 1024; // what the copies may take together

struct SpriteKey
{
    int phaseX, phaseY; // in eighths of a device pixel
    double width, height; // in device pixels
    QRgb pen, brush;
    qint64 penWidth; // in 1/1024 of an item unit
    int penStyle; // cap, join and cosmetic
    int hints;
    double scaleX, scaleY;
    bool operator==(const SpriteKey &) const = default;
};

size_t qHash(const SpriteKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.phaseX, k.phaseY, k.width, k.height, k.pen, k.brush, k.penWidth, k.penStyle, k.hints,
        k.scaleX, k.scaleY);
}

// The copies, kept once for every thread that draws, in parts by their keys, each part behind a lock of its own: the
// threads of a picture's bands, each meeting hundreds of copies new to it after a zoom step, seldom ask for the same
// part at once, where with one lock they would wait on each other in turn. Each thread looks them up first in a
// table of its own, which shares the images, and empties it when the copies are let go.
struct SharedSprites
{
    static constexpr int Parts = 64;
    struct Part
    {
        QMutex mutex;
        QHash<SpriteKey, QImage> images;
        qsizetype bytes = 0;
    };
    std::array<Part, Parts> parts;
    std::atomic<qsizetype> bytes {0};
    std::atomic<unsigned> generation {0};
    // Held by the thread that lets the copies go.
    QMutex lettingGo;

    Part &partOf(const SpriteKey &key) { return parts[qHash(key) % Parts]; }
    // Lets every copy go once they take more than they may.
    void letGoWhenFull()
    {
        if (bytes.load(std::memory_order_relaxed) < MaxBytes)
            return;
        QMutexLocker lock(&lettingGo);
        if (bytes.load(std::memory_order_relaxed) < MaxBytes)
            return;
        for (Part &part : parts) {
            QMutexLocker partLock(&part.mutex);
            part.images.clear();
            bytes -= part.bytes;
            part.bytes = 0;
        }
        generation.fetch_add(1, std::memory_order_release);
    }
};

SharedSprites &sharedSprites()
{
    static SharedSprites sprites;
    return sprites;
}

struct ThreadSprites
{
    QHash<SpriteKey, QImage> images;
    unsigned generation = 0;

    void follow(const SharedSprites &shared)
    {
        const unsigned now = shared.generation.load(std::memory_order_acquire);
        if (generation != now) {
            images.clear();
            generation = now;
        }
    }
};

bool plainColour(const QBrush &brush)
{
    return brush.style() == Qt::SolidPattern || brush.style() == Qt::NoBrush;
}

} // namespace

namespace {

// The image on which a thread draws the copies it makes, before it takes them off it: an image once painted on
// keeps the painter's engine with it, some kilobytes beside the few hundred bytes of a copy's pixels, and a new
// engine takes longer to make than the ellipse to draw.
QImage &canvas(const QSize &size)
{
    thread_local QImage image;
    if (image.width() < size.width() || image.height() < size.height())
        image = QImage(size.expandedTo(image.size()), QImage::Format_ARGB32_Premultiplied);
    return image;
}

// The copy of an ellipse with a device rectangle inside the pixel at (left, top), drawn by the painter's pen and brush
// under its world transformation t; margin is the free border around it. It stays valid until the next call:
// the threads read the copies without touching their shared counts, which would make them wait on each other.
const QImage &sprite(QPainter *painter, const QTransform &t, const QPen &pen, const QBrush &brush, const QRectF &device,
    double left, double top, int margin)
{
    const SpriteKey key {int(std::lround((device.left() - left) * Steps)),
        int(std::lround((device.top() - top) * Steps)), device.width(), device.height(),
        pen.style() == Qt::NoPen ? 0 : pen.color().rgba(), brush.style() == Qt::NoBrush ? 0 : brush.color().rgba(),
        pen.style() == Qt::NoPen ? -1 : qint64(std::llround(pen.widthF() * 1024)),
        int(pen.capStyle()) | int(pen.joinStyle()) << 8 | int(pen.isCosmetic()) << 16, int(painter->renderHints()),
        t.m11(), t.m22()};
    SharedSprites &shared = sharedSprites();
    thread_local ThreadSprites sprites;
    sprites.follow(shared);
    auto it = sprites.images.constFind(key);
    if (it != sprites.images.constEnd())
        return *it;
    QImage made;
    SharedSprites::Part &part = shared.partOf(key);
    {
        QMutexLocker lock(&part.mutex);
        made = part.images.value(key);
    }
    if (made.isNull()) {
        // The ellipse of the key, at its place within the pixel to the eighth, the sprite's corner at a whole pixel
        // before it: whichever ellipse comes first, on whichever thread, the copy comes out the same.
        const QRectF placed(
            margin + key.phaseX / double(Steps), margin + key.phaseY / double(Steps), key.width, key.height);
        const QSize size(
            int(std::ceil(placed.width())) + 2 * margin + 1, int(std::ceil(placed.height())) + 2 * margin + 1);
        // The ellipse and its pen lie a few pixels inside the copy, so that it comes out as on an image of its size.
        QImage &on = canvas(size);
        for (int y = 0; y < size.height(); ++y)
            std::memset(on.scanLine(y), 0, size_t(size.width()) * sizeof(QRgb));
        QPainter drawn(&on);
        drawn.setRenderHints(painter->renderHints());
        // Scaled as the painter scales, so that a pen keeps its width on the device.
        drawn.setWorldTransform(QTransform::fromScale(t.m11(), t.m22()));
        drawn.setPen(pen);
        drawn.setBrush(brush);
        drawn.drawEllipse(QTransform::fromScale(1 / t.m11(), 1 / t.m22()).mapRect(placed));
        drawn.end();
        made = on.copy(QRect(QPoint(), size));
        shared.letGoWhenFull();
        QMutexLocker lock(&part.mutex);
        if (const auto found = part.images.constFind(key); found != part.images.constEnd()) {
            made = *found;
        } else {
            part.bytes += made.sizeInBytes();
            shared.bytes += made.sizeInBytes();
            part.images.insert(key, made);
        }
    }
    sprites.follow(shared);
    return *sprites.images.insert(key, made);
}

// The copies of discs of one size and colour at each place within the pixel, as far as a thread has looked them up:
// a few such sets, each new one in the place of the one made longest ago, all of them dropped once the copies are
// let go. The sets share the copies' pixels with the tables.
constexpr int Places = Steps + 1;
using DiscPlaces = QImage[Places][Places];

DiscPlaces &keptDiscs(QPainter *painter, const QTransform &t, const QPen &pen, const QBrush &brush, qreal diameter)
{
    // More than the sizes and colours of a picture's layers of tracks.
    constexpr unsigned Sets = 16;
    struct Set
    {
        SpriteKey key; // at the pixel's corner
        DiscPlaces copies;
    };
    thread_local std::array<Set, Sets> sets;
    thread_local unsigned made = 0;
    thread_local unsigned generation = 0;
    const SpriteKey key {0, 0, diameter, diameter, pen.style() == Qt::NoPen ? 0 : pen.color().rgba(),
        brush.style() == Qt::NoBrush ? 0 : brush.color().rgba(),
        pen.style() == Qt::NoPen ? -1 : qint64(std::llround(pen.widthF() * 1024)),
        int(pen.capStyle()) | int(pen.joinStyle()) << 8 | int(pen.isCosmetic()) << 16, int(painter->renderHints()),
        t.m11(), t.m22()};
    if (const unsigned now = sharedSprites().generation.load(std::memory_order_acquire); now != generation) {
        sets = {};
        made = 0;
        generation = now;
    }
    for (unsigned i = 0; i < std::min(made, Sets); ++i) {
        if (sets[i].key == key)
            return sets[i].copies;
    }
    Set &set = sets[made % Sets];
    ++made;
    set = Set {key, {}};
    return set.copies;
}

bool copyable(QPainter *painter, const QTransform &t, const QPen &pen, const QBrush &brush)
{
    const QPaintEngine *engine = painter->paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && t.type() <= QTransform::TxScale
        && painter->opacity() == 1 && painter->compositionMode() == QPainter::CompositionMode_SourceOver
        && (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen) && plainColour(pen.brush()) && plainColour(brush);
}

} // namespace

QTransform deviceWorld(const QPainter *painter, const QTransform &combined)
{
    const QTransform &world = painter->worldTransform();
    return combined == world ? QTransform() : combined.inverted() * world;
}

void drawBoardEllipse(QPainter *painter, const QRectF &rect)
{
    // The copies are made and placed in device pixels, which a device of a pixel ratio above one has more of.
    const QTransform world = painter->worldTransform();
    const QTransform t = painter->combinedTransform();
    const QPen &pen = painter->pen();
    const QBrush &brush = painter->brush();
    const QRectF device = t.mapRect(rect.normalized());
    const double reach = pen.style() == Qt::NoPen ? 0
        : pen.isCosmetic()                        ? std::max(pen.widthF(), 1.0) / 2
                                                  : pen.widthF() * std::max(std::abs(t.m11()), std::abs(t.m22())) / 2;
    if (!copyable(painter, t, pen, brush) || device.width() > MaxSide || device.height() > MaxSide || reach > MaxSide
        || device.isEmpty()) {
        painter->drawEllipse(rect);
        return;
    }
    const double left = std::floor(device.left());
    const double top = std::floor(device.top());
    const int margin = int(std::ceil(reach)) + 2;
    const QImage &copy = sprite(painter, t, pen, brush, device, left, top, margin);
    painter->setWorldTransform(deviceWorld(painter, t));
    painter->drawImage(QPointF(left - margin, top - margin), copy);
    painter->setWorldTransform(world);
}

void drawBoardDiscs(QPainter *painter, const QPointF *centres, int count, qreal diameter)
{
    const QTransform t = painter->combinedTransform();
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    const QSizeF size(diameter, diameter);
    const QPointF half(diameter / 2, diameter / 2);
    if (t.type() != QTransform::TxNone || pen.style() != Qt::NoPen || diameter > MaxSide || diameter <= 0
        || !copyable(painter, t, pen, brush)) {
        for (int i = 0; i < count; ++i)
            drawBoardEllipse(painter, QRectF(centres[i] - half, size));
        return;
    }
    // One size: the copy depends on the place within the pixel alone, looked up once for each and kept by the
    // thread for the next discs of that size and colour. A layer's tracks come here once for every band of a
    // picture, with hundreds of discs that would each be looked up anew.
    const int margin = 2;
    DiscPlaces &copies = keptDiscs(painter, t, pen, brush, diameter);
    // A disc whose copy lies wholly off an image, as most do on a band of a picture, is neither looked up nor drawn:
    // it would leave no pixel. An image has at least as many pixels as the units it is painted in.
    const QPaintDevice *device = painter->device();
    const bool onImage = device && device->devType() == QInternal::Image;
    const QRectF reached = onImage
        ? QRectF(0, 0, device->width(), device->height())
              .adjusted(-diameter - margin - 1, -diameter - margin - 1, margin + 1, margin + 1)
        : QRectF();
    for (int i = 0; i < count; ++i) {
        if (onImage && !reached.contains(centres[i] - half))
            continue;
        const QRectF rect(centres[i] - half, size);
        const double left = std::floor(rect.left());
        const double top = std::floor(rect.top());
        const int px = int(std::lround((rect.left() - left) * Steps));
        const int py = int(std::lround((rect.top() - top) * Steps));
        QImage &copy = copies[px][py];
        if (copy.isNull())
            copy = sprite(painter, t, pen, brush, rect, left, top, margin);
        painter->drawImage(QPointF(left - margin, top - margin), copy);
    }
}
