#pragma once

#include "schematic/pages/DocumentPage.h"

class LayOutView;
class QModelIndex;
class QPdfBookmarkModel;

// A drawing's layout document or a manual, with the schematic page's tool bar and a panel that shows the
// document's bookmarks until the first search; or a picture of the data folder.
class LayoutPage : public DocumentPage
{
    Q_OBJECT

public:
    // index above 0: the drawing's layout document; 0 or below: the manual at position -index.
    explicit LayoutPage(int index, QWidget *parent = nullptr);
    // A PNG or JPEG file of the data folder.
    explicit LayoutPage(const QString &filePath, QWidget *parent = nullptr);
    ~LayoutPage() override;

    // The page of the manual at that position of the manual list; null when its file does not open, with what the
    // user is told. A file that is there but does not decipher is set aside, so that the next open fetches it again.
    static LayoutPage *openManual(int position, QString &failure);

    void loadData(int index);
    LayOutView *layOutView() const { return m_layOutView; }

public slots:
    void onTocItemClicked(QTreeWidgetItem *item, int column);

private:
    void addBookmarkItem(const QModelIndex &index, QTreeWidgetItem *parentRow);

    LayOutView *m_layOutView;
    QPdfBookmarkModel *m_bookmarks = nullptr;
};
