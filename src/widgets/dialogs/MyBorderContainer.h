#pragma once

#include <QCheckBox>
#include <QLabel>

#include <array>

// Eight invisible strips along the edges and corners of a frameless top-level widget that resize it with the
// mouse, never below a minimum size. The owner calls resizeBorders from the target's resizeEvent, and lowers
// the strips while the target is maximised.
class MyBorderContainer : public QObject
{
    Q_OBJECT

public:
    enum BorderKind : int {
        Left = 1,
        Right = 2,
        Top = 3,
        Bottom = 4,
        TopLeft = 5,
        BottomLeft = 6,
        TopRight = 7,
        BottomRight = 8,
    };

    class MyBorder : public QLabel
    {
    public:
        MyBorder(QWidget *target, int kind, MyBorderContainer *container);
        int kind() const { return m_kind; }

    protected:
        void mousePressEvent(QMouseEvent *event) override;
        void mouseReleaseEvent(QMouseEvent *event) override;
        void mouseMoveEvent(QMouseEvent *event) override;

    private:
        MyBorderContainer *m_container;
        int m_kind;
        QPoint m_lastPosition;
        bool m_pressed = false;
    };

    MyBorderContainer(QWidget *target, quint16 minHeight, quint16 minWidth, quint16 borderWidth);

    void resizeBorders();
    void lowerBorders();
    void raiseBorders();

    // In the order left, right, bottom, top, bottom-right, top-right, bottom-left, top-left.
    const std::array<MyBorder *, 8> &borders() const { return m_borders; }

    // Applies the resize rule of a strip's kind to the target for a cursor movement.
    void resizeBy(int kind, QPoint delta);

private:
    quint16 m_borderWidth;
    quint16 m_minHeight;
    quint16 m_minWidth;
    QWidget *m_target;
    std::array<MyBorder *, 8> m_borders {};
};

// A check box that keeps its presses and moves, so that using it never drags the dialog around it.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
