#pragma once

#include <QColor>
#include <QWidget>

// The style panel's colour swatch: the current drawing colour over a checkerboard, so that a translucent colour
// shows as such. It grows by two pixels while the pointer is over it.
class ColorSelectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSelectWidget(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    int alpha() const { return m_color.alpha(); }
    void setColor(const QColor &color);

signals:
    void clickSignal();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color {250, 0, 0, 255};
};
