/*
 * Turns one layer, a kind followed by its settings, into drawing on a painter that the caller
 * owns. The public entry keeps the settings in a member, and the painting methods look their keys
 * up there through typed readers for numbers, colours and fills. Number texts go through a small
 * recursive parser that knows the picture's size. Each reader returns false after storing a
 * message, so the painting methods chain them with || and stop at the first bad setting, before
 * anything reaches the picture. Because the settings and the message are shared state, layers are
 * painted one after another.
 */
#include "Layers.h"

#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A small expression reader for layer numbers: W, H, decimals, + - * / and parentheses.
class Expression
{
public:
    Expression(const QString &text, QSize size) : m_text(text), m_size(size) { }

    // Succeeds only if the whole text was consumed: "12px" reads 12, stops at the p and is
    // refused. The position is not reset, so an object serves for one evaluation.
    std::optional<double> evaluate()
    {
        const auto result = sum();
        if (!result || m_at != m_text.size())
            return std::nullopt;
        return result;
    }

private:
    // Each level calls the one that binds tighter, so "2+3*4" adds 2 to the finished product 12.
    // The loop works from left to right: "10-2-3" is 8-3, which is 5. Any other character, such as
    // a closing parenthesis, is left for the caller to judge.
    std::optional<double> sum()
    {
        auto left = product();
        while (left && m_at < m_text.size() && (peek() == u'+' || peek() == u'-')) {
            const QChar op = m_text[m_at++];
            const auto right = product();
            if (!right)
                return std::nullopt;
            left = op == u'+' ? *left + *right : *left - *right;
        }
        return left;
    }

    std::optional<double> product()
    {
        auto left = factor();
        while (left && m_at < m_text.size() && (peek() == u'*' || peek() == u'/')) {
            const QChar op = m_text[m_at++];
            const auto right = factor();
            // A zero divisor makes the whole expression unreadable, so no infinite coordinate gets
            // into a path.
            if (!right || (op == u'/' && *right == 0))
                return std::nullopt;
            left = op == u'*' ? *left * *right : *left / *right;
        }
        return left;
    }

    std::optional<double> factor()
    {
        if (m_at >= m_text.size())
            return std::nullopt;
        const QChar c = m_text[m_at];
        // The sign belongs to the factor alone and may follow an operator: with W at 64, "-W/2" is
        // -64/2, which is -32, and "3*-2" is -6.
        if (c == u'-') {
            ++m_at;
            const auto inner = factor();
            return inner ? std::optional(-*inner) : std::nullopt;
        }
        if (c == u'(') {
            ++m_at;
            const auto inner = sum();
            if (!inner || m_at >= m_text.size() || m_text[m_at] != u')')
                return std::nullopt;
            ++m_at;
            return inner;
        }
        if (c == u'W' || c == u'H') {
            ++m_at;
            return c == u'W' ? m_size.width() : m_size.height();
        }
        // A character that starts no number leaves an empty run, which the conversion refuses. The
        // same conversion rejects "1.2.3", since the loop accepts any number of points.
        const qsizetype start = m_at;
        while (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.'))
            ++m_at;
        bool ok = false;
        const double value = m_text.mid(start, m_at - start).toDouble(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }

    // Callers check that the position is inside the text first.
    QChar peek() const { return m_text[m_at]; }

    QString m_text;
    QSize m_size;
    qsizetype m_at = 0;
};

// A rectangle whose corners, clockwise from the top left, have their own radii.
QPainterPath roundedRect(const QRectF &r, const QList<double> &radii)
{
    QPainterPath path;
    // Opposite corners can't overlap because a radius stops at half the shorter side: in a 40 by
    // 20 box, 15 becomes 10. The list must hold four radii.
    const double most = std::min(r.width(), r.height()) / 2;
    const double tl = std::min(radii[0], most), tr = std::min(radii[1], most), br = std::min(radii[2], most),
                 bl = std::min(radii[3], most);
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    // Qt counts arc angles anticlockwise from three o'clock, so starting at 90 with a sweep of -90
    // runs clockwise from the top to the right side. The square that bounds the arc is twice the
    // radius wide.
    path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

// The painter is kept by reference and must outlive this object.
LayerPainter::LayerPainter(QPainter &painter, QSize size, QString iconFolder)
    : m_painter(painter), m_size(size), m_iconFolder(std::move(iconFolder))
{ }

// The layer must not be empty, since its first entry is read as the kind; PictureList refuses
// empty layers. Saving and restoring the painter keeps one layer's pen, brush and render hints
// from affecting the next.
bool LayerPainter::paint(const QStringList &layer)
{
    m_settings = layer.mid(1);
    m_painter.save();
    bool ok = false;
    const QString &kind = layer.first();
    if (kind == u"icon") {
        if (m_settings.isEmpty() || m_settings.first().contains(u'='))
            ok = fail(QStringLiteral("icon needs a name"));
        else
            ok = paintIcon(m_settings.takeFirst());
    } else if (kind == u"rect" || kind == u"ellipse" || kind == u"polygon") {
        ok = paintShape(kind);
    } else if (kind == u"line") {
        ok = paintLine();
    } else {
        ok = fail(QStringLiteral("unknown layer \"%1\"").arg(kind));
    }
    m_painter.restore();
    return ok;
}

// Renders the icon into a transparent image of the picture's size, replaces its colours with the
// tint and lays the result over what is already painted.
bool LayerPainter::paintIcon(const QString &name)
{
    QFile file(m_iconFolder + u'/' + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("no icon \"%1\"").arg(name));
    QSvgRenderer svg(file.readAll());
    QList<double> box, rotation, bold;
    QColor tint;
    // The readers leave their own message, while an invalid SVG leaves none, so an empty message
    // here means that the file itself was the problem. This relies on the caller stopping at the
    // first layer that fails.
    if (!svg.isValid() || !numbers(QStringLiteral("box"), 4, box, {0, 0, 1.0 * m_size.width(), 1.0 * m_size.height()})
        || !color(QStringLiteral("color"), tint, Qt::white) || !numbers(QStringLiteral("rotate"), 1, rotation, {0})
        || !numbers(QStringLiteral("bold"), 1, bold, {0}))
        return m_error.isEmpty() ? fail(QStringLiteral("icon \"%1\" cannot be read").arg(name)) : false;

    // Drawn alone first, so that the tint colours the icon's own shape and nothing beneath it.
    const QRectF target(box[0], box[1], box[2], box[3]);
    // The icon keeps its proportions and is centred: a 24 by 48 view box in a box of 64 by 64
    // becomes 32 by 64, with 16 pixels free on either side.
    QSizeF fitted = svg.viewBoxF().size();
    fitted.scale(target.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(), fitted);
    placed.moveCenter(target.center());
    // Drawn "scale" times larger in each direction, shifted by the given offset.
    const auto drawn = [&](int scale, QPointF shift) {
        QImage image(m_size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter icon(&image);
        icon.setRenderHint(QPainter::Antialiasing);
        icon.scale(scale, scale);
        // These calls apply to the drawing in reverse order: the box's centre moves to the origin,
        // the icon turns there, and then it moves back. Positions stay in picture pixels because
        // the scale was set first.
        icon.translate(target.center());
        icon.rotate(rotation[0]);
        icon.translate(-target.center());
        svg.render(&icon, placed.translated(shift));
        return image;
    };
    QImage layer;
    if (bold[0] > 0) {
        // A bolder icon: its shape again around circles of up to half the added width, so that every stroke gains
        // that width and keeps a solid core when the picture is shown scaled. The copies are drawn finely, where
        // nearly every pixel is wholly in or out of the shape, and each fine pixel keeps the greatest coverage of
        // any copy: their union is the bolder shape. Each pixel of the picture is then the mean of its fine ones,
        // how much of it the bolder shape covers. Laid over one another at the picture's own size, the copies
        // would turn every partly covered pixel solid and close the icon's gaps and cut-outs; keeping the greatest
        // coverage there would never make a stroke thinner than a pixel solid, however bold.
        constexpr int Fine = 8;
        constexpr int Steps = 16;
        QImage fine = drawn(Fine, {});
        // The ring at half the radius fills what a thin stroke would leave open between the icon
        // and the outer ring. With bold=2 the rings lie 0.5 and 1 pixel out, and the 32 copies
        // each cover 64 times the picture's pixels.
        for (const double part : {0.5, 1.0}) {
            const double radius = bold[0] / 2 * part;
            for (int step = 0; step < Steps; ++step) {
                const double angle = 2 * M_PI * step / Steps;
                const QImage copy = drawn(Fine, {radius * std::cos(angle), radius * std::sin(angle)});
                for (int y = 0; y < fine.height(); ++y) {
                    auto *into = reinterpret_cast<QRgb *>(fine.scanLine(y));
                    const auto *from = reinterpret_cast<const QRgb *>(copy.constScanLine(y));
                    for (int x = 0; x < fine.width(); ++x)
                        if (qAlpha(from[x]) > qAlpha(into[x]))
                            into[x] = from[x];
                }
            }
        }
        layer = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < layer.height(); ++y) {
            auto *into = reinterpret_cast<QRgb *>(layer.scanLine(y));
            for (int x = 0; x < layer.width(); ++x) {
                int sum[4] = {};
                for (int fy = 0; fy < Fine; ++fy) {
                    // The fine image is exactly Fine times the picture in both directions, so the
                    // blocks cover it without a remainder: pixel (3, 2) takes columns 24 to 31 and
                    // rows 16 to 23.
                    const auto *from = reinterpret_cast<const QRgb *>(fine.constScanLine(y * Fine + fy)) + x * Fine;
                    for (int fx = 0; fx < Fine; ++fx) {
                        sum[0] += qRed(from[fx]);
                        sum[1] += qGreen(from[fx]);
                        sum[2] += qBlue(from[fx]);
                        sum[3] += qAlpha(from[fx]);
                    }
                }
                // Adding half the divisor rounds to the nearest value instead of down. A fully
                // covered pixel sums to 64 * 255 = 16320 and still gives 255.
                constexpr int Half = Fine * Fine / 2;
                into[x] = qRgba((sum[0] + Half) / (Fine * Fine), (sum[1] + Half) / (Fine * Fine),
                    (sum[2] + Half) / (Fine * Fine), (sum[3] + Half) / (Fine * Fine));
            }
        }
    } else {
        layer = drawn(1, {});
    }
    QPainter tinted(&layer);
    // SourceIn keeps the coverage already in the image and takes the colour from the tint, whose
    // own alpha scales that coverage. The icon's original colours therefore don't matter.
    tinted.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tinted.fillRect(layer.rect(), tint);
    tinted.end();
    m_painter.drawImage(0, 0, layer);
    return true;
}

// Reads all settings before it draws, so a bad one leaves the picture untouched.
bool LayerPainter::paintShape(const QString &kind)
{
    QList<double> box, radius, width;
    QColor border;
    QBrush fill;
    // A comma in the radius asks for all four corners, so "4,4" is refused and a single number
    // serves every corner.
    if (!numbers(QStringLiteral("box"), 4, box, {0, 0, 1.0 * m_size.width(), 1.0 * m_size.height()})
        || !numbers(QStringLiteral("radius"), value(QStringLiteral("radius")).count(u',') ? 4 : 1, radius, {0})
        || !numbers(QStringLiteral("width"), 1, width, {1})
        || !color(QStringLiteral("border"), border, Qt::transparent))
        return false;
    QRectF rect(box[0], box[1], box[2], box[3]);
    // The fill is built from the full box, before any inset for a border, so a gradient spans the
    // box. A polygon replaces it below with one that spans its own bounding rectangle.
    if (!brush(QStringLiteral("fill"), rect, fill))
        return false;

    QPainterPath path;
    if (kind == u"polygon") {
        QPolygonF polygon;
        // With a picture of 20 by 20, "0,0:W,0:W/2,H" gives the corners (0,0), (20,0) and (10,20).
        for (const QString &point : value(QStringLiteral("points")).split(u':', Qt::SkipEmptyParts)) {
            const QStringList xy = point.split(u',');
            double x = 0, y = 0;
            if (xy.size() != 2 || !number(xy[0], x) || !number(xy[1], y))
                return fail(QStringLiteral("bad point \"%1\"").arg(point));
            polygon << QPointF(x, y);
        }
        if (polygon.size() < 3)
            return fail(QStringLiteral("a polygon needs three points"));
        path.addPolygon(polygon);
        path.closeSubpath();
        if (!brush(QStringLiteral("fill"), polygon.boundingRect(), fill))
            return false;
    } else {
        // A border lies inside the box, on whole pixels, so that one-pixel lines stay sharp.
        if (border.alpha() > 0)
            rect.adjust(width[0] / 2, width[0] / 2, -width[0] / 2, -width[0] / 2);
        if (kind == u"ellipse")
            path.addEllipse(rect);
        else
            path = roundedRect(rect, radius.size() == 4 ? radius : QList<double>(4, radius[0]));
    }
    m_painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path, which is why boxes were inset by half its width: a one-pixel
    // border of a box at 0 runs along 0.5 and covers 0 to 1. Polygon points are not inset.
    m_painter.setPen(border.alpha() > 0 ? QPen(border, width[0]) : QPen(Qt::NoPen));
    m_painter.setBrush(fill);
    m_painter.drawPath(path);
    return true;
}

bool LayerPainter::paintLine()
{
    QList<double> from, to, width;
    QColor lineColor;
    if (!numbers(QStringLiteral("from"), 2, from) || !numbers(QStringLiteral("to"), 2, to)
        || !numbers(QStringLiteral("width"), 1, width, {1}) || !color(QStringLiteral("color"), lineColor, Qt::white))
        return false;
    m_painter.setRenderHint(QPainter::Antialiasing);
    // Round caps reach half the width past each end: a line from 4,8 to 12,8 with width 2 covers x
    // from 3 to 13.
    m_painter.setPen(QPen(lineColor, width[0], Qt::SolidLine, Qt::RoundCap));
    m_painter.drawLine(QPointF(from[0], from[1]), QPointF(to[0], to[1]));
    return true;
}

// The first match wins. A missing key and one with nothing after its "=" both return an empty
// text, which the readers treat as left out.
QString LayerPainter::value(const QString &key) const
{
    const QString prefix = key + u'=';
    for (const QString &setting : m_settings) {
        if (setting.startsWith(prefix))
            return setting.mid(prefix.size());
    }
    return {};
}

bool LayerPainter::number(const QString &text, double &out)
{
    const auto result = Expression(text, m_size).evaluate();
    if (!result)
        return fail(QStringLiteral("bad number \"%1\"").arg(text));
    out = *result;
    return true;
}

// An empty fallback makes the key required. A given fallback is not checked against count, so it
// must hold as many numbers as the caller will index.
bool LayerPainter::numbers(const QString &key, int count, QList<double> &out, const QList<double> &fallback)
{
    const QString text = value(key);
    if (text.isEmpty()) {
        out = fallback;
        return !fallback.isEmpty() || fail(QStringLiteral("%1 is missing").arg(key));
    }
    const QStringList parts = text.split(u',');
    if (parts.size() != count)
        return fail(QStringLiteral("%1 needs %2 numbers").arg(key).arg(count));
    out.clear();
    for (const QString &part : parts) {
        double n = 0;
        if (!number(part, n))
            return false;
        out << n;
    }
    return true;
}

bool LayerPainter::color(const QString &key, QColor &out, const QColor &fallback)
{
    const QString text = value(key);
    out = text.isEmpty() ? fallback : QColor::fromString(text);
    return out.isValid() || fail(QStringLiteral("bad colour \"%1\"").arg(text));
}

bool LayerPainter::brush(const QString &key, const QRectF &box, QBrush &out)
{
    const QString text = value(key);
    if (text.isEmpty()) {
        out = Qt::NoBrush;
        return true;
    }
    // The double sign is looked for first because it contains the single one; splitting
    // "red>>blue" at ">" would leave an empty stop in the middle.
    const bool across = text.contains(QStringLiteral(">>"));
    const QStringList stops = text.split(across ? QStringLiteral(">>") : QStringLiteral(">"));
    QLinearGradient gradient(box.topLeft(), across ? box.topRight() : box.bottomLeft());
    for (qsizetype i = 0; i < stops.size(); ++i) {
        const QColor stop = QColor::fromString(stops[i]);
        if (!stop.isValid())
            return fail(QStringLiteral("bad colour \"%1\"").arg(stops[i]));
        // A single colour becomes a plain brush, which also keeps the division below from having a
        // zero divisor. Three stops land at 0, 0.5 and 1.
        if (stops.size() == 1) {
            out = stop;
            return true;
        }
        gradient.setColorAt(double(i) / double(stops.size() - 1), stop);
    }
    out = gradient;
    return true;
}

// Returns false so that callers can store a message and give up in one expression.
bool LayerPainter::fail(const QString &message)
{
    m_error = message;
    return false;
}
