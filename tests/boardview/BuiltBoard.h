/*
 * Turns plain board data into a filled scene for tests, without a view or a file on disk.
 * Construction appends a drawing to the shared catalogue, fills the colour and font tables and
 * runs the builder from start to finish, so the scene can be queried at once. The queries pick
 * layers by part of their key and gather the items on them.
 */
#pragma once

#include "BoardTestSetup.h"

#include "boardview/format/BoardFile.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/scene/BoardBuilder.h"
#include "boardview/scene/DrawScene.h"
#include "datafiles/DrawingInfo.h"

// A board built from plain data into a scene, for a drawing appended to the catalogue.
struct BuiltBoard
{
    // The index is initialised before the drawing because it is declared first; the reference
    // depends on that order.
    explicit BuiltBoard(const BoardFileData &data, const QString &nameKey = {}, const QString &model = {})
        : index(appendDrawing(nameKey, model)), drawing(CKolFunction::nodeInfos[size_t(index)])
    {
        fillBoardTables();
        scene.setDrawingIndex(index);
        BoardBuilder builder(scene, drawing, index, layout);
        builder.start();
        builder.build(data);
        builder.finish();
    }

    // The size before the push is the position of the new entry, so the stored index and the
    // returned one agree. Entries stay in the catalogue after the board is gone.
    static int appendDrawing(const QString &nameKey, const QString &model)
    {
        DrawingInfo entry;
        entry.nameKey = nameKey;
        entry.parentNameKey = model;
        entry.index = int(CKolFunction::nodeInfos.size());
        CKolFunction::nodeInfos.push_back(entry);
        return entry.index;
    }

    // The layers whose key has this group, sub-group and kind, in list order.
    QList<PCBLayer *> layers(qint32 group, qint32 subGroup, qint32 kind) const
    {
        QList<PCBLayer *> found;
        for (PCBLayer *layer : scene.layers()) {
            const OutLayerData &k = layer->key();
            // Only three fields of the key are compared, so several layers can match.
            if (k.group == group && k.subGroup == subGroup && k.kind == kind)
                found.append(layer);
        }
        return found;
    }

    // The items of all those layers.
    QList<QGraphicsItem *> items(qint32 group, qint32 subGroup, qint32 kind) const
    {
        QList<QGraphicsItem *> found;
        for (PCBLayer *layer : layers(group, subGroup, kind)) {
            for (QGraphicsItem *item : layer->items().items())
                found.append(item);
        }
        return found;
    }

    void showAll()
    {
        for (PCBLayer *layer : scene.layers())
            layer->shown = true;
    }

    int index;
    DrawingInfo &drawing;
    DrawScene scene;
    BoardLayout layout;
};

// The record stores pin, part and net in the reverse of the parameter order: padAt(10, 20, 4, 7,
// 2, 1) gives a 4 by 4 pad with pin 1, part 2 and net 7.
inline PadRecord padAt(qint32 x, qint32 y, qint32 size, qint32 net, qint32 part = 0, qint32 pin = 0)
{
    return PadRecord {x, y, size, size, pin, part, net, 5, 50, 5};
}
