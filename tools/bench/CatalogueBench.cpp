#include "bench/Bench.h"

#include "catalogue/TreeWidget.h"
#include "core/Edition.h"
#include "core/base/DataPath.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/CatalogueNavigation.h"
#include "platform/AppFolder.h"
#include "sample/writers/PackageWriters.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// A catalogue of brands, models and three drawings per model, each node with its translation.
void writeCatalogue(int nodes)
{
    std::vector<DrawingInfo> list;
    QList<LanInfo> categories;
    const auto add = [&](const QString &code, const QString &nameKey, const QString &parent) {
        DrawingInfo node;
        node.code = code;
        node.nameKey = nameKey;
        node.parentCode = parent;
        node.displayName = parent.isEmpty() ? QStringLiteral("root") : nameKey;
        list.push_back(node);
        categories.append({nameKey, nameKey, nameKey, {}});
    };
    add(QStringLiteral("08000001"), QStringLiteral("IDS_ROOT"), QString());
    for (int brand = 0; brand < 20; ++brand)
        add(QStringLiteral("B%1").arg(brand), QStringLiteral("IDS_BRAND_%1").arg(brand), QStringLiteral("08000001"));
    for (int model = 0; int(list.size()) + 4 <= nodes; ++model) {
        const QString code = QStringLiteral("M%1").arg(model);
        const QString key = QStringLiteral("IDS_MODEL_%1").arg(model);
        add(code, key, QStringLiteral("B%1").arg(model % 20));
        for (const char *drawing : {"_motherboard_PCB", "_Layout", "_maintenance_materials"})
            add(code + QLatin1String(drawing), key + QLatin1String(drawing), code);
    }
    QDir().mkpath(dataFolder());
    SampleWriters::writeCatalogue(*dataFilePath(QStringLiteral("lang2MM4.jar")), categories, list, false);
}

// Loads the catalogue as the program starts (parents resolved, board codes linked, the tree of its category
// built) and names every node and its top category.
void loadAndLookUp()
{
    CKolFunction::nodeInfos.clear();
    CKolFunction::lanInfos.clear();
    g_brandNodeIndexes.clear();
    TreeWidget tree;
    tree.loadData(1);
    tree.createTree();
    if (tree.getDrawingNodes().isEmpty())
        qFatal("the catalogue tree is empty");
    qsizetype named = 0;
    for (const DrawingInfo &node : CKolFunction::nodeInfos) {
        named += CKolFunction::getLanName(node.nameKey).size();
        named += CKolFunction::getTopCategoryCode(node.nameKey).size();
    }
    if (named == 0)
        qFatal("the catalogue did not load");
}

// Processor time of this thread, so that time the scheduler gives to other programs does not count.
qint64 threadNanoseconds(const std::function<void()> &function)
{
    timespec start {};
    timespec end {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    function();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return (qint64(end.tv_sec) - start.tv_sec) * 1000000000 + (end.tv_nsec - start.tv_nsec);
}

// The program loads its catalogue once, at start-up, into a fresh heap. Each load is timed in a child process of
// its own, so that it meets such a heap too: loaded one after the other in one process, the second size always
// runs on a heap that the first left fragmented, and the order of the sizes decides the ratio.
qint64 freshNanoseconds(const std::function<void()> &function)
{
#ifdef Q_OS_UNIX
    int channel[2];
    if (pipe(channel) != 0)
        qFatal("no pipe for the benchmark's child");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const qint64 spent = threadNanoseconds(function);
        const bool written = write(channel[1], &spent, sizeof spent) == sizeof spent;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    qint64 spent = -1;
    const bool read = child > 0 && ::read(channel[0], &spent, sizeof spent) == sizeof spent;
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    if (!read)
        qFatal("the benchmark's child reported no time");
    return spent;
#else
    return threadNanoseconds(function);
#endif
}

// The two sizes are measured in turns, each in a programs' folder of its own, so that a busy moment of the
// machine does not fall on one size only.
double catalogueRatio()
{
    const QString previous = Platform::applicationFolder();
    QTemporaryDir smallFolder;
    QTemporaryDir largeFolder;
    Platform::setApplicationFolder(smallFolder.path());
    writeCatalogue(30000);
    Platform::setApplicationFolder(largeFolder.path());
    writeCatalogue(60000);
    qint64 small = std::numeric_limits<qint64>::max();
    qint64 large = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 11; ++round) {
        Platform::setApplicationFolder(smallFolder.path());
        small = std::min(small, freshNanoseconds(loadAndLookUp));
        Platform::setApplicationFolder(largeFolder.path());
        large = std::min(large, freshNanoseconds(loadAndLookUp));
    }
    Platform::setApplicationFolder(previous);
    return double(large) / double(small);
}

} // namespace

KLV_BENCHMARK("catalogue", 2.3, catalogueRatio);
