#include "Faults.h"

namespace Standin {

Fault Fault::httpStatus(int status)
{
    Fault fault;
    fault.kind = Kind::Status;
    fault.status = status;
    return fault;
}

Fault Fault::envelope(const QString &code, const QString &message)
{
    Fault fault;
    fault.kind = Kind::Envelope;
    fault.code = code;
    fault.message = message;
    return fault;
}

Fault Fault::stall(qint64 afterBytes)
{
    Fault fault;
    fault.kind = Kind::Stall;
    fault.afterBytes = afterBytes;
    return fault;
}

Fault Fault::cut(qint64 afterBytes)
{
    Fault fault;
    fault.kind = Kind::Cut;
    fault.afterBytes = qMax<qint64>(0, afterBytes);
    return fault;
}

Fault Fault::redirect(const QString &location, int status)
{
    Fault fault;
    fault.kind = Kind::Redirect;
    fault.status = status;
    fault.location = location;
    return fault;
}

Fault Fault::flood(qint64 announced)
{
    Fault fault;
    fault.kind = Kind::Flood;
    fault.announced = announced;
    return fault;
}

Fault Fault::once() const
{
    Fault fault = *this;
    fault.times = 1;
    return fault;
}

void Faults::set(const QString &path, const Fault &fault)
{
    std::lock_guard lock(m_mutex);
    if (fault.times == 0)
        m_faults.remove(path);
    else
        m_faults.insert(path, fault);
}

std::optional<Fault> Faults::take(const QString &path)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_faults.find(path);
    if (found == m_faults.end())
        return std::nullopt;
    Fault fault = *found;
    if (found->times > 0 && --found->times == 0)
        m_faults.erase(found);
    return fault;
}

void Faults::clear()
{
    {
        std::lock_guard lock(m_mutex);
        m_faults.clear();
    }
    release();
}

void Faults::hold(std::chrono::milliseconds bound)
{
    std::unique_lock lock(m_mutex);
    const quint64 generation = m_generation;
    ++m_held;
    m_released.wait_for(lock, bound, [&] { return m_shutDown || m_generation != generation; });
    --m_held;
}

void Faults::release()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
    }
    m_released.notify_all();
}

int Faults::held() const
{
    std::lock_guard lock(m_mutex);
    return m_held;
}

void Faults::shutDown()
{
    {
        std::lock_guard lock(m_mutex);
        m_shutDown = true;
        ++m_generation;
    }
    m_released.notify_all();
}

void Faults::resume()
{
    std::lock_guard lock(m_mutex);
    m_shutDown = false;
}

} // namespace Standin
