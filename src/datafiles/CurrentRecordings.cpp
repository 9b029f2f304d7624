#include "datafiles/CurrentRecordings.h"

#include "core/TextUtils.h"
#include "core/base/ByteReader.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/Scrambling.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace {

void appendLittleEndian(QByteArray &out, auto value)
{
    char bytes[sizeof(value)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(value));
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

bool CKolFunction::compareRecordsByFirstString(const CurrentAnalysisRecord &a, const CurrentAnalysisRecord &b)
{
    return a.errorName < b.errorName;
}

namespace CKolFileRW {

bool writeCurrentDataFile(const QList<double> &samples, CurrentAnalysisRecord &record)
{
    QString traceName = QStringLiteral("CKolFileRW::writeCurrentDataFile");
    FunctionTrace trace(traceName);
    const auto plainPath = dataFilePath(record.fileName + QStringLiteral(".kolavt"));
    const auto path = dataFilePath(record.fileName + QStringLiteral(".kolav"));
    if (!plainPath || !path)
        return false;
    QByteArray bytes;
    appendLittleEndian(bytes, CurrentRecording::Magic);
    appendLittleEndian(bytes, qint32(samples.size()));
    for (const double sample : samples)
        appendLittleEndian(bytes, sample * 1000.0);
    appendLittleEndian(bytes, CurrentRecording::Trailer);
    if (!writeWhole(*plainPath, bytes))
        return false;
    encodeData(bytes, CurrentRecording::Offset);
    record.localPath = *path;
    record.fileNameWithExtension = record.fileName + QStringLiteral(".kolav");
    if (!writeWhole(*path, bytes))
        return false;
    record.fileMd5 = CKolFunction::md5OfFile(*path);
    return true;
}

bool readCurrentDataFromFile(CurrentAnalysisRecord &record)
{
    QString traceName = QStringLiteral("CKolFileRW::readCurrentDataFromFile");
    FunctionTrace trace(traceName);
    if (!record.samples.isEmpty())
        return true;
    const auto path = dataFilePath(record.fileName + QStringLiteral(".kolav"));
    QFile file(path.value_or(QString()));
    if (!path || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    decodeData(bytes, CurrentRecording::Offset);
    ByteReader in(bytes);
    if (in.u32le() != CurrentRecording::Magic || bytes.size() < 12
        || qFromLittleEndian<quint32>(bytes.constData() + bytes.size() - 4) != CurrentRecording::Trailer)
        return false;
    // The count must match the file, so that a damaged one is refused rather than read past its end.
    const qint32 count = in.i32le();
    if (count < 0 || qint64(bytes.size()) != 12 + 8 * qint64(count))
        return false;
    QList<double> samples;
    samples.reserve(count);
    for (qint32 i = 0; i < count; ++i)
        samples.append(in.f64le());
    record.samples = samples;
    return true;
}

} // namespace CKolFileRW
