/*
 * Shows encoded pictures one at a time in a view that can be dragged and zoomed. The dialog keeps
 * the position in the list; its two arrows step it and go through showCurrent, which hands the
 * bytes to the view and enables the arrows to match. The view decodes into one pixmap item that it
 * reuses, so zoom and pan carry over to the next picture. The count is taken once at construction,
 * so the list must keep its length while the dialog lives.
 */
#include "widgets/dialogs/ImagesPreviewDialog.h"

#include <QGraphicsPixmapItem>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

ImgsShowGraphicsView::ImgsShowGraphicsView(QWidget *parent) : QGraphicsView(parent)
{
    auto *scene = new QGraphicsScene(this);
    // As large as the coordinates go, so that the scene never limits panning.
    scene->setSceneRect(-1073741824, -1073741824, 2147483647, 2147483647);
    setScene(scene);
}

void ImgsShowGraphicsView::showImage(const QByteArray &data)
{
    QGraphicsPixmapItem *item = nullptr;
    // The topmost item, if there is one, comes from an earlier call. Reusing it keeps pictures
    // from piling up in the scene.
    const QList<QGraphicsItem *> items = scene()->items(Qt::DescendingOrder);
    if (!items.isEmpty())
        item = qgraphicsitem_cast<QGraphicsPixmapItem *>(items.first());
    if (!item) {
        item = new QGraphicsPixmapItem;
        scene()->addItem(item);
    }
    QPixmap pixmap;
    // Unreadable bytes leave the pixmap null, which also clears the picture shown before.
    pixmap.loadFromData(data);
    item->setPixmap(pixmap);
    item->setTransformationMode(Qt::SmoothTransformation);
    // Half the size left and up puts the centre on the origin: a 500 x 300 picture goes to (-250,
    // -150).
    item->setPos(-pixmap.width() / 2, -pixmap.height() / 2);
}

void ImgsShowGraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressPosition = m_lastPosition = event->position().toPoint();
    }
    QGraphicsView::mousePressEvent(event);
}

void ImgsShowGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    // Shorter steps leave the last position alone, so slow movement adds up until it counts.
    if ((position - m_lastPosition).manhattanLength() >= 2) {
        if (m_dragging) {
            // Taken in scene units, as translate expects: at a zoom of 2, a drag of 10 pixels
            // gives 5.
            const QPointF delta = mapToScene(position) - mapToScene(m_lastPosition);
            translate(delta.x(), delta.y());
        }
        m_lastPosition = position;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void ImgsShowGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QGraphicsView::mouseReleaseEvent(event);
}

void ImgsShowGraphicsView::wheelEvent(QWheelEvent *event)
{
    const double factor = event->angleDelta().y() > 0 ? 2.0 : 0.5;
    scale(factor, factor);
    // The base handler is not called, since it could scroll the view as well as zoom it.
    event->accept();
}

ImagesPreviewDialog::ImagesPreviewDialog(const QList<QByteArray> &images, QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_03_icon.png"), Drag::TitleBand, parent)
    , m_images(images)
    , m_count(int(images.size()))
    , m_view(new ImgsShowGraphicsView(this))
{
    setTitle(tr("查看反馈图片"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImagesPreviewDialog"));
    resize(501, 432);
    setStyleSheet(QStringLiteral("QGraphicsView { background-color: transparent; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, TitleBandHeight, 0, 0);
    m_view->setObjectName(QStringLiteral("graphicsView"));
    m_view->viewport()->setCursor(Qt::PointingHandCursor);
    m_view->setMouseTracking(true);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_view->setResizeAnchor(QGraphicsView::AnchorUnderMouse);
    layout->addWidget(m_view);

    m_previous = arrowButton(":/imgs/body_widget/prev_img_icon.png", 10);
    // With the width of 501 set above this is 459, so the 32-pixel button ends 10 pixels from the
    // right edge. Both arrows are placed from the dialog's present size, so resize has to come
    // first.
    m_next = arrowButton(":/imgs/body_widget/next_img_icon.png", width() - 42);
    connect(m_previous, &QPushButton::clicked, this, &ImagesPreviewDialog::doLeftOpe);
    connect(m_next, &QPushButton::clicked, this, &ImagesPreviewDialog::doRightOpe);
    m_previous->setEnabled(false);
    m_next->setEnabled(m_count > 1);
    // An empty list leaves the view blank and both arrows disabled.
    if (m_count > 0)
        m_view->showImage(m_images.first());
}

QPushButton *ImagesPreviewDialog::arrowButton(const char *picture, int x)
{
    auto *button = new QPushButton(this);
    button->setIcon(QIcon(QLatin1String(picture)));
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(32, 32));
    button->move(x, (height() - TitleBandHeight) / 2);
    return button;
}

void ImagesPreviewDialog::doLeftOpe()
{
    if (m_index > 0) {
        --m_index;
        showCurrent();
    }
}

void ImagesPreviewDialog::doRightOpe()
{
    if (m_index < m_count - 1) {
        ++m_index;
        showCurrent();
    }
}

void ImagesPreviewDialog::showCurrent()
{
    m_view->showImage(m_images.at(m_index));
    m_previous->setEnabled(m_index > 0);
    m_next->setEnabled(m_index < m_count - 1);
}
