#include "pages/measure/FunAreaSignalDetectPage.h"

#include "pages/common/DriverInstaller.h"
#include "pages/common/WholeTexts.h"
#include "pages/common/WifiDialogs.h"
#include "pages/common/WifiSetup.h"
#include "pages/measure/BusDetection.h"
#include "pages/measure/SignalBoxLinks.h"
#include "pages/measure/TableLook.h"

#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/PageDevices.h"
#include "core/Preferences.h"
#include "datafiles/BusData.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/window/PdfOrImgShowWindow.h"
#include "server/rest/CKolServer.h"
#include "widgets/ComboBoxes.h"
#include "widgets/LineEdits.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTextToSpeech>
#include <QVBoxLayout>

namespace {

DrawingInfo *drawingOf(int index)
{
    return index >= 0 && size_t(index) < CKolFunction::nodeInfos.size() ? &CKolFunction::nodeInfos[size_t(index)]
                                                                        : nullptr;
}

QTableWidget *plainTable(QWidget *parent, const char *name, const QStringList &headers)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(QLatin1String(name));
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setFrameShape(QFrame::NoFrame);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->setStyleSheet(measureTableStyle());
    return table;
}

struct SupportedBox
{
    const char *model;
    const char *identity;
};
constexpr SupportedBox SupportedBoxes[] = {{"HALBERN", "KOLV_RFFE"}, {"WESTRA", "KOLV_WESTRA"},
    {"YORVENT", "KOLV_YORVENT"}, {"WYNDAL", "KOLV_WYNDAL"}, {"Xeraph", "Xeraph"}, {"YELLIK", "YELLIK"}};

constexpr int LeastComboWidth = 60;

QString sdaKind()
{
    return CKolFunction::pickByLanguage(QStringLiteral("SDA点"), QStringLiteral("SDA"));
}

QString sclKind()
{
    return CKolFunction::pickByLanguage(QStringLiteral("SCL点"), QStringLiteral("SCL"));
}

} // namespace

FunAreaSignalDetectPage::FunAreaSignalDetectPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("signalDetectPage"));
    for (const SupportedBox &box : SupportedBoxes)
        CKolFunction::registerPageDevice(QStringLiteral("FunAreaSignalDetectPage"), QStringLiteral("SignalDetect"),
            QLatin1String(box.model), QLatin1String(box.identity));
    buildForm();
    WholeTexts::keepWholeIn(this);
    // The device, the bus and the source the buses come from read whole in their boxes.
    for (GradBgComboBox *named : {m_deviceCombo, m_busCombo, m_sourceCombo})
        WholeTexts::showEntriesWhole(named);
    if (SignalBoxLinks *links = SignalBoxLinks::existing()) {
        setConnectedLook(links->connected());
        if (!links->deviceLabel().isEmpty())
            m_deviceCombo->addItem(links->deviceLabel());
        widenListToItems(m_deviceCombo);
    }
    m_speech = new QTextToSpeech(this);
}

FunAreaSignalDetectPage::~FunAreaSignalDetectPage()
{
    if (SignalBoxLinks *links = SignalBoxLinks::existing())
        links->removePage(this);
}

QPushButton *FunAreaSignalDetectPage::button(const char *objectName) const
{
    return findChild<QPushButton *>(QLatin1String(objectName));
}

GradBgComboBox *FunAreaSignalDetectPage::combo(const char *objectName) const
{
    return findChild<GradBgComboBox *>(QLatin1String(objectName));
}

void FunAreaSignalDetectPage::buildForm()
{
    resize(577, 706);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(2);
    outer->setContentsMargins(1, 0, 0, 1);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("topWidget"));
    auto *grid = new QGridLayout(top);
    grid->setSpacing(6);
    grid->setContentsMargins(6, 6, 6, 6);
    auto *label = new QLabel(tr("检测设备"), top);
    label->setObjectName(QStringLiteral("detectDeviceLabel"));
    label->setMinimumWidth(60);
    label->setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(g_darkTheme ? "white" : "black"));
    if (CKolFunction::loginInfo.language == 1 && g_justifyLabelStyle)
        label->setStyle(g_justifyLabelStyle);
    auto makeCombo = [top](const char *name) {
        auto *box = new GradBgComboBox(top);
        box->setObjectName(QLatin1String(name));
        box->setMinimumHeight(21);
        box->setMaximumHeight(21);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return box;
    };
    m_deviceCombo = makeCombo("deviceComboBox");
    m_sourceCombo = makeCombo("signalComboBox");
    m_busCombo = makeCombo("signalDataComboBox");
    // The device and the bus are read from their boxes, which widen the page to show their names whole.
    for (GradBgComboBox *named : {m_deviceCombo, m_busCombo})
        named->setMinimumWidth(LeastComboWidth);
    auto makeButton = [top](const char *name, const QString &text) {
        auto *b = new PushButton(top);
        b->setObjectName(QLatin1String(name));
        b->setType(PushButton::Themed);
        b->setText(text);
        b->setMinimumHeight(21);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setFocusPolicy(Qt::ClickFocus);
        return b;
    };
    auto *refresh = makeButton("refreshBtn", tr("刷新"));
    m_connectBtn = makeButton("connectBtn", tr("连接"));
    auto *wifi = makeButton("WiFiSetBtn", tr("WiFi设置"));
    m_sdaBtn = makeButton("SDABtn", {});
    m_sclBtn = makeButton("SCLBtn", {});
    m_v18Btn = makeButton("_1_8VBtn", {});
    m_dataUpdateBtn = makeButton("dataUpdaBtn", tr("YORVENT数据强制更新"));
    m_dataUpdateBtn->hide();
    auto *start = makeButton("startDetectBtn", tr("开始检测"));
    auto *driver = makeButton("installDriverBtn", tr("安装驱动"));
    auto *help = makeButton("helpBtn", tr("使用帮助"));
    for (QPushButton *fixedText :
        std::initializer_list<QPushButton *> {refresh, wifi, m_dataUpdateBtn, start, driver, help})
        fitWidthToTexts(fixedText, {fixedText->text()});
    fitWidthToTexts(m_connectBtn, {tr("连接"), tr("断开")});
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_deviceCombo, 0, 1);
    grid->addWidget(refresh, 0, 2);
    grid->addWidget(m_connectBtn, 0, 3);
    grid->addWidget(wifi, 0, 4);
    grid->addWidget(m_sourceCombo, 1, 0);
    grid->addWidget(m_busCombo, 1, 1);
    grid->addWidget(m_sdaBtn, 1, 2);
    grid->addWidget(m_sclBtn, 1, 3);
    grid->addWidget(m_v18Btn, 1, 4);
    grid->addWidget(m_dataUpdateBtn, 2, 1);
    grid->addWidget(start, 2, 2);
    grid->addWidget(driver, 2, 3);
    grid->addWidget(help, 2, 4);
    grid->setColumnStretch(1, 1);
    outer->addWidget(top, 0);

    auto *mid = new QWidget(this);
    mid->setObjectName(QStringLiteral("midWidget"));
    auto *midRow = new QHBoxLayout(mid);
    midRow->setSpacing(0);
    midRow->setContentsMargins(0, 0, 0, 0);
    m_resultTable = plainTable(mid, "resultTableWidget", {tr("序号"), tr("器件名称"), tr("检测结果")});
    m_resultTable->setFixedWidth(300);
    m_resultTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_resultTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultTable->horizontalHeader()->setDefaultSectionSize(100);
    m_memoTable = plainTable(mid, "memoTableWidget", {tr("总线备注")});
    m_memoTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_memoTable->horizontalHeader()->setStretchLastSection(true);
    midRow->addWidget(m_resultTable, 2);
    midRow->addWidget(m_memoTable, 1);
    outer->addWidget(mid, 1);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomWidget"));
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setSpacing(0);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("原始数据"), bottom);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFixedHeight(24);
    title->setStyleSheet(
        QStringLiteral("QLabel {color:%1;background-color: transparent;border-top: 1px solid rgb(0, 150, 251);"
                       "border-right: 1px solid rgb(0, 150, 251);border-bottom: none;border-left: "
                       "none;qproperty-alignment: AlignCenter;}")
            .arg(g_darkTheme ? "white" : "#333333"));
    m_rawTable = plainTable(
        bottom, "rawDataTableWidget", {tr("地址列表"), tr("芯片型号码"), tr("芯片厂商码"), tr("唯一识别码")});
    m_rawTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rawTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rawTable->horizontalHeader()->setStretchLastSection(true);
    m_rawTable->setRowCount(16);
    for (int row = 0; row < 16; ++row) {
        m_rawTable->setItem(row, 0, new QTableWidgetItem(tr("地址") + BusDetection::addressLabel(row)));
        for (int column = 1; column < 4; ++column)
            m_rawTable->setItem(row, column, new QTableWidgetItem);
    }
    bottomLayout->addWidget(title);
    bottomLayout->addWidget(m_rawTable);
    outer->addWidget(bottom, 2);
    m_resultTable->installEventFilter(this);
    m_rawTable->installEventFilter(this);
    refreshPointButtons();

    auto links = [this](auto action) { return [this, action] { action(SignalBoxLinks::instance(m_drawingIndex)); }; };
    connect(refresh, &QPushButton::clicked, this, links([](SignalBoxLinks *l) { l->refresh(); }));
    connect(m_connectBtn, &QPushButton::clicked, this, links([](SignalBoxLinks *l) { l->connectOrDisconnect(); }));
    connect(wifi, &QPushButton::clicked, this, links([](SignalBoxLinks *l) { l->wifi().start(); }));
    connect(m_dataUpdateBtn, &QPushButton::clicked, this, links([](SignalBoxLinks *l) { l->forceTextData(); }));
    connect(start, &QPushButton::clicked, this, &FunAreaSignalDetectPage::on_startDetectBtn_clicked);
    connect(driver, &QPushButton::clicked, this, &startDriverInstaller);
    connect(help, &QPushButton::clicked, this, &FunAreaSignalDetectPage::openHelp);
    connect(m_sdaBtn, &QPushButton::clicked, this, [this] { locateNext(m_sda, QStringLiteral("SDA")); });
    connect(m_sclBtn, &QPushButton::clicked, this, [this] { locateNext(m_scl, QStringLiteral("SCL")); });
    connect(m_v18Btn, &QPushButton::clicked, this, [this] { locateNext(m_v18, QStringLiteral("V1.8")); });
    connect(m_sourceCombo, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        m_currentSource = text;
        initBusData();
    });
    connect(m_busCombo, &QComboBox::currentIndexChanged, this, &FunAreaSignalDetectPage::chooseBus);
    connect(m_resultTable, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (const QTableWidgetItem *part = m_resultTable->item(row, 1))
            locateParts({part->text()});
    });
}

void FunAreaSignalDetectPage::setIndex(int drawingIndex)
{
    m_drawingIndex = drawingIndex;
    SignalBoxLinks *links = SignalBoxLinks::instance(drawingIndex);
    links->addPage(this);
    connect(links, &SignalBoxLinks::connectionChanged, this, &FunAreaSignalDetectPage::setConnectedLook,
        Qt::UniqueConnection);
}

void FunAreaSignalDetectPage::showDevice(const QString &label)
{
    m_deviceCombo->clear();
    if (!label.isEmpty())
        m_deviceCombo->addItem(label);
    widenListToItems(m_deviceCombo);
    m_connectBtn->setText(tr("连接"));
}

void FunAreaSignalDetectPage::setConnectedLook(bool connected)
{
    m_connectBtn->setText(connected ? tr("断开") : tr("连接"));
}

void FunAreaSignalDetectPage::setDataUpdateShown(bool shown)
{
    m_dataUpdateBtn->setVisible(shown);
}

void FunAreaSignalDetectPage::postUsage() const
{
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    if (!drawing)
        return;
    CKolServer::sendUsageInBackground(usageOfDrawing(*drawing, 35, QStringLiteral("func_statistics_RFEE")));
}

QString FunAreaSignalDetectPage::drawingName() const
{
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    return CKolFunction::getLanName(drawing ? drawing->nameKey : QString());
}

void FunAreaSignalDetectPage::locateParts(const QStringList &parts) const
{
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    if (drawing && drawing->view)
        drawing->view->locateParts(parts);
}

// Bus data.

void FunAreaSignalDetectPage::showHandle(bool checked)
{
    if (!checked)
        return;
    CKolFileRW::uncompressBus();
    DrawingInfo *drawing = drawingOf(m_drawingIndex);
    if (!drawing || m_sourceCombo->count() > 0)
        return;
    drawing->addSourceTags();
    m_sourceCombo->addItems(drawing->sourceTags);
    const qsizetype official = drawing->sourceTags.indexOf(BusSources::official());
    if (!drawing->sourceTags.isEmpty())
        m_sourceCombo->setCurrentIndex(int(std::max<qsizetype>(official, 0)));
}

QList<CKolBusDataName *> *FunAreaSignalDetectPage::sourceList() const
{
    if (m_currentSource == BusSources::official())
        return &g_busOther.official;
    if (m_currentSource == BusSources::personal())
        return &g_busOther.personal;
    if (m_currentSource == BusSources::contributor())
        return &g_busOther.contributor;
    return nullptr;
}

void FunAreaSignalDetectPage::initBusData()
{
    if (m_currentSource.isEmpty())
        return;
    m_busCombo->clear();
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    QList<CKolBusDataName *> *list = sourceList();
    if (!list || !drawing)
        return;
    for (qsizetype i = 0; i < list->size(); ++i) {
        const CKolBusDataName *entry = list->at(i);
        if (!entry->records.isEmpty() && entry->modelKey == drawing->parentNameKey)
            m_busCombo->addItem(QStringLiteral("%1(%2)").arg(entry->deviceName, m_currentSource), int(i));
    }
    widenListToItems(m_busCombo);
}

void FunAreaSignalDetectPage::refreshPointButtons()
{
    m_sdaBtn->setText(TestPoints::buttonText(sdaKind(), m_sda.count()));
    m_sclBtn->setText(TestPoints::buttonText(sclKind(), m_scl.count()));
    m_v18Btn->setText(TestPoints::buttonText(QStringLiteral("V1.8"), m_v18.count()));
    for (QPushButton *point : {m_sdaBtn, m_sclBtn, m_v18Btn})
        fitWidthToTexts(point, {point->text()});
}

void FunAreaSignalDetectPage::chooseBus(int index)
{
    ++m_busSelectCount;
    m_resultTable->clearContents();
    m_sda = m_scl = m_v18 = TestPoints();
    refreshPointButtons();
    if (index < 0)
        return;
    QList<CKolBusDataName *> *list = sourceList();
    const qsizetype position = m_busCombo->itemData(index).toInt();
    if (!list || position < 0 || position >= list->size())
        return;
    const CKolBusDataName *entry = list->at(position);
    QString memo = tr("无");
    m_busDevices.clear();
    if (!entry->records.isEmpty()) {
        const CKolBusData *record = entry->records.first();
        const QString remark = CKolFunction::pickByLanguage(record->busNote, record->busText4);
        if (!remark.isEmpty())
            memo = remark;
        m_sda = TestPoints(record->busText1);
        m_scl = TestPoints(record->busText2);
        m_v18 = TestPoints(record->busText3);
        refreshPointButtons();
        m_busDevices = readBusDevices(record->pointText);
    }
    m_resultTable->setRowCount(int(m_busDevices.size()));
    QStringList parts;
    for (int row = 0; row < m_busDevices.size(); ++row) {
        m_resultTable->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        m_resultTable->setItem(row, 1, new QTableWidgetItem(m_busDevices[row].part));
        m_resultTable->setItem(row, 2, new QTableWidgetItem);
        parts.append(m_busDevices[row].part);
    }
    m_memoTable->clearSpans();
    m_memoTable->setRowCount(int(m_busDevices.size()));
    if (!m_busDevices.isEmpty()) {
        m_memoTable->setItem(0, 0, new QTableWidgetItem(memo));
        if (m_busDevices.size() > 1)
            m_memoTable->setSpan(0, 0, int(m_busDevices.size()), 1);
    }
    // The first choices are made while the page fills itself.
    if (m_busSelectCount > 3 && !parts.isEmpty())
        locateParts(parts);
}

bool FunAreaSignalDetectPage::hasBusChosen(bool warn)
{
    if (m_sourceCombo->count() == 0) {
        if (warn)
            MsgBox::warning(QStringLiteral("%1 : %2").arg(
                drawingName(), tr("该图纸暂无总线数据，您可添加总线，或等待官方更新数据。")));
        return false;
    }
    if (m_busCombo->currentIndex() < 0) {
        if (warn)
            MsgBox::warning(tr("请先选择总线"));
        return false;
    }
    return true;
}

void FunAreaSignalDetectPage::locateNext(TestPoints &points, const QString &kind)
{
    if (!hasBusChosen(true))
        return;
    if (points.isEmpty()) {
        if (kind == QLatin1String("SDA")) {
            MsgBox::warning(tr("你选择的总线数据中没有SDA检测点信息"));
        } else if (kind == QLatin1String("SCL")) {
            MsgBox::warning(tr("你选择的总线数据中没有SCL检测点信息"));
        } else {
            const DrawingInfo *drawing = drawingOf(m_drawingIndex);
            const QString code = drawing ? drawing->nameKey : QString();
            if (code.contains(QLatin1String("iphxne")) || code.contains(QLatin1String("ipxd")))
                MsgBox::information(tr("你选择的总线数据中没有V1.8/3.3检测点信息"));
            else
                MsgBox::information(tr("该机型V1.8/3.3检测点无需飞线"));
        }
        return;
    }
    const QString point = points.next();
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    if (drawing && drawing->view)
        drawing->view->locatePads({point});
}

// Detection.

void FunAreaSignalDetectPage::on_startDetectBtn_clicked()
{
    if (!hasBusChosen(true))
        return;
    SignalBoxLinks *links = SignalBoxLinks::instance(m_drawingIndex);
    if (!links->connected()) {
        MsgBox::information(tr("总线设备未连接"));
        return;
    }
    const std::optional<QString> expected = BusDetection::expectedReply(m_busDevices);
    if (!expected) {
        MsgBox::warning(tr("总线数据有误，器件数量范围为1-16"));
        return;
    }
    for (int row = 0; row < m_resultTable->rowCount(); ++row) {
        if (QTableWidgetItem *cell = m_resultTable->item(row, 2))
            cell->setText({});
    }
    for (int row = 0; row < m_rawTable->rowCount(); ++row) {
        for (int column = 1; column < 4; ++column)
            m_rawTable->item(row, column)->setText({});
    }
    m_expectedReply = *expected;
    for (int row = 0; row < m_busDevices.size(); ++row) {
        if (m_busDevices[row].address == 0)
            m_resultTable->item(row, 2)->setText(tr("暂无数据"));
    }
    links->startDetection();
}

bool FunAreaSignalDetectPage::handleHalbernData(const QString &answer)
{
    const BusDetection::Verdict verdict = BusDetection::evaluate(answer, m_expectedReply, m_busDevices);
    if (!verdict.fits)
        return true;
    for (int row = 0; row < verdict.rows.size() && row < m_resultTable->rowCount(); ++row) {
        QTableWidgetItem *cell = m_resultTable->item(row, 2);
        if (!cell || verdict.rows[row] == BusDetection::Verdict::Unknown)
            continue;
        const bool normal = verdict.rows[row] == BusDetection::Verdict::Normal;
        cell->setText(normal ? tr("正常") : tr("异常"));
        cell->setForeground(normal ? (g_darkTheme ? QColor(Qt::white) : QColor(Qt::black)) : panelRed());
    }
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    if (drawing && drawing->view)
        drawing->view->locatePartSets(verdict.normalParts, verdict.abnormalParts);
    m_lastVerdict = verdict.anyAbnormal() ? tr("异常") : tr("正常");
    m_speech->say(m_lastVerdict);
    return verdict.anyAbnormal();
}

void FunAreaSignalDetectPage::rawDataTableWidgetSet(
    const QString &productCode, const QString &vendorCode, const QString &uniqueCode, int row)
{
    if (row < 0 || row >= m_rawTable->rowCount())
        return;
    m_rawTable->item(row, 1)->setText(productCode);
    m_rawTable->item(row, 2)->setText(vendorCode);
    m_rawTable->item(row, 3)->setText(uniqueCode);
}

bool FunAreaSignalDetectPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        emit toggleFunAreaShowRequested();
    return QWidget::eventFilter(watched, event);
}

void FunAreaSignalDetectPage::openHelp()
{
    PdfOrImgShowWindow *window = documentWindow();
    window->showHelp(PdfOrImgShowWindow::SignalDetectionHelp);
    window->present();
}
