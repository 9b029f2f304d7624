#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QVariant>

class QPropertyAnimation;

// A small refresh button whose icon turns in quarter turns from its first click until its owner stops the
// animation.
class RotateButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int angle MEMBER m_angle)

public:
    explicit RotateButton(QWidget *parent = nullptr);
    QPropertyAnimation *animation() const { return m_animation; }

public slots:
    void Deal_value_changed(const QVariant &value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    QPropertyAnimation *m_animation;
    QPixmap m_icon;
};

// A picture that turns in twelfth turns while its owner runs its animation and keeps its last angle when stopped.
class RotateImg : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int angle MEMBER m_angle)

public:
    explicit RotateImg(const QString &imagePath, QWidget *parent = nullptr);
    QPropertyAnimation *animation() const { return m_animation; }
    void setScale(double factor);

public slots:
    void Deal_value_changed(const QVariant &value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    QPropertyAnimation *m_animation;
    QPixmap m_source;
    QPixmap m_shown;
};
