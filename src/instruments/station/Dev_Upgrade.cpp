#include "instruments/station/Dev_Upgrade.h"

#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "core/config/DeviceConfig.h"
#include "core/config/ServerAddress.h"
#include "core/config/UserConfig.h"
#include "instruments/station/DevUpgrade.h"
#include "instruments/station/DeviceManager.h"
#include "widgets/Theme.h"

#include <QColor>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>

namespace {

// What a station's entry keeps beside its system location: its model and what tells it from another of the model.
constexpr int ModelRole = Qt::UserRole + 1;
constexpr int SerialRole = Qt::UserRole + 2;

struct ServerChoice
{
    const char *name;
    const Deployment::Setting *proxy; // null: direct
    quint16 port;
};

// The ways of reaching the instrument service, in their first order; an installation without a proxy
// reaches the service directly through that choice too.
const ServerChoice ServerChoices[] = {
    {"server_hk", nullptr, 443},
    {"server_iri", &Deployment::Proxies::Second, 1080},
    {"server_usa", &Deployment::Proxies::Address, 8080},
    {"server_china", &Deployment::Proxies::First, 1080},
};

void buildServerTable()
{
    QList<ST_SERVER_ADDR_INFO> table;
    for (const ServerChoice &choice : ServerChoices) {
        ST_SERVER_ADDR_INFO server;
        server.name = QLatin1String(choice.name);
        server.port = choice.port;
        if (choice.proxy) {
            const Deployment::ProxyAddress proxy = Deployment::proxy(*choice.proxy);
            server.host = proxy.host;
            if (proxy.port)
                server.port = proxy.port;
        }
        server.direct = server.host.isEmpty() ? 1 : 0;
        table.append(server);
    }
    QMutexLocker lock(&g_serverAddrMutex);
    g_serverAddrList = table;
}

QWidget *hintPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *hint = new QLabel(Dev_Upgrade::tr("未检测到设备\n请用USB数据线将热风台或电源连接到电脑"), page);
    hint->setObjectName(QStringLiteral("noStationHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(
        QStringLiteral("color:%1;font-size:18px;").arg(readableInk(QColor(0x9a, 0xa5, 0xb1), stationGround()).name()));
    layout->addStretch();
    layout->addWidget(hint);
    layout->addStretch();
    return page;
}

} // namespace

Dev_Upgrade::Dev_Upgrade(QWidget *parent) : QWidget(parent)
{
    buildServerTable();
    const QDir data(dataDirPath());
    for (const char *folder : {"temporary", "userData"}) {
        if (!data.exists(QLatin1String(folder)))
            data.mkdir(QLatin1String(folder));
    }
    // The store reads "./user.xml" at once; the program keeps it to the end.
    if (!g_userConfigStore)
        g_userConfigStore = new UserConfigStore(new XmlConfigure);
    QTimer::singleShot(OptionRequestDelayMs, this, [this] {
        HttpClientModule::instance()->post({CheckConfiguration, {QString()}, this});
    });

    setObjectName(QStringLiteral("devUpgradeWindow"));
    setAttribute(Qt::WA_StyledBackground);
    // The theme's surfaces: dark greys in the dark theme, light ones in the light theme; the selection blue.
    const QString text = g_darkTheme ? QStringLiteral("#e4ebf2") : QStringLiteral("#1f2329");
    setStyleSheet(QStringLiteral("#devUpgradeWindow{background:%1;} QLabel{color:%2;font-size:15px;}")
                      .arg(stationGround().name(), text));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("stationList"));
    m_list->setFixedWidth(220);
    m_list->setStyleSheet(QStringLiteral("QListWidget{background:%1;border:1px solid %2;border-radius:6px;color:%3;"
                                         "font-size:15px;}QListWidget::item{padding-left:10px;}"
                                         "QListWidget::item:selected{background:%4;color:#ffffff;}")
                              .arg(g_darkTheme ? QStringLiteral("#23262d") : QStringLiteral("#ffffff"),
                                  g_darkTheme ? QStringLiteral("#2c7fa6") : QStringLiteral("#c9d2dc"), text,
                                  stationSelectionBlue().name()));
    m_pages = new QStackedWidget(this);
    m_hint = hintPage(m_pages);
    m_pages->addWidget(m_hint);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(m_list);
    layout->addWidget(m_pages, 1);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (QListWidgetItem *item = m_list->item(row))
            m_pages->setCurrentWidget(m_stations.value(item->data(Qt::UserRole).toString(), nullptr));
    });
    DeviceManager *registry = DeviceManager::instance();
    connect(registry, &DeviceManager::deviceInserted, this, &Dev_Upgrade::addStation);
    connect(registry, &DeviceManager::deviceRemoved, this, &Dev_Upgrade::removeStation);
    for (const Device *device : registry->devices())
        addStation(device);
}

Dev_Upgrade::~Dev_Upgrade() = default;

void Dev_Upgrade::handleHttpResponse(HttpRespResult)
{ }

DevUpgrade *Dev_Upgrade::page(const QString &systemLocation) const
{
    return m_stations.value(systemLocation, nullptr);
}

bool Dev_Upgrade::showsHint() const
{
    return m_pages->currentWidget() == m_hint;
}

void Dev_Upgrade::addStation(const Device *device)
{
    auto *page = new DevUpgrade(*device, m_pages);
    m_pages->addWidget(page);
    m_stations.insert(device->systemLocation, page);
    auto *item = new QListWidgetItem(page->displayName(), m_list);
    item->setData(Qt::UserRole, device->systemLocation);
    item->setData(ModelRole, page->displayName());
    item->setData(SerialRole, device->serialNumber.isEmpty() ? device->portName : device->serialNumber);
    item->setToolTip(device->portName);
    nameEntries();
    m_list->setCurrentItem(item);
    m_pages->setCurrentWidget(page);
}

void Dev_Upgrade::removeStation(const Device *device)
{
    DevUpgrade *page = m_stations.take(device->systemLocation);
    if (!page)
        return;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toString() == device->systemLocation) {
            delete m_list->takeItem(row);
            break;
        }
    }
    delete page;
    nameEntries();
    if (m_list->count() == 0)
        m_pages->setCurrentWidget(m_hint);
}

void Dev_Upgrade::nameEntries()
{
    QHash<QString, int> perModel;
    for (int row = 0; row < m_list->count(); ++row)
        ++perModel[m_list->item(row)->data(ModelRole).toString()];
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        const QString model = item->data(ModelRole).toString();
        const bool twin = perModel.value(model) > 1;
        item->setText(twin ? model + QLatin1Char('\n') + item->data(SerialRole).toString() : model);
        item->setSizeHint(QSize(0, twin ? 60 : 40));
    }
}
