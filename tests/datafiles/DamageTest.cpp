/*
 * Runs file readers, each paired with the writer for its format, against damaged input. For each
 * row of a table the test writes one good file, proves that it reads whole, strips the wrapping to
 * get the plain content, then damages copies, wraps them again and reads them back from the same
 * path. Results land in globals, those below or the program's own, so a row's reset runs before
 * each read whose entries are counted. The table is built inside the test body, after the fixture
 * has set up the data folder and the login.
 */
#include "DataFolder.h"

#include "core/TextUtils.h"
#include "datafiles/BusData.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/CurrentRecordings.h"
#include "datafiles/Documents.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/Inflation.h"
#include "datafiles/LocatingFile.h"
#include "datafiles/PartSpecs.h"
#include "datafiles/PlainFiles.h"
#include "datafiles/ReferenceData.h"
#include "datafiles/ReferencePackages.h"
#include "datafiles/Scrambling.h"
#include "datafiles/SignalChain.h"
#include "datafiles/UpdateLog.h"
#include "datafiles/VersionIndexes.h"
#include "sample/writers/FileWriters.h"
#include "sample/writers/PackageWriters.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include <functional>
#include <memory>

using namespace SampleWriters;

// Every reader against damaged copies of what its writer wrote: cut short, with a huge number or a flipped byte,
// at each position of its frame and header and at positions spread over its records. Cut short, a reader must give its
// failure result and fill nothing; garbled, it must not crash, allocate what the data cannot hold, or give its failure
// result with something filled.
namespace {

// How a file's content is wrapped: a package (scrambled, Qt-compressed, its frame ending in a trailer), a file
// scrambled as one run, or bytes as they stand.
enum class Layout { Package, Scrambled, Raw };

// One row of the table. Rows are filled in by position, so a changed order of fields shifts the
// trailing values: the software notes row ends in 0, false, true, true, which are failure,
// failureIsDistinct, structured and setsFilesAside.
struct Reader
{
    const char *what;
    QString file;
    Layout layout;
    // Has to be the offset the reader itself uses: the test descrambles the good file with it and
    // scrambles each damaged copy with it again.
    qint32 offset; // for Package and Scrambled
    std::function<void(const QString &path)> write;
    std::function<int()> read; // the reader's result, as a number
    // Adds up several targets where a row has them, so that a reader which fills one list and then
    // fails on the next is noticed.
    std::function<qsizetype()> filled; // the entries in its targets
    // Has to empty what filled counts, unless the read does so itself, or entries of an earlier
    // attempt would be taken for those of the present one.
    std::function<void()> reset;
    int failure = 0; // the result that reports damage
    bool failureIsDistinct = true; // some readers give the same result after every attempt
    // False turns expectRefused off for the row: "iPhone 12|U1;iPhone 13|U2" cut after U1 is still
    // a table with one entry.
    bool structured = true; // a text body is never short, only shorter
    // The reader sets a damaged file aside, with a memory report that probes the heap: a few cuts suffice.
    bool setsFilesAside = false;
};

QByteArray jpegBytes()
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

void resetBus()
{
    for (CKolBusDataResultNew *collection : {&g_busUart, &g_busI2c, &g_busEeprom, &g_busOther}) {
        // qDeleteAll frees the records but leaves their pointers in the list, hence the clear.
        // Both come before the collection is replaced, which would drop the pointers without
        // freeing the records.
        for (auto *list : {&collection->personal, &collection->official, &collection->contributor}) {
            qDeleteAll(*list);
            list->clear();
        }
        *collection = CKolBusDataResultNew();
    }
    // Freed separately: the records here have to be other objects than those in the collections,
    // or they would be deleted twice.
    qDeleteAll(g_busAllRecords);
    g_busAllRecords.clear();
}

// Four nodes in one line of descent: each parentCode is the code of the node before it, and the
// root's is empty.
std::vector<DrawingInfo> catalogueNodes()
{
    const auto node = [](const char *code, const char *nameKey, const char *parent) {
        DrawingInfo info;
        info.code = QString::fromLatin1(code);
        info.nameKey = QString::fromLatin1(nameKey);
        info.displayName = QStringLiteral("苹果 ") + info.nameKey;
        info.parentCode = QString::fromLatin1(parent);
        info.kind = 3;
        return info;
    };
    return {node("08000001", "root", ""), node("08000002", "Apple", "08000001"),
        node("08100001", "iPhone_X", "08000002"), node("08100002", "iPhone_X_motherboard", "08100001")};
}

SignalChainData signalChain()
{
    SignalChainData chain;
    chain.model = QStringLiteral("iPhone_X");
    SignalLine line(QStringLiteral("充电"), QStringLiteral("VBUS"), chain.model);
    line.id = QStringLiteral("L1");
    line.netNames = {QStringLiteral("VBUS"), QStringLiteral("PP_VDD_MAIN")};
    chain.lines = {line};
    SignalClass group(QStringLiteral("电源"), QStringLiteral("Power"), chain.model);
    group.id = QStringLiteral("C1");
    chain.classes = {group};
    // One inner list for the one class, holding line ids: it names L1, the line added above.
    chain.classMembers = {{QStringLiteral("L1")}};
    SignalNode node;
    node.chineseName = QStringLiteral("充电电路");
    node.id = QStringLiteral("N1");
    chain.nodes = {node};
    return chain;
}

// Targets of the rows' read, filled and reset functions. Those run after readers() has returned,
// so they cannot refer to its locals; namespace scope lets the three share one object.
DrawingInfo g_chainDrawing;
QList<SearchItem> g_partRects, g_netRects;
QList<KolSite> g_sites;
QList<PinReferenceRecord> g_listA;
QList<AnnotationRecord> g_listB, g_listC;
CurrentAnalysisRecord g_curve;
std::unique_ptr<QByteArray> g_document;
QImage g_image;
QStringList g_notes;
QList<UpdateLogEntry> g_updateLog;
QList<FileVersionEntry> g_serverList;
CrashRecord g_crash;

// Has to be called after the login is set, as the user id is copied here and captured by value for
// the writers that take it.
QList<Reader> readers()
{
    const QString user = CKolFunction::loginInfo.userId;
    QList<Reader> list;
    list.append({"drawing catalogue", "lang2MM4.jar", Layout::Package, 10,
        [](const QString &path) {
            writeCatalogue(path, {{QStringLiteral("Apple"), QStringLiteral("苹果"), QStringLiteral("Apple"), {}}},
                catalogueNodes(), false);
        },
        [] { return int(CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos)); },
        [] {
            return qsizetype(CKolFunction::nodeInfos.size()) + CKolFunction::lanInfos.size()
                + g_brandNodeIndexes.size();
        },
        [] {
            CKolFunction::nodeInfos.clear();
            CKolFunction::lanInfos.clear();
            g_brandNodeIndexes.clear();
        }});
    list.append({"help catalogue", "carHelp2MM4.jar", Layout::Package, 10,
        [](const QString &path) { writeCatalogue(path, {}, catalogueNodes(), true); },
        [] {
            // This catalogue is read under another application name. The result is held in a
            // variable so that the name the fixture sets is back before the next writer or reader
            // runs.
            g_appName = QStringLiteral("KLV CAR");
            const bool read = CKolFileRW::uncompressCarHelp(CKolFunction::lanInfos, nodeInfosHelp);
            g_appName = QStringLiteral("KLV Drawing");
            return int(read);
        },
        [] { return qsizetype(nodeInfosHelp.size()) + CKolFunction::lanInfos.size(); },
        [] {
            nodeInfosHelp.clear();
            CKolFunction::lanInfos.clear();
        }});
    list.append({"motherboard codes", "MBC2MM4.jar", Layout::Package, 10,
        [](const QString &path) {
            writeMotherboardCodes(path, {{QStringLiteral("iPhone_X"), QStringLiteral("820-00863"), {}, {}}});
        },
        [] { return int(CKolFileRW::uncompressMotherboardCode()); }, [] { return g_motherboardCodes.size(); },
        [] { g_motherboardCodes.clear(); }});
    list.append({"bus data", "BUS2MM4.jar", Layout::Package, 10,
        [](const QString &path) {
            CKolBusData record;
            record.modelKey = QStringLiteral("iPhone_X");
            record.deviceName = QStringLiteral("U2700");
            record.pointText = QStringLiteral("TP1-0");
            record.busNote = QStringLiteral("备注");
            record.busType = QStringLiteral("I2C");
            // The same record twice, so that a cut can fall after a complete first record. The
            // reader then has to drop that one too, as a cut copy must leave nothing filled.
            writeBusData(path, {record, record}, QStringLiteral("b"));
        },
        [] { return int(CKolFileRW::uncompressBus()); }, [] { return g_busAllRecords.size(); }, resetBus, 0, false});
    list.append({"tester data", "FENNIK2MM4.jar", Layout::Package, 10,
        [](const QString &path) {
            writeTesterData(path, {{QStringLiteral("iPhone 12"), {}, QStringLiteral("@a@b@")}});
        },
        [] { return int(CKolFileRW::uncompressFENNIKDatas(g_fennikDataList)); }, [] { return g_fennikDataList.size(); },
        [] { g_fennikDataList.clear(); }, 0, false});
    list.append({"fault tickets", "FaultTickets.jmsg", Layout::Package, 10,
        [](const QString &path) {
            FaultTicket ticket;
            ticket.ticketCode = QStringLiteral("T01");
            ticket.chineseName = QStringLiteral("不开机");
            writeFaultTickets(path, {ticket}, {QStringLiteral("A12")});
        },
        [] { return int(CKolFileRW::uncompressFaultTickets()); },
        [] { return g_faultTickets.size() + g_wordLibrarySeries.size(); },
        [] {
            g_faultTickets.clear();
            g_wordLibrarySeries.clear();
        },
        0, false});
    list.append({"fault codes", "KOLBDC2MM4.jar", Layout::Package, 10,
        [user](const QString &path) {
            BreakDownCode code;
            code.codeName = QStringLiteral("wdt");
            code.chineseText = QStringLiteral("看门狗");
            code.chipNames = {QStringLiteral("iPhone 12")};
            code.list3 = {QStringLiteral("PP_VDD_MAIN")};
            writeFaultCodes(path, {code}, user);
        },
        [] { return int(CKolFileRW::uncompressKolBreakDownCode()); }, [] { return g_faultCodes.size(); },
        [] { g_faultCodes.clear(); }});
    // The offset comes from the file name without its extension, not from a fixed number, so the
    // name and this argument have to change together.
    list.append({"storage chips", "hdmq2MM4.jar", Layout::Package, packageNameOffset(QStringLiteral("hdmq2MM4")),
        [](const QString &path) {
            writeTextTable(path, "H9HQ;64GB;LPDDR;Hynix;UFS;4GB;LPDDR4;-;iPhone 12|iPhone 13\n");
        },
        [] { return int(CKolFileRW::uncompressHardDiskModelQueryFile()); }, [] { return g_hardDiskModels.size(); },
        [] { g_hardDiskModels.clear(); }, 0, true, false});
    list.append({"model parts", "mp2MM4.jar", Layout::Package, packageNameOffset(QStringLiteral("mp2MM4")),
        [](const QString &path) { writeTextTable(path, "iPhone 12|U1;iPhone 13|U2"); },
        [] { return int(CKolFileRW::uncompressModelPartFile()); }, [] { return g_modelParts.size(); },
        [] { g_modelParts.clear(); }, 0, true, false});
    list.append({"part specifications", "PSpecs1.jmps", Layout::Package, 10,
        [user](const QString &path) {
            PartSpecInfo capacitor;
            capacitor.deviceName = QStringLiteral("C1");
            capacitor.capacityValue = QStringLiteral("10uF");
            capacitor.modelIndex = 1;
            writePartSpecs(path, 1, {QStringLiteral("08000002"), QStringLiteral("iPhone_X")}, {capacitor}, user);
        },
        [] { return int(CKolFileRW::uncompressKolPartSpecs(g_partSpecTables[1], 1)); },
        [] { return g_partSpecTables[1].records.size() + g_partSpecTables[1].texts.size(); },
        [] { g_partSpecTables[1] = PartSpecTable(); }});
    list.append({"signal chain", "X.jmsg", Layout::Package, 10,
        [user](const QString &path) { writeSignalChain(path, signalChain(), user); },
        [] {
            g_chainDrawing.signalChainName = QStringLiteral("X");
            // This reader's result is empty after a good read, so it is turned round: 1 for
            // success and 0, the row's failure value, for anything else.
            return int(CKolFileRW::uncompressJmsg(g_chainDrawing).isEmpty());
        },
        [] {
            return g_chainDrawing.signalLines.size() + g_chainDrawing.signalClasses.size()
                + g_chainDrawing.signalNodes.size();
        },
        [] { g_chainDrawing.deleteSignalChain(); }});
    list.append({"locating file", "X.jmst", Layout::Package, 10,
        [user](const QString &path) {
            SearchItem part;
            part.text = QStringLiteral("U1");
            part.rect = QRectF(1, 2, 3, 4);
            KolSite site;
            site.partName = QStringLiteral("U1");
            site.pinName = QStringLiteral("A1");
            // The same item goes in as part and as net, so that each of the three lists has
            // something to fill.
            writeLocatingFile(path, {part}, {part}, {site}, user);
        },
        [] {
            return int(
                CKolFileRW::uncompressSearchItemKolSite(QStringLiteral("X.jmst"), g_partRects, g_netRects, g_sites));
        },
        [] { return g_partRects.size() + g_netRects.size() + g_sites.size(); },
        [] {
            g_partRects.clear();
            g_netRects.clear();
            g_sites.clear();
        }});
    list.append(
        {"local version index", "localVer2MM4.jar", Layout::Package, packageNameOffset(QStringLiteral("localVer2MM4")),
            [](const QString &) {
                g_localFileVersions = {{QStringLiteral("主板.jmpf"), QStringLiteral("3")}};
                CKolFileRW::compressLocalFileVersion();
                // The writer takes its entries from this list and the reader appends to it. Left
                // in place, the written entry would be counted as read, even for a reader that did
                // nothing.
                g_localFileVersions.clear();
            },
            [] { return int(CKolFileRW::uncompressLocalFileVersion()); }, [] { return g_localFileVersions.size(); },
            [] { g_localFileVersions.clear(); }});
    list.append({"server version index", "serverFile2MM4.kolvf", Layout::Package, 17,
        [](const QString &path) {
            writeServerVersionIndex(path, {{QStringLiteral("lang2MM4.jar"), QStringLiteral("12")}});
        },
        [] {
            // Current, so that the reader does not try to fetch it again.
            const QString path = *dataFilePath(QStringLiteral("serverFile2MM4.kolvf"));
            // Worked out anew for each read, because a damaged copy has another digest than the
            // good file.
            CKolFunction::loginInfo.md5_serverFilekolvf2MM4 = CKolFunction::md5OfFile(path);
            return int(CKolFileRW::uncompressServerFileVersion(g_serverList));
        },
        [] { return g_serverList.size(); }, [] { g_serverList.clear(); }});
    list.append({"reference data", "d.xlsr", Layout::Scrambled, 30,
        [](const QString &path) {
            writeReferenceData(path, true,
                {{QStringLiteral("U1"), QStringLiteral("A1"), QStringLiteral("0.45"), {}, 450, 1800, nullptr}},
                {{QStringLiteral("VBUS"), QStringLiteral("充电输入"), QStringLiteral("Charging input"), {}, {}}},
                {{QStringLiteral("U1"), QStringLiteral("电源管理"), QStringLiteral("PMIC"), {}, {}}});
        },
        [] { return int(CKolFileRW::readExcelRVData(QStringLiteral("d.xlsr"), g_listA, g_listB, g_listC)); },
        [] { return g_listA.size() + g_listB.size() + g_listC.size(); },
        [] {
            // The reader gives true even for a missing file when the lists already hold entries,
            // so leftovers could hide a failure.
            g_listA.clear();
            g_listB.clear();
            g_listC.clear();
        }});
    list.append({"current recording", "A1B2.kolav", Layout::Scrambled, 17,
        [](const QString &) {
            CurrentAnalysisRecord record;
            record.fileName = QStringLiteral("A1B2");
            CKolFileRW::writeCurrentDataFile({0.1, 0.25, 1.5}, record);
        },
        [] {
            // The samples have to be empty at this point: a record that still holds some reads as
            // true even without a file.
            g_curve.fileName = QStringLiteral("A1B2");
            return int(CKolFileRW::readCurrentDataFromFile(g_curve));
        },
        [] { return g_curve.samples.size(); }, [] { g_curve.samples.clear(); }});
    list.append({"board photo", "photo.arj", Layout::Scrambled, 29,
        [](const QString &path) { writeBoardPhoto(path, 2, jpegBytes()); },
        [] { return CKolFileRW::readSwtFull(QStringLiteral("photo.arj"), &g_image); },
        [] { return qsizetype(!g_image.isNull()); }, [] { g_image = QImage(); }});
    // Treated as raw although the container is scrambled with offsets that depend on the name: the
    // damage falls on the stored bytes themselves.
    list.append({"drawing document", "主板.jmpf", Layout::Raw, 0,
        [](const QString &) {
            writeDocument(dataFolder(), QStringLiteral("主板"), QStringLiteral("jmpf"), "%PDF-1.4 sample",
                DocumentContainer::PdfOrPng);
        },
        [] {
            int length = 0;
            QString error;
            g_document.reset(CKolFileRW::openJmpf(QStringLiteral("主板"), &length, &error));
            return int(bool(g_document));
        },
        [] { return qsizetype(bool(g_document)); }, [] { g_document.reset(); }});
    list.append({"picture board", "板图.jmpp", Layout::Raw, 0,
        [](const QString &) {
            writeDocument(
                dataFolder(), QStringLiteral("板图"), QStringLiteral("jmpp"), jpegBytes(), DocumentContainer::Jpeg);
        },
        [] { return int(CKolFileRW::openJmpp(QStringLiteral("板图"), &g_image)); },
        [] { return qsizetype(!g_image.isNull()); }, [] { g_image = QImage(); }});
    list.append({"software notes", "Chinese_SimplifiedSoft.log", Layout::Raw, 0,
        [](const QString &path) {
            writeSoftwareNotes(
                path, {QStringLiteral("3.0.1 新版本说明").repeated(8), QStringLiteral("fixes").repeated(20)});
        },
        [] { return int(CKolFileRW::readOsLansSoft(g_notes)); }, [] { return g_notes.size(); }, [] { g_notes.clear(); },
        0, false, true, true});
    list.append({"update log", "kolPcbCN.log", Layout::Raw, 0,
        [](const QString &path) { writeUpdateLog(path, QStringLiteral("[2024-05-06]新增图纸\n[2024-05-07]修正\n")); },
        [] { return int(CKolFileRW::uncompressPcbUpdateLog(1, g_updateLog)); }, [] { return g_updateLog.size(); },
        [] { g_updateLog.clear(); }});
    list.append({"panic report", "p.ips", Layout::Raw, 0,
        [](const QString &path) {
            // The real line break divides the header line from the body line. The backslash and n
            // inside panicString stay two characters in a raw string, as JSON needs them.
            writeFile(path,
                R"({"bug_type":"210","os_version":"17.4"}
{"product":"iPhone14,5","panicString":"panic(cpu 0): Watchdog\nmore\n"})");
        },
        [] {
            // Starts each read from a fresh record, which is why this row's reset does nothing.
            g_crash = CrashRecord();
            CKolFileRW::readPanicLog(*dataFilePath(QStringLiteral("p.ips")), g_crash);
            return int(g_crash.bodyRead);
        },
        [] { return qsizetype(g_crash.bodyRead); }, [] {}, 0, false, false});
    return list;
}

// The content that a damaged copy changes: for a package its inflated frame, for the others the bytes as
// descrambled or as they stand.
QByteArray unwrap(const Reader &reader, const QByteArray &file)
{
    QByteArray bytes = file;
    // Undoes wrap in reverse order: descrambled first and then inflated, because the scrambling
    // lies over the compressed bytes.
    if (reader.layout != Layout::Raw)
        CKolFileRW::decodeData(bytes, reader.offset);
    return reader.layout == Layout::Package ? plainUncompress(bytes, Inflated::Package) : bytes;
}

// The positions a damaged copy is tried at: every one of the first bytes, where the frame, the header and the
// first counts stand, and of the last ones; between them enough that every field of the repeated records is hit.
QList<qsizetype> positions(qsizetype first, qsizetype end, bool few)
{
    const qsizetype edge = few ? 2 : 48;
    const qsizetype between = few ? 4 : 64;
    QList<qsizetype> list;
    // For 4 to 1000 with an edge of 48 this gives (996 - 96) / 64 = 14. For 0 to 120 the division
    // gives 24 / 64 = 0, and the lower bound of 1 keeps the loop below moving.
    const qsizetype step = std::max<qsizetype>(1, (end - first - 2 * edge) / between);
    // Stops before end, so that a cut always loses at least one byte and each position can serve
    // as an index. An empty range gives an empty list.
    for (qsizetype at = first; at < end; at += (at < first + edge || at >= end - edge) ? 1 : step)
        list.append(at);
    return list;
}

QByteArray wrap(const Reader &reader, const QByteArray &content)
{
    // qCompress puts the length of the damaged content in front, so the copy still inflates in
    // full and the damage is met by the code that parses the records.
    QByteArray bytes = reader.layout == Layout::Package ? qCompress(content) : content;
    if (reader.layout != Layout::Raw)
        CKolFileRW::encodeData(bytes, reader.offset);
    return bytes;
}

} // namespace

class DamageTest : public DataFolderTest
{ };

// An ASSERT ends the whole test, later rows included; it guards the good file, without which the
// rest would mean nothing. The EXPECTs on damaged copies let the loop go on, so one run can report
// several positions.
TEST_F(DamageTest, EveryReaderRefusesShortAndGarbledFiles)
{
    for (const Reader &reader : readers()) {
        const QString path = *dataFilePath(reader.file);
        reader.reset();
        reader.write(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << reader.what;
        const QByteArray written = file.readAll();
        file.close();
        // What the writer wrote reads whole.
        const int read = reader.read();
        if (reader.failureIsDistinct) {
            ASSERT_NE(read, reader.failure) << reader.what;
        }
        const qsizetype whole = reader.filled();
        // Without this the later checks for zero entries would also pass for a reader that never
        // fills anything.
        ASSERT_GT(whole, 0) << reader.what;
        const QByteArray content = unwrap(reader, written);
        ASSERT_FALSE(content.isEmpty()) << reader.what;

        // A package keeps its frame words, so that the records themselves are what is short or garbled.
        const bool package = reader.layout == Layout::Package;
        // For a package of 100 bytes the positions run from 4 to 95, as the first and last four
        // bytes stay as written.
        const qsizetype first = package ? 4 : 0;
        const qsizetype end = package ? content.size() - 4 : content.size();
        const QByteArray trailer = package ? content.right(4) : QByteArray();
        // Stores one damaged copy, reads it and returns the result and the count. Its own check
        // holds for each kind of damage: a garbled copy may be accepted, but a reader that reports
        // failure must have filled nothing.
        const auto attempt = [&](const QByteArray &damaged, const char *how, qsizetype at) {
            reader.reset();
            QFile out(path);
            // Opening this way also creates the file again if the reader has moved it away, and a
            // copy shorter than the last one leaves no old tail.
            EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(damaged);
            out.close();
            const int result = reader.read();
            const qsizetype filled = reader.filled();
            if (reader.failureIsDistinct && result == reader.failure) {
                EXPECT_EQ(filled, 0) << reader.what << ": " << how << " at " << at;
            }
            return std::pair(result, filled);
        };
        // The stricter check for cut copies: nothing may be filled, whatever the result says, and
        // a distinct failure result has to appear.
        const auto expectRefused = [&](std::pair<int, qsizetype> outcome, const char *how, qsizetype at) {
            if (!reader.structured)
                return;
            EXPECT_EQ(outcome.second, 0) << reader.what << ": " << how << " at " << at;
            if (reader.failureIsDistinct) {
                EXPECT_EQ(outcome.first, reader.failure) << reader.what << ": " << how << " at " << at;
            }
        };
        const QList<qsizetype> tried = positions(first, end, reader.setsFilesAside);
        // A package cut at 40 becomes those 40 bytes plus the 4 of the trailer, so the frame is
        // there but the records end too early.
        for (const qsizetype cut : tried)
            expectRefused(attempt(wrap(reader, content.left(cut) + trailer), "cut", cut), "cut", cut);
        // The stored file itself cut short.
        const qsizetype fileCuts = reader.setsFilesAside ? 2 : 16;
        // With 2 cuts and 101 bytes the step is 50, giving 0, 50 and 100. Files shorter than the
        // number of cuts use a step of 1. The cut at 0 leaves an empty file.
        for (qsizetype cut = 0; cut < written.size(); cut += std::max<qsizetype>(1, written.size() / fileCuts))
            expectRefused(attempt(written.left(cut), "file cut", cut), "file cut", cut);
        for (const qsizetype at : reader.setsFilesAside ? QList<qsizetype>() : tried) {
            QByteArray huge = content;
            // Overwrites without changing the length. At 94 with an end of 96 only two bytes are
            // replaced, so the trailer stays whole. Further from the end, a four-byte count that
            // starts here becomes 2147483647.
            huge.replace(at, std::min<qsizetype>(4, end - at), le32(0x7FFFFFFF).left(end - at));
            // The outcome is not passed to expectRefused, because a garbled copy may still be
            // readable.
            attempt(wrap(reader, huge), "huge number", at);
            QByteArray flipped = content;
            // Inverts all eight bits, 0x01 into 0xFE, so the byte always differs from the one
            // written.
            flipped[at] = char(~flipped[at]);
            attempt(wrap(reader, flipped), "flipped byte", at);
        }
        // Leaves no entries behind for the next row, as some rows share their globals.
        reader.reset();
    }
}
