/*
 * Writes small hand-made files into the fixture's data folder, runs the static readers of
 * CKolFileRW on them and compares what comes back. Several cases change a few bytes of a good file
 * to see where a reader gives up. The tests also look at the folder afterwards, because some calls
 * rename or delete the file they were given, and a name left over from one step can block the
 * next.
 */
#include "DataFolder.h"

#include "datafiles/PlainFiles.h"
#include "datafiles/Scrambling.h"
#include "datafiles/UpdateLog.h"
#include "sample/writers/FileWriters.h"
#include "sample/writers/PackageWriters.h"

#include <QBuffer>
#include <QImage>

using namespace SampleWriters;

class PlainFilesTest : public DataFolderTest
{ };

TEST_F(PlainFilesTest, FirmwareVersionStandsAtByte64)
{
    QByteArray image(300, '\x01');
    image.replace(64, 7, "V1.2.3\r");
    QByteArray ff = image;
    ff[64] = char(0xFF);
    struct Case
    {
        // The third image still holds the whole version text, which ends at byte 70 of its 255, so
        // its empty result comes from the length alone. In the second, 0xFF as the first version
        // byte is enough to give an empty version.
        QByteArray bytes;
        const char *version;
    } cases[] = {{image, "V1.2.3"}, {ff, ""}, {image.left(255), ""}};
    for (const Case &c : cases) {
        writeBytes(QStringLiteral("fw.bin"), c.bytes);
        EXPECT_EQ(CKolFileRW::GetBinFileVersion(path(QStringLiteral("fw.bin"))), QLatin1String(c.version));
    }
    writeFirmwareImage(path(QStringLiteral("fw2.bin")), QStringLiteral("V2.0.1"));
    EXPECT_EQ(CKolFileRW::GetBinFileVersion(path(QStringLiteral("fw2.bin"))), QStringLiteral("V2.0.1"));
    EXPECT_EQ(CKolFileRW::getFileSize(path(QStringLiteral("fw2.bin"))), 4096);
    EXPECT_EQ(CKolFileRW::getFileSize(path(QStringLiteral("none"))), 0);
}

TEST_F(PlainFilesTest, CsvKeepsEmptyFieldsAndSkipsEmptyLines)
{
    writeBytes(QStringLiteral("s.csv"), "a,b\n\nc,,d\n");
    // The list starts with a row of its own to show what happens to old content. If the blank line
    // gives no row, the 3 is made of "old", the a,b row and the c,,d row, which puts c,,d at index
    // 2.
    QList<QStringList> rows {{QStringLiteral("old")}};
    EXPECT_EQ(CKolFileRW::readCSV(path(QStringLiteral("s.csv")), rows), 3);
    EXPECT_EQ(rows[2], (QStringList {QStringLiteral("c"), QString(), QStringLiteral("d")}));
    EXPECT_EQ(CKolFileRW::readCSV(path(QStringLiteral("none.csv")), rows), 0);
}

TEST_F(PlainFilesTest, DamagedNotesAreSetAside)
{
    const QString notes = QStringLiteral("Chinese_SimplifiedSoft.log");
    // These 199 bytes make the reader return false, while the damaged file further down, whose
    // second length is wrong, gives true with an empty list. A caller must look at the list as
    // well as at the result.
    writeBytes(notes, QByteArray(199, 'x'));
    QStringList entries;
    EXPECT_FALSE(CKolFileRW::readOsLansSoft(entries));
    EXPECT_FALSE(QFile::exists(path(notes)));
    const QStringList moved = QDir(dataFolder()).entryList({QStringLiteral("*") + notes});
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0].size(), 14 + notes.size());
    QFile::remove(dataFolder() + u'/' + moved[0]); // a second move within the same second needs the name

    const QStringList text {QStringLiteral("3.0.1 新版本").repeated(20), QStringLiteral("fixes").repeated(20)};
    writeSoftwareNotes(path(notes), text);
    EXPECT_TRUE(CKolFileRW::readOsLansSoft(entries));
    EXPECT_EQ(entries, text);
    EXPECT_TRUE(QFile::exists(path(notes)));
    // An entry longer than the data: nothing is taken from the file, which is set aside.
    QByteArray damaged = readBytes(notes);
    // The first text is 20 times 15 UTF-8 bytes, so 300, and the length of the second stands at 4
    // + 4 + 300 = 308. It becomes 100000, far more than the 100 bytes of text that follow.
    damaged.replace(4 + 4 + text[0].toUtf8().size(), 4, le32(100000));
    writeBytes(notes, damaged);
    entries.clear();
    EXPECT_TRUE(CKolFileRW::readOsLansSoft(entries));
    EXPECT_TRUE(entries.isEmpty());
    EXPECT_FALSE(QFile::exists(path(notes)));
}

TEST_F(PlainFilesTest, SettingAsideRefusesMissingFilesAndTakenNames)
{
    EXPECT_FALSE(CKolFileRW::renameBadFile(path(QStringLiteral("none")), QStringLiteral("大小")));
    writeBytes(QStringLiteral("a.log"), "1");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    writeBytes(stamp + QStringLiteral("a.log"), "taken");
    // Either the name of this second is taken, or the clock moved on and the move succeeds elsewhere.
    if (!CKolFileRW::renameBadFile(path(QStringLiteral("a.log")), QStringLiteral("大小"))) {
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("a.log"))));
        EXPECT_EQ(readBytes(stamp + QStringLiteral("a.log")), "taken");
    }
}

TEST_F(PlainFilesTest, OnlyTheNewestSetAsideCopyOfANameIsKept)
{
    // None of these has a stamp of exactly 14 digits in front of a.log: one belongs to b.log, one
    // starts with a letter, one has 13 digits and one carries the stamp at its end. They must
    // survive the clean-up.
    const QStringList others {QStringLiteral("20200101000000b.log"), QStringLiteral("x20200101000000a.log"),
        QStringLiteral("2020010100000a.log"), QStringLiteral("a.log.20200101000000")};
    for (const QString &name : others + QStringList {"20200101000000a.log", "20210101000000a.log"})
        writeBytes(name, "old");
    writeBytes(QStringLiteral("a.log"), "damaged");
    ASSERT_TRUE(CKolFileRW::renameBadFile(path(QStringLiteral("a.log")), QStringLiteral("大小")));
    QStringList copies;
    for (const QString &name : QFileInfo(path(QStringLiteral("a.log"))).dir().entryList(QDir::Files)) {
        if (!others.contains(name))
            copies.append(name);
    }
    ASSERT_EQ(copies.size(), 1) << copies.join(' ').toStdString();
    EXPECT_EQ(readBytes(copies.first()), "damaged");
    for (const QString &name : others)
        EXPECT_TRUE(QFile::exists(path(name))) << name.toStdString();
}

TEST_F(PlainFilesTest, BoardPhotoKindAndLength)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    QImage read;
    struct Case
    {
        // The kind is also the result of a successful read: 1 gives 1 and 2 gives 2. The same good
        // picture with kind 3 gives 0, as does a payload that is no picture.
        int kind;
        QByteArray payload;
        int result;
    } cases[] = {{1, jpeg, 1}, {2, jpeg, 2}, {3, jpeg, 0}, {1, QByteArray("not a jpeg"), 0}};
    for (const Case &c : cases) {
        writeBoardPhoto(path(QStringLiteral("photo.swt")), c.kind, c.payload);
        EXPECT_EQ(CKolFileRW::readSwtFull(QStringLiteral("photo.swt"), &read), c.result) << c.kind;
    }
    // The header declares 1000 bytes, which has to be more than the JPEG of 4 by 4 pixels takes,
    // so the picture must stay this small.
    QByteArray tooLong = le32(1) + le32(1000) + jpeg;
    CKolFileRW::encodeData(tooLong, 29);
    writeBytes(QStringLiteral("photo.swt"), tooLong);
    EXPECT_EQ(CKolFileRW::readSwtFull(QStringLiteral("photo.swt"), &read), 0);
    EXPECT_EQ(CKolFileRW::readSwtFull(QStringLiteral("none.swt"), &read), 0);
}

TEST_F(PlainFilesTest, PanicReportHeaderBodyAndLines)
{
    // In the raw string \n stays a backslash and an n, the JSON escape for a line feed. The real
    // line break separates the header object from the body object.
    const QByteArray report
        = R"({"bug_type":"210","timestamp":"2024-05-06","os_version":"iPhone OS 17.4","incident_id":"X1"}
{"build":"21E219","product":"iPhone14,5","panicString":"panic(cpu 0): Watchdog\n\nmore\nrest","panicFlags":"0x0"})";
    writeBytes(QStringLiteral("p.ips"), report);
    CrashRecord record;
    CKolFileRW::readPanicLog(path(QStringLiteral("p.ips")), record);
    EXPECT_TRUE(record.headerRead);
    EXPECT_TRUE(record.bodyRead);
    EXPECT_EQ(record.bugType, QStringLiteral("210"));
    EXPECT_EQ(record.product, QStringLiteral("iPhone14,5"));
    EXPECT_EQ(record.line1, QStringLiteral("panic(cpu 0): Watchdog"));
    EXPECT_EQ(record.line2, QStringLiteral("more"));
    EXPECT_TRUE(record.line3.isEmpty()); // no line feed after it
    // The reason is what follows the colon of the first line, its leading space included.
    EXPECT_EQ(record.panicReason, QStringLiteral(" Watchdog"));
    EXPECT_EQ(record.reasonLetter, 16);
    EXPECT_FALSE(record.fileMd5.isEmpty());

    writeBytes(QStringLiteral("q.ips"), R"({"bug_type":"210"}
{"build":"21E219"})");
    CrashRecord noPanic;
    CKolFileRW::readPanicLog(path(QStringLiteral("q.ips")), noPanic);
    EXPECT_EQ(noPanic.bugType, QStringLiteral("210"));
    EXPECT_TRUE(noPanic.line1.isEmpty() && noPanic.panicReason.isEmpty());
    CrashRecord missing;
    CKolFileRW::readPanicLog(path(QStringLiteral("none.ips")), missing);
    EXPECT_TRUE(missing.fileMd5.isEmpty());
    EXPECT_EQ(missing.filePath, path(QStringLiteral("none.ips")));
}

TEST_F(PlainFilesTest, UpdateLogEntriesKeepTheirBrackets)
{
    struct Case
    {
        const char *text;
        // A body runs up to the next bracket and keeps its line feed, but the last one loses it:
        // "one\n" and then "two". Text before the first bracket gets an empty title and loses its
        // first character, so "xhead" becomes "head".
        QList<QPair<QString, QString>> entries;
    } cases[] = {
        {"[v1]one\n[v2]two\n", {{"[v1]", "one\n"}, {"[v2]", "two"}}},
        {"xhead[v1]b\n", {{"", "head"}, {"[v1]", "b"}}},
    };
    for (const Case &c : cases) {
        QList<QPair<QString, QString>> entries;
        for (const UpdateLogEntry &entry : CKolFileRW::parseUpdateLog(c.text))
            entries.append({entry.title, entry.body});
        EXPECT_EQ(entries, c.entries) << c.text;
    }
    writeUpdateLog(path(QStringLiteral("kolPcbCN.log")), QStringLiteral("[2024-05-06]新增图纸\n"));
    QList<UpdateLogEntry> entries;
    ASSERT_TRUE(CKolFileRW::uncompressPcbUpdateLog(1, entries));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].body, QStringLiteral("新增图纸"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("kolPcbCN.log"))));
    // Missing, and the download fails: nothing.
    EXPECT_FALSE(CKolFileRW::uncompressPcbUpdateLog(0, entries));
    // The failed call leaves the list alone: the one entry is still that of the call before.
    EXPECT_EQ(entries.size(), 1);
}
