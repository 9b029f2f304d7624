#pragma once

#include <QDialog>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QCheckBox;
class QPushButton;
class PushButton;

// A frameless window that shows a meter's latest reading in large digits, anywhere on the desktop: a title the
// user may change, a stay-on-top switch, a button that asks the owner to switch the meter between resistance
// and voltage, and a close button. Its owner feeds it readings and decides what its two buttons do.
class ProjectionScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BorderWidth = 2;

    ProjectionScreen(QWidget *parent, int mode);

    // 0 resistance, any other value voltage; the value text returns to the mode's idle text.
    void setMeasureMode(int mode);
    int measureMode() const { return m_mode; }
    // One reading: "screen_r" (resistance) or "screen_v" (voltage); other types change nothing.
    void showValue(const QString &type, const QString &value);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }
    QPushButton *topButton() const { return m_topBtn; }
    QPushButton *settingsButton() const { return m_setBtn; }
    QPushButton *switchoverButton() const { return m_switchoverBtn; }
    QPushButton *closeButton() const { return m_closeBtn; }
    QWidget *titleWidget() const { return m_titleWidget; }

signals:
    void signal_close();
    void signal_switchover();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void on_topBtn_clicked(bool checked);
    void on_setBtn_clicked();
    void setOnTop(bool onTop);
    void showIcon();
    void fitValueFont();
    int edgesAt(const QPoint &position) const;

    QWidget *m_titleWidget;
    QLabel *m_titleLabel;
    QLabel *m_signLabel;
    QPushButton *m_topBtn;
    QPushButton *m_setBtn;
    QPushButton *m_switchoverBtn;
    QPushButton *m_closeBtn;
    QLabel *m_valueLabel;
    int m_mode = 0;
    QPixmap m_icon;
    QPoint m_pressPoint;
    bool m_dragging = false;
    bool m_resizing = false;
    int m_edges = 0;
};

// The projection screen's settings: its title and whether it stays on top.
class ScreenSetDlg : public QDialog
{
    Q_OBJECT

public:
    ScreenSetDlg(QWidget *parent, const QString &title);

    QString customTitle() const;
    bool isOnTopChecked() const;
    void setOnTopChecked(bool checked);
    QLineEdit *titleLineEdit() const { return m_titleLineEdit; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QWidget *m_titleWidget;
    QLineEdit *m_titleLineEdit;
    QCheckBox *m_alwaysOnTopBox;
    QPoint m_pressPosition;
};
