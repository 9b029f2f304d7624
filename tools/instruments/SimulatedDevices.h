#pragma once

#include "instruments/link/usb/UsbDevice.h"
#include "instruments/link/uvc/UvcDevice.h"

#include <QMutex>
#include <QStringList>

#include <functional>

// A USB box behind the link's USB interface. Commands arrive in length-prefixed blocks; the box answers
// each with what its responder says, one block per reply. Used from the link's thread and the test's at
// once, so everything is under one lock.
class SimulatedUsbBox
{
public:
    using Responder = std::function<QList<QByteArray>(const QByteArray &command)>;

    explicit SimulatedUsbBox(UsbDeviceInfo info, Responder responder = {});

    UsbDeviceInfo info() const { return m_info; }
    QList<QByteArray> commands() const;
    // A block as the box would send it: the length and the bytes, or any 512 bytes at all.
    void pushBlock(const QByteArray &block);
    void pushReply(const QByteArray &text);
    void unplug();
    bool gone() const;
    int openChannels() const;

    // The channel's side.
    void take(const QByteArray &block);
    std::optional<QByteArray> nextBlock();
    void channelOpened(int delta);

    // Answers the greeting, the identity and the address scan as a bus box does.
    static QList<QByteArray> busBoxReplies(const QByteArray &command);

private:
    mutable QMutex m_mutex;
    UsbDeviceInfo m_info;
    Responder m_responder;
    QList<QByteArray> m_commands;
    QList<QByteArray> m_blocks;
    bool m_gone = false;
    int m_channels = 0;
};

class SimulatedUsbBus : public UsbBus
{
public:
    void add(std::shared_ptr<SimulatedUsbBox> box);
    QList<UsbDeviceInfo> devices() override;
    std::unique_ptr<Platform::Usb::BulkChannel> open(const UsbDeviceInfo &device) override;

private:
    QMutex m_mutex;
    QList<std::shared_ptr<SimulatedUsbBox>> m_boxes;
};

// A meter read through a camera's extension unit.
class SimulatedCameraMeter
{
public:
    explicit SimulatedCameraMeter(QString friendlyName) : m_name(std::move(friendlyName)) { }

    QString name() const { return m_name; }
    void setValue(const QString &value);
    void unplug();
    int gear() const;
    bool buzzer() const;

    // The meter's side.
    bool setGearFromLink(int gear);
    bool setBuzzerFromLink(bool on);
    std::optional<QString> reading() const;

private:
    mutable QMutex m_mutex;
    QString m_name;
    QString m_value = QStringLiteral("0.000");
    int m_gear = 0;
    bool m_buzzer = true;
    bool m_gone = false;
};

// Cameras: the simulated meters, and cameras that are no meter (listed, never opened).
class SimulatedCameras : public UvcBackend
{
public:
    void add(std::shared_ptr<SimulatedCameraMeter> meter);
    void addPlainCamera(const QString &friendlyName);
    QList<UvcDeviceInfo> devices() override;
    std::unique_ptr<UvcMeter> open(const UvcDeviceInfo &device) override;

private:
    QMutex m_mutex;
    QList<std::shared_ptr<SimulatedCameraMeter>> m_meters;
    QStringList m_plain;
};
