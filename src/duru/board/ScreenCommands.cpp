/*
 * Turns keys, the wheel and the right button into board actions, and takes a selection to the
 * clipboard, a file and the history. finishCapture and saveCaptureAs share renderSelection and
 * then store a history entry; finishCapture goes on to onClearAndMiniScreen, which ends the
 * process in screenshot mode and hides the board in painting mode. Stepping through the history is
 * steered by historyIndex, where historyFiles.size() is the live position behind the last record.
 * What showEvent hides, onClearAndMiniScreen brings back.
 */
#include "duru/board/Screen.h"

#include "duru/SaveDialog.h"
#include "duru/bar/FlowBar.h"
#include "duru/bar/HelpWidget.h"
#include "duru/board/Controls.h"
#include "duru/pins/GroupDialogs.h"

#include "core/base/DuruCommand.h"

#include "ui_ControlWidget.h"
#include "ui_SelectWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcut>
#include <QTextEdit>

void Screen::createShortcuts(int boardMode)
{
    const auto shortcut = [this](const char *keys, auto action) {
        connect(new QShortcut(QKeySequence(QString::fromLatin1(keys)), this), &QShortcut::activated, this, action);
    };
    editor.addUndoShortcuts();
    shortcut("Ctrl+C", [this] { finishCapture(); });
    shortcut("Ctrl+A", [this] { selectWholeScreen(); });
    if (boardMode == PaintingMode)
        shortcut("Ctrl+S", [this] { toolbar->saveBtn_slot(); });
}

void Screen::undo()
{
    editor.undo();
}

void Screen::redo()
{
    editor.redo();
}

void Screen::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Comma:
        showPreviousRecord();
        break;
    case Qt::Key_Period:
        showNextRecord();
        break;
    case Qt::Key_Escape:
        escape();
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        editor.deleteSelected();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        toolbar->finishBtn_slot();
        break;
    default:
        break;
    }
}

// One press takes away one layer: the text being typed, then the tool in hand, then the board's
// own state. While onceRelease is still set, a live capture is cancelled and a history record
// gives way to the live capture; after that, only the selection and its marks are dropped and the
// board stays up.
void Screen::escape()
{
    if (editor.textEdit()->isVisible()) {
        editor.endTyping();
        return;
    }
    if (editor.currentTool() != MarkTool::NoTool) {
        editor.putToolDown();
        return;
    }
    if (onceRelease) {
        if (showsLiveCapture()) {
            onClearAndMiniScreen();
            return;
        }
        restoreLiveCapture();
    } else {
        historyIndex = int(historyFiles.size());
    }
    resetBoard();
    update();
}

void Screen::wheelEvent(QWheelEvent *event)
{
    // A negative answer means there is no size to announce; zero still counts as one.
    const int size = editor.wheelSize(event->angleDelta().y());
    if (size >= 0)
        emit customSizeChanged(size);
}

void Screen::resetBoard()
{
    oncePress = onceRelease = true;
    // Equal points make an empty selection: selection() then spans (0, 0) to (-1, -1), which QRect
    // counts as zero wide and zero high.
    mStartPoint = mEndPoint = QPoint(0, 0);
    pressRegion = Outside;
    editor.reset();
    hideFrame = false;
    toolbar->hide();
    toolbar->uncheckToolButtons();
    panel->hide();
    setCursor(Qt::ArrowCursor);
}

QImage Screen::renderSelection()
{
    // Typing, frame and mark selection are ended before the grab because grab paints the widget in
    // its current state. hideFrame stays set on return; resetBoard or the failure branch of
    // saveCaptureAs clears it.
    editor.finishText();
    hideFrame = true;
    editor.setSelectedIndex(-1);
    update();
    // mEndPoint is exclusive: (10, 20) to (110, 70) gives 100 by 50, the same size as selection().
    const QRect area(mStartPoint, QSize(mEndPoint.x() - mStartPoint.x(), mEndPoint.y() - mStartPoint.y()));
    // Qt takes a rectangle of negative size as reaching to the widget's bottom right corner, so it
    // must not get as far as grab.
    if (area.isEmpty())
        return {};
    return grab(area).toImage();
}

bool Screen::ensureHistoryFolders()
{
    return baseDir.mkpath(QStringLiteral("history")) && baseDir.mkpath(QStringLiteral("history/duru"));
}

void Screen::finishCapture()
{
    const QImage image = renderSelection();
    // Without a selection there is nothing to hand over: the clipboard keeps what it held.
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
    // Set before onClearAndMiniScreen, which hands m_exitCode to exit().
    if (mode == ScreenshotMode && !image.isNull() && !picFilePath.isEmpty() && !image.save(picFilePath))
        m_exitCode = DuruImageNotSaved;
    if (ensureHistoryFolders())
        storeHistoryEntry();
    onClearAndMiniScreen();
}

// True only when the file was written. A cancelled dialog passes silently and a failed write is
// reported; both bring the toolbar back without resetting the board, so the user can try again. On
// success the board is left up for the caller to close.
bool Screen::saveCaptureAs()
{
    toolbar->hide();
    panel->hide();
    const QImage image = renderSelection();
    const QString path = askImageFileName(this, tr("保存截图"));
    const bool saved = !path.isEmpty() && !image.isNull() && image.save(path);
    if (!path.isEmpty() && !saved)
        QMessageBox::warning(this, tr("保存截图"), tr("无法保存图片“%1”。").arg(path));
    if (!saved) {
        editor.setTool(MarkTool::NoTool);
        toolbar->uncheckToolButtons();
        toolbar->show();
        hideFrame = false;
        update();
        return false;
    }
    if (ensureHistoryFolders())
        storeHistoryEntry();
    return true;
}

void Screen::onClearAndMiniScreen()
{
    if (mode == ScreenshotMode) {
        close();
        QCoreApplication::exit(m_exitCode);
        return;
    }
    historyIndex = int(historyFiles.size());
    resetBoard();
    update();
    hide();
    if (flowBar)
        flowBar->show();
    if (isShowActivatedLabels) {
        uncheckShowHideButton();
        showActivePins(true);
    }
    const struct
    {
        QWidget *window;
        bool wasVisible;
    } windows[] = {{createGroupDialog, createGroupDialogWasVisible}, {renameGroupDialog, renameGroupDialogWasVisible},
        {helpWidget, helpWidgetWasVisible}};
    for (const auto &row : windows) {
        if (row.window && row.wasVisible)
            row.window->show();
    }
}

// Until a selection is begun, this leaves a live capture or goes back from a record to the live
// one. Later it clears the board for a new selection, asking first only when the undo or redo list
// holds something.
void Screen::onRightButtonRelease()
{
    historyIndex = int(historyFiles.size());
    if (oncePress) {
        if (showsLiveCapture()) {
            onClearAndMiniScreen();
            return;
        }
        restoreLiveCapture();
        resetBoard();
        update();
        return;
    }
    if (!editor.undoList.isEmpty() || !editor.redoList.isEmpty()) {
        const auto answer = QMessageBox::question(this, tr("重置"), tr("确定要清空绘图区吗？（重新选区）"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return;
    }
    resetBoard();
    update();
}

QVariant Screen::readHistoryRecord(int index) const
{
    const QString path = baseDir.absoluteFilePath(QStringLiteral("history/duru/") + historyFiles.at(index));
    const QVariant record = readVariantFile(path);
    // A record without a pixmap has nothing to put on the board, so it counts as unreadable even
    // if the rest of it was read.
    if (record.toMap().value(QStringLiteral("pixmap")).value<QPixmap>().isNull()) {
        qCWarning(logDuruFiles).noquote() << "Passing over a capture that cannot be read:" << path;
        return {};
    }
    return record;
}

void Screen::showPreviousRecord()
{
    if (editor.modified || historyFiles.isEmpty())
        return;
    const QDir folder(baseDir.absoluteFilePath(QStringLiteral("history/duru")));
    for (int candidate = historyIndex - 1; candidate >= 0; --candidate) {
        if (!folder.exists(historyFiles.at(candidate))) {
            // The names behind the gap move down, and historyIndex with them: with five names and
            // historyIndex 5, dropping name 4 leaves four names and historyIndex 4, still the live
            // position, and the loop goes on with 3.
            historyFiles.removeAt(candidate);
            --historyIndex;
            continue;
        }
        const QVariant record = readHistoryRecord(candidate);
        if (!record.isValid())
            continue;
        // Moved only once a record has proved readable; if none is found, the board stays as it
        // is.
        historyIndex = candidate;
        showHistoryRecord(record);
        activateWindow();
        return;
    }
}

void Screen::showNextRecord()
{
    if (editor.modified || historyFiles.isEmpty() || historyIndex == historyFiles.size())
        return;
    const QDir folder(baseDir.absoluteFilePath(QStringLiteral("history/duru")));
    QVariant record;
    int candidate = historyIndex + 1;
    for (; candidate < historyFiles.size(); ++candidate) {
        if (!folder.exists(historyFiles.at(candidate))) {
            // The decrement cancels the loop's increment, so the name that slid into the gap is
            // looked at next. historyIndex lies below the gap and stays right.
            historyFiles.removeAt(candidate--);
            continue;
        }
        record = readHistoryRecord(candidate);
        if (record.isValid())
            break;
    }
    if (candidate < historyFiles.size()) {
        historyIndex = candidate;
        showHistoryRecord(record);
    } else {
        historyIndex = int(historyFiles.size());
        restoreLiveCapture();
        resetBoard();
        update();
    }
    activateWindow();
}

void Screen::loadHistoryEntry()
{
    showHistoryRecord(
        readVariantFile(baseDir.absoluteFilePath(QStringLiteral("history/duru/") + historyFiles.at(historyIndex))));
}

void Screen::showHistoryRecord(const QVariant &record)
{
    // Has to come first: run later, it would zero the selection and hide the toolbar again.
    resetBoard();
    fromVariant(record);
    placeToolbars();
    editor.syncUndoButtons();
    toolbar->show();
    updateHandleRects();
    update();
}

void Screen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (mode != PaintingMode)
        return;
    if (isShowActivatedLabels)
        showActivePins(false);
    const struct
    {
        QWidget *window;
        bool &wasVisible;
    } windows[] = {{createGroupDialog, createGroupDialogWasVisible}, {renameGroupDialog, renameGroupDialogWasVisible},
        {helpWidget, helpWidgetWasVisible}};
    for (const auto &row : windows) {
        // wasVisible refers to the board's own member, so onClearAndMiniScreen can read it later.
        // It is written for hidden windows too, or an old true would reopen one.
        row.wasVisible = row.window && row.window->isVisible();
        if (row.wasVisible)
            row.window->hide();
    }
}

void Screen::closeEvent(QCloseEvent *event)
{
    // Only quitting ends painting mode; a window manager's close cancels the capture, as Escape would.
    if (mode == PaintingMode && !quitting) {
        event->ignore();
        if (isVisible())
            onClearAndMiniScreen();
        return;
    }
    // Only a close from the window system is spontaneous. The close() inside onClearAndMiniScreen
    // comes back here as an ordinary event and is accepted, so the two do not call each other
    // endlessly.
    if (mode == ScreenshotMode && event->spontaneous()) {
        event->ignore();
        onClearAndMiniScreen();
        return;
    }
    event->accept();
}
