#include "instruments/station/DevUpgrade.h"

#include "core/Preferences.h"
#include "instruments/link/TransmitSignals.h"
#include "instruments/livepages/BRISKELSpecHeatingPage1.h"
#include "instruments/livepages/TARVOSKSpecPages.h"
#include "instruments/livepages/WindowHelpers.h"
#include "instruments/station/DeviceManager.h"
#include "widgets/animated/ORVDpiAwareness.h"
#include "widgets/animated/SwitchButton.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

enum Kind : int { Details = 5 };

QSize scaledSize(QSize size)
{
    return {scaled(size.width()), scaled(size.height())};
}

} // namespace

DevUpgrade::DevUpgrade(const Device &device, QWidget *parent)
    : QWidget(parent), m_displayName(device.model), m_handler(device.handler)
{
    setObjectName(QStringLiteral("devUpgrade"));
    auto *title = new QLabel(m_displayName, this);
    title->setObjectName(QStringLiteral("stationName"));
    title->setStyleSheet(QStringLiteral("font-size:22px;font-weight:bold;color:%1;")
                             .arg(g_darkTheme ? QStringLiteral("#3df3f7") : QStringLiteral("#217bfd")));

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
    mirrorHint->setStyleSheet(QStringLiteral("color:#8a96a3;font-size:13px;"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addLayout(facts);
    layout->addSpacing(10);
    layout->addLayout(mirrorRow);
    layout->addWidget(mirrorHint);
    layout->addStretch();

    connect(m_switch, &QPushButton::clicked, this, &DevUpgrade::Deal_show_device_window_mode);
    createLivePage(device.model);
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
    centerWidgetOnScreen(m_page);
    m_page->show();
}
