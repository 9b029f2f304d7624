#include "pages/common/WiFiSetWork.h"

#include "instruments/link/radio/WlanProtocal.h"

#include <QMutex>
#include <QThread>

namespace {
QMutex g_addressMutex;
QString g_wifiModuleIp;
bool g_notJoined = false;
} // namespace

namespace WifiModuleAddress {

QString get()
{
    QMutexLocker lock(&g_addressMutex);
    return g_wifiModuleIp;
}

void set(const QString &address)
{
    QMutexLocker lock(&g_addressMutex);
    g_wifiModuleIp = address;
    g_notJoined = false;
}

void setNotJoined()
{
    QMutexLocker lock(&g_addressMutex);
    g_notJoined = true;
}

bool notJoined()
{
    QMutexLocker lock(&g_addressMutex);
    return g_notJoined;
}

void clear()
{
    set(QString());
}

} // namespace WifiModuleAddress

WiFiSetWork::WiFiSetWork(QObject *parent) : QObject(parent)
{ }

bool WiFiSetWork::wait(int milliseconds, bool untilAnswered)
{
    for (int waited = 0; waited < milliseconds; waited += m_timing.stepMs) {
        if (m_stop)
            return false;
        if (untilAnswered && (!WifiModuleAddress::get().isEmpty() || WifiModuleAddress::notJoined()))
            break;
        QThread::msleep(ulong(std::min(m_timing.stepMs, milliseconds - waited)));
    }
    return !m_stop;
}

void WiFiSetWork::doWork()
{
    WifiModuleAddress::clear();
    const int attempts = m_network.saved ? 1 : 4;
    const auto cancelled = [this] { emit finished(false, tr("操作已取消")); };
    int refused = 0; // attempts that the module answered with "on no network"
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (!WifiModuleAddress::get().isEmpty())
            break;
        if (m_stop)
            return cancelled();
        emit signal_setWifi(attempt);
        if (!wait(m_timing.credentialsWaitMs))
            return cancelled();
        emit signal_sendSerialData(WlanProtocal::joinLine());
        // An address that came before the join belongs to an earlier network.
        WifiModuleAddress::clear();
        for (int query = 0; query < 3 && WifiModuleAddress::get().isEmpty(); ++query) {
            if (!wait(m_timing.queryWaitMs))
                return cancelled();
            emit signal_sendSerialData(WlanProtocal::addressQueryLine());
            if (!wait(m_timing.answerWaitMs, true))
                return cancelled();
            // The join did not take: the next attempt, with the next way of securing the network, follows.
            if (WifiModuleAddress::notJoined()) {
                ++refused;
                break;
            }
        }
    }
    if (!WifiModuleAddress::get().isEmpty())
        emit finished(true, tr("WiFi连接成功"));
    else if (refused == attempts)
        emit finished(false, tr("WiFi连接失败：设备未能加入该网络，请检查WiFi密码"));
    else
        emit finished(false, tr("WiFi连接失败：超时"));
}
