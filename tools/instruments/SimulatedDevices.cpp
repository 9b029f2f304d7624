/*
 * Plays USB boxes and camera meters in memory behind the bus and backend interfaces. The object
 * that open gives out shares its box or meter with whoever added it, so a change made on one side,
 * such as unplugging, is seen on the other. A command written to a box's channel is unpacked,
 * recorded and given to the responder, whose replies queue as blocks until the channel reads them.
 * Each box, meter, bus and camera list has its own mutex; the bus and the camera list hold theirs
 * while they ask a box or meter for its state.
 */
#include "SimulatedDevices.h"

#include <QtEndian>

namespace {

constexpr int BlockSize = 512;

class BoxChannel final : public Platform::Usb::BulkChannel
{
public:
    // Counts itself in here and out in the destructor, so openChannels() falls back to 0 only when
    // each channel given out has been destroyed.
    explicit BoxChannel(std::shared_ptr<SimulatedUsbBox> box) : m_box(std::move(box)) { m_box->channelOpened(1); }
    ~BoxChannel() override { m_box->channelOpened(-1); }

    bool write(const QByteArray &bytes, int) override
    {
        if (m_box->gone())
            return false;
        m_box->take(bytes);
        return true;
    }
    // Both arguments are ignored: the call returns at once, even with nothing queued.
    std::optional<QByteArray> read(int, int) override { return m_box->nextBlock(); }

private:
    std::shared_ptr<SimulatedUsbBox> m_box;
};

class CameraMeter final : public UvcMeter
{
public:
    explicit CameraMeter(std::shared_ptr<SimulatedCameraMeter> meter) : m_meter(std::move(meter)) { }
    bool setBuzzer(bool on) override { return m_meter->setBuzzerFromLink(on); }
    bool setGear(int gear) override { return m_meter->setGearFromLink(gear); }
    std::optional<QString> reading() override { return m_meter->reading(); }

private:
    std::shared_ptr<SimulatedCameraMeter> m_meter;
};

} // namespace

// An empty responder is replaced here, so take() can call m_responder without a check.
SimulatedUsbBox::SimulatedUsbBox(UsbDeviceInfo info, Responder responder)
    : m_info(std::move(info)), m_responder(responder ? std::move(responder) : Responder(&busBoxReplies))
{ }

QList<QByteArray> SimulatedUsbBox::busBoxReplies(const QByteArray &command)
{
    if (command == "KOL_identity\r\n")
        return {"KOL_User"};
    if (command == "KOL_Hello\r\n")
        return {"KOL_OK"};
    if (command.startsWith("{ADDR:"))
        return {"{RES:101000000000000}"};
    return {};
}

QList<QByteArray> SimulatedUsbBox::commands() const
{
    QMutexLocker lock(&m_mutex);
    return m_commands;
}

void SimulatedUsbBox::pushBlock(const QByteArray &block)
{
    QMutexLocker lock(&m_mutex);
    m_blocks.append(block);
}

void SimulatedUsbBox::pushReply(const QByteArray &text)
{
    // "KOL_OK" becomes 00 06, the six letters and zeros up to 512 bytes. The replace swaps equal
    // lengths, so a text of up to 510 bytes leaves the block's size as it was.
    QByteArray block(BlockSize, '\0');
    qToBigEndian<quint16>(quint16(text.size()), block.data());
    block.replace(2, text.size(), text);
    block.truncate(BlockSize);
    pushBlock(block);
}

void SimulatedUsbBox::unplug()
{
    QMutexLocker lock(&m_mutex);
    m_gone = true;
}

bool SimulatedUsbBox::gone() const
{
    QMutexLocker lock(&m_mutex);
    return m_gone;
}

int SimulatedUsbBox::openChannels() const
{
    QMutexLocker lock(&m_mutex);
    return m_channels;
}

void SimulatedUsbBox::channelOpened(int delta)
{
    QMutexLocker lock(&m_mutex);
    m_channels += delta;
}

void SimulatedUsbBox::take(const QByteArray &block)
{
    if (block.size() < 2)
        return;
    // The stated length is held to the bytes that follow it: a 512-byte block that claims 600
    // yields a command of 510.
    const int length = std::min<int>(qFromBigEndian<quint16>(block.constData()), int(block.size()) - 2);
    const QByteArray command = block.mid(2, length);
    {
        // The lock covers the append alone. The replies below go through pushBlock(), which takes
        // the same non-recursive mutex and would deadlock if it were still held.
        QMutexLocker lock(&m_mutex);
        m_commands.append(command);
    }
    for (const QByteArray &reply : m_responder(command))
        pushReply(reply);
}

std::optional<QByteArray> SimulatedUsbBox::nextBlock()
{
    QMutexLocker lock(&m_mutex);
    if (m_gone)
        return std::nullopt;
    // The reader can tell three cases apart: no value means unplugged, even with blocks still
    // queued; an empty array means nothing to read yet; otherwise it gets the oldest block.
    return m_blocks.isEmpty() ? QByteArray() : m_blocks.takeFirst();
}

void SimulatedUsbBus::add(std::shared_ptr<SimulatedUsbBox> box)
{
    QMutexLocker lock(&m_mutex);
    m_boxes.append(std::move(box));
}

QList<UsbDeviceInfo> SimulatedUsbBus::devices()
{
    QMutexLocker lock(&m_mutex);
    QList<UsbDeviceInfo> found;
    for (const auto &box : std::as_const(m_boxes)) {
        if (!box->gone())
            found.append(box->info());
    }
    return found;
}

std::unique_ptr<Platform::Usb::BulkChannel> SimulatedUsbBus::open(const UsbDeviceInfo &device)
{
    QMutexLocker lock(&m_mutex);
    for (const auto &box : std::as_const(m_boxes)) {
        // The location alone identifies a box, so boxes on one bus need different locations; with
        // equal ones the first still plugged in is opened.
        if (box->info().location == device.location && !box->gone())
            return std::make_unique<BoxChannel>(box);
    }
    return nullptr;
}

void SimulatedCameraMeter::setValue(const QString &value)
{
    QMutexLocker lock(&m_mutex);
    m_value = value;
}

void SimulatedCameraMeter::unplug()
{
    QMutexLocker lock(&m_mutex);
    m_gone = true;
}

int SimulatedCameraMeter::gear() const
{
    QMutexLocker lock(&m_mutex);
    return m_gear;
}

bool SimulatedCameraMeter::buzzer() const
{
    QMutexLocker lock(&m_mutex);
    return m_buzzer;
}

bool SimulatedCameraMeter::setGearFromLink(int gear)
{
    QMutexLocker lock(&m_mutex);
    m_gear = gear;
    // The new value is stored even after unplug(); only the result tells the link that the meter
    // is gone.
    return !m_gone;
}

bool SimulatedCameraMeter::setBuzzerFromLink(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_buzzer = on;
    return !m_gone;
}

std::optional<QString> SimulatedCameraMeter::reading() const
{
    QMutexLocker lock(&m_mutex);
    if (m_gone)
        return std::nullopt;
    return m_value;
}

void SimulatedCameras::add(std::shared_ptr<SimulatedCameraMeter> meter)
{
    QMutexLocker lock(&m_mutex);
    m_meters.append(std::move(meter));
}

void SimulatedCameras::addPlainCamera(const QString &friendlyName)
{
    QMutexLocker lock(&m_mutex);
    m_plain.append(friendlyName);
}

QList<UvcDeviceInfo> SimulatedCameras::devices()
{
    QMutexLocker lock(&m_mutex);
    QList<UvcDeviceInfo> found;
    // Plain cameras are listed before the meters, whatever the order in which they were added.
    for (const QString &name : std::as_const(m_plain))
        found.append({name, QStringLiteral("/dev/null")});
    for (const auto &meter : std::as_const(m_meters))
        found.append({meter->name(), QStringLiteral("simulated")});
    return found;
}

std::unique_ptr<UvcMeter> SimulatedCameras::open(const UvcDeviceInfo &device)
{
    QMutexLocker lock(&m_mutex);
    for (const auto &meter : std::as_const(m_meters)) {
        // reading() serves as the test for presence: it has no value once the meter is unplugged,
        // while an empty text still counts as present. An unplugged meter therefore stays in
        // devices() but cannot be opened.
        if (meter->name() == device.friendlyName && meter->reading())
            return std::make_unique<CameraMeter>(meter);
    }
    return nullptr;
}
