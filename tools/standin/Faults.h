#pragma once

#include "Standin.h"

#include <QHash>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace Standin {

// The faults that tests set per path, and the gate at which stalled replies wait.
class Faults
{
public:
    void set(const QString &path, const Fault &fault);
    // The fault that strikes this request, counting it against the fault's times.
    std::optional<Fault> take(const QString &path);
    void clear();

    // Returns when release() or shutDown() is called, or when the bound has passed.
    void hold(std::chrono::milliseconds bound);
    void release();
    int held() const;
    // Lets every holder go and makes later holds return at once, until resume().
    void shutDown();
    void resume();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    QHash<QString, Fault> m_faults;
    quint64 m_generation = 0;
    int m_held = 0;
    bool m_shutDown = false;
};

} // namespace Standin
