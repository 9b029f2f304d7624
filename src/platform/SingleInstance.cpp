#include "platform/SingleInstance.h"

namespace Platform {

namespace {

// A System V block outlives a killed holder with no process attached. Attaching and detaching again removes a
// block that nobody else is attached to, so only a live holder keeps the key taken. Two processes starting at
// the same moment cannot both win: a block removed here before its creator attached fails that creator.
void removeAbandonedBlock(const QString &key)
{
    QSharedMemory abandoned(key);
    if (abandoned.attach(QSharedMemory::ReadOnly))
        abandoned.detach();
}

// The block's system key comes from the inode of a file in the temporary folder. A file made anew can share its
// system key with an abandoned block of another file, and each removal makes the file anew, so the attempt is
// repeated a few times; a live holder is still refused each time.
constexpr int Attempts = 4;

} // namespace

SingleInstance::SingleInstance(const QString &key) : m_block(key)
{ }

bool SingleInstance::tryAcquire()
{
    if (m_block.isAttached())
        return true;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (m_block.create(1, QSharedMemory::ReadWrite))
            return true;
        if (m_block.error() != QSharedMemory::AlreadyExists)
            return false;
        removeAbandonedBlock(m_block.key());
    }
    return false;
}

} // namespace Platform
