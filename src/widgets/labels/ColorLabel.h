#pragma once

#include <QColor>
#include <QLabel>

// A colour swatch of the settings dialog; an editable swatch opens a colour chooser on a mouse release.
class ColorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ColorLabel(QWidget *parent = nullptr);

    void setColorInfo(int index, const QColor &color, bool editable);
    int index() const { return m_index; }
    QColor color() const { return m_color; }

signals:
    void updateColorSignal(int index, const QColor &color);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showColor();

    int m_index = 0;
    QColor m_color;
    bool m_editable = false;
};

// The eye beside a password field; a left press reports a click.
class PassWordLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PassWordLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
