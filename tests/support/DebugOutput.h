#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the texts that the code writes to Qt's message output (qDebug and the like) while it lives.
class DebugOutput
{
public:
    DebugOutput();
    ~DebugOutput();
    DebugOutput(const DebugOutput &) = delete;
    DebugOutput &operator=(const DebugOutput &) = delete;

    QStringList lines() const;

private:
    QtMessageHandler m_previous;
};
