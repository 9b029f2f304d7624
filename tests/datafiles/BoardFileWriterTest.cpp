/*
 * Checks the writers that make sample board, help and model files. The two frame tests build the
 * expected bytes by hand, section by section, and compare the whole result, so a changed field,
 * order or count shows up. The others take the way back: they inflate or decrypt what was written
 * and look at the contents. Numbers are 32-bit little-endian, and a text is its byte count
 * followed by its bytes.
 */
#include "DataFolder.h"

#include "core/base/ByteReader.h"
#include "core/cipher/AesCipher.h"
#include "datafiles/Inflation.h"
#include "sample/writers/BoardFileWriter.h"
#include "sample/writers/FileWriters.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace SampleWriters;

namespace {

QByteArray words(std::initializer_list<qint32> values)
{
    QByteArray out;
    for (const qint32 value : values)
        out += le32(value);
    return out;
}

QByteArray text(const QByteArray &bytes)
{
    return le32(qint32(bytes.size())) + bytes;
}

} // namespace

TEST(BoardFileWriter, VersionOneFrameByteByByte)
{
    BoardFile::Data data;
    data.version = 1;
    data.name = QStringLiteral("B1");
    data.rect = QRect(0, 0, 100, 50);
    data.outlines = {QPolygon({QPoint(0, 0), QPoint(100, 0), QPoint(100, 50)})};
    data.thresholdsA = {10, 20};
    // The second part is empty on purpose: it is written as a point count of 0 alone, without the
    // numbers and the name that follow a filled one.
    data.outlineParts[0] = {{QPolygon({QPoint(1, 2), QPoint(3, 4)}), 90, 12, QStringLiteral("U1")}, {}};
    data.netNames = {QStringLiteral("VBUS")};
    data.pinNames = {QStringLiteral("1")};
    data.rectPads = {{QRect(5, 6, 7, 8), 0, 0, BoardFile::GroundNet, 1, 2, 3}};
    data.tracks = {{BoardFile::SideALayer, 4, 0, {QPolygon({QPoint(0, 0), QPoint(9, 9)})}}};
    data.vias = {{BoardFile::SideALayer, 40, {QPoint(3, 3)}}};
    data.pin1Marks = {QLine(1, 1, 2, 2)};

    // The frame opens with a first word that differs by version, a zero, the name and the JSON
    // header, here empty. The rectangle goes out as position and size: 100 and 50, not the right
    // and bottom edges 99 and 49.
    QByteArray expected = words({0x0C6445AF, 0}) + text("B1") + text("{}") + words({0, 0, 100, 50});
    expected += words({1, 3, 0, 0, 100, 0, 100, 50}); // 1 outlines
    expected += words({0, 2, 10, 20, 0}); // 2 holes, 3 thresholds A, 4 thresholds B
    expected += words({0}); // 5 segment parts
    expected += words({2, 2, 1, 2, 3, 4, 90, 12}) + text("U1") + words({0}); // 6: a part, then a record of 0 points
    expected += words({0, 0, 0, 0}); // 7 to 10
    expected += words({1}) + text("VBUS") + words({0}) + words({1}) + text("1"); // 11 nets, 12 shields, 13 pins
    expected += words({1, 5, 6, 7, 8, 0, 0, -1, 1, 2, 3}); // 14 rectangular pads; version 1 has no 15
    expected += words({0, 0, 0, 0, 0, 0, 0, 0, 0}); // 16 to 24; no 25 or 26
    // The layer constant comes out as 12, then follow 4 and 0 from the record, 1 polygon and its 2
    // points.
    expected += words({1, 12, 4, 0, 1, 2, 0, 0, 9, 9}); // 27 tracks
    expected += words({0, 0}); // 28, 29 copper
    expected += words({1, 12, 40, 1, 3, 3}); // 30 vias
    expected += words({1, 1, 1, 2, 2}); // 31 pin-1 marks
    expected += le32(0x0A402C94);
    EXPECT_EQ(BoardFile::bytes(data), expected);
}

TEST(BoardFileWriter, LaterVersionsAndHeaderKeysAddTheirSections)
{
    BoardFile::Data data;
    data.version = 3;
    data.withSinglePinMarks = true;
    data.withExtraTracks = true;
    data.extraTracksFlag = false; // a boolean of either value makes sections 33 and 34 present
    data.netPairs = {{QStringLiteral("A"), QStringLiteral("B")}};
    data.methodAB = QStringLiteral("AB");
    BoardFile::AngleOvalPad angled;
    angled.pin = 7;
    // The last of the sixteen points is set, so a writer that stopped short would lose it.
    angled.points[15] = QPoint(-1, -2);
    data.angleOvalPads = {angled};
    // The header gives just the block's size, 21 bytes; the block itself follows the last section,
    // right before the closing word.
    const QByteArray block = R"({"netZK":[["A","B"]]})";
    const QByteArray header
        = R"({"methodAB":"AB","netZK":)" + QByteArray::number(block.size()) + R"(,"tracksS":1,"tracksS3":false})";

    QByteArray expected = words({0x0C646AC6, 0}) + text("") + text(header) + words({0, 0, 0, 0});
    expected += words({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); // 1 to 14
    expected += words({0}); // 15 pads with a hole
    expected += words({0, 0, 0, 0, 0, 0, 0, 0, 0}); // 16 to 24
    expected += words({0}); // 25 oval pads, third group
    // After the count come eight words, fifteen zero points and the last point: 32 + 120 + 8 = 160
    // bytes.
    expected += words({1, 7, 0, 0, 0, 0, 0, 0, 0}) + QByteArray(15 * 8, '\0') + words({-1, -2}); // 26: 160 bytes
    expected += words({0, 0, 0, 0, 0}); // 27 to 31
    expected += words({0, 0, 0}); // 32, 33, 34
    expected += block + le32(0x0A402C94);
    EXPECT_EQ(BoardFile::bytes(data), expected);
}

TEST(BoardFileWriter, EveryCompressedFormInflates)
{
    BoardFile::Data data;
    data.name = QStringLiteral("主板");
    const QByteArray bytes = BoardFile::bytes(data);
    // uncompressRobust is not told the form and has to recognise it from the bytes.
    for (const Compression compression : {Compression::Qt, Compression::LittleEndianSize, Compression::BareStream})
        EXPECT_EQ(CKolFileRW::uncompressRobust(compress(bytes, compression), QStringLiteral("board"), Inflated::Board),
            bytes);
}

TEST(DocumentWriters, HelpDocumentsAreWholeCipherBlocksWithPkcs7Padding)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("manual.pdfx"));
    for (const QByteArray &pdf : {QByteArray("%PDF-1.4 short"), QByteArray(32, 'x')}) {
        ASSERT_TRUE(writeHelpDocument(path, pdf, QStringLiteral("TRWK#PLX%HAE*CUY")));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray cipher = file.readAll();
        // 14 bytes become one block of 16 with 2 padding bytes; 32 bytes become 48, as PKCS#7 adds
        // a full block of 16 when the text already ends on a block boundary.
        EXPECT_EQ(cipher.size(), (pdf.size() / 16 + 1) * 16); // a whole padding block after 32 bytes
        const QByteArray key = QCryptographicHash::hash("TRWK#PLX%HAE*CUY", QCryptographicHash::Sha256);
        const QByteArray plain = AesCipher::decryptData(
            AesCipher::Aes256, AesCipher::Cbc, cipher, key, QByteArray(16, '\0'), AesCipher::Pkcs7Padding);
        const int padding = plain.isEmpty() ? 0 : uchar(plain.back());
        ASSERT_GT(padding, 0);
        EXPECT_EQ(plain.right(padding), QByteArray(padding, char(padding)));
        EXPECT_EQ(plain.left(plain.size() - padding), pdf);
    }
}

TEST(DocumentWriters, ModelFileFrame)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("harness.jm3d"));
    ModelMesh mesh;
    mesh.name = QStringLiteral("线束");
    mesh.points = {QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(1, 1, 0), QVector3D(0, 1, 0)};
    mesh.faces = {{0, 1, 2, 3}, {0, 2, 3}};
    ASSERT_TRUE(writeModelFile(path, {mesh}, 0x11223344));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = qUncompress(file.readAll());
    ByteReader in(data);
    EXPECT_EQ(in.u32le(), 0x11223344u);
    in.skip(4);
    const QByteArray header = in.bytes(in.i32le());
    const QJsonObject object = QJsonDocument::fromJson(header).object();
    EXPECT_EQ(object.value(QLatin1String("modelSize")).toInt(), 1);
    EXPECT_EQ(object.value(QLatin1String("objSize")).toString(), QStringLiteral("3")); // 3 mod 3 = 0: the first rule
    // 1 + 4 + 2 = 7 words lie between header and name, a number that depends on the counts: 1
    // mesh, 4 points, 2 faces. A reader has to work out the same sum to find the name.
    const int skip = 1 % 10 + 4 % 250 + 2 % 50;
    in.skip(4 * skip);
    EXPECT_EQ(QString::fromUtf8(in.bytes(in.i32le())), mesh.name);
    EXPECT_EQ(in.i32le(), 4);
    in.skip(4 * 12);
    EXPECT_EQ(in.i32le(), 2);
    // Faces may differ in size, so each carries its own corner count before its 4-byte indexes: 16
    // bytes for four corners, 12 for three.
    EXPECT_EQ(in.i32le(), 4);
    in.skip(16);
    EXPECT_EQ(in.i32le(), 3);
    in.skip(12);
    EXPECT_EQ(in.u32le(), 0x11223344u);
    // Shows that no read ran past the end and that nothing follows the repeated first word.
    EXPECT_TRUE(in.ok() && in.atEnd());
}
