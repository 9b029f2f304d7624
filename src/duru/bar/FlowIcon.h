#pragma once

#include <QToolButton>

// A button of the floating bar: the pointing hand over it, and a drag that starts on it does not move the bar.
class FlowIcon : public QToolButton
{
    Q_OBJECT

public:
    explicit FlowIcon(QWidget *parent = nullptr) : QToolButton(parent) { }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
