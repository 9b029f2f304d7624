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

Fault Fault::delay(std::chrono::milliseconds time)
{
    Fault fault = stall();
    fault.bound = qMax(std::chrono::milliseconds(0), time);
    return fault;
}

Fault Fault::emptyBody()
{
    return httpStatus(200);
}

Fault Fault::refuse()
{
    Fault fault;
    fault.kind = Kind::Refuse;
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

Fault Fault::oversize(qint64 bytes)
{
    Fault fault;
    fault.kind = Kind::Oversize;
    fault.announced = qMax<qint64>(0, bytes);
    return fault;
}

Fault Fault::once() const
{
    Fault fault = *this;
    fault.times = 1;
    return fault;
}

Faults::Key Faults::keyOf(std::optional<Role> role, const QString &path)
{
    return {role ? int(*role) : -1, path};
}

void Faults::set(std::optional<Role> role, const QString &path, const Fault &fault)
{
    std::lock_guard lock(m_mutex);
    if (fault.times == 0)
        m_faults.remove(keyOf(role, path));
    else
        m_faults.insert(keyOf(role, path), fault);
}

std::optional<Fault> Faults::take(Role role, const QString &path)
{
    std::lock_guard lock(m_mutex);
    auto found = m_faults.find(keyOf(role, path));
    if (found == m_faults.end())
        found = m_faults.find(keyOf(std::nullopt, path));
    if (found == m_faults.end())
        found = m_faults.find(keyOf(role, QString()));
    if (found == m_faults.end())
        return std::nullopt;
    Fault fault = *found;
    if (found->times > 0 && --found->times == 0)
        m_faults.erase(found);
    return fault;
}

std::optional<Fault> Faults::peek(Role role, const QString &path) const
{
    std::lock_guard lock(m_mutex);
    for (const Key &key : {keyOf(role, path), keyOf(std::nullopt, path), keyOf(role, QString())}) {
        const auto found = m_faults.constFind(key);
        if (found != m_faults.constEnd())
            return *found;
    }
    return std::nullopt;
}

bool Faults::refuses(Role role) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_faults.constFind(keyOf(role, QString()));
    return found != m_faults.constEnd() && found->kind == Fault::Kind::Refuse;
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

namespace Standin {

std::optional<FaultSwitch> parseFaultSwitch(const QString &kind, const QString &argument, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("--%1 %2: %3").arg(kind, argument, why);
        return std::nullopt;
    };
    const bool valued
        = kind == QLatin1String("delay") || kind == QLatin1String("cut") || kind == QLatin1String("oversize");
    if (!valued && kind != QLatin1String("empty") && kind != QLatin1String("refuse"))
        return fail(QStringLiteral("no such fault"));
    const qsizetype equals = argument.lastIndexOf(u'=');
    if (valued != (equals >= 0))
        return fail(valued ? QStringLiteral("wants a target=value") : QStringLiteral("takes no value"));
    const QString target = valued ? argument.left(equals) : argument;
    const QString value = valued ? argument.mid(equals + 1) : QString();
    const qsizetype slash = target.indexOf(u'/');
    const QString name = slash < 0 ? target : target.left(slash);
    FaultSwitch parsed;
    bool known = false;
    for (const Role role : allRoles()) {
        if (roleName(role) == name) {
            parsed.role = role;
            known = true;
        }
    }
    if (!known)
        return fail(QStringLiteral("no role %1").arg(name));
    parsed.path = slash < 0 ? QString() : target.mid(slash);
    bool ok = false;
    if (kind == QLatin1String("delay")) {
        const bool seconds = value.endsWith(u's') && !value.endsWith(QLatin1String("ms"));
        QString number = value;
        number.chop(seconds ? 1 : (value.endsWith(QLatin1String("ms")) ? 2 : 0));
        const double amount = number.toDouble(&ok);
        if (!ok || amount < 0)
            return fail(QStringLiteral("the time is no number of milliseconds or seconds (\"45s\")"));
        parsed.fault = Fault::delay(std::chrono::milliseconds(qint64(amount * (seconds ? 1000 : 1))));
    } else if (kind == QLatin1String("cut")) {
        const qint64 bytes = value.toLongLong(&ok);
        if (!ok || bytes < 0)
            return fail(QStringLiteral("the byte count is no number"));
        parsed.fault = Fault::cut(bytes);
    } else if (kind == QLatin1String("oversize")) {
        QString number = value;
        int shift = 0;
        for (const auto &[suffix, bits] : {std::pair {u'K', 10}, std::pair {u'M', 20}, std::pair {u'G', 30}}) {
            if (number.endsWith(suffix)) {
                number.chop(1);
                shift = bits;
            }
        }
        const qint64 amount = number.toLongLong(&ok);
        if (!ok || amount <= 0 || amount > (qint64(1) << (40 - shift)))
            return fail(QStringLiteral("the size is no number of bytes (\"9M\")"));
        parsed.fault = Fault::oversize(amount << shift);
    } else if (kind == QLatin1String("empty")) {
        parsed.fault = Fault::emptyBody();
    } else {
        parsed.fault = Fault::refuse();
    }
    return parsed;
}

} // namespace Standin
