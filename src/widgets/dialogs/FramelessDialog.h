#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>

#include <optional>

class Label;
class PushButton;

// The base of the program's frameless dialogs: translucent, painting one background picture of their own
// size, with a close button that rejects, a title at the top left and a drag that moves them. While busy, a
// dialog's own widgets are disabled and a spinner turns in its title band; the close button stays usable, so
// a caller that waits holds the dialog by a QPointer.
class FramelessDialog : public QDialog
{
    Q_OBJECT

public:
    // The dialog follows a drag that starts anywhere on its body, or only one that starts in its title band.
    enum class Drag { WholeWindow, TitleBand };
    static constexpr int TitleBandHeight = 38;

    // background: one of the dialog pictures form_bg_0N_icon.png, the size of the dialog.
    FramelessDialog(const QString &background, Drag drag, QWidget *parent = nullptr);

    // Gives the title label (object name "titleLabel") the title preset, which fits it to the text.
    void setTitle(const QString &title);
    Label *titleLabel() const { return m_titleLabel; }
    PushButton *closeButton() const { return m_closeButton; }

    void setBusy(bool busy);
    bool isBusy() const { return m_busyTimer != 0; }

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QRect spinnerRect() const;
    QRect spinnerArea() const;

    QPixmap m_background;
    Drag m_drag;
    QPoint m_pressPosition;
    bool m_pressedHere = false;
    // Where the dialog was when it was last hidden; a dialog shown again comes back there.
    std::optional<QPoint> m_hiddenAt;
    PushButton *m_closeButton;
    Label *m_titleLabel;
    QList<QPointer<QWidget>> m_disabledWhileBusy;
    // The widget that had the keyboard before the wait. Disabling moves the focus on and finally clears it; the
    // window, activated again, would then give it to the first widget of its chain (often a cancel button).
    QPointer<QWidget> m_focusBeforeBusy;
    int m_busyTimer = 0;
    int m_spinnerAngle = 0;
};
