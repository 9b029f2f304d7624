/*
 * Lists video inputs and opens camera meters through a replaceable backend. The system backend is
 * created on first use and after setBackend was given null; it lists cameras but opens none.
 */
#include "instruments/link/uvc/UvcDevice.h"

#include "platform/devices/VideoInputs.h"

#include <QMutex>

namespace {

class SystemCameras final : public UvcBackend
{
public:
    QList<UvcDeviceInfo> devices() override
    {
        QList<UvcDeviceInfo> found;
        for (const Platform::Video::Input &input : Platform::Video::list())
            found.append({input.friendlyName, input.path});
        return found;
    }
    // Nothing is sent to a camera whose controls are not known.
    std::unique_ptr<UvcMeter> open(const UvcDeviceInfo &) override { return nullptr; }
};

QMutex g_backendMutex;
std::shared_ptr<UvcBackend> g_backend;

std::shared_ptr<UvcBackend> backend()
{
    QMutexLocker lock(&g_backendMutex);
    if (!g_backend)
        g_backend = std::make_shared<SystemCameras>();
    return g_backend;
}

} // namespace

QList<UvcDeviceInfo> UvcDevice::listDevices()
{
    return backend()->devices();
}

std::unique_ptr<UvcMeter> UvcDevice::open(const QString &friendlyName)
{
    // One backend is held for both the search and the opening, so a setBackend in between cannot
    // hand a device of one backend to another.
    const std::shared_ptr<UvcBackend> cameras = backend();
    for (const UvcDeviceInfo &device : cameras->devices()) {
        // With two devices of the same name, the first listed is opened.
        if (device.friendlyName == friendlyName)
            return cameras->open(device);
    }
    return nullptr;
}

void UvcDevice::setBackend(std::shared_ptr<UvcBackend> backend)
{
    QMutexLocker lock(&g_backendMutex);
    g_backend = std::move(backend);
}
