#pragma once

#include "sample/writers/BoardFileWriter.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// A phone-like two-sided board: shaped outline, ball-grid chips under shields with their decoupling capacitors
// in rows along their edges, connectors near the edges, further passives in rows around the chips, named rails
// and signals, the balls fanned out to vias, tracks routed on the outer and several inner layers, and ground
// copper poured around the parts and tracks.
namespace SampleBoard {

// The board is laid out in hundredths of a millimetre and written in tenths of a mil, the unit of the board
// files. What is drawn from a board with sizes of its own (pens, dots, text) gives them in the layout's unit.
constexpr double FileUnitsPerLayoutUnit = 10 / 2.54;

// A size of the layout in the board's units.
constexpr double fromLayout(double hundredthsOfMillimetre)
{
    return hundredthsOfMillimetre * FileUnitsPerLayoutUnit;
}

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
    int parts = 800; // about six pads, a little over one net and eight track polylines per part
    // Totals that the board then has exactly, where not 0 and where its parts leave room for them: pads, net
    // names (the reserved first one included), track polylines and vias.
    int pads = 0;
    int nets = 0;
    int polylines = 0;
    int vias = 0;
};

// The board of the benchmarks: for each part six pads, six fifths of a net, twelve track polylines and four vias.
Size benchmarkSize(int parts);

// The same board for the same size and name, in every run and on every platform.
Board generate(const Size &size, const QString &name);

// A hash of a text that is the same in every run (Qt's seeded hashes are not), for choices the sample makes.
quint32 stableHash(const QString &text);

} // namespace SampleBoard
