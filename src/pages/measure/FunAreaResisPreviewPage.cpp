#include "pages/measure/FunAreaResisPreviewPage.h"

#include "pages/common/DriverInstaller.h"
#include "pages/common/WholeTexts.h"
#include "pages/common/WifiDialogs.h"
#include "pages/common/WifiSetup.h"
#include "pages/measure/PinRating.h"
#include "pages/measure/PinTable.h"
#include "pages/measure/ResistanceMeterLinks.h"
#include "pages/measure/ResistanceSettingDialog.h"
#include "pages/measure/TableLook.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "core/WindowState.h"
#include "core/base/Log.h"
#include "datafiles/BusData.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/window/PdfOrImgShowWindow.h"
#include "widgets/ComboBoxes.h"
#include "widgets/LineEdits.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

DrawingInfo *drawingOf(int index)
{
    return index >= 0 && size_t(index) < CKolFunction::nodeInfos.size() ? &CKolFunction::nodeInfos[size_t(index)]
                                                                        : nullptr;
}

} // namespace

FunAreaResisPreviewPage::FunAreaResisPreviewPage(QWidget *parent) : QWidget(parent)
{
    const FunctionTrace trace(QStringLiteral("FunAreaResisPreviewPage::FunAreaResisPreviewPage"));
    setObjectName(QStringLiteral("resisPreviewPage"));
    buildForm();
    WholeTexts::keepWholeIn(this);
    // The meter is read from its box.
    WholeTexts::showEntriesWhole(m_deviceCombo);
    if (ResistanceMeterLinks *links = ResistanceMeterLinks::existing()) {
        setConnectedLook(links->connected());
        showDevice(links->meterName(), false);
        const QSignalBlocker quiet(m_measureCombo);
        m_measureCombo->setCurrentIndex(links->measureMode());
    }
}

FunAreaResisPreviewPage::~FunAreaResisPreviewPage()
{
    const FunctionTrace trace(QStringLiteral("FunAreaResisPreviewPage::~FunAreaResisPreviewPage"));
    if (ResistanceMeterLinks *links = ResistanceMeterLinks::existing())
        links->removePage(this);
}

QPushButton *FunAreaResisPreviewPage::button(const char *objectName) const
{
    return findChild<QPushButton *>(QLatin1String(objectName));
}

void FunAreaResisPreviewPage::buildForm()
{
    resize(622, 686);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(2);
    outer->setContentsMargins(1, 0, 0, 1);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("topWidget"));
    auto *grid = new QGridLayout(top);
    grid->setContentsMargins(6, 6, 6, 6);
    auto *label = new QLabel(tr("检测设备"), top);
    label->setObjectName(QStringLiteral("detectDeviceLabel"));
    label->setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(g_darkTheme ? "white" : "black"));
    if (CKolFunction::loginInfo.language == 1 && g_justifyLabelStyle)
        label->setStyle(g_justifyLabelStyle);
    auto combo = [top](const char *name) {
        auto *box = new GradBgComboBox(top);
        box->setObjectName(QLatin1String(name));
        box->setMinimumHeight(25);
        return box;
    };
    m_deviceCombo = combo("deviceComboBox");
    // Room from the start for a meter and its port ("KOLV_PELLAN(ttyUSB10)"): the page keeps its width, and its
    // buttons their places, as the box fills.
    m_deviceCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_deviceCombo->setMinimumContentsLength(22);
    m_deviceCombo->setMinimumWidth(std::max(150, m_deviceCombo->minimumSizeHint().width()));
    m_measureCombo = combo("measureComboBox");
    m_measureCombo->addItems({tr("阻值测量"), tr("电压测量")});
    m_sortCombo = combo("sortComboBox");
    m_sortCombo->addItems({tr("横向测量"), tr("纵向测量"), tr("顺序测量")});
    if (CKolFunction::loginInfo.language == 0) {
        m_measureCombo->setItemData(0, QStringLiteral("Resistant measurement"), Qt::ToolTipRole);
        m_measureCombo->setItemData(1, QStringLiteral("voltage measurement"), Qt::ToolTipRole);
        m_sortCombo->setItemData(0, QStringLiteral("Horizontal Measurement"), Qt::ToolTipRole);
        m_sortCombo->setItemData(1, QStringLiteral("Vertical Measurement"), Qt::ToolTipRole);
        m_sortCombo->setItemData(2, QStringLiteral("Sequential Measurement"), Qt::ToolTipRole);
    }
    auto pushButton = [top](const char *name, const QString &text) {
        auto *b = new PushButton(top);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(25);
        b->setType(PushButton::Themed);
        b->setText(text);
        return b;
    };
    auto *refresh = pushButton("refreshBtn", tr("刷新"));
    m_connectBtn = pushButton("connectBtn", tr("连接"));
    m_connectBtn->setCheckable(true);
    // Wide enough for both of its texts, so that connecting does not shift the row.
    fitWidthToTexts(m_connectBtn, {tr("连接"), tr("断开")});
    auto *wifi = pushButton("WIFIConBtn", tr("WIFI设置"));
    auto *settings = pushButton("setBtn", tr("设置"));
    auto *projection = pushButton("startDetectBtn", tr("投屏"));
    auto *save = pushButton("saveToServerBtn", tr("保存"));
    auto *help = pushButton("helpBtn", tr("帮助"));
    auto *driver = pushButton("installDriverBtn", tr("安装驱动"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_deviceCombo, 0, 1, 1, 2);
    grid->addWidget(refresh, 0, 3);
    grid->addWidget(m_connectBtn, 0, 4);
    grid->addWidget(wifi, 0, 5);
    grid->addWidget(settings, 0, 6);
    grid->addWidget(m_measureCombo, 1, 0, 1, 2);
    grid->addWidget(m_sortCombo, 1, 2);
    grid->addWidget(projection, 1, 3);
    grid->addWidget(save, 1, 4);
    grid->addWidget(help, 1, 5);
    grid->addWidget(driver, 1, 6);
    outer->addWidget(top);

    auto *mid = new QWidget(this);
    mid->setObjectName(QStringLiteral("midWidget"));
    mid->setMinimumHeight(30);
    auto *midRow = new QHBoxLayout(mid);
    midRow->setContentsMargins(9, 0, 9, 0);
    auto *widget2 = new QWidget(mid);
    widget2->setObjectName(QStringLiteral("widget_2"));
    auto *row2 = new QHBoxLayout(widget2);
    row2->setSpacing(6);
    row2->setContentsMargins(0, 0, 9, 0);
    m_tabArea = new ScrollArea(widget2);
    m_tabArea->setObjectName(QStringLiteral("buttonScrollArea"));
    m_tabArea->setMaximumHeight(25);
    m_tabArea->setLineWidth(1);
    m_tabArea->setWidgetResizable(true);
    m_tabArea->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tabArea->setStyleSheet(
        QStringLiteral("ScrollArea { background-color: transparent; }\nScrollArea#buttonScrollArea "
                       "{ border: none; }\nQWidget#buttonWidget { background-color: transparent; }"));
    m_tabArea->setType(ScrollArea::Horizontal);
    m_tabArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabWidget = new QWidget;
    m_tabWidget->setObjectName(QStringLiteral("buttonWidget"));
    m_tabWidget->setGeometry(0, 0, 570, 23);
    m_tabRow = new QHBoxLayout(m_tabWidget);
    m_tabRow->setSpacing(6);
    m_tabRow->setContentsMargins(0, 0, 0, 0);
    m_tabRow->addStretch();
    m_tabArea->setWidget(m_tabWidget);
    m_allCloseBtn = new QPushButton(widget2);
    m_allCloseBtn->setObjectName(QStringLiteral("allCloseBtn"));
    m_allCloseBtn->setFixedSize(16, 16);
    m_allCloseBtn->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(%1);}QPushButton:pressed {border-image: url(%2);}")
            .arg(themedPicture(QStringLiteral(":/imgs/body_widget/tabbtn_allclose_icon%1.png")),
                themedPicture(QStringLiteral(":/imgs/body_widget/tabbtn_allclose_icon_hover%1.png"))));
    m_allCloseBtn->hide();
    row2->addWidget(m_tabArea);
    row2->addWidget(m_allCloseBtn);
    midRow->addWidget(widget2);
    outer->addWidget(mid);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomWidget"));
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setSpacing(0);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(bottom);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    bottomLayout->addWidget(m_stack);
    outer->addWidget(bottom, 1);

    auto links = [this](auto action) {
        return [this, action] {
            if (m_drawingIndex >= 0 || ResistanceMeterLinks::existing())
                action(ResistanceMeterLinks::instance(m_drawingIndex));
        };
    };
    connect(refresh, &QPushButton::clicked, this, links([](ResistanceMeterLinks *l) { l->refresh(); }));
    connect(m_connectBtn, &QPushButton::clicked, this, links([this](ResistanceMeterLinks *l) {
        l->connectOrDisconnect();
        setConnectedLook(l->connected());
    }));
    connect(wifi, &QPushButton::clicked, this, links([](ResistanceMeterLinks *l) { l->wifi().start(); }));
    connect(settings, &QPushButton::clicked, this, &FunAreaResisPreviewPage::openSettings);
    connect(projection, &QPushButton::clicked, this, &FunAreaResisPreviewPage::on_startDetectBtn_clicked);
    connect(save, &QPushButton::clicked, this, &FunAreaResisPreviewPage::on_saveToServerBtn_clicked);
    connect(help, &QPushButton::clicked, this, &FunAreaResisPreviewPage::openHelp);
    connect(driver, &QPushButton::clicked, this, &startDriverInstaller);
    connect(m_allCloseBtn, &QPushButton::clicked, this, &FunAreaResisPreviewPage::closeAllTabs);
    connect(m_measureCombo, &QComboBox::currentIndexChanged, this,
        links([this](ResistanceMeterLinks *l) { l->setMeasureMode(m_measureCombo->currentIndex()); }));
    connect(m_sortCombo, &QComboBox::currentIndexChanged, this, &FunAreaResisPreviewPage::refreshTables);
    connect(m_stack, &QStackedWidget::currentChanged, this, [](int index) { qDebug() << "selected" << index; });
}

void FunAreaResisPreviewPage::setIndex(int drawingIndex)
{
    if (m_drawingIndex != -1)
        return;
    m_drawingIndex = drawingIndex;
    ResistanceMeterLinks *links = ResistanceMeterLinks::instance(drawingIndex);
    links->addPage(this);
    connect(links, &ResistanceMeterLinks::connectionChanged, this, &FunAreaResisPreviewPage::setConnectedLook);
    setConnectedLook(links->connected());
    const QSignalBlocker quiet(m_measureCombo);
    m_measureCombo->setCurrentIndex(links->measureMode());
}

void FunAreaResisPreviewPage::showHandle(bool checked)
{
    if (!checked)
        return;
    CKolFileRW::uncompressBus();
    if (DrawingInfo *drawing = drawingOf(m_drawingIndex))
        drawing->addSourceTags();
}

void FunAreaResisPreviewPage::showDevice(const QString &label, bool resetButton)
{
    m_deviceCombo->clear();
    if (!label.isEmpty())
        m_deviceCombo->addItem(label);
    if (resetButton)
        m_connectBtn->setText(tr("连接"));
}

void FunAreaResisPreviewPage::setConnectedLook(bool connected)
{
    m_connectBtn->setText(connected ? tr("断开") : tr("连接"));
    m_connectBtn->setChecked(false);
}

// Part tabs.

QList<TabButton *> FunAreaResisPreviewPage::tabButtons() const
{
    QList<TabButton *> tabs;
    for (int i = 0; i < m_tabRow->count(); ++i) {
        if (auto *tab = qobject_cast<TabButton *>(m_tabRow->itemAt(i)->widget()))
            tabs.append(tab);
    }
    return tabs;
}

QStringList FunAreaResisPreviewPage::partNames() const
{
    QStringList names;
    for (const Tab &tab : m_tabs)
        names.append(tab.part);
    return names;
}

int FunAreaResisPreviewPage::currentTab() const
{
    return m_stack->currentIndex();
}

PinTable *FunAreaResisPreviewPage::table(int tab) const
{
    QWidget *page = m_stack->widget(tab);
    return page ? page->findChild<PinTable *>() : nullptr;
}

PinTable *FunAreaResisPreviewPage::currentTable() const
{
    return table(m_stack->currentIndex());
}

int FunAreaResisPreviewPage::sortOrder() const
{
    // "横向测量": rows; "纵向测量": columns; "顺序测量": pin names.
    static constexpr int Orders[]
        = {ResistanceAnalysisData::ByRows, ResistanceAnalysisData::ByColumns, ResistanceAnalysisData::ByName};
    return Orders[std::clamp(m_sortCombo->currentIndex(), 0, 2)];
}

void FunAreaResisPreviewPage::loadResistanceAnalysisData(QSharedPointer<ResistanceAnalysisData> data)
{
    m_lastPins = std::move(data);
}

void FunAreaResisPreviewPage::pdfSearchTextSlots(QString strText, bool)
{
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    if (!drawing || drawing->currentFunButton != QLatin1String("resisPreviewBtn"))
        return;
    CKolFunction::sendLog(QStringLiteral("FunAreaResisPreviewPage::pdfSearchTextSlots=") + strText);
    m_lastSearchedPart = strText;
    const int known = int(partNames().indexOf(strText));
    if (known >= 0) {
        for (TabButton *tab : tabButtons()) {
            if (tab->text() == strText)
                tab->click();
        }
        return;
    }
    addTab(strText);
}

void FunAreaResisPreviewPage::addTab(const QString &part)
{
    const int number = int(m_tabs.size());
    auto *tab = new TabButton(number, m_tabWidget);
    tab->setCheckable(true);
    tab->setAutoExclusive(true);
    m_tabRow->insertWidget(number, tab);
    tab->initHosted(part, true, m_stack);
    tab->setChecked(true);
    connect(tab, &QPushButton::clicked, this, [this, tab] { chooseTab(tab); });
    connect(tab, &TabButton::signal_CloseBtn, this, [this, tab] { closePartTab(tab); });
    QTimer::singleShot(0, this, [this, tab = QPointer<TabButton>(tab)] {
        m_tabWidget->adjustSize();
        if (tab)
            m_tabArea->ensureWidgetVisible(tab, 10, 0);
    });
    m_allCloseBtn->show();

    QStringList pins, references, nets;
    if (m_lastPins)
        m_lastPins->sortPins(sortOrder(), pins, references, nets);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *table = new PinTable(page);
    layout->addWidget(table);
    table->fill(pins, references, nets,
        ResistanceMeterLinks::existing() && ResistanceMeterLinks::existing()->measureMode() != 0);
    const QString firstSignal = table->selectFirstSignalPin();
    connect(table, &PinTable::pinReached, this, [this, part](const QString &pin) { locatePin(part, pin); });
    connect(table, &QTableWidget::cellClicked, this, [part, table](int row, int column) {
        CKolFunction::sendLog(QStringLiteral("row=%1 col=%2 %3.%4").arg(row).arg(column).arg(part, table->pinAt(row)));
    });
    m_tabs.append({part, m_lastPins});
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    if (g_funAreaShowMode != 0 && g_currentFunAreaPageName == QLatin1String("resisPreviewPage")
        && !firstSignal.isEmpty())
        locatePin(m_lastSearchedPart, firstSignal);
}

void FunAreaResisPreviewPage::chooseTab(TabButton *tab)
{
    const FunctionTrace trace(QStringLiteral("FunAreaResisPreviewPage::doTabBtnClicked"));
    m_tabArea->ensureWidgetVisible(tab, 50, 50);
    if (tab->pageNo() == m_stack->currentIndex()) {
        tab->setChecked(true);
        return;
    }
    m_stack->setCurrentIndex(tab->pageNo());
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    if (drawing && drawing->view)
        drawing->view->locateParts({tab->text()});
}

void FunAreaResisPreviewPage::selectObjSlots(int objType, QString objName, QString)
{
    if (objType != 2)
        return;
    const qsizetype dot = objName.indexOf(QLatin1Char('.'));
    if (dot < 1)
        return;
    const QString part = objName.left(dot);
    const QString pin = objName.mid(dot + 1);
    if (!partNames().contains(part))
        return;
    for (TabButton *tab : tabButtons()) {
        if (tab->text() != part)
            continue;
        tab->click();
        if (PinTable *pins = currentTable())
            pins->selectPin(pin);
    }
}

void FunAreaResisPreviewPage::locatePin(const QString &part, const QString &pin)
{
    emit locatePartPinNetPdfViewToPcbViewSignals(part, pin, 1);
    emit locatePartPinNetPdfViewToPcbViewSignals(part, pin, 0);
    emit locatePartPinNetPdfViewToPcbViewSignals(part, pin, 0);
}

void FunAreaResisPreviewPage::closePartTab(TabButton *tab)
{
    if (MsgBox::question(tr("确定要关闭当前页面吗？")) != 1)
        return;
    const int n = tab->pageNo();
    if (n < 0 || n >= m_tabs.size())
        return;
    m_tabs.removeAt(n);
    // The removal deletes the tab's page, and the values kept with its table.
    tab->removeTab();
    if (m_tabs.isEmpty())
        m_allCloseBtn->hide();
}

void FunAreaResisPreviewPage::closeAllTabs()
{
    const QList<TabButton *> tabs = tabButtons();
    if (tabs.isEmpty() || MsgBox::question(tr("确定要全部关闭吗？")) != 1)
        return;
    for (TabButton *tab : tabs)
        delete tab;
    while (QWidget *page = m_stack->widget(0)) {
        m_stack->removeWidget(page);
        delete page;
    }
    m_tabs.clear();
    m_allCloseBtn->hide();
}

void FunAreaResisPreviewPage::refreshTables()
{
    const int mode = ResistanceMeterLinks::existing() ? ResistanceMeterLinks::existing()->measureMode() : 0;
    switchMode(mode, mode);
}

void FunAreaResisPreviewPage::switchMode(int oldMode, int newMode)
{
    {
        const QSignalBlocker quiet(m_measureCombo);
        m_measureCombo->setCurrentIndex(newMode);
    }
    for (int i = 0; i < m_tabs.size(); ++i) {
        PinTable *pins = table(i);
        if (!pins)
            continue;
        QStringList names, references, nets;
        if (m_tabs[i].pins)
            m_tabs[i].pins->sortPins(sortOrder(), names, references, nets);
        pins->refill(names, references, nets, oldMode, newMode);
    }
}

// Values.

void FunAreaResisPreviewPage::showMetricalData(const QString &type, const QString &data)
{
    const bool resistance = m_measureCombo->currentIndex() == 0;
    const QLatin1String wanted = resistance ? QLatin1String("resis") : QLatin1String("voltage");
    const QLatin1String other = resistance ? QLatin1String("voltage") : QLatin1String("resis");
    // Only a reading that names the other mode asks the user to switch; one that names none, or that cannot be
    // a value of this mode (a negative resistance, no number), is passed over.
    const bool usable
        = resistance ? PinRating::resistanceText(data).has_value() : PinRating::voltageText(data).has_value();
    if (type != other && (type != wanted || !usable)) {
        CKolFunction::sendLog(QStringLiteral("meter reading passed over: type \"%1\", value \"%2\"").arg(type, data));
        return;
    }
    if (type == other) {
        // Readings go on arriving while the warning is open: one warning at a time.
        if (m_warningOpen)
            return;
        m_warningOpen = true;
        const QPointer<FunAreaResisPreviewPage> self(this);
        MsgBox::warning(resistance ? tr("设备上请切换阻值测量") : tr("设备上请切换电压测量"));
        if (self)
            m_warningOpen = false;
        return;
    }
    if (PinTable *pins = currentTable())
        pins->placeReading(resistance, data);
}

void FunAreaResisPreviewPage::on_saveToServerBtn_clicked()
{
    const int n = m_stack->currentIndex();
    // The save waits for the server, and the tab may be closed meanwhile.
    const QPointer<PinTable> pins = currentTable();
    if (!pins || n < 0 || n >= m_tabs.size())
        return;
    const QStringList names = pins->pins();
    const QStringList values = pins->values();
    const QSharedPointer<ResistanceAnalysisData> data = m_tabs[n].pins;
    const QString part = m_tabs[n].part;
    const bool resistance
        = (ResistanceMeterLinks::existing() ? ResistanceMeterLinks::existing()->measureMode() : 0) == 0;
    QString error;
    const QPointer<FunAreaResisPreviewPage> self(this);
    bool saved = false;
    if (data)
        saved = resistance ? data->savePinR(error, names, values) : data->savePinV(error, names, values);
    if (!self)
        return;
    if (!saved) {
        MsgBox::warning(error.isEmpty() ? tr("保存失败，请重试") : error);
        return;
    }
    // The local copy is fetched again with the saved values.
    QFile::remove(QStringLiteral("%1/%2/%3")
                      .arg(CKolFunction::appDirPath(), g_dataFolder,
                          resistance ? QStringLiteral("pinRFile.json") : QStringLiteral("pinVFile.json")));
    QString first;
    for (int row = 0; pins && row < pins->rowCount(); ++row) {
        const QTableWidgetItem *net = pins->item(row, PinTable::NetColumn);
        if (net && net->text() != QLatin1String("GND") && net->text() != QLatin1String("NC")) {
            first = pins->pinAt(row);
            break;
        }
    }
    locatePin(part, first);
}

void FunAreaResisPreviewPage::on_startDetectBtn_clicked()
{
    ResistanceMeterLinks::instance(m_drawingIndex)->startProjection();
}

void FunAreaResisPreviewPage::openSettings()
{
    auto *dialog = new ResistanceSettingDialog;
    dialog->exec();
    dialog->deleteLater();
}

void FunAreaResisPreviewPage::openHelp()
{
    PdfOrImgShowWindow *window = documentWindow();
    window->showHelp(PdfOrImgShowWindow::ResistanceAnalysisHelp);
    window->present();
}
