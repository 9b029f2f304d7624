#include "platform/devices/UsbBulk.h"

#include <QMutex>

#include <usb.h>

namespace Platform::Usb {

namespace {

// The library keeps one list of buses and devices for the process and is not safe between threads.
QMutex g_libraryMutex;

void refresh()
{
    static bool initialised = false;
    if (!initialised) {
        usb_init();
        initialised = true;
    }
    usb_find_busses();
    usb_find_devices();
}

QString locationOf(const usb_bus *bus, const struct usb_device *device)
{
    return QString::fromLocal8Bit(bus->dirname) + QLatin1Char('/') + QString::fromLocal8Bit(device->filename);
}

QString stringOf(usb_dev_handle *handle, int index)
{
    if (index == 0)
        return {};
    char text[256] = {};
    const int length = usb_get_string_simple(handle, index, text, sizeof text - 1);
    return length > 0 ? QString::fromLatin1(text, length) : QString();
}

struct usb_device *find(const QString &location)
{
    for (usb_bus *bus = usb_get_busses(); bus; bus = bus->next) {
        for (struct usb_device *device = bus->devices; device; device = device->next) {
            if (locationOf(bus, device) == location)
                return device;
        }
    }
    return nullptr;
}

class LibUsbChannel final : public BulkChannel
{
public:
    LibUsbChannel(usb_dev_handle *handle, int interface, int in, int out)
        : m_handle(handle), m_interface(interface), m_in(in), m_out(out)
    { }
    ~LibUsbChannel() override
    {
        QMutexLocker lock(&g_libraryMutex);
        usb_release_interface(m_handle, m_interface);
        usb_close(m_handle);
    }

    bool write(const QByteArray &bytes, int timeoutMs) override
    {
        QByteArray copy = bytes;
        return usb_bulk_write(m_handle, m_out, copy.data(), int(copy.size()), timeoutMs) == copy.size();
    }

    std::optional<QByteArray> read(int maxBytes, int timeoutMs) override
    {
        QByteArray buffer(maxBytes, '\0');
        const int count = usb_bulk_read(m_handle, m_in, buffer.data(), maxBytes, timeoutMs);
        if (count == -ETIMEDOUT)
            return QByteArray();
        if (count < 0)
            return std::nullopt;
        buffer.truncate(count);
        return buffer;
    }

private:
    usb_dev_handle *m_handle;
    int m_interface;
    int m_in;
    int m_out;
};

} // namespace

QList<Device> list(quint16 vendorId, quint16 productId)
{
    QMutexLocker lock(&g_libraryMutex);
    refresh();
    QList<Device> devices;
    for (usb_bus *bus = usb_get_busses(); bus; bus = bus->next) {
        for (struct usb_device *device = bus->devices; device; device = device->next) {
            if (device->descriptor.idVendor != vendorId || device->descriptor.idProduct != productId)
                continue;
            usb_dev_handle *handle = usb_open(device);
            if (!handle)
                continue;
            devices.append(
                {stringOf(handle, device->descriptor.iManufacturer), stringOf(handle, device->descriptor.iSerialNumber),
                    stringOf(handle, device->descriptor.iProduct), locationOf(bus, device)});
            usb_close(handle);
        }
    }
    return devices;
}

std::unique_ptr<BulkChannel> open(const QString &location)
{
    QMutexLocker lock(&g_libraryMutex);
    refresh();
    struct usb_device *device = find(location);
    if (!device || !device->config || device->config[0].bNumInterfaces < 1)
        return nullptr;
    const usb_interface_descriptor &interface = device->config[0].interface[0].altsetting[0];
    int in = -1, out = -1;
    for (int i = 0; i < interface.bNumEndpoints; ++i) {
        const usb_endpoint_descriptor &endpoint = interface.endpoint[i];
        if ((endpoint.bmAttributes & USB_ENDPOINT_TYPE_MASK) != USB_ENDPOINT_TYPE_BULK)
            continue;
        int &slot = (endpoint.bEndpointAddress & USB_ENDPOINT_DIR_MASK) ? in : out;
        if (slot < 0)
            slot = endpoint.bEndpointAddress;
    }
    if (in < 0 || out < 0)
        return nullptr;
    usb_dev_handle *handle = usb_open(device);
    if (!handle)
        return nullptr;
    usb_set_configuration(handle, device->config[0].bConfigurationValue);
    if (usb_claim_interface(handle, interface.bInterfaceNumber) < 0) {
        usb_close(handle);
        return nullptr;
    }
    return std::make_unique<LibUsbChannel>(handle, interface.bInterfaceNumber, in, out);
}

} // namespace Platform::Usb
