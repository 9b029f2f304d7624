#include "pages/chiptest/FunAreaChargeDetectPage.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/Preferences.h"
#include "core/ReferenceTables.h"
#include "core/base/Log.h"
#include "core/network/ZebUpgradeFile.h"
#include "datafiles/DrawingInfo.h"
#include "pages/chiptest/ChargeChipExchange.h"
#include "pages/chiptest/ChipExchangeDialogs.h"
#include "pages/chiptest/FormParts.h"
#include "pages/chiptest/HexTableModel.h"
#include "pages/chiptest/PortBox.h"
#include "pages/common/ViewWidth.h"
#include "pages/common/WholeTexts.h"
#include "platform/AppFolder.h"
#include "server/rest/CKolServer.h"
#include "server/updates/CKolDlgUpdateFile.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/GeneralProgressDlg.h"
#include "widgets/dialogs/MsgBox.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

QMap<QString, ChargeTestPoints> g_chargeTestPointTable;

namespace {

QString firmwarePath()
{
    return QStringLiteral("%1/%2/KOLV_WESTRA.bin").arg(Platform::applicationFolder(), g_dataFolder);
}

QString libraryPath(const QString &name)
{
    return QStringLiteral("%1/%2/%3").arg(Platform::applicationFolder(), g_dataFolder, name);
}

} // namespace

const QStringList &FunAreaChargeDetectPage::iPadFiles()
{
    return CKolFunction::chargeChipFilesOfIPads();
}

const QStringList &FunAreaChargeDetectPage::macBookFiles()
{
    return CKolFunction::chargeChipFilesOfMacBooks();
}

void FunAreaChargeDetectPage::initTestPointTable()
{
    if (!g_chargeTestPointTable.isEmpty())
        return;
    // Only one model's points are known; the other models are listed without any.
    for (const char *key : {"iphxne15", "iphxne15Plus", "iphxne15Pro", "iphxne15Pro Max", "iphxne15Pro Max美版",
             "iphxne15Pro美版", "iphxne16", "iphxne16E", "iphxne16Plus", "iphxne16Pro", "iphxne16Pro Max", "iphxne17",
             "iphxne17Air", "iphxne17Pro", "iphxne17Pro Max"})
        g_chargeTestPointTable.insert(QString::fromUtf8(key), {});
    g_chargeTestPointTable[QStringLiteral("iphxne15Plus")] = {QStringLiteral("C9720.1"), QStringLiteral("TP12693.1"),
        QStringLiteral("TP12696.1"), QStringLiteral("TP12695.1"), QStringLiteral("TP12694.1")};
}

void FunAreaChargeDetectPage::closeMessageBoxes()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (QLatin1String(widget->metaObject()->className()) == QLatin1String("MsgBox")
            || widget->inherits("QMessageBox"))
            widget->close();
    }
}

FunAreaChargeDetectPage::FunAreaChargeDetectPage(QWidget *parent) : QWidget(parent)
{
    FunctionTrace trace(QStringLiteral("FunAreaChargeDetectPage::FunAreaChargeDetectPage"));
    buildForm();
    m_model = new HexTableModel(this);
    FormParts::setUpHexView(m_tableView, m_model);
    m_progress = new GeneralProgressDlg(this, tr("固件更新"));
    m_progress->hide();
    m_port = new PortBox(m_deviceBox, m_connectBtn,
        {{DeviceChoice::Source::Serial, QStringLiteral("KOLV_YORVENT"), QStringLiteral("YORVENT(%1)")},
            {DeviceChoice::Source::Serial, QStringLiteral("KOLV_WESTRA"), QStringLiteral("WESTRA(%1)")}},
        {tr("连接"), tr("断开"), tr("设备未连接"), tr("充电码片")}, this);
    connect(this, &FunAreaChargeDetectPage::openSerialPortSignal, m_port, &PortBox::openSerialPortSignal);
    connect(this, &FunAreaChargeDetectPage::closeSerialPortSignal, m_port, &PortBox::closeSerialPortSignal);
    connect(this, &FunAreaChargeDetectPage::writeSerialPortSignal, m_port, &PortBox::writeSerialPortSignal);
    m_port->createLink();
    connect(m_port, &PortBox::linkChanged, this, &FunAreaChargeDetectPage::handleSerialConnect);
    connect(m_port, &PortBox::received, this, &FunAreaChargeDetectPage::handleSerialData);
    connect(m_port, &PortBox::warning, this, [](const QString &text) { MsgBox::warning(text); });
    m_exchange = new ChargeChipExchange(firmwarePath(), this);
    wireExchange();
    initTestPointTable();
    QMetaObject::connectSlotsByName(this);
    WholeTexts::keepWholeIn(this);
    // The programmer is read from its box.
    WholeTexts::showEntriesWhole(m_deviceBox);
    m_familyBox->setCurrentIndex(-1);
    m_fileBox->setCurrentIndex(-1);
}

FunAreaChargeDetectPage::~FunAreaChargeDetectPage()
{
    FunctionTrace trace(QStringLiteral("FunAreaChargeDetectPage::~FunAreaChargeDetectPage"));
    delete m_progress;
    m_port->release();
}

void FunAreaChargeDetectPage::buildForm()
{
    setObjectName(QStringLiteral("chargePage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(527, 610);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("topWidget"));
    auto *rows = new QVBoxLayout(top);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);

    auto *first = new QWidget(top);
    first->setObjectName(QStringLiteral("widget"));
    auto *firstRow = new QHBoxLayout(first);
    QLabel *deviceLabel = FormParts::label(first, "detectDeviceLabel", tr("检测设备"));
    deviceLabel->setMinimumWidth(60);
    FormParts::justifyInChinese(deviceLabel);
    m_deviceBox = new GradBgComboBox(first);
    m_deviceBox->setObjectName(QStringLiteral("_deviceComboBox"));
    m_deviceBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_connectBtn = FormParts::button(first, "_connectBtn", tr("连接"));
    firstRow->addWidget(deviceLabel);
    firstRow->addWidget(m_deviceBox);
    firstRow->addWidget(FormParts::button(first, "_refreshBtn", tr("刷新")));
    firstRow->addWidget(m_connectBtn);
    firstRow->addWidget(FormParts::button(first, "_installDriverBtn", tr("安装驱动")));

    const QString groupStyle
        = QStringLiteral("QGroupBox{border: 1px solid %2;border-radius: 5px;margin-top: 15px;"
                         "background-color: transparent;}QGroupBox::title{subcontrol-origin: margin;"
                         "subcontrol-position: top left;left: 10px;top: 4px;padding: 0 5px;color: %1;"
                         "font-weight: bold}")
              .arg(g_darkTheme ? QStringLiteral("white") : QStringLiteral("black"), accentInk());
    auto *second = new QWidget(top);
    second->setObjectName(QStringLiteral("widget_2"));
    auto *secondRow = new QHBoxLayout(second);
    secondRow->setContentsMargins(9, 0, 9, 3);
    auto *spi = new QGroupBox(tr("iPhone/iPad充电码片读写(SPI协议)"), second);
    spi->setObjectName(QStringLiteral("SPIgroupBox"));
    spi->setStyleSheet(groupStyle);
    auto *grid = new QGridLayout(spi);
    const std::pair<const char *, QString> spiButtons[] = {{"_3V3Btn", QStringLiteral("3V3")},
        {"CLKBtn", QStringLiteral("CLK")}, {"CSBtn", QStringLiteral("CS")}, {"MOSIBtn", QStringLiteral("MOSI")},
        {"MISOBtn", QStringLiteral("MISO")}, {"_readChipBtn", tr("读取码片")}, {"_writeChipBtn", tr("写入码片")},
        {"_openFileBtn", tr("打开文件")}, {"_saveFileBtn", tr("保存文件")}, {"_helpBtn", tr("使用帮助")}};
    for (int i = 0; i < 10; ++i)
        grid->addWidget(FormParts::button(spi, spiButtons[i].first, spiButtons[i].second), i / 5, i % 5);
    secondRow->addWidget(spi);

    auto *third = new QWidget(top);
    third->setObjectName(QStringLiteral("widget_3"));
    auto *thirdRow = new QHBoxLayout(third);
    thirdRow->setContentsMargins(9, 0, 9, 3);
    auto *library = new QGroupBox(tr("iPad/MacBook充电码片写入"), third);
    library->setObjectName(QStringLiteral("iPadgroupBox"));
    library->setStyleSheet(groupStyle);
    auto *libraryRow = new QHBoxLayout(library);
    libraryRow->setContentsMargins(9, 9, 9, 9);
    m_familyBox = new GradBgComboBox(library);
    m_familyBox->setObjectName(QStringLiteral("deviceComboBox"));
    m_familyBox->setFixedHeight(23);
    m_familyBox->addItems({QStringLiteral("iPad"), QStringLiteral("MacBook")});
    m_fileBox = new GradBgComboBox(library);
    m_fileBox->setObjectName(QStringLiteral("fileComboBox"));
    m_fileBox->setFixedHeight(23);
    libraryRow->addWidget(m_familyBox, 1);
    libraryRow->addWidget(m_fileBox, 3);
    libraryRow->addWidget(FormParts::button(library, "writeIPadBtn", tr("写入充电码片")));
    thirdRow->addWidget(library);

    rows->addWidget(first);
    rows->addWidget(second);
    rows->addWidget(third);
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    outer->addWidget(top);
    outer->addWidget(m_tableView);
    // The buttons may make the page wider than the function area: the table keeps to its view.
    keepWithinView(m_tableView);
}

void FunAreaChargeDetectPage::wireExchange()
{
    showChipExchange(m_exchange, m_port, m_progress, this);
    connect(m_exchange, &ChargeChipExchange::imageRead, this, [this](const QByteArray &image) {
        takeImage(image);
        m_fileBox->setCurrentIndex(-1);
    });
    connect(m_exchange, &ChargeChipExchange::instrumentButton, this, [this](bool write) {
        closeMessageBoxes();
        QTimer::singleShot(100, this,
            write ? &FunAreaChargeDetectPage::on__writeChipBtn_clicked
                  : &FunAreaChargeDetectPage::on__readChipBtn_clicked);
    });
}

void FunAreaChargeDetectPage::setIndex(int drawingIndex)
{
    m_drawingIndex = drawingIndex;
    updateTestPoints();
}

void FunAreaChargeDetectPage::updateTestPoints()
{
    m_points = {};
    if (m_drawingIndex < 0 || size_t(m_drawingIndex) >= CKolFunction::nodeInfos.size())
        return;
    const QStringList parts = CKolFunction::nodeInfos[size_t(m_drawingIndex)].nameKey.split(u'_');
    if (parts.size() < 2)
        return;
    const auto found = g_chargeTestPointTable.constFind(parts[1]);
    if (found != g_chargeTestPointTable.cend())
        m_points = *found;
}

void FunAreaChargeDetectPage::locate(const QString &designator, const char *missing)
{
    if (designator.isEmpty()) {
        MsgBox::warning(tr(missing));
        return;
    }
    if (m_drawingIndex < 0 || size_t(m_drawingIndex) >= CKolFunction::nodeInfos.size())
        return;
    if (InteractiveView *view = CKolFunction::nodeInfos[size_t(m_drawingIndex)].view)
        view->locatePads({designator});
}

void FunAreaChargeDetectPage::on__3V3Btn_clicked()
{
    locate(m_points.v3v3, QT_TR_NOOP("当前数据中没有 3.3V 检测点信息"));
}

void FunAreaChargeDetectPage::on_CLKBtn_clicked()
{
    locate(m_points.clk, QT_TR_NOOP("当前数据中没有 CLK 检测点信息"));
}

void FunAreaChargeDetectPage::on_CSBtn_clicked()
{
    locate(m_points.cs, QT_TR_NOOP("当前数据中没有 CS 检测点信息"));
}

void FunAreaChargeDetectPage::on_MOSIBtn_clicked()
{
    locate(m_points.mosi, QT_TR_NOOP("当前数据中没有 MOSI 检测点信息"));
}

void FunAreaChargeDetectPage::on_MISOBtn_clicked()
{
    locate(m_points.miso, QT_TR_NOOP("当前数据中没有 MISO 检测点信息"));
}

void FunAreaChargeDetectPage::on__refreshBtn_clicked()
{
    m_port->refresh();
}

void FunAreaChargeDetectPage::on__connectBtn_clicked()
{
    m_port->toggle();
}

void FunAreaChargeDetectPage::on__installDriverBtn_clicked()
{ }

void FunAreaChargeDetectPage::on__helpBtn_clicked()
{ }

void FunAreaChargeDetectPage::handleSerialConnect(int code, const QString &message)
{
    qDebug() << message;
    if (code != 0)
        m_exchange->linkLost();
}

void FunAreaChargeDetectPage::handleSerialData(const QByteArray &chunk)
{
    m_exchange->handle(chunk);
}

void FunAreaChargeDetectPage::on__readChipBtn_clicked()
{
    if (m_port->connectedOrWarn())
        m_exchange->startRead();
}

void FunAreaChargeDetectPage::on__writeChipBtn_clicked()
{
    if (!m_port->connectedOrWarn())
        return;
    if (!m_hasImage) {
        MsgBox::warning(tr("暂无写入的数据"));
        return;
    }
    m_exchange->startWrite(m_model->bytes());
}

void FunAreaChargeDetectPage::on_writeIPadBtn_clicked()
{
    if (!m_port->connectedOrWarn())
        return;
    if (m_fileBox->currentIndex() < 0) {
        MsgBox::warning(tr("请选择写入文件"));
        return;
    }
    if (!m_hasImage) {
        MsgBox::warning(tr("暂无写入的数据"));
        return;
    }
    m_exchange->startWrite(m_model->bytes());
}

void FunAreaChargeDetectPage::takeImage(const QByteArray &bytes)
{
    m_model->setBytes(bytes);
    m_hasImage = true;
}

void FunAreaChargeDetectPage::on_deviceComboBox_currentIndexChanged(int index)
{
    m_fileBox->clear();
    if (index == 0)
        m_iPadList = iPadFiles();
    else if (index == 1)
        m_macBookList = macBookFiles();
    if (index != 0 && index != 1) {
        m_fileBox->setCurrentIndex(-1);
        return;
    }
    m_fileBox->addItems(index == 0 ? m_iPadList : m_macBookList);
    m_fileBox->setCurrentIndex(-1);
}

bool FunAreaChargeDetectPage::fetchLibraryFile(const QString &name, const QString &path)
{
    QPointer<FunAreaChargeDetectPage> self(this);
    // An answer without versions is asked again a few times, never without end.
    for (int attempt = 0; m_versions.isEmpty() && attempt < VersionListAttempts; ++attempt) {
        QStringList names = m_iPadList + m_macBookList;
        QStringList versions;
        CKolServer::getFileVersionList(names, versions);
        if (!self)
            return false;
        if (!versions.isEmpty()) {
            m_names = names;
            m_versions = versions;
        }
    }
    if (m_versions.isEmpty())
        return false;
    const qsizetype at = m_names.indexOf(name);
    ZebUpgradeFile file;
    file.fileName = name;
    file.folder = g_dataFolder;
    file.version = at >= 0 && at < m_versions.size() ? m_versions[at] : QString();
    const QList<ZebUpgradeFile> files {file};
    delete new CKolDlgUpdateFile(&files, QStringLiteral("true"), false, true, QString(), false);
    return self && QFile::exists(path);
}

void FunAreaChargeDetectPage::on_fileComboBox_activated(int index)
{
    if (index < 0 || m_fileBox->itemText(index).isEmpty())
        return;
    QPointer<FunAreaChargeDetectPage> self(this);
    const QString name = m_fileBox->itemText(index);
    const QString path = libraryPath(name);
    // A pick that gives no image leaves nothing chosen, so that no write takes the image it would replace.
    auto fail = [this, self](const QString &text) {
        if (self)
            m_fileBox->setCurrentIndex(-1);
        MsgBox::warning(text);
    };
    if (!QFile::exists(path) && !fetchLibraryFile(name, path)) {
        fail(tr("文件下载失败或已取消"));
        return;
    }
    if (!self)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(tr("文件打开失败"));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        fail(tr("文件格式有误或文件为空"));
        return;
    }
    takeImage(bytes);
}

void FunAreaChargeDetectPage::on__openFileBtn_clicked()
{
    const QString path
        = QFileDialog::getOpenFileName(this, QString(), QString(), tr("二进制文件(*.bin);;所有文件(*.*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox::warning(tr("文件打开失败"));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        MsgBox::warning(tr("文件格式有误或文件为空"));
        return;
    }
    takeImage(bytes);
    m_fileBox->setCurrentIndex(-1);
}

void FunAreaChargeDetectPage::on__saveFileBtn_clicked()
{
    if (!m_hasImage) {
        MsgBox::warning(tr("暂无需要保存的数据"));
        return;
    }
    const QByteArray image = m_model->bytes();
    const QString path
        = QFileDialog::getSaveFileName(this, tr("保存"), QString(), tr("二进制文件(*.bin);;所有文件(*.*)"));
    if (path.isEmpty())
        return;
    // The old file stays until the new one is whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit()) {
        MsgBox::warning(tr("文件创建失败"));
        return;
    }
    MsgBox::success(tr("文件保存成功"));
}
