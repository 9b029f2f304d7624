#pragma once

#include <QPushButton>

class QLabel;

// An item of the main window's top bar: a 24 x 24 icon above a caption. The icon takes its highlighted look
// while the mouse is over the item and while it is checked. Items keep their presses and moves, so that a drag
// that starts on one never moves the frameless main window.
class MenuItem : public QPushButton
{
    Q_OBJECT

public:
    enum Type : int {
        Contents,
        Label,
        Disclaimer,
        Volt,
        Resis,
        Nc,
        Gnd,
        FullView,
        Mirror,
        ZoomPlus,
        ZoomMinus,
        DoubleScreen,
        Paint,
        FlyLine,
        Setup,
    };

    explicit MenuItem(QWidget *parent = nullptr);

    void setType(int type);
    int type() const { return m_type; }
    // An item outside the types: its icon, a path whose %1 takes the state word, as the types' icons do.
    void setIconPattern(const QString &pattern);
    // The highlighted or the plain icon, whatever the checked state.
    void updateIcon(bool highlighted);
    // The picture of that look as it reads on a plain ground, such as a menu's, rather than on the item's own
    // checked ground.
    QPixmap iconPicture(bool highlighted) const;

    QLabel *iconLabel() const { return m_iconLabel; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void makeIconLabel();

    int m_type = -1;
    QString m_iconPattern;
    QLabel *m_iconLabel = nullptr;
};
