#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>

// The themed result list of the part and net searches.
class PartsNetsSearchListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit PartsNetsSearchListWidget(QWidget *parent = nullptr);
};

// A plain list widget.
class ListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ListWidget(QWidget *parent = nullptr);
};

// Paints item texts written as HTML (highlighted search hits); a selected item shows its plain text, elided.
class RichTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit RichTextDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The size of the text as painted, not of its markup.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
