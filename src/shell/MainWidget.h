#pragma once

#include "shell/toolbar/HoveringToolBarNew.h"

#include <QList>
#include <QWidget>

#include <optional>

class FunAreaPage;
class InteractiveView;
class MyBorderContainer;
class PersonalCenterPage;
class PushButton;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QShortcut;
class QSplitter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class ScrollArea;
class SearchBox;
class TabButton;
class TopForm;

// The program's one window: the top bar, the catalogue column with the connections panel of the drawing shown,
// and the tabs of the opened drawings, each with its left page (board, document or the personal centre on tab
// 0) and its function area. Tab i of the bar is page i of the left stack and page i - 1 of the function-area
// and connections stacks.
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    // How long after taking a new native window the window waits for the desktop to place it.
    static constexpr int NewWindowPlacingMs = 2000;
    // The board pane's least width beside the function area.
    static constexpr int BoardPaneLeastWidth = 320;

    explicit MainWidget(QWidget *parent = nullptr);
    ~MainWidget() override;

    void setContentsVisible(bool visible);

    // A drawing of the catalogue (drawing number) or a manual document (its position in g_manualDocuments) is
    // opened in a new tab, or its tab is selected; partName is located in a board that is newly opened or was
    // in another tab.
    void doTreeItemDoubleClicked(int index, const QString &partName);
    void doTreeItemDoubleClickedHelp(int index, const QString &partName);

    // Locates a part or net in the board of the tab shown.
    void locatePartNet(const QString &text, bool isNet);
    void updateFlylineCheckStates(bool checked);
    // What the Space key does to the function area, for pages that take the key themselves.
    void toggleFunAreaShowState();

    // The floating tool bar keeps over the pages only where it covers none of their controls: over the board, in
    // two rows beside a narrow one, or at the free end of the tab bar over a document and while the function area
    // fills the body. Pinned, or never moved, it keeps its start place there; moved by the user, it keeps its place
    // in the window, pushed back there where it would lie over the pages. It never leaves the screens.
    void placeFloatingToolBar();
    void followFloatingToolBar();
    // Shows the floating tool bar when the tab wants it and the window has room for it beside its controls.
    void showFloatingToolBar(bool wanted);
    // The tool bar, once placed, to its fixed place or its free position after the settings changed.
    void moveFloatingToolBar();

    int currentTab() const { return m_currentTabIndex; }
    int tabCount() const;
    TabButton *tab(int number) const;
    // Closes a drawing tab as its close button does.
    void closeTab(int number);
    // The function area of a drawing tab, null for tab 0.
    FunAreaPage *funAreaPage(int number) const;
    QWidget *leftPage(int number) const;

    TopForm *topForm() const { return m_topForm; }
    PersonalCenterPage *personalCenter() const { return m_personalCenter; }
    QTreeWidget *contentsTree() const { return m_contentsTree; }
    QTreeWidget *searchTree() const { return m_searchTree; }
    SearchBox *contentsSearchBox() const { return m_contentsSearchBox; }
    QStackedWidget *joinStack() const { return m_joinStack; }

public slots:
    void SearchSlots(QString strSearch);
    void partLocateSlot(int indexOfPCB, QString partName);
    void pdfViewMouseDClickSlot();
    void setFlylineVisible(bool state);
    void on_contentsTreeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void doTabBtnClicked();
    void on_resetContentsBtn_clicked();
    void on_contentsSearchBox_windowIconTextChanged(QString text);
    void on_searchTreeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_contentsQueryExplainBtn_clicked();
    void on_madeInChinaBtn_clicked();
    void on_teslaBtn_clicked();
    void on_maintenanceManualBtn_clicked();
    void onNetworkStatusChanged(bool online);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // What a tab shows: a catalogue drawing by its number, or a manual document by its title, since a document
    // gets a new position at every listing of its folder.
    struct OpenTab
    {
        int drawing = -1;
        QString manualTitle;
    };

    void buildForm();
    QWidget *buildCatalogueColumn();
    QWidget *buildBody();
    void applyThemeStyleSheet();
    void styleCatalogueButtons();
    void initWindowButtons();
    void placeWindowButtons();
    void connectPersonalCenter();
    // In the vehicle edition: whether the station window may have the power-supply stations.
    static void setSupplyStationsEnabled(bool enabled);

    bool userMayOpenDrawings() const;
    void openCaseFolder(QTreeWidgetItem *item, int column);
    void rememberRecentlyUsed(int index);
    int tabOf(const OpenTab &key) const;
    void addDrawingTab(const QString &title, bool closable);
    void selectOpenTab(int number, const QString &partName);
    void addPages(QWidget *left, FunAreaPage *functions, QWidget *connections);
    void wireBoard(InteractiveView *view, FunAreaPage *functions);
    void wireViewDialogs(InteractiveView *view);
    // The repair-knowledge pages of a function area, and those that follow its board view.
    void wireKnowledgePages(FunAreaPage *functions);
    void wireKnowledgeBoard(InteractiveView *view, FunAreaPage *functions);
    // How a tab came to be shown: opened or selected from the catalogue, or switched to by its button or a close.
    enum class TabRoad { Opened, Switched };
    void activateTab(int number, TabRoad road = TabRoad::Switched);
    void scrollToTab(TabButton *tab, int margin);
    // The tab bar leaves this many pixels at its end for the floating bar where the bar lies over it.
    void keepTabsClearOfToolBar(int reserve);
    void closeDrawingTab(TabButton *tab);
    void switchCategory(int mode);

    // The connections panel of the tab shown; null on tab 0 and on documents.
    QWidget *shownConnectionsPanel() const;
    // Beside the board the function pane has the width the user gave it, or the width its page needs to show
    // whole where that is more, as far as the board keeps its least width; the rest of a wider page scrolls.
    void fitFunctionPane();

    // Where the tool bar may lie, in global coordinates, and the form it takes there; fits is false where it has
    // no room in any form.
    struct ToolBarRoom
    {
        QRect area;
        HoveringToolBarNew::Form form;
        bool fits;
    };
    ToolBarRoom toolBarRoom() const;
    QPoint toolBarStartPlace(const QRect &room) const;
    void toolBarDragged();

    int m_currentTabIndex = -1;
    bool m_floatToolBarUnplaced = true;
    bool m_bodySplitSet = false;
    static constexpr int FirstFunctionAreaWidth = 450;
    int m_functionPaneChosen = FirstFunctionAreaWidth; // the function pane's width as the user last dragged it
    bool m_toolBarAtStart = true; // neither moved by the user nor given a stored position
    QPoint m_toolBarOffset; // the moved tool bar's place from the window's top-left corner
    int m_toolBarTabReserve = 0;
    bool m_toolBarWanted = false;
    bool m_toolBarCramped = false;
    bool m_maximiseAgain = false; // the maximised window has taken a new native window
    QRect m_normalBeforeNewWindow; // its normal geometry before, which the new native window does not know
    // The place of a window in the normal state that has taken a new native window, until the desktop has placed
    // the new one or NewWindowPlacingMs have passed.
    std::optional<QPoint> m_placeBeforeNewWindow;
    QList<OpenTab> m_openTabs; // entry i - 1 belongs to tab i
    TopForm *m_topForm = nullptr;
    ScrollArea *m_topFormScrollArea = nullptr;
    QWidget *m_leftWidget = nullptr;
    QWidget *m_bodyWidget = nullptr;
    QWidget *m_pcbContentsWidget = nullptr;
    QPushButton *m_resetContentsBtn = nullptr;
    QPushButton *m_contentsQueryExplainBtn = nullptr;
    SearchBox *m_contentsSearchBox = nullptr;
    QWidget *m_btnWidget = nullptr;
    QStackedWidget *m_contentsStack = nullptr;
    QTreeWidget *m_contentsTree = nullptr;
    QTreeWidget *m_searchTree = nullptr;
    QStackedWidget *m_joinStack = nullptr;
    ScrollArea *m_tabBarScrollArea = nullptr;
    ScrollArea *m_categoryArea = nullptr; // the catalogue's column of category buttons
    QWidget *m_tabBarContents = nullptr;
    QWidget *m_pcbTabBar = nullptr;
    QHBoxLayout *m_tabBarLayout = nullptr;
    QSplitter *m_bodySplitter = nullptr;
    QWidget *m_bodyLeftWidget = nullptr;
    QStackedWidget *m_bodyLeftStack = nullptr;
    QWidget *m_bodyRightWidget = nullptr;
    QStackedWidget *m_bodyRightStack = nullptr;
    PersonalCenterPage *m_personalCenter = nullptr;
    PushButton *m_windowMinBtn = nullptr;
    PushButton *m_windowMaxBtn = nullptr;
    PushButton *m_windowCloseBtn = nullptr;
    MyBorderContainer *m_borderContainer = nullptr;
    QShortcut *m_spaceKey = nullptr;
};
