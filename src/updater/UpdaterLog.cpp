#include "updater/UpdaterLog.h"

#include "core/base/Log.h"

namespace Updater {

void sendLogDatagram(const QString &message)
{
    CKolFunction::sendLog(message);
}

ScopedLogTimer::ScopedLogTimer(const QString &message) : m_message(message)
{
    m_timer.start();
    sendLogDatagram(m_message);
}

ScopedLogTimer::~ScopedLogTimer()
{
    sendLogDatagram(m_message + QLatin1String("--") + QString::number(m_timer.elapsed()));
}

void logLine(const QString &message)
{
    const ScopedLogTimer timer(message);
}

void logStartUp(const std::optional<QString> &parameter)
{
    logLine(QStringLiteral("start upgrade:KLV Drawing Update.exe by 2025.3.21"));
    logLine(parameter ? QStringLiteral("param >= 2") : QStringLiteral("param < 2"));
    logLine(parameter ? QStringLiteral("param length=%1").arg(parameter->size()) : QString());
    // Kept as the log viewer has always shown it, although the parameter decides nothing.
    logLine(QStringLiteral("param is empty"));
}

} // namespace Updater
