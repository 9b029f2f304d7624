#include "pages/common/WifiConnectAttempt.h"

void WifiConnectAttempt::begin(const QString &instrument, const QString &address)
{
    m_instrument = instrument;
    m_address = address;
    m_pending = true;
}

std::optional<QString> WifiConnectAttempt::take(int code)
{
    if (code != 0 && code != 1 && code != 2)
        return std::nullopt;
    const bool failed = m_pending && code == 1;
    m_pending = false;
    if (!failed)
        return std::nullopt;
    return failedText(m_instrument, m_address);
}

QString WifiConnectAttempt::failedText(const QString &instrument, const QString &address)
{
    const QString named = address.isEmpty() ? instrument : QStringLiteral("%1 (%2)").arg(instrument, address);
    return tr("与WiFi设备%1的连接失败").arg(named);
}
