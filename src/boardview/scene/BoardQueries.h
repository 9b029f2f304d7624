#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class PartItem;
class QGraphicsItem;
struct DrawingInfo;

// Look-ups on a drawing's board data that the view, the labelling and the notes share.

// Where a pad lies and how large its name is: size 10000 when no pad matched (and then x and y 0).
struct PadPlace
{
    static constexpr int NotFound = 10000;
    int x = 0;
    int y = 0;
    int size = NotFound;
};

namespace BoardQueries {

// The label level of a size against a threshold table cut into parts: 0 largest ... 3 smallest.
// An empty table gives 3.
int labelLevel(int size, const QList<int> &table, int parts);

PartItem *findPartRecord(const DrawingInfo &drawing, const QString &name);
// The pad-name size of the part's first pad; 0 when it has none.
int partPadSize(const DrawingInfo &drawing, const QString &part);
PadPlace padCentreByPin(const DrawingInfo &drawing, const QString &part, const QString &pin);
// The first pad whose net label ("GND", "NC" or the net's name) is the text.
PadPlace padCentreByNet(const DrawingInfo &drawing, const QString &net);
// The net label a pad shows: "GND" and "NC" for the two special nets, the name for a net of the
// table, empty for any other index.
QString netLabel(const DrawingInfo &drawing, int netIndex);
// Empties the board side of the drawing, so that it can be opened again.
void releaseBoardData(DrawingInfo &drawing);
// The united rectangle of the pads and parts of the list; empty when it holds none.
QRectF itemsRect(const QList<QGraphicsItem *> &items);

} // namespace BoardQueries
