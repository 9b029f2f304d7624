#pragma once

#include "boardview/format/BoardFile.h"
#include "boardview/scene/BoardLayout.h"
#include "boardview/scene/ResistanceAnalysisData.h"
#include "datafiles/LocatingRecords.h"

#include <QGraphicsView>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

#include <functional>
#include <memory>

class BoardBuilder;
class BoardFrame;
class ViewportWindow;
class CustomContextMenu;
class DataTaskForPCB;
class DrawScene;
class FaultRemarkItem;
class PCBLayer;
class QThread;
struct DrawingInfo;
struct FaultRemark;

// A board file read into plain data, on any thread.
struct BoardRead
{
    bool opened = false;
    bool empty = false;
    BoardFileError error = BoardFileError::None;
    BoardFileData data;
};
BoardRead readBoardFile(const QString &path);

// The view that shows one board drawing (or one picture board) in a drawing tab: it reads the
// board, starts the labelling, zooms in whole steps, picks, selects and locates, and starts fault
// notes. Everything it draws and searches lives in the drawing's record, found by its index.
class InteractiveView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr int LoadEventType = 1000;
    // Zoom levels that the wheel and the zoom keys stay within.
    static constexpr int MaxZoomLevel = 9;
    static constexpr int MinZoomLevel = -3;

    explicit InteractiveView(QWidget *parent = nullptr);
    ~InteractiveView() override;

    // Loading.
    bool loadData(int index, const QString &partName);
    void loadDataTask();
    bool readPcbForMacFileAfterText360(const QString &path);
    bool readJmpp();
    int drawingIndex() const { return m_drawingIndex; }
    DrawingInfo *drawing() const;
    DrawScene *drawScene() const { return m_scene; }
    const BoardLayout &layout() const { return m_layout; }
    DataTaskForPCB *worker() const { return m_worker; }
    QThread *workerThread() const { return m_workerThread; }
    CustomContextMenu *contextMenu() const { return m_menu; }

    // Zoom, fit, turn and mirror.
    void zoomInSteps(int n);
    void zoomOutSteps(int n);
    // Centres the rectangle and zooms in whole steps until it fits.
    void zoomAll(const QRectF &rect);
    void zoomBoard();
    void pcbRect(const QRectF &rect);
    void rotateView(int degrees);
    void mirror();
    void updateVisibleRect();
    double zoomStepFactor() const { return m_layout.zoomStepFactor; }
    double lastScale() const { return m_layout.lastScale; }
    // Like loadData, but a board file of stepwiseBytes or more is read on a thread of its own and built in
    // steps, between which the GUI thread handles its events; boardBuilt reports the end, at once for the
    // others. A worker asked for meanwhile starts when the board is built.
    void loadDataInSteps(int index, const QString &partName);
    bool isBuilding() const { return m_building; }
    static qint64 stepwiseBytes;
    // The board file was there but could not be read: empty, damaged or of another format.
    bool boardUnreadable() const { return m_unreadable; }
    QPointF viewCentre() const { return m_centre; }

    // Paints through an OpenGL viewport from now on, where a context can be had; while a mouse button is held,
    // from its release on. A view shown for the first time does so where the machine has a hardware renderer and
    // the user has not closed the GPU.
    void useGpuViewport();
    // Whether the view shows its picture through an OpenGL window, or will once the event loop is idle after its
    // first frame.
    bool paintsThroughOpenGl() const;

    // Layers and display switches.
    void setLayersShown(const QList<int> &kinds, bool shown);
    void colorSchemeChanged();
    void showResistance();
    void showVoltage();
    void switchRealPhoto();
    bool swtImageAvailable(QString &message) const;
    // Something changed what the board shows that the view does not check for itself: it is drawn again.
    void boardChanged();
    // The pads' texts changed: the board is drawn again where they show.
    void padTextsChanged();
    // Counts the use of a feature of this drawing in the background.
    void sendUsage(int type, const QString &name) const;

    // Selection.
    void selectItem(int netIndex, QGraphicsItem *item, bool add);
    void selectInScene(int netIndex, QGraphicsItem *item, bool withSchematic, bool add);
    void addNetOfItem(QGraphicsItem *pad);
    void clearSelection();
    void clearMultiSelection();
    void describeSelection(QGraphicsItem *item);
    QGraphicsItem *currentItem() const { return m_currentItem; }
    const QString &currentObjectName() const { return m_currentObjectName; }
    const QList<QGraphicsItem *> &chosenParts() const { return m_chosenParts; }
    const QList<QGraphicsItem *> &chosenPads() const { return m_chosenPads; }

    // Locating.
    void locateNets(QStringList nets);
    void locateObjects(QStringList nets, QStringList parts, QStringList pins);
    void locatePart(QString part);
    void locateParts(QStringList parts);
    void locatePartSets(QStringList first, QStringList second);
    void locatePads(QStringList designators);
    void onlyLocate(QGraphicsItem *item);
    void onlyLocatePart(QString part);
    void locatePinInSchematic(const QString &part, const QString &pin);

    // Queries.
    int netIndex(const QString &net) const;
    bool netAnnotation(QString out[5], const QString &net) const;
    bool isSinglePadPart(int part) const;
    void pinQGraphicsItemByPart(int part, QList<QGraphicsItem *> &out) const;
    QGraphicsItem *findLocatedPad(const QString &designator) const;
    int labelLevel(int size) const;

public slots:
    void zoomIn();
    void zoomOut();
    void translate(QPointF delta);
    void textForPCBFinishSlot();
    void DataTaskForPCBFinishSlot();
    void clickPartSlots(QGraphicsItem *partItem, QString partName, bool altFlag);
    void LocatePartNetSlots(QString objName, bool isNet);
    void locatePartPinNetPdfViewToPcbViewSlots(QString name1, QString name2, int itype);
    void clickMenuItemSlot(int indexOfItem, QPoint mmp);
    void FaultRemarkAddSlots();
    void updateFaultRemarks(const QList<FaultRemark> &remarks);
    // A note deleted or changed on the server goes from the board, or is drawn again, at once.
    void removeFaultRemark(int remarkId);
    void replaceFaultRemark(const FaultRemark &remark);

signals:
    void hideBtnGroupBtnSignals();
    void ResistanceAnalysisDataSignals(QSharedPointer<ResistanceAnalysisData> ResistanceAnalysisDatai);
    void clickPartSignals(QGraphicsItem *partItem, QString partName, bool altFlag);
    void pdfSearchTextSignals(QString strText, bool FuzzyFlag);
    void pdfAccuratePositioningPinSignals(KolSite KolSitei, QString pinName);
    void partSpecsSearchSignals(QString deviceName, QString model);
    void selectObjSignals(int objType, QString objName, QString netName);
    void textForPCBSignal();
    // Asks the shell for the note dialog of the drawing, modal; result is 1 when the user accepted.
    void faultNoteDialogRequested(int drawingIndex, FaultRemark *record, int *result);
    // Asks the shell for the problem-feedback dialog with the text.
    void feedbackDialogRequested(QString text);
    // The colour scheme was applied again: what takes the layer colours follows.
    void colorsChanged();
    // A board built in steps: done of total steps, and the end (false when the board could not be read).
    void buildProgress(int done, int total);
    void boardBuilt(bool built);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Scales the fitted board to the viewport's size and centres it.
    void fitBoard();
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // The viewport copies from the picture of the board, which it brings up to date first.
    void paintEvent(QPaintEvent *event) override;
    void paintRubberBand(QPainter &painter, const QRect &band);

private:
    friend class BoardFrame;
    DrawingInfo *bindDrawing(int index);
    static QString boardFilePath(const DrawingInfo &drawing);
    void locateWhenLoaded(const QString &partName);
    // Logs, sets aside and reports a board file that could not be read; true when it was.
    bool acceptRead(const BoardRead &read, const QString &path);
    // The common end of a read: the builder's end when the board is there or its file was missing.
    bool finishRead(BoardBuilder &builder, bool result);
    void buildInSteps(const std::shared_ptr<BoardRead> &read, const QString &path);
    void nextBuildStep();
    void endBuild(bool finished, bool built);
    // The resistance values shown and the voltages hidden, or the other way round.
    void showValueLayers(bool resistance);
    void stopWorker();
    void scaleLevels(int steps);
    // Changes the transformation while the scene point at the view's centre stays there.
    void aboutCentre(const std::function<void()> &change);
    void applyReferences();
    void applyLabels();
    PCBLayer *noteLayer();
    void addNotes(const QList<FaultRemarkItem *> &notes);
    void pickAt(const QPoint &viewportPoint, Qt::KeyboardModifiers modifiers);
    void altChoose(QGraphicsItem *item);
    void releaseNote();
    void reportResistance(const QString &part, int partIndex);
    void allConnectedNets(const QPoint &menuPoint);
    void problemFeedback();
    void stepFit(const QRectF &rect);
    void highlightedFit();
    QStringList foundParts(const QStringList &names, QList<QGraphicsItem *> &found) const;

    DrawScene *m_scene;
    CustomContextMenu *m_menu;
    BoardLayout m_layout;
    int m_drawingIndex = -1;
    QString m_partToLocate;
    DataTaskForPCB *m_worker = nullptr;
    QThread *m_workerThread = nullptr;
    bool m_panning = false;
    QPoint m_lastMouse;
    QPoint m_pressMouse;
    QPointF m_centre;
    QGraphicsItem *m_currentItem = nullptr;
    QString m_currentObjectName;
    QList<QGraphicsItem *> m_chosenParts;
    QList<QGraphicsItem *> m_chosenPads;
    QList<int> m_accumulatedNets;
    QList<QGraphicsItem *> m_clickedPartPads;
    FaultRemarkItem *m_draggedNote = nullptr;
    bool m_doubleClickPending = false;
    bool m_gpuChecked = false;
    bool m_unreadable = false;
    // A board built in steps: its file's data, the builder and the steps left.
    bool m_building = false;
    bool m_labelWhenBuilt = false;
    // The labelling of a board shown but not yet painted starts after its first frame, which it would slow.
    static constexpr int LabelAfterFrameMs = 2000;
    bool m_framePainted = false;
    bool m_labelAfterFrame = false;
    // Asked for the OpenGL viewport before the first frame, which it then follows once the event loop is idle, or
    // this long after it at the latest.
    static constexpr int GpuAfterFrameMs = 100;
    bool m_gpuAfterFrame = false;
    bool m_labellingStarted = false;
    void startLabelling();
    void noteFramePainted();
    // What building a board leaves to let go, its file's data and the build threads, goes once the event loop is
    // idle after the first frame, which need not wait for it, or so long after the frame or the build at the latest;
    // at once where the view has painted before.
    static constexpr int ReleaseWhenIdleMs = 100;
    static constexpr int ReleaseAfterBuildMs = 2000;
    std::shared_ptr<const BoardRead> m_builtFrom;
    bool m_releaseAfterFrame = false;
    void releaseAfterFrame(std::shared_ptr<const BoardRead> read);
    void releaseBuilt();
    QThread *m_readThread = nullptr;
    std::shared_ptr<BoardRead> m_buildData;
    std::unique_ptr<BoardBuilder> m_builder;
    QList<std::function<void()>> m_buildSteps;
    qsizetype m_buildStep = 0;
    // The board was fitted to the view and the user has not zoomed, panned or turned it since: it is
    // fitted again when the view takes another size, as it does while the window settles.
    bool m_keepFitted = false;
    // The picture of the board that the viewport shows.
    std::unique_ptr<BoardFrame> m_frame;
    // The OpenGL window over the viewport that shows the picture, where the view paints through OpenGL.
    QPointer<ViewportWindow> m_window;
};

// The board view of the selected drawing tab; the main window sets it, loading sets it too.
extern QPointer<InteractiveView> g_currentBoardView;
// Every board view of the program, shown or in a hidden tab, takes the colours of the current scheme and
// repaints with the current display switches.
void refreshAllBoardViews();

// The fault note being dragged, null otherwise.
extern FaultRemarkItem *g_draggedFaultRemark;
// The rectangle of the part under the mouse; empty when there is none.
extern QRectF g_hoverPartRect;
