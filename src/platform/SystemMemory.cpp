#include "platform/SystemMemory.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace CKolFunction {

namespace {

// Sums the named fields of a /proc file made of "Name:   1234 kB" lines; nullopt when the file cannot be read
// or holds none of them.
std::optional<double> procFieldsMB(const QString &fileName, std::initializer_list<QLatin1StringView> names)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    static const QRegularExpression line(QStringLiteral(R"(^(\w+):\s+(\d+) kB$)"), QRegularExpression::MultilineOption);
    const QString text = QString::fromLatin1(file.readAll());
    std::optional<double> sumKB;
    for (auto match = line.globalMatch(text); match.hasNext();) {
        const auto field = match.next();
        if (std::find(names.begin(), names.end(), field.capturedView(1)) != names.end())
            sumKB = sumKB.value_or(0) + field.capturedView(2).toDouble();
    }
    if (!sumKB)
        return std::nullopt;
    return *sumKB / 1024.0;
}

} // namespace

double totalPhysicalMemoryMB()
{
    return procFieldsMB(QStringLiteral("/proc/meminfo"), {QLatin1StringView("MemTotal")}).value_or(0);
}

double availablePhysicalMemoryMB()
{
    return procFieldsMB(QStringLiteral("/proc/meminfo"), {QLatin1StringView("MemAvailable")}).value_or(0);
}

double processPrivateMemoryMB()
{
    using L = QLatin1StringView;
    return procFieldsMB(QStringLiteral("/proc/self/smaps_rollup"), {L("Private_Clean"), L("Private_Dirty"), L("Swap")})
        .value_or(0);
}

void returnLargeBlocksToSystem()
{
#if defined(__GLIBC__)
    // A fixed bound also fixes the point at which a heap's free top goes back, at its default.
    mallopt(M_MMAP_THRESHOLD, int(LargeBlockBytes));
#endif
}

void releaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace CKolFunction
