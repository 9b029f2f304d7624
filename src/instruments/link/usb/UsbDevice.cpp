/*
 * Finds and opens USB boxes through a replaceable bus. Both static functions of UsbDevice ask
 * currentBus, which creates the system's bus on first use, and setBus swaps it for the calls that
 * follow.
 */
#include "instruments/link/usb/UsbDevice.h"

#include <QMutex>

namespace {

constexpr quint16 VendorId = 0x0483;
constexpr quint16 ProductId = 0x5742;

class SystemBus final : public UsbBus
{
public:
    QList<UsbDeviceInfo> devices() override
    {
        QList<UsbDeviceInfo> found;
        for (const Platform::Usb::Device &device : Platform::Usb::list(VendorId, ProductId))
            found.append({device.manufacturer, device.serialNumber, device.product, device.location});
        return found;
    }
    std::unique_ptr<Platform::Usb::BulkChannel> open(const UsbDeviceInfo &device) override
    {
        return Platform::Usb::open(device.location);
    }
};

QMutex g_busMutex;
std::shared_ptr<UsbBus> g_bus;

std::shared_ptr<UsbBus> currentBus()
{
    QMutexLocker lock(&g_busMutex);
    if (!g_bus)
        g_bus = std::make_shared<SystemBus>();
    // Returns a shared pointer by value, so a bus replaced by setBus on another thread lives on
    // until the call using it has ended.
    return g_bus;
}

} // namespace

QList<UsbDeviceInfo> UsbDevice::findDevices()
{
    QList<UsbDeviceInfo> boxes;
    for (const UsbDeviceInfo &device : currentBus()->devices()) {
        // The ids only narrow the search; the manufacturer text must match exactly, including
        // case.
        if (device.manufacturer == QLatin1String("KOLV"))
            boxes.append(device);
    }
    return boxes;
}

std::unique_ptr<Platform::Usb::BulkChannel> UsbDevice::open(const UsbDeviceInfo &device)
{
    return currentBus()->open(device);
}

void UsbDevice::setBus(std::shared_ptr<UsbBus> bus)
{
    QMutexLocker lock(&g_busMutex);
    g_bus = std::move(bus);
}
