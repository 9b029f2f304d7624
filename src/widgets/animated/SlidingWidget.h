#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class QParallelAnimationGroup;
class QPushButton;

// The device picture panel of a station's firmware page. The owner sets the picture as the style sheet's
// background; showOverlay fades in a button that switches to the screen-mirroring view.
class SlidingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SlidingWidget(QWidget *parent = nullptr);

    // Shows the overlay; three seconds later it hides again unless the cursor is over the panel.
    void showOverlay();
    void hideOverlay();

    QWidget *overlay() const { return m_overlay; }
    QPushButton *switchButton() const { return m_button; }

    // How long the overlay stays before it hides, when the cursor is elsewhere.
    static constexpr int OverlayTimeout = 3000;
    void setOverlayTimeout(int milliseconds) { m_overlayTimeout = milliseconds; }

signals:
    void clicked();
    void sg_show_device_window_mode();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_overlay;
    QParallelAnimationGroup *m_fade;
    QPushButton *m_button;
    QGraphicsOpacityEffect *m_opacity;
    int m_overlayTimeout = OverlayTimeout;
};
