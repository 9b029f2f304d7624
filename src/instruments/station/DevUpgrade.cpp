#include "instruments/station/DevUpgrade.h"

#include "core/Edition.h"
#include "core/Preferences.h"
#include "instruments/link/TransmitSignals.h"
#include "instruments/livepages/BRISKELSpecHeatingPage1.h"
#include "instruments/livepages/TARVOSKSpecPages.h"
#include "instruments/livepages/WindowHelpers.h"
#include "instruments/station/DeviceManager.h"
#include "server/instrument/DownFileDlg.h"
#include "server/instrument/FileUpdateMgr.h"
#include "widgets/Theme.h"
#include "widgets/animated/ORVDpiAwareness.h"
#include "widgets/animated/SwitchButton.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Kind : int { Details = 5 };

QSize scaledSize(QSize size)
{
    return {scaled(size.width()), scaled(size.height())};
}

} // namespace

QColor stationGround()
{
    return g_darkTheme ? QColor(0x1b, 0x1d, 0x23) : QColor(0xf4, 0xf6, 0xf9);
}

QColor stationSelectionBlue()
{
    // With room for the lighter edges of small white text.
    return readableInk(QColor(0x15, 0x93, 0xb5), Qt::white, 5.3);
}

DevUpgrade::DevUpgrade(const Device &device, QWidget *parent)
    : QWidget(parent), m_options(device.options), m_displayName(device.model), m_handler(device.handler)
{
    setObjectName(QStringLiteral("devUpgrade"));
    auto *title = new QLabel(m_displayName, this);
    title->setObjectName(QStringLiteral("stationName"));
    title->setStyleSheet(QStringLiteral("font-size:22px;font-weight:bold;color:%1;").arg(accentInk("#3df3f7")));

    auto *facts = new QFormLayout;
    facts->setLabelAlignment(Qt::AlignRight);
    facts->setHorizontalSpacing(16);
    facts->setVerticalSpacing(10);
    const std::pair<const char *, QString> rows[] = {
        {QT_TR_NOOP("型号："), device.model},
        {QT_TR_NOOP("串口："), device.portName},
        {QT_TR_NOOP("序列号："), device.serialNumber},
    };
    for (const auto &[caption, value] : rows) {
        auto *shown = new QLabel(value, this);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        facts->addRow(tr(caption), shown);
    }

    auto *mirrorRow = new QHBoxLayout;
    auto *mirrorCaption = new QLabel(tr("屏幕镜像"), this);
    m_switch = new SwitchButton(this);
    m_switch->setObjectName(QStringLiteral("mirrorSwitch"));
    m_switch->setFixedSize(72, 28);
    m_switch->setChecked(false);
    mirrorRow->addWidget(mirrorCaption);
    mirrorRow->addSpacing(12);
    mirrorRow->addWidget(m_switch);
    mirrorRow->addStretch();
    auto *mirrorHint = new QLabel(tr("打开后，设备的屏幕会同步显示在电脑上的窗口中。"), this);
    mirrorHint->setObjectName(QStringLiteral("mirrorHint"));
    mirrorHint->setStyleSheet(
        QStringLiteral("color:%1;font-size:13px;").arg(readableInk(QColor(0x8a, 0x96, 0xa3), stationGround()).name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addLayout(facts);
    layout->addSpacing(10);
    layout->addLayout(mirrorRow);
    layout->addWidget(mirrorHint);
    layout->addSpacing(10);
    layout->addWidget(buildFirmwarePart(), 1);

    connect(m_switch, &QPushButton::clicked, this, &DevUpgrade::Deal_show_device_window_mode);
    createLivePage(device.model);
    if (!configurationName().isEmpty())
        HttpClientModule::instance()->post({FirmwareVersions, {configurationName(), m_options.USB_Name}, this});
}

QWidget *DevUpgrade::buildFirmwarePart()
{
    auto *part = new QWidget(this);
    auto *layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *caption = new QLabel(tr("固件版本"), part);
    m_versions = new QTableWidget(0, 4, part);
    m_versions->setObjectName(QStringLiteral("firmwareTable"));
    m_versions->setHorizontalHeaderLabels({tr("版本"), tr("更新时间"), tr("说明"), tr("状态")});
    m_versions->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_versions->setSelectionMode(QAbstractItemView::SingleSelection);
    m_versions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_versions->verticalHeader()->hide();
    m_versions->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_versions->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_download = new QPushButton(tr("下载固件"), part);
    m_download->setObjectName(QStringLiteral("downloadFirmwareButton"));
    m_download->setEnabled(false);
    // The theme's surfaces, as the station list has them.
    const QString surface = g_darkTheme ? QStringLiteral("#23262d") : QStringLiteral("#ffffff");
    const QString edge = g_darkTheme ? QStringLiteral("#2c7fa6") : QStringLiteral("#c9d2dc");
    const QString text = g_darkTheme ? QStringLiteral("#e4ebf2") : QStringLiteral("#1f2329");
    const QString selection = stationSelectionBlue().name();
    m_versions->setStyleSheet(
        QStringLiteral("QTableWidget{background:%1;border:1px solid %2;color:%3;gridline-color:%2;font-size:14px;}"
                       "QHeaderView::section{background:%1;color:%3;border:none;border-bottom:1px solid %2;"
                       "padding:4px 8px;}QTableWidget::item:selected{background:%4;color:#ffffff;}")
            .arg(surface, edge, text, selection));
    // Disabled, the button stands on the surface within its edge, in a grey that reads there.
    m_download->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;color:#ffffff;border:1px solid %1;"
                       "border-radius:4px;padding:6px 16px;font-size:14px;}"
                       "QPushButton:disabled{background:%2;border-color:%3;color:%4;}")
            .arg(selection, surface, edge, readableInk(QColor(0x8a, 0x96, 0xa3), QColor(surface)).name()));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_download);
    layout->addWidget(caption);
    layout->addWidget(m_versions, 1);
    layout->addLayout(buttons);

    m_downloadDialog = new DownFileDlg(tr("正在下载升级的固件"), 0, this);
    m_downloadDialog->setModal(true);
    m_downloadDialog->hide();
    // Every download reports through the hub: the dialog takes only those of its own page.
    connect(TransmitSignals::instance(), &TransmitSignals::updateprogressBar, this,
        [this](qlonglong received, qlonglong total) {
            if (m_downloading)
                emit updateprogressBar(received, total);
        });
    connect(TransmitSignals::instance(), &TransmitSignals::down_completed, this, [this](int status, int code) {
        if (m_downloading)
            emit down_completed(status, code);
    });
    connect(this, &DevUpgrade::updateprogressBar, m_downloadDialog, &DownFileDlg::Deal_updateProgressbar);
    connect(this, &DevUpgrade::down_completed, m_downloadDialog, &DownFileDlg::Deal_downCompleted);
    connect(m_versions, &QTableWidget::itemSelectionChanged, this, &DevUpgrade::chosenRowChanged);
    connect(m_download, &QPushButton::clicked, this, &DevUpgrade::downloadChosenFirmware);
    return part;
}

QString DevUpgrade::configurationName() const
{
    const qsizetype cut = m_options.Ver_Name.lastIndexOf(u'_');
    return cut < 0 ? QString() : m_options.Ver_Name.mid(cut + 1);
}

QString DevUpgrade::firmwareName(const QString &version) const
{
    if (m_options.Bin_Name.size() <= 4)
        return {};
    return QStringLiteral("%1_%2.bin").arg(m_options.Bin_Name.chopped(4), version);
}

QString DevUpgrade::firmwarePath(const QString &version) const
{
    const QString name = firmwareName(version);
    return name.isEmpty() ? QString() : QDir(dataDirPath()).filePath(QStringLiteral("firmware/") + name);
}

void DevUpgrade::handleHttpResponse(HttpRespResult result)
{
    if (result.type != FirmwareVersions)
        return;
    const std::shared_ptr<const ConfigFileInfo> info = FileUpdateMgr::instance()->getFileInfo(configurationName());
    m_versions->setRowCount(0);
    if (!info)
        return;
    for (const ConfigFileVersion &entry : info->versions) {
        const int row = m_versions->rowCount();
        m_versions->insertRow(row);
        m_versions->setItem(row, 0, new QTableWidgetItem(entry.version));
        m_versions->setItem(row, 1, new QTableWidgetItem(entry.updateTime));
        auto *description = new QTableWidgetItem(CKolFunction::pickByLanguage(entry.descCn, entry.descEn));
        description->setToolTip(description->text());
        m_versions->setItem(row, 2, description);
        m_versions->setItem(row, 3, new QTableWidgetItem);
        showDownloaded(row);
    }
    chosenRowChanged();
}

void DevUpgrade::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    for (int row = 0; row < m_versions->rowCount(); ++row)
        showDownloaded(row);
    chosenRowChanged();
}

void DevUpgrade::showDownloaded(int row)
{
    const QString version = m_versions->item(row, 0)->text();
    QString url;
    const bool due = FileUpdateMgr::instance()->needUpdate(firmwareName(version), url, firmwarePath(version));
    m_versions->item(row, 3)->setText(due ? QString() : tr("已下载"));
}

void DevUpgrade::chosenRowChanged()
{
    const int row = m_versions->currentRow();
    const bool chosen
        = row >= 0 && m_versions->item(row, 3) && !firmwareName(m_versions->item(row, 0)->text()).isEmpty();
    m_download->setEnabled(chosen && m_versions->item(row, 3)->text().isEmpty());
}

void DevUpgrade::downloadChosenFirmware()
{
    const int row = m_versions->currentRow();
    if (row < 0 || m_downloading)
        return;
    const QString version = m_versions->item(row, 0)->text();
    const QString name = firmwareName(version);
    const QString path = firmwarePath(version);
    QString url;
    if (name.isEmpty() || !FileUpdateMgr::instance()->needUpdate(name, url, path)) {
        showDownloaded(row);
        chosenRowChanged();
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_downloadDialog->setDownloadInfo(url, name, path, 1);
    m_downloading = true;
    const QPointer<DevUpgrade> alive(this);
    const int accepted = m_downloadDialog->exec();
    if (!alive)
        return;
    m_downloading = false;
    if (accepted == 1)
        FileUpdateMgr::instance()->markUpdated(name);
    showDownloaded(row);
    chosenRowChanged();
}

DevUpgrade::~DevUpgrade()
{
    delete m_page;
}

void DevUpgrade::createLivePage(const QString &model)
{
    const bool hotAir = model.contains(QLatin1String("VELMOT")) || model.contains(QLatin1String("CARDUN"))
        || model.contains(QLatin1String("BRISKEL"));
    const bool supply = model.contains(QLatin1String("TARVOSK"));
    if (!m_handler || (!hotAir && !supply))
        return;
    if (hotAir) {
        auto *page = new BRISKELSpecHeatingPage1;
        page->setMinimumSize(scaledSize(HotAirPageSize));
        page->resize(scaledSize(HotAirPageSize));
        connect(m_handler, &UartHandler::sg_transfer_BRISKEL_heat_data, page,
            &BRISKELSpecHeatingPage1::Deal_transfer_BRISKEL_heat_data);
        connect(m_handler, &UartHandler::sg_transfer_BRISKEL_heat_data, this,
            [this](int kind, const ST_BRISKEL_TRANSFER_DATA &) { onRecord(kind); });
        m_page = page;
    } else {
        auto *page = new TARVOSKSpecPages;
        page->setMinimumSize(scaledSize(SupplyPageSize));
        page->resize(scaledSize(SupplyPageSize));
        connect(m_handler, &UartHandler::sg_transfer_TARVOSK_heat_data, page,
            &TARVOSKSpecPages::Deal_transfer_TARVOSK_heat_data);
        connect(m_handler, &UartHandler::sg_transfer_TARVOSK_heat_data, this,
            [this](int kind, const ST_TARVOSK_TRANSFER_DATA &) { onRecord(kind); });
        m_page = page;
    }
    connect(
        m_page, &TransferPageSlotDialog::sg_show_device_window_mode, this, &DevUpgrade::Deal_show_device_window_mode);
    connect(m_page, &TransferPageSlotDialog::sg_uart_json_cmd, m_handler, &UartHandler::Deal_uart_json_cmd);
    m_page->setDeviceName(m_displayName);
    if (auto *page = qobject_cast<BRISKELSpecHeatingPage1 *>(m_page))
        page->setFanRangeByModel(m_displayName);
}

void DevUpgrade::Deal_show_device_window_mode()
{
    m_mirror = !m_mirror;
    // The switch acts on clicks only: setting its state moves its knob without flipping the mode again.
    m_switch->setChecked(m_mirror);
    if (!m_handler)
        return;
    if (!m_mirror) {
        if (m_page)
            m_page->hide();
        QMetaObject::invokeMethod(m_handler, &UartHandler::sendMirrorStop);
    } else if (m_page) {
        QMetaObject::invokeMethod(m_handler, &UartHandler::sendMirrorStart);
    }
}

void DevUpgrade::onRecord(int kind)
{
    if (kind != Details || !m_mirror || !m_page || !m_page->isHidden())
        return;
    emit TransmitSignals::instance()->sg_transpage_dialog_show();
    centerWidgetOnScreen(m_page, window());
    // A page that was minimised when the mirror ended would come back minimised, out of sight, with the switch on.
    m_page->setWindowState(m_page->windowState() & ~Qt::WindowMinimized);
    m_page->show();
}
