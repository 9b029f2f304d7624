#pragma once

#include <QByteArray>
#include <QList>
#include <QVector3D>
#include <QtEndian>

// The uncompressed contents of a model file, written field by field.
class ModelBytes
{
public:
    ModelBytes &i32(qint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
        return *this;
    }
    ModelBytes &f32(float v)
    {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        return i32(qint32(bits));
    }
    ModelBytes &text(const QByteArray &t) { return i32(qint32(t.size())).raw(t); }
    ModelBytes &raw(const QByteArray &t)
    {
        bytes.append(t);
        return *this;
    }
    // Check word, unread word, header and skip words.
    ModelBytes &start(const QByteArray &header, int skipWords, quint32 check = 0x12345678)
    {
        i32(qint32(check)).i32(-1).text(header);
        for (int i = 0; i < skipWords; ++i)
            i32(-7); // never read: any misplaced start shows as a wrong count
        return *this;
    }
    ModelBytes &object(const QByteArray &name, const QList<QVector3D> &points, const QList<QList<qint32>> &faces)
    {
        text(name).i32(qint32(points.size()));
        for (const QVector3D &p : points)
            f32(p.x()).f32(p.y()).f32(p.z());
        i32(qint32(faces.size()));
        for (const QList<qint32> &face : faces) {
            i32(qint32(face.size()));
            for (qint32 corner : face)
                i32(corner);
        }
        return *this;
    }
    QByteArray finish(quint32 check = 0x12345678)
    {
        i32(qint32(check));
        return bytes;
    }

    QByteArray bytes;
};

// A triangle of three points, named.
inline ModelBytes &triangle(ModelBytes &b, const QByteArray &name)
{
    return b.object(name, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
}
