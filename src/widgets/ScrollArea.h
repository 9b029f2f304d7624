#pragma once

#include <QScrollArea>
#include <QScrollBar>

// The thin bar that a ScrollArea lays over itself; style sheets select it by its class name.
class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ScrollBar(QWidget *parent = nullptr);
    ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
};

// A scroll area whose visible scroll bar is a thin overlay that shows while the mouse is over the area and
// there is something to scroll. The wheel scrolls in the overlay's direction.
class ScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    enum Type : int { Horizontal = 0, Vertical = 1, NoOverlay = -1 }; // NoOverlay: before setType

    explicit ScrollArea(QWidget *parent = nullptr);

    // Builds the overlay of the type, once, before the area is first shown; other numbers build none.
    void setType(int type);
    int type() const { return m_type; }
    ScrollBar *overlay() const;
    // The overlay shows whenever there is something to scroll, not only under the pointer, in a colour that
    // stands out from the theme's background: for an area whose end is not otherwise seen to be cut off.
    void setOverlayAlwaysShown(bool always);
    // Keeps the contents clear of so many pixels at the right end, for what lies over the area there.
    void setRightReserve(int pixels);
    // Keeps so many pixels below the contents' view empty, so that the view is as high as the caller wants.
    void setBottomReserve(int pixels);

signals:
    void hValueChanged(int value);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QScrollBar *ownBar() const;
    void placeOverlay();
    void showOverlay(bool underPointer);
    void styleOverlay();

    int m_type = NoOverlay;
    int m_rightReserve = 0;
    int m_bottomReserve = 0;
    bool m_alwaysShown = false;
    ScrollBar *m_horizontalBar = nullptr;
    ScrollBar *m_verticalBar = nullptr;
};
