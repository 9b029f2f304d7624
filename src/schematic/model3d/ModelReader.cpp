#include "schematic/model3d/Model.h"

#include "core/base/ByteReader.h"
#include "core/base/Log.h"
#include "datafiles/Inflation.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Header and object names are at most this long; the producer copies them into 256-byte buffers.
constexpr qint32 MaxTextLength = 255;
constexpr qsizetype PointSize = 12;
constexpr qsizetype SmallestFace = 16; // corner count and three indices
constexpr qsizetype SmallestObject = 12; // three counts
constexpr qsizetype HeaderEnd = 12 + MaxTextLength; // the header ends within this many bytes

struct Header
{
    qint32 modelSize = 0;
    qint64 objSize = 0;
    qint32 pointSize = 0;
    qint32 faceSize = 0;
};

// Text that ends at its first zero byte, as the producer's fixed buffers hold it.
QString bufferText(QByteArrayView bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.first(zero));
}

enum class HeaderLog { Lines, None };

// Null when the header holds nothing to read: no JSON, or an empty object.
std::optional<Header> parseHeader(const QString &text, HeaderLog log)
{
    if (log == HeaderLog::Lines)
        CKolFunction::sendErrorLog(text);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (log == HeaderLog::Lines)
        CKolFunction::sendErrorLog(QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
    const QJsonObject object = document.object();
    if (object.isEmpty())
        return std::nullopt;
    Header header;
    header.modelSize = object.value(QLatin1String("modelSize")).toInt();
    bool ok = false;
    header.objSize = object.value(QLatin1String("objSize")).toString().toLongLong(&ok, 10);
    if (!ok)
        header.objSize = 0;
    header.pointSize = object.value(QLatin1String("pointSize")).toInt();
    header.faceSize = object.value(QLatin1String("faceSize")).toInt();
    return header;
}

// The number of 32-bit words between the header and the first object. C++ remainders keep the
// dividend's sign, as the producer's do.
qint64 skipCount(const Header &h, qint32 headerLength)
{
    switch (h.objSize % 3) {
    case 0:
        return h.modelSize % 10 + h.pointSize % 250 + h.faceSize % 50;
    case 1:
        return h.faceSize % 70 + h.pointSize % 350 + h.modelSize % 20;
    case 2:
        return h.faceSize % 100 + h.pointSize % 500 + h.modelSize % 30;
    }
    // A negative "objSize" fits no rule; such files have always been read with the header length as
    // the skip.
    return headerLength;
}

// A count that reads as none when negative; fails the reader when that many elements cannot follow.
qint32 countOf(ByteReader &in, qsizetype elementSize)
{
    const qint32 n = std::max(0, in.i32le());
    if (!in.fits(n, elementSize))
        in.fail();
    return in.ok() ? n : 0;
}

void appendFace(ModelObject &object, const qint32 *corners, int cornerCount)
{
    for (int j = 0; j < cornerCount; ++j) {
        const qint32 a = corners[j];
        const qint32 b = corners[(j + 1) % cornerCount];
        if (a < b)
            object.edgeIndices << a << b;
    }
    object.triangleIndices << corners[0] << corners[1] << corners[2];
    if (cornerCount == 4)
        object.triangleIndices << corners[2] << corners[3] << corners[0];
}

// What the objects read so far hold in all, against the limits of a model.
struct Totals
{
    const ModelLimits &limits;
    qint64 points = 0;
    qint64 faces = 0;
};

bool readObject(ByteReader &in, ModelObject &object, Totals &totals)
{
    const qint32 nameLength = in.i32le();
    if (nameLength < 0 || nameLength > MaxTextLength)
        return false;
    object.name = bufferText(in.view(nameLength));
    const qint32 pointCount = countOf(in, PointSize);
    totals.points += pointCount;
    if (totals.points > totals.limits.points)
        return false;
    object.points.reserve(pointCount);
    for (qint32 i = 0; i < pointCount; ++i) {
        const float x = in.f32le();
        const float y = in.f32le();
        const float z = in.f32le();
        object.points.append(QVector3D(x, y, z));
    }
    const qint32 faceCount = countOf(in, SmallestFace);
    totals.faces += faceCount;
    if (totals.faces > totals.limits.faces)
        return false;
    for (qint32 i = 0; i < faceCount && in.ok(); ++i) {
        const int cornerCount = in.i32le() == 4 ? 4 : 3;
        qint32 corners[4];
        for (int j = 0; j < cornerCount; ++j) {
            corners[j] = in.i32le();
            if (corners[j] < 0 || corners[j] >= pointCount)
                return false;
        }
        if (in.ok())
            appendFace(object, corners, cornerCount);
    }
    return in.ok();
}

// The contents of a ".jm3d" file (a compressed block in Qt's format), or empty when it is none.
QByteArray inflate(const QByteArray &packed)
{
    return plainUncompress(packed, Inflated::Model);
}

// A float's reciprocal length taken in double precision, as the producer's normals are.
void normalise(QVector3D &v)
{
    const float length = std::sqrt(v.x() * v.x() + v.y() * v.y() + v.z() * v.z());
    if (length > 0.0f)
        v *= float(1.0 / double(length));
}

// The header after the two words at the start, and the reader on the first object; Damaged when the header does
// not fit the data, NoHeader when it holds nothing to read.
ModelDataResult readHeader(ByteReader &in, HeaderLog log, Header &header)
{
    in.seek(8);
    const qint32 headerLength = in.i32le();
    if (!in.ok() || headerLength < 0 || headerLength > MaxTextLength)
        return ModelDataResult::Damaged;
    const QByteArrayView headerBytes = in.view(headerLength);
    if (!in.ok())
        return ModelDataResult::Damaged;
    const std::optional<Header> parsed = parseHeader(bufferText(headerBytes), log);
    if (!parsed)
        return ModelDataResult::NoHeader;
    header = *parsed;
    return ModelDataResult::Read;
}

} // namespace

bool declaresTooMany(QByteArrayView start, const ModelLimits &limits)
{
    ByteReader in(start);
    Header header;
    return readHeader(in, HeaderLog::None, header) == ModelDataResult::Read && header.modelSize > limits.objects;
}

ModelDataResult readModelData(QByteArrayView data, QList<ModelObject> &objects, const ModelLimits &limits)
{
    objects.clear();
    ByteReader in(data);
    const quint32 firstWord = in.u32le();
    if (!in.ok() || data.size() < 8 || qFromLittleEndian<quint32>(data.data() + data.size() - 4) != firstWord)
        return ModelDataResult::Damaged;
    Header header;
    if (const ModelDataResult result = readHeader(in, HeaderLog::Lines, header); result != ModelDataResult::Read)
        return result;
    const qint32 headerLength = qint32(in.position() - 12);
    if (!in.seek(12 + headerLength + 4 * skipCount(header, headerLength)))
        return ModelDataResult::Damaged;

    const qint32 objectCount = std::max(0, header.modelSize);
    if (objectCount > limits.objects || !in.fits(objectCount, SmallestObject))
        return ModelDataResult::Damaged;
    QList<ModelObject> read;
    read.reserve(objectCount);
    Totals totals {limits};
    for (qint32 i = 0; i < objectCount; ++i) {
        ModelObject object;
        if (!readObject(in, object, totals))
            return ModelDataResult::Damaged;
        read.append(std::move(object));
    }
    for (ModelObject &object : read)
        computeNormals(object);
    objects = std::move(read);
    return ModelDataResult::Read;
}

void computeNormals(ModelObject &object)
{
    object.normals = QList<QVector3D>(object.points.size());
    const QList<qint32> &t = object.triangleIndices;
    for (qsizetype i = 0; i + 2 < t.size(); i += 3) {
        const QVector3D p0 = object.points[t[i]];
        const QVector3D u = object.points[t[i + 1]] - p0;
        const QVector3D v = object.points[t[i + 2]] - p0;
        QVector3D face(u.y() * v.z() - u.z() * v.y(), u.z() * v.x() - u.x() * v.z(), u.x() * v.y() - u.y() * v.x());
        normalise(face);
        for (int corner = 0; corner < 3; ++corner)
            object.normals[t[i + corner]] += face;
    }
    for (QVector3D &normal : object.normals)
        normalise(normal);
}

Model::Model(const QString &filePath, RefusedFile refused)
    : fileName(QFileInfo(filePath).fileName()), m_refused(refused)
{
    load(filePath);
}

void Model::load(const QString &filePath)
{
    objects.clear();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Deflate shrinks a model: a file beyond what one may inflate to holds something else, and is not read.
    const bool tooLarge = file.size() > inflationBound(Inflated::Model);
    const QByteArray packed = tooLarge ? QByteArray() : file.readAll();
    file.close();
    // A file that declares more objects than any model holds goes before the whole of it is inflated.
    const bool tooMany = tooLarge || declaresTooMany(plainUncompressStart(packed, Inflated::Model, HeaderEnd));
    const QByteArray data = tooMany ? QByteArray() : inflate(packed);
    const bool damaged = data.isEmpty() || readModelData(data, objects) == ModelDataResult::Damaged;
    if (damaged && m_refused == RefusedFile::Delete)
        QFile::remove(filePath);
}

qsizetype Model::pointCount() const
{
    qsizetype n = 0;
    for (const ModelObject &object : objects)
        n += object.points.size();
    return n;
}

qsizetype Model::edgeCount() const
{
    qsizetype n = 0;
    for (const ModelObject &object : objects)
        n += object.edgeIndices.size();
    return n / 2;
}

qsizetype Model::faceCount() const
{
    qsizetype n = 0;
    for (const ModelObject &object : objects)
        n += object.triangleIndices.size();
    return n / 3;
}
