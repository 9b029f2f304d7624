#include "instruments/link/CKolUvc.h"

#include "core/base/Log.h"
#include "instruments/link/WorkerThread.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {
constexpr int ResistanceGear = 5;
constexpr int VoltageGear = 1;
} // namespace

CKolUvc::CKolUvc(const QString &name, QObject *parent)
    : QObject(parent), m_worker(new QObject), m_poll(new QTimer(m_worker))
{
    m_poll->setInterval(300);
    connect(m_poll, &QTimer::timeout, m_worker, [this] { poll(); });
    m_thread = std::make_unique<WorkerThread>(name, m_worker);
}

CKolUvc::~CKolUvc()
{
    m_thread->call([this] { release(false); });
}

bool CKolUvc::openCKolUvc(const QString &friendlyName, const QString &ownerName)
{
    FunctionTrace trace(QStringLiteral("CKolUvc::openCKolUvc ") + ownerName);
    return m_thread->call([this, friendlyName] {
        release(false);
        m_meter = UvcDevice::open(friendlyName);
        if (!m_meter) {
            emit signal_uvcConnect(1, QStringLiteral("connect failed"));
            return false;
        }
        m_meter->setBuzzer(false);
        emit signal_uvcConnect(0, QStringLiteral("连接成功"));
        return true;
    });
}

void CKolUvc::closeCKolUvc()
{
    m_thread->post([this] { release(true); });
}

void CKolUvc::release(bool report)
{
    m_poll->stop();
    if (!m_meter)
        return;
    m_meter->setBuzzer(false);
    m_meter.reset();
    if (report)
        emit signal_uvcConnect(2, QStringLiteral("连接关闭"));
}

void CKolUvc::setResistanceGear()
{
    setGear(ResistanceGear);
}

void CKolUvc::setVoltageGear()
{
    setGear(VoltageGear);
}

void CKolUvc::setGear(int gear)
{
    m_thread->post([this, gear] {
        m_gear = gear;
        if (m_meter)
            m_meter->setGear(gear);
    });
}

void CKolUvc::setPollInterval(int milliseconds)
{
    m_thread->call([=, this] { m_poll->setInterval(milliseconds); });
}

void CKolUvc::slot_recvStart()
{
    m_thread->post([this] {
        if (m_meter)
            m_poll->start();
    });
}

void CKolUvc::slot_recvStop()
{
    m_thread->post([this] { m_poll->stop(); });
}

void CKolUvc::poll()
{
    if (!m_meter)
        return;
    const std::optional<QString> value = m_meter->reading();
    if (!value) {
        release(true);
        return;
    }
    const QJsonObject reading {
        {QStringLiteral("type"), m_gear == VoltageGear ? QStringLiteral("voltage") : QStringLiteral("resis")},
        {QStringLiteral("value"), *value}};
    emit signal_uvcData(QJsonDocument(reading).toJson(QJsonDocument::Compact));
}
