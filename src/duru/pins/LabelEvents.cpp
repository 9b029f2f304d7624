/*
 * Turns window events into dragging, zooming, marking and closing of a pin. What an event does
 * depends mostly on two things: whether the editor has a tool in hand and whether the toolbar is
 * visible. A press stores the drag offset and the region it hit, and later moves use both, either
 * to move the window or to feed the editor's current shape. Painting and moving report the pin to
 * the board as changed, while the shadow, the bars and the new-group dialog follow the pin as it
 * moves, hides and returns.
 */
#include "duru/pins/Label.h"

#include "duru/board/Screen.h"
#include "duru/pins/GroupDialogs.h"
#include "duru/pins/MarkControls.h"
#include "duru/pins/ShadowWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTextEdit>

namespace {

constexpr int ShadowWidth = 6;
constexpr int InsideWindow = 8;

} // namespace

namespace Duru {

void Label::mousePressEvent(QMouseEvent *event)
{
    // The window manager has raised the pin for the press.
    if (screen)
        screen->keepBarInFront();
    if (event->button() != Qt::LeftButton)
        return;
    // The grip point inside the pin, which a drag keeps under the pointer: a pin at 100,100
    // pressed at 130,120 stores 30,20, and a pointer at 200,200 then puts it at 170,180.
    dragOffset = event->globalPosition().toPoint() - pos();
    const QPoint position = event->position().toPoint();
    pressRegion = regionAt(position);
    editor.pressPoint = editor.lastMovePoint = position;
    editor.pressStep(pressRegion == InsideWindow);
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    editor.currentPoint = event->position().toPoint();
    // The editor has dealt with the move itself, so neither the pin nor the cursor may react to it
    // as well.
    if (editor.moveStep())
        return;
    const bool held = event->buttons() & Qt::LeftButton;
    if (held && pressRegion == InsideWindow) {
        if (editor.currentTool() == MarkTool::NoTool) {
            move(event->globalPosition().toPoint() - dragOffset);
        } else {
            editor.shapeMoveStep();
            // Set after the step, so that shapeMoveStep() still finds the previous position here.
            editor.lastMovePoint = editor.currentPoint;
        }
    } else if (!held && !editor.hoverShape && !editor.hoverHandle) {
        const int tool = editor.currentTool();
        if (regionAt(editor.currentPoint) != InsideWindow)
            setCursor(Qt::ForbiddenCursor);
        else if (tool == MarkTool::NoTool)
            setCursor(Qt::ArrowCursor);
        else if (tool == MarkTool::Eraser)
            setCursor(editor.eraserCursor());
        else
            setCursor(Qt::CrossCursor);
    }
    // Runs after move(), so the bars follow a pin that is being dragged.
    placeToolbars();
    update();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    editor.releaseStep();
    editor.currentShapePainted = false;
    placeToolbars();
    update();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // With no toolbar a double click closes the pin for good; with the toolbar but no tool it only
    // ends marking; with a tool it goes to the editor as a request to reopen a text.
    if (!toolbar->isVisible()) {
        doClose();
    } else if (editor.currentTool() == MarkTool::NoTool) {
        toolbar->hide();
        markEntry->setChecked(false);
    } else {
        editor.reopenText(event->position().toPoint());
    }
}

void Label::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (editor.currentTool() != MarkTool::NoTool) {
        // A negative size means there is nothing to announce. Otherwise the signal reaches the
        // panel, to which the constructor connects it.
        const int size = editor.wheelSize(delta);
        if (size >= 0)
            emit customSizeChanged(size);
        return;
    }
    zoomStep(delta);
}

void Label::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        escape();
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // The cursor is set at once, because mouseMoveEvent() would change it only when the
        // pointer next moves.
        if (editor.deleteSelected())
            setCursor(Qt::CrossCursor);
        break;
    default:
        break;
    }
}

// Each Escape takes the pin back one layer: the text being typed, the tool, the toolbar, the pin itself.
void Label::escape()
{
    if (editor.textEdit()->isVisible()) {
        editor.endTyping();
        if (shadowWidget)
            shadowWidget->setActive(true);
    } else if (toolbar->isVisible() && editor.currentTool() != MarkTool::NoTool) {
        editor.putToolDown();
    } else if (toolbar->isVisible()) {
        markEntry->setChecked(false);
        toolbar->hide();
    } else {
        doClose();
    }
}

void Label::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (screen)
        screen->keepBarInFront();
    if (shadowWidget)
        shadowWidget->setActive(true);
}

void Label::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (shadowWidget)
        shadowWidget->setActive(false);
}

void Label::enterEvent(QEnterEvent *)
{
    // A dialog that waits for a name keeps the keys: the pin under a menu that has just closed, or one that the
    // pointer crosses, would take them, and the Escape meant for the dialog would close the pin and delete its
    // picture.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The search covers the whole program, so a message box opened by another pin also holds the
    // activation back.
    if (std::any_of(windows.begin(), windows.end(),
            [](const QWidget *window) { return window->isVisible() && qobject_cast<const QDialog *>(window); }))
        return;
    activateWindow();
}

// Whatever changes what a pin shows (its marks, its zoom), or where, may change its saved state.
void Label::paintEvent(QPaintEvent *)
{
    if (screen)
        screen->labelChanged(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, isSmooth);
    // displayImage is already scaled, so it is drawn before the painter's transform; after it, the
    // zoom would count twice. Marks are kept in unzoomed coordinates and need the transform: at
    // zoom 2 a point at 50,20 lands on 100,40.
    painter.drawImage(rect(), displayImage);
    painter.setTransform(QTransform::fromScale(zoomValue, zoomValue));
    editor.paintRecords(&painter);
    editor.paintCurrentShape(&painter);
}

void Label::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (screen)
        screen->labelChanged(this);
    if (shadowWidget)
        shadowWidget->setGeometry(geometry().adjusted(-ShadowWidth, -ShadowWidth, ShadowWidth, ShadowWidth));
}

void Label::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The shadow's top left corner depends only on the pin's position, so a change of size is
    // enough: a pin of 200 by 100 gets a shadow of 212 by 112.
    if (shadowWidget)
        shadowWidget->resize(width() + 2 * ShadowWidth, height() + 2 * ShadowWidth);
}

void Label::closeEvent(QCloseEvent *event)
{
    // While Duru quits, every pin keeps its group and its image for the next start.
    if (screen && screen->isQuitting()) {
        // The pin only hides: it stays in its group, which the board has saved, until the board goes.
        setAttribute(Qt::WA_DeleteOnClose, false);
        QWidget::closeEvent(event);
        return;
    }
    // A close that does not come through doClose() also ends up here, so the board is told in both
    // cases before the file goes.
    if (screen)
        screen->forgetLabel(this);
    QFile::remove(imagePath);
    QWidget::closeEvent(event);
}

void Label::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    if (editor.currentTool() == MarkTool::NoTool)
        contextMenu->exec(QCursor::pos());
}

void Label::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // shadowEnabled holds the choice made in the menu, so a shadow switched off stays off when the
    // pin returns.
    if (shadowWidget && shadowEnabled)
        shadowWidget->show();
    if (screen)
        screen->keepBarInFront();
    if (newGroupDialog && reshowNewGroupDialog) {
        reshowNewGroupDialog = false;
        newGroupDialog->show();
    }
    if (toolbarWasVisible) {
        toolbarWasVisible = false;
        toolbar->show();
    }
    if (panelWasVisible) {
        panelWasVisible = false;
        panel->show();
    }
}

// Notes which helper windows were open, and showEvent() brings back just those and clears the
// notes. The notes are only set here, not cleared, so a second hide before the next show does not
// lose them.
void Label::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (screen)
        screen->keepBarInFront();
    if (shadowWidget)
        shadowWidget->hide();
    if (newGroupDialog && newGroupDialog->isVisible()) {
        reshowNewGroupDialog = true;
        newGroupDialog->hide();
    }
    if (toolbar->isVisible()) {
        toolbarWasVisible = true;
        toolbar->hide();
    }
    if (panel->isVisible()) {
        panelWasVisible = true;
        panel->hide();
    }
}

} // namespace Duru
