/*
 * Shows a grabbed picture of the primary screen on a full-screen board, where the user drags out a
 * selection and then marks it. A capture goes from doScreenShot through beginCapture and
 * setCapture to the mouse handlers, which change the selection that paintEvent draws. oncePress
 * holds until the first press and onceRelease until the first selection is finished; they separate
 * selecting from editing. Selection points are board coordinates whose end lies one past the last
 * pixel, and after changing them updateHandleRects must run, or regionAt tests old places.
 */
#include "duru/board/Screen.h"

#include "duru/bar/FlowBar.h"
#include "duru/bar/HelpWidget.h"
#include "duru/board/Controls.h"
#include "duru/pins/LabelGroup.h"

#include "platform/AppFolder.h"
#include "platform/gui/DisplaySync.h"

#include "ui_ControlWidget.h"

#include <QActionGroup>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextEdit>
#include <QThread>

#include <cmath>

namespace {

const QColor FrameColor(69, 134, 255);
const QColor Dimming(0, 0, 0, 102);
constexpr int HandleSize = 4;
constexpr int ToolbarWidth = 500;
constexpr int ToolbarHeight = 38;
// How long a capture waits at most for the screen under the hidden floating bar to be painted again.
constexpr int BarRepaintWaitMs = 300;
// How often at most a pin that keeps changing is written to its group file.
constexpr int PinSaveIntervalMs = 250;

const QString EditorStyleSheet = QStringLiteral(
    "QTextEdit{ border: 1px solid #dadada;}QTextEdit{border-color:#ff1e10;background-color: rgb(255,255,255);}");

MarkEditor::Rules boardRules()
{
    return {.selectsEraserStroke = true, .fitGivesFocus = true, .redoKeepsMark = false, .redoActivatesWindow = true};
}

} // namespace

// Painting mode sets up hotkeys, the pin groups and the floating bar and takes no capture yet. The
// other mode captures right here and hides the pin and save buttons.
Screen::Screen(int mode, int curLan, const QString &picFilePath, QWidget *parent)
    : QWidget(parent)
    , mode(mode)
    , curLan(curLan)
    , picFilePath(picFilePath)
    , editor(this, boardRules(), EditorStyleSheet)
    , groupActionGroup(new QActionGroup(this))
{
    initBoard();
    createShortcuts(mode);
    if (mode == PaintingMode) {
        pinSaveTimer.setSingleShot(true);
        pinSaveTimer.setInterval(PinSaveIntervalMs);
        connect(&pinSaveTimer, &QTimer::timeout, this, &Screen::saveChangedGroups);
        QCoreApplication::instance()->installEventFilter(this);
        registerHotkeys();
        bool opened = false;
        // opened separates a settings file that does not open, which gets the defaults below, from
        // one with malformed content, which reaches loadGroupSettings as an invalid value.
        const QVariant settings = readVariantFile(historyFolder() + QStringLiteral("/.sp0"), &opened);
        if (opened) {
            loadGroupSettings(settings);
        } else {
            activatedGroupIdx = 0;
            isShowActivatedLabels = true;
        }
        loadLabelGroups();
        // The activated index needs a group to point at, so an empty list gets a default group,
        // which is saved at once.
        if (groups.isEmpty()) {
            groups.append(new LabelGroup {makeGroupFolderId(), LabelGroup::defaultName(), {}, {}});
            activatedGroupIdx = 0;
            isShowActivatedLabels = true;
            saveGroups(groups);
        }
        setupFlowBar();
    } else {
        doScreenShot();
        toolbar->getUi()->needle->hide();
        toolbar->getUi()->saveBtn->hide();
        toolbar->getUi()->markOk->setToolTip(tr("完成 (Ctrl+C)"));
    }
}

Screen::~Screen()
{
    qDeleteAll(groups);
    groups.clear();
}

void Screen::initBoard()
{
    baseDir = QDir(Platform::applicationFolder());
    baseDir.mkpath(QStringLiteral("history"));
    const QDir history(baseDir.absoluteFilePath(QStringLiteral("history/duru")));
    if (history.exists())
        historyFiles = history.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // One past the last history file, a position that no stored capture has: three files are 0 to
    // 2 and the index starts at 3.
    historyIndex = int(historyFiles.size());

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive without a button held, for the magnifier before the first press and for
    // the cursor shapes after it.
    setMouseTracking(true);
    QScreen *primary = QGuiApplication::primaryScreen();
    setBoardGeometry(primary ? primary->geometry() : QRect(0, 0, 1, 1), primary ? primary->devicePixelRatio() : 1.0);

    toolbar = new ControlWidget(this);
    panel = new SelectWidget(this);
    makeToolWindow(toolbar);
    makeToolWindow(panel);
    editor.setControls(toolbar, panel);
    toolbar->setOwner(this);
    panel->setOwner(this);
    connect(toolbar, &ControlWidget::clearAndMiniScreen, this, &Screen::onClearAndMiniScreen);
    connect(toolbar, &ControlWidget::toNeedle, this, &Screen::onToNeedle);
    connect(this, &Screen::customSizeChanged, panel, &SelectWidget::doCustomSizeChanged);
    resetBoard();
}

void Screen::setBoardGeometry(const QRect &geometry, double ratio)
{
    screenGeometry = geometry;
    pixelRatio = ratio;
    setGeometry(geometry);
}

void Screen::doScreenShot()
{
    // A request is ignored while the board is visible or a selection has already been made.
    if (isVisible() || !onceRelease)
        return;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (flowBar && flowBar->isVisible()) {
        // The bar's frame relative to the screen and clipped to it: on a screen that begins at x
        // 1920, a bar at 2500 is at 580.
        const QRect area
            = flowBar->frameGeometry().translated(-screenGeometry.topLeft()) & QRect({}, screenGeometry.size());
        const auto barArea = [primary, area] {
            return primary ? primary->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage()
                           : QImage();
        };
        const QImage shown = barArea();
        flowBar->hide();
        // The bar must be gone from the server's picture of the screen before it is grabbed, and without a
        // compositor what lay under it comes back only once its own program has painted it again.
        Platform::syncWithDisplay();
        QElapsedTimer waited;
        waited.start();
        while (!area.isEmpty() && barArea() == shown && waited.elapsed() < BarRepaintWaitMs)
            QThread::msleep(5);
    }
    beginCapture(primary ? primary->grabWindow(0) : QPixmap());
}

void Screen::beginCapture(const QPixmap &capture)
{
    setCapture(capture);
    // Copied after setCapture has finished changing the pixmap, so that both share one cache key,
    // which showsLiveCapture compares first.
    livePixmap = pixmap;
    liveLogicalPixmap = logicalPixmap;
    update();
    setGeometry(screenGeometry);
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowFullScreen);
    show();
    activateWindow();
}

void Screen::setCapture(const QPixmap &capture)
{
    pixmap = capture;
    pixmap.setDevicePixelRatio(pixelRatio);
    // The width in board units, rounded up so that a partly filled unit still counts: at ratio
    // 1.5, 2880 pixels give 1920 and 1367 give 912.
    const int width = int(std::ceil(pixmap.width() / pixelRatio));
    logicalPixmap = pixmap.isNull() ? QPixmap() : pixmap.scaledToWidth(width, Qt::SmoothTransformation);
    // At ratio 1 a pixel of this copy is one board unit, so drawMagnifier can use the pointer's
    // coordinates in it directly.
    logicalPixmap.setDevicePixelRatio(1.0);
    editor.setEraserTexture(logicalPixmap);
}

bool Screen::showsLiveCapture() const
{
    // Equal keys prove the same picture cheaply. The costly comparison of all pixels runs only
    // when they differ, and recognises a separate pixmap with the same content.
    return pixmap.cacheKey() == livePixmap.cacheKey() || pixmap.toImage() == livePixmap.toImage();
}

void Screen::restoreLiveCapture()
{
    pixmap = livePixmap;
    logicalPixmap = liveLogicalPixmap;
    editor.setEraserTexture(logicalPixmap);
}

void Screen::setSelectionFromPoints(QPoint a, QPoint b)
{
    const int w = screenGeometry.width();
    const int h = screenGeometry.height();
    int x1 = std::min(a.x(), b.x());
    int y1 = std::min(a.y(), b.y());
    // The added 1 makes the end exclusive, so even two equal points span a pixel. Below, ends
    // within a pixel of the screen's edge snap to it: on a screen 1920 wide, points at 1 and 1918
    // give 0 and 1920.
    int x2 = std::max(a.x(), b.x()) + 1;
    int y2 = std::max(a.y(), b.y()) + 1;
    x1 = x1 <= 1 ? 0 : x1;
    y1 = y1 <= 1 ? 0 : y1;
    x2 = x2 >= w - 1 ? w : x2;
    y2 = y2 >= h - 1 ? h : y2;
    mStartPoint = {x1, y1};
    mEndPoint = {x2, y2};
}

void Screen::updateHandleRects()
{
    const int x1 = mStartPoint.x(), y1 = mStartPoint.y(), x2 = mEndPoint.x(), y2 = mEndPoint.y();
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    selectionRect = QRectF(x1, y1, x2 - x1, y2 - y1);
    // The corners come first, in the order of their region numbers, because regionAt uses the
    // region as an index into the rectangles. The four edge middles are drawn but not tested
    // there; the edge strips stand in for them.
    const QPoint centres[8] = {{x2, y1}, {x1, y1}, {x1, y2}, {x2, y2}, {mx, y1}, {mx, y2}, {x2, my}, {x1, my}};
    for (int i = 0; i < 8; ++i)
        handleRects[i]
            = QRectF(centres[i].x() - HandleSize / 2, centres[i].y() - HandleSize / 2, HandleSize, HandleSize);
}

int Screen::regionAt(QPoint p) const
{
    const int x1 = mStartPoint.x(), y1 = mStartPoint.y(), x2 = mEndPoint.x(), y2 = mEndPoint.y();
    const int px = p.x(), py = p.y();
    // Corners are tested before edges and edges before the inside, because these areas overlap and
    // the first match wins. With x1 at 100 the left strip is 99 to 101; with y1 at 100 the top
    // strip is 99 and 100.
    for (int handle = TopRightHandle; handle <= BottomRightHandle; ++handle) {
        if (pointInRect(p, handleRects[handle]))
            return handle;
    }
    if (x1 - 1 <= px && px <= x1 + 1 && y1 <= py && py < y2)
        return LeftEdge;
    if (x2 - 1 <= px && px <= x2 + 1 && y1 <= py && py < y2)
        return RightEdge;
    if (x1 <= px && px <= x2 && y1 - 1 <= py && py < y1 + 1)
        return TopEdge;
    if (x1 <= px && px <= x2 && y2 - 1 <= py && py < y2 + 1)
        return BottomEdge;
    if (pointInRect(p, selectionRect))
        return Inside;
    return Outside;
}

void Screen::setCursorForRegion(int region)
{
    // Indexed by region number, so the order must stay that of the regions: the four corners, then
    // the left, top, right and bottom edges.
    static const Qt::CursorShape edgeCursors[] = {Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::SizeVerCursor, Qt::SizeHorCursor, Qt::SizeVerCursor};
    if (region >= TopRightHandle && region <= BottomEdge) {
        setCursor(edgeCursors[region]);
        return;
    }
    const int tool = editor.currentTool();
    if (tool == MarkTool::Eraser)
        setCursor(editor.eraserCursor());
    else if (tool != MarkTool::NoTool)
        setCursor(Qt::CrossCursor);
    else
        setCursor(region == Inside ? Qt::ArrowCursor : Qt::ForbiddenCursor);
}

void Screen::placeToolbars()
{
    const int y1 = mStartPoint.y(), y2 = mEndPoint.y();
    const int h = screenGeometry.height();
    const int x = std::max(0, mEndPoint.x() - ToolbarWidth);
    int toolbarTop = 0;
    int panelTop = 0;
    // The toolbar goes below the selection if 40 pixels are free there, else above it, else inside
    // at the bottom. The panel goes beyond it or, lacking room, into the selection. On a screen
    // 1080 high, y2 at 800 gives tops of 802 and 844, and y2 at 1020 gives 1022 and 980.
    if (y2 + 40 <= h) {
        toolbarTop = y2 + 2;
        panelTop = y2 + 82 > h ? y2 - 40 : y2 + 44;
    } else if (y1 - 40 >= 0) {
        toolbarTop = y1 - 40;
        panelTop = y1 - 82 < 0 ? y1 + 2 : y1 - 82;
    } else {
        toolbarTop = y2 - 40;
        panelTop = y2 - 82;
    }
    // Board coordinates start at the screen's corner, while the toolbar and panel are placed on
    // the desktop, so the corner is added.
    const QPoint origin = screenGeometry.topLeft();
    toolbar->setGeometry(QRect(origin + QPoint(x, toolbarTop), QSize(ToolbarWidth, ToolbarHeight)));
    // The panel keeps the fixed width of its tool.
    panel->move(origin + QPoint(x, panelTop));
}

void Screen::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    oncePress = false;
    editor.pressPoint = editor.lastMovePoint = event->position().toPoint();
    // The region is fixed at the press and decides what the whole drag does, even when the pointer
    // leaves that region.
    pressRegion = regionAt(editor.pressPoint);
    if (onceRelease)
        return;
    editor.pressStep(pressRegion == Inside || pressRegion == Outside);
}

void Screen::resizeSelection()
{
    // The whole distance since the press is applied to the corners saved at the last release, so
    // steps do not add up. The 1 taken off the end below is put back by setSelectionFromPoints.
    // With x from 100 to 201, pulling the right edge 150 to the left gives points 100 and 50,
    // hence 50 to 101: the selection turns over.
    const QPoint d = editor.currentPoint - editor.pressPoint;
    const int dx = d.x(), dy = d.y();
    const int ox1 = oldStartPoint.x(), oy1 = oldStartPoint.y();
    const int ox2 = oldEndPoint.x() - 1, oy2 = oldEndPoint.y() - 1;
    const QPoint corners[8][2] = {
        {{ox1, oy1 + dy}, {ox2 + dx, oy2}}, // top-right
        {{ox1 + dx, oy1 + dy}, {ox2, oy2}}, // top-left
        {{ox1 + dx, oy1}, {ox2, oy2 + dy}}, // bottom-left
        {{ox1, oy1}, {ox2 + dx, oy2 + dy}}, // bottom-right
        {{ox1 + dx, oy1}, {ox2, oy2}}, // left edge
        {{ox1, oy1 + dy}, {ox2, oy2}}, // top edge
        {{ox1, oy1}, {ox2 + dx, oy2}}, // right edge
        {{ox1, oy1}, {ox2, oy2 + dy}}, // bottom edge
    };
    setSelectionFromPoints(corners[pressRegion][0], corners[pressRegion][1]);
    updateHandleRects();
}

void Screen::moveSelection()
{
    const QPoint step = editor.currentPoint - editor.lastMovePoint;
    // Shifts one axis, keeps the size and stops at both ends: within 1920, 1700 to 1900 moved by
    // 50 becomes 1720 to 1920, and 30 to 230 moved by -50 becomes 0 to 200.
    const auto along = [](int low, int high, int by, int extent, int &newLow, int &newHigh) {
        const int size = high - low;
        if (low + by > 0) {
            newLow = low + by;
            newHigh = high + by;
        } else {
            newLow = 0;
            newHigh = size;
        }
        if (newHigh >= extent) {
            newHigh = extent;
            newLow = extent - size;
        }
    };
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    along(mStartPoint.x(), mEndPoint.x(), step.x(), screenGeometry.width(), x1, x2);
    along(mStartPoint.y(), mEndPoint.y(), step.y(), screenGeometry.height(), y1, y2);
    mStartPoint = {x1, y1};
    mEndPoint = {x2, y2};
    // The next step counts from here; otherwise the distance already moved would be added again at
    // each event.
    editor.lastMovePoint = editor.currentPoint;
    updateHandleRects();
}

void Screen::mouseMoveEvent(QMouseEvent *event)
{
    editor.currentPoint = event->position().toPoint();
    // Once a selection exists, the editor gets the move first, and when it takes it, selection and
    // toolbars are left alone.
    if (!onceRelease && editor.moveStep())
        return;
    if (event->buttons() & Qt::LeftButton) {
        if (onceRelease) {
            setSelectionFromPoints(editor.pressPoint, editor.currentPoint);
            update();
            updateHandleRects();
        } else if (pressRegion <= BottomEdge) {
            resizeSelection();
        } else if (pressRegion == Inside && editor.currentTool() == MarkTool::NoTool) {
            moveSelection();
        } else {
            // What remains is a drag with a tool chosen, or one that began outside the selection.
            editor.shapeMoveStep();
            editor.lastMovePoint = editor.currentPoint;
            updateHandleRects();
        }
    } else if (!oncePress && !editor.hoverShape && !editor.hoverHandle) {
        setCursorForRegion(regionAt(editor.currentPoint));
    }
    placeToolbars();
    update();
}

void Screen::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        onRightButtonRelease();
        return;
    }
    // A drag spans at least one pixel each way, so equal coordinates mean that nothing was dragged
    // out, and the board starts over.
    if (onceRelease && (mStartPoint.x() == mEndPoint.x() || mStartPoint.y() == mEndPoint.y())) {
        resetBoard();
        return;
    }
    // The base from which resizeSelection works out the next drag.
    oldStartPoint = mStartPoint;
    oldEndPoint = mEndPoint;
    onceRelease = false;
    editor.releaseStep();
    editor.currentShapePainted = false;
    placeToolbars();
    toolbar->show();
    update();
    activateWindow();
}

void Screen::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        editor.reopenText(event->position().toPoint());
}

void Screen::enterEvent(QEnterEvent *)
{
    activateWindow();
}

void Screen::selectWholeScreen()
{
    // Puts the board into the state that a finished drag leaves. The old corners are set too,
    // since a later edge drag starts from them.
    oncePress = onceRelease = false;
    mStartPoint = oldStartPoint = QPoint(0, 0);
    mEndPoint = oldEndPoint = QPoint(screenGeometry.width(), screenGeometry.height());
    updateHandleRects();
    placeToolbars();
    toolbar->show();
    update();
    activateWindow();
}

void Screen::onTextChanged()
{
    editor.onTextChanged();
}

void Screen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Marks are painted before the dimming, so those outside the selection are darkened along with
    // the screen.
    editor.paintRecords(&painter);
    editor.paintCurrentShape(&painter);
    painter.setPen(Qt::NoPen);
    const QRect board(0, 0, screenGeometry.width(), screenGeometry.height());
    if (oncePress) {
        painter.fillRect(board, Dimming);
        drawHints(&painter);
        drawMagnifier(&painter);
        return;
    }
    // The screen minus the selection, as four bands: the same pixels as the difference of the two areas.
    const QRect chosen = QRect(mStartPoint, mEndPoint).normalized().adjusted(0, 0, -1, -1) & board;
    if (chosen.isEmpty()) {
        painter.fillRect(board, Dimming);
    } else {
        painter.fillRect(QRect(0, 0, board.width(), chosen.top()), Dimming);
        // QRect's bottom and right still lie inside it, so the bands beyond begin one further.
        // Rows 100 to 300 chosen on a board 1080 high leave 100 rows above and 779 below. The side
        // bands are only as high as the selection, since an overlap would be darkened twice.
        painter.fillRect(QRect(0, chosen.bottom() + 1, board.width(), board.height() - chosen.bottom() - 1), Dimming);
        painter.fillRect(QRect(0, chosen.top(), chosen.left(), chosen.height()), Dimming);
        painter.fillRect(
            QRect(chosen.right() + 1, chosen.top(), board.width() - chosen.right() - 1, chosen.height()), Dimming);
    }
    if (hideFrame)
        return;
    painter.setPen(QPen(FrameColor, 1));
    painter.setBrush(Qt::transparent);
    painter.drawRect(
        mStartPoint.x(), mStartPoint.y(), mEndPoint.x() - mStartPoint.x(), mEndPoint.y() - mStartPoint.y());
    drawSizeText(&painter);
    // drawSizeText leaves its own pen and brush behind, so both are set again for the handles.
    painter.setPen(QPen(FrameColor, 1));
    painter.setBrush(FrameColor);
    for (const QRectF &handle : handleRects)
        painter.drawRect(handle);
}

void Screen::drawHints(QPainter *painter)
{
    const int w = screenGeometry.width();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 120));
    painter->drawRect(w - 230, 10, 220, 120);
    painter->setPen(QPen(Qt::white, 1));
    painter->setBrush(Qt::transparent);
    QFont font = painter->font();
    font.setPointSize(10);
    painter->setFont(font);
    // These texts are drawn as they stand in every language.
    painter->drawText(w - 194, 46, QStringLiteral("Ctrl+A"));
    painter->drawText(w - 134, 46, QStringLiteral("捕获全屏"));
    painter->drawText(w - 194, 86, QStringLiteral(", 或 ."));
    painter->drawText(w - 134, 86, QStringLiteral("回溯截屏历史"));
}

void Screen::drawSizeText(QPainter *painter)
{
    const int x1 = mStartPoint.x(), y1 = mStartPoint.y();
    QFont font = painter->font();
    font.setPointSize(10);
    painter->setFont(font);
    // The end is exclusive, so the plain differences are the selection's size in board units.
    const QString text = QStringLiteral("%1 × %2").arg(std::abs(mEndPoint.x() - x1)).arg(std::abs(mEndPoint.y() - y1));
    const QSize textSize = QFontMetrics(font).size(Qt::TextSingleLine, text);
    const int height = textSize.height() + 5;
    // The label sits above the selection, or starts at its top when there is no room: with a
    // height of 25, y1 at 100 gives 73 and y1 at 10 gives 8.
    const int top = (y1 - height >= 0 ? y1 - height : y1) - 2;
    const QRect box(x1, top, textSize.width() + 5, height);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(QColor(0, 0, 0, 150));
    painter->drawRect(box);
    painter->setPen(Qt::white);
    painter->drawText(box, Qt::AlignCenter, text);
}

void Screen::drawMagnifier(QPainter *painter)
{
    constexpr int Source = 38;
    // Drawing 38 source pixels over 114 enlarges them three times.
    constexpr int Box = 114;
    painter->save();
    const QPoint pointer = QCursor::pos() - screenGeometry.topLeft();
    const int px = pointer.x(), py = pointer.y();
    const int w = screenGeometry.width(), h = screenGeometry.height();
    const QRect source = QRect(px - Source / 2, py - Source / 2, Source, Source) & logicalPixmap.rect();
    // The box flips to the pointer's other side where it would leave the screen: at px 1850 of
    // 1920, left is 1736. Downwards it needs 194 pixels, made of a gap of 38, the picture's 114
    // and 42 for the text. Lacking them it moves up by 232, so that the text ends 38 above the
    // pointer.
    const int left = px - (px + Box > w ? Box : 0);
    const int top = py - (py + 194 > h ? 232 : 0) + Source;
    const QRect target(left, top, Box, Box);
    painter->drawPixmap(target, logicalPixmap, source);
    painter->setPen(QPen(FrameColor, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(QPolygon({target.topLeft(), {left + Box, top}, {left + Box, top + Box}, {left, top + Box}}));
    painter->setPen(QPen(QColor(147, 184, 255), 2));
    painter->drawLine(left + Box / 2, top, left + Box / 2, top + Box);
    painter->drawLine(left, top + Box / 2, left + Box, top + Box / 2);
    const QRect info(left, top + Box, Box, 42);
    painter->setPen(QColor(0, 0, 0, 209));
    painter->setBrush(QColor(0, 0, 0, 209));
    painter->drawRect(info);
    // Only the pixel under the pointer is read: the whole capture is far too large to convert at every move.
    const QImage pixel = logicalPixmap.rect().contains(px, py) ? logicalPixmap.copy(px, py, 1, 1).toImage() : QImage();
    const QColor colour = pixel.isNull() ? QColor(0, 0, 0) : pixel.pixelColor(0, 0);
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(info, Qt::AlignCenter,
        tr("坐标")
            + QStringLiteral(":(%1,%2)\nRGB:(%3,%4,%5)")
                  .arg(px)
                  .arg(py)
                  .arg(colour.red())
                  .arg(colour.green())
                  .arg(colour.blue()));
    painter->restore();
}
