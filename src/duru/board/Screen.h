#pragma once

#include "duru/Serializer.h"
#include "duru/marks/MarkEditor.h"

#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class ControlWidget;
class CreateNewLabelGroupDialog;
class FlowBar;
class GlobalHotkey;
class HelpWidget;
namespace Duru {
class Label;
}
class QAction;
class QActionGroup;
class QMenu;
class RenameLabelGroupDialog;
class SelectWidget;
struct LabelGroup;

// Duru's capture board: a frameless, always-on-top window over the primary screen that shows a frozen image of
// it, dimmed outside the selection the user drags out, with the marks drawn on it. In painting mode the one board
// lives as long as the process, shown for each capture and hidden after it, and it also holds the floating bar,
// the hotkeys and the groups of pinned images; in screenshot mode it is shown once and the process ends with it.
// Where Duru says which of its files it passes over.
Q_DECLARE_LOGGING_CATEGORY(logDuruFiles)

class Screen : public QWidget, public Serializable
{
    Q_OBJECT

public:
    enum Mode { PaintingMode = 1, ScreenshotMode = 2 };

    // Region codes of a board position against the selection.
    enum Region {
        TopRightHandle = 0,
        TopLeftHandle,
        BottomLeftHandle,
        BottomRightHandle,
        LeftEdge,
        TopEdge,
        RightEdge,
        BottomEdge,
        Inside,
        Outside
    };

    Screen(int mode, int curLan, const QString &picFilePath, QWidget *parent = nullptr);
    ~Screen() override;

    QVariant toVariant() const override;
    void fromVariant(const QVariant &value) override;

    // Shows the board on an image of the screen: the grab's second half, for callers that bring their own image.
    void beginCapture(const QPixmap &capture);
    // The screen that the board covers; read from the primary screen at construction.
    void setBoardGeometry(const QRect &geometry, double pixelRatio);
    QRect boardGeometry() const { return screenGeometry; }

    void selectWholeScreen();
    void resetBoard();
    void finishCapture();
    bool saveCaptureAs();
    void undo();
    void redo();

    void setSelectionFromPoints(QPoint a, QPoint b);
    void updateHandleRects();
    int regionAt(QPoint position) const;
    void setCursorForRegion(int region);
    void placeToolbars();
    QRect selection() const { return QRect(mStartPoint, mEndPoint - QPoint(1, 1)); }

    // The capture history.
    void storeHistoryEntry();
    static void nextHistoryName(QString &name, int position);
    void loadHistoryEntry();
    QStringList historyNames() const { return historyFiles; }

    // The group settings file and the groups of pinned images.
    void saveGroupSettings();
    void loadGroupSettings(const QVariant &value);
    QString makeGroupFolderId();
    void createLabelGroup(const QString &name, bool activate);
    QList<LabelGroup *> labelGroups() const { return groups; }
    int activatedGroupIndex() const { return activatedGroupIdx; }
    bool activeGroupShown() const { return isShowActivatedLabels; }
    void removeLabelFromActiveGroup(Duru::Label *pin);
    void moveLabelToGroup(Duru::Label *pin, int index);
    void moveLabelToNewGroup(Duru::Label *pin);
    // A closed pin leaves whatever group holds it; while Duru quits, pins keep their groups.
    void forgetLabel(Duru::Label *pin);
    // A pin that may have moved, zoomed or been marked: its group file follows shortly, at most a few times a
    // second however often this comes.
    void labelChanged(Duru::Label *pin);
    // The floating bar stays in front of every pin, however large: a pin that comes up, forward or goes away
    // asks for this. While no pin is shown the bar is an ordinary tool window that other programs may cover.
    void keepBarInFront();
    bool isQuitting() const { return quitting; }
    QString historyFolder() const;
    QString groupFolder(const LabelGroup *group) const;
    void saveLabelGroups();

    MarkEditor &marks() { return editor; }
    ControlWidget *controlWidget() const { return toolbar; }
    SelectWidget *selectWidget() const { return panel; }
    FlowBar *floatingBar() const { return flowBar; }
    QMenu *labelGroupMenu() const { return groupMenu; }
    QMenu *quickDrawEntries() const { return quickDrawMenu; }
    HelpWidget *help() const { return helpWidget; }
    int exitCode() const { return m_exitCode; }

public slots:
    void doScreenShot();
    void doLabelShort();
    void onToNeedle();
    void onClearAndMiniScreen();
    void doShowHelpWidget();
    void doQuit();
    void onTextChanged();
    void quickDraw();
    void toggleActiveGroupPins();
    void showCreateLabelGroupDialog();
    void switchLabelGroup(QAction *entry);
    void showRenameLabelGroupDialog(QAction *entry);
    void renameLabelGroup(QAction *entry, const QString &name);
    void deleteLabelGroup(QAction *entry);
    void clearActiveLabelGroup();

signals:
    void customSizeChanged(int size);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initBoard();
    void createShortcuts(int mode);
    void setCapture(const QPixmap &capture);
    bool showsLiveCapture() const;
    void restoreLiveCapture();
    void moveSelection();
    void resizeSelection();
    QImage renderSelection();
    bool ensureHistoryFolders();
    void onRightButtonRelease();
    void showPreviousRecord();
    void showNextRecord();
    // The capture record at that position of the history, or an invalid value (and a log line) when it cannot
    // be read; the file stays.
    QVariant readHistoryRecord(int index) const;
    void showHistoryRecord(const QVariant &record);
    void escape();
    void drawHints(QPainter *painter);
    void drawSizeText(QPainter *painter);
    void drawMagnifier(QPainter *painter);

    // Painting mode.
    void registerHotkeys();
    // Saves the group settings and the groups; from now on a closed pin keeps its group and its image.
    void prepareQuit();
    void setupFlowBar();
    static Qt::WindowFlags barFlags(bool abovePins);
    void placeBarAbovePins();
    void buildGroupMenu();
    void buildQuickDrawMenu();
    void showActivePins(bool shown);
    void uncheckShowHideButton();
    void saveGroups(const QList<LabelGroup *> &changed);
    // Writes the group's file when what it holds differs from what was last written.
    void writeGroupFile(const LabelGroup *group);
    void saveChangedGroups();
    void pinImage(const QImage &image, const QRect &geometry);
    QString pinFilePath(const LabelGroup *group);
    bool moveLabelFile(Duru::Label *pin, LabelGroup *target);
    LabelGroup *groupOfFile(const Duru::Label *pin) const;
    void loadLabelGroups();
    void loadLabelGroup(const QString &folderName, const QVariant &value);
    QVariant labelGroupToVariant(const LabelGroup *group) const;
    void addGroupEntry(LabelGroup *group);
    void closePins(LabelGroup *group);
    int entryIndex(QAction *entry) const;
    LabelGroup *activeGroup() const;

    int mode;
    int curLan;
    QString picFilePath;
    QStringList historyFiles;
    int historyIndex = 0;
    QDir baseDir;
    BinarySerializer serializer;
    FlowBar *flowBar = nullptr;
    QPixmap pixmap;
    QPixmap logicalPixmap;
    QPixmap livePixmap;
    QPixmap liveLogicalPixmap;
    double pixelRatio = 1.0;
    QPoint mStartPoint;
    QPoint mEndPoint;
    QPoint oldStartPoint;
    QPoint oldEndPoint;
    bool oncePress = true;
    bool onceRelease = true;
    QRectF handleRects[8];
    QRectF selectionRect;
    int pressRegion = Outside;
    ControlWidget *toolbar = nullptr;
    SelectWidget *panel = nullptr;
    MarkEditor editor;
    QRect screenGeometry;
    bool hideFrame = false;
    int m_exitCode = 0;
    bool quitting = false;

    QMenu *groupMenu = nullptr;
    QMenu *quickDrawMenu = nullptr;
    QAction *drawRectAct = nullptr;
    QAction *drawRoundAct = nullptr;
    QAction *drawArrowleAct = nullptr;
    QAction *drawStraightLineAct = nullptr;
    QAction *drawLineAct = nullptr;
    QAction *drawTextAct = nullptr;
    QList<LabelGroup *> groups;
    QList<LabelGroup *> changedGroups;
    QTimer pinSaveTimer;
    QHash<QString, QByteArray> writtenGroupFiles; // by folder id
    int activatedGroupIdx = 0;
    bool isShowActivatedLabels = true;
    QActionGroup *groupActionGroup;
    CreateNewLabelGroupDialog *createGroupDialog = nullptr;
    bool createGroupDialogWasVisible = false;
    RenameLabelGroupDialog *renameGroupDialog = nullptr;
    bool renameGroupDialogWasVisible = false;
    HelpWidget *helpWidget = nullptr;
    bool helpWidgetWasVisible = false;
    GlobalHotkey *captureHotkey = nullptr;
    GlobalHotkey *quickDrawHotkey = nullptr;
    GlobalHotkey *pinHotkey = nullptr;
    GlobalHotkey *showHidePinsHotkey = nullptr;
    GlobalHotkey *groupMenuHotkey = nullptr;
};
