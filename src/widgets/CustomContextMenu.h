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
    // Fits the height and opens the menu at the global point, flipped to the point's left or above it where
    // it would run past the edge of the point's screen, so that every entry stays on the screen.
    void openAt(const QPoint &globalPos);
    // The top-left corner of a popup of that size opened at the point: below and to the right of it where the
    // screen has room, else flipped, and kept wholly inside the screen.
    static QPoint placeOnScreen(const QPoint &at, const QSize &size, const QRect &screen);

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
