#pragma once

#include <QWidget>

// The soft outline around a pinned image: a window of its own, six pixels larger on every side, with seven fading
// outlines, light blue while the pin has the focus and grey otherwise.
class ShadowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShadowWidget(QWidget *parent);
    void setActive(bool active);
    QColor color() const { return borderColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor borderColor {137, 216, 250, 255};
};

// The zoom tip inside a pinned image: it shows for a second after the last zoom and takes no mouse input.
class MessageTips : public QWidget
{
    Q_OBJECT

public:
    MessageTips(const QString &text, QWidget *parent);
    void setText(const QString &text);
    void showTip();
    QString text() const { return tipText; }

private:
    class QLabel *tipLabel;
    QString tipText;
    class QTimer *hideTimer;
};
