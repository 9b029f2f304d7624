#pragma once

#include "boardview/scene/ResistanceAnalysisData.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// What the pages' tests share: drawings in the catalogue list, the pin list of a clicked part, firmware files.
namespace MeasureFixtures {

// Appends a drawing whose current function is the resistance preview; returns its index.
int addDrawing(const QString &nameKey, const QString &model);

// The pins of a part as the board view hands them over; pin names "1", "2", ... in the given nets, each with
// the reference value of the same position.
QSharedPointer<ResistanceAnalysisData> pinList(
    int drawingIndex, const QString &part, const QStringList &nets, const QStringList &references = {});

// A firmware image of that size carrying the version text, written into the data folder.
QByteArray firmwareImage(int size, const QByteArray &version);
QString writeDataFile(const QString &name, const QByteArray &bytes);

} // namespace MeasureFixtures
