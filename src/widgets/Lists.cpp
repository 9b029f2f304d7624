#include "widgets/Lists.h"

#include "widgets/Theme.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

PartsNetsSearchListWidget::PartsNetsSearchListWidget(QWidget *parent) : QListWidget(parent)
{
    setStyleSheet(QStringLiteral("QListWidget { font-size: 14px; border: 1px solid %2; background-color: %3; "
                                 "}QListWidget::item { border: none; color: %1; padding: 2px; "
                                 "}QListWidget::item:hover { color: %2; }QListWidget::item:selected { color: %2; }")
                      .arg(themed("white", "#333333"), accentInk("#00dffd"), themed("#222831", "#c9e0fb")));
}

ListWidget::ListWidget(QWidget *parent) : QListWidget(parent)
{ }

RichTextDelegate::RichTextDelegate(QObject *parent) : QStyledItemDelegate(parent)
{ }

namespace {

// How far the text of an item starts to the right of its rectangle: past its icon, when it has one.
int textIndent(const QStyleOptionViewItem &item)
{
    if (!(item.features & QStyleOptionViewItem::HasDecoration))
        return 0;
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    return style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).left() - item.rect.left();
}

} // namespace

void RichTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const int indent = textIndent(item);
    QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    painter->save();
    // Selected or not, the text is set in the view's font, which the width the view gives the row is measured in.
    QTextDocument document;
    document.setDefaultFont(item.font);
    if (item.state & QStyle::State_Selected) {
        painter->fillRect(item.rect, QColor(captionBlue()));
        if (indent > 0)
            item.icon.paint(painter, style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, item.widget));
        painter->setPen(Qt::white);
        painter->setFont(item.font);
        document.setHtml(item.text);
        // Where the unselected row's document sets its first letter, inside the document's own margin.
        const int margin = int(document.documentMargin());
        const QRect inner = item.rect.adjusted(indent + 4 + margin, 0, -4, 0);
        const QString plain = painter->fontMetrics().elidedText(document.toPlainText(), Qt::ElideRight, inner.width());
        painter->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, plain);
    } else {
        const QString html = item.text;
        item.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        document.setDefaultTextOption(QTextOption(Qt::AlignLeft));
        document.setHtml(html);
        QTextOption noWrap = document.defaultTextOption();
        noWrap.setWrapMode(QTextOption::NoWrap);
        document.setDefaultTextOption(noWrap);
        painter->translate(
            item.rect.left() + indent + 4, item.rect.top() + int((item.rect.height() - document.size().height()) / 2));
        // Text without a colour of its own takes the view's, as a plain row would.
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, item.palette.color(QPalette::Text));
        document.documentLayout()->draw(painter, context);
    }
    painter->restore();
}

QSize RichTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QTextDocument document;
    document.setDefaultFont(item.font);
    document.setHtml(item.text);
    item.text = document.toPlainText();
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget);
    // Unselected items draw the document 4 pixels in past the icon, in its own font.
    size.setWidth(std::max(size.width(), textIndent(item) + int(std::ceil(document.idealWidth())) + 8));
    return size;
}
