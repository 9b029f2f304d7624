#include "core/MemoryReport.h"

#include "platform/Memory.h"

#include <memory>
#include <new>

namespace {

constexpr double MB = 1024.0 * 1024.0;
constexpr qint64 ProbeStep = 52428800;
constexpr qint64 ProbeLimit = 1073741824;

} // namespace

namespace CKolFunction {

double totalPhysicalMemoryMB()
{
    return Platform::totalPhysicalMemory() / MB;
}

double availablePhysicalMemoryMB()
{
    return Platform::availablePhysicalMemory() / MB;
}

double largestAllocatableMB()
{
    qint64 good = 0;
    for (qint64 size = ProbeStep;; size += ProbeStep) {
        std::unique_ptr<char[]> block(new (std::nothrow) char[size_t(size)]);
        if (!block)
            break;
        good = size;
        if (size > ProbeLimit)
            break;
    }
    return double(good) / MB;
}

QString memoryReport()
{
    const double total = totalPhysicalMemoryMB();
    const double available = availablePhysicalMemoryMB();
    const double largest = largestAllocatableMB();
    QString report = QStringLiteral("===== 系统内存监控 =====\n");
    report += QStringLiteral("总内存：%1 MB\n").arg(total, 0, 'f', 0);
    report += QStringLiteral("已用：%1 MB  (%2%)\n")
                  .arg(total - available, 0, 'f', 0)
                  .arg(total > 0 ? (total - available) / total * 100.0 : 0.0, 0, 'f', 1);
    report += QStringLiteral("剩余：%1 MB\n").arg(availablePhysicalMemoryMB(), 0, 'f', 0);
    report += QStringLiteral("本进程占用：%1 MB\n").arg(Platform::processPrivateBytes() / MB, 0, 'f', 1);
    report += QStringLiteral("最大连续内存：%1 MB\n").arg(largest, 0, 'f', 0);
    if (largest < 200)
        report += QStringLiteral("\n⚠️  内存碎片严重，大内存分配易失败");
    else if (largest < 500)
        report += QStringLiteral("\n⚠️  连续内存一般");
    else
        report += QStringLiteral("\n✅ 内存状态良好");
    return report;
}

} // namespace CKolFunction
