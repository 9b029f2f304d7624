#pragma once

#include "boardview/scene/DrawScene.h"

#include <QHash>
#include <QList>
#include <QString>

class PartItem;
class PCBLayer;
class TextPadItem;

// The board scene's look-ups, taken once from its layers after loading, so that a click or a
// locate touches only what it is about.
struct DrawScene::Lookups
{
    struct PadAt
    {
        int layer; // the layer's position in the scene's list
        TextPadItem *pad;
    };

    QList<PCBLayer *> padPickLayers; // pad kinds 80 and 2, groups 1 and 2
    QList<PCBLayer *> trackLayers;
    QList<PCBLayer *> partLayers;
    QList<PCBLayer *> noteLayers;
    QHash<int, QList<PadAt>> netPads; // pads of group 1 by net, in layer and item order
    QHash<int, QList<PadAt>> netPadsWithOvals; // the same with the oval pads of group 2
    QHash<int, QList<TextPadItem *>> partPads; // pads of group 1 by part index
    QHash<int, QList<TextPadItem *>> allPartPads; // every pad of the drawing by part index, in its order
    QHash<int, QList<PCBLayer *>> netLayers; // layers by the net of their key
    QHash<QString, PartItem *> partsByName;
    QHash<QString, TextPadItem *> padsByName; // "part\0pin"

    explicit Lookups(const DrawScene &scene);

    static QString padKey(const QString &part, const QString &pin) { return part + QChar(0) + pin; }
};
