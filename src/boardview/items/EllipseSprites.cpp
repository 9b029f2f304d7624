#include "boardview/items/EllipseSprites.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

// Larger ellipses are few on the screen and drawn as they are.
constexpr double MaxSide = 96;
constexpr int Steps = 8; // places within a pixel
constexpr qsizetype MaxBytes = 8 * 1024 * 1024; // what the copies may take together

struct SpriteKey
{
    int phaseX, phaseY, width, height; // in eighths of a device pixel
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

bool plainColour(const QBrush &brush)
{
    return brush.style() == Qt::SolidPattern || brush.style() == Qt::NoBrush;
}

} // namespace

void drawBoardEllipse(QPainter *painter, const QRectF &rect)
{
    const QTransform t = painter->worldTransform();
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    const QPaintEngine *engine = painter->paintEngine();
    const bool copyable = engine && engine->type() == QPaintEngine::Raster && t.type() <= QTransform::TxScale
        && painter->opacity() == 1 && painter->compositionMode() == QPainter::CompositionMode_SourceOver
        && (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen) && plainColour(pen.brush()) && plainColour(brush);
    const QRectF device = t.mapRect(rect.normalized());
    const double reach = pen.style() == Qt::NoPen ? 0
        : pen.isCosmetic()                        ? std::max(pen.widthF(), 1.0) / 2
                                                  : pen.widthF() * std::max(std::abs(t.m11()), std::abs(t.m22())) / 2;
    if (!copyable || device.width() > MaxSide || device.height() > MaxSide || reach > MaxSide || device.isEmpty()) {
        painter->drawEllipse(rect);
        return;
    }
    static QHash<SpriteKey, QImage> sprites;
    static qsizetype bytes = 0;
    const double left = std::floor(device.left());
    const double top = std::floor(device.top());
    const SpriteKey key {int(std::lround((device.left() - left) * Steps)),
        int(std::lround((device.top() - top) * Steps)), int(std::lround(device.width() * Steps)),
        int(std::lround(device.height() * Steps)), pen.style() == Qt::NoPen ? 0 : pen.color().rgba(),
        brush.style() == Qt::NoBrush ? 0 : brush.color().rgba(),
        pen.style() == Qt::NoPen ? -1 : qint64(std::llround(pen.widthF() * 1024)),
        int(pen.capStyle()) | int(pen.joinStyle()) << 8 | int(pen.isCosmetic()) << 16, int(painter->renderHints()),
        t.m11(), t.m22()};
    const int margin = int(std::ceil(reach)) + 2;
    auto it = sprites.find(key);
    if (it == sprites.end()) {
        if (bytes >= MaxBytes) {
            sprites.clear();
            bytes = 0;
        }
        QImage sprite(int(std::ceil(device.width())) + 2 * margin + 1, int(std::ceil(device.height())) + 2 * margin + 1,
            QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        QPainter drawn(&sprite);
        drawn.setRenderHints(painter->renderHints());
        // The ellipse at its place within the pixel, the sprite's corner at a whole pixel before it.
        drawn.setWorldTransform(t * QTransform::fromTranslate(margin - left, margin - top));
        drawn.setPen(pen);
        drawn.setBrush(brush);
        drawn.drawEllipse(rect);
        drawn.end();
        bytes += sprite.sizeInBytes();
        it = sprites.insert(key, sprite);
    }
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPointF(left - margin, top - margin), *it);
    painter->setWorldTransform(t);
}
