/*
 * Writes the data packages, turning lists of records into files. The usual path is startPackage
 * for magic, header and time, then counts and records in file order, then finish() for the trailer
 * and writePackage to compress, scramble and save. The packageSpec row of the package supplies the
 * field widths and the scrambling offset, so the same Package value must be given at both ends.
 * Records carry no field names or lengths of their own, which makes the order and width of each
 * call part of the format.
 */
#include "sample/writers/PackageWriters.h"

#include "datafiles/PackageLoader.h"
#include "datafiles/Scrambling.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>

using PackageFormat::Width;

namespace SampleWriters {

namespace {

const QByteArray CreationTime = QByteArrayLiteral("2024-05-06 07:08:09");

// Compresses first and scrambles afterwards, so the size prefix of the compressed form is
// scrambled too.
bool writePackage(
    const QString &path, Package package, const QByteArray &frame, Compression compression = Compression::Qt)
{
    const PackageSpec &spec = packageSpec(package);
    // A row with a derived offset takes it from the file name without its last suffix, "a.b" for
    // "a.b.dat". Such a file has to be written under its final name, because the name goes into
    // the scrambling.
    const qint32 offset
        = spec.offset == DerivedOffset ? packageNameOffset(QFileInfo(path).completeBaseName()) : spec.offset;
    return writeScrambled(path, compress(frame, compression), offset);
}

// Magic, header and time in the widths of the package's row.
PackageWriter startPackage(Package package, const QJsonObject &header, quint32 magic = PackageFormat::Magic)
{
    // The row may give a field the width None, and then neither its length nor its text is
    // written, whatever header the caller passes.
    const PackageSpec &spec = packageSpec(package);
    PackageWriter out(magic);
    out.header(spec.header, header);
    out.field(spec.time, CreationTime);
    return out;
}

} // namespace

// Writes the categories and then the nodes, both counted in the width of the chosen row. The help
// form takes another row and stays with the Qt compression, whatever the compression argument
// says.
bool writeCatalogue(const QString &path, const QList<LanInfo> &categories, const std::vector<DrawingInfo> &nodes,
    bool help, Compression compression)
{
    const Package package = help ? Package::HelpCatalogue : Package::Catalogue;
    PackageWriter out = startPackage(package, {{QStringLiteral("createTime"), QString::fromLatin1(CreationTime)}});
    const Width width = packageSpec(package).count;
    out.count(width, categories.size());
    // Only the Chinese name goes through s16g. Using s16 for it would write UTF-8 bytes, with a
    // different count for the same text.
    for (const LanInfo &info : categories)
        out.s16(info.code).s16g(info.chineseName).s16(info.englishName).s16(info.otherName);
    out.count(width, qsizetype(nodes.size()));
    for (const DrawingInfo &node : nodes) {
        out.s16(node.code).s16g(node.displayName).s16(node.nameKey).s16(node.docName).s16(node.fileName);
        out.s16(node.parentCode).i32(node.kind);
    }
    return writePackage(path, package, out.finish(), help ? Compression::Qt : compression);
}

bool writeMotherboardCodes(const QString &path, const QList<MotherboardCode> &codes)
{
    PackageWriter out = startPackage(Package::MotherboardCodes, {{QStringLiteral("MTime"), 1714979289}});
    out.i32(qint32(codes.size()));
    for (const MotherboardCode &code : codes)
        out.s16(code.boardName).s16(code.boardCode);
    return writePackage(path, Package::MotherboardCodes, out.finish());
}

// Each record is ten counted strings followed by two integers; busNote is the one string in the
// local encoding.
bool writeBusData(const QString &path, const QList<CKolBusData> &records, const QString &busFile)
{
    PackageWriter out = startPackage(Package::BusData, {{QStringLiteral("busFile"), busFile}});
    out.i32(qint32(records.size()));
    for (const CKolBusData &r : records) {
        out.s16(r.modelKey).s16(r.groupKey).s16(r.deviceName).s16(r.pointText).s16(r.busText1).s16(r.busText2);
        out.s16(r.busText3).s16g(r.busNote).s16(r.busText4).s16(r.busType).i32(r.kindNumber).i32(r.recordId);
    }
    return writePackage(path, Package::BusData, out.finish());
}

bool writeTesterData(const QString &path, const QList<FENNIKData> &records)
{
    PackageWriter out = startPackage(Package::TesterData, {});
    // The count is an unsigned 16-bit number here, not the int32 of the other lists, which limits
    // the file to 65535 records.
    out.u16(quint16(records.size()));
    for (const FENNIKData &record : records)
        out.s16(record.model).s16(record.text);
    return writePackage(path, Package::TesterData, out.finish());
}

// The series names go into the JSON header as an array and not into the records. The compression
// argument is passed on to writePackage.
bool writeFaultTickets(
    const QString &path, const QList<FaultTicket> &tickets, const QStringList &series, Compression compression)
{
    const QJsonObject header {{QStringLiteral("createTime"), QString::fromLatin1(CreationTime)},
        {QStringLiteral("userId"), QString()}, {QStringLiteral("TicketMTime"), 1714979289},
        {QStringLiteral("FullWordLibrarySeries"), QJsonArray::fromStringList(series)}};
    PackageWriter out = startPackage(Package::FaultTickets, header);
    out.i32(qint32(tickets.size()));
    for (const FaultTicket &t : tickets) {
        // The flag takes a single byte, so the strings after it start at byte 9 of the record;
        // writing it as i32 would shift everything that follows.
        out.i32(t.ticketNumber).i32(t.categoryType).u8(t.flag).s16(t.ticketText1).s16(t.ticketText2);
        out.s16(t.ticketText3).s16(t.ticketCode).s16g(t.chineseName).s16(t.englishName);
    }
    return writePackage(path, Package::FaultTickets, out.finish(), compression);
}

bool writeFaultCodes(const QString &path, const QList<BreakDownCode> &codes, const QString &userId)
{
    PackageWriter out = startPackage(Package::FaultCodes, {{QStringLiteral("userId"), userId}});
    out.i32(qint32(codes.size()));
    for (const BreakDownCode &c : codes) {
        out.i32(c.firstNumber).i32(c.codeId).i32(c.bucket).i32(c.matchKind);
        out.s16(c.pattern1).s16(c.codeName).s16(c.pattern2).s16(c.pattern3).s16(c.excludedPattern);
        // The three lists each carry an int32 count, so an empty one still takes four bytes.
        out.s16g(c.chineseText).s16g(c.chineseText2).s16List(c.chipNames).s16List(c.list2).s16List(c.list3);
    }
    return writePackage(path, Package::FaultCodes, out.finish());
}

// Skips startPackage, so the text stands directly between magic and trailer, with no header, time
// or count. The StorageChips row is used only for the scrambling offset.
bool writeTextTable(const QString &path, const QByteArray &text)
{
    PackageWriter out;
    out.raw(text);
    return writePackage(path, Package::StorageChips, out.finish());
}

// One deviceType holds for the whole file: it's put in the header and decides the layout of every
// record. Strings have int32 counts here, unlike the int16 counts of most other packages.
bool writePartSpecs(const QString &path, int deviceType, const QStringList &texts, const QList<PartSpecInfo> &records,
    const QString &userId)
{
    PackageWriter out = startPackage(
        Package::PartSpecs, {{QStringLiteral("userId"), userId}, {QStringLiteral("deviceType"), deviceType}});
    out.i32(qint32(texts.size()));
    for (const QString &text : texts)
        out.s32(text);
    out.i32(qint32(records.size()));
    for (const PartSpecInfo &r : records) {
        out.s32(r.deviceName).s32(r.specs);
        // The type decides which strings follow the two common ones. A resistor record has 2 + 3
        // strings and a connector record 2 + 1; a type without a case has just the two.
        switch (deviceType) {
        case Resistor:
            out.s32(r.resistance).s32(r.errorValue).s32(r.power);
            break;
        case Capacitor:
            out.s32(r.capacityValue).s32(r.withstandVoltage).s32(r.errorValue);
            break;
        case Inductor:
            out.s32(r.senseValue).s32(r.current).s32(r.errorValue);
            break;
        case Connector:
            out.s32(r.padNumberText);
            break;
        case Crystal:
            out.s32(r.rate).s32(r.precisions);
            break;
        default:
            break;
        }
        out.i32(r.seriesIndex).i32(r.modelIndex).i32(r.schematicNumber);
        // Two more integers follow unless the type is one of these three. A resistor record thus
        // ends in five integers, and a diode record in three. A type that falls to the default
        // above still gets five if it isn't named here.
        if (deviceType != Connector && deviceType != OtherPart && deviceType != Diode)
            out.i32(r.resistanceType).i32(r.ecType);
    }
    return writePackage(path, Package::PartSpecs, out.finish());
}

// Writes lines, classes and nodes as three counted lists in one package. Within a record the
// integers come first and the strings after them.
bool writeSignalChain(const QString &path, const SignalChainData &chain, const QString &userId)
{
    const QJsonObject header {{QStringLiteral("createTime"), QString::fromLatin1(CreationTime)},
        {QStringLiteral("userId"), userId}, {QStringLiteral("model"), chain.model}, {QStringLiteral("lineTimeS"), 1},
        {QStringLiteral("classTimeS"), 1}, {QStringLiteral("nodeTimeS"), 1}};
    PackageWriter out = startPackage(Package::SignalChain, header);
    out.i32(qint32(chain.lines.size()));
    for (const SignalLine &l : chain.lines) {
        out.i32(l.accountType).i32(l.lineValue);
        out.s16(l.account).s16(l.baseText).s16(l.brandCode).s16(l.model).s16(l.id).s16(l.keyName);
        // extra6 comes before extra5 in the file; the order here is the layout and not a slip to
        // be sorted.
        out.s16g(l.chineseName).s16(l.englishName).s16(l.extra3).s16(l.extra4).s16(l.extra6).s16(l.extra5);
        out.s16List(l.netNames);
    }
    out.i32(qint32(chain.classes.size()));
    for (qsizetype i = 0; i < chain.classes.size(); ++i) {
        const SignalClass &c = chain.classes[i];
        out.i32(c.accountType).s16(c.account).s16(c.baseText).s16(c.brandCode).s16(c.model).s16(c.id);
        out.s16g(c.chineseName).s16(c.englishName).s16g(c.note).s16(c.extra1).s16(c.extra2).s16(c.extra3);
        // The members are matched to the class by its position. value() gives an empty list when
        // there's no entry for it, so a count of 0 is written and the next class still starts in
        // the right place.
        out.s16List(chain.classMembers.value(i));
    }
    out.i32(qint32(chain.nodes.size()));
    for (const SignalNode &n : chain.nodes) {
        // Six integers, then fifteen strings. The value and text fields are interleaved in file
        // order, which differs from the order their names suggest.
        out.i32(n.accountType).i32(n.valueB).i32(n.numberC).i32(n.valueA).i32(n.nodeId).i32(n.nodeGroup);
        out.s16(n.account).s16(n.baseText).s16(n.brandCode).s16(n.model).s16(n.textA).s16g(n.chineseName);
        out.s16(n.englishName).s16(n.valueText2).s16(n.textB).s16(n.valueText1).s16(n.id);
        out.s16(n.textC).s16(n.textD).s16(n.textE).s16(n.textF);
    }
    return writePackage(path, Package::SignalChain, out.finish());
}

namespace {

// Writes the edges as left + width and top + height, because QRect::right() and bottom() are one
// less. A rectangle at left 10 with width 5 gives 15, where right() would give 14.
void writeCorners(PackageWriter &out, const QRect &rect)
{
    out.i32(rect.left()).i32(rect.top()).i32(rect.left() + rect.width()).i32(rect.top() + rect.height());
}

void writeNameRects(PackageWriter &out, const QList<SearchItem> &items)
{
    out.i32(qint32(items.size()));
    for (const SearchItem &item : items) {
        // Pages are counted from 0 in memory and from 1 in the file, so page 0 is written as 1.
        // The index is written unchanged.
        out.s32(item.text).i32(item.page + 1).i32(item.index);
        // The item's rectangle has fractional coordinates; toRect() rounds them to integers before
        // the corners are worked out.
        writeCorners(out, item.rect.toRect());
    }
}

} // namespace

// Parts and nets share one record layout and are told apart only by their order, parts first. The
// sites follow with two names and no index.
bool writeLocatingFile(const QString &path, const QList<SearchItem> &parts, const QList<SearchItem> &nets,
    const QList<KolSite> &sites, const QString &userId)
{
    PackageWriter out = startPackage(Package::LocatingFile, {{QStringLiteral("userId"), userId}});
    writeNameRects(out, parts);
    writeNameRects(out, nets);
    out.i32(qint32(sites.size()));
    for (const KolSite &site : sites) {
        out.s32(site.partName).s32(site.pinName).i32(site.page + 1);
        writeCorners(out, site.rect);
    }
    return writePackage(path, Package::LocatingFile, out.finish());
}

// This index has its own magic and trailer, given in two places: the magic to startPackage and the
// trailer to finish(). Both have to be passed, since each defaults to the ordinary package's
// value.
bool writeServerVersionIndex(const QString &path, const QList<FileVersionEntry> &entries)
{
    PackageWriter out = startPackage(Package::ServerVersionIndex, {}, PackageFormat::ServerIndexMagic);
    out.i32(qint32(entries.size()));
    for (const FileVersionEntry &entry : entries)
        out.s16(entry.name).s16(entry.version);
    return writePackage(path, Package::ServerVersionIndex, out.finish(PackageFormat::ServerIndexTrailer));
}

// The log has no package frame and isn't scrambled: the file is just the zlib stream of the UTF-8
// text, without a size in front.
bool writeUpdateLog(const QString &path, const QString &text)
{
    return writeFile(path, compress(text.toUtf8(), Compression::BareStream));
}

} // namespace SampleWriters
