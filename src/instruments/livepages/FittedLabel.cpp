#include "instruments/livepages/FittedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

bool FittedLabel::fits(const QFont &font) const
{
    const QRectF room = contentsRect();
    const QRectF needed = QFontMetricsF(font).boundingRect(room, int(alignment()), text());
    // Half a pixel either way is rounding, not a cut.
    return needed.width() <= room.width() + 0.5 && needed.height() <= room.height() + 0.5;
}

QFont FittedLabel::shownFont() const
{
    QFont shown = font();
    if (text().isEmpty() || fits(shown))
        return shown;
    // Tenths of a point down to one point: a handful of steps, and only while the text is too large.
    double size = shown.pointSizeF() > 0 ? shown.pointSizeF() : shown.pixelSize() * 0.75;
    while (size > 1) {
        size = std::max(1.0, size * 0.92);
        shown.setPointSizeF(size);
        if (fits(shown))
            break;
    }
    return shown;
}

QSize FittedLabel::minimumSizeHint() const
{
    // As high as the text, as narrow as a layout needs: the text then shrinks.
    return {0, QLabel::minimumSizeHint().height()};
}

void FittedLabel::paintEvent(QPaintEvent *event)
{
    if (text().isEmpty() || textFormat() == Qt::RichText || fits(font())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    drawFrame(&painter);
    painter.setFont(shownFont());
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), text(), foregroundRole());
}
