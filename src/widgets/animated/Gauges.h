#pragma once

#include <QColor>
#include <QWidget>

class QSlider;

// A round progress gauge: a thick arc clockwise from twelve o'clock and the number in its middle.
class ProgressArc : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressArc(QWidget *parent = nullptr);

    // maximum must lie above minimum and above 0; a range that does not is refused.
    void setRange(int minimum, int maximum);
    // A value above the maximum counts modulo the maximum; one below the minimum becomes the minimum.
    void setValue(int value);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    int percent() const;
    // The arc's span in sixteenths of a degree, negative for clockwise; a full circle at 100 %.
    int spanAngle() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    int m_precision = 0;
    QColor m_textColor;
    QColor m_background {255, 255, 255, 0};
    QColor m_fullColor;
    bool m_percentMode = true;
    int m_arcWidth = 36;
};

// A hue slider over a painted rainbow, reporting the colour chosen.
class ColorSliderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSliderWidget(QWidget *parent = nullptr);

    // Moves the slider to the hue (0..359); a change is reported as a move by the user is.
    void setHue(int hue);
    int hue() const;
    QSlider *slider() const { return m_slider; }

signals:
    void colorChangedSignal(const QColor &newColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSlider *m_slider;
};
