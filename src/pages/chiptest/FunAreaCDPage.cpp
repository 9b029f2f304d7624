#include "pages/chiptest/FunAreaCDPage.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/PageDevices.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/PlainFiles.h"
#include "datafiles/SignalChain.h"
#include "pages/chiptest/FormParts.h"
#include "pages/chiptest/PortBox.h"
#include "pages/common/BraceObjects.h"
#include "pages/common/DriverInstaller.h"
#include "pages/common/FirmwareExchange.h"
#include "pages/common/ViewWidth.h"
#include "pages/common/WholeTexts.h"
#include "platform/AppFolder.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/GeneralProgressDlg.h"
#include "widgets/dialogs/MsgBox.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <cmath>

namespace {

QList<FunAreaCDPage *> g_cdPages;

const QByteArray VersionMark = QByteArrayLiteral("KOLV_FENNIK_Version");

bool isVersionReply(const QByteArray &chunk)
{
    return chunk.startsWith(VersionMark)
        || chunk.mid(8, VersionMark.size()).compare(VersionMark, Qt::CaseInsensitive) == 0;
}

bool sameWord(const QByteArray &chunk, const char *word)
{
    return chunk.compare(word, Qt::CaseInsensitive) == 0;
}

const QString SectionKey = QStringLiteral("other_S");

} // namespace

FunAreaCDPage::FunAreaCDPage(QWidget *parent) : QWidget(parent)
{
    FunctionTrace trace(QStringLiteral("FunAreaCDPage::FunAreaCDPage"));
    CKolFunction::registerPageDevice(
        QStringLiteral("FunAreaCDPage"), QStringLiteral("CD"), QStringLiteral("FENNIK"), QStringLiteral("KOLV_FENNIK"));
    buildForm();
    m_pinStandards = chargePortPinStandards();
    m_progress = new GeneralProgressDlg(this, tr("固件更新"));
    m_progress->hide();
    m_frames = new BraceObjects;
    m_port = new PortBox(m_deviceBox, m_connectBtn,
        {{DeviceChoice::Source::Serial, QStringLiteral("KOLV_FENNIK"), QStringLiteral("FENNIK(%1)")}},
        {tr("连接"), tr("断开"), QString(), tr("充电检测")}, this);
    connect(m_port, &PortBox::warning, this, [](const QString &text) { MsgBox::warning(text); });
    m_firmware = new FirmwareExchange(FirmwareExchange::Variant::PortTester, this);
    wireFirmware();
    QMetaObject::connectSlotsByName(this);
    WholeTexts::keepWholeIn(this);
    // The tester is read from its box.
    WholeTexts::showEntriesWhole(m_deviceBox);
    g_cdPages.append(this);
}

FunAreaCDPage::~FunAreaCDPage()
{
    FunctionTrace trace(QStringLiteral("FunAreaCDPage::~FunAreaCDPage"));
    g_cdPages.removeAll(this);
    delete m_progress;
    m_port->release();
    delete m_frames;
}

DrawingInfo *FunAreaCDPage::drawing() const
{
    if (m_drawingIndex < 0 || size_t(m_drawingIndex) >= CKolFunction::nodeInfos.size())
        return nullptr;
    return &CKolFunction::nodeInfos[size_t(m_drawingIndex)];
}

void FunAreaCDPage::buildForm()
{
    setObjectName(QStringLiteral("cdPage"));
    resize(574, 820);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("cdTopWidget"));
    top->setFixedHeight(60);
    auto *grid = new QGridLayout(top);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(9, 0, 9, 0);
    for (int column = 1; column <= 4; ++column)
        grid->setColumnStretch(column, 1);
    QLabel *deviceLabel = FormParts::label(top, "cdDeviceLabel", tr("检测设备"));
    QLabel *rateLabel = FormParts::label(top, "cdResisErrorRateLabel", tr("检测误差%"));
    FormParts::justifyInChinese(deviceLabel);
    FormParts::justifyInChinese(rateLabel);
    m_deviceBox = new GradBgComboBox(top);
    m_deviceBox->setObjectName(QStringLiteral("cdDeviceComboBox"));
    m_deviceBox->setMinimumSize(120, 21);
    m_toleranceBox = new GradBgComboBox(top);
    m_toleranceBox->setObjectName(QStringLiteral("cdResisErrorComboBox"));
    m_toleranceBox->setMinimumSize(88, 21);
    m_toleranceBox->setMaximumHeight(21);
    m_toleranceBox->setFocusPolicy(Qt::StrongFocus);
    for (int percent = 5; percent <= 40; percent += 5)
        m_toleranceBox->addItem(QString::number(percent));
    m_toleranceBox->setCurrentIndex(0);
    m_connectBtn = FormParts::button(top, "cdConnectBtn", tr("连接"));
    grid->addWidget(deviceLabel, 0, 0);
    grid->addWidget(m_deviceBox, 0, 1);
    grid->addWidget(FormParts::button(top, "cdRefreshBtn", tr("刷新")), 0, 2);
    grid->addWidget(m_connectBtn, 0, 3);
    grid->addWidget(FormParts::button(top, "cdWifiSettingBtn", tr("Wi-Fi设置")), 0, 4);
    grid->addWidget(rateLabel, 1, 0);
    grid->addWidget(m_toleranceBox, 1, 1);
    grid->addWidget(FormParts::button(top, "cdUsageHelpBtn", tr("使用帮助")), 1, 2);
    grid->addWidget(FormParts::button(top, "installDriverBtn", tr("安装驱动")), 1, 3);
    // The page is narrow: slim paddings and boxes leave the buttons room for their whole texts.
    m_deviceBox->setMinimumWidth(90);
    m_toleranceBox->setMinimumWidth(70);
    for (PushButton *button : top->findChildren<PushButton *>()) {
        button->setStyleSheet(button->styleSheet() + QStringLiteral("PushButton { padding: 0px 4px; }"));
        button->setMinimumWidth(button->sizeHint().width());
        button->setMaximumHeight(24);
    }

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("cdBodyWidget"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_stack = new QStackedWidget(body);
    m_stack->setObjectName(QStringLiteral("cdStackedWidget"));
    auto *resis = new QWidget;
    resis->setObjectName(QStringLiteral("resisAnalyPage"));
    auto *resisLayout = new QVBoxLayout(resis);
    resisLayout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(resis);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setColumnCount(3);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    // The header's sections are transparent: the bar under them takes the page's colour, not white.
    m_table->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView { background: transparent; }"));
    // A wider or narrower table wraps the names anew.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { fitRowsToNames(); });
    m_log = new QTextEdit(resis);
    m_log->setStyleSheet(themed("QTextEdit { background: transparent; color: white; }", ""));
    m_log->setObjectName(QStringLiteral("textEdit"));
    m_log->setMaximumHeight(300);
    m_log->setFrameShape(QFrame::NoFrame);
    m_log->setReadOnly(true);
    m_log->setAcceptRichText(false);
    resisLayout->addWidget(m_table);
    resisLayout->addWidget(m_log);
    m_stack->addWidget(resis);
    m_stack->addWidget(buildProtocolPage());
    m_stack->setCurrentIndex(0);
    bodyLayout->addWidget(m_stack);
    outer->addWidget(top);
    outer->addWidget(body);
    // The buttons and the charts' legends may make the page wider than the function area: the table and the log
    // keep to its view.
    keepWithinView(m_table);
    keepWithinView(m_log);
}

QWidget *FunAreaCDPage::buildProtocolPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("chargeAnalyPage"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *info = new QWidget(page);
    info->setObjectName(QStringLiteral("protocolInfoWidget"));
    info->setFixedHeight(22);
    info->setStyleSheet(
        QStringLiteral("QLabel#protocolTypeText, QLabel#protocolStateText, QLabel#maxVolCurText { color: %1; }")
            .arg(panelRed().name()));
    auto *infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, const char *> infoPairs[] = {{"protocolTypeLabel", "protocolTypeText"},
        {"protocolStateLabel", "protocolStateText"}, {"maxVolCurLabel", "maxVolCurText"}};
    const QString captions[] = {tr("协议类型："), tr("协议握手："), tr("电压电流：")};
    for (int i = 0; i < 3; ++i) {
        infoRow->addWidget(FormParts::label(info, infoPairs[i].first, captions[i]));
        m_protocolTexts[i] = FormParts::label(info, infoPairs[i].second, QStringLiteral("NONE"));
        m_protocolTexts[i]->setTextFormat(Qt::PlainText);
        infoRow->addWidget(m_protocolTexts[i], 1);
    }
    layout->addWidget(info);
    layout->addWidget(chart(0, "volCurChartWidget", "volCurLegendWidget",
        {{"volLabel", "volText", "V", "#ff0000", 0}, {"powerLabel", "powerText", "W", "#00CD3E", 1},
            {"curLabel", "curText", "A", "#FFA600", 2}}));
    layout->addWidget(chart(1, "DChartWidget", "DLegendWidget",
        {{"DPlusLabel", "DPlusText", "D+", "#0084ff", 3}, {"DMinusLabel", "DMinusText", "D-", "#ff00be", 4}}));
    layout->addWidget(chart(2, "CCChartWidget", "CCLegendWidget",
        {{"CC1Label", "CC1Text", "CC1", "#0084ff", 5}, {"CC2Label", "CC2Text", "CC2", "#ff00be", 6}}));
    return page;
}

QWidget *FunAreaCDPage::chart(int which, const char *name, const char *legend, std::initializer_list<LegendPair> pairs)
{
    auto *widget = new QWidget;
    widget->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *legendWidget = new QWidget(widget);
    legendWidget->setObjectName(QLatin1String(legend));
    legendWidget->setFixedHeight(20);
    auto *legendRow = new QHBoxLayout(legendWidget);
    legendRow->setContentsMargins(0, 0, 0, 0);
    QString style;
    for (const LegendPair &pair : pairs) {
        // The reading beside its caption stands on the page: its curve's colour, taken as far as it must to read.
        const QString ink = readableInk(QColor(QLatin1String(pair.colour)), panelGround()).name();
        // The caption's badge under its white text: the curve's colour darkened as far as white needs.
        const QString badge = readableFill(QColor(QLatin1String(pair.colour))).name();
        style
            += QStringLiteral("QLabel#%1 { background-color: %3; border-radius: 3px; color: white; font-size: 14px; }\n"
                              "QLabel#%2 { color: %4; font-size: 16px; }\n")
                   .arg(QLatin1String(pair.label), QLatin1String(pair.text), badge, ink);
        QLabel *caption = FormParts::label(legendWidget, pair.label, QLatin1String(pair.caption));
        caption->setAlignment(Qt::AlignCenter);
        caption->setMinimumWidth(30);
        const QString unit = QLatin1String(pair.caption).startsWith(u'W') ? QStringLiteral(" W")
            : QLatin1String(pair.caption).startsWith(u'A')                ? QStringLiteral(" A")
                                                                          : QStringLiteral(" V");
        m_valueTexts[pair.value] = FormParts::label(legendWidget, pair.text, QStringLiteral("0.0000") + unit);
        m_valueTexts[pair.value]->setTextFormat(Qt::PlainText);
        legendRow->addWidget(caption);
        legendRow->addWidget(m_valueTexts[pair.value]);
    }
    legendRow->addStretch();
    legendWidget->setStyleSheet(style);
    layout->addWidget(legendWidget);
    m_plotHosts[which] = widget;
    return widget;
}

void FunAreaCDPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ensurePlots();
}

void FunAreaCDPage::ensurePlots()
{
    if (m_plots[0])
        return;
    struct Look
    {
        const char *name;
        QColor first, second;
        int firstMax, secondMax;
    };
    const Look looks[] = {{"volCurCustomPlot", QColor(255, 0, 0), QColor(255, 166, 0), 5, 1},
        {"DCustomPlot", QColor(0, 132, 255), QColor(255, 0, 190), 5, 5},
        {"CCCustomPlot", QColor(0, 132, 255), QColor(255, 0, 190), 5, 5}};
    for (int i = 0; i < 3; ++i) {
        m_plots[i] = new QCustomPlot(m_plotHosts[i]);
        m_plots[i]->setObjectName(QLatin1String(looks[i].name));
        m_plots[i]->setMinimumHeight(120);
        m_plotHosts[i]->layout()->addWidget(m_plots[i]);
        initPlot(m_plots[i], looks[i].first, looks[i].second, looks[i].firstMax, looks[i].secondMax);
    }
}

void FunAreaCDPage::initPlot(QCustomPlot *plot, const QColor &first, const QColor &second, int firstMax, int secondMax)
{
    plot->setBackground(QBrush(QColor(35, 37, 44)));
    for (QCPAxis *axis : plot->axisRect()->axes()) {
        axis->setBasePen(QPen(Qt::white));
        axis->setTickPen(QPen(Qt::white));
        axis->setSubTickPen(QPen(Qt::white));
    }
    plot->xAxis->setTickLabelColor(Qt::white);
    plot->xAxis->ticker()->setTickCount(10);
    plot->yAxis->setTickLabelColor(first);
    plot->yAxis2->setTickLabelColor(second);
    plot->addGraph(plot->xAxis, plot->yAxis)->setPen(QPen(first));
    plot->addGraph(plot->xAxis, plot->yAxis2)->setPen(QPen(second));
    plot->axisRect()->setupFullAxesBox(false);
    plot->xAxis->setRange(0, m_plotWindow);
    plot->yAxis->setRange(0, firstMax);
    plot->yAxis2->setRange(0, secondMax);
    plot->yAxis2->setTickLabels(true);
}

void FunAreaCDPage::wireFirmware()
{
    connect(m_firmware, &PageExchange::send, m_port, &PortBox::send);
    connect(m_firmware, &PageExchange::warning, this, [](const QString &text) { MsgBox::warning(text); });
    connect(m_firmware, &FirmwareExchange::upToDate, this, &FunAreaCDPage::sendStandards);
    connect(m_firmware, &PageExchange::question, this, [this](const QString &text) {
        // Not modal: the tester's words go on arriving while the user decides.
        auto *box = new MsgBox(MsgBox::Question, text);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<FirmwareExchange> firmware = m_firmware;
        connect(box, &QDialog::accepted, this, [firmware] {
            if (firmware)
                firmware->answer(true);
        });
        connect(box, &QDialog::rejected, this, [firmware] {
            if (firmware)
                firmware->answer(false);
        });
        box->open();
    });
    connect(m_firmware, &PageExchange::progressShown, this, [this](const QString &title) {
        m_progress->setTitle(title);
        m_progress->show();
    });
    connect(m_firmware, &PageExchange::progressChanged, m_progress, &GeneralProgressDlg::setValue);
    connect(m_firmware, &PageExchange::progressHidden, m_progress, &QWidget::hide);
    connect(m_firmware, &PageExchange::finished, this, [this](bool success) {
        if (!success)
            return;
        log(tr("升级完成，正在自动重连FENNIK，请稍后"));
        qDebug() << "耗时: " << m_uploadTimer.elapsed();
    });
}

void FunAreaCDPage::setIndex(int drawingIndex)
{
    FunctionTrace trace(QStringLiteral("FunAreaCDPage::setIndex"));
    m_firmware->reset();
    if (m_drawingIndex != -1)
        return;
    m_drawingIndex = drawingIndex;
    m_firmware->setModel(QStringLiteral("FENNIK"),
        QStringLiteral("%1/%2/KOLV_FENNIK.bin").arg(Platform::applicationFolder(), g_dataFolder));
    m_port->createLink();
    connect(this, &FunAreaCDPage::openSerialPortSignal, m_port, &PortBox::openSerialPortSignal);
    connect(this, &FunAreaCDPage::closeSerialPortSignal, m_port, &PortBox::closeSerialPortSignal);
    connect(this, &FunAreaCDPage::writeSerialPortSignal, m_port, &PortBox::writeSerialPortSignal);
    connect(m_port, &PortBox::linkChanged, this, &FunAreaCDPage::handleSerialConnect);
    connect(m_port, &PortBox::received, this, &FunAreaCDPage::handleSerialData);
}

void FunAreaCDPage::showHandle(bool selected)
{
    if (!selected)
        return;
    DrawingInfo *info = drawing();
    if (info && info->hasSignalChain && info->signalNodes.isEmpty() && info->signalLines.isEmpty())
        CKolFileRW::uncompressJmsg(*info);
    buildPinTable();
}

void FunAreaCDPage::log(const QString &text)
{
    // The tester's words are text, never markup.
    QTextCursor cursor(m_log->document());
    cursor.movePosition(QTextCursor::End);
    if (!m_log->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
}

void FunAreaCDPage::on_cdRefreshBtn_clicked()
{
    m_port->refresh();
}

void FunAreaCDPage::on_cdConnectBtn_clicked()
{
    m_port->toggle();
}

void FunAreaCDPage::on_installDriverBtn_clicked()
{
    startDriverInstaller();
}

void FunAreaCDPage::on_cdResisErrorComboBox_currentIndexChanged(int index)
{
    for (FunAreaCDPage *page : std::as_const(g_cdPages)) {
        if (page->m_toleranceBox->currentIndex() != index)
            page->m_toleranceBox->setCurrentIndex(index);
    }
}

void FunAreaCDPage::handleSerialConnect(int code, const QString &msg)
{
    if (code != 0)
        *m_frames = BraceObjects();
    log(msg);
}

void FunAreaCDPage::handleVersionReply(const QByteArray &reply)
{
    if (m_firmware->checkMode()) {
        log(QStringLiteral("dev version:%1").arg(QString::fromLatin1(reply)));
        log(QStringLiteral("bin version:%1").arg(CKolFileRW::GetBinFileVersion(m_firmware->firmwarePath())));
    } else if (const qint64 size = CKolFileRW::getFileSize(m_firmware->firmwarePath()); size >= 1) {
        log(QStringLiteral("0x%1%2").arg(QString::number(size, 16), QString::fromLatin1(reply.mid(8))));
    }
    m_firmware->versionReply(reply);
}

void FunAreaCDPage::handleSerialData(const QByteArray &data)
{
    if (isVersionReply(data)) {
        handleVersionReply(data);
        return;
    }
    if (sameWord(data, "KOL_reset")) {
        log(tr("正在自动重连FENNIK，请稍后"));
        return;
    }
    if (sameWord(data, "update_kolx"))
        m_uploadTimer.start();
    if (sameWord(data, "ack_kolx") && m_firmware->imageSize() > 0) {
        const double share = double(m_firmware->bytesSent()) / double(m_firmware->imageSize()) * 100;
        log(QStringLiteral("upgrade progress : %1").arg(share, 0, 'g', 6));
    }
    if (m_firmware->handle(data))
        return;
    for (const QByteArray &frame : m_frames->add(data)) {
        if (handleWordFrame(frame))
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(frame, &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            handleReport(document.object());
    }
}

bool FunAreaCDPage::handleWordFrame(const QByteArray &frame)
{
    const QByteArray inner = frame.mid(1, frame.size() - 2);
    if (inner.startsWith(VersionMark)) {
        handleVersionReply(inner);
    } else if (sameWord(inner, "KOL_User")) {
        m_firmware->handle(inner);
    } else if (sameWord(inner, "KOL_reset")) {
        log(tr("正在自动重连FENNIK，请稍后"));
    } else if (sameWord(inner, "KOL_open_resis_page")) {
        m_stack->setCurrentIndex(0);
    } else if (sameWord(inner, "KOL_open_charge_page")) {
        m_stack->setCurrentIndex(1);
    } else {
        return false;
    }
    return true;
}

void FunAreaCDPage::handleReport(const QJsonObject &report)
{
    const QString type = report.value(QLatin1String("type")).toString();
    if (type.compare(QLatin1String("protocol_analysis"), Qt::CaseInsensitive) == 0)
        showProtocolAnalysis(protocolValues(report));
    else if (type.contains(QLatin1String("_resis")))
        showResistanceReport(report);
}

void FunAreaCDPage::showResistanceReport(const QJsonObject &report)
{
    const bool phone = report.value(QLatin1String("hasDev")).toBool();
    if (phone)
        m_stack->setCurrentIndex(0);
    for (qsizetype i = 0; i < m_pinRows.size(); ++i) {
        CdPinStandard &row = m_pinRows[i];
        if (phone)
            row.passed = report.value(row.reportKey).toBool();
        // The section row names no line.
        if (row.reportKey.compare(row.chineseName, Qt::CaseInsensitive) == 0)
            continue;
        QTableWidgetItem *item = nullptr;
        if (!phone)
            item = new QTableWidgetItem(tr("手机未连接"));
        else if (!row.hasStandard())
            item = new QTableWidgetItem(tr("未知"));
        else if (!m_standardsSent)
            item = new QTableWidgetItem(tr("暂无标准值"));
        else if (row.passed)
            item = new QTableWidgetItem(tr("正常"));
        else {
            item = new QTableWidgetItem(tr("异常"));
            item->setForeground(panelRed());
        }
        m_table->setItem(int(i), 2, item);
    }
}

void FunAreaCDPage::showProtocolAnalysis(const QStringList &values)
{
    ensurePlots();
    const QString &type = values[7];
    const bool none = type.isEmpty() || type.compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0;
    const QColor ink = none ? panelRed() : readableInk(QColor(0, 128, 0), panelGround());
    const QString style = QStringLiteral("QLabel{color:%1;}").arg(ink.name());
    const QString texts[] = {none ? QStringLiteral("NONE") : type, none ? QStringLiteral("NONE") : tr("成功"),
        none ? QStringLiteral("NONE") : values[8] + values[9]};
    for (int i = 0; i < 3; ++i) {
        m_protocolTexts[i]->setStyleSheet(style);
        m_protocolTexts[i]->setText(texts[i]);
    }
    const char *units[] = {" V", " W", " A", " V", " V", " V", " V"};
    // The reports carry VBUS, current, power in that order; the labels read voltage, power, current.
    const int reportOf[] = {0, 2, 1, 3, 4, 5, 6};
    for (int i = 0; i < 7; ++i)
        m_valueTexts[i]->setText(values[reportOf[i]] + QLatin1String(units[i]));

    const double x = m_plotPosition;
    auto add = [x](QCustomPlot *plot, int graph, const QString &text) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (ok)
            plot->graph(graph)->addData(x, value);
        return ok ? std::optional<double>(value) : std::nullopt;
    };
    auto scroll = [this, x](QCustomPlot *plot) {
        if (x > m_plotWindow)
            plot->xAxis->setRange(x - m_plotWindow, x);
        plot->replot(QCustomPlot::rpQueuedRefresh);
    };
    QCustomPlot *vbus = m_plots[0];
    if (const auto volts = add(vbus, 0, values[0]))
        vbus->yAxis->setRange(0, *volts > 4.5 ? 10 : 5);
    add(vbus, 1, values[1]);
    scroll(vbus);
    double largest = 0;
    for (const QCPGraphData &point : *vbus->graph(1)->data())
        largest = std::max(largest, point.value);
    if (largest > 0)
        vbus->yAxis2->setRange(0, std::ceil(largest));
    vbus->replot(QCustomPlot::rpQueuedRefresh);
    add(m_plots[1], 0, values[3]);
    add(m_plots[1], 1, values[4]);
    scroll(m_plots[1]);
    add(m_plots[2], 0, values[5]);
    add(m_plots[2], 1, values[6]);
    scroll(m_plots[2]);
    m_plotPosition += 0.1;
}

void FunAreaCDPage::sendStandards()
{
    m_standardsSent = false;
    const DrawingInfo *info = drawing();
    // The model is the catalogue node the drawing belongs to; a link that names no entry sends nothing.
    if (!info || info->parentIndex < 0 || size_t(info->parentIndex) >= CKolFunction::nodeInfos.size())
        return;
    const QString model = CKolFunction::nodeInfos[size_t(info->parentIndex)].nameKey;
    if (model.isEmpty())
        return;
    const FENNIKData *record = CKolFunction::getFENNIKData(model);
    const StandardsCommand command = standardsCommand(m_toleranceBox->currentText(), info->usbDataPositive2, record);
    m_portType = command.portType;
    m_standardsSent = command.realValues;
    FunctionTrace trace(QStringLiteral("%1:%2").arg(model.toLower(), m_portType));
    const QByteArray bytes = QJsonDocument(command.object).toJson(QJsonDocument::Compact);
    log(QString::fromUtf8(bytes));
    m_port->send(bytes);
}

CdPinStandard FunAreaCDPage::findPinStandard(const QString &name) const
{
    for (const CdPinStandard &standard : m_pinStandards) {
        if (CKolFunction::pickByLanguage(standard.chineseName, standard.englishName) == name)
            return standard;
    }
    return m_pinStandards.last();
}

void FunAreaCDPage::buildPinTable()
{
    if (!m_pinRows.isEmpty())
        return;
    const DrawingInfo *info = drawing();
    QList<SignalNode *> nodes;
    if (info)
        CKolFunction::GetChargingCircuit(nodes, *info);
    m_table->setHorizontalHeaderLabels({tr("充电接口"), tr("引脚定义"), tr("检测结果")});
    m_table->setRowCount(int(nodes.size()) + 1);
    bool sectionMade = false;
    int row = 0;
    for (qsizetype n = 0; n < nodes.size(); ++n) {
        const SignalNode *node = nodes[n];
        const QString name = CKolFunction::pickByLanguage(node->chineseName, node->englishName);
        CdPinStandard standard = findPinStandard(name);
        standard.circuitPosition = int(n);
        if (m_portType.contains(QLatin1String("lightning")) && standard.reportKey == QLatin1String("CC1_S"))
            standard = {QStringLiteral("other"), QStringLiteral("other"), QStringLiteral("other"), SectionKey};
        if (!standard.hasStandard() && !sectionMade) {
            auto *section
                = new QTableWidgetItem(CKolFunction::pickByLanguage(tr("充电内部线路(充电接口正常需排除以下未知线路)"),
                    QStringLiteral("Charging internal circuit(To ensure the charging port is functioning properly, the "
                                   "following unknown circuits need to be ruled out.)")));
            section->setData(Qt::UserRole, 0);
            section->setTextAlignment(Qt::AlignCenter);
            QFont font = section->font();
            font.setWeight(QFont::Bold);
            font.setPixelSize(13);
            section->setFont(font);
            section->setForeground(Qt::white);
            section->setBackground(QColor(captionBlue()));
            if (m_table->rowCount() <= row)
                m_table->setRowCount(row + 1);
            m_table->setItem(row, 0, section);
            m_table->setSpan(row, 0, 1, 3);
            m_pinRows.append({SectionKey, SectionKey, SectionKey, SectionKey});
            sectionMade = true;
            ++row;
        }
        m_pinRows.append(standard);
        if (m_table->rowCount() <= row)
            m_table->setRowCount(row + 1);
        auto *item = new QTableWidgetItem(name);
        item->setData(Qt::UserRole, node->nodeId);
        m_table->setItem(row, 0, item);
        if (standard.hasStandard())
            m_table->setItem(row, 1, new QTableWidgetItem(standard.pinDefinition));
        else
            m_table->setSpan(row, 0, 1, 2);
        ++row;
    }
    fitRowsToNames();
}

void FunAreaCDPage::fitRowsToNames()
{
    // A row grows to hold its wrapped name, so that a long name or the section's note is never cut; it never
    // shrinks below the table's own row height.
    const QAbstractItemView *view = m_table;
    const int least = m_table->verticalHeader()->defaultSectionSize();
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->setRowHeight(row, std::max(least, view->sizeHintForRow(row)));
}

void FunAreaCDPage::on_tableWidget_cellClicked(int row, int column)
{
    static_cast<void>(column);
    // Only the rows of circuit lines locate: not the section row, not the empty last row.
    const QTableWidgetItem *item = m_table->item(row, 0);
    DrawingInfo *info = drawing();
    if (!item || !info || row >= m_pinRows.size() || m_pinRows[row].chineseName == SectionKey)
        return;
    const int id = item->data(Qt::UserRole).toInt();
    qDebug() << id;
    const SignalNode *node = nullptr;
    for (const SignalNode *candidate : std::as_const(info->signalNodes)) {
        if (candidate->nodeId == id)
            node = candidate;
    }
    if (!node || !info->view)
        return;
    QStringList pads, parts, nets;
    if (node->numberC == 10000) {
        for (const SignalLine *line : std::as_const(info->signalLines)) {
            if (line->id != node->textA || line->netNames.isEmpty())
                continue;
            QStringList &target = line->lineValue == SignalLine::Pins ? pads
                : line->lineValue == SignalLine::Parts                ? parts
                                                                      : nets;
            target += line->netNames;
        }
    }
    if (!nets.isEmpty() && parts.isEmpty() && pads.isEmpty())
        info->view->locateNets(nets);
    else if (nets.isEmpty() && !parts.isEmpty() && pads.isEmpty())
        info->view->locateParts(parts);
    else if (nets.isEmpty() && parts.isEmpty() && !pads.isEmpty())
        info->view->locatePads(pads);
    else
        info->view->locateObjects(nets, parts, pads);
}
