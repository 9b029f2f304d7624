#pragma once

#include "core/Edition.h"
#include "datafiles/BusData.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PartSpecs.h"
#include "datafiles/ReferencePackages.h"
#include "datafiles/SignalChain.h"
#include "datafiles/VersionIndexes.h"
#include "sample/writers/PackageWriter.h"

#include <QList>
#include <QString>

#include <vector>

// Writers of the data packages, one per kind: each produces the file its reader reads. Paths are full paths;
// the descrambling offset and the frame widths are those of the package table.
namespace SampleWriters {

// The drawing catalogue (help = false: unsigned 16-bit counts) or the help catalogue (int32 counts).
bool writeCatalogue(const QString &path, const QList<LanInfo> &categories, const std::vector<DrawingInfo> &nodes,
    bool help, Compression compression = Compression::Qt);
bool writeMotherboardCodes(const QString &path, const QList<MotherboardCode> &codes);
bool writeBusData(const QString &path, const QList<CKolBusData> &records, const QString &busFile);
bool writeTesterData(const QString &path, const QList<FENNIKData> &records);
bool writeFaultTickets(const QString &path, const QList<FaultTicket> &tickets, const QStringList &series,
    Compression compression = Compression::Qt);
bool writeFaultCodes(const QString &path, const QList<BreakDownCode> &codes, const QString &userId);
// A text-bodied table (storage chips, model parts), scrambled with the offset of its base name.
bool writeTextTable(const QString &path, const QByteArray &text);
// Records name their series and model by index into texts.
bool writePartSpecs(const QString &path, int deviceType, const QStringList &texts, const QList<PartSpecInfo> &records,
    const QString &userId);
struct SignalChainData
{
    QString model;
    QList<SignalLine> lines;
    QList<SignalClass> classes;
    QList<QStringList> classMembers; // line ids of each class
    QList<SignalNode> nodes;
};
bool writeSignalChain(const QString &path, const SignalChainData &chain, const QString &userId);
bool writeLocatingFile(const QString &path, const QList<SearchItem> &parts, const QList<SearchItem> &nets,
    const QList<KolSite> &sites, const QString &userId);
bool writeServerVersionIndex(const QString &path, const QList<FileVersionEntry> &entries);
// The drawing-update history: a bare zlib stream, not scrambled.
bool writeUpdateLog(const QString &path, const QString &text);

} // namespace SampleWriters
