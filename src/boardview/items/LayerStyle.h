#pragma once

#include "boardview/items/OutLayerData.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QString>

// What a layer's key makes of it, decided once by one table: name, pen, brush, font, z value, item
// type, minimum zoom level and whether it starts shown. Re-applying the colours after a change of
// scheme takes pen and brush from the same table.

namespace LayerItemType {
enum : int { Plain = 12, Tracks = 13, Copper = 14 };
}

// What the table needs to know of the drawing.
struct LayerContext
{
    int detailLevel = 0;
    bool wideFrame = false; // boards whose frame is drawn 500 wide
    bool groundNet = false; // the key's net is a ground net of the drawing
};

struct LayerStyle
{
    QString name;
    QPen pen;
    QBrush brush;
    QFont font;
    qreal z = 0;
    int itemType = LayerItemType::Plain;
    int minZoom = 0;
    bool shown = true;
    // Some rows write the layer's minimum zoom level (or another value) back into its key.
    bool rewritesKeyMinZoom = false;
    int keyMinZoom = 0;
};

LayerStyle layerStyle(const OutLayerData &key, const LayerContext &context);

namespace LayerKinds {
inline bool isMiddle(int kind)
{
    return kind >= 40 && kind <= 71;
}
// Sides A and B and the middle layers.
inline bool isCopperSide(int kind)
{
    return kind == 12 || kind == 13 || isMiddle(kind);
}
inline bool isTrackGroup(int group)
{
    return group == 8 || group == 6;
}
inline bool isPadLayer(const OutLayerData &key)
{
    return key.kind == 80 || key.kind == 2;
}
} // namespace LayerKinds
