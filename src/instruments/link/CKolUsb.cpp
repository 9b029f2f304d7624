#include "instruments/link/CKolUsb.h"

#include "core/base/Log.h"
#include "instruments/link/WorkerThread.h"

#include <QTimer>
#include <QtEndian>

namespace {

constexpr int ReadTimeoutMs = 50;
constexpr int WriteTimeoutMs = 1000;

} // namespace

CKolUsb::CKolUsb(const QString &name, QObject *parent)
    : QObject(parent), m_name(name), m_worker(new QObject), m_poll(new QTimer(m_worker))
{
    m_poll->setInterval(100);
    connect(m_poll, &QTimer::timeout, m_worker, [this] { poll(); });
    m_thread = std::make_unique<WorkerThread>(name, m_worker);
}

CKolUsb::~CKolUsb()
{
    m_thread->call([this] {
        m_poll->stop();
        m_channel.reset();
    });
}

bool CKolUsb::openCKolUsb(const QString &deviceString, const QString &ownerName)
{
    FunctionTrace trace(QStringLiteral("CKolUsb::openCKolUsb ") + ownerName);
    return m_thread->call([this, deviceString] {
        release(false);
        for (const UsbDeviceInfo &device : UsbDevice::findDevices()) {
            if (device.product != deviceString && device.serialNumber != deviceString)
                continue;
            m_channel = UsbDevice::open(device);
            break;
        }
        if (!m_channel) {
            emit signal_usbConnect(1, QStringLiteral("connect failed"));
            return false;
        }
        emit signal_usbConnect(0, tr("连接成功"));
        return true;
    });
}

void CKolUsb::closeCKolUsb()
{
    m_thread->post([this] { release(true); });
}

void CKolUsb::release(bool report)
{
    m_poll->stop();
    if (!m_channel)
        return;
    m_channel.reset();
    if (report)
        emit signal_usbConnect(2, tr("连接关闭"));
}

void CKolUsb::sendData(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    if (bytes.size() > BlockSize - 2) {
        CKolFunction::sendErrorLog(QStringLiteral("%1: command too long for a block").arg(m_name));
        return;
    }
    QByteArray block(BlockSize, '\0');
    qToBigEndian<quint16>(quint16(bytes.size()), block.data());
    std::copy(bytes.begin(), bytes.end(), block.begin() + 2);
    m_thread->post([this, block] {
        if (m_channel && !m_channel->write(block, WriteTimeoutMs))
            CKolFunction::sendErrorLog(QStringLiteral("%1: the box took no command").arg(m_name));
    });
}

void CKolUsb::setPollInterval(int milliseconds)
{
    m_thread->call([=, this] { m_poll->setInterval(milliseconds); });
}

void CKolUsb::slot_recvStart()
{
    m_thread->post([this] {
        if (m_channel)
            m_poll->start();
    });
}

void CKolUsb::slot_recvStop()
{
    m_thread->post([this] { m_poll->stop(); });
}

void CKolUsb::poll()
{
    if (!m_channel)
        return;
    const std::optional<QByteArray> read = m_channel->read(BlockSize, ReadTimeoutMs);
    if (!read) {
        release(true);
        return;
    }
    const QByteArrayView block = QByteArrayView(*read).first(std::min<qsizetype>(read->size(), BlockSize));
    if (block.size() < 2)
        return;
    // The length is the box's word: it counts for no more than the block holds.
    const int length = std::min<int>(qFromBigEndian<quint16>(block.data()), int(block.size()) - 2);
    if (length > 0)
        emit signal_usbData(block.sliced(2, length).toByteArray());
}
