#pragma once

#include "datafiles/PackageFormat.h"

#include <QString>

#include <optional>

// Every data package of the data folder, read by one loader driven by the table in PackageLoader.cpp.
enum class Package {
    Catalogue, // "lang2MM4.jar", or "car2MM4.jar" in the vehicle edition
    HelpCatalogue,
    MotherboardCodes,
    BusData,
    TesterData,
    FaultTickets,
    FaultCodes,
    StorageChips,
    ModelParts,
    PartSpecs, // "PSpecs<type>.jmps"
    SignalChain, // "<drawing>.jmsg"
    LocatingFile, // named by the drawing
    LocalVersionIndex,
    ServerVersionIndex,
};

enum class Inflation { Plain, Robust };

struct PackageSpec
{
    Package package;
    const char *fileName; // null where the caller names the file
    qint32 offset; // DerivedOffset: from the file's base name
    Inflation inflation;
    PackageFormat::Width header;
    PackageFormat::Width time;
    PackageFormat::Width count;
    const char *requiredKey; // a header key whose empty value makes the package unusable
    const char *versionKey; // the settings key of the version last downloaded, for packages refreshed on load
    bool textBody; // text between magic and trailer instead of a header and records
};

constexpr qint32 DerivedOffset = -1;

const PackageSpec &packageSpec(Package package);

// The file name of a package (the edition's catalogue, or PSpecs<type>.jmps for the part specifications).
QString packageFileName(Package package, int type = 0);

enum class LoadFailure { None, Missing, OpenFailed, Empty, InflateFailed, BadMagic, BadTrailer, MissingKey };

struct LoadedPackage
{
    LoadFailure failure = LoadFailure::None;
    std::optional<PackageBody> body;
    QString path;

    explicit operator bool() const { return failure == LoadFailure::None; }
};

// Reads a package: refreshes it first when its table row says so (PackageRefresh.h), descrambles, inflates,
// checks the frame and the required header key. A plain inflation failure is logged here with "解压失败"; the robust
// one logs itself.
LoadedPackage loadPackage(Package package, const QString &path);

// The same steps on bytes already read: descrambling, inflation within the package's bound, the frame and the
// required header key. The path names the file (its base name gives derived offsets) and labels the log lines.
LoadedPackage decodePackage(Package package, const QString &path, QByteArray bytes);

// Reads a file of the data folder whole; Missing or OpenFailed when it cannot.
LoadFailure readDataFile(const QString &path, QByteArray &bytes);

// The package that a file of the data folder is, by its name; none for files of other kinds.
std::optional<Package> packageNamed(const QString &fileName);

// The path of a package in the data folder, or null for a name that would leave it.
std::optional<QString> packagePath(const QString &fileName);
