/*
 * Shortens text at paint time only, so resizing needs no update of the stored text; painting and
 * the tool tip both rely on shownText.
 */
#include "widgets/labels/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    // Markup is shown literally, so the text measured is the text drawn.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // Room for the ellipsis alone; QLabel would ask for the whole text and keep the layout from
    // narrowing it.
    return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")) + margins.left() + margins.right(),
        QLabel::minimumSizeHint().height()};
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool ElidedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (isElided())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    static_cast<void>(event);
    QPainter painter(this);
    drawFrame(&painter);
    // visualAlignment swaps left and right in right-to-left layouts.
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
        isEnabled(), shownText(), foregroundRole());
}
