#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// One video-input device; a camera meter is one of them.
struct UvcDeviceInfo
{
    QString friendlyName;
    QString path;
};

// An opened camera meter: the controls of its camera's extension unit.
class UvcMeter
{
public:
    virtual ~UvcMeter() = default;
    virtual bool setBuzzer(bool on) = 0;
    // 5 resistance, 1 voltage.
    virtual bool setGear(int gear) = 0;
    // The value the meter displays; nullopt when the meter has gone.
    virtual std::optional<QString> reading() = 0;
};

// Where camera meters are listed and opened: the system's cameras, or simulated meters behind the same
// interface.
class UvcBackend
{
public:
    virtual ~UvcBackend() = default;
    virtual QList<UvcDeviceInfo> devices() = 0;
    virtual std::unique_ptr<UvcMeter> open(const UvcDeviceInfo &device) = 0;
};

class UvcDevice
{
public:
    static QList<UvcDeviceInfo> listDevices();
    // Null when no device has that name or it cannot be opened as a meter. The extension-unit controls
    // of the maker's camera meters are not known here, so a real camera never opens as one.
    static std::unique_ptr<UvcMeter> open(const QString &friendlyName);

    // Replaces the system's cameras, for simulated meters; null brings them back.
    static void setBackend(std::shared_ptr<UvcBackend> backend);
};
