#include "pages/chiptest/FunAreaChipDetectPage.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/PageDevices.h"
#include "core/base/Log.h"
#include "datafiles/BusData.h"
#include "datafiles/DrawingInfo.h"
#include "pages/chiptest/BasebandChipExchange.h"
#include "pages/chiptest/ChipExchangeDialogs.h"
#include "pages/chiptest/FormParts.h"
#include "pages/chiptest/FunAreaChargeDetectPage.h"
#include "pages/chiptest/HexTableModel.h"
#include "pages/chiptest/PortBox.h"
#include "pages/common/DriverInstaller.h"
#include "pages/common/ViewWidth.h"
#include "pages/common/WholeTexts.h"
#include "platform/AppFolder.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/dialogs/GeneralProgressDlg.h"
#include "widgets/dialogs/MsgBox.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSaveFile>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct PointKind
{
    const char *zh;
    const char *en;
};
constexpr PointKind PointKinds[] = {{"SDA点", "SDA"}, {"SCL点", "SCL"}, {"V1.8", "V1.8"}};

QString pointName(int point)
{
    return CKolFunction::pickByLanguage(
        QString::fromUtf8(PointKinds[point].zh), QString::fromUtf8(PointKinds[point].en));
}

} // namespace

FunAreaChipDetectPage::FunAreaChipDetectPage(QWidget *parent) : QWidget(parent)
{
    FunctionTrace trace(QStringLiteral("FunAreaChipDetectPage::FunAreaChipDetectPage"));
    buildForm();
    m_model = new HexTableModel(this, BasebandChipExchange::ImageSize, false);
    FormParts::setUpHexView(m_table, m_model);
    m_progress = new GeneralProgressDlg(this, tr("固件更新"));
    m_progress->hide();
    m_port = new PortBox(m_deviceBox, m_connectBtn,
        {{DeviceChoice::Source::Serial, QStringLiteral("KOLV_YORVENT"), QStringLiteral("YORVENT(%1)")},
            {DeviceChoice::Source::Serial, QStringLiteral("KOLV_WESTRA"), QStringLiteral("WESTRA(%1)")}},
        {tr("连接"), tr("断开"), tr("设备未连接"), tr("基带码片")}, this);
    m_port->createLink();
    connect(m_port, &PortBox::warning, this, [](const QString &text) { MsgBox::warning(text); });
    m_exchange = new BasebandChipExchange(
        QStringLiteral("%1/%2/KOLV_WESTRA.bin").arg(Platform::applicationFolder(), g_dataFolder), this);
    wireExchange();
    showPointCounts();
    QMetaObject::connectSlotsByName(this);
    WholeTexts::keepWholeIn(this);
    // The programmer and the bus are read from their boxes.
    for (QComboBox *named : {static_cast<QComboBox *>(m_deviceBox), static_cast<QComboBox *>(m_busBox)})
        WholeTexts::showEntriesWhole(named);
}

FunAreaChipDetectPage::~FunAreaChipDetectPage()
{
    FunctionTrace trace(QStringLiteral("FunAreaChipDetectPage::~FunAreaChipDetectPage"));
    delete m_progress;
    m_port->release();
}

DrawingInfo *FunAreaChipDetectPage::drawing() const
{
    if (m_drawingIndex < 0 || size_t(m_drawingIndex) >= CKolFunction::nodeInfos.size())
        return nullptr;
    return &CKolFunction::nodeInfos[size_t(m_drawingIndex)];
}

void FunAreaChipDetectPage::buildForm()
{
    setObjectName(QStringLiteral("chipDetectPage"));
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFixedHeight(30);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral(" background-color: transparent;"));
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setStyleSheet(
        QStringLiteral("QWidget{border-bottom: 1px solid %1;background-color: transparent;}").arg(accentInk()));
    auto *barRow = new QHBoxLayout(contents);
    barRow->setSpacing(0);
    barRow->setContentsMargins(5, 0, 5, 0);
    auto *bar = new QWidget(contents);
    bar->setObjectName(QStringLiteral("btnWidget"));
    barRow->addWidget(bar);
    scroll->setWidget(contents);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    auto *baseBand = new QWidget;
    baseBand->setObjectName(QStringLiteral("baseBandPage"));
    auto *pageLayout = new QVBoxLayout(baseBand);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QWidget(baseBand);
    top->setObjectName(QStringLiteral("topWidget"));
    auto *grid = new QGridLayout(top);
    grid->setSpacing(6);
    grid->setContentsMargins(6, 6, 6, 6);
    QLabel *deviceLabel = FormParts::label(top, "detectDeviceLabel", tr("检测设备"));
    deviceLabel->setMinimumWidth(60);
    FormParts::justifyInChinese(deviceLabel);
    m_deviceBox = new GradBgComboBox(top);
    m_deviceBox->setObjectName(QStringLiteral("deviceComboBox"));
    m_busBox = new GradBgComboBox(top);
    m_busBox->setObjectName(QStringLiteral("signalDataComboBox"));
    for (QComboBox *box : {static_cast<QComboBox *>(m_deviceBox), static_cast<QComboBox *>(m_busBox)})
        box->setMaximumHeight(21);
    m_connectBtn = FormParts::button(top, "connectBtn", tr("连接"));
    m_pointButtons[Sda] = FormParts::button(top, "SDABtn", {});
    m_pointButtons[Scl] = FormParts::button(top, "SCLBtn", {});
    m_pointButtons[V18] = FormParts::button(top, "_1_8VBtn", {});
    grid->addWidget(deviceLabel, 0, 0);
    grid->addWidget(m_deviceBox, 0, 1);
    grid->addWidget(FormParts::button(top, "refreshBtn", tr("刷新")), 0, 2);
    grid->addWidget(m_connectBtn, 0, 3);
    grid->addWidget(FormParts::button(top, "installDriverBtn", tr("安装驱动")), 0, 4);
    grid->addWidget(m_busBox, 1, 0, 1, 2);
    for (int point = Sda; point <= V18; ++point)
        grid->addWidget(m_pointButtons[point], 1, 2 + point);
    grid->addWidget(FormParts::button(top, "readChipBtn", tr("读取码片")), 2, 0);
    grid->addWidget(FormParts::button(top, "writeChipBtn", tr("写入码片")), 2, 1);
    grid->addWidget(FormParts::button(top, "openFileBtn", tr("打开文件")), 2, 2);
    grid->addWidget(FormParts::button(top, "saveFileBtn", tr("保存文件")), 2, 3);
    grid->addWidget(FormParts::button(top, "helpBtn", tr("使用帮助")), 2, 4);
    for (PushButton *button : top->findChildren<PushButton *>()) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumHeight(21);
    }
    m_table = new QTableView(baseBand);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    pageLayout->addWidget(top);
    pageLayout->addWidget(m_table);
    // The buttons may make the page wider than the function area: the table keeps to its view.
    keepWithinView(m_table);

    m_chargePage = new FunAreaChargeDetectPage;
    m_stack->addWidget(baseBand);
    m_stack->addWidget(m_chargePage);
    m_stack->setCurrentIndex(0);
    outer->addWidget(scroll);
    outer->addWidget(m_stack);
    initTabBar(bar);
}

void FunAreaChipDetectPage::initTabBar(QWidget *bar)
{
    auto *layout = new QHBoxLayout(bar);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    for (const QString &text : {tr("基带码片"), tr("充电码片")}) {
        auto *tab = new TabButton(layout->count() - 1, bar);
        layout->insertWidget(layout->count() - 1, tab);
        tab->initHosted(text, false, nullptr);
        connect(tab, &QPushButton::clicked, this, [this, tab] {
            tab->setChecked(true);
            if (tab->pageNo() == m_currentTab)
                return;
            m_currentTab = tab->pageNo();
            m_stack->setCurrentIndex(m_currentTab);
        });
    }
    if (auto *first = bar->findChild<TabButton *>())
        first->setChecked(true);
}

void FunAreaChipDetectPage::wireExchange()
{
    showChipExchange(m_exchange, m_port, m_progress, this);
    connect(m_exchange, &BasebandChipExchange::imageRead, m_model, &HexTableModel::setBytes);
}

void FunAreaChipDetectPage::setIndex(int drawingIndex)
{
    if (m_drawingIndex != -1)
        return;
    m_drawingIndex = drawingIndex;
    connect(this, &FunAreaChipDetectPage::openSerialPortSignal, m_port, &PortBox::openSerialPortSignal);
    connect(this, &FunAreaChipDetectPage::closeSerialPortSignal, m_port, &PortBox::closeSerialPortSignal);
    connect(this, &FunAreaChipDetectPage::writeSerialPortSignal, m_port, &PortBox::writeSerialPortSignal);
    connect(m_port, &PortBox::linkChanged, this, &FunAreaChipDetectPage::handleSerialConnect);
    connect(m_port, &PortBox::received, this, &FunAreaChipDetectPage::handleSerialData);
    m_chargePage->setIndex(drawingIndex);
}

void FunAreaChipDetectPage::showHandle(bool checked)
{
    if (!checked)
        return;
    CKolFileRW::uncompressBus();
    if (DrawingInfo *info = drawing())
        info->addSourceTags();
    fillBusComboBox();
}

void FunAreaChipDetectPage::fillBusComboBox()
{
    m_busBox->clear();
    const DrawingInfo *info = drawing();
    const QList<CKolBusDataName *> &entries = g_busEeprom.official;
    for (qsizetype i = 0; info && i < entries.size(); ++i) {
        if (!entries[i]->records.isEmpty() && entries[i]->modelKey == info->parentNameKey)
            m_busBox->addItem(QStringLiteral("%1(%2)").arg(entries[i]->deviceName, tr("官方")), int(i));
    }
    m_busBox->setCurrentIndex(-1);
}

void FunAreaChipDetectPage::showPointCounts()
{
    for (int point = Sda; point <= V18; ++point)
        m_pointButtons[point]->setText(TestPoints::buttonText(pointName(point), m_points[point].count()));
}

void FunAreaChipDetectPage::on_signalDataComboBox_currentIndexChanged(int index)
{
    for (TestPoints &points : m_points)
        points = TestPoints();
    showPointCounts();
    if (index < 0)
        return;
    const int entry = m_busBox->itemData(index).toInt();
    const QList<CKolBusDataName *> &entries = g_busEeprom.official;
    if (entry < 0 || entry >= entries.size() || entries[entry]->records.isEmpty())
        return;
    const CKolBusData *record = entries[entry]->records.first();
    m_points[Sda] = TestPoints(record->busText1);
    m_points[Scl] = TestPoints(record->busText2);
    m_points[V18] = TestPoints(record->busText3);
    showPointCounts();
    QStringList parts;
    for (const BusDevice &device : readBusDevices(record->pointText))
        parts.append(device.part);
    if (DrawingInfo *info = drawing(); info && info->view)
        info->view->locateParts(parts);
}

void FunAreaChipDetectPage::stepPoint(Point point)
{
    if (m_busBox->currentIndex() < 0) {
        MsgBox::warning(tr("请先选择总线"));
        return;
    }
    if (m_points[point].isEmpty()) {
        if (point == Sda) {
            MsgBox::warning(tr("你选择的总线数据中没有SDA检测点信息"));
        } else if (point == Scl) {
            MsgBox::warning(tr("你选择的总线数据中没有SCL检测点信息"));
        } else {
            const QString name = drawing() ? drawing()->nameKey : QString();
            MsgBox::information(name.contains(QLatin1String("iphxne")) || name.contains(QLatin1String("ipxd"))
                    ? tr("你选择的总线数据中没有V1.8/3.3检测点信息")
                    : tr("该机型V1.8/3.3检测点无需飞线"));
        }
        return;
    }
    const QString designator = m_points[point].next();
    if (DrawingInfo *info = drawing(); info && info->view)
        info->view->locatePads({designator});
}

void FunAreaChipDetectPage::on_SDABtn_clicked()
{
    stepPoint(Sda);
}

void FunAreaChipDetectPage::on_SCLBtn_clicked()
{
    stepPoint(Scl);
}

void FunAreaChipDetectPage::on__1_8VBtn_clicked()
{
    stepPoint(V18);
}

void FunAreaChipDetectPage::on_refreshBtn_clicked()
{
    m_port->refresh();
}

void FunAreaChipDetectPage::on_connectBtn_clicked()
{
    m_port->toggle();
}

void FunAreaChipDetectPage::on_installDriverBtn_clicked()
{
    startDriverInstaller();
}

void FunAreaChipDetectPage::on_helpBtn_clicked()
{ }

void FunAreaChipDetectPage::handleSerialConnect(int connState, const QString &msg)
{
    qDebug() << msg;
    if (connState != 0)
        m_exchange->linkLost();
}

void FunAreaChipDetectPage::handleSerialData(const QByteArray &data)
{
    m_exchange->handle(data);
}

void FunAreaChipDetectPage::on_readChipBtn_clicked()
{
    if (m_port->connectedOrWarn())
        m_exchange->startRead();
}

void FunAreaChipDetectPage::on_writeChipBtn_clicked()
{
    if (!m_port->connectedOrWarn())
        return;
    if (!m_exchange->hasImage()) {
        MsgBox::warning(tr("暂无写入的数据"));
        return;
    }
    m_exchange->startWrite();
}

void FunAreaChipDetectPage::on_openFileBtn_clicked()
{
    const QString path
        = QFileDialog::getOpenFileName(this, QString(), QString(), tr("二进制文件(*.bin);;所有文件(*.*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.size() != BasebandChipExchange::ImageSize) {
        MsgBox::warning(tr("文件格式有误"));
        return;
    }
    m_exchange->setImage(bytes);
    m_model->setBytes(bytes);
}

void FunAreaChipDetectPage::on_saveFileBtn_clicked()
{
    if (!m_exchange->hasImage())
        return;
    const QByteArray image = m_exchange->image();
    const QString path
        = QFileDialog::getSaveFileName(this, tr("保存"), QString(), tr("二进制文件(*.bin);;所有文件(*.*)"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit())
        MsgBox::warning(tr("文件创建失败"));
}
