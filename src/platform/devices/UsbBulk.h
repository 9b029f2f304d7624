#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The USB instruments reached through the system's USB library: listing devices of one vendor and
// product with their strings, and bulk transfers on the first interface's bulk endpoints.
namespace Platform::Usb {

struct Device
{
    QString manufacturer;
    QString serialNumber;
    QString product;
    QString location; // bus and device, what open() takes
};

QList<Device> list(quint16 vendorId, quint16 productId);

class BulkChannel
{
public:
    virtual ~BulkChannel() = default;
    // False when the device is gone or refuses the transfer.
    virtual bool write(const QByteArray &bytes, int timeoutMs) = 0;
    // Empty on a time-out; nullopt when the device is gone.
    virtual std::optional<QByteArray> read(int maxBytes, int timeoutMs) = 0;
};

// Claims the first interface of the device and finds its bulk endpoints in the descriptor; null when the
// device is not there, cannot be claimed or has no bulk endpoint in each direction.
std::unique_ptr<BulkChannel> open(const QString &location);

} // namespace Platform::Usb
