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

} // namespace

SingleInstance::SingleInstance(const QString &key) : m_block(key)
{ }

bool SingleInstance::tryAcquire()
{
    if (m_block.isAttached())
        return true;
    removeAbandonedBlock(m_block.key());
    return m_block.create(1, QSharedMemory::ReadWrite);
}

} // namespace Platform
