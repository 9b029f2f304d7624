#pragma once

#include <QColor>
#include <QLabel>

// A label whose plain text runs sideways when it is wider than the label, and takes a colour of its own
// while the mouse is over it.
class RollingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RollingLabel(QWidget *parent = nullptr);
    ~RollingLabel() override;

    bool isRolling() const { return m_rolling; }
    int offset() const { return m_offset; }
    int textWidth() const { return m_textWidth; }
    int separatorWidth() const { return m_separatorWidth; }

public slots:
    void setText(const QString &text, const QColor &hoverColor);
    void setPixmap(const QPixmap &pixmap);

protected:
    void timerEvent(QTimerEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateScrolling();
    void stopTimer();

    static constexpr int Interval = 20; // milliseconds between steps
    static constexpr int Step = 1; // pixels per step

    int m_timerId = -1;
    int m_textWidth = 0;
    int m_offset = 0;
    QString m_separator;
    int m_separatorWidth = 0;
    bool m_plainText = false; // kept apart from m_rolling, so that a label made narrower starts to roll
    bool m_rolling = false;
    QColor m_hoverColor;
};
