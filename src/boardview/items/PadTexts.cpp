#include "boardview/items/PadTexts.h"

#include <QCache>
#include <QCoreApplication>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <QThread>

namespace {

// The flags laid out here. drawText places right-aligned lines by a rule of its own (without their leading spaces
// when they read from right to left).
constexpr int Alignments = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter;

struct Key
{
    QString text;
    QFont font;
    Qt::LayoutDirection direction;
    // Fonts compare equal whatever device they were resolved for; their sizes in pixels follow its resolution.
    int dpi;
    bool operator==(const Key &other) const
    {
        return dpi == other.dpi && direction == other.direction && text == other.text && font == other.font;
    }
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.dpi, int(key.direction));
}

// A line laid out as drawText lays it out: its width without trailing spaces, and its height without leading.
struct Shaped
{
    explicit Shaped(const Key &key) : layout(key.text, key.font)
    {
        QTextOption option;
        option.setTextDirection(key.direction);
        option.setAlignment(Qt::AlignLeft);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(0x01000000); // drawText's width for a line that does not wrap
        line.setPosition(QPointF());
        layout.endLayout();
        width = line.naturalTextWidth();
        height = line.ascent() + line.descent();
        advance = line.horizontalAdvance();
    }
    QTextLayout layout;
    qreal width = 0;
    qreal height = 0;
    qreal advance = 0;
};

// Made on the GUI thread, and only touched there. It is never deleted: at exit the font system may be gone
// before any destructor of a static would run.
QCache<Key, Shaped> &cache()
{
    static auto *made = new QCache<Key, Shaped>(PadTexts::MostKept);
    return *made;
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Whether drawText would lay the text out as one line of the painter's font, with no decorations to draw.
bool oneLine(const QPainter *painter, int flags, const QString &text)
{
    if ((flags & ~Alignments) != 0 || painter->layoutDirection() == Qt::RightToLeft)
        return false;
    const QFont &font = painter->font();
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    // drawText turns these into spaces or line breaks, or reads them as the end of a text's variant.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == u'\x9c' || u == QChar::LineSeparator
            || u == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

} // namespace

namespace PadTexts {

void draw(QPainter *painter, const QRectF &rect, int flags, const QString &text)
{
    if (text.isEmpty() || painter->pen().style() == Qt::NoPen)
        return;
    if (!onGuiThread() || !oneLine(painter, flags, text) || !painter->device()) {
        painter->drawText(rect, flags, text);
        return;
    }
    Key key {text, painter->font(), painter->layoutDirection(), painter->device()->logicalDpiY()};
    Shaped *shaped = cache().object(key);
    if (!shaped) {
        shaped = new Shaped(key);
        cache().insert(std::move(key), shaped);
    }
    qreal dx = 0;
    qreal dy = 0;
    if (flags & Qt::AlignBottom)
        dy = rect.height() - shaped->height;
    else if (flags & Qt::AlignVCenter)
        dy = (rect.height() - shaped->height) / 2;
    if (flags & Qt::AlignHCenter)
        dx = (rect.width() - shaped->width) / 2;
    // The text's box is aligned by its width, the line drawn by its advance, which counts trailing spaces.
    const bool clipped = !rect.contains(QRectF(rect.x() + dx, rect.y() + dy, shaped->width, shaped->height));
    if (clipped) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    const qreal x = flags & Qt::AlignHCenter ? (rect.width() - shaped->advance) / 2 : 0;
    shaped->layout.lineAt(0).draw(painter, QPointF(rect.x() + x, rect.y() + dy));
    if (clipped)
        painter->restore();
}

int kept()
{
    return onGuiThread() ? int(cache().size()) : 0;
}

void drop()
{
    if (onGuiThread())
        cache().clear();
}

} // namespace PadTexts
