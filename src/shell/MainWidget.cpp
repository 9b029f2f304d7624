#include "shell/MainWidget.h"

#include "account/PersonalCenterPage.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/ShowModes.h"
#include "core/WindowState.h"
#include "core/base/Log.h"
#include "core/network/NetworkChecker.h"
#include "instruments/station/Dev_Upgrade.h"
#include "instruments/station/DeviceManager.h"
#include "schematic/pages/DocumentPage.h"
#include "schematic/pdf/PdfDocumentView.h"
#include "schematic/window/PdfOrImgShowWindow.h"
#include "shell/CatalogueColumn.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWindowStyle.h"
#include "shell/StartUp.h"
#include "shell/TopForm.h"
#include "shell/dialogs/QueryExplainDialog.h"
#include "shell/toolbar/HoveringToolBarNew.h"
#include "shell/toolbar/ToolBarPlace.h"
#include "widgets/Lists.h"
#include "widgets/Panels.h"
#include "widgets/ScrollArea.h"
#include "widgets/SearchBox.h"
#include "widgets/SplashScreen.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/dialogs/MyBorderContainer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QDebug>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int NetworkCheckIntervalMs = 10000;

QHBoxLayout *tightRow(QWidget *owner, const char *name, int spacing = 0)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The catalogue column's panes, one above the other. The connections pane hides while the pointer is over the
// catalogue panel and on the personal centre: the column keeps the least size it has with every pane that holds
// something shown, so that neither the pointer nor the tab shown changes the window's least size.
class PaneColumn : public QSplitter
{
public:
    explicit PaneColumn(QWidget *parent) : QSplitter(Qt::Vertical, parent) { }

    QSize minimumSizeHint() const override
    {
        QSize least = QSplitter::minimumSizeHint();
        for (int index = 0; index < count(); ++index) {
            const QWidget *pane = widget(index);
            const QSize hint = pane->minimumSizeHint();
            const QSize paneLeast(pane->minimumWidth() > 0 ? pane->minimumWidth() : hint.width(),
                pane->minimumHeight() > 0 ? pane->minimumHeight() : hint.height());
            least.setWidth(std::max(least.width(), paneLeast.width()));
            if (pane->isHidden() && !paneLeast.isEmpty())
                least.rheight() += paneLeast.height() + (index > 0 ? handleWidth() : 0);
        }
        return least;
    }

protected:
    void childEvent(QChildEvent *event) override
    {
        QSplitter::childEvent(event);
        if (event->added() && event->child()->isWidgetType())
            event->child()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A hidden pane that takes or loses pages tells no parent that its least size may have changed.
        const QEvent::Type type = event->type();
        if ((type == QEvent::LayoutRequest || type == QEvent::ChildAdded || type == QEvent::ChildRemoved)
            && static_cast<QWidget *>(watched)->isHidden())
            updateGeometry();
        return QSplitter::eventFilter(watched, event);
    }
};

void progress(int value)
{
    if (g_splashScreen)
        g_splashScreen->setValue(value);
}

ScrollArea *barArea(QWidget *parent, const char *name, int height)
{
    auto *area = new ScrollArea(parent);
    area->setObjectName(QLatin1String(name));
    area->setFixedHeight(height);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    return area;
}

void configureTree(QTreeWidget *tree)
{
    tree->setColumnCount(1);
    tree->setHeaderLabels({QStringLiteral("1")});
    tree->header()->setVisible(false);
    tree->header()->setStretchLastSection(false);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setTextElideMode(Qt::ElideNone);
}

} // namespace

MainWidget::MainWidget(QWidget *parent) : QWidget(parent)
{
    QElapsedTimer started;
    started.start();
    const FunctionTrace trace(QStringLiteral("MainWidget::MainWidget"));
    int checkpoint = 0;
    const auto timing = [&] {
        qDebug().noquote() << QStringLiteral("******%1").arg(++checkpoint, 2, 10, QLatin1Char('0'))
                           << started.elapsed();
    };

    CKolFunction::initGlobalData(this);
    progress(5);
    timing();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    applyThemeStyleSheet();
    buildForm();
    progress(8);
    timing();
    m_contentsSearchBox->setType(0);
    m_joinStack->hide();
    g_bodyLeftWidget = m_bodyLeftWidget;
    g_bodyRightWidget = m_bodyRightWidget;
    m_topFormScrollArea->setType(ScrollArea::Horizontal);
    m_tabBarScrollArea->setType(ScrollArea::Horizontal);
    // In a narrow window the drawing tabs run past the right end: the bar shows it.
    m_tabBarScrollArea->setOverlayAlwaysShown(true);
    m_searchTree->setItemDelegateForColumn(0, new RichTextDelegate(this));
    progress(10);
    timing();
    if (!CatalogueColumn::load(m_contentsTree, CKolFunction::loginInfo.language)) {
        // Said once the window is up, so that the start-up goes on meanwhile.
        QTimer::singleShot(
            0, this, [] { MsgBox::warning(tr("图纸目录缺失或已损坏，登录后将重新下载，下次启动时显示。")); });
    }
    progress(60);
    timing();
    CatalogueColumn::rebuild(m_contentsTree);
    progress(80);
    timing();
    m_contentsTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    g_contentsTree = m_contentsTree;
    connect(m_contentsSearchBox, &SearchBox::textChanged, this, &MainWidget::SearchSlots);

    m_tabBarLayout = new QHBoxLayout(m_pcbTabBar);
    m_tabBarLayout->setSpacing(6);
    m_tabBarLayout->setContentsMargins(0, 0, 0, 0);
    m_tabBarLayout->addStretch();
    addDrawingTab(tr("个人中心"), false);
    progress(90);
    timing();
    static_cast<BodyRightWidget *>(m_bodyRightWidget)->initStyleSheet();
    m_bodyRightWidget->hide();
    m_borderContainer = new MyBorderContainer(this, minimumSizeHint().height(), minimumSizeHint().width(), 5);
    initWindowButtons();
    m_bodyLeftWidget->installEventFilter(this);
    m_bodyWidget->installEventFilter(this);
    m_pcbContentsWidget->installEventFilter(this);
    // Space switches the show mode of a drawing tab wherever the focus is, as a shortcut of the window: a field
    // that takes text claims the key before the shortcut does.
    m_spaceKey = new QShortcut(QKeySequence(Qt::Key_Space), this);
    m_spaceKey->setEnabled(false);
    connect(m_spaceKey, &QShortcut::activated, this, &MainWidget::toggleFunAreaShowState);
    m_topForm->setSearchListParent(this);
    connect(m_topFormScrollArea, &ScrollArea::hValueChanged, m_topForm, &TopForm::hValueChangedSlot);
    connect(m_topForm, &TopForm::contentsVisibilityRequested, this, &MainWidget::setContentsVisible);
    connect(m_topForm, &TopForm::flylineVisibilityRequested, this, &MainWidget::setFlylineVisible);
    connect(m_topForm, &TopForm::locateRequested, this, &MainWidget::locatePartNet);
    connect(m_topForm, &TopForm::floatToolBarPlacementChanged, this, &MainWidget::moveFloatingToolBar);
    connect(g_hoveringToolBar, &HoveringToolBarNew::funAreaShowModeChanged, this, [] {
        if (g_currentFunAreaPage)
            QMetaObject::invokeMethod(g_currentFunAreaPage, "refreshFunAreaShowState");
    });
    connect(g_hoveringToolBar, &HoveringToolBarNew::dragged, this, &MainWidget::toolBarDragged);
    connect(g_hoveringToolBar, &HoveringToolBarNew::aiQuestionsRequested, this, [] {
        if (g_currentFunAreaPage)
            QMetaObject::invokeMethod(g_currentFunAreaPage, "on_AIQuestionAnswerBtn_clicked", Q_ARG(bool, true));
    });
    progress(100);
    timing();
    // The board keeps room for its view and the start of its layer row however wide the function page is.
    m_bodyLeftStack->setMinimumWidth(BoardPaneLeastWidth);
    connect(m_bodySplitter, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = m_bodySplitter->sizes();
        if (g_funAreaShowMode == 1 && sizes.size() == 2)
            m_functionPaneChosen = sizes[1];
    });
    m_bodySplitter->installEventFilter(this);
    m_tabBarScrollArea->viewport()->installEventFilter(this);
    m_bodySplitter->setCollapsible(0, false);
    m_bodySplitter->setCollapsible(1, false);
    if (CKolFunction::getEdition() == CKolFunction::VehicleEdition)
        m_contentsQueryExplainBtn->setText(tr("板号查询"));
    styleCatalogueButtons();
    if (CKolFunction::getEdition() == CKolFunction::PhoneEdition)
        m_btnWidget->hide();
    connectPersonalCenter();
    auto *network = new NetworkChecker(this);
    connect(network, &NetworkChecker::networkStatusChanged, this, &MainWidget::onNetworkStatusChanged);
    network->start(NetworkCheckIntervalMs);
    timing();
}

MainWidget::~MainWidget()
{
    QSettings().setValue(QStringLiteral("pcbRotates"), g_pcbRotates);
    QVariantList recentlyUsed;
    for (const int number : std::as_const(g_recentlyUsed))
        recentlyUsed << number;
    QSettings().setValue(QStringLiteral("recentlyUsed"), recentlyUsed);
    // The pages go before the globals that they read on their way out.
    g_currentFunAreaPage = nullptr;
    g_bodyLeftWidget = nullptr;
    g_bodyRightWidget = nullptr;
    g_contentsTree = nullptr;
}

void MainWidget::connectPersonalCenter()
{
    connect(m_personalCenter, &PersonalCenterPage::splashProgress, this, [](int value) { progress(value); });
    connect(m_personalCenter, &PersonalCenterPage::exitRequested, qApp, &QCoreApplication::exit);
    // The vehicle edition's personal centre holds the station window, and the supplies are the window's while it shows.
    if (CKolFunction::getEdition() == CKolFunction::VehicleEdition) {
        m_personalCenter->setInstrumentPage(new Dev_Upgrade);
        DeviceManager::instance()->setSupplyStationsEnabled(true);
    }
}

void MainWidget::setSupplyStationsEnabled(bool enabled)
{
    if (CKolFunction::getEdition() == CKolFunction::VehicleEdition)
        DeviceManager::instance()->setSupplyStationsEnabled(enabled);
}

void MainWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWidget"));
    resize(1600, 900);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_topFormScrollArea = barArea(this, "topFormScrollArea", 76);
    auto *topContents = new QWidget;
    topContents->setObjectName(QStringLiteral("topFormScrollAreaContents"));
    topContents->setGeometry(0, 0, 1600, 76);
    auto *topRow = tightRow(topContents, "horizontalLayout_4");
    topRow->setContentsMargins(0, 0, 8, 0);
    m_topForm = new TopForm(topContents);
    m_topForm->setObjectName(QStringLiteral("topForm"));
    topRow->addWidget(m_topForm);
    m_topFormScrollArea->setWidget(topContents);
    // The window is never narrower than the bar folded, so the bar never scrolls.
    m_topFormScrollArea->setMinimumWidth(topContents->minimumSizeHint().width());
    layout->addWidget(m_topFormScrollArea);

    auto *mainSplitter = new QSplitter(Qt::Horizontal, this);
    mainSplitter->setObjectName(QStringLiteral("mainSplitter"));
    mainSplitter->setHandleWidth(9);
    mainSplitter->addWidget(buildCatalogueColumn());
    mainSplitter->addWidget(buildBody());
    layout->addWidget(mainSplitter);
}

QWidget *MainWidget::buildCatalogueColumn()
{
    m_leftWidget = new QWidget;
    m_leftWidget->setObjectName(QStringLiteral("leftWidget"));
    auto *leftRow = tightRow(m_leftWidget, "horizontalLayout_3");
    leftRow->setContentsMargins(8, 5, 0, 6);
    auto *contents = new ContentsWidget(m_leftWidget);
    contents->setObjectName(QStringLiteral("contentsWidget"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setVerticalStretch(1);
    contents->setSizePolicy(policy);
    leftRow->addWidget(contents);
    auto *contentsRow = tightRow(contents, "horizontalLayout");
    contentsRow->setContentsMargins(13, 14, 9, 13);
    auto *leftSplitter = new PaneColumn(contents);
    leftSplitter->setObjectName(QStringLiteral("leftSplitter"));
    leftSplitter->setHandleWidth(9);
    contentsRow->addWidget(leftSplitter);

    m_pcbContentsWidget = new QWidget;
    m_pcbContentsWidget->setObjectName(QStringLiteral("pcbContentsWidget"));
    auto *column = new QVBoxLayout(m_pcbContentsWidget);
    column->setObjectName(QStringLiteral("verticalLayout_6"));
    column->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(12);
    m_resetContentsBtn = new QPushButton(tr("复位目录"), m_pcbContentsWidget);
    m_resetContentsBtn->setObjectName(QStringLiteral("resetContentsBtn"));
    m_contentsQueryExplainBtn = new QPushButton(tr("机型查询"), m_pcbContentsWidget);
    m_contentsQueryExplainBtn->setObjectName(QStringLiteral("contentsQueryExplainBtn"));
    for (QPushButton *button : {m_resetContentsBtn, m_contentsQueryExplainBtn}) {
        button->setMinimumSize(87, 25);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    connect(m_resetContentsBtn, &QPushButton::clicked, this, &MainWidget::on_resetContentsBtn_clicked);
    connect(m_contentsQueryExplainBtn, &QPushButton::clicked, this, &MainWidget::on_contentsQueryExplainBtn_clicked);
    column->addLayout(buttons);
    m_contentsSearchBox = new SearchBox(m_pcbContentsWidget);
    m_contentsSearchBox->setObjectName(QStringLiteral("contentsSearchBox"));
    m_contentsSearchBox->setMinimumSize(186, 32);
    connect(m_contentsSearchBox, &QWidget::windowIconTextChanged, this,
        &MainWidget::on_contentsSearchBox_windowIconTextChanged);
    column->addWidget(m_contentsSearchBox);

    auto *treeRow = new QWidget(m_pcbContentsWidget);
    treeRow->setObjectName(QStringLiteral("widget"));
    auto *treeLayout = tightRow(treeRow, "horizontalLayout_8", 6);
    m_btnWidget = new QWidget(treeRow);
    m_btnWidget->setObjectName(QStringLiteral("btnWidget"));
    m_btnWidget->setMaximumWidth(30);
    // Never narrower than its buttons, whose captions stand in their middle, clear of the column's scroll bar.
    m_btnWidget->setMinimumWidth(30);
    auto *categoryColumn = new QVBoxLayout(m_btnWidget);
    categoryColumn->setSpacing(0);
    categoryColumn->setContentsMargins(0, 0, 0, 0);
    auto *categoryArea = new ScrollArea(m_btnWidget);
    categoryArea->setObjectName(QStringLiteral("btnScrollArea"));
    categoryArea->setWidgetResizable(true);
    categoryArea->setStyleSheet(QStringLiteral("QScrollArea{border:none;background:transparent;}QScrollBar:vertical{"
                                               "width:0px;}QScrollBar:horizontal{height:0px;}"));
    auto *categoryContents = new QWidget;
    categoryContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    categoryContents->setGeometry(0, 0, 29, 706);
    auto *categories = new QVBoxLayout(categoryContents);
    categories->setObjectName(QStringLiteral("verticalLayout_2"));
    categories->setContentsMargins(0, 0, 0, 0);
    const struct
    {
        const char *name;
        const char *text;
        void (MainWidget::*slot)();
    } categoryButtons[] = {
        {"madeInChinaBtn", QT_TR_NOOP("新\n能\n源\n专\n区"), &MainWidget::on_madeInChinaBtn_clicked},
        {"teslaBtn", QT_TR_NOOP("燃\n油\n车\n专\n区"), &MainWidget::on_teslaBtn_clicked},
        {"maintenanceManualBtn", QT_TR_NOOP("维\n修\n手\n册"), &MainWidget::on_maintenanceManualBtn_clicked},
    };
    constexpr QSize zoneButtonSize(28, 150);
    for (const auto &row : categoryButtons) {
        auto *button = new NavigationButton(categoryContents);
        button->setObjectName(QLatin1String(row.name));
        button->setFixedSize(zoneButtonSize);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setText(tr(row.text));
        connect(button, &QPushButton::clicked, this, row.slot);
        categories->addWidget(button);
    }
    categoryContents->findChild<QPushButton *>(QStringLiteral("madeInChinaBtn"))->setChecked(true);
    categories->addStretch();
    categoryArea->setWidget(categoryContents);
    // At the window's least height the zone buttons run below the column's end: its bar shows it, and the wheel
    // reaches them.
    categoryArea->setType(ScrollArea::Vertical);
    categoryArea->setOverlayAlwaysShown(true);
    // However low the window, one zone button shows whole.
    categoryArea->setMinimumHeight(zoneButtonSize.height());
    categoryColumn->addWidget(categoryArea);
    m_categoryArea = categoryArea;
    categoryArea->viewport()->installEventFilter(this);
    treeLayout->addWidget(m_btnWidget);

    m_contentsStack = new QStackedWidget(treeRow);
    m_contentsStack->setObjectName(QStringLiteral("contentsStackedWidget"));
    m_contentsTree = CatalogueColumn::makeTree(nullptr);
    m_contentsTree->setObjectName(QStringLiteral("contentsTreeWidget"));
    m_searchTree = new QTreeWidget;
    m_searchTree->setObjectName(QStringLiteral("searchTreeWidget"));
    m_searchTree->setFrameShape(QFrame::NoFrame);
    for (QTreeWidget *tree : {m_contentsTree, m_searchTree}) {
        configureTree(tree);
        auto *page = new QWidget;
        tightRow(page, "horizontalLayout_6")->addWidget(tree);
        m_contentsStack->addWidget(page);
    }
    connect(
        m_contentsTree, &QTreeWidget::itemDoubleClicked, this, &MainWidget::on_contentsTreeWidget_itemDoubleClicked);
    connect(m_searchTree, &QTreeWidget::itemDoubleClicked, this, &MainWidget::on_searchTreeWidget_itemDoubleClicked);
    treeLayout->addWidget(m_contentsStack);
    column->addWidget(treeRow);
    leftSplitter->addWidget(m_pcbContentsWidget);

    m_joinStack = new QStackedWidget;
    m_joinStack->setObjectName(QStringLiteral("joinStackedWidget"));
    leftSplitter->addWidget(m_joinStack);
    return m_leftWidget;
}

QWidget *MainWidget::buildBody()
{
    m_bodyWidget = new QWidget;
    m_bodyWidget->setObjectName(QStringLiteral("bodyWidget"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    m_bodyWidget->setSizePolicy(policy);
    auto *column = new QVBoxLayout(m_bodyWidget);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(0);
    column->setContentsMargins(0, 6, 8, 7);

    m_tabBarScrollArea = barArea(m_bodyWidget, "tabBarScrollArea", 30);
    m_tabBarContents = new QWidget;
    m_tabBarContents->setObjectName(QStringLiteral("tabBarScrollAreaContents"));
    m_tabBarContents->setGeometry(0, 0, 1263, 30);
    auto *tabRow = tightRow(m_tabBarContents, "horizontalLayout_5");
    tabRow->setContentsMargins(5, 0, 5, 0);
    m_pcbTabBar = new QWidget(m_tabBarContents);
    m_pcbTabBar->setObjectName(QStringLiteral("pcbTabBar"));
    tabRow->addWidget(m_pcbTabBar);
    m_tabBarScrollArea->setWidget(m_tabBarContents);
    column->addWidget(m_tabBarScrollArea);

    m_bodySplitter = new QSplitter(Qt::Horizontal, m_bodyWidget);
    m_bodySplitter->setObjectName(QStringLiteral("bodySplitter"));
    m_bodySplitter->setHandleWidth(9);
    m_bodyLeftWidget = new QWidget;
    m_bodyLeftWidget->setObjectName(QStringLiteral("bodyLeftWidget"));
    auto *leftColumn = new QVBoxLayout(m_bodyLeftWidget);
    leftColumn->setSpacing(0);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    m_bodyLeftStack = new QStackedWidget(m_bodyLeftWidget);
    m_bodyLeftStack->setObjectName(QStringLiteral("bodyLeftStackedWidget"));
    // The page switched to decides where the bar may lie once it is laid out.
    connect(m_bodyLeftStack, &QStackedWidget::currentChanged, this,
        [this] { QMetaObject::invokeMethod(this, &MainWidget::followFloatingToolBar, Qt::QueuedConnection); });
    m_personalCenter = new PersonalCenterPage;
    m_personalCenter->setObjectName(QStringLiteral("personalCenterPage"));
    m_bodyLeftStack->addWidget(m_personalCenter);
    leftColumn->addWidget(m_bodyLeftStack);
    m_bodySplitter->addWidget(m_bodyLeftWidget);

    m_bodyRightWidget = new BodyRightWidget;
    m_bodyRightWidget->setObjectName(QStringLiteral("bodyRightWidget"));
    m_bodyRightWidget->setMinimumWidth(60);
    m_bodyRightWidget->setMaximumWidth(60);
    auto *rightColumn = new QVBoxLayout(m_bodyRightWidget);
    rightColumn->setSpacing(0);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    m_bodyRightStack = new QStackedWidget(m_bodyRightWidget);
    m_bodyRightStack->setObjectName(QStringLiteral("bodyRightStackedWidget"));
    rightColumn->addWidget(m_bodyRightStack);
    m_bodySplitter->addWidget(m_bodyRightWidget);
    column->addWidget(m_bodySplitter);
    return m_bodyWidget;
}

void MainWidget::applyThemeStyleSheet()
{
    setStyleSheet(mainWindowStyleSheet());
}

void MainWidget::styleCatalogueButtons()
{
    const QString categories
        = QStringLiteral("QPushButton{background-color:%1;border: 1px solid %1;color: %2;font-size: 14px;border-radius:"
                         "2px;}QPushButton:checked {background-color: %3;color: %4;}")
              .arg(themed("#48474D", "#DCDCDC"), themed("white", "black"), captionBlue(), QStringLiteral("white"));
    m_btnWidget->setStyleSheet(categories);
    QString buttons = g_darkTheme
        ? QStringLiteral("QPushButton{padding:0 3px; border-image: url(:/imgs/contents_widget/pushbtn_bg_icon.png); "
                         "color: white; font-size: 14px;}QPushButton:pressed{color: rgb(0, 255, 255);}")
        : QStringLiteral("QPushButton{border: 1px solid #DCDCDC; background-color:%1;border-radius:2px;color: "
                         "white; font-size: 14px;}QPushButton:pressed{padding-left: 6px;padding-top: "
                         "6px;font-size:12px}")
              .arg(captionBlue());
    if (CKolFunction::loginInfo.language != 1)
        buttons.replace(buttons.indexOf(QLatin1String("14px")), 4, QStringLiteral("12px"));
    // The least width keeps the whole caption, which in English is wider than the buttons' own least width.
    for (QPushButton *button : {m_resetContentsBtn, m_contentsQueryExplainBtn}) {
        button->setStyleSheet(buttons);
        button->ensurePolished();
        button->setMinimumWidth(std::max(87, button->sizeHint().width()));
    }
}

void MainWidget::initWindowButtons()
{
    const QString sheet = QStringLiteral("PushButton{border:none;outline:none;}PushButton:hover{background-color:%1;}")
                              .arg(themed("#2c3440", "#C6DDF7"));
    m_windowMinBtn = new PushButton(this);
    m_windowMaxBtn = new PushButton(this);
    m_windowCloseBtn = new PushButton(this);
    const struct
    {
        PushButton *button;
        const char *name;
        const char *icon;
    } rows[] = {
        {m_windowMinBtn, "windowMinBtn", ":/imgs/top_form/app_min_icon%1.png"},
        {m_windowMaxBtn, "windowMaxBtn", ":/imgs/top_form/app_max_icon2%1.png"},
        {m_windowCloseBtn, "windowCloseBtn", ":/imgs/top_form/app_close_icon%1.png"},
    };
    for (const auto &row : rows) {
        row.button->setObjectName(QLatin1String(row.name));
        row.button->setIconSize(QSize(20, 20));
        row.button->setFocusPolicy(Qt::ClickFocus);
        row.button->setCursor(Qt::ArrowCursor);
        row.button->setStyleSheet(sheet);
        row.button->setIcon(QIcon(themedPicture(QLatin1String(row.icon))));
    }
    if (isMaximized())
        m_windowMaxBtn->setIcon(QIcon(themedPicture(QStringLiteral(":/imgs/top_form/app_max_icon%1.png"))));
    placeWindowButtons();
    connect(m_windowMinBtn, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_windowMaxBtn, &QPushButton::clicked, this, [this] { isMaximized() ? showNormal() : showMaximized(); });
    connect(m_windowCloseBtn, &QPushButton::clicked, this, [this] {
        if (g_documentWindow)
            g_documentWindow->close();
        close();
    });
}

void MainWidget::placeWindowButtons()
{
    m_windowMinBtn->setGeometry(width() - 148, 2, 47, 22);
    m_windowMaxBtn->setGeometry(width() - 102, 2, 47, 22);
    m_windowCloseBtn->setGeometry(width() - 55, 2, 47, 22);
    // The top bar's menu row ends before the window's buttons, and folds what does not fit.
    m_topForm->setMenuRightLimit(m_windowMinBtn->x() - m_topForm->mapTo(this, QPoint(0, 0)).x());
    for (PushButton *button : {m_windowMinBtn, m_windowMaxBtn, m_windowCloseBtn})
        button->raise();
}

bool MainWidget::event(QEvent *event)
{
    // The window makes its native window anew the first time it takes a page that draws through OpenGL, such as
    // the repair community's web page or the 3D harness. The new one comes up in the normal state at the maximised
    // size, so that the maximise button would offer what the window seems to be already: it is maximised again.
    // The desktop then knows that size as the window's normal one: restoring it brings back the one it had.
    if (event->type() == QEvent::WinIdChange && internalWinId() && windowState() == Qt::WindowMaximized) {
        m_maximiseAgain = true;
        m_normalBeforeNewWindow = normalGeometry();
    } else if (event->type() == QEvent::WinIdChange && internalWinId() && windowState() == Qt::WindowNoState
        && isVisible()) {
        // In the normal state the desktop places the new one as a window it has not seen, often at the screen's
        // middle: it goes back where the window was, when the desktop first moves it.
        m_placeBeforeNewWindow = geometry().topLeft();
        QTimer::singleShot(NewWindowPlacingMs, this, [this] { m_placeBeforeNewWindow.reset(); });
    }
    return QWidget::event(event);
}

void MainWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && m_maximiseAgain) {
        m_maximiseAgain = false;
        if (windowState() == Qt::WindowNoState)
            QMetaObject::invokeMethod(this, &QWidget::showMaximized, Qt::QueuedConnection);
    } else if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowNoState
        && m_normalBeforeNewWindow.isValid()) {
        // After the desktop's own restoring, and after a drag of the top bar has placed it.
        QMetaObject::invokeMethod(
            this, [this, size = std::exchange(m_normalBeforeNewWindow, QRect()).size()] { resize(size); },
            Qt::QueuedConnection);
    }
    if (event->type() == QEvent::WindowStateChange && m_borderContainer) {
        if (windowState() == Qt::WindowMaximized) {
            m_borderContainer->lowerBorders();
            m_windowMaxBtn->setIcon(QIcon(themedPicture(QStringLiteral(":/imgs/top_form/app_max_icon%1.png"))));
        } else if (windowState() == Qt::WindowNoState) {
            m_borderContainer->raiseBorders();
            m_windowMaxBtn->setIcon(QIcon(themedPicture(QStringLiteral(":/imgs/top_form/app_max_icon2%1.png"))));
        }
    }
    QWidget::changeEvent(event);
}

// Closing the window ends the program, also while a window of its own is open, such as a meter's projection.
void MainWidget::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

void MainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_windowMinBtn)
        return;
    placeWindowButtons();
    m_borderContainer->resizeBorders();
    followFloatingToolBar();
}

void MainWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_placeBeforeNewWindow && pos() != *m_placeBeforeNewWindow) {
        QMetaObject::invokeMethod(
            this, [this, place = *m_placeBeforeNewWindow] { move(place); }, Qt::QueuedConnection);
        m_placeBeforeNewWindow.reset();
    }
    if (!m_windowMinBtn)
        return;
    placeWindowButtons();
    followFloatingToolBar();
}

void MainWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), g_darkTheme ? QColor(27, 27, 32) : QColor(186, 213, 254));
}

bool MainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pcbContentsWidget) {
        if (event->type() == QEvent::Enter)
            m_joinStack->hide();
        else if (event->type() == QEvent::Leave)
            m_joinStack->setVisible(m_currentTabIndex != 0);
    } else if (watched == m_bodySplitter && event->type() == QEvent::Resize) {
        QMetaObject::invokeMethod(this, &MainWidget::fitFunctionPane, Qt::QueuedConnection);
    } else if ((watched == m_bodyLeftWidget
                   && (event->type() == QEvent::Resize || event->type() == QEvent::Show
                       || event->type() == QEvent::Hide))
        || (watched == m_bodyWidget && event->type() == QEvent::Move)) {
        // Once the pane has laid out its board at the new size: a filter sees the event before the pane's layout.
        // The body moves too where the catalogue beside it takes another width, and the board with it.
        QMetaObject::invokeMethod(this, &MainWidget::followFloatingToolBar, Qt::QueuedConnection);
    } else if (m_categoryArea && watched == m_categoryArea->viewport() && event->type() == QEvent::Resize) {
        // A lower column keeps the chosen category's button in view, as the function column keeps its function's.
        QTimer::singleShot(0, this, [area = QPointer<ScrollArea>(m_categoryArea)] {
            if (!area || !area->widget())
                return;
            for (auto *button : area->widget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
                if (button->isChecked())
                    area->ensureWidgetVisible(button, 0, 0);
            }
        });
    } else if (m_tabBarScrollArea && watched == m_tabBarScrollArea->viewport() && event->type() == QEvent::Resize) {
        // The tabs have less room or more, with the window or beside the bar: the chosen tab stays whole in it.
        QTimer::singleShot(0, this, [this, shown = QPointer<TabButton>(tab(m_currentTabIndex))] {
            if (shown)
                scrollToTab(shown, 0);
        });
    }
    return QWidget::eventFilter(watched, event);
}

void MainWidget::fitFunctionPane()
{
    const auto *functions = qobject_cast<FunAreaPage *>(g_currentFunAreaPage.data());
    const QList<int> sizes = m_bodySplitter->sizes();
    if (!functions || !m_bodySplitSet || g_funAreaShowMode != 1 || sizes.size() != 2 || sizes[0] == 0)
        return;
    const int total = sizes[0] + sizes[1];
    const int pane = std::min(std::max(m_functionPaneChosen, functions->pageWidth()), total - BoardPaneLeastWidth);
    if (pane != sizes[1])
        m_bodySplitter->setSizes({total - pane, pane});
}

void MainWidget::setContentsVisible(bool visible)
{
    m_leftWidget->setVisible(visible);
}

void MainWidget::on_resetContentsBtn_clicked()
{
    m_contentsSearchBox->clear();
    if (auto *tree = m_contentsStack->currentWidget()->findChild<QTreeWidget *>())
        tree->collapseAll();
}

void MainWidget::on_contentsQueryExplainBtn_clicked()
{
    auto *dialog = new QueryExplainDialog;
    dialog->move(QCursor::pos());
    dialog->exec();
}

void MainWidget::on_contentsSearchBox_windowIconTextChanged(QString text)
{
    const FunctionTrace trace(text);
}

void MainWidget::switchCategory(int mode)
{
    g_contentsMode = mode;
    CatalogueColumn::rebuild(m_contentsTree);
    // A search still typed answers for the category now shown, not for the one it was typed in.
    SearchSlots(m_contentsSearchBox->lineEdit()->text());
}

void MainWidget::on_madeInChinaBtn_clicked()
{
    switchCategory(1);
}

void MainWidget::on_teslaBtn_clicked()
{
    switchCategory(2);
}

void MainWidget::on_maintenanceManualBtn_clicked()
{
    QElapsedTimer timer;
    timer.start();
    switchCategory(4);
    CKolFunction::sendErrorLog(QStringLiteral("%1耗时%2毫秒")
                                   .arg(QStringLiteral("MainWidget::on_maintenanceManualBtn_clicked"))
                                   .arg(timer.elapsed()));
}

void MainWidget::onNetworkStatusChanged(bool online)
{
    qDebug().noquote() << (online ? QStringLiteral("外网连接正常") : QStringLiteral("外网已断开"));
}

namespace {

constexpr int ToolBarTop = 113; // the start place's distance from the top of the body
constexpr int ToolBarMargin = 4;

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

MainWidget::ToolBarRoom MainWidget::toolBarRoom() const
{
    using Form = HoveringToolBarNew::Form;
    const auto fits = [](const QRect &area, const QSize &bar) {
        return area.width() >= bar.width() && area.height() >= bar.height();
    };
    const auto *board = qobject_cast<const PcbPage *>(m_bodyLeftStack->currentWidget());
    if (board && g_currentBoardView && m_bodyLeftWidget->isVisible() && board->graphicsView()->isVisible()) {
        // Over a board the bar keeps to the board, clear of the layer buttons below it; a board narrower than its
        // row has it in two.
        const QRect area = globalRect(board->graphicsView()).adjusted(ToolBarMargin, 0, -ToolBarMargin, 0);
        for (const Form form : {Form::OneRow, Form::TwoRows}) {
            if (fits(area, g_hoveringToolBar->formSize(form)))
                return {area, form, true};
        }
    }
    // Elsewhere, and beside a board too small for it, the bar takes the free end of the tab bar, which the tabs
    // keep clear of: it lies over no page, so no title or text of a document goes under it. Where no board shows,
    // the buttons that act on one give way to the others when the row would not fit.
    const QRect strip = globalRect(m_tabBarScrollArea).adjusted(ToolBarMargin, 0, -ToolBarMargin, 0);
    const bool boardShown = board && g_currentBoardView && m_bodyLeftWidget->isVisible();
    for (const Form form : {Form::OneRow, Form::ShowModesOnly}) {
        const QSize bar = g_hoveringToolBar->formSize(form);
        if (form == Form::ShowModesOnly && boardShown)
            break;
        if (fits(strip, bar))
            return {QRect(strip.right() + 1 - bar.width(), strip.top(), bar.width(), strip.height()), form, true};
    }
    return {globalRect(m_bodyLeftWidget), Form::OneRow, false};
}

QPoint MainWidget::toolBarStartPlace(const QRect &room) const
{
    const QSize bar = g_hoveringToolBar->size();
    const QPoint wanted(
        room.center().x() + 1 - bar.width() / 2, m_bodyWidget->mapToGlobal(QPoint(0, 0)).y() + ToolBarTop);
    return ToolBarPlace::inside(wanted, bar, room);
}

void MainWidget::placeFloatingToolBar()
{
    m_floatToolBarUnplaced = false;
    moveFloatingToolBar();
}

void MainWidget::moveFloatingToolBar()
{
    if (m_floatToolBarUnplaced || !g_hoveringToolBar)
        return;
    // A stored position may lie on a screen that has gone since.
    if (g_fixFloatToolBar != 2 && g_floatToolBarPos != QPoint(-1, -1)) {
        m_toolBarAtStart = false;
        m_toolBarOffset = ToolBarPlace::onScreens(g_floatToolBarPos, g_hoveringToolBar->size(), screenAreas())
            - mapToGlobal(QPoint(0, 0));
    }
    followFloatingToolBar();
}

void MainWidget::showFloatingToolBar(bool wanted)
{
    const bool changed = wanted != m_toolBarWanted;
    m_toolBarWanted = wanted;
    if (g_hoveringToolBar)
        g_hoveringToolBar->setVisible(wanted && !m_toolBarCramped);
    // The tabs give the bar's place back while it is hidden, as on the personal centre, and keep clear of it
    // again once it shows.
    if (changed)
        followFloatingToolBar();
}

void MainWidget::followFloatingToolBar()
{
    if (m_floatToolBarUnplaced || !g_hoveringToolBar)
        return;
    const ToolBarRoom room = toolBarRoom();
    // A window too narrow for the bar in any of its forms goes without it until it is wide enough again.
    const bool cramped = isVisible() && !room.fits;
    if (cramped != m_toolBarCramped) {
        m_toolBarCramped = cramped;
        showFloatingToolBar(m_toolBarWanted);
    }
    if (cramped) {
        // Hidden, the bar leaves the tabs all their room.
        keepTabsClearOfToolBar(0);
        return;
    }
    g_hoveringToolBar->setForm(room.form);
    const QSize bar = g_hoveringToolBar->size();
    QPoint place;
    if (g_fixFloatToolBar == 2 || m_toolBarAtStart) {
        place = toolBarStartPlace(room.area);
    } else {
        place = mapToGlobal(QPoint(0, 0)) + m_toolBarOffset;
        // Over the body, or beyond the window's edge once the window was restored or made smaller, the bar comes
        // to the room it has beside the body's controls.
        const QRect placed(place, bar);
        if (placed.intersects(globalRect(m_bodyWidget)) || !globalRect(this).contains(placed))
            place = ToolBarPlace::inside(place, bar, room.area);
    }
    place = ToolBarPlace::onScreens(place, bar, screenAreas());
    g_hoveringToolBar->move(place);
    if (g_fixFloatToolBar != 2 && !m_toolBarAtStart)
        g_floatToolBarPos = place;
    const bool inTabBar = m_toolBarWanted && QRect(place, bar).intersects(globalRect(m_tabBarScrollArea));
    keepTabsClearOfToolBar(inTabBar ? bar.width() + 2 * ToolBarMargin : 0);
}

void MainWidget::keepTabsClearOfToolBar(int reserve)
{
    // The tabs keep clear of the bar's place at the end of the tab bar.
    if (reserve == m_toolBarTabReserve)
        return;
    m_toolBarTabReserve = reserve;
    m_tabBarScrollArea->setRightReserve(reserve);
}

void MainWidget::toolBarDragged()
{
    if (g_fixFloatToolBar == 2 || m_floatToolBarUnplaced)
        return;
    m_toolBarAtStart = false;
    m_toolBarOffset = g_hoveringToolBar->pos() - mapToGlobal(QPoint(0, 0));
    followFloatingToolBar();
}
