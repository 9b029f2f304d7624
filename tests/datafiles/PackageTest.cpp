/*
 * Checks how packages in the data folder are loaded: a frame is compressed, scrambled and written
 * to a file, and the loaders undo both steps, check the frame and fill global lists such as
 * g_busI2c and g_faultCodes. The frames come from handMadeBusPackage, put together by hand, or
 * from the sample writers. The bus and ticket loaders return false after reading a package and
 * true once their lists are filled, so the tests look at the lists as well as the result.
 * Refreshing by server version and the string rules of PackageReader are tested too.
 */
#include "DataFolder.h"

#include "datafiles/BusData.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PackageLoader.h"
#include "datafiles/PackageRefresh.h"
#include "datafiles/Scrambling.h"
#include "sample/writers/PackageWriters.h"

#include <QCoreApplication>
#include <QSettings>
#include <QThreadPool>

using namespace SampleWriters;

namespace {

// The bus package, byte by byte: magic, S16 header, S16 time, int32 count, one record, trailer.
QByteArray handMadeBusPackage()
{
    // The header is 16 bytes long and the time 8, which puts the count at byte 32 and the first
    // record at byte 36. DamagedPackagesFillNothing overwrites bytes at these places, so a change
    // of either length must be carried over there.
    QByteArray frame = le32(0x11194D8C) + s16(R"({"busFile":"b1"})") + s16("09:00:00") + le32(1);
    for (const char *text : {"iPhone_X", "g", "U2700", "TP1-0", "SDA1", "SCL1", "PP1V8"})
        frame += s16(text);
    frame += s16("\xB2\xE2\xCA\xD4"); // "测试" in GBK
    // "I2C" decides which global the record lands in; the two numbers are the kind, 1, and the
    // record id, 7.
    frame += s16("test") + s16("I2C") + le32(1) + le32(7) + le32(0x0CBE9007);
    return frame;
}

} // namespace

class PackageTest : public DataFolderTest
{ };

TEST_F(PackageTest, HandMadeFrameReadsRecordByRecord)
{
    QByteArray file = qCompress(handMadeBusPackage());
    // Scrambling comes after compression, so the reader has to unscramble before it can inflate;
    // both sides must use the offset 10.
    CKolFileRW::encodeData(file, 10);
    writeBytes(QStringLiteral("BUS2MM4.jar"), file);
    EXPECT_FALSE(CKolFileRW::uncompressBus()); // false after a load, as callers expect
    ASSERT_EQ(g_busI2c.personal.size(), 1);
    const CKolBusData &record = *g_busI2c.personal.first()->records.first();
    EXPECT_EQ(record.deviceName, QStringLiteral("U2700"));
    EXPECT_EQ(record.busText3, QStringLiteral("PP1V8"));
    EXPECT_EQ(record.busNote, QStringLiteral("测试"));
    EXPECT_EQ(record.recordId, 7);
    EXPECT_EQ(g_busI2c.firstBoardNamesLow.size(), 1); // "-0" in the device list
    EXPECT_EQ(g_busAllRecords.size(), 1);
}

TEST_F(PackageTest, DamagedPackagesFillNothing)
{
    const QByteArray good = handMadeBusPackage();
    QByteArray longString = good;
    longString.replace(4 + 2 + 16 + 2 + 8 + 4, 2, le16(3000)); // a first string longer than the format allows
    QByteArray hugeCount = good;
    // The count claims 2147483647 records where one follows.
    hugeCount.replace(4 + 2 + 16 + 2 + 8, 4, le32(0x7FFFFFFF));
    // Each file departs from the good frame, which the test above loads, or is no frame at all.
    // The wrong trailer changes just the last byte, 0x0C to 0x0D. The truncated one loses the
    // trailer and 6 of the 8 bytes of kind and id, then gets a valid trailer again, so the records
    // themselves have to be found short.
    struct Case
    {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"wrong magic", qCompress(QByteArray(good).replace(0, 4, le32(0x11194D8D)))},
        {"wrong trailer", qCompress(good.left(good.size() - 1) + '\x0D')},
        {"truncated records", qCompress(good.left(good.size() - 10) + le32(0x0CBE9007))},
        {"oversized string", qCompress(longString)},
        {"oversized count", qCompress(hugeCount)},
        {"no inflation", QByteArray("\x00\x00\x10\x00garbage", 11)},
        {"empty required key", qCompress(QByteArray(good).replace("b1", "\"\"").replace(4, 2, le16(16)))},
        {"empty", QByteArray()},
    };
    for (const Case &c : cases) {
        QByteArray file = c.file;
        // The usual offset, so that a refusal comes from the content and not from the scrambling.
        CKolFileRW::encodeData(file, 10);
        writeBytes(QStringLiteral("BUS2MM4.jar"), file);
        EXPECT_FALSE(CKolFileRW::uncompressBus()) << c.what;
        // This is the check that counts: false is also the answer after a good load. The lists
        // staying empty also makes the next case read its file instead of returning early.
        EXPECT_TRUE(g_busI2c.personal.isEmpty() && g_busAllRecords.isEmpty()) << c.what;
    }
}

TEST_F(PackageTest, RefreshDownloadsOnlyWhenTheServerVersionChanged)
{
    writeBusData(path(QStringLiteral("BUS2MM4.jar")), {}, QStringLiteral("b1"));
    // Names and versions belong together by position: the package is entry 1 in both lists.
    g_serverFileNames = QStringList {QStringLiteral("other"), QStringLiteral("BUS2MM4.jar")};
    g_serverFileVersions = QStringList {QStringLiteral("1"), QStringLiteral("7")};
    QSettings settings;
    // The version stored under the file name equals the server's 7, so the first refresh has
    // nothing to fetch.
    settings.setValue(QStringLiteral("BUS2MM4.jar"), QStringLiteral("7"));
    refreshPackage(QStringLiteral("BUS2MM4.jar"), QStringLiteral("BUS2MM4.jar"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("BUS2MM4.jar"))));
    // A new server version: the download fails (nothing listens), the stored version and the file stay.
    g_serverFileVersions[1] = QStringLiteral("8");
    refreshPackage(QStringLiteral("BUS2MM4.jar"), QStringLiteral("BUS2MM4.jar"));
    // On the GUI thread the download runs on the pool.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    // The pool being done does not mean that calls queued to this thread have run; they are
    // delivered here, before the results are checked.
    QCoreApplication::sendPostedEvents();
    // Storing 8 after a failed download would make the old file pass for the new version.
    EXPECT_EQ(settings.value(QStringLiteral("BUS2MM4.jar")).toString(), QStringLiteral("7"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("BUS2MM4.jar"))));
}

TEST_F(PackageTest, BusRecordsMergeByIdAndSplitBoardNames)
{
    // Model, group and device are the same throughout, so the records differ only in kind, id,
    // points and bus type.
    const auto record = [](qint32 kind, qint32 id, const char *points, const char *type) {
        CKolBusData r;
        r.modelKey = QStringLiteral("iPhone_X");
        r.groupKey = QStringLiteral("g");
        r.deviceName = QStringLiteral("U1");
        r.pointText = QString::fromLatin1(points);
        r.busType = QString::fromLatin1(type);
        r.kindNumber = kind;
        r.recordId = id;
        return r;
    };
    writeBusData(path(QStringLiteral("BUS2MM4.jar")),
        {record(1, 1, "TP1", "UART"), record(1, 1, "TP2", "UART"), record(5, 2, "TP3", "UART"), record(0, 3, "", "SPI"),
            record(9, 4, "TP-0", "SPI")},
        QStringLiteral("b1"));
    CKolFileRW::uncompressBus();
    ASSERT_EQ(g_busUart.personal.size(), 1);
    // Five records went in; the second with id 1 replaces the first, TP2 for TP1, which leaves ids
    // 1 and 2 here and four records overall.
    ASSERT_EQ(g_busUart.personal.first()->records.size(), 2);
    EXPECT_EQ(g_busUart.personal.first()->records.first()->pointText, QStringLiteral("TP2"));
    // Points without "-0" put the device among the second board's names, points with it among the
    // first's. Kind 1 counts as low, 5 and 9 as high.
    EXPECT_EQ(g_busUart.secondBoardNamesLow.size(), 1);
    EXPECT_EQ(g_busUart.secondBoardNamesHigh.size(), 1);
    // "SPI" has no list of its own here and falls under the others. Kind 0 makes the record
    // official, and its empty points are replaced by a fixed text.
    EXPECT_EQ(g_busOther.official.first()->records.first()->pointText, QStringLiteral("缺数据"));
    EXPECT_EQ(g_busOther.firstBoardNamesHigh.size(), 1);
    EXPECT_EQ(g_busAllRecords.size(), 4);
    EXPECT_TRUE(CKolFileRW::uncompressBus()); // loaded: nothing more is read
}

TEST_F(PackageTest, FaultTicketsAndCodesRoundTrip)
{
    FaultTicket ticket;
    ticket.ticketNumber = 3;
    ticket.categoryType = 1001;
    ticket.flag = 1;
    ticket.ticketCode = QStringLiteral("T01");
    ticket.chineseName = QStringLiteral("不开机");
    ticket.englishName = QStringLiteral("No boot");
    writeFaultTickets(path(QStringLiteral("FaultTickets.jmsg")), {ticket, ticket}, {QStringLiteral("A12")},
        Compression::LittleEndianSize);
    EXPECT_FALSE(CKolFileRW::uncompressFaultTickets());
    // The same ticket written twice is read twice: tickets are not merged by number as bus records
    // are by id.
    ASSERT_EQ(g_faultTickets.size(), 2);
    EXPECT_EQ(g_faultTickets[1].chineseName, QStringLiteral("不开机"));
    EXPECT_EQ(g_faultTickets[1].flag, 1);
    EXPECT_EQ(g_wordLibrarySeries, QStringList {QStringLiteral("A12")});
    EXPECT_TRUE(CKolFileRW::uncompressFaultTickets());

    BreakDownCode code;
    code.codeId = 50001;
    code.matchKind = 28;
    code.codeName = QStringLiteral("wdt");
    code.chineseText2 = QStringLiteral("更换电池");
    code.list3 = {QStringLiteral("PP_VDD_MAIN")};
    writeFaultCodes(path(QStringLiteral("KOLBDC2MM4.jar")), {code}, QString());
    EXPECT_FALSE(CKolFileRW::uncompressKolBreakDownCode()); // an empty user id makes the package unusable
    writeFaultCodes(path(QStringLiteral("KOLBDC2MM4.jar")), {code}, QStringLiteral("u"));
    // This loader answers the other way round from those for buses and tickets: true after a load,
    // false for an unusable package. The refusal above does not keep it from reading the rewritten
    // file.
    ASSERT_TRUE(CKolFileRW::uncompressKolBreakDownCode());
    ASSERT_EQ(g_faultCodes.size(), 1);
    EXPECT_EQ(g_faultCodes[0].chineseText2, QStringLiteral("更换电池"));
    // A list written empty must come back empty, not as one empty text.
    EXPECT_TRUE(g_faultCodes[0].chipNames.isEmpty());
    EXPECT_EQ(g_faultCodes[0].list3, QStringList {QStringLiteral("PP_VDD_MAIN")});
}

TEST(PackageReader, StringsUpTo2047BytesAndToTheirFirstNul)
{
    // Too long a length or one beyond the end of the data fails the reader and gives an empty
    // text. A negative length such as -3 gives an empty text as well, but is no failure.
    struct Case
    {
        QByteArray field;
        bool ok;
        QString text;
    } cases[] = {
        {le16(2047) + QByteArray(2047, 'a'), true, QString(2047, u'a')},
        {le16(2048) + QByteArray(2048, 'a'), false, {}},
        {le16(5) + QByteArray("ab\0cd", 5), true, QStringLiteral("ab")},
        {le16(-3), true, {}},
        {le16(9) + "short", false, {}},
    };
    for (const Case &c : cases) {
        PackageReader in(c.field);
        // The text is read first, since ok() tells how the reading went.
        EXPECT_EQ(in.s16(), c.text);
        EXPECT_EQ(in.ok(), c.ok) << c.field.size();
    }
}
