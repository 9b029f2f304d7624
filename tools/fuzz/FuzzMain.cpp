#include "FuzzTarget.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/MemoryReport.h"
#include "core/base/Deployment.h"
#include "platform/AppFolder.h"
#include "sample/set/SampleSet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The fuzzer's entry points. The first argument names the target; the rest goes to libFuzzer:
//   klv_fuzz <target> [libFuzzer options] [corpus folders or inputs]
//   klv_fuzz --list
//   klv_fuzz --seeds <folder> [targets]     writes <folder>/<target>/seed-<n> from the sample writers

namespace {

const FuzzTarget *g_target = nullptr;

QTemporaryDir &root()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/klv-fuzz-XXXXXX"));
    return dir;
}

// Only a fatal message says anything: the readers' log lines would drown the fuzzer's.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// A home, an application folder and settings of the process's own, as a user's first start has them; every
// service address points at a closed port on this machine, so that a download a reader tries fails at once.
void prepareEnvironment(int *argc, char **argv)
{
    if (!root().isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        std::exit(2);
    }
    const QString home = root().filePath(QStringLiteral("home"));
    for (const char *sub : {"", "/.config", "/.local/share", "/.cache", "/runtime"})
        QDir().mkpath(home + QLatin1String(sub));
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home + "/runtime").toLocal8Bit());
    QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    // The memory report of a damaged file probes for blocks of up to a gigabyte, which the memory limit would
    // count against the input.
    CKolFunction::setAllocationProbe([](std::size_t) { return false; });

    new QApplication(*argc, argv); // lives as long as the process
    QCoreApplication::setOrganizationName(QStringLiteral("KOLV"));
    QCoreApplication::setApplicationName(QStringLiteral("KLV Drawing"));
    const QString app = root().filePath(QStringLiteral("app"));
    Platform::setApplicationFolder(app);
    QDir().mkpath(dataFolderPath());
    QFile ini(Deployment::filePath());
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[hosts]\naccounts=http://127.0.0.1:9\nbusiness=http://127.0.0.1:9\nupdatesCdn=http://127.0.0.1:9\n");
    ini.close();
    Deployment::reload();
    CKolFunction::loginInfo.userId = QStringLiteral("13800000000klv@example.com");
    g_appName = QStringLiteral("KLV Drawing");
}

const FuzzTarget *findTarget(const char *name)
{
    for (const FuzzTarget &target : fuzzTargets()) {
        if (std::strcmp(target.name, name) == 0)
            return &target;
    }
    return nullptr;
}

void sortTargets()
{
    std::sort(fuzzTargets().begin(), fuzzTargets().end(),
        [](const FuzzTarget &a, const FuzzTarget &b) { return std::strcmp(a.name, b.name) < 0; });
}

int writeSeeds(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "--seeds <folder> [targets]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    for (const FuzzTarget &target : fuzzTargets()) {
        const bool named = argc == 3 || std::any_of(argv + 3, argv + argc, [&](const char *name) {
            return std::strcmp(name, target.name) == 0;
        });
        if (!named)
            continue;
        const QString sub = QString::fromLatin1(target.name);
        folder.mkpath(sub);
        int n = 0;
        for (const QByteArray &seed : target.seeds()) {
            QFile file(folder.filePath(QStringLiteral("%1/seed-%2").arg(sub).arg(++n)));
            if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
        std::printf("%s: %d seeds\n", target.name, n);
    }
    return 0;
}

} // namespace

std::vector<FuzzTarget> &fuzzTargets()
{
    static std::vector<FuzzTarget> targets;
    return targets;
}

QString dataFolderPath()
{
    return Platform::applicationFolder() + QLatin1Char('/') + g_dataFolder;
}

QString sampleDataFolder()
{
    static const QString folder = [] {
        SampleOptions options;
        options.applicationFolder = root().filePath(QStringLiteral("sample"));
        options.boardParts = 40;
        QString error;
        if (writeSampleSet(options, &error).isEmpty())
            std::fprintf(stderr, "the sample data set was not written: %s\n", qPrintable(error));
        return options.applicationFolder + QStringLiteral("/kolf");
    }();
    return folder;
}

QList<QByteArray> sampleFiles(const QString &pattern)
{
    QList<QByteArray> files;
    const QDir folder(sampleDataFolder());
    for (const QString &name : folder.entryList({pattern}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.append(file.readAll());
    }
    return files;
}

QList<QByteArrayView> chunks(QByteArrayView input)
{
    if (input.isEmpty())
        return {};
    const qsizetype length = quint8(input.back());
    const QByteArrayView stream = input.first(input.size() - 1);
    if (length == 0)
        return {stream};
    QList<QByteArrayView> list;
    for (qsizetype at = 0; at < stream.size(); at += length)
        list.append(stream.sliced(at, std::min(length, stream.size() - at)));
    return list;
}

QByteArray chunkedSeed(const QByteArray &stream, quint8 chunkLength)
{
    return stream + char(chunkLength);
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    sortTargets();
    char **args = *argv;
    if (*argc > 1 && std::strcmp(args[1], "--list") == 0) {
        for (const FuzzTarget &target : fuzzTargets())
            std::printf("%s\n", target.name);
        std::exit(0);
    }
    const bool seeds = *argc > 1 && std::strcmp(args[1], "--seeds") == 0;
    if (!seeds) {
        // The target is the first argument; libFuzzer's own children find it in the environment.
        if (*argc > 1 && (g_target = findTarget(args[1]))) {
            qputenv("KLV_FUZZ_TARGET", args[1]);
            std::copy(args + 2, args + *argc + 1, args + 1);
            --*argc;
        } else if (const QByteArray name = qgetenv("KLV_FUZZ_TARGET"); !name.isEmpty()) {
            g_target = findTarget(name.constData());
        }
        if (!g_target) {
            std::fprintf(stderr, "usage: klv_fuzz <target> [libFuzzer options], a target of klv_fuzz --list\n");
            std::exit(2);
        }
    }
    prepareEnvironment(argc, *argv);
    if (seeds)
        std::exit(writeSeeds(*argc, *argv));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    g_target->run(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
