#pragma once

#include "datafiles/DrawingInfo.h"
#include "datafiles/ReferenceData.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector3D>

// Writers of the single data files that are no packages. Paths are full paths unless a name is asked for.
namespace SampleWriters {

// <folder>/<name>.<extension> in the document container; kind 0x11194D8C for a PDF or PNG, 0x1551FD28 for JPEG.
bool writeDocument(
    const QString &folder, const QString &name, const QString &extension, const QByteArray &payload, quint32 kind);
// The resistance and voltage reference file; withValues writes the two integers of each list A entry.
bool writeReferenceData(const QString &path, bool withValues, const QList<PinReferenceRecord> &listA,
    const QList<AnnotationRecord> &listB, const QList<AnnotationRecord> &listC);
bool writePinFile(const QString &path, const QList<PinValueRecord> &records);
// A board photo: kind, length, the JPEG bytes, scrambled as one run.
bool writeBoardPhoto(const QString &path, int kind, const QByteArray &jpeg);
// The software update notes: a count, then int32-counted UTF-8 entries.
bool writeSoftwareNotes(const QString &path, const QStringList &entries);
// A firmware image whose version text stands at byte 64.
bool writeFirmwareImage(const QString &path, const QString &version, qsizetype size = 4096);
bool writeCsv(const QString &path, const QList<QStringList> &rows);
// A help document: AES-256-CBC with a zero IV and PKCS#7 padding, the key the SHA-256 of the passphrase.
bool writeHelpDocument(const QString &path, const QByteArray &pdf, const QString &passphrase);

// A 3D model: named meshes of points and faces (three or four corners).
struct ModelMesh
{
    QString name;
    QList<QVector3D> points;
    QList<QList<qint32>> faces;
};
bool writeModelFile(const QString &path, const QList<ModelMesh> &meshes, quint32 checkWord = 0x4A4D3344);

} // namespace SampleWriters
