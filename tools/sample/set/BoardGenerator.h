#pragma once

#include "sample/writers/BoardFileWriter.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// A phone-like two-sided board: shaped outline, ball-grid chips under shields, connectors, rows of passives,
// named rails and signals, tracks routed on several layers with vias, and ground copper.
namespace SampleBoard {

enum class PartKind { BallGrid, Connector, Passive };

struct Part
{
    QString name;
    PartKind kind = PartKind::Passive;
    int side = 0; // 0 side A, 1 side B
    QRect bounds;
    QStringList pins;
    QStringList nets; // the net of each pin; "GND" and "NC" for the two special nets
    QString function; // what the part does, for the schematic and the reference data
};

struct Board
{
    BoardFile::Data file;
    QList<Part> parts;
    QStringList rails;
    QStringList signalNames;
};

struct Size
{
    int parts = 320; // about six pads, a little over one net and twelve track polylines per part
};

Board generate(const Size &size, const QString &name);

} // namespace SampleBoard
