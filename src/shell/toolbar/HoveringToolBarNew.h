#pragma once

#include <QPoint>
#include <QWidget>

namespace Ui {
class HoveringToolBarNew;
}

// The small tool window that floats over the board of the current drawing tab: it turns the board by quarter
// turns and remembers the angle per drawing, shows or hides the board photo, switches the function area's show
// mode and opens the AI questions. It can be dragged, by its buttons too, unless the settings pin it to the
// board pane; where it was left is stored.
class HoveringToolBarNew : public QWidget
{
    Q_OBJECT

public:
    explicit HoveringToolBarNew(QWidget *parent = nullptr);
    ~HoveringToolBarNew() override;

    // The turns and the board photo act on a board only: over a document or a manual they are disabled.
    void setBoardShown(bool board);

signals:
    // g_funAreaShowMode changed and the panes were laid out for it: the current function area refreshes.
    void funAreaShowModeChanged();
    // The current function area is asked to show its AI question page.
    void aiQuestionsRequested();
    // A drag has just ended elsewhere than it began, before the position is stored: whoever places the bar may
    // still move it.
    void dragged();

public slots:
    void on_realBtn_clicked();
    void on_leftRotateBtn_clicked();
    void on_rightRotateBtn_clicked();
    void on_leftFullBtn_clicked();
    void on_rightFullBtn_clicked();
    void on_AIBtn_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyShowMode();

    Ui::HoveringToolBarNew *ui;
    QPoint pressPos;
    QPoint m_positionAtPress;
};

// The one floating tool bar, made by the start-up initialiser with the main window as its parent.
extern HoveringToolBarNew *g_hoveringToolBar;
