#pragma once

#include <QElapsedTimer>
#include <QString>

#include <optional>

namespace Updater {

// One line to the log viewer when the program's sender exists; nothing otherwise.
void sendLogDatagram(const QString &message);

// Every log line of the updater goes out twice: the text when the timer starts, then the text, "--" and the
// milliseconds it lived.
class ScopedLogTimer
{
public:
    explicit ScopedLogTimer(const QString &message);
    ~ScopedLogTimer();
    ScopedLogTimer(const ScopedLogTimer &) = delete;
    ScopedLogTimer &operator=(const ScopedLogTimer &) = delete;

private:
    QElapsedTimer m_timer;
    const QString &m_message;
};

// A line whose timer lives for this one call.
void logLine(const QString &message);

// The start-up lines. The parameter carries the user's session, so only its length is logged.
void logStartUp(const std::optional<QString> &parameter);

} // namespace Updater
