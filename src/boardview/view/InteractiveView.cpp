#include "boardview/view/InteractiveView.h"

#include "boardview/format/BoardFile.h"
#include "boardview/items/BoardItems.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/pages/JoinPage.h"
#include "boardview/scene/BoardBuilder.h"
#include "boardview/scene/BoardQueries.h"
#include "boardview/scene/BuildThreads.h"
#include "boardview/scene/DataTaskForPCB.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/scene/FaultNotes.h"
#include "boardview/view/BoardFrame.h"
#include "boardview/view/ViewportChoice.h"
#include "boardview/view/ViewportWindow.h"
#include "core/AppIdentity.h"
#include "core/ColorScheme.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "datafiles/Documents.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/PlainFiles.h"
#include "datafiles/SignalChain.h"
#include "platform/AppFolder.h"
#include "widgets/CustomContextMenu.h"
#include "widgets/dialogs/MsgBox.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QRubberBand>
#include <QStyleOptionRubberBand>
#include <QThread>
#include <QTimer>

QPointer<InteractiveView> g_currentBoardView;
FaultRemarkItem *g_draggedFaultRemark = nullptr;
QRectF g_hoverPartRect;

namespace {

const char *const MenuCaptions[] = {QT_TRANSLATE_NOOP("InteractiveView", "刷新(快捷键：ESC)"),
    QT_TRANSLATE_NOOP("InteractiveView", "导出高清图片"), QT_TRANSLATE_NOOP("InteractiveView", "只显示当前网络"),
    QT_TRANSLATE_NOOP("InteractiveView", "所有相通网络"), QT_TRANSLATE_NOOP("InteractiveView", "器件置底"),
    QT_TRANSLATE_NOOP("InteractiveView", "器件镜像"), QT_TRANSLATE_NOOP("InteractiveView", "删除镜像器件(快捷键：DEL)"),
    QT_TRANSLATE_NOOP("InteractiveView", "添加故障备注"), QT_TRANSLATE_NOOP("InteractiveView", "问题反馈")};

QStringList menuCaptions()
{
    QStringList captions;
    for (const char *caption : MenuCaptions)
        captions.append(InteractiveView::tr(caption));
    return captions;
}

// The fault notes of a drawing share one layer.
OutLayerData noteLayerKey()
{
    OutLayerData key = layerKey(1, 3, 14);
    key.minZoom = -10;
    return key;
}

// Calls a function once, when the last mouse button held is released, on the event loop's next turn.
class AtButtonsReleased : public QObject
{
public:
    AtButtonsReleased(QObject *context, std::function<void()> call) : QObject(context), m_call(std::move(call))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && QGuiApplication::mouseButtons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, parent(), m_call);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_call;
};

// Calls a function once, on the turn after the event loop's next wait for events, or after so many milliseconds
// where it has not waited by then (as a loop that only looks for events does): after what is pending now.
class WhenIdle : public QObject
{
public:
    WhenIdle(QObject *context, int latestMs, std::function<void()> call) : QObject(context), m_call(std::move(call))
    {
        connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { QTimer::singleShot(0, this, [this] { run(); }); }, Qt::SingleShotConnection);
        QTimer::singleShot(latestMs, this, [this] { run(); });
    }

private:
    void run()
    {
        if (std::exchange(m_done, true))
            return;
        deleteLater();
        m_call();
    }

    std::function<void()> m_call;
    bool m_done = false;
};

} // namespace

InteractiveView::InteractiveView(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new DrawScene(this))
    , m_menu(new CustomContextMenu(menuCaptions(), this))
    , m_frame(std::make_unique<BoardFrame>(*this))
{
    qRegisterMetaType<KolSite>();
    qRegisterMetaType<QSharedPointer<ResistanceAnalysisData>>();
    m_menu->setFixedWidth(242);
    connect(m_menu, &CustomContextMenu::clickMenuItemSignal, this, &InteractiveView::clickMenuItemSlot);
    setScene(m_scene);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCursor(Qt::PointingHandCursor);
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setTransformationAnchor(AnchorUnderMouse);
    // A resize keeps what the view centres on: the pointer may rest over the view without having moved
    // there since the view changed, as after a modal dialog, and would anchor a stale point.
    setResizeAnchor(AnchorViewCenter);
    setOptimizationFlags(DontAdjustForAntialiasing);
    // The board's background covers the viewport wherever the view paints: the window need not fill it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The scene's own rectangle stays that of its items, over which a picture board is stretched.
    setSceneRect(hugeRect());
    centerOn(0, 0);
    connect(this, &InteractiveView::clickPartSignals, this, &InteractiveView::clickPartSlots);
    connect(
        m_scene, &QGraphicsScene::changed, this, [this](const QList<QRectF> &rects) { m_frame->sceneChanged(rects); });
    // The viewport is chosen when the view is first shown; the renderer is learnt meanwhile where it is not known.
    BoardViewport::learnRenderer(this, [] {});
}

InteractiveView::~InteractiveView()
{
    FunctionTrace trace(QStringLiteral("InteractiveView::~InteractiveView"));
    // A read under way only fills its own data; the board's half-built items go with the scene.
    if (m_readThread) {
        m_readThread->wait();
        delete m_readThread;
    }
    stopWorker();
    releaseBuilt();
    qDebug() << "~InteractiveView";
    if (DrawingInfo *d = drawing()) {
        // The notes and every other item belong to the scene's layers, which go with the view.
        d->sites.clear();
        d->partRects.clear();
        d->netRects.clear();
        d->selection.clear();
        d->highlightedItems.clear();
        if (d->view == this)
            d->view = nullptr;
        d->documentView = nullptr;
        d->connectionsPanel = nullptr;
        d->photoOverlay = false;
        BoardQueries::releaseBoardData(*d);
        d->photo = QImage();
        d->photoAlt = QImage();
    }
    if (g_draggedFaultRemark == m_draggedNote)
        g_draggedFaultRemark = nullptr;
}

void InteractiveView::stopWorker()
{
    if (!m_workerThread)
        return;
    // The labelling stops at its next step; quitting also ends a server call it waits for.
    if (DrawingInfo *d = drawing())
        setPageClosed(*d, true);
    m_workerThread->quit();
    m_workerThread->wait();
    delete m_worker;
    m_worker = nullptr;
    delete m_workerThread;
    m_workerThread = nullptr;
}

DrawingInfo *InteractiveView::drawing() const
{
    return drawingAt(m_drawingIndex);
}

void InteractiveView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    if (!m_gpuChecked) {
        m_gpuChecked = true;
        // Where the renderer is still being learnt the view paints through the raster viewport until it is known.
        const bool closed = g_closeGPU;
        BoardViewport::learnRenderer(this, [this, closed] {
            if (!closed && !BoardViewport::isSoftwareRenderer(BoardViewport::knownRenderer().value_or(QByteArray())))
                useGpuViewport();
        });
    }
}

void InteractiveView::hideEvent(QHideEvent *event)
{
    QGraphicsView::hideEvent(event);
    m_frame->drop();
    if (m_window)
        m_window->release();
}

void InteractiveView::paintEvent(QPaintEvent *event)
{
    if (!m_frame->usable()) {
        // The view paints the scene itself, on the viewport, which its OpenGL window then leaves uncovered.
        m_frame->drop();
        if (m_window)
            m_window->setCovering(false);
        QGraphicsView::paintEvent(event);
        noteFramePainted();
        return;
    }
    const QImage &picture = m_frame->picture();
    const BoardFrame::Changed changed = m_frame->takeChanged();
    const QRect band = rubberBandRect();
    if (m_window) {
        m_window->setCovering(true);
        // The rubber band is painted on a copy of the picture's piece under it, shown over the picture.
        QImage piece;
        QPoint pieceAt;
        if (!band.isEmpty()) {
            const qreal ratio = picture.devicePixelRatio();
            const QRect around = band.adjusted(-2, -2, 2, 2) & viewport()->rect();
            const QRect pixels
                = QRectF(QPointF(around.topLeft()) * ratio, QSizeF(around.size()) * ratio).toAlignedRect()
                & picture.rect();
            piece = picture.copy(pixels);
            piece.setDevicePixelRatio(ratio);
            pieceAt = pixels.topLeft();
            QPainter painter(&piece);
            painter.translate(-QPointF(pixels.topLeft()) / ratio);
            paintRubberBand(painter, band);
        }
        if (m_window->present(picture, changed, piece.isNull() ? nullptr : &piece, pieceAt)) {
            noteFramePainted();
            return;
        }
    }
    // The raster viewport copies the areas asked for, straight into the window's image where it can.
    QPainter painter(viewport());
    if (!m_frame->copyOnto(painter, event->region())) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const qreal ratio = picture.devicePixelRatio();
        for (const QRect &rect : event->region()) {
            const QRectF source(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
            painter.drawImage(QRectF(rect), picture, source);
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!band.isEmpty())
        paintRubberBand(painter, band);
    noteFramePainted();
}

void InteractiveView::paintRubberBand(QPainter &painter, const QRect &band)
{
    // Over the board, as the view paints it.
    painter.save();
    QStyleOptionRubberBand option;
    option.initFrom(viewport());
    option.rect = band;
    option.shape = QRubberBand::Rectangle;
    QStyleHintReturnMask mask;
    if (viewport()->style()->styleHint(QStyle::SH_RubberBand_Mask, &option, viewport(), &mask))
        painter.setClipRegion(mask.region, Qt::IntersectClip);
    viewport()->style()->drawControl(QStyle::CE_RubberBand, &option, &painter, viewport());
    painter.restore();
}

bool InteractiveView::paintsThroughOpenGl() const
{
    return m_window != nullptr || m_gpuAfterFrame;
}

void InteractiveView::noteFramePainted()
{
    if (m_framePainted)
        return;
    m_framePainted = true;
    // What the build left goes once the event loop is idle after the frame, as nothing on the display waits for it.
    if (m_releaseAfterFrame)
        new WhenIdle(this, ReleaseWhenIdleMs, [this] { releaseBuilt(); });
    // After the frame has gone to the display, on the event loop's next turn.
    if (m_labelAfterFrame)
        QTimer::singleShot(0, this, &InteractiveView::startLabelling);
    // Once the event loop has handled what came meanwhile and would wait for more: the display has the frame and the
    // labelling has started before the window is made and written whole.
    if (m_gpuAfterFrame)
        new WhenIdle(this, GpuAfterFrameMs, [this] { useGpuViewport(); });
}

void InteractiveView::releaseAfterFrame(std::shared_ptr<const BoardRead> read)
{
    m_builtFrom = std::move(read);
    if (m_framePainted) {
        releaseBuilt();
        return;
    }
    m_releaseAfterFrame = true;
    QTimer::singleShot(ReleaseAfterBuildMs, this, &InteractiveView::releaseBuilt);
}

void InteractiveView::releaseBuilt()
{
    if (!std::exchange(m_releaseAfterFrame, false) && !m_builtFrom)
        return;
    m_builtFrom.reset();
    endBuildThreads();
}

void InteractiveView::boardChanged()
{
    m_frame->invalidate();
    viewport()->update();
}

void InteractiveView::padTextsChanged()
{
    m_frame->padTextsChanged();
    viewport()->update();
}

void InteractiveView::useGpuViewport()
{
    // Without an OpenGL context the raster viewport stays.
    if (m_window || BoardViewport::openGlRenderer().isEmpty())
        return;
    // The OpenGL window is a native window of its own within the program's window. Qt's X11 plugin keeps the
    // native window that a held button was pressed in without learning when the windows change, and the next
    // window hidden, such as the floating tool bar, could read one that went: the viewport waits until the buttons
    // are released, as after the double click that opens a board.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        new AtButtonsReleased(this, [this] { useGpuViewport(); });
        return;
    }
    // The first frame is shown through the raster viewport, whose pixels the window's are: the window, its context
    // and its first drawing come once the event loop is idle after it.
    if (!m_framePainted) {
        m_gpuAfterFrame = true;
        return;
    }
    m_gpuAfterFrame = false;
    m_window = ViewportWindow::over(viewport());
    // A scroll of the viewport would move the window with it: the view repaints its viewport whole instead.
    if (m_window)
        setViewportUpdateMode(FullViewportUpdate);
}

qint64 InteractiveView::stepwiseBytes = qint64(1) << 20;

DrawingInfo *InteractiveView::bindDrawing(int index)
{
    g_currentBoardView = this;
    m_drawingIndex = index;
    m_scene->setDrawingIndex(index);
    m_menu->setIndex(index);
    DrawingInfo *d = drawing();
    if (d)
        d->view = this;
    return d;
}

QString InteractiveView::boardFilePath(const DrawingInfo &drawing)
{
    return QStringLiteral("%1/%2/%3").arg(Platform::applicationFolder(), g_dataFolder, drawing.boardFileName);
}

bool InteractiveView::loadData(int index, const QString &partName)
{
    FunctionTrace trace(QStringLiteral("InteractiveView::loadData"));
    DrawingInfo *d = bindDrawing(index);
    if (!d)
        return false;
    if (d->isPictureBoard) {
        d->zoomLevel = 0;
        return readJmpp();
    }
    m_partToLocate = partName;
    const bool read = readPcbForMacFileAfterText360(boardFilePath(*d));
    if (read)
        locateWhenLoaded(partName);
    return read;
}

void InteractiveView::locateWhenLoaded(const QString &partName)
{
    m_partToLocate = partName;
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(LoadEventType)), Qt::LowEventPriority);
}

void InteractiveView::loadDataInSteps(int index, const QString &partName)
{
    const DrawingInfo *record = drawingAt(index);
    const QString path = record && !record->isPictureBoard ? boardFilePath(*record) : QString();
    if (path.isEmpty() || QFileInfo(path).size() < stepwiseBytes) {
        emit boardBuilt(loadData(index, partName));
        return;
    }
    FunctionTrace trace(QStringLiteral("InteractiveView::loadDataInSteps"));
    bindDrawing(index);
    m_partToLocate = partName;
    m_building = true;
    // The thread reads, inflates and parses into plain data; the items are made on the GUI thread.
    auto read = std::make_shared<BoardRead>();
    m_readThread = QThread::create([path, read] { *read = readBoardFile(path); });
    m_readThread->setObjectName(QStringLiteral("BoardFileRead"));
    connect(m_readThread, &QThread::finished, this, [this, read, path] { buildInSteps(read, path); });
    m_readThread->start();
}

void InteractiveView::buildInSteps(const std::shared_ptr<BoardRead> &read, const QString &path)
{
    m_readThread->wait();
    delete m_readThread;
    m_readThread = nullptr;
    DrawingInfo *d = drawing();
    if (!d) {
        m_building = false;
        emit boardBuilt(false);
        return;
    }
    m_builder = std::make_unique<BoardBuilder>(*m_scene, *d, m_drawingIndex, m_layout);
    m_builder->start();
    if (!acceptRead(*read, path)) {
        // A file that is not there still gives an empty board with its label layers.
        endBuild(!read->opened, false);
        return;
    }
    m_buildData = read;
    m_buildSteps = m_builder->steps(read->data);
    m_buildStep = 0;
    QTimer::singleShot(0, this, &InteractiveView::nextBuildStep);
}

void InteractiveView::nextBuildStep()
{
    if (m_buildStep < m_buildSteps.size()) {
        m_buildSteps[m_buildStep++]();
        emit buildProgress(int(m_buildStep), int(m_buildSteps.size()) + 1);
        QTimer::singleShot(0, this, &InteractiveView::nextBuildStep);
        return;
    }
    endBuild(true, true);
}

void InteractiveView::endBuild(bool finished, bool built)
{
    finishRead(*m_builder, finished);
    m_builder.reset();
    m_buildSteps.clear();
    releaseAfterFrame(std::move(m_buildData));
    m_building = false;
    if (built)
        locateWhenLoaded(m_partToLocate);
    emit buildProgress(int(m_buildStep) + 1, int(m_buildStep) + 1);
    m_buildStep = 0;
    emit boardBuilt(built);
    if (m_labelWhenBuilt) {
        m_labelWhenBuilt = false;
        loadDataTask();
    }
}

bool InteractiveView::finishRead(BoardBuilder &builder, bool result)
{
    m_unreadable = !result;
    if (result) {
        builder.finish();
        m_centre = m_layout.centre;
        centerOn(m_centre);
    }
    setUpdatesEnabled(true);
    return result;
}

bool InteractiveView::acceptRead(const BoardRead &read, const QString &path)
{
    if (!read.opened) {
        // A board that cannot be read leaves an empty view, and the drawing can be fetched again.
        CKolFunction::sendErrorLog(QStringLiteral("文件为空%1").arg(path));
        return false;
    }
    if (read.empty) {
        CKolFunction::sendErrorLog(QStringLiteral("文件为空%1").arg(path));
        CKolFileRW::renameBadFile(path, QStringLiteral("大小"));
        return false;
    }
    if (read.error != BoardFileError::None) {
        // A board that does not inflate is as damaged as one of the wrong format: set it aside, so
        // that the next check fetches it again.
        CKolFileRW::renameBadFile(path, QStringLiteral("格式"));
        setUpdatesEnabled(true);
        MsgBox::warning(tr("PCB文件格式错误"));
        return false;
    }
    return true;
}

BoardRead readBoardFile(const QString &path)
{
    BoardRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    read.opened = true;
    if (file.size() == 0) {
        read.empty = true;
        return read;
    }
    read.error = BoardFormat::readFile(file, path, read.data);
    return read;
}

bool InteractiveView::readPcbForMacFileAfterText360(const QString &path)
{
    FunctionTrace trace(QStringLiteral("InteractiveView::readPcbForMacFileAfterText360"));
    DrawingInfo *d = drawing();
    if (!d)
        return false;
    setUpdatesEnabled(false);
    BoardBuilder builder(*m_scene, *d, m_drawingIndex, m_layout);
    builder.start();
    auto read = std::make_shared<const BoardRead>(readBoardFile(path));
    if (!acceptRead(*read, path)) {
        // A file that is not there still gives an empty board with its label layers.
        finishRead(builder, !read->opened);
        releaseAfterFrame({});
        return false;
    }
    builder.build(read->data);
    finishRead(builder, true);
    releaseAfterFrame(std::move(read));
    return true;
}

bool InteractiveView::readJmpp()
{
    FunctionTrace trace(QStringLiteral("InteractiveView::readJmpp"));
    DrawingInfo *d = drawing();
    if (!d)
        return false;
    m_layout.layerRect = hugeRect();
    if (CKolFileRW::openJmpp(d->firstDocumentName, &d->photo)) {
        const int w = d->photo.width();
        const int h = d->photo.height();
        m_layout.boardRect = QRectF(0, 0, w, h);
        m_scene->boardRect = m_layout.boardRect;
        OutLayerData frameKey = layerKey(9, 8, 5);
        PCBLayer *frame = m_scene->getOrCreateLayer(frameKey, m_drawingIndex, true);
        frame->setBoardRect(m_layout.layerRect);
        frame->addItem(new PolygonItem(QPolygon({{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}})));
        m_scene->commitLayers();
        setTransform(transform().scale(-1, -1));
    }
    // A picture that does not load leaves an empty view that still works.
    m_layout.lastScale = -100;
    m_centre = m_layout.boardRect.center();
    centerOn(m_centre);
    return !d->photo.isNull();
}

void InteractiveView::loadDataTask()
{
    CKolFunction::sendErrorLog(QStringLiteral("DataTaskForPCBi=new DataTaskForPCB(iIndex);"));
    DrawingInfo *d = drawing();
    if (m_building) {
        m_labelWhenBuilt = true;
        return;
    }
    if (!d || m_worker || m_unreadable)
        return;
    setWorkerFinished(*d, false);
    // A view that went before this one ended its labelling through this flag.
    setPageClosed(*d, false);
    // The flag starts afresh with the worker, but a chain that a page read before this keeps telling the
    // port type: it is not read again.
    d->usbDataPositive2 = CKolFileRW::hasLightningLine(*d);
    m_worker = new DataTaskForPCB(m_drawingIndex);
    m_labellingStarted = false;
    m_workerThread = new QThread;
    m_workerThread->setObjectName(QStringLiteral("DataTaskForPCB"));
    m_worker->moveToThread(m_workerThread);
    connect(m_worker, &DataTaskForPCB::textForPCBSignal, m_worker, &DataTaskForPCB::textForPCBSlot);
    connect(m_worker, &DataTaskForPCB::FaultRemarkModifySignal, m_worker, &DataTaskForPCB::FaultRemarkModifySlot);
    connect(m_worker, &DataTaskForPCB::textForPCBFinishSignal, this, &InteractiveView::textForPCBFinishSlot);
    connect(m_worker, &DataTaskForPCB::DataTaskForPCBFinishSignal, this, &InteractiveView::DataTaskForPCBFinishSlot);
    m_workerThread->start(QThread::InheritPriority);
    // A view that is shown is painted first; a view whose first frame does not come (a window that is not mapped)
    // labels all the same a little later.
    if (isVisible() && !m_framePainted) {
        m_labelAfterFrame = true;
        QTimer::singleShot(LabelAfterFrameMs, this, &InteractiveView::startLabelling);
        return;
    }
    startLabelling();
}

void InteractiveView::startLabelling()
{
    m_labelAfterFrame = false;
    if (!m_worker || m_labellingStarted)
        return;
    m_labellingStarted = true;
    FunctionTrace printed(QStringLiteral("DataTaskForPCB::printFunc"));
    emit m_worker->textForPCBSignal();
}

bool InteractiveView::event(QEvent *event)
{
    if (event->type() != QEvent::Type(LoadEventType))
        return QGraphicsView::event(event);
    if (!m_partToLocate.isEmpty())
        locateParts({m_partToLocate});
    return true;
}

void InteractiveView::applyReferences()
{
    DrawingInfo *d = drawing();
    std::unique_ptr<BoardReferences> refs = m_worker ? m_worker->takeReferences() : nullptr;
    if (!d || !refs)
        return;
    d->referenceList1 = std::move(refs->pins);
    d->referenceList2 = std::move(refs->nets);
    d->referenceList3 = std::move(refs->parts);
    for (const auto &[part, position] : std::as_const(refs->partAnnotations))
        part->referenceEntry = &d->referenceList3[position];
    for (const BoardReferences::PadValue &value : std::as_const(refs->values)) {
        value.pad->valueText = value.value;
        if (!value.value2.isEmpty())
            value.pad->valueText2 = value.value2;
    }
}

void InteractiveView::textForPCBFinishSlot()
{
    FunctionTrace trace(QStringLiteral("InteractiveView::textForPCBFinishSlot"));
    applyReferences();
    DrawingInfo *d = drawing();
    if (!d)
        return;
    for (const QList<PCBLayer *> *list : {&d->padNameLayers, &d->valueLayersA, &d->valueLayersB, &d->netNameLayers}) {
        for (PCBLayer *layer : *list) {
            if (!layer->scene())
                m_scene->addItem(layer);
        }
    }
    // The reference values are pad texts; the layers of labels hold no items.
    padTextsChanged();
}

void InteractiveView::applyLabels()
{
    DrawingInfo *d = drawing();
    std::unique_ptr<BoardLabels> labels = m_worker ? m_worker->takeLabels() : nullptr;
    if (!d || !labels)
        return;
    for (const BoardLabels::PadLabels &pad : std::as_const(labels->pads)) {
        pad.pad->padName = pad.padName;
        pad.pad->netName = pad.netName;
        pad.pad->nameMinZoom = pad.nameMinZoom;
        pad.pad->netMinZoom = pad.netMinZoom;
        pad.pad->valueMinZoom = pad.valueMinZoom;
    }
    for (const auto &[pad, value] : std::as_const(labels->measured))
        pad->measuredText = value;
    if (labels->sitesRead && d->sites.isEmpty()) {
        d->partRects = std::move(labels->partRects);
        d->netRects = std::move(labels->netRects);
        d->sites = std::move(labels->sites);
    }
    if (labels->photoRead)
        (g_darkTheme ? d->photoAlt : d->photo) = labels->photo;
    // Notes that the fault-location page showed in the meantime are kept, and not shown twice.
    QList<FaultRemarkItem *> notes;
    QList<int> positions(labels->remarks.size(), -1);
    for (qsizetype i = 0; i < labels->remarks.size(); ++i) {
        const FaultRemark &remark = labels->remarks[i];
        const bool shown = remark.remarkId != -1
            && std::any_of(d->faultRemarks.cbegin(), d->faultRemarks.cend(),
                [&remark](const FaultRemark &r) { return r.remarkId == remark.remarkId; });
        if (shown)
            continue;
        positions[i] = int(d->faultRemarks.size());
        d->faultRemarks.append(remark);
    }
    for (FaultRemarkItem *note : std::as_const(labels->notes)) {
        const int position = positions.value(note->remarkIndex(), -1);
        if (position < 0) {
            delete note;
            continue;
        }
        note->setRemarkIndex(position);
        notes.append(note);
    }
    labels->notes.clear();
    d->faultRemarkItems.append(QList<QGraphicsItem *>(notes.cbegin(), notes.cend()));
}

PCBLayer *InteractiveView::noteLayer()
{
    PCBLayer *layer = m_scene->getOrCreateLayer(noteLayerKey(), m_drawingIndex, true);
    layer->setBoardRect(m_layout.layerRect);
    return layer;
}

void InteractiveView::addNotes(const QList<FaultRemarkItem *> &notes)
{
    if (notes.isEmpty())
        return;
    PCBLayer *layer = noteLayer();
    layer->shown = false;
    for (FaultRemarkItem *note : notes) {
        if (note)
            layer->addItem(note);
    }
    layer->shown = true;
    m_scene->commitLayers();
}

void InteractiveView::DataTaskForPCBFinishSlot()
{
    setUpdatesEnabled(false);
    const qsizetype before = drawing() ? drawing()->faultRemarkItems.size() : 0;
    applyLabels();
    if (DrawingInfo *d = drawing()) {
        QList<FaultRemarkItem *> notes;
        for (qsizetype i = before; i < d->faultRemarkItems.size(); ++i)
            notes.append(static_cast<FaultRemarkItem *>(d->faultRemarkItems[i]));
        addNotes(notes);
    }
    setUpdatesEnabled(true);
    updateVisibleRect();
    // The notes and the photo are seen by the picture itself.
    padTextsChanged();
}

void InteractiveView::mirror()
{
    m_keepFitted = false;
    scale(-1, 1);
}

void InteractiveView::colorSchemeChanged()
{
    CKolFunction::SetAllLayersColor();
    m_scene->updateLayerColors();
    updateVisibleRect();
    // The background and what the switches leave out are not the layers' own repaints.
    boardChanged();
    emit colorsChanged();
}

void refreshAllBoardViews()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *view = qobject_cast<InteractiveView *>(widget))
            view->colorSchemeChanged();
    }
}

void InteractiveView::setLayersShown(const QList<int> &kinds, bool shown)
{
    m_scene->setLayersShown(kinds, shown);
    describeSelection(nullptr);
}

void InteractiveView::showResistance()
{
    showValueLayers(true);
}

void InteractiveView::showVoltage()
{
    showValueLayers(false);
}

void InteractiveView::showValueLayers(bool resistance)
{
    if (DrawingInfo *d = drawing()) {
        for (PCBLayer *layer : std::as_const(d->valueLayersA))
            layer->shown = resistance;
        for (PCBLayer *layer : std::as_const(d->valueLayersB))
            layer->shown = !resistance;
    }
    viewport()->update();
}

void InteractiveView::switchRealPhoto()
{
    DrawingInfo *d = drawing();
    if (!d)
        return;
    d->photoOverlay = !d->photoOverlay;
    describeSelection(nullptr);
    sendUsage(6, QStringLiteral("data_statistics_openswt"));
}

bool InteractiveView::swtImageAvailable(QString &message) const
{
    const DrawingInfo *d = drawing();
    const bool available = d && !(g_darkTheme ? d->photoAlt : d->photo).isNull();
    if (!available)
        message = g_darkTheme ? tr("深色背景模式实物图暂无") : tr("浅色背景模式实物图暂无");
    return available;
}
