/*
 * Registers the data folder's readers as fuzz targets. Each row of a table pairs a file name with
 * its layout, scrambling offset, sample pattern and read function, and a static initialiser turns
 * the rows into targets before main starts. A run wraps the input, writes it under the row's file
 * name and calls the read function, whose reader finds the file by that name. Seeds go the
 * opposite way, from sample files through unwrap. Many readers fill globals, so their read
 * functions empty these again, or one input would colour the next. Inflation and device identity
 * work on bytes in memory and are registered apart.
 */
#include "FuzzTarget.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/TextUtils.h"
#include "datafiles/BusData.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/CurrentRecordings.h"
#include "datafiles/Documents.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/Inflation.h"
#include "datafiles/LocatingFile.h"
#include "datafiles/PanicMatching.h"
#include "datafiles/PartSpecs.h"
#include "datafiles/PlainFiles.h"
#include "datafiles/ReferenceData.h"
#include "datafiles/ReferencePackages.h"
#include "datafiles/Scrambling.h"
#include "datafiles/SignalChain.h"
#include "datafiles/UpdateLog.h"
#include "datafiles/VersionIndexes.h"
#include "pages/bootdetect/CurveList.h"

#include <QFile>
#include <QImage>

#include <memory>

// The readers of the data folder, each given the fuzzer's input as its file. A package's input is its inflated
// frame, which the row compresses and scrambles as the writers do, so that the fuzzer works on the records; a
// scrambled file's input is the descrambled bytes; the others are files as they stand.
namespace {

// Package is compressed and then scrambled, Scrambled is only scrambled, and Raw is neither, so
// the offset of a Raw row is not used.
enum class Layout { Package, Scrambled, Raw };

struct DataFile
{
    const char *target;
    const char *file; // in the data folder
    Layout layout;
    qint32 offset; // for Package and Scrambled
    // A wildcard is allowed, so one row may take its seeds from several files, or get none when
    // nothing matches.
    const char *samples; // the sample files the seeds come from
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*read)(); // reads the file and forgets what it read
};

// Compresses first and scrambles second; unwrap must undo the steps in the reverse order. With
// Package and offset 10, the content goes through qCompress and the whole result, length header
// included, is then encoded with 10.
QByteArray wrap(const DataFile &row, QByteArrayView content)
{
    QByteArray bytes = row.layout == Layout::Package ? qCompress(content.toByteArray(), 1) : content.toByteArray();
    if (row.layout != Layout::Raw)
        CKolFileRW::encodeData(bytes, row.offset);
    return bytes;
}

QByteArray unwrap(const DataFile &row, const QByteArray &file)
{
    // decodeData works in place, so it gets a copy and the sample's bytes stay as they were.
    QByteArray bytes = file;
    if (row.layout != Layout::Raw)
        CKolFileRW::decodeData(bytes, row.offset);
    return row.layout == Layout::Package ? CKolFileRW::uncompressRobust(bytes, QString(), Inflated::Package) : bytes;
}

// The name is decoded as UTF-8, which matters for the rows with Chinese file names: the path must
// come out the same as the one the reader builds from its QStringLiteral.
QString pathOf(const char *file)
{
    return dataFolderPath() + QLatin1Char('/') + QString::fromUtf8(file);
}

// The lists hold owning pointers, so clearing them alone would leak a set of records per input.
// g_busAllRecords deletes its own entries too, so a record must not stand both there and in a
// collection's list.
void resetBus()
{
    for (CKolBusDataResultNew *collection : {&g_busUart, &g_busI2c, &g_busEeprom, &g_busOther}) {
        for (auto *list : {&collection->personal, &collection->official, &collection->contributor}) {
            qDeleteAll(*list);
            list->clear();
        }
        *collection = CKolBusDataResultNew();
    }
    qDeleteAll(g_busAllRecords);
    g_busAllRecords.clear();
}

void readCatalogue()
{
    // Four globals are emptied, though only two are passed to the reader.
    CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos);
    CKolFunction::nodeInfos.clear();
    CKolFunction::lanInfos.clear();
    g_brandNodeIndexes.clear();
    g_motherboardCodes.clear();
}

void readHelpCatalogue()
{
    // The help reader runs under the other program name. Afterwards the name goes back to the
    // value that prepareEnvironment sets, written out here as a literal, so the two places must
    // agree.
    g_appName = QStringLiteral("KLV CAR");
    CKolFileRW::uncompressCarHelp(CKolFunction::lanInfos, nodeInfosHelp);
    g_appName = QStringLiteral("KLV Drawing");
    nodeInfosHelp.clear();
    CKolFunction::lanInfos.clear();
}

void readSignalChain()
{
    // The name must be the base name of the row's file, X.jmsg, or the reader would not look at
    // the input just written. The chain is deleted explicitly before the drawing goes out of
    // scope.
    DrawingInfo drawing;
    drawing.signalChainName = QStringLiteral("X");
    CKolFileRW::uncompressJmsg(drawing);
    drawing.deleteSignalChain();
}

void readLocatingFile()
{
    QList<SearchItem> parts, nets;
    QList<KolSite> sites;
    CKolFileRW::uncompressSearchItemKolSite(QStringLiteral("X.jmst"), parts, nets, sites);
}

// The checksum is taken anew for every input, because the file has just been rewritten with other
// bytes. It has to be set before the reader is called.
void readServerVersionIndex()
{
    // Current, so that the reader does not try to fetch it again.
    CKolFunction::loginInfo.md5_serverFilekolvf2MM4 = CKolFunction::md5OfFile(pathOf("serverFile2MM4.kolvf"));
    QList<FileVersionEntry> list;
    CKolFileRW::uncompressServerFileVersion(list);
}

void readReferenceData()
{
    // The results go into local lists, so there is no global to empty afterwards.
    QList<PinReferenceRecord> listA;
    QList<AnnotationRecord> listB, listC;
    CKolFileRW::readExcelRVData(QStringLiteral("d.xlsr"), listA, listB, listC);
}

void readCurrentRecording()
{
    // The record carries the name without its extension; the row's file is A1B2.kolav.
    CurrentAnalysisRecord record;
    record.fileName = QStringLiteral("A1B2");
    CKolFileRW::readCurrentDataFromFile(record);
}

// A curve file read back as the boot-up page draws it on the reference graph.
void readCurvePoints()
{
    // The reading's outcome is not checked, so curvePoints also gets the records that a damaged
    // file leaves behind.
    CurrentAnalysisRecord record;
    record.fileName = QStringLiteral("A1B2");
    CKolFileRW::readCurrentDataFromFile(record);
    curvePoints(record);
}

void readDocument()
{
    int length = 0;
    QString error;
    // The caller owns the returned document; the unique_ptr frees it, and a null result needs no
    // case of its own.
    std::unique_ptr<QByteArray> document(CKolFileRW::openJmpf(QStringLiteral("主板"), &length, &error));
}

void readPictureBoard()
{
    QImage image;
    CKolFileRW::openJmpp(QStringLiteral("板图"), &image);
}

void readBoardPhoto()
{
    QImage image;
    CKolFileRW::readSwtFull(QStringLiteral("photo.arj"), &image);
}

void readPanicReport()
{
    CrashRecord record;
    CKolFileRW::readPanicLog(pathOf("p.ips"), record);
}

void readSchedule()
{
    QList<QStringList> rows;
    CKolFileRW::readCSV(pathOf("s.csv"), rows);
}

void readPinResistances()
{
    CKolFileRW::readPinDataRVs();
    // The lock is taken only after the reader has returned, and covers just the clearing of the
    // shared data.
    QMutexLocker lock(&g_pinResistancesLock);
    g_pinResistances.clear();
}

// One row per reader; the seeds are the sample set's files of that kind, unwrapped.
const DataFile Files[] = {
    {"catalogue", "lang2MM4.jar", Layout::Package, 10, "lang2MM4.jar", readCatalogue},
    {"help-catalogue", "carHelp2MM4.jar", Layout::Package, 10, "carHelp2MM4.jar", readHelpCatalogue},
    {"motherboard-codes", "MBC2MM4.jar", Layout::Package, 10, "MBC2MM4.jar",
        [] {
            CKolFileRW::uncompressMotherboardCode();
            g_motherboardCodes.clear();
        }},
    {"bus-data", "BUS2MM4.jar", Layout::Package, 10, "BUS2MM4.jar",
        [] {
            CKolFileRW::uncompressBus();
            resetBus();
        }},
    {"tester-data", "FENNIK2MM4.jar", Layout::Package, 10, "FENNIK2MM4.jar",
        [] {
            CKolFileRW::uncompressFENNIKDatas(g_fennikDataList);
            g_fennikDataList.clear();
        }},
    {"fault-tickets", "FaultTickets.jmsg", Layout::Package, 10, "FaultTickets.jmsg",
        [] {
            CKolFileRW::uncompressFaultTickets();
            g_faultTickets.clear();
            g_wordLibrarySeries.clear();
        }},
    {"fault-codes", "KOLBDC2MM4.jar", Layout::Package, 10, "KOLBDC2MM4.jar",
        [] {
            CKolFileRW::uncompressKolBreakDownCode();
            g_faultCodes.clear();
        }},
    {"storage-chips", "hdmq2MM4.jar", Layout::Package, packageNameOffset(QStringLiteral("hdmq2MM4")), "hdmq2MM4.jar",
        [] {
            CKolFileRW::uncompressHardDiskModelQueryFile();
            g_hardDiskModels.clear();
        }},
    {"model-parts", "mp2MM4.jar", Layout::Package, packageNameOffset(QStringLiteral("mp2MM4")), "mp2MM4.jar",
        [] {
            CKolFileRW::uncompressModelPartFile();
            g_modelParts.clear();
        }},
    {"part-specs", "PSpecs1.jmps", Layout::Package, 10, "PSpecs*.jmps",
        [] {
            // The row's file is PSpecs1.jmps, so the reader is asked for number 1 and fills slot
            // 1. The seeds come from all files matching PSpecs*.jmps, and each of them is read as
            // number 1 too.
            CKolFileRW::uncompressKolPartSpecs(g_partSpecTables[1], 1);
            g_partSpecTables[1] = PartSpecTable();
        }},
    {"signal-chain", "X.jmsg", Layout::Package, 10, "IDS_*.jmsg", readSignalChain},
    {"locating-file", "X.jmst", Layout::Package, 10, "IDS_IPHONE_12.jmst", readLocatingFile},
    {"local-version-index", "localVer2MM4.jar", Layout::Package, packageNameOffset(QStringLiteral("localVer2MM4")),
        "localVer2MM4.jar",
        [] {
            CKolFileRW::uncompressLocalFileVersion();
            g_localFileVersions.clear();
        }},
    {"server-version-index", "serverFile2MM4.kolvf", Layout::Package, 17, "serverFile2MM4.kolvf",
        readServerVersionIndex},
    {"reference-data", "d.xlsr", Layout::Scrambled, ReferenceFile::Offset, "IDS_IPHONE_12_motherboard.xlsr",
        readReferenceData},
    {"current-recording", "A1B2.kolav", Layout::Scrambled, CurrentRecording::Offset, "*.kolav", readCurrentRecording},
    {"curve-readback", "A1B2.kolav", Layout::Scrambled, CurrentRecording::Offset, "*.kolav", readCurvePoints},
    {"board-photo", "photo.arj", Layout::Scrambled, 29, "IDS_IPHONE_12_motherboardFull@.arj", readBoardPhoto},
    {"drawing-document", "主板.jmpf", Layout::Raw, 0, "IDS_TSL_MODEL3_Wiring_diagram_Layout.jmpf", readDocument},
    {"picture-board", "板图.jmpp", Layout::Raw, 0, "IDS_IPHONE_12_maintenance_materials.jmpp", readPictureBoard},
    {"software-notes", "Chinese_SimplifiedSoft.log", Layout::Raw, 0, "Chinese_SimplifiedSoft.log",
        [] {
            QStringList notes;
            CKolFileRW::readOsLansSoft(notes);
        }},
    {"update-log", "kolPcbCN.log", Layout::Raw, 0, "kolPcb*.log",
        [] {
            QList<UpdateLogEntry> entries;
            CKolFileRW::uncompressPcbUpdateLog(1, entries);
        }},
    {"panic-report", "p.ips", Layout::Raw, 0, "*.ips", readPanicReport},
    {"schedule", "s.csv", Layout::Raw, 0, "*.csv", readSchedule},
    {"pin-resistances", "pinRFile.json", Layout::Raw, 0, "pinRFile.json", readPinResistances},
};

// The value itself does not matter; initialising it runs the loop. Files must stay above it, since
// objects of one source file are initialised in order. The closures keep a reference to their row,
// which holds because the table lives as long as the process.
const bool registered = [] {
    for (const DataFile &row : Files) {
        fuzzTargets().push_back({row.target,
            [&row](QByteArrayView input) {
                // Truncate matters because every input of a target reuses the same path: after a
                // 100-byte file, a 20-byte one must not keep the old tail.
                QFile file(pathOf(row.file));
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    qFatal("cannot write %s", qPrintable(file.fileName()));
                file.write(wrap(row, input));
                // Closing flushes the buffered bytes; the reader opens the file by itself and
                // would otherwise see it empty or cut short.
                file.close();
                row.read();
            },
            [&row] {
                QList<QByteArray> seeds;
                for (const QByteArray &file : sampleFiles(QString::fromUtf8(row.samples)))
                    seeds.append(unwrap(row, file));
                return seeds;
            }});
    }
    return true;
}();

// The inflations on their own: every form a data file may be compressed in.
void inflate(QByteArrayView input)
{
    // The input is taken as compressed bytes with no scrambling. Each function gets the same bytes
    // under both kinds, so a failure in one does not keep the others from being tried.
    const QByteArray bytes = input.toByteArray();
    for (Inflated kind : {Inflated::UpdateLog, Inflated::Package}) {
        plainUncompress(bytes, kind);
        inflateZlibStream(bytes, kind);
        CKolFileRW::safeUncompress(bytes, kind);
        CKolFileRW::uncompressRobust(bytes, QString(), kind);
    }
}

QList<QByteArray> compressedSeeds()
{
    QList<QByteArray> seeds;
    // Taken by value because decodeData changes the bytes in place. The inflating step of unwrap
    // is left out here, since inflating is what this target exercises.
    for (QByteArray file : sampleFiles(QStringLiteral("*2MM4.jar"))) {
        CKolFileRW::decodeData(file, 10);
        seeds.append(file);
    }
    return seeds;
}

// The identity a phone in its recovery mode reports, and the log it sends.
void readDeviceIdentity(QByteArrayView input)
{
    // The parser fills identity and row, which the description then uses, so the order is fixed.
    // The parser gets a C string and sees the input only up to its first zero byte, while the
    // description gets the whole input as text.
    DeviceIdentity identity;
    AppleDeviceRow row;
    const QByteArray text = input.toByteArray();
    CKolFunction::parseDfuSerial(identity, row, text.constData());
    QString out;
    CKolFunction::describeAppleDevice(identity, row, QString::fromUtf8(text), out);
}

QList<QByteArray> identitySeeds()
{
    // One seed has all the fields and a bracketed serial number, the other only two; the board
    // number appears both as 06 and as 6.
    return {"CPID:8015 CPRV:11 BDID:06 ECID:001A2B3C4D5E6F70 SRNM:[ABC123]", "CPID:8130 BDID:6"};
}

} // namespace

KLV_FUZZ_TARGET("inflation", inflate, compressedSeeds);
KLV_FUZZ_TARGET("device-identity", readDeviceIdentity, identitySeeds);
