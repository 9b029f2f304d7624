#pragma once

#include "boardview/format/BoardMirror.h"

#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRectF>
#include <QString>

#include <array>

// Two nets the board file joins (its "netZK" pairs), by name and, once found, by index.
struct NetZkPair
{
    QString firstName;
    QString secondName;
    int firstIndex = -1;
    int secondIndex = -1;
};

// What reading a board leaves with its view: how the sides lie, which layer numbers the board
// uses, and the pad records that selection and locating walk. The records live in their items.
struct BoardLayout
{
    static constexpr int LayerNumbers = 200;

    QList<QPolygon> sideAOutlines;
    QList<QPolygon> sideBOutlines;
    QRectF sideARect;
    QRectF sideARectCopy;
    SideLayout mode = SideLayout::None;
    std::array<bool, LayerNumbers> layerPresent {};
    QList<NetZkPair> netZkPairs;
    QList<int> netsJoinedToZero;
    QRectF layerRect;
    QRectF boardRect;
    QPointF centre;
    double zoomStepFactor = 2.0;
    double lastScale = 1.0; // below -1 until the first resize fits the board
    int detailLevel = 0;

    // The sides of an "Open" board (splitOpenOutline).
    QList<QPolygon> leftGroup;
    QList<QPolygon> rightGroup;
    QRectF leftRect;
    QRectF rightRect;
    QRectF mirroredLeft;
    QRectF mirroredRight;
    OpenSplit split;

    QList<PadRecord *> allPads; // every pad section, with the mirrored copies of the oval sections
    QList<PadRecord *> gndRectPads;
    QList<PadRecord *> ncRectPads;
    QList<PadRecord *> gndRoundPads;
    QList<PadRecord *> ncRoundPads;
    QList<int> copperLayerTypes;
    QList<QPoint> viaLayerPairs; // (second layer, first layer)

    // Layer numbers outside the table have no flag.
    void markLayer(int number)
    {
        if (number >= 0 && number < LayerNumbers)
            layerPresent[size_t(number)] = true;
    }
    bool hasLayer(int number) const { return number >= 0 && number < LayerNumbers && layerPresent[size_t(number)]; }
};

// The two sides of an "Open" board from its side-B outlines, and the axes its mirrored pads use.
void splitOpenOutline(BoardLayout &layout);

// The layer rectangle that every layer of a board is given.
inline const QRectF &hugeRect()
{
    static const QRectF rect(-1073741824.0, -1073741824.0, 2147483647.0, 2147483647.0);
    return rect;
}
