#pragma once

#include "platform/devices/UsbBulk.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

// One USB box of the maker as the search finds it.
struct UsbDeviceInfo
{
    QString manufacturer;
    QString serialNumber;
    QString product;
    QString location;
};
Q_DECLARE_METATYPE(UsbDeviceInfo)

// Where USB boxes are found and opened: the system's USB library, or simulated boxes behind the same
// interface.
class UsbBus
{
public:
    virtual ~UsbBus() = default;
    virtual QList<UsbDeviceInfo> devices() = 0;
    virtual std::unique_ptr<Platform::Usb::BulkChannel> open(const UsbDeviceInfo &device) = 0;
};

class UsbDevice
{
public:
    // Every box with vendor 0x0483, product 0x5742 and the manufacturer "KOLV".
    static QList<UsbDeviceInfo> findDevices();
    static std::unique_ptr<Platform::Usb::BulkChannel> open(const UsbDeviceInfo &device);

    // Replaces the system's USB library, for simulated boxes; null brings the library back.
    static void setBus(std::shared_ptr<UsbBus> bus);
};
