/*
 * Does by hand what a window frame would do, and switches a widget tree between its normal and
 * see-through looks. Hover moves go through hitTest(), which stores the region under the pointer
 * in m_mouseRegion; while the left button is held, moves shift or resize the window by that
 * region. setTransparent() saves the style sheets before its first change and puts them back when
 * switched off. buildTitleBar() has to run before toggleMaximised() or a double-click in the title
 * strip, as both use m_maxButton.
 */
#include "instruments/livepages/TransferPageSlotDialog.h"

#include "instruments/livepages/WindowHelpers.h"
#include "platform/gui/Compositing.h"
#include "platform/gui/DisplaySync.h"
#include "widgets/animated/ORVDpiAwareness.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVariant>
#include <qcustomplot.h>

namespace {

// Both sheets name a border-image, which makes applyTransparentStyle() pass the button by, so it
// keeps its picture in see-through mode.
const char *const MaxSheet
    = "QPushButton{border-image:url(:/imgs/OrVell/max.png);}QPushButton:hover{background-color:rgb(211,227,253);}";
const char *const RestoreSheet = "QPushButton{border-image:url(:/imgs/OrVell/restore.png);}QPushButton:hover{"
                                 "background-color:rgb(211,227,253);}";

Qt::CursorShape cursorOf(int region)
{
    switch (region) {
    case TransferPageSlotDialog::TopEdge:
    case TransferPageSlotDialog::BottomEdge:
        return Qt::SizeVerCursor;
    case TransferPageSlotDialog::LeftEdge:
    case TransferPageSlotDialog::RightEdge:
        return Qt::SizeHorCursor;
    case TransferPageSlotDialog::TopLeftCorner:
    case TransferPageSlotDialog::BottomRightCorner:
        return Qt::SizeFDiagCursor;
    case TransferPageSlotDialog::BottomLeftCorner:
    case TransferPageSlotDialog::TopRightCorner:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QPushButton *titleButton(QWidget *parent, const QString &sheet)
{
    auto *button = new QPushButton(parent);
    button->setFixedSize(scaled(26), scaled(26));
    button->setStyleSheet(sheet);
    // A click on a title button leaves the keyboard focus where it was in the page.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The plot does not tell its background brush; its page keeps the colour in this property.
QColor plotBackground(const QCustomPlot *plot)
{
    // A plot without the property yields an invalid colour, so the page has to set it before
    // see-through is switched.
    return plot->property(TransferPageSlotDialog::PlotBackgroundProperty).value<QColor>();
}

QColor opaque(QColor colour)
{
    colour.setAlpha(255);
    return colour;
}

QColor clear(QColor colour)
{
    colour.setAlpha(0);
    return colour;
}

} // namespace

TransferPageSlotDialog::TransferPageSlotDialog(QWidget *parent) : QWidget(parent)
{ }

void TransferPageSlotDialog::Deal_btn_switch_button()
{
    emit sg_show_device_window_mode();
}

void TransferPageSlotDialog::prepareWindow()
{
    // setWindowFlags() hides a window that is already shown, so this belongs before the first
    // show.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // gives it.
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

QWidget *TransferPageSlotDialog::buildTitleBar(int gap)
{
    auto *bar = new QWidget(this);
    bar->setStyleSheet(QStringLiteral("QWidget{background-color:white;} QWidget>QLabel{color:black;font:normal normal "
                                      "14px \"Source Han Sans CN\";}"));
    auto *row = new QHBoxLayout(bar);
    // No automatic spacing: the gaps are added by hand after each button, the last one included.
    row->setSpacing(0);
    row->setContentsMargins(0, 3, 0, 3);
    row->addSpacing(4);
    auto *logo = new QLabel(bar);
    logo->setFixedSize(scaled(188), scaled(28));
    logo->setPixmap(QPixmap(QStringLiteral(":/imgs/OrVell/CAR_logo_icon.png"))
                        .scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    row->addWidget(logo);
    row->addStretch();
    m_seeThroughButton = titleButton(bar,
        QStringLiteral("QPushButton{border-image:url(:/imgs/OrVell/statusNormal.png);}QPushButton:hover{background-"
                       "color:rgb(211,227,253);}QPushButton:checked{border-image:url(:/imgs/OrVell/"
                       "statusTransparent.png);}"));
    m_minButton = titleButton(bar,
        QStringLiteral("QPushButton{border-image:url(:/imgs/OrVell/min.png);}QPushButton:hover{background-color:rgb("
                       "211,227,253);}"));
    m_maxButton = titleButton(bar, QLatin1String(MaxSheet));
    m_closeButton = titleButton(bar,
        QStringLiteral("QPushButton{border-image:url(:/imgs/OrVell/close.png);}QPushButton:hover{background-color:"
                       "rgb(211,227,253);}"));
    for (QPushButton *button : {m_seeThroughButton, m_minButton, m_maxButton, m_closeButton}) {
        row->addWidget(button);
        if (gap > 0)
            row->addSpacing(gap);
    }
    connect(m_seeThroughButton, &QPushButton::clicked, this, [this] { setTransparent(!m_transparent); });
    connect(m_minButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_maxButton, &QPushButton::clicked, this, &TransferPageSlotDialog::toggleMaximised);
    connect(m_closeButton, &QPushButton::clicked, this, &TransferPageSlotDialog::closeClicked);
    return bar;
}

void TransferPageSlotDialog::closeClicked()
{
    emit sg_show_device_window_mode();
}

void TransferPageSlotDialog::toggleMaximised()
{
    // Read before anything changes: the calls below alter the state, and maximiseToggled() still
    // needs the old answer.
    const bool restore = isMaximized();
    if (restore) {
        m_maxButton->setStyleSheet(QLatin1String(MaxSheet));
        hide();
        // Mapped again before the window manager has let go of it, the window would be taken back maximised
        // and stay so on the screen while it counts itself restored.
        Platform::waitUntilWithdrawn(windowHandle());
        showNormal();
        // Shown again, the window is where it was before, but the toolkit may not have heard where: the edges and
        // the title strip, found from the window's own idea of its place, would miss the pointer.
        if (m_normalGeometry.isValid())
            setGeometry(m_normalGeometry);
    } else {
        // Has to be read before showMaximized() changes it. If the window was never maximised
        // through here, m_normalGeometry is still an invalid default QRect and restoring leaves
        // the place to the toolkit.
        m_normalGeometry = geometry();
        m_maxButton->setStyleSheet(QLatin1String(RestoreSheet));
        showMaximized();
    }
    maximiseToggled(restore);
}

// Child widgets paint after this handler, so the fill lies beneath them. The temporary QPainter
// ends with its own statement, before the base handler runs.
void TransferPageSlotDialog::paintEvent(QPaintEvent *event)
{
    // Where nothing composites, see-through would show black: the window keeps an opaque background instead.
    if (m_transparent && !Platform::desktopComposites())
        QPainter(this).fillRect(rect(), m_opaqueGround);
    QWidget::paintEvent(event);
}

void TransferPageSlotDialog::setTransparent(bool on)
{
    if (on) {
        m_transparent = true;
        m_opaqueGround = opaque(palette().color(QPalette::Window));
        // Taken once, the first time: later toggles go back to these.
        if (m_savedStyleSheets.isEmpty())
            saveStyleSheets(this);
        // This replaces the window's own sheet, and the walk after it appends to the others, so
        // the originals must be saved by now.
        setStyleSheet(seeThroughSheet());
        applyTransparentStyle(this);
        update();
        return;
    }
    // Nothing saved means see-through was never on, so there is nothing to undo.
    if (m_savedStyleSheets.isEmpty())
        return;
    m_transparent = false;
    restoreStyleSheets(this);
    update();
}

// Covers widget and all widgets below it; the cast drops layouts and other non-widget children.
// The keys serve for lookup only, so an entry left by a deleted widget is not dereferenced.
void TransferPageSlotDialog::saveStyleSheets(QWidget *widget)
{
    m_savedStyleSheets.insert(widget, widget->styleSheet());
    if (auto *plot = qobject_cast<QCustomPlot *>(widget); plot && plot->axisRect())
        m_savedPlotBrushes.insert(widget, plot->axisRect()->backgroundBrush());
    for (QObject *child : widget->children()) {
        if (auto *childWidget = qobject_cast<QWidget *>(child))
            saveStyleSheets(childWidget);
    }
}

void TransferPageSlotDialog::restoreStyleSheets(QWidget *widget)
{
    // A widget with no entry, such as one added after the saving, keeps its present sheet.
    const auto saved = m_savedStyleSheets.constFind(widget);
    if (saved != m_savedStyleSheets.constEnd())
        widget->setStyleSheet(saved.value());
    if (auto *plot = qobject_cast<QCustomPlot *>(widget)) {
        plot->setBackground(QBrush(opaque(plotBackground(plot))));
        if (QCPAxisRect *rect = plot->axisRect()) {
            const auto brush = m_savedPlotBrushes.constFind(widget);
            if (brush != m_savedPlotBrushes.constEnd())
                rect->setBackground(brush.value());
            else if (const QColor colour = rect->backgroundBrush().color(); colour != QColor(Qt::black))
                rect->setBackground(QBrush(opaque(colour)));
        }
        // Queued, so several requests before the next turn of the event loop end in one redraw.
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    for (QObject *child : widget->children()) {
        if (auto *childWidget = qobject_cast<QWidget *>(child))
            restoreStyleSheets(childWidget);
    }
}

// The early returns come before the recursion, so a widget that is passed by takes its whole
// subtree with it.
void TransferPageSlotDialog::applyTransparentStyle(QWidget *widget)
{
    const QVariant keep = widget->property("backgroundTransparent");
    if (keep.isValid() && !keep.toBool())
        return;
    // For the window itself this is the see-through sheet just set. If that sheet named
    // border-image or background-image, the walk would end here and no child would change.
    const QString own = widget->styleSheet();
    if (widget->objectName() == QLatin1String("FuncBtn") || own.contains(QLatin1String("border-image"))
        || own.contains(QLatin1String("background-image")))
        return;

    // The sheet from before see-through decides which rules are added. The title bar's sheet, for
    // example, has QWidget>QLabel but no QWidget>QPushButton, so it gets the label variant, whose
    // QWidget rule comes later than the equally specific white one and overrides it.
    const QString saved = m_savedStyleSheets.value(widget);
    QString added;
    // The window itself has just been given its see-through rule; a bare declaration after that rule would
    // make the whole sheet unreadable to the style-sheet parser.
    if (widget == this)
        ;
    else if (saved.contains(QLatin1String("QWidget>QPushButton")))
        added = QStringLiteral(
            "QWidget>QPushButton { background-color: transparent; border:none;}QWidget{background-color:transparent;}");
    else if (saved.contains(QLatin1String("QWidget>QLabel")))
        added
            = QStringLiteral("QWidget>QLabel { background-color: transparent; }QWidget{background-color:transparent;}");
    else if (!qobject_cast<QProgressBar *>(widget))
        added = widget->objectName() == QLatin1String("LUTHENBtn")
            ? QStringLiteral("QPushButton{background:transparent;border-radius:0px;}")
            : QStringLiteral("background-color: transparent;");
    if (qobject_cast<QGroupBox *>(widget))
        added += QStringLiteral("QGroupBox { background-color: transparent; }");
    if (widget->objectName() == QLatin1String("NoTransparent"))
        added += QStringLiteral("QWidget{ background-color: rgb(255,255,255,2); }");
    if (!added.isEmpty())
        widget->setStyleSheet(widget->styleSheet() + added);

    if (auto *plot = qobject_cast<QCustomPlot *>(widget)) {
        plot->setBackground(QBrush(clear(plotBackground(plot))));
        if (QCPAxisRect *rect = plot->axisRect())
            rect->setBackground(QBrush(clear(rect->backgroundBrush().color())));
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    for (QObject *child : widget->children()) {
        if (auto *childWidget = qobject_cast<QWidget *>(child))
            applyTransparentStyle(childWidget);
    }
}

// In screen coordinates, and inside the border so that the top edge stays free for resizing: a
// window at (100, 50) and 800 wide gives x 104, y 54, width 792.
QRect TransferPageSlotDialog::titleStrip() const
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    return {origin.x() + Border, origin.y() + Border, width() - 2 * Border, TitleStripHeight};
}

// Moves with no button down arrive only with mouse tracking on; without them the stored region
// would go stale.
void TransferPageSlotDialog::hitTest(const QPoint &global)
{
    const QPoint o = mapToGlobal(QPoint(0, 0));
    const int x = o.x(), y = o.y(), w = width(), h = height(), b = Border;
    // The first area holding the point wins. For an 800 x 600 window at (100, 50), the pointer at
    // (102, 300) misses the corners and falls in LeftEdge, x 100 to 103.
    const std::pair<QRect, Region> areas[] = {
        {{x, y, b, b}, TopLeftCorner},
        {{x, y + h - b, b, b}, BottomLeftCorner},
        {{x + w - b, y, b, b}, TopRightCorner},
        {{x + w - b, y + h - b, b, b}, BottomRightCorner},
        {{x + b, y, w - 2 * b, b}, TopEdge},
        {{x + b, y + h - b, w - 2 * b, b}, BottomEdge},
        {{x, y + b, b, h - 2 * b}, LeftEdge},
        {{x + w - b, y + b, b, h - 2 * b}, RightEdge},
        {titleStrip(), TitleStrip},
    };
    m_mouseRegion = Elsewhere;
    for (const auto &[area, region] : areas) {
        if (area.contains(global)) {
            m_mouseRegion = region;
            break;
        }
    }
    setCursor(cursorOf(m_mouseRegion));
}

void TransferPageSlotDialog::resizeBy(const QPoint &global)
{
    // QRect's corner points are inclusive, hence the minus one: x 100 and width 800 give right()
    // 899. With the left edge dragged to 150, 899 - 150 = 749 is checked against the minimum;
    // setLeft() then keeps the right side fixed and the width becomes 750.
    QRect rect(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width() - 1, height() - 1)));
    const bool left = m_mouseRegion == LeftEdge || m_mouseRegion == TopLeftCorner || m_mouseRegion == BottomLeftCorner;
    const bool right
        = m_mouseRegion == RightEdge || m_mouseRegion == TopRightCorner || m_mouseRegion == BottomRightCorner;
    const bool top = m_mouseRegion == TopEdge || m_mouseRegion == TopLeftCorner || m_mouseRegion == TopRightCorner;
    const bool bottom
        = m_mouseRegion == BottomEdge || m_mouseRegion == BottomLeftCorner || m_mouseRegion == BottomRightCorner;
    // The left and top edges stop where the window would fall below its minimum; the toolkit keeps the
    // minimum at the other two.
    if (left && rect.right() - global.x() > minimumWidth())
        rect.setLeft(global.x());
    if (top && rect.bottom() - global.y() > minimumHeight())
        rect.setTop(global.y());
    // setWidth() keeps the left side fixed: with it at 100 and the pointer at 950, the width
    // becomes 850.
    if (right)
        rect.setWidth(global.x() - rect.left());
    if (bottom)
        rect.setHeight(global.y() - rect.top());
    setGeometry(rect);
}

void TransferPageSlotDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_leftPressed = true;
    // The offset holds for the whole drag: a press at (300, 60) on a window at (100, 50) stores
    // (200, 10), so a move to (310, 65) puts the window at (110, 55).
    if (m_mouseRegion == TitleStrip || m_mouseRegion == Elsewhere)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TransferPageSlotDialog::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    // While the button is held the region stays as it was at the press, so a resize keeps its edge
    // even when the pointer runs ahead of it.
    if (!m_leftPressed) {
        hitTest(global);
    } else if (event->buttons() & Qt::LeftButton) {
        if (m_mouseRegion == TitleStrip) {
            if (!isMaximized())
                move(global - m_dragOffset);
        } else if (m_mouseRegion != Elsewhere) {
            resizeBy(global);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void TransferPageSlotDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // m_mouseRegion is left alone; the next hover move finds it again and sets the matching
        // cursor.
        m_leftPressed = false;
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseReleaseEvent(event);
}

void TransferPageSlotDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handler passes the event on to mousePressEvent(), so a left double-click sets
    // m_leftPressed too, until the release clears it.
    QWidget::mouseDoubleClickEvent(event);
    if (titleStrip().contains(event->globalPosition().toPoint()))
        m_maxButton->click();
}
