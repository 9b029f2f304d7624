#pragma once

#include <QString>

#include <memory>

namespace Platform {

// One process per key, user and desktop session: the main program keys it by its application name, Duru by its
// name and mode. Another user of the same computer, or the same user on another display, holds keys of their
// own. A key is free again once its holder ends, also when the holder was killed.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &key);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this process holds the key now: it was free, or this object already held it.
    bool tryAcquire();
    bool isHeld() const;

    // Where the key is kept: a lock file in the user's runtime folder, named after the key and the display.
    QString lockPath() const;

private:
    struct Hold;
    QString m_key;
    std::unique_ptr<Hold> m_hold;
};

} // namespace Platform
