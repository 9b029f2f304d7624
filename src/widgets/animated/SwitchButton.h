#pragma once

#include <QPushButton>

class QPropertyAnimation;

// An on/off switch: a knob that slides over a rounded track, with "ON" or "OFF" beside it in a colour that reads
// on the track. It starts checked.
class SwitchButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int circlePos MEMBER m_circlePos)

public:
    explicit SwitchButton(QWidget *parent = nullptr);

    // Where the knob is drawn now: at the end of its travel that matches the state, or on its way there.
    int knobPosition() const;
    int offPosition() const;
    int onPosition() const;
    QPropertyAnimation *animation() const { return m_animation; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_knobColor {Qt::white};
    QColor m_offColor {QStringLiteral("#c3c3c3")};
    QColor m_onColor {QStringLiteral("#00d8ff")};
    int m_circlePos = 0;
    QPropertyAnimation *m_animation;
};
