#pragma once

#include <QListWidget>
#include <QMenu>

// The board view's context menu: a frameless menu holding a list of texts. The owner stores where it opened
// the menu in mpp; a click reports the entry's row with it.
class CustomContextMenu : public QMenu
{
    Q_OBJECT

public:
    CustomContextMenu(const QStringList &items, QWidget *parent = nullptr);

    void setIndex(int index) { m_index = index; }
    int index() const { return m_index; }
    QListWidget *list() const { return m_list; }
    // Takes the height every entry needs in the font the menu has now, so that none is cut off; the width
    // stays. The owner calls it before each opening.
    void fitHeightToEntries();

    QPoint mpp;

signals:
    void clickMenuItemSignal(int indexOfItem, QPoint mpp);

public slots:
    void doItemClicked(const QModelIndex &index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QListWidget *m_list;
    int m_index = -1;
};
