/*
 * Puts small files into the data folder, through writers or byte by byte, and pins down what the
 * readers give for them: exact values, error texts, and false or null for damaged ones. Results go
 * to local variables or to the program's global lists. Some readers append to a list or take a
 * filled one as already read, so the tests clear lists between reads where that matters.
 */
#include "DataFolder.h"

#include "core/TextUtils.h"
#include "datafiles/CurrentRecordings.h"
#include "datafiles/Documents.h"
#include "datafiles/ReferenceData.h"
#include "datafiles/Scrambling.h"
#include "datafiles/VersionIndexes.h"
#include "sample/writers/FileWriters.h"
#include "sample/writers/PackageWriters.h"

#include <QBuffer>
#include <QImage>

using namespace SampleWriters;

namespace {

QByteArray imageBytes(const char *format)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class FilesTest : public DataFolderTest
{ };

TEST_F(FilesTest, LocalIndexKeepsNamesOutsideLatin1AndNeedsAUser)
{
    // The second entry has no version and still has to come back as an entry.
    g_localFileVersions = {{QStringLiteral("主板(AB)@2.jmpf"), QStringLiteral("3")}, {QStringLiteral("a.jar"), {}}};
    ASSERT_TRUE(CKolFileRW::compressLocalFileVersion());
    g_localFileVersions.clear();
    ASSERT_TRUE(CKolFileRW::uncompressLocalFileVersion());
    // Read twice without a clear: the reader appends, so 2 + 2 entries make 4 and index 2 holds
    // the first entry again.
    ASSERT_TRUE(CKolFileRW::uncompressLocalFileVersion());
    ASSERT_EQ(g_localFileVersions.size(), 4);
    EXPECT_EQ(g_localFileVersions[0].name, QStringLiteral("主板(AB)@2.jmpf"));
    EXPECT_EQ(g_localFileVersions[2].version, QStringLiteral("3"));
    // Written before any login: ignored when read.
    CKolFunction::loginInfo.userId.clear();
    g_localFileVersions.clear();
    ASSERT_TRUE(CKolFileRW::compressLocalFileVersion());
    EXPECT_FALSE(CKolFileRW::uncompressLocalFileVersion());
    EXPECT_TRUE(g_localFileVersions.isEmpty());
}

TEST_F(FilesTest, ServerIndexIsReadWhenItsDigestIsCurrent)
{
    const QString file = path(QStringLiteral("serverFile2MM4.kolvf"));
    ASSERT_TRUE(writeServerVersionIndex(file, {{QStringLiteral("lang2MM4.jar"), QStringLiteral("12")}}));
    // Read-only for the owner, so the check for write permission below can pass only if the reader
    // itself adds it.
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    CKolFunction::loginInfo.md5_serverFilekolvf2MM4 = CKolFunction::md5OfFile(file);
    QList<FileVersionEntry> list;
    ASSERT_TRUE(CKolFileRW::uncompressServerFileVersion(list));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].version, QStringLiteral("12"));
    // Owner read and write are added; nobody else may write the file.
    EXPECT_TRUE(QFile::permissions(file) & QFileDevice::WriteOwner);
    EXPECT_FALSE(QFile::permissions(file) & (QFileDevice::WriteOther | QFileDevice::WriteGroup));
}

TEST_F(FilesTest, DocumentsCheckLengthDigestAndKind)
{
    const QByteArray pdf = QByteArrayLiteral("%PDF-1.4 sample");
    writeDocument(dataFolder(), QStringLiteral("主板"), QStringLiteral("jmpf"), pdf, DocumentContainer::PdfOrPng);
    // Starts at -1, so that the 15 for the sample's bytes can come only from the reader. The
    // failed read under another name then has to set it back to 0.
    int length = -1;
    QString error;
    // The caller owns the returned array, hence the unique_ptr here and the delete further down.
    std::unique_ptr<QByteArray> read(CKolFileRW::openJmpf(QStringLiteral("主板"), &length, &error));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, pdf);
    EXPECT_EQ(length, pdf.size());
    // The offsets come from the name: the same bytes under another name do not read.
    QFile::copy(path(QStringLiteral("主板.jmpf")), path(QStringLiteral("other.jmpf")));
    EXPECT_FALSE(CKolFileRW::openFileMac(QStringLiteral("other"), &length, &error));
    EXPECT_EQ(error, QStringLiteral("file length error"));
    EXPECT_EQ(length, 0);
    EXPECT_FALSE(CKolFileRW::openFileMac(QStringLiteral("missing"), &length, &error));
    EXPECT_EQ(error, QStringLiteral("open error"));
    writeDocument(dataFolder(), QStringLiteral("one"), QStringLiteral("jmpf"), "x", DocumentContainer::PdfOrPng);
    // The container adds 72 bytes to the content: 1 + 72 = 73. A file of 72 bytes therefore has no
    // room for content and is refused below.
    EXPECT_EQ(QFile(path(QStringLiteral("one.jmpf"))).size(), 73);
    delete CKolFileRW::openFileMac(QStringLiteral("one"), &length, &error);
    EXPECT_EQ(length, 1);
    writeBytes(QStringLiteral("short.jmpf"), QByteArray(72, 'x'));
    EXPECT_FALSE(CKolFileRW::openFileMac(QStringLiteral("short"), &length, &error));
    // The content is the same text that was read above, so the refusal comes from the kind of
    // container.
    writeDocument(dataFolder(), QStringLiteral("jpeg"), QStringLiteral("jmpf"), pdf, DocumentContainer::Jpeg);
    EXPECT_FALSE(CKolFileRW::openFileMac(QStringLiteral("jpeg"), &length, &error));
}

TEST_F(FilesTest, DocumentTrailerDigestIsComparedWithoutCase)
{
    const QString name = QStringLiteral("lower");
    writeDocument(dataFolder(), name, QStringLiteral("jmpf"), "abc", DocumentContainer::PdfOrPng);
    QByteArray file = readBytes(name + QStringLiteral(".jmpf"));
    // The trailer's offset depends on the name and on the content length, which is 3 for "abc".
    const ContainerOffsets offsets = containerOffsets(name, path(name + QStringLiteral(".jmpf")));
    QByteArray trailer = file.right(32);
    // Descrambled first, since a change of case on scrambled bytes would not act on the digest's
    // letters. The same offset is needed to scramble it again.
    CKolFileRW::decodeData(trailer, offsets.trailer(3));
    trailer = trailer.toLower();
    CKolFileRW::encodeData(trailer, offsets.trailer(3));
    writeBytes(name + QStringLiteral(".jmpf"), file.left(file.size() - 32) + trailer);
    int length = 0;
    QString error;
    std::unique_ptr<QByteArray> read(CKolFileRW::openFileMac(name, &length, &error));
    EXPECT_TRUE(read);
}

TEST_F(FilesTest, PictureBoardsAreTrueOnlyWhenTheImageDecodes)
{
    QImage image;
    writeDocument(
        dataFolder(), QStringLiteral("png"), QStringLiteral("jmpp"), imageBytes("PNG"), DocumentContainer::PdfOrPng);
    writeDocument(
        dataFolder(), QStringLiteral("jpg"), QStringLiteral("jmpp"), imageBytes("JPG"), DocumentContainer::Jpeg);
    // The container is written as for a real picture, so what fails here is decoding the image.
    writeDocument(dataFolder(), QStringLiteral("bad"), QStringLiteral("jmpp"), "not an image", DocumentContainer::Jpeg);
    EXPECT_TRUE(CKolFileRW::openJmpp(QStringLiteral("png"), &image));
    EXPECT_EQ(image.size(), QSize(8, 6));
    EXPECT_TRUE(CKolFileRW::openJmpp(QStringLiteral("jpg"), &image));
    EXPECT_FALSE(CKolFileRW::openJmpp(QStringLiteral("bad"), &image));
    EXPECT_FALSE(CKolFileRW::openJmpp(QStringLiteral("missing"), &image));
    writeBytes(QStringLiteral("layout.png"), imageBytes("PNG"));
    writeBytes(QStringLiteral("layout.PNG"), imageBytes("PNG"));
    writeBytes(QStringLiteral("broken.jpg"), "nothing");
    EXPECT_TRUE(CKolFileRW::openPngJpg(QStringLiteral("layout.png"), &image));
    // Both files hold the same PNG bytes. The names differ only in the case of the extension, and
    // the capital one is refused.
    EXPECT_FALSE(CKolFileRW::openPngJpg(QStringLiteral("layout.PNG"), &image));
    EXPECT_FALSE(CKolFileRW::openPngJpg(QStringLiteral("broken.jpg"), &image));
}

TEST_F(FilesTest, RecordingsRoundTripAndRefuseDamage)
{
    CurrentAnalysisRecord record;
    record.fileName = QStringLiteral("A1B2");
    ASSERT_TRUE(CKolFileRW::writeCurrentDataFile({0.25, 1.5}, record));
    EXPECT_EQ(record.fileNameWithExtension, QStringLiteral("A1B2.kolav"));
    EXPECT_EQ(record.fileMd5, CKolFunction::md5OfFile(record.localPath));
    // The plain copy is the recording; the scrambled one descrambles to it.
    const QByteArray plain = readBytes(QStringLiteral("A1B2.kolavt"));
    // A head of 12 bytes and two samples of 8 bytes each.
    EXPECT_EQ(plain.size(), 12 + 16);
    QByteArray scrambled = readBytes(QStringLiteral("A1B2.kolav"));
    CKolFileRW::decodeData(scrambled, 17);
    EXPECT_EQ(scrambled, plain);
    CurrentAnalysisRecord read;
    read.fileName = record.fileName;
    ASSERT_TRUE(CKolFileRW::readCurrentDataFromFile(read));
    // Samples come back multiplied by 1000: 0.25 as 250 and 1.5 as 1500. These numbers are exact
    // in binary, so comparing for equality holds.
    EXPECT_EQ(read.samples, (QList<double> {250.0, 1500.0}));
    // A count that does not fit the file: refused.
    QByteArray damaged = plain;
    // The count stands at bytes 4 to 7. Changed from 2 to 3, it asks for 24 bytes of samples where
    // 16 are left.
    damaged.replace(4, 4, le32(3));
    CKolFileRW::encodeData(damaged, 17);
    writeBytes(QStringLiteral("A1B2.kolav"), damaged);
    read.samples.clear();
    EXPECT_FALSE(CKolFileRW::readCurrentDataFromFile(read));
    EXPECT_TRUE(read.samples.isEmpty());
    // A record that already holds samples counts as read, so the result is true although its file
    // does not exist.
    read.samples = {1.0};
    read.fileName = QStringLiteral("none");
    EXPECT_TRUE(CKolFileRW::readCurrentDataFromFile(read));
}

TEST_F(FilesTest, ReferenceDataHandMadeAndWritten)
{
    // Version, magic, flag 0, one pin entry whose label "1" becomes "001", no nets, one part annotation.
    QByteArray plain = le32(30) + le32(0x087C0482) + QByteArray(1, '\0') + le32(1);
    // A string is stored as a four-byte length and its bytes: "U1" is 2, 0, 0, 0 and then the two
    // letters, and the empty one is just four zero bytes.
    for (const char *text : {"U1", "A1", "1", ""})
        plain += le32(qint32(qstrlen(text))) + text;
    plain += le32(0) + le32(1);
    // The second field holds GBK bytes, two for each character, and has to come out as the text
    // compared below.
    for (const QByteArray &text :
        {QByteArray("U1"), QByteArray("\xB5\xE7\xD4\xB4"), QByteArray("PMIC"), QByteArray(), QByteArray()})
        plain += le32(qint32(text.size())) + text;
    CKolFileRW::encodeData(plain, 30);
    writeBytes(QStringLiteral("d.xlsr"), plain);
    QList<PinReferenceRecord> a;
    QList<AnnotationRecord> b, c;
    ASSERT_TRUE(CKolFileRW::readExcelRVData(QStringLiteral("d.xlsr"), a, b, c));
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].label, QStringLiteral("001"));
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].chineseText, QStringLiteral("电源"));

    PinReferenceRecord withValues {QStringLiteral("C1"), QStringLiteral("1"), QStringLiteral("1"), {}, 7, -3, nullptr};
    writeReferenceData(path(QStringLiteral("e.xlsr")), true, {withValues},
        {{QStringLiteral("VBUS"), QStringLiteral("充电"), {}, {}, {}}}, {});
    // Emptied so that index 0 is the entry of the new file, and because filled lists can make the
    // reader return true without reading one.
    a.clear();
    b.clear();
    c.clear();
    ASSERT_TRUE(CKolFileRW::readExcelRVData(QStringLiteral("e.xlsr"), a, b, c));
    // The label stays as it is here, while the hand-made file with flag 0 had it padded to three
    // digits.
    EXPECT_EQ(a[0].label, QStringLiteral("1"));
    EXPECT_EQ(a[0].value2, -3);
    EXPECT_EQ(b[0].chineseText, QStringLiteral("充电"));
    // Version 29, or a count past the data: nothing appended.
    QByteArray old = readBytes(QStringLiteral("e.xlsr"));
    CKolFileRW::decodeData(old, 30);
    // Taken before the version is changed, so this copy is refused for its three missing bytes and
    // the other one for its version.
    QByteArray truncated = old.left(old.size() - 3);
    old.replace(0, 4, le32(29));
    for (QByteArray bytes : {old, truncated}) {
        // This 30 is the scrambling offset, not the version, and stays the same for the copy
        // marked 29.
        CKolFileRW::encodeData(bytes, 30);
        writeBytes(QStringLiteral("f.xlsr"), bytes);
        QList<PinReferenceRecord> a2;
        QList<AnnotationRecord> b2, c2;
        EXPECT_FALSE(CKolFileRW::readExcelRVData(QStringLiteral("f.xlsr"), a2, b2, c2));
        EXPECT_TRUE(a2.isEmpty() && b2.isEmpty());
    }
    EXPECT_TRUE(CKolFileRW::readExcelRVData(QStringLiteral("missing.xlsr"), a, b, c)); // lists already hold entries
}

TEST_F(FilesTest, PinValuesKeepPublicAndOwnEntries)
{
    const QString file = path(QStringLiteral("pinRFile.json"));
    // With 1 in the first field and a user other than the one logged in, the entry is dropped. As
    // nothing remains, the file is removed, yet the read reports true.
    writePinFile(file,
        {{1, QStringLiteral("someone"), {}, QStringLiteral("1"), QStringLiteral("M"), {}, QStringLiteral("U1"),
            QStringLiteral("A1"), QStringLiteral("0.5"), {}, {}}});
    EXPECT_TRUE(CKolFileRW::readPinDataRVs());
    EXPECT_TRUE(g_pinResistances.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    // The same user with 0 in the first field: the entry is kept and the file stays.
    writePinFile(file,
        {{0, QStringLiteral("someone"), {}, QStringLiteral("2"), QStringLiteral("M"), {}, QStringLiteral("U1"),
            QStringLiteral("A2"), QStringLiteral("0.7"), {}, {}}});
    EXPECT_TRUE(CKolFileRW::readPinDataRVs());
    ASSERT_EQ(g_pinResistances.size(), 1);
    EXPECT_EQ(g_pinResistances[0].value, QStringLiteral("0.7"));
    EXPECT_TRUE(QFile::exists(file));
}
