#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVector3D>

// One named mesh of a wiring-harness model. The lists are handed to OpenGL as they are: a QVector3D
// is three packed floats, an index a 32-bit integer.
struct ModelObject
{
    QString name;
    QList<QVector3D> points;
    QList<QVector3D> normals; // one unit vector per point; zero for a point of no triangle with area
    QList<qint32> edgeIndices; // pairs: one wireframe segment each
    QList<qint32> triangleIndices; // triples
};

// How reading the uncompressed contents of a model file ended.
enum class ModelDataResult {
    Read,
    NoHeader, // the header is no JSON or an empty object: nothing to read, yet nothing wrong with the file
    Damaged, // a field runs outside the data or out of its range
};

// The most that one harness model holds, all objects together. A file that declares more is damaged, however
// many bytes it brings: what it would take to hold and draw is beyond a repairer's machine.
struct ModelLimits
{
    qint64 objects = 100000;
    qint64 points = 2000000;
    qint64 faces = 2000000;
};

// The objects read from the uncompressed contents of a model file; empty unless the result is Read.
// Logs the header text and the parsed header as error lines.
ModelDataResult readModelData(QByteArrayView data, QList<ModelObject> &objects, const ModelLimits &limits = {});

// Whether the start of the uncompressed contents (at least the header) declares more objects than a model may
// hold, so that a file can be refused before the whole of it is inflated. Logs nothing.
bool declaresTooMany(QByteArrayView start, const ModelLimits &limits = {});

// A wiring-harness model read from a ".jm3d" file: the whole file is one block as qCompress writes
// it. Construction never fails; what could not be read is missing from objects.
class Model
{
public:
    // Whether a file that fails the checks is removed, so that the drawing data check fetches it again.
    // Only files of the data folder are; a file that the user picked stays.
    enum class RefusedFile { Delete, Keep };

    explicit Model(const QString &filePath, RefusedFile refused = RefusedFile::Delete);

    void load(const QString &filePath);
    // Draws into the current OpenGL context with its current matrices (fixed-function pipeline).
    void render(bool wireframe, bool normals) const;

    qsizetype pointCount() const;
    qsizetype edgeCount() const;
    qsizetype faceCount() const;

    QList<ModelObject> objects;
    QString fileName; // without folder

private:
    RefusedFile m_refused;
};

// Fills an object's normals from its triangles: the sum of the unit normals of the faces at a point,
// made unit length.
void computeNormals(ModelObject &object);
