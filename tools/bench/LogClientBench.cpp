/*
 * Compares showing 100,000 generated lines with showing 50,000, where cost in proportion to the
 * lines gives about 2. The lines go straight to showDatagram, not through a socket.
 */
#include "bench/Bench.h"

#include "logviewer/UdpClient.h"

#include <QCoreApplication>

namespace {

// The lines of a start-up: traces on entry and exit, now and then an error line.
std::vector<QByteArray> traceLines(int count)
{
    std::vector<QByteArray> lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        QByteArray line = "CKolFileRW::uncompressKolLan(*ThreadName=MainThread*)";
        if (i % 2)
            line += "--" + QByteArray::number(i % 97);
        // Multiples of 50 are even, so the error text replaces a trace without a suffix, beginning
        // with i = 0.
        if (i % 50 == 0)
            line = "\r\nklv drawing error@文件校验失败: " + QByteArray::number(i);
        lines.push_back(line);
    }
    return lines;
}

qint64 timeToShow(int count)
{
    const std::vector<QByteArray> lines = traceLines(count);
    return bestOf(3, [&lines] {
        UdpClient window(nullptr, 0);
        window.show();
        for (const QByteArray &line : lines)
            window.showDatagram(line);
        // Handled inside the timed part, so that work the window has queued counts too.
        QCoreApplication::processEvents();
    });
}

} // namespace

KLV_BENCHMARK("LogClient shows 100000 lines against 50000", 2.3,
    [] { return double(timeToShow(100000)) / double(timeToShow(50000)); });
