#pragma once

#include <QBrush>
#include <QHash>
#include <QPoint>
#include <QWidget>

class QPushButton;

// The base of the stations' live pages: a frameless, translucent top-level window that mirrors one station.
// It moves by its title strip and resizes by its edges and corners, maximises and restores by its button or
// a double-click in the title strip, and has a see-through mode in which the widgets lose their
// backgrounds. The pages only show: they send nothing to the station, and their close button only asks the
// station window to leave the mirror mode.
class TransferPageSlotDialog : public QWidget
{
    Q_OBJECT

public:
    // Regions of the window under the mouse.
    enum Region : int {
        TopEdge,
        BottomEdge,
        LeftEdge,
        RightEdge,
        TopLeftCorner,
        BottomLeftCorner,
        BottomRightCorner,
        TopRightCorner,
        TitleStrip,
        Elsewhere
    };
    static constexpr int Border = 4;
    static constexpr int TitleStripHeight = 32;
    // The dynamic property in which a page keeps the background colour of each of its plots.
    static constexpr char PlotBackgroundProperty[] = "plotBackground";

    explicit TransferPageSlotDialog(QWidget *parent = nullptr);

    // The device's display name, once after creation.
    virtual void setDeviceName(const QString &name) = 0;
    // The user's custom name after each attempt to write it to the station.
    virtual void setCustomName(const QString &name) = 0;

    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool on);
    int mouseRegion() const { return m_mouseRegion; }
    QPushButton *maxButton() const { return m_maxButton; }

signals:
    // Bytes for the station; no page of this system emits it.
    void sg_uart_json_cmd(QByteArray bytes);
    // Asks the station window to leave the mirror mode.
    void sg_show_device_window_mode();

public slots:
    void Deal_btn_switch_button();

protected:
    // The frameless window's flags and attributes.
    void prepareWindow();
    // The white title bar: logo, stretch, the see-through, minimise, maximise and close buttons of 26 x 26,
    // each followed by gap pixels.
    QWidget *buildTitleBar(int gap);
    virtual void closeClicked();
    void toggleMaximised();
    // Run after the maximise button has maximised or restored the window.
    virtual void maximiseToggled(bool restored) { Q_UNUSED(restored) }
    // The page's own sheet while see-through.
    virtual QString seeThroughSheet() const = 0;

    void saveStyleSheets(QWidget *widget);
    void restoreStyleSheets(QWidget *widget);
    void applyTransparentStyle(QWidget *widget);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    QPushButton *m_seeThroughButton = nullptr;
    QPushButton *m_minButton = nullptr;
    QPushButton *m_maxButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    // Where the window stood before it was maximised.
    QRect m_normalGeometry;

private:
    void hitTest(const QPoint &global);
    void resizeBy(const QPoint &global);
    QRect titleStrip() const;

    bool m_transparent = false;
    QHash<QWidget *, QString> m_savedStyleSheets;
    // The plots' axis-rect brushes, taken with the sheets: see-through only changes their alpha, and an
    // absent brush must come back absent, not as an opaque black.
    QHash<QWidget *, QBrush> m_savedPlotBrushes;
    // The window's own ground, taken before see-through clears it: the see-through sheet makes the palette's
    // window colour transparent as well.
    QColor m_opaqueGround;
    int m_mouseRegion = Elsewhere;
    bool m_leftPressed = false;
    QPoint m_dragOffset;
};
