#include "support/DebugOutput.h"

#include <QMutex>

namespace {

QMutex g_mutex;
QStringList g_lines;

void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    const QMutexLocker locker(&g_mutex);
    g_lines << text;
}

} // namespace

DebugOutput::DebugOutput()
{
    const QMutexLocker locker(&g_mutex);
    g_lines.clear();
    m_previous = qInstallMessageHandler(collect);
}

DebugOutput::~DebugOutput()
{
    qInstallMessageHandler(m_previous);
}

QStringList DebugOutput::lines() const
{
    const QMutexLocker locker(&g_mutex);
    return g_lines;
}
