/*
 * Builds the boot-up analysis page and runs its settings, help and name-picking controls. The
 * constructor makes the form, joins sliders, plot, log parser and Wi-Fi set-up to it, and copies
 * the state of links that another page may already have opened. setIndex then ties the page to a
 * drawing and, on the first call in the program, creates the shared links; showHandle fills what
 * depends on that drawing's model, so it has to come after setIndex. Link reports go to static
 * handlers that do not belong to one page, and pageList is how static code finds the living pages.
 * Parsed log text takes a separate path: a worker thread parses it, m_groupTexts collects it and a
 * timer flushes it.
 */
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"

#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/PageDevices.h"
#include "core/base/Log.h"
#include "datafiles/BusData.h"
#include "datafiles/DrawingInfo.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/CKolTcp.h"
#include "pages/bootdetect/BootLinks.h"
#include "pages/bootdetect/CustomPlotEx.h"
#include "pages/bootdetect/FunAreaIphoneBootUp.h"
#include "pages/bootdetect/PlotHelpers.h"
#include "pages/common/ButtonWidth.h"
#include "pages/common/WholeTexts.h"
#include "pages/common/WifiDialogs.h"
#include "pages/common/WifiSetup.h"
#include "schematic/window/PdfOrImgShowWindow.h"
#include "server/ai/AIClient.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/animated/Gauges.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/buttons/ToolButton.h"
#include "widgets/dialogs/GeneralProgressDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

// Holds the pages from the end of their construction until their destructor takes them out. It
// does not own them. Static code such as pagesOfCurrentDrawing has no page of its own and goes
// through this list.
QList<FunAreaBootUpDetectPage *> FunAreaBootUpDetectPage::pageList;

namespace {

// The names are paired by position with the buttons array in setIcons, and the loop there runs
// over this list. A name added, removed or moved here needs the same change in that array, or
// buttons get wrong icons or the loop leaves the array.
const QStringList IconButtons = {QStringLiteral("clear_realtime_curve_icon"), QStringLiteral("clear_import_curve_icon"),
    QStringLiteral("clip_icon"), QStringLiteral("open_file_icon"), QStringLiteral("playback_icon"),
    QStringLiteral("reset_curve_icon"), QStringLiteral("save_icon"), QStringLiteral("settings_icon"),
    QStringLiteral("undo_all_icon")};

void setIconOf(QPushButton *button, const QString &name)
{
    QIcon icon;
    // The second argument puts a "%1" back into the path, because themedPicture expects a path
    // with that place still open. For "save_icon" it receives
    // ":/imgs/fun_area_page/save_icon%1.png". Both arguments are filled in one pass, so the
    // restored "%1" is not replaced again.
    icon.addFile(themedPicture(QStringLiteral(":/imgs/fun_area_page/%1%2.png").arg(name, QStringLiteral("%1"))),
        QSize(), QIcon::Normal, QIcon::Off);
    button->setIcon(icon);
    button->setIconSize(QSize(23, 23));
}

// A tab bar of numbered tabs over a stack: the first tab is chosen and the stack shows its first page.
void buildTabBar(QWidget *bar, const QStringList &texts, QStackedWidget *stack)
{
    auto *layout = new QHBoxLayout(bar);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    TabButton *first = nullptr;
    for (int i = 0; i < texts.size(); ++i) {
        // The tab's number is also the index of the stack page it opens, so the texts must stand
        // in the order of the stack's pages.
        auto *tab = new TabButton(i, bar);
        tab->setObjectName(QStringLiteral("tab%1").arg(i));
        tab->initHosted(texts[i], false, nullptr);
        first = first ? first : tab;
        layout->addWidget(tab);
        QObject::connect(tab, &TabButton::clicked, stack, [tab, stack] {
            // A click on the tab whose page is already shown changes no page; the check is set
            // again so that the shown page's tab stays marked.
            if (stack->currentIndex() == tab->pageNo()) {
                tab->setChecked(true);
                return;
            }
            stack->setCurrentIndex(tab->pageNo());
        });
    }
    layout->addStretch();
    // Each new tab of the exclusive bar took the check from the one before.
    if (first)
        first->setChecked(true);
    stack->setCurrentIndex(0);
}

QString labelColorStyle(const QColor &color)
{
    return QStringLiteral("QLabel { color: rgb(%1, %2, %3) }").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

FunAreaBootUpDetectPage::FunAreaBootUpDetectPage(QWidget *parent) : QWidget(parent), ui(new BootUpForm)
{
    const FunctionTrace trace(QStringLiteral("FunAreaBootUpDetectPage::FunAreaBootUpDetectPage"));
    const QString page = QStringLiteral("FunAreaBootUpDetectPage");
    const char *supported[][3] = {{"BootUpDetect", "HALBERN", "KOLV_RFFE"}, {"BootUpDetect", "WYNDAL", "KOLV_WYNDAL"},
        {"Current", "PALLISEND", "KOLV_PALLISEND"}, {"Current", "OMBRELIX", "KOLV_OMBRELIX"},
        {"Current", "RUSTAVEL", "KOLV_RUSTAVEL"}, {"Current", "TARVOSK", "KOLV_TARVOSK"},
        {"Current", "WESTRA", "KOLV_WESTRA"}, {"Current", "DOVRAN", "KOLV_DOVRAN"},
        {"Current", "OSTRAVEL", "ORVELL_OSTRAVEL"}};
    for (const auto &row : supported)
        CKolFunction::registerPageDevice(page, QLatin1String(row[0]), QLatin1String(row[1]), QLatin1String(row[2]));

    ui->setupUi(this);
    // A plain QWidget subclass does not paint the background of a style sheet without this
    // attribute, so the page colour below would have no effect.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(themed(
        "FunAreaBootUpDetectPage, FunAreaIphoneBootUp { background: #1b1d23; } QTextBrowser, QTreeWidget { background: "
        "#1f232b; color: #e4ebf2; border: 1px solid #2c3c58; } QLabel, "
        "QCheckBox { color: #e4ebf2; } QLineEdit { background: #2b3340; color: white; border: 1px solid #3a7f9f; } "
        "QScrollArea { background: transparent; border: none; } #treePage, #dataShowPage, #savePage, #setpage, "
        "#phonePage, #carPage { background: #1f232b; }",
        "FunAreaBootUpDetectPage, FunAreaIphoneBootUp { background: #f4f6f9; } QTextBrowser, QTreeWidget { "
        "background: #ffffff; color: #2C3C58; border: 1px solid #c9d2dc; } QLabel, "
        "QCheckBox { color: #2C3C58; } QLineEdit { background: #ffffff; color: #2C3C58; border: 1px solid #1a64d6; } "
        "QScrollArea { background: transparent; border: none; } #treePage, #dataShowPage, #savePage, #setpage, "
        "#phonePage, #carPage { background: #ffffff; }"));
    // Finds the on_<object>_<signal> slots by the object names of existing children, so it has to
    // follow setupUi. From here on, changes made to the widgets by this constructor can already
    // call those slots.
    QMetaObject::connectSlotsByName(this);
    WholeTexts::keepWholeIn(this);
    // The devices and the test point are read from their boxes.
    for (QComboBox *named : {ui->bottomOpeDeviceComboBox, ui->topOpeDeviceComboBox, ui->uartComboBox})
        WholeTexts::showEntriesWhole(named);
    buildTabBars();
    setIcons();

    ui->splitter->setStretchFactor(0, 6);
    ui->splitter->setStretchFactor(1, 5);
    ui->overallSplitter->setStretchFactor(0, 2);
    ui->overallSplitter->setStretchFactor(1, 3);
    ui->overallSplitter->setChildrenCollapsible(false);
    for (QSplitter *splitter : {ui->splitter, ui->overallSplitter})
        splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background: #0096FB; }"));
    // Takes a whole number without a leading zero: in "105" the first part matches 1 and the
    // second 05, while "0" and "015" are refused. An empty box still counts as unfinished input,
    // so code that reads the time has to expect it.
    ui->detectTimeLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]+[0-9]*")), this));

    for (PushButton *button : {ui->topOpeRefreshBtn, ui->topOpeConnectBtn, ui->wifiBtn, ui->topOpeHelpBtn,
             ui->bottomOpeRefreshBtn, ui->installDriverBtn, ui->serialportBtn, ui->logBtn, ui->bottomOpeHelpBtn,
             ui->saveToLocalBtn, ui->saveToServerBtn, ui->backBtn, ui->settingsOkBtn, ui->settingsBackBtn,
             ui->restoreDefBtn, ui->skipUartBtn})
        button->setType(PushButton::Themed);
    for (int k = 0; k <= 5; ++k)
        ui->logBtns[k]->setType(PushButton::Themed);
    // Starts at 1 because AiBtn0, the button of log 0, gets its own picture border below instead
    // of the themed look.
    for (int k = 1; k <= 5; ++k)
        ui->AiBtns[k]->setType(PushButton::Themed);
    // The neighbours' themed look, and the orange of a connected adapter over it.
    auto *uartConnect = static_cast<PushButton *>(ui->bottomOpeConnectBtn);
    uartConnect->setType(PushButton::Themed);
    uartConnect->setProperty("isConnected", false);
    // The orange rules are added to the sheet the button has at this point, so setType has to run
    // first. They match only while the isConnected property is true, which is why the property
    // gets a start value before the sheet is set.
    uartConnect->setStyleSheet(uartConnect->styleSheet()
        + QStringLiteral("PushButton[isConnected=\"true\"] { background: #FF8C00; color: white; } "
                         "PushButton[isConnected=\"true\"]:hover { background: #FFA500; }"));
    // Connecting and disconnecting change their texts, not their widths: no button of their rows moves.
    for (QPushButton *connect : {static_cast<QPushButton *>(ui->topOpeConnectBtn), ui->bottomOpeConnectBtn})
        fitWidthToTexts(connect, {tr("连接"), tr("断开")});
    // The picture's ends hold its two marks and keep their size; its middle stretches behind the text.
    ui->AiBtn0->setStyleSheet(
        QStringLiteral("QPushButton { border-image: url(:/imgs/body_widget/ai2_btn_icon.png) 0 28 0 28 stretch; "
                       "border-width: 0 28px 0 28px; color: white; }"));
    for (QWidget *hidden : {static_cast<QWidget *>(ui->saveToLocalBtn), static_cast<QWidget *>(ui->AiTextBrowser),
             static_cast<QWidget *>(ui->undoAllBtn), static_cast<QWidget *>(ui->clipBtn),
             static_cast<QWidget *>(ui->openFileBtn), static_cast<QWidget *>(ui->serialportBtn),
             static_cast<QWidget *>(ui->logBtn)})
        hidden->hide();
    // These two boxes are not typed into. selectObjSlots fills them with the names that arrive
    // while m_pickMode is set.
    ui->relativePartLineEdit->setEnabled(false);
    ui->relativeNetLineEdit->setEnabled(false);
    ui->logStackedWidget->setCurrentIndex(CKolFunction::getEdition() == CKolFunction::PhoneEdition ? 0 : 1);

    // The colours take the sliders' hues in every language; a hue of 0 is a colour too.
    const std::pair<ColorSliderWidget *, QLabel *> colours[] = {{ui->realtimeVolColorSlider, ui->realtimeVolColLabel},
        {ui->realtimeCurColorSlider, ui->realtimeCurColorLabel}, {ui->importColorSlider, ui->importColorLabel}};
    // Same order as the colours table above: voltage, current, import. The loop pairs the two by
    // index, so a row moved in one has to move in the other.
    QColor *stores[] = {&m_voltageColor, &m_currentColor, &m_importColor};
    for (int i = 0; i < 3; ++i) {
        const auto [slider, label] = colours[i];
        QColor *store = stores[i];
        *store = QColor::fromHsv(slider->hue(), 255, 255);
        label->setStyleSheet(labelColorStyle(*store));
        // The label is captured under its own name because a structured binding cannot be captured
        // directly in C++17. The store pointer leads to a member of this page; with the page as
        // context, the connection ends before that member is gone.
        connect(slider, &ColorSliderWidget::colorChangedSignal, this, [label = label, store](const QColor &color) {
            *store = color;
            label->setStyleSheet(labelColorStyle(color));
        });
    }

    BootLinks &links = BootLinks::instance();
    ui->dataSourceComboBox->addItems({tr("DC输出"), tr("开机线")});
    ui->dataSourceComboBox->setCurrentIndex(links.dataSourceIndex);

    // A start of this timer leads to one redraw about 30 ms later, and a start while it is running
    // begins the wait anew. The queued replot draws from the event loop and merges with other
    // queued requests, so a burst of samples need not cost a redraw per sample.
    m_replotTimer = new QTimer(this);
    m_replotTimer->setSingleShot(true);
    m_replotTimer->setInterval(30);
    connect(m_replotTimer, &QTimer::timeout, this, [this] { ui->customPlot->replot(QCustomPlot::rpQueuedReplot); });

    connect(this, &FunAreaBootUpDetectPage::handleUartLog5Signals, this, &FunAreaBootUpDetectPage::handleUartLog5Slots);
    connect(this, &FunAreaBootUpDetectPage::uartDataSignals, this, &FunAreaBootUpDetectPage::uartDataSlots);
    connect(ui->startDetectBtn, &ToolButton::startOrStopDetect, this, &FunAreaBootUpDetectPage::startOrStopDetectSlot);
    connect(ui->customPlot, &CustomPlotEx::updatePlotStatDataSignal, this,
        &FunAreaBootUpDetectPage::updatePlotStatDataSlot);
    // The value axes are refitted whenever the visible time range changes, whether by scrolling,
    // zooming or dragging. The signal exists in two forms, with the new range alone and with new
    // and old, so the wanted one has to be named.
    connect(ui->customPlot->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
        &FunAreaBootUpDetectPage::adjustYAxisRange);
    // Clears the scrolling flag while a mouse button is held on the plot; the release sets it
    // again.
    connect(ui->customPlot, &QCustomPlot::mousePress, this, [this] { m_autoScroll = false; });
    connect(ui->customPlot, &QCustomPlot::mouseRelease, this, [this] { m_autoScroll = true; });

    // From here on the static handlers can reach this page. Connections made before it existed are
    // not reported again, so mirrorSharedState copies their present state once, and later changes
    // come as reports.
    pageList.append(this);
    mirrorSharedState();

    m_progressDialog = new GeneralProgressDlg(this, tr("固件更新"));
    m_progressDialog->hide();
    // The box shows the opposite of the stored flag: without a stored value the flag is false and
    // the box is checked. Setting it from code emits no clicked signal, so this does not write the
    // setting back.
    ui->checkBox->setChecked(!QSettings().value(QStringLiteral("JumpCurrentFlag"), false).toBool());

    m_parserThread = new QThread(this);
    m_parserThread->setObjectName(QStringLiteral("UartLogParser"));
    // Created without a parent, because an object with a parent cannot be moved to another thread.
    // For the same reason the destructor has to delete it by hand.
    m_uartParserWorker = new UartLogParserWorker;
    m_uartParserWorker->moveToThread(m_parserThread);
    // The worker lives in the parser thread, but the page is the context object, so the lambda
    // runs in the page's own thread. That is why m_groupTexts needs no lock.
    connect(m_uartParserWorker, &UartLogParserWorker::dataParsed, this, [this](const BatchLogData &batch) {
        // Groups are numbered from 1 to 5 while the array starts at 0, so group 5 goes to slot 4.
        for (int k = 1; k <= 5; ++k)
            m_groupTexts[k - 1] += batch.group(k);
    });
    m_parserThread->start();
    m_groupFlushTimer = new QTimer(this);
    connect(m_groupFlushTimer, &QTimer::timeout, this, &FunAreaBootUpDetectPage::flushGroups);
    // The collected text is shown at most about 20 times a second, however many batches the parser
    // delivers in between.
    m_groupFlushTimer->start(50);

    // Both functions look up the shared links when they are called, not now, so they follow a
    // connection made or lost later. Bytes to send are dropped when there is no tool port.
    m_wifi = new WifiSetup(this,
        {[] { return BootLinks::instance().toolConnected; },
            [](const QByteArray &bytes) {
                if (CKolSerialPort *port = BootLinks::instance().toolPort)
                    port->sendSerialData(bytes.constData(), bytes.size());
            }},
        this);
    wireExchanges();
}

FunAreaBootUpDetectPage::~FunAreaBootUpDetectPage()
{
    const FunctionTrace trace(QStringLiteral("FunAreaBootUpDetectPage::~FunAreaBootUpDetectPage"));
    stopPlayback();
    // quit ends the thread's event loop once the slot in progress returns, and wait blocks until
    // the thread is over. Only then may the worker be deleted from this thread; earlier, it could
    // still be parsing.
    m_parserThread->quit();
    m_parserThread->wait();
    delete m_uartParserWorker;
    pageList.removeAll(this);
    // The Wi-Fi set-up stops a join under way and waits for its thread before the page goes.
    delete m_wifi;
    delete m_progressDialog;
}

void FunAreaBootUpDetectPage::buildTabBars()
{
    // The vehicle edition gets a single tab, so the stack's second page, the phone boot log,
    // cannot be reached from the bar there.
    const QStringList top = CKolFunction::getEdition() == CKolFunction::VehicleEdition
        ? QStringList {tr("电流分析")}
        : QStringList {tr("电流分析/安卓UART开机分析"), tr("苹果串口开机分析")};
    buildTabBar(ui->buttonWidget, top, ui->BootUpStackedWidget);
    buildTabBar(
        ui->btnLeftWidget, {tr("日志1"), tr("日志2"), tr("日志3"), tr("日志4"), tr("日志5")}, ui->AIstackedWidget);
    buildTabBar(ui->btnRightWidget, {tr("电流曲线"), tr("实时数据")}, ui->dataStackedWidget);
}

void FunAreaBootUpDetectPage::setIcons()
{
    QPushButton *buttons[] = {ui->clearRealtimeCurveBtn, ui->clearImportCurveBtn, ui->clipBtn, ui->openFileBtn,
        ui->playbackBtn, ui->resetCurveBtn, ui->saveBtn, ui->settingsBtn, ui->undoAllBtn};
    for (int i = 0; i < IconButtons.size(); ++i)
        setIconOf(buttons[i], IconButtons[i]);
    ui->startDetectBtn->init(themedPicture(QStringLiteral(":/imgs/fun_area_page/start_detect_icon%1.png")));
}

void FunAreaBootUpDetectPage::mirrorSharedState()
{
    const BootLinks &links = BootLinks::instance();
    if (links.toolConnected)
        ui->topOpeConnectBtn->setText(tr("断开"));
    listChoices(ui->topOpeDeviceComboBox, links.toolChoice, links.toolDeviceLabel);
    if (links.uartConnected) {
        ui->bottomOpeConnectBtn->setText(tr("断开"));
        ui->bottomOpeConnectBtn->setProperty("isConnected", true);
        // Changing a property does not make Qt check the style rules that depend on it. Setting
        // the same sheet again does, and without it the button would keep the look of an
        // unconnected adapter.
        ui->bottomOpeConnectBtn->setStyleSheet(ui->bottomOpeConnectBtn->styleSheet());
    }
    listChoices(ui->bottomOpeDeviceComboBox, links.uartChoice, links.uartDeviceLabel);
    // The NUVELL adapter in use has the upper row's place on this page too.
    if (links.adapterCarriesCurrent())
        ui->topOpeWidget->hide();
}

void FunAreaBootUpDetectPage::setIndex(int index)
{
    ui->IphonePage->setIndex(index);
    const FunctionTrace trace(QStringLiteral("FunAreaBootUpDetectPage::setIndex"));
    m_drawingIndex = index;
    // Guards the access to nodeInfos here and in showHandle. An index that names no drawing, such
    // as the initial -1 of m_drawingIndex, gives an empty name instead of a read outside the list.
    const bool known = BootLinks::drawing(index);
    const QString name = known ? CKolFunction::getLanName(CKolFunction::nodeInfos[index].nameKey) : QString();
    BootLinks &links = BootLinks::instance();
    // Done once for the whole program, by the first page that gets an index, whose drawing name
    // goes into the links. Connecting again for later pages would make one report run its handler
    // several times.
    if (!links.created()) {
        links.create(name);
        // The application object is the context, so these connections stay when the page that made
        // them is closed. With the page as context, the remaining pages would stop receiving data.
        QObject *app = QCoreApplication::instance();
        connect(links.uartPort, &CKolSerialPort::signal_recvSerialData, app, &handleSerialDataUart);
        connect(links.uartPort, &CKolSerialPort::signal_recvSerialError, app, &handleSerialErrorUart);
        connect(links.uartPort, &CKolSerialPort::signal_recvSerialConnect, app, &handleSerialConnectUart);
        connect(links.toolPort, &CKolSerialPort::signal_recvSerialData, app, &handleSerialDataRustavel);
        connect(links.toolPort, &CKolSerialPort::signal_recvSerialError, app, &handleSerialErrorRustavel);
        // The upper box uses one of its two links at a time: what the other reports late (the serial cable
        // pulled after the Wi-Fi supply was chosen, the TCP link closed by a refresh) is of no connection.
        connect(links.toolPort, &CKolSerialPort::signal_recvSerialConnect, app, [](int code, const QString &text) {
            if (!BootLinks::instance().wifiMode)
                handleSerialConnectRustavel(code, text);
        });
        connect(links.toolTcp, &CKolTcp::signal_tcpData, app, &handleTcpRustavelData);
        connect(links.toolTcp, &CKolTcp::signal_tcpConnect, app, [](int code, const QString &text) {
            if (BootLinks::instance().wifiMode)
                handleSerialConnectRustavel(code, text);
        });
    }
    // The vehicle edition gets a client for each of the five log groups, in slots 1 to 5;
    // otherwise one client in slot 0 serves the single log. m_aiClients has six slots so that a
    // group's number is also its index.
    if (CKolFunction::getEdition() == CKolFunction::VehicleEdition) {
        for (int k = 1; k <= 5; ++k)
            createAiClient(k, 3);
    } else {
        createAiClient(0, 2);
    }
}

void FunAreaBootUpDetectPage::showHandle(bool show)
{
    const FunctionTrace trace(QStringLiteral("FunAreaBootUpDetectPage::showHandle"));
    // Hiding the page changes nothing: captures and links go on.
    if (!show)
        return;
    CKolFileRW::uncompressBus();
    const bool known = BootLinks::drawing(m_drawingIndex);
    if (known)
        CKolFunction::nodeInfos[m_drawingIndex].addSourceTags();
    const QString model = known ? CKolFunction::nodeInfos[m_drawingIndex].parentNameKey : QString();
    {
        // The block covers the clearing alone, so the slot of the box is not called for a list
        // that is about to be refilled. Signals work again when the entries are added, and a
        // choice made by adding them is reported.
        const QSignalBlocker quiet(ui->uartComboBox);
        ui->uartComboBox->clear();
    }
    // The item data keeps the entry's position in this list, because skipped entries make the row
    // in the box differ from it. If only entries 2 and 5 match the model, rows 0 and 1 carry 2 and
    // 5, so a reader of the choice has to use the data and not the row.
    const QList<CKolBusDataName *> &entries = g_busUart.official;
    for (int i = 0; i < entries.size(); ++i) {
        // An entry with records is one the list offers.
        if (!entries[i]->records.isEmpty() && entries[i]->modelKey == model)
            ui->uartComboBox->addItem(entries[i]->deviceName, i);
    }
    if (!m_referenceCurvesLoaded)
        loadReferenceCurves();
}

QList<FunAreaBootUpDetectPage *> FunAreaBootUpDetectPage::pagesOfCurrentDrawing()
{
    QList<FunAreaBootUpDetectPage *> pages;
    InteractiveView *view = g_currentBoardView;
    // Without a current board view the list is empty, so data that arrives then reaches no page.
    // Otherwise it can hold several pages, since more than one may show the same drawing.
    if (!view)
        return pages;
    for (FunAreaBootUpDetectPage *page : std::as_const(pageList)) {
        if (page->m_drawingIndex == view->drawingIndex())
            pages.append(page);
    }
    return pages;
}

void FunAreaBootUpDetectPage::selectObjSlots(int objType, QString objName, QString netName)
{
    if (!m_pickMode)
        return;
    // Type 1 goes to the part box with objName, types 2 and 3 to the net box with netName. Any
    // other type leaves edit null and is ignored below.
    QLineEdit *edit = objType == 1       ? ui->relativePartLineEdit
        : (objType == 2 || objType == 3) ? ui->relativeNetLineEdit
                                         : nullptr;
    const QString name = objType == 1 ? objName : netName;
    if (!edit || name.isEmpty())
        return;
    // The box holds names joined by commas, without repeats. With "C5,R10" in it, R1 gives
    // "C5,R10,R1", while a second R10 changes nothing. The first name is set alone so that no
    // comma stands in front.
    const QString text = edit->text();
    if (text.isEmpty()) {
        edit->setText(name);
        return;
    }
    // Whole names: R1 is not in "R10".
    if (!text.split(QLatin1Char(',')).contains(name))
        edit->setText(text + QLatin1Char(',') + name);
}

void FunAreaBootUpDetectPage::on_backBtn_clicked()
{
    // Ends the picking, so that selections made on the board afterwards no longer add names to the
    // boxes.
    m_pickMode = false;
    ui->overallStackedWidget->setCurrentIndex(0);
}

void FunAreaBootUpDetectPage::on_topOpeHelpBtn_clicked()
{
    PdfOrImgShowWindow *window = documentWindow();
    window->showHelp(PdfOrImgShowWindow::CurrentAnalysisHelp);
    window->present();
}

void FunAreaBootUpDetectPage::on_bottomOpeHelpBtn_clicked()
{
    PdfOrImgShowWindow *window = documentWindow();
    window->showHelp(PdfOrImgShowWindow::UartHelp);
    window->present();
}

void FunAreaBootUpDetectPage::on_dataSourceComboBox_currentIndexChanged(int index)
{
    BootLinks::instance().dataSourceIndex = index;
}

// The plot settings.

void FunAreaBootUpDetectPage::showPlotSettings()
{
    QColor voltage, current, reference;
    int jump = 0;
    // Fills the four variables by reference. Its order is voltage, current, reference, which is
    // not the order of the plot's graphs.
    ui->customPlot->plotSettingsValues(voltage, current, reference, jump);
    ui->startCurrentValueLineEdit->setText(QStringLiteral("%1").arg(jump));
    ui->realtimeCurColorSlider->setHue(current.hsvHue());
    ui->realtimeVolColorSlider->setHue(voltage.hsvHue());
    ui->importColorSlider->setHue(reference.hsvHue());
}

void FunAreaBootUpDetectPage::on_settingsBtn_clicked()
{
    // The form is filled from the plot each time it opens, so it starts from the applied values
    // and not from what was left in it before.
    showPlotSettings();
    ui->overallStackedWidget->setCurrentIndex(2);
}

void FunAreaBootUpDetectPage::on_settingsBackBtn_clicked()
{
    ui->overallStackedWidget->setCurrentIndex(0);
}

void FunAreaBootUpDetectPage::on_settingsOkBtn_clicked()
{
    // An empty text or one that is no whole number gives 0: "250" becomes 250, "2.5" becomes 0.
    const int jump = ui->startCurrentValueLineEdit->text().toInt();
    ui->customPlot->applyPlotSettings(m_voltageColor, m_currentColor, m_importColor, jump);
    // In the order of the graphs: 0 is the current, 1 the voltage, 2 the imported curve. The call
    // above takes the voltage first, so the two orders must not be mixed up.
    const QColor colours[] = {m_currentColor, m_voltageColor, m_importColor};
    // The loop also stops at the number of graphs the plot has, because graph(i) gives null beyond
    // it. Changing the colour of a copied pen keeps the line's width and style.
    for (int i = 0; i < 3 && i < ui->customPlot->graphCount(); ++i) {
        QPen pen = ui->customPlot->graph(i)->pen();
        pen.setColor(colours[i]);
        ui->customPlot->graph(i)->setPen(pen);
    }
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
    ui->dataStackedWidget->setCurrentIndex(0);
    ui->dataShowLeftWidget->show();
}

void FunAreaBootUpDetectPage::on_restoreDefBtn_clicked()
{
    // Order matters: the defaults are saved before the plot loads its settings, so that the load
    // does not bring the former ones back, and the form is refilled last from the result.
    ui->customPlot->PlotSettings = CustomPlotEx::Settings();
    ui->customPlot->PlotSettings.save();
    ui->customPlot->loadPlotSettings();
    showPlotSettings();
}

void FunAreaBootUpDetectPage::on_checkBox_clicked(bool checked)
{
    QSettings().setValue(QStringLiteral("JumpCurrentFlag"), !checked);
}
