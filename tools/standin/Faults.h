#pragma once

#include "Standin.h"

#include <QHash>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace Standin {

// The faults that tests set per path, per path of one role or per role, and the gate at which stalled
// replies wait.
class Faults
{
public:
    // role empty: the path on every role; path empty: every path of the role.
    void set(std::optional<Role> role, const QString &path, const Fault &fault);
    // The fault that strikes this request, counting it against the fault's times.
    std::optional<Fault> take(Role role, const QString &path);
    // The fault that would strike this request, without counting it.
    std::optional<Fault> peek(Role role, const QString &path) const;
    // Whether the role's port is to be closed: a refusal of all its paths stands.
    bool refuses(Role role) const;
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
    using Key = std::pair<int, QString>; // the role, or -1 for every role; the path, or empty for every one
    static Key keyOf(std::optional<Role> role, const QString &path);
    QHash<Key, Fault> m_faults;
    quint64 m_generation = 0;
    int m_held = 0;
    bool m_shutDown = false;
};

} // namespace Standin
