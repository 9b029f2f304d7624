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
                      .arg(themed("white", "#333333"), themed("#00dffd", "#217bfd"), themed("#222831", "#c9e0fb")));
}

ListWidget::ListWidget(QWidget *parent) : QListWidget(parent)
{ }

RichTextDelegate::RichTextDelegate(QObject *parent) : QStyledItemDelegate(parent)
{ }

void RichTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    painter->save();
    QTextDocument document;
    if (item.state & QStyle::State_Selected) {
        painter->fillRect(item.rect, QColor(QStringLiteral("#0096FB")));
        painter->setPen(Qt::white);
        document.setHtml(item.text);
        const QRect inner = item.rect.adjusted(4, 0, -4, 0);
        const QString plain = painter->fontMetrics().elidedText(document.toPlainText(), Qt::ElideRight, inner.width());
        painter->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, plain);
    } else {
        const QString html = item.text;
        item.text.clear();
        QStyle *style = item.widget ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        document.setDefaultTextOption(QTextOption(Qt::AlignLeft));
        document.setHtml(html);
        QTextOption noWrap = document.defaultTextOption();
        noWrap.setWrapMode(QTextOption::NoWrap);
        document.setDefaultTextOption(noWrap);
        painter->translate(
            item.rect.left() + 4, item.rect.top() + int((item.rect.height() - document.size().height()) / 2));
        document.drawContents(painter);
    }
    painter->restore();
}

QSize RichTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QTextDocument document;
    document.setHtml(item.text);
    item.text = document.toPlainText();
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget);
    // Unselected items draw the document 4 pixels in, in its own font.
    size.setWidth(std::max(size.width(), int(std::ceil(document.idealWidth())) + 8));
    return size;
}
