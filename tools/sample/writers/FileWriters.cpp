/*
 * Writes single data files, each function building the whole content in memory and handing it to
 * writeFile or writeScrambled, whose result it returns. The binary formats are put together with
 * append and appendString, as little-endian numbers and int32-counted byte strings. Their fields
 * carry no names, so the order of the calls is the layout. The formats differ in their outer
 * layer: some are scrambled, one is encrypted, one is compressed, and the rest are written as they
 * are.
 */
#include "sample/writers/FileWriters.h"

#include "core/LocalText.h"
#include "core/TextUtils.h"
#include "core/cipher/AesCipher.h"
#include "datafiles/Documents.h"
#include "datafiles/Scrambling.h"
#include "sample/writers/PackageWriter.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace SampleWriters {

namespace {

// The type of the argument sets the number of bytes written. Sizes are therefore cast to qint32 at
// the calls, since a qsizetype would take 8 bytes on a 64-bit platform; a float takes 4.
template<typename T> void append(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

void appendString(QByteArray &out, const QByteArray &bytes)
{
    append(out, qint32(bytes.size()));
    out.append(bytes);
}

} // namespace

// Lays out a 40-byte header (size 4, hash text 32, kind 4), the payload and a trailer, each
// scrambled with an offset of its own. The trailer's offset also depends on the payload size.
bool writeDocument(
    const QString &folder, const QString &name, const QString &extension, const QByteArray &payload, quint32 kind)
{
    const QString path = folder + u'/' + name + u'.' + extension;
    const ContainerOffsets offsets = containerOffsets(name, path);
    QByteArray header;
    append(header, qint32(payload.size()));
    header.append(QCryptographicHash::hash(payload, QCryptographicHash::Md5).toHex()); // 32 bytes, not read
    append(header, kind);
    // The hash covers the 40 header bytes in plain form, so it must be taken before encodeData
    // changes the header in place.
    QByteArray trailer = CKolFunction::md5OfBytes(reinterpret_cast<const uchar *>(header.constData()), 40).toLatin1();
    QByteArray body = payload;
    CKolFileRW::encodeData(header, offsets.header);
    CKolFileRW::encodeData(body, offsets.payload);
    CKolFileRW::encodeData(trailer, offsets.trailer(qint32(payload.size())));
    return writeFile(path, header + body + trailer);
}

bool writeReferenceData(const QString &path, bool withValues, const QList<PinReferenceRecord> &listA,
    const QList<AnnotationRecord> &listB, const QList<AnnotationRecord> &listC)
{
    QByteArray out;
    append(out, ReferenceFile::Version);
    append(out, ReferenceFile::Magic);
    // This byte records whether the entries of list A carry their two integers; the same argument
    // controls the loop below, so the two can't disagree.
    out.append(char(withValues ? 1 : 0));
    append(out, qint32(listA.size()));
    for (const PinReferenceRecord &r : listA) {
        for (const QString *text : {&r.partName, &r.pinName, &r.label, &r.fourthText})
            appendString(out, text->toUtf8());
        if (withValues) {
            append(out, r.value1);
            append(out, r.value2);
        }
    }
    // Lists B and C share one record layout of five counted strings, the second and fourth in the
    // local encoding and the others in UTF-8.
    for (const QList<AnnotationRecord> *list : {&listB, &listC}) {
        append(out, qint32(list->size()));
        for (const AnnotationRecord &r : *list) {
            appendString(out, r.name.toUtf8());
            appendString(out, LocalText::encode(r.chineseText));
            appendString(out, r.englishText.toUtf8());
            appendString(out, LocalText::encode(r.text4));
            appendString(out, r.text5.toUtf8());
        }
    }
    return writeScrambled(path, out, ReferenceFile::Offset);
}

bool writePinFile(const QString &path, const QList<PinValueRecord> &records)
{
    QJsonArray array;
    for (const PinValueRecord &r : records) {
        array.append(QJsonObject {{QStringLiteral("accountType"), r.accountType},
            {QStringLiteral("createAccount"), r.createAccount}, {QStringLiteral("id"), r.id},
            {QStringLiteral("model"), r.model}, {QStringLiteral("part"), r.part}, {QStringLiteral("pinNo"), r.pinNo},
            {QStringLiteral("pinR"), r.value}});
    }
    return writeFile(path, QJsonDocument(array).toJson());
}

bool writeBoardPhoto(const QString &path, int kind, const QByteArray &jpeg)
{
    QByteArray out;
    append(out, qint32(kind));
    append(out, qint32(jpeg.size()));
    out.append(jpeg);
    return writeScrambled(path, out, 29);
}

bool writeSoftwareNotes(const QString &path, const QStringList &entries)
{
    QByteArray out;
    append(out, qint32(entries.size()));
    for (const QString &entry : entries)
        appendString(out, entry.toUtf8());
    return writeFile(path, out);
}

// Fills the image with 0xFF, then sets a 64-byte pattern and the version text ended by a carriage
// return. Version "1.2.3" takes bytes 64 to 69. The size must be at least 64, as the pattern is
// stored by index.
bool writeFirmwareImage(const QString &path, const QString &version, qsizetype size)
{
    QByteArray out(size, '\xFF');
    // The cast keeps the low 8 bits: i = 7 gives 270, stored as 14.
    for (qsizetype i = 0; i < 64; ++i)
        out[i] = char(i * 37 + 11);
    const QByteArray text = version.toLatin1() + '\r';
    out.replace(64, text.size(), text);
    return writeFile(path, out);
}

// Cells are joined without quoting, so they must not contain commas or line breaks if the columns
// are to hold.
bool writeCsv(const QString &path, const QList<QStringList> &rows)
{
    QByteArray out;
    for (const QStringList &row : rows)
        out += row.join(u',').toUtf8() + '\n';
    return writeFile(path, out);
}

bool writeHelpDocument(const QString &path, const QByteArray &pdf, const QString &passphrase)
{
    const QByteArray key = QCryptographicHash::hash(passphrase.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray cipher = AesCipher::encryptData(
        AesCipher::Aes256, AesCipher::Cbc, pdf, key, QByteArray(AesCipher::BlockSize, '\0'), AesCipher::Pkcs7Padding);
    // PKCS#7 padding adds at least one byte, so even an empty document has a non-empty cipher
    // text. An empty result therefore means failure, and no file is written.
    return !cipher.isEmpty() && writeFile(path, cipher);
}

bool writeModelFile(const QString &path, const QList<ModelMesh> &meshes, quint32 checkWord)
{
    // "objSize" 3 chooses the first skip rule: k = modelSize mod 10 + pointSize mod 250 + faceSize mod 50.
    qint32 points = 0;
    qint32 faces = 0;
    // The totals over all meshes are needed first, because the header and the skip length precede
    // the mesh data.
    for (const ModelMesh &mesh : meshes) {
        points += qint32(mesh.points.size());
        faces += qint32(mesh.faces.size());
    }
    const qint32 models = qint32(meshes.size());
    const QJsonObject header {{QStringLiteral("modelSize"), models}, {QStringLiteral("objSize"), QStringLiteral("3")},
        {QStringLiteral("pointSize"), points}, {QStringLiteral("faceSize"), faces}};
    const QByteArray headerText = QJsonDocument(header).toJson(QJsonDocument::Compact);
    // Two meshes with 300 points and 120 faces give 2 + 50 + 20 = 72, so 72 x 4 = 288 zero bytes
    // follow the header. The result can be 0, and then nothing is skipped.
    const qint32 skip = models % 10 + points % 250 + faces % 50;
    QByteArray out;
    append(out, checkWord);
    append(out, qint32(0));
    appendString(out, headerText);
    out.append(QByteArray(4 * skip, '\0'));
    for (const ModelMesh &mesh : meshes) {
        appendString(out, mesh.name.toUtf8());
        append(out, qint32(mesh.points.size()));
        for (const QVector3D &p : mesh.points) {
            append(out, p.x());
            append(out, p.y());
            append(out, p.z());
        }
        append(out, qint32(mesh.faces.size()));
        for (const QList<qint32> &face : mesh.faces) {
            append(out, qint32(face.size()));
            for (const qint32 corner : face)
                append(out, corner);
        }
    }
    // The same word opens and closes the data, inside the compressed stream.
    append(out, checkWord);
    return writeFile(path, qCompress(out));
}

} // namespace SampleWriters
