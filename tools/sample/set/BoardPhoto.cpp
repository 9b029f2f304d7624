/*
 * Paints two kinds of raster picture with QPainter and returns them as encoded bytes. The board
 * picture maps board units to pixels through the painter's transform, so the drawing helpers work
 * straight from board coordinates. It is built from the bottom up, later layers covering earlier
 * ones: mask, copper, tracks, vias, shield fences, holes, parts and last the grain. Pen and brush
 * carry over from step to step, so a step sets those it depends on. The help picture is drawn
 * separately in fixed pixel coordinates.
 */
#include "sample/set/BoardPhoto.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

namespace SampleBoard {

namespace {

const QColor Mask(18, 62, 44);
const QColor MaskOverCopper(26, 80, 56);
const QColor MaskOverTrack(34, 92, 64);
const QColor Gold(206, 170, 88);
const QColor Metal(196, 198, 200);

// unitsPerPixel is the number of board units that one image pixel covers; it only decides whether
// the marking is large enough to draw.
void drawChip(QPainter &painter, const Part &part, double unitsPerPixel)
{
    const QRectF body = QRectF(part.bounds).adjusted(fromLayout(10), fromLayout(10), -fromLayout(10), -fromLayout(10));
    QLinearGradient sheen(body.topLeft(), body.bottomRight());
    sheen.setColorAt(0, QColor(52, 52, 56));
    sheen.setColorAt(0.5, QColor(30, 30, 33));
    sheen.setColorAt(1, QColor(44, 44, 48));
    painter.setPen(QPen(QColor(12, 12, 14), fromLayout(8)));
    painter.setBrush(sheen);
    painter.drawRoundedRect(body, fromLayout(16), fromLayout(16));
    // Pin 1 and the laser marking: the designator and what the chip is, as far as the body has room.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 90, 95));
    const double dot = body.width() / 14;
    painter.drawEllipse(QRectF(body.topLeft() + QPointF(dot, dot), QSizeF(dot, dot)));
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans")});
    // The size is in board units, because the painter is scaled. QFont takes no pixel size below
    // 1, hence the lower bound.
    font.setPixelSize(std::max(1, int(body.height() / 9)));
    // Text under three image pixels high is left out. At 10 units per pixel the font needs 30
    // units, so a body less than 270 units high gets its pin 1 dot but no text.
    if (font.pixelSize() < 3 * unitsPerPixel)
        return;
    painter.setFont(font);
    painter.setPen(QColor(150, 150, 152));
    // The function text holds Chinese and English around " / ", and the second section is the
    // English. Without a separator it is empty and the designator stands alone.
    const QString english = part.function.section(QStringLiteral(" / "), 1, 1);
    // The pin 1 dot ends two dot widths below the body's top; starting at two and a half keeps the
    // text clear of it.
    painter.drawText(body.adjusted(dot, dot * 2.5, -dot, -dot), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("%1\n%2").arg(part.name, english.toUpper()));
}

void drawConnector(QPainter &painter, const Part &part, const QList<QRect> &pads)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(24, 24, 26));
    const double inset = fromLayout(6);
    painter.drawRoundedRect(QRectF(part.bounds).adjusted(inset, inset, -inset, -inset), fromLayout(10), fromLayout(10));
    painter.setBrush(Gold);
    // The pads come in board coordinates and go on after the housing, which would otherwise hide
    // them.
    for (const QRect &pad : pads)
        painter.drawRect(pad);
}

// A chip capacitor tan, a resistor black, an inductor grey; each with its two tinned ends.
void drawPassive(QPainter &painter, const Part &part)
{
    const QRectF body = QRectF(part.bounds).adjusted(fromLayout(8), fromLayout(8), -fromLayout(8), -fromLayout(8));
    const bool across = body.width() >= body.height();
    // The kind is read from the designator's first letter, so the name must not be empty. Any
    // letter other than C or R gets the grey.
    const QChar letter = part.name.at(0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(letter == u'C' ? QColor(176, 138, 88) : letter == u'R' ? QColor(28, 28, 30) : QColor(70, 70, 74));
    painter.drawRect(body);
    painter.setBrush(Metal);
    // The ends lie along the longer side: a body 100 units long has two ends of 22 and 56 of its
    // own colour between them.
    const double end = (across ? body.width() : body.height()) * 0.22;
    if (across) {
        painter.drawRect(QRectF(body.left(), body.top(), end, body.height()));
        painter.drawRect(QRectF(body.right() - end, body.top(), end, body.height()));
    } else {
        painter.drawRect(QRectF(body.left(), body.top(), body.width(), end));
        painter.drawRect(QRectF(body.left(), body.bottom() - end, body.width(), end));
    }
}

// The grain of a photograph, laid over the whole picture as a faint tile of noise.
QImage grain()
{
    // The format keeps colour and alpha separate, so full white or black can be stored with a tiny
    // alpha: up to 7 of 255 for white, up to 9 for black.
    QImage tile(128, 128, QImage::Format_ARGB32);
    // The fixed seed gives the same grain in every run.
    QRandomGenerator random(20240506);
    for (int y = 0; y < tile.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x)
            line[x] = random.bounded(2) ? qRgba(255, 255, 255, int(random.bounded(8)))
                                        : qRgba(0, 0, 0, int(random.bounded(10)));
    }
    return tile;
}

} // namespace

// width is in pixels and the height follows from the board's proportions. The outlines must span
// some width, as the scale divides by it. Copper, outer tracks and parts of both sides are drawn
// at the coordinates the board data gives them.
QByteArray photo(const Board &board, int width)
{
    // Uniting with a null rectangle yields the other one, so the first outline starts the extent
    // without pulling in the origin.
    QRect extent;
    for (const QPolygon &outline : board.file.outlines)
        extent = extent.united(outline.boundingRect());
    const double scale = double(width) / extent.width();
    // The extra row makes up for the truncation: an extent of 4000 by 3001 at width 1000 has scale
    // 0.25 and height 750.25, which becomes 751.
    QImage image(width, int(extent.height() * scale) + 1, QImage::Format_RGB32);
    image.fill(QColor(22, 22, 24)); // the table the board lies on
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With the scale set first, the translation counts in board units. For a top left of (500,
    // 300) and scale 0.25, the point (900, 700) lands on pixel (100, 100).
    painter.scale(scale, scale);
    painter.translate(-extent.topLeft());
    painter.setPen(QPen(QColor(10, 34, 24), fromLayout(12)));
    painter.setBrush(Mask);
    for (const QPolygon &outline : board.file.outlines)
        painter.drawPolygon(outline);
    // Copper and the outer tracks show through the mask as lighter green.
    painter.setPen(Qt::NoPen);
    painter.setBrush(MaskOverCopper);
    for (const auto *areas : {&board.file.copperFront, &board.file.copperBack}) {
        for (const BoardFile::CopperArea &area : *areas) {
            for (const QPolygon &polygon : area.polygons)
                painter.drawPolygon(polygon);
        }
    }
    for (const BoardFile::TrackLayer &layer : board.file.tracks) {
        // Inner layers would not be visible from outside.
        if (layer.layer != BoardFile::SideALayer && layer.layer != BoardFile::SideBLayer)
            continue;
        painter.setPen(QPen(MaskOverTrack, layer.width * 1.5, Qt::SolidLine, Qt::RoundCap));
        for (const QPolygon &polyline : layer.polylines)
            painter.drawPolyline(polyline);
    }
    // Without this the vias would be outlined with the last track pen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(44, 70, 52));
    for (const BoardFile::Vias &vias : board.file.vias) {
        for (const QPoint &centre : vias.centres)
            painter.drawEllipse(QPointF(centre), fromLayout(9), fromLayout(9));
    }
    // The fences that hold the shield cans, their lids taken off.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Metal, fromLayout(26)));
    for (const QPolygon &shield : board.file.shields)
        painter.drawPolygon(shield);
    painter.setPen(Qt::NoPen);
    for (const QPolygon &hole : board.file.holes) {
        painter.setBrush(Gold);
        painter.drawPolygon(hole);
        painter.setBrush(QColor(22, 22, 24));
        // The opening is half the ring's size and has the table's colour, so the hole seems to go
        // through the board.
        const QRectF ring = QRectF(hole.boundingRect());
        painter.drawEllipse(ring.adjusted(ring.width() / 4, ring.height() / 4, -ring.width() / 4, -ring.height() / 4));
    }
    // Pads are grouped by part index once, which spares the part loop a search through the pad
    // lists for each connector. Other kinds are skipped, as their drawing uses no pads.
    QHash<int, QList<QRect>> connectorPads;
    for (const QList<BoardFile::Pad> *pads :
        {&board.file.rectPads, &board.file.groundRectPads, &board.file.unconnectedRectPads}) {
        for (const BoardFile::Pad &pad : *pads) {
            if (board.parts[pad.part].kind == PartKind::Connector)
                connectorPads[pad.part].append(pad.rect);
        }
    }
    for (qsizetype i = 0; i < board.parts.size(); ++i) {
        const Part &part = board.parts[i];
        switch (part.kind) {
        case PartKind::BallGrid:
            drawChip(painter, part, 1 / scale);
            break;
        case PartKind::Connector:
            drawConnector(painter, part, connectorPads.value(int(i)));
            break;
        case PartKind::Passive:
            drawPassive(painter, part);
            break;
        }
    }
    // Back to image pixels, so that one grain texel covers one pixel and image.rect() means the
    // whole picture.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(image.rect(), QBrush(grain()));
    // Painting has to be finished before the image is encoded.
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return jpeg;
}

QByteArray boardNumberHelp(const QString &number, const QString &caption, const char *format)
{
    QImage image(900, 640, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 244));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(12, 40, 28), 6));
    painter.setBrush(Mask);
    painter.drawRoundedRect(QRectF(60, 40, 780, 440), 24, 24);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(36, 36, 40));
    // The chips end at x = 450 and the ring around the sticker starts at 500 - 34 = 466, so they
    // never touch.
    for (const QRectF &chip : {QRectF(130, 110, 150, 150), QRectF(340, 130, 110, 110), QRectF(160, 320, 90, 90)})
        painter.drawRoundedRect(chip, 8, 8);
    // The sticker, ringed, with the number as the board carries it.
    const QRectF sticker(500, 300, 280, 110);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(sticker, 6, 6);
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(sticker, Qt::AlignCenter, number);
    painter.setPen(QPen(QColor(230, 60, 40), 7));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(sticker.adjusted(-34, -30, 34, 30));
    // The painter holds its own copy of the font, so the changed one must be set again below.
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(36);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 34));
    painter.drawText(QRectF(40, 500, 820, 120), Qt::AlignCenter | Qt::TextWordWrap, caption);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The 90 is the picture quality for JPEG; PNG stays lossless whatever the value.
    image.save(&buffer, format, 90);
    return bytes;
}

} // namespace SampleBoard
