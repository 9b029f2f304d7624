#pragma once

#include <QSharedMemory>
#include <QString>

namespace Platform {

// One process per key: the main program keys it by its application name, Duru by its name and mode. The key is
// a one-byte shared-memory block; it is free again once the holder ends, also when the holder was killed.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &key);

    // True when this process holds the key now: it was free, or this object already held it.
    bool tryAcquire();
    bool isHeld() const { return m_block.isAttached(); }

private:
    QSharedMemory m_block;
};

} // namespace Platform
