#pragma once

#include <QWidget>

namespace Ui {
class FlowBar;
}

// Painting mode's floating bar at the top of the primary screen: capture, quick draw, pin, show or hide the pins,
// the group menu, clearing the group, help and quit. The user drags it by its body.
class FlowBar : public QWidget
{
    Q_OBJECT

public:
    explicit FlowBar(QWidget *parent);
    ~FlowBar() override;

    Ui::FlowBar *getUi() const { return m_ui; }
    // Takes the bar's place from the display before a press works with it: after the bar is shown again the
    // toolkit may believe it elsewhere, and the menus of its buttons and a drag would start from there.
    void followDisplay();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    Ui::FlowBar *m_ui;
    QPoint dragOffset;
};
