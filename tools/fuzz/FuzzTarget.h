#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

// One parser of outside bytes under the fuzzer. run hands it one input: a file, a reply, or the bytes a link
// brings in chunks. seeds gives well-formed inputs to start from, made by the writers of tools/sample and by the
// simulated peers. Each source file of this folder registers its rows, one line each:
//   KLV_FUZZ_TARGET("board-file", parseBoard, boardSeeds);
struct FuzzTarget
{
    const char *name;
    std::function<void(QByteArrayView input)> run;
    std::function<QList<QByteArray>()> seeds;
};

// Every row, by name.
std::vector<FuzzTarget> &fuzzTargets();

struct FuzzTargetRegistration
{
    FuzzTargetRegistration(
        const char *name, std::function<void(QByteArrayView)> run, std::function<QList<QByteArray>()> seeds)
    {
        fuzzTargets().push_back({name, std::move(run), std::move(seeds)});
    }
};

#define KLV_FUZZ_CONCAT2(a, b) a##b
#define KLV_FUZZ_CONCAT(a, b) KLV_FUZZ_CONCAT2(a, b)
#define KLV_FUZZ_TARGET(name, run, seeds)                                                                              \
    static const FuzzTargetRegistration KLV_FUZZ_CONCAT(fuzzTargetRegistration, __LINE__)(name, run, seeds)

// The sample data set of tools/sample, written once per process into a folder of its own; the seeds of the
// data files are read from there.
QString sampleDataFolder();
// The files of the sample data folder whose names match the pattern (a wildcard), as they stand.
QList<QByteArray> sampleFiles(const QString &pattern);

// The data folder of the programs in this process, where the readers look.
QString dataFolderPath();

// A link's bytes as they arrive: the last byte of an input is the chunk length (0: all in one chunk), the rest
// is the stream. chunkedSeed makes an input of that form.
QList<QByteArrayView> chunks(QByteArrayView input);
QByteArray chunkedSeed(const QByteArray &stream, quint8 chunkLength);
