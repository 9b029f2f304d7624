#include "instruments/station/DeviceManager.h"

#include "core/config/UserConfig.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/RequestLock.h"
#include "instruments/link/WorkerThread.h"

#include <QCoreApplication>

namespace {

struct StationModel
{
    const char *word;
    UartHandler::Family family;
};

// The stations that the registry takes; every other instrument's port is left to the pages that serve it.
constexpr StationModel StationModels[] = {
    {"BRISKEL", UartHandler::HotAir},
    {"CARDUN", UartHandler::HotAir},
    {"VELMOT", UartHandler::HotAir},
    {"TARVOSK", UartHandler::Supply},
};

const StationModel *stationModel(const QString &serialNumber)
{
    for (const StationModel &model : StationModels) {
        if (serialNumber.contains(QLatin1String(model.word)))
            return &model;
    }
    return nullptr;
}

// The option record of the model whose name the serial number holds, the longest name winning.
std::optional<Device_info> optionsFor(const QString &serialNumber)
{
    QMutexLocker lock(&g_requestLock.mutex1);
    std::optional<Device_info> found;
    for (const Device_info &options : std::as_const(g_deviceInfoList)) {
        if (!options.USB_Name.isEmpty() && serialNumber.contains(options.USB_Name)
            && (!found || options.USB_Name.size() > found->USB_Name.size()))
            found = options;
    }
    return found;
}

} // namespace

struct DeviceManager::Entry
{
    Device device;
    std::unique_ptr<WorkerThread> thread;
};

DeviceManager::DeviceManager()
{
    m_checkTimer.setInterval(CheckIntervalMs);
    m_scanTimer.setInterval(ScanIntervalMs);
    connect(&m_checkTimer, &QTimer::timeout, this, &DeviceManager::Deal_timer_check_dev_config);
    connect(&m_scanTimer, &QTimer::timeout, this, &DeviceManager::Deal_timer_scan_ports);
    m_checkTimer.start();
    // The registry lives as long as the program; its handlers' threads end before the application object goes.
    qAddPostRoutine([] { DeviceManager::instance()->removeAll(); });
}

DeviceManager::~DeviceManager()
{
    removeAll();
}

void DeviceManager::removeAll()
{
    m_checkTimer.stop();
    m_scanTimer.stop();
    while (!m_entries.empty())
        remove(m_entries.begin());
}

QString DeviceManager::stationWord(const QString &serialNumber)
{
    const StationModel *model = stationModel(serialNumber);
    return model ? QLatin1String(model->word) : QString();
}

void DeviceManager::setSupplyStationsEnabled(bool enabled)
{
    m_suppliesEnabled = enabled;
}

QList<const Device *> DeviceManager::devices() const
{
    QList<const Device *> list;
    for (const auto &entry : m_entries)
        list.append(&entry->device);
    return list;
}

const Device *DeviceManager::device(const QString &systemLocation) const
{
    for (const auto &entry : m_entries) {
        if (entry->device.systemLocation == systemLocation)
            return &entry->device;
    }
    return nullptr;
}

void DeviceManager::Deal_timer_check_dev_config()
{
    bool filled;
    {
        QMutexLocker lock(&g_requestLock.mutex1);
        filled = !g_deviceInfoList.isEmpty();
    }
    if (!filled) {
        // The option list comes from the service at start; after a while the saved copy has to do.
        if (++m_checks < ChecksBeforeLoading)
            return;
        m_checks = 0;
        if (g_userConfigStore) {
            QMutexLocker lock(&g_requestLock.mutex1);
            g_userConfigStore->loadDeviceConfig();
        }
    }
    m_checkTimer.stop();
    m_scanTimer.start();
    Deal_timer_scan_ports();
}

void DeviceManager::Deal_timer_scan_ports()
{
    const QList<SerialPortInfo> ports = CKolSerialPort::GetPorts();
    QSet<QString> present;
    for (const SerialPortInfo &port : ports)
        present.insert(port.systemLocation);
    m_refused.intersect(present);

    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        const Device &device = (*entry)->device;
        if (!present.contains(device.systemLocation) || (device.supply && !m_suppliesEnabled)) {
            remove(entry);
            entry = m_entries.begin();
        } else {
            ++entry;
        }
    }
    for (const SerialPortInfo &port : ports) {
        const StationModel *model = stationModel(port.serialNumber);
        if (!model || device(port.systemLocation) || m_refused.contains(port.systemLocation))
            continue;
        if (model->family == UartHandler::Supply && !m_suppliesEnabled)
            continue;
        if (SerialPorts::OpenPorts::holds(port.systemLocation))
            continue; // another link of the program has it
        insert(port.serialNumber, port.portName, port.systemLocation);
    }
}

void DeviceManager::insert(const QString &serialNumber, const QString &portName, const QString &systemLocation)
{
    const StationModel *model = stationModel(serialNumber);
    auto entry = std::make_unique<Entry>();
    Device &device = entry->device;
    device.serialNumber = serialNumber;
    device.portName = portName;
    device.systemLocation = systemLocation;
    device.supply = model->family == UartHandler::Supply;
    if (const auto options = optionsFor(serialNumber)) {
        device.options = *options;
        device.model = options->USB_Name;
    } else {
        device.model = QLatin1String(model->word);
    }
    device.handler = new UartHandler(QStringLiteral("station %1").arg(portName), model->family);
    entry->thread = std::make_unique<WorkerThread>(QStringLiteral("UartHandler %1").arg(portName), device.handler);
    UartHandler *handler = device.handler;
    const bool opened = entry->thread->call([handler, serialNumber, systemLocation] {
        bool result = false;
        QObject context;
        QObject::connect(handler, &UartHandler::opened, &context, [&result](bool ok) { result = ok; });
        handler->start(serialNumber, systemLocation);
        return result;
    });
    if (!opened) {
        m_refused.insert(systemLocation);
        entry->thread->call([handler] { handler->stop(); });
        return;
    }
    m_entries.push_back(std::move(entry));
    emit deviceInserted(&m_entries.back()->device);
}

void DeviceManager::remove(std::vector<std::unique_ptr<Entry>>::iterator entry)
{
    std::unique_ptr<Entry> gone = std::move(*entry);
    m_entries.erase(entry);
    emit deviceRemoved(&gone->device);
    UartHandler *handler = gone->device.handler;
    gone->thread->call([handler] { handler->stop(); });
    // The thread ends here and deletes the handler on itself.
}
