#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QPushButton;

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

    // How the buttons are laid out: in one row; in two, the show modes and the AI button under the others, where a
    // board is narrower than the row; or the show modes and the AI button alone, where no board is shown for the
    // others to act on and the row would not fit.
    enum class Form { OneRow, TwoRows, ShowModesOnly };
    void setForm(Form form);
    Form form() const { return m_form; }
    QSize formSize(Form form) const;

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
    QList<QPushButton *> buttons() const;

    Ui::HoveringToolBarNew *ui;
    QList<QRect> m_oneRow; // the buttons' places in one row, in the order of buttons()
    Form m_form = Form::OneRow;
    QPoint pressPos;
    QPoint m_positionAtPress;
};

// The one floating tool bar, made by the start-up initialiser with the main window as its parent.
extern HoveringToolBarNew *g_hoveringToolBar;
