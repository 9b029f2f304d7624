#include "DataFolder.h"

#include "core/Edition.h"
#include "core/TextUtils.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/CurrentRecordings.h"
#include "datafiles/Documents.h"
#include "datafiles/LocatingFile.h"
#include "datafiles/PlainFiles.h"
#include "datafiles/ReferenceData.h"
#include "datafiles/ReferencePackages.h"
#include "datafiles/Scrambling.h"
#include "datafiles/SignalChain.h"
#include "datafiles/UpdateLog.h"
#include "datafiles/VersionIndexes.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

// Files put together byte by byte, one for each layout, read by the readers: where a writer and its reader share a
// mistake, these still fail.
namespace {

QByteArray s32(const QByteArray &utf8)
{
    return le32(qint32(utf8.size())) + utf8;
}

// A package as it lies in the data folder: Qt's compression, then scrambled as one run.
QByteArray package(const QByteArray &frame, qint32 offset)
{
    QByteArray file = qCompress(frame);
    CKolFileRW::encodeData(file, offset);
    return file;
}

// The offset of a package named after its base name: the name in upper case for an even length, in lower case
// for an odd one; 10 plus the character codes of its upper-case MD5 digits.
qint32 nameOffset(const QByteArray &name)
{
    qint32 offset = 10;
    for (const char digit : QCryptographicHash::hash(name, QCryptographicHash::Md5).toHex().toUpper())
        offset += digit;
    return offset;
}

QByteArray jpeg()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

} // namespace

class HandMadeTest : public DataFolderTest
{ };

TEST_F(HandMadeTest, CatalogueWithUnsignedCounts)
{
    // int16 header and time, unsigned 16-bit counts; a category whose Chinese name keeps what follows its "@".
    QByteArray frame = le32(0x11194D8C) + s16("{}") + s16("2024") + le16(1);
    frame += s16("IDS_X") + s16("\xBE\xC9@\xC6\xBB\xB9\xFB") + s16("Apple") + s16(""); // "旧@苹果" in GBK
    frame += le16(2);
    frame += s16("08000001") + s16("\xB8\xF9") + s16("root") + s16("") + s16("") + s16("") + le32(0); // "根"
    frame += s16("08000002") + s16("A") + s16("IDS_X") + s16("doc") + s16("file") + s16("08000001") + le32(7);
    writeBytes(QStringLiteral("lang2MM4.jar"), package(frame + le32(0x0CBE9007), 10));
    ASSERT_TRUE(CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos));
    ASSERT_EQ(CKolFunction::lanInfos.size(), 1);
    EXPECT_EQ(CKolFunction::lanInfos[0].chineseName, QStringLiteral("苹果"));
    ASSERT_EQ(CKolFunction::nodeInfos.size(), 2u);
    EXPECT_EQ(CKolFunction::nodeInfos[0].displayName, QStringLiteral("根"));
    const DrawingInfo &brand = CKolFunction::nodeInfos[1];
    EXPECT_EQ(brand.docName, QStringLiteral("doc"));
    EXPECT_EQ(brand.fileName, QStringLiteral("file"));
    EXPECT_EQ(brand.kind, 7);
    EXPECT_EQ(brand.parentNameKey, QStringLiteral("root"));
    EXPECT_EQ(g_brandNodeIndexes, QList<int> {1});
}

TEST_F(HandMadeTest, SignalChainWithoutTimeField)
{
    // int16 header, no time; one line (its empty texts keep the reader's "xx"), no class, one node.
    QByteArray frame = le32(0x11194D8C) + s16(R"({"model":"M"})") + le32(1);
    frame += le32(2) + le32(1); // accountType, lineValue
    for (const QByteArray &text : {QByteArray("acc"), QByteArray("base"), QByteArray("brand"), QByteArray("M"),
             QByteArray("L1"), QByteArray(), QByteArray("\xB3\xE4\xB5\xE7"), QByteArray("USB data positive 2"),
             QByteArray("x3"), QByteArray("x4"), QByteArray("x6"), QByteArray("x5")})
        frame += s16(text);
    frame += le32(1) + s16("U1");
    frame += le32(0); // classes
    frame += le32(1) + le32(0) + le32(3) + le32(10000) + le32(4) + le32(42) + le32(1100);
    for (const char *text :
        {"acc", "base", "brand", "M", "L1", "", "Charging", "parent", "b", "group", "own", "c", "d", "e", "f"})
        frame += s16(text);
    writeBytes(QStringLiteral("X.jmsg"), package(frame + le32(0x0CBE9007), 10));
    DrawingInfo drawing;
    drawing.signalChainName = QStringLiteral("X");
    ASSERT_EQ(CKolFileRW::uncompressJmsg(drawing), QString());
    ASSERT_EQ(drawing.signalLines.size(), 1);
    const SignalLine &line = *drawing.signalLines[0];
    EXPECT_EQ(line.keyName, QStringLiteral("xx"));
    EXPECT_EQ(line.chineseName, QStringLiteral("充电"));
    EXPECT_EQ(line.extra5, QStringLiteral("x5"));
    EXPECT_EQ(line.lineValue, SignalLine::Parts);
    EXPECT_EQ(line.netNames, QStringList {QStringLiteral("U1")});
    EXPECT_TRUE(drawing.usbDataPositive2);
    ASSERT_EQ(drawing.signalNodes.size(), 1);
    const SignalNode &node = *drawing.signalNodes[0];
    EXPECT_EQ(node.valueB, 3);
    EXPECT_EQ(node.numberC, 10000);
    EXPECT_EQ(node.valueA, 4);
    EXPECT_EQ(node.nodeId, 42);
    EXPECT_EQ(node.nodeGroup, 1100);
    EXPECT_EQ(node.textA, QStringLiteral("L1"));
    EXPECT_EQ(node.valueText2, QStringLiteral("parent"));
    EXPECT_EQ(node.valueText1, QStringLiteral("group"));
    EXPECT_EQ(node.id, QStringLiteral("own"));
    EXPECT_EQ(node.textF, QStringLiteral("f"));
    drawing.deleteSignalChain();
}

TEST_F(HandMadeTest, LocatingFileWithInt32Fields)
{
    QByteArray frame = le32(0x11194D8C) + s32(R"({"userId":"u"})") + s32("t");
    frame += le32(1) + s32("U1") + le32(3) + le32(9) + le32(10) + le32(20) + le32(40) + le32(25); // a part
    frame += le32(0); // nets
    frame += le32(1) + s32("U1") + s32("A1") + le32(1) + le32(5) + le32(6) + le32(7) + le32(9); // a site
    writeBytes(QStringLiteral("X.jmst"), package(frame + le32(0x0CBE9007), 10));
    QList<SearchItem> parts, nets;
    QList<KolSite> sites;
    ASSERT_TRUE(CKolFileRW::uncompressSearchItemKolSite(QStringLiteral("X.jmst"), parts, nets, sites));
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].page, 2);
    EXPECT_EQ(parts[0].index, 9);
    EXPECT_EQ(parts[0].rect, QRectF(10, 20, 30, 5));
    ASSERT_EQ(sites.size(), 1);
    EXPECT_EQ(sites[0].pinName, QStringLiteral("A1"));
    EXPECT_EQ(sites[0].page, 0);
    EXPECT_EQ(sites[0].rect, QRect(5, 6, 2, 3));
}

TEST_F(HandMadeTest, LocatingFileRefusesPagesAndRectanglesNoIntegerHolds)
{
    const qint32 least = std::numeric_limits<qint32>::min();
    const auto part = [](qint32 page, qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
        return le32(1) + s32("U1") + le32(page) + le32(0) + le32(x1) + le32(y1) + le32(x2) + le32(y2) + le32(0)
            + le32(0);
    };
    const auto site = [](qint32 page, qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
        return le32(0) + le32(0) + le32(1) + s32("U1") + s32("A1") + le32(page) + le32(x1) + le32(y1) + le32(x2)
            + le32(y2);
    };
    const struct
    {
        const char *what;
        QByteArray records;
    } cases[] = {
        {"a part wider than an integer", part(1, -1979711487, 0, 1342177280, 5)},
        {"a part whose far corner is the least integer", part(1, 0, 0, 10, least)},
        {"a part on the page before the least", part(least, 0, 0, 10, 10)},
        {"a site taller than an integer", site(1, 0, 2000000000, 4, -2000000000)},
        {"a site on the page before the least", site(least, 0, 0, 4, 4)},
    };
    for (const auto &c : cases) {
        const QByteArray frame = le32(0x11194D8C) + s32(R"({"userId":"u"})") + s32("t") + c.records;
        writeBytes(QStringLiteral("X.jmst"), package(frame + le32(0x0CBE9007), 10));
        QList<SearchItem> parts, nets;
        QList<KolSite> sites;
        EXPECT_FALSE(CKolFileRW::uncompressSearchItemKolSite(QStringLiteral("X.jmst"), parts, nets, sites)) << c.what;
        EXPECT_TRUE(parts.isEmpty() && nets.isEmpty() && sites.isEmpty()) << c.what;
    }
}

TEST_F(HandMadeTest, VersionIndexes)
{
    // The server's: its own frame words, int16 texts, offset 17.
    const QByteArray server
        = le32(0x14669F1C) + s16("h") + s16("t") + le32(1) + s16("lang2MM4.jar") + s16("12") + le32(0x132E8511);
    writeBytes(QStringLiteral("serverFile2MM4.kolvf"), package(server, 17));
    CKolFunction::loginInfo.md5_serverFilekolvf2MM4
        = CKolFunction::md5OfFile(path(QStringLiteral("serverFile2MM4.kolvf")));
    QList<FileVersionEntry> list;
    ASSERT_TRUE(CKolFileRW::uncompressServerFileVersion(list));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].name, QStringLiteral("lang2MM4.jar"));
    EXPECT_EQ(list[0].version, QStringLiteral("12"));

    // The local one, as the program writes it: int32-counted texts, UTF-8, offset from "LOCALVER2MM4".
    g_localFileVersions = {{QStringLiteral("主板.jmpf"), QStringLiteral("3")}};
    ASSERT_TRUE(CKolFileRW::compressLocalFileVersion());
    QByteArray file = readBytes(QStringLiteral("localVer2MM4.jar"));
    CKolFileRW::decodeData(file, nameOffset("LOCALVER2MM4"));
    const QByteArray frame = qUncompress(file);
    const QByteArray header = QJsonDocument(QJsonObject {{QStringLiteral("userId"), CKolFunction::loginInfo.userId}})
                                  .toJson(QJsonDocument::Indented);
    ASSERT_GT(frame.size(), 8 + header.size() + 12);
    const QByteArray time = frame.mid(8 + header.size() + 4, 8); // HH:mm:ss of the moment it was written
    EXPECT_EQ(
        frame, le32(0x11194D8C) + s32(header) + s32(time) + le32(1) + s32("主板.jmpf") + s32("3") + le32(0x0CBE9007));
}

TEST_F(HandMadeTest, TextTablesUseTheOffsetOfTheirName)
{
    const QByteArray chips = "H9HQ;64GB;LPDDR;Hynix;UFS;4GB;LPDDR4;-;iPhone 12\n";
    writeBytes(
        QStringLiteral("hdmq2MM4.jar"), package(le32(0x11194D8C) + chips + le32(0x0CBE9007), nameOffset("HDMQ2MM4")));
    const QByteArray parts = "iPhone 12|U1";
    writeBytes(
        QStringLiteral("mp2MM4.jar"), package(le32(0x11194D8C) + parts + le32(0x0CBE9007), nameOffset("MP2MM4")));
    ASSERT_TRUE(CKolFileRW::uncompressHardDiskModelQueryFile());
    ASSERT_TRUE(CKolFileRW::uncompressModelPartFile());
    ASSERT_EQ(g_hardDiskModels.size(), 1);
    EXPECT_EQ(g_hardDiskModels[0].phoneModels, QStringList {QStringLiteral("iPhone 12")});
    EXPECT_EQ(g_modelParts.value(QStringLiteral("iPhone 12")), QStringLiteral("U1"));
}

TEST_F(HandMadeTest, DocumentContainer)
{
    // Each character adds its Latin-1 code as a signed byte to the payload offset, a character beyond Latin-1
    // nothing; the header offset adds the last four characters of the path.
    const QString file = path(QStringLiteral("é中b.jmpf"));
    const ContainerOffsets base = containerOffsets(QString(), path(QStringLiteral(".jmpf")));
    const ContainerOffsets named = containerOffsets(QStringLiteral("é中b"), file);
    EXPECT_EQ(named.payload - base.payload, -23 + 0 + 98);
    EXPECT_EQ(named.header - named.payload, base.header - base.payload);
    EXPECT_EQ(containerOffsets(QString(), path(QStringLiteral(".jmpp"))).header - base.header, 'p' - 'f');

    // Header: payload length, 32 bytes, kind; payload; trailer: the header's MD5 digits. Three runs, three offsets.
    const QByteArray pdf = "%PDF-1.4 hand made";
    QByteArray header = le32(qint32(pdf.size())) + QByteArray(32, '\x5A') + le32(0x11194D8C);
    QByteArray trailer = QCryptographicHash::hash(header, QCryptographicHash::Md5).toHex().toUpper();
    QByteArray payload = pdf;
    CKolFileRW::encodeData(header, named.header);
    CKolFileRW::encodeData(payload, named.payload);
    CKolFileRW::encodeData(trailer, named.header + qint32(pdf.size()));
    writeBytes(QStringLiteral("é中b.jmpf"), header + payload + trailer);
    int length = 0;
    QString error;
    std::unique_ptr<QByteArray> read(CKolFileRW::openJmpf(QStringLiteral("é中b"), &length, &error));
    ASSERT_TRUE(read) << qPrintable(error);
    EXPECT_EQ(*read, pdf);
    EXPECT_EQ(length, pdf.size());
}

TEST_F(HandMadeTest, SingleFiles)
{
    // A recording: magic, count, the samples times 1000 as doubles, trailer.
    CurrentAnalysisRecord record;
    record.fileName = QStringLiteral("C1");
    ASSERT_TRUE(CKolFileRW::writeCurrentDataFile({0.5}, record));
    QByteArray sample(8, '\0');
    qToLittleEndian(500.0, sample.data());
    EXPECT_EQ(readBytes(QStringLiteral("C1.kolavt")), le32(0x109EDF94) + le32(1) + sample + le32(0x119C91B7));

    // A board photo: kind, length, JPEG, scrambled with 29.
    QByteArray photo = le32(2) + le32(qint32(jpeg().size())) + jpeg() + "ignored";
    CKolFileRW::encodeData(photo, 29);
    writeBytes(QStringLiteral("p.arj"), photo);
    QImage image;
    EXPECT_EQ(CKolFileRW::readSwtFull(QStringLiteral("p.arj"), &image), 2);
    EXPECT_EQ(image.size(), QSize(6, 4));

    // Software notes: a count, then int32-counted UTF-8 entries; a zero length ends them.
    const QByteArray note = QByteArray("版本 3.0 说明 ").repeated(12);
    writeBytes(QStringLiteral("Chinese_SimplifiedSoft.log"), le32(3) + s32(note) + s32("v2") + le32(0) + s32("never"));
    QStringList notes;
    EXPECT_TRUE(CKolFileRW::readOsLansSoft(notes));
    EXPECT_EQ(notes, (QStringList {QString::fromUtf8(note), QStringLiteral("v2")}));

    // The update log: a bare zlib stream, not scrambled.
    writeBytes(QStringLiteral("kolPcbEN.log"), qCompress(QByteArray("[v1]one\n[v2]two\n")).mid(4));
    QList<UpdateLogEntry> entries;
    ASSERT_TRUE(CKolFileRW::uncompressPcbUpdateLog(0, entries));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].title, QStringLiteral("[v2]"));

    // The pin values: a JSON array; a value that is no text reads empty.
    writeBytes(QStringLiteral("pinRFile.json"),
        R"([{"accountType":0,"createAccount":"a","id":"1","model":"M","part":"U1","pinNo":"A1","pinR":0.5}])");
    ASSERT_TRUE(CKolFileRW::readPinDataRVs());
    ASSERT_EQ(g_pinResistances.size(), 1);
    EXPECT_EQ(g_pinResistances[0].pinNo, QStringLiteral("A1"));
    EXPECT_TRUE(g_pinResistances[0].value.isEmpty());
}
