/*
 * Loads two kinds of pin reference data. readExcelRVData unscrambles a binary file and reads three
 * counted lists through one ByteReader, whose state is checked before anything reaches the caller.
 * readPinDataRVs fills the global g_pinResistances from a JSON file under its mutex, keeping only
 * the entries that concern the current user.
 */
#include "datafiles/ReferenceData.h"

#include "core/LocalText.h"
#include "core/LoginInfo.h"
#include "core/base/ByteReader.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/Scrambling.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QList<PinValueRecord> g_pinResistances;
QMutex g_pinResistancesLock;

namespace {

constexpr qint32 MaxStringBytes = 2047;

// An int32 byte count, then the bytes; a count past the data or above the format's limit fails the cursor.
QByteArray readString(ByteReader &in)
{
    const qint32 length = in.i32le();
    if (length > MaxStringBytes) {
        in.fail();
        return {};
    }
    // Zero and negative counts give an empty string without failing the cursor.
    return length > 0 ? in.bytes(length) : QByteArray();
}

QString utf8(ByteReader &in)
{
    const QByteArray bytes = readString(in);
    // Text ends at the first zero byte: a 4-byte string of A, B, zero, C gives AB.
    const qsizetype nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

QString gbk(ByteReader &in)
{
    return LocalText::decode(readString(in));
}

AnnotationRecord readAnnotation(ByteReader &in)
{
    AnnotationRecord record;
    record.name = utf8(in);
    record.chineseText = gbk(in);
    record.englishText = utf8(in);
    record.text4 = gbk(in);
    record.text5 = utf8(in);
    return record;
}

// No value means damage, while 0 means an empty list. Checking the count against the remaining
// data keeps a corrupt number from driving a long loop.
std::optional<qint32> recordCount(ByteReader &in, qsizetype minRecordSize)
{
    const qint32 count = in.i32le();
    if (!in.ok())
        return std::nullopt;
    if (count <= 0)
        return 0;
    if (!in.fits(count, minRecordSize))
        return std::nullopt;
    return count;
}

} // namespace

namespace CKolFileRW {

bool readExcelRVData(const QString &fileName, QList<PinReferenceRecord> &listA, QList<AnnotationRecord> &listB,
    QList<AnnotationRecord> &listC)
{
    QString traceName = QStringLiteral("CKolFileRW::readExcelRVData");
    FunctionTrace trace(traceName);
    const auto any = [&] { return !listA.isEmpty() || !listB.isEmpty() || !listC.isEmpty(); };
    const auto path = dataFilePath(fileName);
    QFile file(path.value_or(QString()));
    // A missing file is no failure by itself: the result then tells whether the lists already hold
    // something from before.
    if (!path || !file.open(QIODevice::ReadOnly))
        return any();
    QByteArray bytes = file.readAll();
    if (bytes.size() < ReferenceFile::MinSize)
        return false;
    decodeData(bytes, ReferenceFile::Offset);
    ByteReader in(bytes);
    if (in.i32le() != ReferenceFile::Version || in.u32le() != ReferenceFile::Magic)
        return false;
    const bool withValues = in.u8() != 0;
    QList<PinReferenceRecord> a;
    // The smallest record is four empty strings, each a 4-byte count, so 16 bytes; an annotation
    // has five strings, hence 20 below.
    auto count = recordCount(in, 16);
    for (qint32 i = 0; count && i < *count && in.ok(); ++i) {
        PinReferenceRecord record;
        record.partName = utf8(in);
        record.pinName = utf8(in);
        record.label = utf8(in);
        record.fourthText = utf8(in);
        if (withValues) {
            record.value1 = in.i32le();
            record.value2 = in.i32le();
        } else if (record.label == QLatin1String("1")) {
            record.label = QStringLiteral("001");
        }
        a.append(record);
    }
    QList<AnnotationRecord> b;
    QList<AnnotationRecord> c;
    for (QList<AnnotationRecord> *list : {&b, &c}) {
        // Once a count is missing it stays so: the next list is not read, and the check after the
        // loop rejects the file.
        count = count ? recordCount(in, 20) : std::nullopt;
        for (qint32 i = 0; count && i < *count && in.ok(); ++i)
            list->append(readAnnotation(in));
    }
    if (!count || !in.ok())
        return false;
    // Reached only when all three lists were read whole, so a damaged file adds nothing to the
    // caller's lists.
    listA.append(a);
    listB.append(b);
    listC.append(c);
    return any();
}

bool readPinDataRVs()
{
    QString traceName = QStringLiteral("CKolFileRW::readPinDataRVs");
    FunctionTrace trace(traceName);
    QMutexLocker lock(&g_pinResistancesLock);
    // A filled list is not read again, so the user filter below reflects who was logged in at load
    // time.
    if (!g_pinResistances.isEmpty())
        return true;
    const QString path = *dataFilePath(QStringLiteral("pinRFile.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError)
        return true;
    const QString user = CKolFunction::loginInfo.userId;
    for (const QJsonValue &element : document.array()) {
        const QJsonObject object = element.toObject();
        PinValueRecord record;
        record.accountType = object.value(QLatin1String("accountType")).toInt();
        record.createAccount = object.value(QLatin1String("createAccount")).toString();
        record.id = object.value(QLatin1String("id")).toString();
        record.model = object.value(QLatin1String("model")).toString();
        record.part = object.value(QLatin1String("part")).toString();
        record.pinNo = object.value(QLatin1String("pinNo")).toString();
        record.value = object.value(QLatin1String("pinR")).toString();
        // Type 0 entries, including those without an accountType, are kept for everyone; others
        // only for the account that made them.
        if (record.accountType == 0 || record.createAccount == user)
            g_pinResistances.append(record);
    }
    if (g_pinResistances.isEmpty())
        QFile::remove(path); // the next update fetches it again
    return true;
}

} // namespace CKolFileRW
