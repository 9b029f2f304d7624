/*
 * Loads any data package by the same steps, with the differences between packages held in the
 * Specs table. loadPackage may refresh the file first, then reads it and hands the bytes to
 * decodePackage, which descrambles, inflates, checks the frame and splits off the header. Each
 * step needs the result of the one before, and the first that fails sets the LoadFailure and ends
 * the work. A result without a failure has its body set, so callers test the result and then use
 * the body.
 */
#include "datafiles/PackageLoader.h"

#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "core/network/FileDownload.h"
#include "datafiles/DownloadCheck.h"
#include "datafiles/Inflation.h"
#include "datafiles/PackageRefresh.h"
#include "datafiles/Scrambling.h"
#include "datafiles/VersionIndexes.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QtEndian>

#include <array>

using PackageFormat::Width;

namespace {

// One row per package: file, descrambling offset, inflation, widths of header, time and record count, the
// required header key, and the version key of the packages refreshed on load.
constexpr std::array<PackageSpec, 14> Specs {{
    {Package::Catalogue, nullptr, 10, Inflation::Robust, Width::Int16, Width::Int16, Width::UInt16, nullptr, nullptr,
        false},
    {Package::HelpCatalogue, "carHelp2MM4.jar", 10, Inflation::Plain, Width::Int16, Width::Int16, Width::Int32, nullptr,
        nullptr, false},
    {Package::MotherboardCodes, "MBC2MM4.jar", 10, Inflation::Plain, Width::Int16, Width::Int16, Width::Int32, nullptr,
        nullptr, false},
    {Package::BusData, "BUS2MM4.jar", 10, Inflation::Plain, Width::Int16, Width::Int16, Width::Int32, "busFile",
        "BUS2MM4.jar", false},
    {Package::TesterData, "FENNIK2MM4.jar", 10, Inflation::Plain, Width::Int16, Width::Int16, Width::UInt16, nullptr,
        "FENNIK2MM4.jar", false},
    {Package::FaultTickets, "FaultTickets.jmsg", 10, Inflation::Robust, Width::Int16, Width::None, Width::Int32,
        nullptr, "FaultTicketsjmsg", false},
    {Package::FaultCodes, "KOLBDC2MM4.jar", 10, Inflation::Robust, Width::Int16, Width::Int16, Width::Int32, "userId",
        nullptr, false},
    {Package::StorageChips, "hdmq2MM4.jar", DerivedOffset, Inflation::Plain, Width::None, Width::None, Width::None,
        nullptr, nullptr, true},
    {Package::ModelParts, "mp2MM4.jar", DerivedOffset, Inflation::Plain, Width::None, Width::None, Width::None, nullptr,
        nullptr, true},
    {Package::PartSpecs, nullptr, 10, Inflation::Plain, Width::Int32, Width::Int32, Width::Int32, "userId", nullptr,
        false},
    {Package::SignalChain, nullptr, 10, Inflation::Plain, Width::Int16, Width::None, Width::Int32, nullptr, nullptr,
        false},
    {Package::LocatingFile, nullptr, 10, Inflation::Plain, Width::Int32, Width::Int32, Width::Int32, "userId", nullptr,
        false},
    {Package::LocalVersionIndex, "localVer2MM4.jar", DerivedOffset, Inflation::Plain, Width::Int32, Width::Int32,
        Width::Int32, "userId", nullptr, false},
    {Package::ServerVersionIndex, "serverFile2MM4.kolvf", 17, Inflation::Robust, Width::Int16, Width::Int16,
        Width::Int32, nullptr, nullptr, false},
}};

qint32 offsetFor(const PackageSpec &spec, const QString &path)
{
    // The base name drops only the last suffix, so "mp2MM4.jar" gives "mp2MM4". For these packages
    // the name is part of the decoding: the same bytes under another name are descrambled with the
    // offset of that name.
    return spec.offset == DerivedOffset ? packageNameOffset(QFileInfo(path).completeBaseName()) : spec.offset;
}

quint32 magicOf(Package package)
{
    // The server index has its own pair of frame words. Magic and trailer have to be chosen for
    // the same package, or the frame check refuses a good file.
    return package == Package::ServerVersionIndex ? PackageFormat::ServerIndexMagic : PackageFormat::Magic;
}

quint32 trailerOf(Package package)
{
    return package == Package::ServerVersionIndex ? PackageFormat::ServerIndexTrailer : PackageFormat::Trailer;
}

} // namespace

const PackageSpec &packageSpec(Package package)
{
    for (const PackageSpec &spec : Specs) {
        if (spec.package == package)
            return spec;
    }
    // Every enumerator needs a row in Specs: a new package without one would reach this point,
    // which is undefined behaviour.
    Q_UNREACHABLE();
}

QString packageFileName(Package package, int type)
{
    switch (package) {
    case Package::Catalogue:
        return CKolFunction::getEdition() == 2 ? QStringLiteral("car2MM4.jar") : QStringLiteral("lang2MM4.jar");
    case Package::PartSpecs:
        return QStringLiteral("PSpecs%1.jmps").arg(type);
    default:
        // For the signal chain and the locating file the table has no name, so the result is a
        // null string and the caller has to supply the name.
        return QString::fromLatin1(packageSpec(package).fileName);
    }
}

std::optional<Package> packageNamed(const QString &fileName)
{
    // Exact names go before the suffix tests below. "FaultTickets.jmsg" is found here; by its
    // suffix alone it would be taken for a signal chain.
    for (const PackageSpec &spec : Specs) {
        if (spec.fileName && fileName == QLatin1String(spec.fileName))
            return spec.package;
    }
    // Both catalogue names are recognised whatever the edition, while packageFileName gives only
    // the one in use.
    if (fileName == u"lang2MM4.jar" || fileName == u"car2MM4.jar")
        return Package::Catalogue;
    // At least one digit is required: "PSpecs3.jmps" matches and "PSpecs.jmps" does not.
    static const QRegularExpression partSpecs(QStringLiteral("^PSpecs[0-9]+\\.jmps$"));
    if (partSpecs.match(fileName).hasMatch())
        return Package::PartSpecs;
    if (fileName.endsWith(QLatin1String(".jmsg")))
        return Package::SignalChain;
    if (fileName.endsWith(QLatin1String(".jmst")))
        return Package::LocatingFile;
    return std::nullopt;
}

std::optional<QString> packagePath(const QString &fileName)
{
    return dataFilePath(fileName);
}

LoadFailure readDataFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.exists())
        return LoadFailure::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return LoadFailure::OpenFailed;
    // An empty file still returns None; decodePackage is what turns it into Empty. On the two
    // failures above, bytes keeps its old content.
    bytes = file.readAll();
    return LoadFailure::None;
}

LoadedPackage loadPackage(Package package, const QString &path)
{
    const PackageSpec &spec = packageSpec(package);
    // The refresh goes before the read so that a copy downloaded at once is the one that gets
    // read. It reports nothing back: after a failed download, or one left to the background, the
    // local file is read as it is.
    if (spec.versionKey)
        refreshPackage(QFileInfo(path).fileName(), QString::fromLatin1(spec.versionKey));
    QByteArray bytes;
    if (const LoadFailure failure = readDataFile(path, bytes); failure != LoadFailure::None) {
        LoadedPackage result;
        result.failure = failure;
        result.path = path;
        return result;
    }
    return decodePackage(package, path, std::move(bytes));
}

LoadedPackage decodePackage(Package package, const QString &path, QByteArray bytes)
{
    const PackageSpec &spec = packageSpec(package);
    LoadedPackage result;
    result.path = path;
    if (bytes.isEmpty()) {
        // Nothing to inflate: the plain readers report it as a failed inflation, the robust way stays silent.
        if (spec.inflation == Inflation::Plain)
            CKolFunction::sendErrorLog(path + QStringLiteral("解压失败"));
        result.failure = LoadFailure::Empty;
        return result;
    }
    // Works in place on this function's own copy. It has to run before inflation, which expects
    // the plain stream.
    CKolFileRW::decodeData(bytes, offsetFor(spec, path));
    QByteArray data;
    if (spec.inflation == Inflation::Robust) {
        data = CKolFileRW::uncompressRobust(bytes, path, Inflated::Package);
    } else {
        data = plainUncompress(bytes, Inflated::Package);
        if (data.isEmpty())
            CKolFunction::sendErrorLog(path + QStringLiteral("解压失败"));
    }
    // Both ways of inflating report failure as an empty array, so a stream that inflates to
    // nothing counts as a failure too.
    if (data.isEmpty()) {
        result.failure = LoadFailure::InflateFailed;
        return result;
    }
    // The size test also serves the trailer read below, which counts back 4 bytes from the end.
    // Data too short for both words is reported as BadMagic.
    if (data.size() < 8 || qFromLittleEndian<quint32>(data.constData()) != magicOf(package)) {
        result.failure = LoadFailure::BadMagic;
        return result;
    }
    if (qFromLittleEndian<quint32>(data.constData() + data.size() - 4) != trailerOf(package)) {
        result.failure = LoadFailure::BadTrailer;
        return result;
    }
    // A text package has no header, so it leaves before the header is parsed and before the key
    // check: its header stays empty, and a requiredKey in its row would have no effect. With
    // recordsStart at 0, records() starts at the first byte of the text.
    if (spec.textBody) {
        PackageBody body;
        body.data = packageTextBody(data);
        result.body = std::move(body);
        return result;
    }
    // The frame words are passed on because the function checks them again, and with its defaults
    // it would refuse the server index. As they have matched above, only a header or time field
    // that runs past the data can make it fail here.
    result.body = parsePackageFrame(std::move(data), spec.header, spec.time, magicOf(package), trailerOf(package));
    if (!result.body) {
        result.failure = LoadFailure::BadTrailer; // a header running past the data: the frame is damaged
        return result;
    }
    // toString gives an empty string for a missing key and also for a value that is not a JSON
    // string, so a number under "userId" counts as missing.
    if (spec.requiredKey && result.body->header.value(QLatin1String(spec.requiredKey)).toString().isEmpty()) {
        result.failure = LoadFailure::MissingKey;
        // The body is dropped so that a refused package hands out no records.
        result.body.reset();
    }
    return result;
}
