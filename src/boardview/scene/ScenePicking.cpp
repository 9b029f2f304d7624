/*
 * Finds what lies under a point, what belongs to a net, part or name, and marks such items as
 * highlighted. The tables behind these queries are built from the layers on the first call of
 * lookups() and then kept, so the layers have to be loaded before the first query. Highlighting
 * keeps two things in step: a flag or state on the item, and the drawing's highlightedItems list.
 * clearHighlight() resets the flags by walking that list, so a lit item that is not listed would
 * stay lit. The public highlight calls therefore clear first, then mark and list, and ask the
 * views for one repaint at the end.
 */
#include "boardview/items/BoardItems.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/scene/BoardNames.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/scene/SceneLookups.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"

#include <QDebug>
#include <QGraphicsView>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Decides which layers feed netPads, partPads and padsByName. A group 1 pad layer with another
// sub-group is left out of these tables but can still be clicked, since padPickLayers looks at the
// group alone.
bool isGroupOnePadLayer(const OutLayerData &key)
{
    return LayerKinds::isPadLayer(key) && key.group == 1 && (key.subGroup == 1 || key.subGroup == 3);
}

// These pads enter netPadsWithOvals only, so highlightItem() lights them with their net while
// highlightNet() does not.
bool isOvalPadLayer(const OutLayerData &key)
{
    return LayerKinds::isPadLayer(key) && key.group == 2 && key.subGroup == 4;
}

// With sidesToo, kinds 12 and 13 count as well as the middle kinds; the group must be a track
// group in both cases.
bool isNetTrackLayer(const OutLayerData &key, bool sidesToo)
{
    const bool kind = LayerKinds::isMiddle(key.kind) || (sidesToo && (key.kind == 12 || key.kind == 13));
    return kind && LayerKinds::isTrackGroup(key.group);
}

// The type range is tested before the cast, which relies on the layer types being numbered without
// a gap from Plain to Copper. Null gives null.
PCBLayer *asLayer(QGraphicsItem *item)
{
    return item && item->type() >= LayerItemType::Plain && item->type() <= LayerItemType::Copper
        ? dynamic_cast<PCBLayer *>(item)
        : nullptr;
}

PartItem *asPart(QGraphicsItem *item)
{
    return item && item->type() == BoardItemType::Part ? dynamic_cast<PartItem *>(item) : nullptr;
}

} // namespace

DrawScene::Lookups::Lookups(const DrawScene &scene)
{
    const DrawingInfo *d = scene.drawing();
    // Stands in when the scene has no drawing, so that the loops and name look-ups below need no
    // null check.
    static const DrawingInfo none;
    const DrawingInfo &names = d ? *d : none;
    for (QGraphicsItem *item : names.padItems) {
        if (TextPadItem *pad = TextPadItem::from(item))
            allPartPads[pad->record()->partIndex].append(pad);
    }
    for (PCBLayer *layer : scene.layers()) {
        const OutLayerData &key = layer->key();
        // Each layer is filed under its net whatever its kind; readers of netLayers filter with
        // isNetTrackLayer().
        netLayers[key.net].append(layer);
        if (LayerKinds::isPadLayer(key) && (key.group == 1 || key.group == 2))
            padPickLayers.append(layer);
        if (layer->type() == LayerItemType::Tracks)
            trackLayers.append(layer);
        if (key.kind == 14)
            noteLayers.append(layer);
        if (key.kind == 7) {
            partLayers.append(layer);
            const auto &items = layer->items().items();
            // Walking backwards lets the part stored last in a layer win a shared name: of A1, B,
            // A2, where A1 and A2 have the same name, A2 is kept. Between layers the earlier one
            // wins.
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                if (PartItem *part = asPart(*it); part && !partsByName.contains(part->partName))
                    partsByName.insert(part->partName, part);
            }
        }
        const bool groupOne = isGroupOnePadLayer(key);
        if (!groupOne && !isOvalPadLayer(key))
            continue;
        for (QGraphicsItem *item : layer->items().items()) {
            TextPadItem *pad = TextPadItem::from(item);
            if (!pad)
                continue;
            const PadRecord &record = *pad->record();
            // Both pad groups go in here, in layer order; the oval ones stop after this line.
            netPadsWithOvals[record.netIndex].append({layer->listIndex, pad});
            if (!groupOne)
                continue;
            netPads[record.netIndex].append({layer->listIndex, pad});
            partPads[record.partIndex].append(pad);
            // Here the first pad found keeps a shared part and pin name, unlike the parts above,
            // where the last one in a layer does.
            if (key.group == 1 && BoardItemType::isPlainPad(pad->type())) {
                const QString name = padKey(BoardNames::partName(names, record), BoardNames::pinName(names, record));
                if (!padsByName.contains(name))
                    padsByName.insert(name, pad);
            }
        }
    }
}

// Builds the tables on the first call only. Layers or pads added later do not show up in them
// while m_lookups stays set.
DrawScene::Lookups &DrawScene::lookups()
{
    if (!m_lookups)
        m_lookups = new Lookups(*this);
    return *m_lookups;
}

// Pads win over tracks, and tracks over parts, whatever is drawn on top. The net is written only
// when a track is hit; for a pad, a part or a miss it keeps the caller's value, so the caller has
// to set it beforehand.
QGraphicsItem *DrawScene::pickItemAt(int &net, const QPointF &point, const QTransform &)
{
    Lookups &l = lookups();
    for (PCBLayer *layer : std::as_const(l.padPickLayers)) {
        if (layer->shown) {
            if (QGraphicsItem *hit = layer->items().topmostAt(point))
                return hit;
        }
    }
    CopperLineItem *bestTrack = nullptr;
    const PCBLayer *bestLayer = nullptr;
    for (PCBLayer *layer : std::as_const(l.trackLayers)) {
        // The lowest layer kind wins, and the first layer among equals: with hits on kinds 12, 5
        // and 5 the result moves from 12 to the first 5, and the second 5 is skipped without a hit
        // test.
        if (!layer->shown || (bestLayer && layer->key().kind >= bestLayer->key().kind))
            continue;
        for (QGraphicsItem *item : layer->items().boundsAt(point)) {
            auto *track = item->type() == BoardItemType::Track ? static_cast<CopperLineItem *>(item) : nullptr;
            // A candidate from boundsAt() counts only if the track itself accepts the point.
            if (track && track->hitTest(point)) {
                bestTrack = track;
                bestLayer = layer;
                break;
            }
        }
    }
    if (bestTrack) {
        net = bestLayer->key().net;
        return bestTrack;
    }
    QGraphicsItem *bestPart = nullptr;
    qint64 bestArea = 0;
    for (PCBLayer *layer : std::as_const(l.partLayers)) {
        if (!layer->shown)
            continue;
        for (QGraphicsItem *item : layer->items().boundsAt(point)) {
            const QRectF r = item->boundingRect();
            // The smallest part wins, so that a small one inside a large one can be picked. Areas
            // are compared in whole thousands: 50 by 50 gives 2, and 30 by 50 gives 1 and wins. 38
            // by 50 also gives 1, so between those two the first found stays.
            const qint64 area = qint64(std::abs(r.height() * r.width() * 0.001));
            if (!bestPart || area < bestArea) {
                bestPart = item;
                bestArea = area;
            }
        }
    }
    return bestPart;
}

// Takes the first hit in layer order among the shown outline layers, without the comparison of
// areas that pickItemAt() makes.
QGraphicsItem *DrawScene::partOutlineAt(const QPointF &point, const QTransform &)
{
    for (PCBLayer *layer : std::as_const(lookups().partLayers)) {
        const OutLayerData &key = layer->key();
        if (layer->shown && key.group == 8 && key.subGroup == 7) {
            if (QGraphicsItem *hit = layer->items().topmostAt(point))
                return hit;
        }
    }
    return nullptr;
}

FaultRemarkItem *DrawScene::faultNoteAt(const QPointF &point, const QTransform &)
{
    for (PCBLayer *layer : std::as_const(lookups().noteLayers)) {
        if (layer->shown) {
            // Only the topmost item of each layer is tried; if it is not a note, or there is none,
            // the cast gives null and the next layer follows.
            if (auto *note = dynamic_cast<FaultRemarkItem *>(layer->items().topmostAt(point)))
                return note;
        }
    }
    return nullptr;
}

// Reads the table filled from the drawing's own pad list, so pads of all layer groups are
// included, whereas connectedNets() sees only those of group 1. An unknown index gives an empty
// list.
QList<TextPadItem *> DrawScene::padsOfPart(int partIndex)
{
    return lookups().allPartPads.value(partIndex);
}

PartItem *DrawScene::findPart(const QString &name)
{
    return lookups().partsByName.value(name);
}

// A miss is logged and returns null, which callers have to expect.
TextPadItem *DrawScene::findPad(const QString &part, const QString &pin)
{
    TextPadItem *pad = lookups().padsByName.value(Lookups::padKey(part, pin));
    if (!pad)
        CKolFunction::sendErrorLog(QStringLiteral("****************%1.%2 not found in PCB").arg(part, pin));
    return pad;
}

// Splits at the first dot, so "U1.A.3" means part "U1" and pin "A.3". Text without a dot serves as
// both part and pin: "TP5" looks for pin "TP5" of part "TP5".
TextPadItem *DrawScene::findPadByDesignator(const QString &designator)
{
    const qsizetype dot = designator.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return findPad(designator, designator);
    return findPad(designator.left(dot), designator.mid(dot + 1));
}

// Searches only what is highlighted now, so the answer depends on the last highlight call.
TextPadItem *DrawScene::findHighlightedPad(const QString &designator)
{
    const DrawingInfo *d = drawing();
    if (!d)
        return nullptr;
    for (QGraphicsItem *item : d->highlightedItems) {
        TextPadItem *pad = TextPadItem::from(item);
        if (pad && BoardItemType::isPlainPad(pad->type()) && BoardNames::designator(*d, *pad->record()) == designator)
            return pad;
    }
    return nullptr;
}

void DrawScene::connectedNets(int partIndex, QList<int> &nets, QStringList &names)
{
    FunctionTrace trace(QStringLiteral("DrawScene::connectedNets while"));
    const DrawingInfo *d = drawing();
    for (const TextPadItem *pad : lookups().partPads.value(partIndex)) {
        const int net = pad->record()->netIndex;
        // Nets the caller already had in the list are skipped too. The names line up with the nets
        // only if both lists had the same length on entry.
        if (nets.contains(net))
            continue;
        nets.append(net);
        names.append(d ? d->netName(net) : QString());
    }
}

// Returns the position of the first group holding the net, or -1, and logs each group it looks at
// on the way.
int DrawScene::netGroupOf(int net)
{
    for (qsizetype g = 0; g < netGroups.size(); ++g) {
        QString line = QStringLiteral("zknet info:");
        for (const int n : netGroups[g])
            line += QStringLiteral("%1,").arg(n);
        qDebug().noquote() << line;
        if (netGroups[g].contains(net))
            return int(g);
    }
    return -1;
}

// The item is always recorded; the rest is filled only for a pad with a net. Parts and pads are
// gathered from highlightedItems, so the net has to be highlighted before this call.
void DrawScene::describePadSelection(QGraphicsItem *item, SelectionRecord &selection)
{
    selection.item = item;
    const TextPadItem *picked = TextPadItem::from(item);
    const DrawingInfo *d = drawing();
    if (!picked || !d || picked->record()->netIndex < 0)
        return;
    selection.text = d->netName(picked->record()->netIndex);
    // Seeded from the lists, so names from an earlier call are not added twice; the lists keep the
    // order in which names were found.
    QSet<QString> parts(selection.netParts.cbegin(), selection.netParts.cend());
    QSet<QString> pads(selection.netPads.cbegin(), selection.netPads.cend());
    for (QGraphicsItem *entry : d->highlightedItems) {
        const TextPadItem *pad = TextPadItem::from(entry);
        if (!pad)
            continue;
        const QString part = BoardNames::partName(*d, *pad->record());
        if (!parts.contains(part)) {
            parts.insert(part);
            selection.netParts.append(part);
        }
        const QString designator = BoardNames::designator(*d, *pad->record());
        if (!pads.contains(designator)) {
            pads.insert(designator);
            selection.netPads.append(designator);
        }
    }
}

void DrawScene::collectNetItems(const QList<int> &nets, QList<QGraphicsItem *> &out)
{
    Lookups &l = lookups();
    // Layer by layer, and within a layer net by net, as a walk over the layers finds them.
    struct Found
    {
        int layer;
        int net;
        int order;
        QGraphicsItem *item;
    };
    std::vector<Found> found;
    for (qsizetype n = 0; n < nets.size(); ++n) {
        // The position in nets is stored, not the net number, because the caller's order decides
        // within a layer.
        int order = 0;
        for (const Lookups::PadAt &at : l.netPads.value(nets[n]))
            found.push_back({at.layer, int(n), order++, at.pad});
        for (PCBLayer *layer : l.netLayers.value(nets[n])) {
            if (isNetTrackLayer(layer->key(), false))
                found.push_back({layer->listIndex, int(n), 0, layer});
        }
    }
    // For nets 7 and 3, with 3 on layer 0 and both on layer 1, the loop finds 7 on 1, 3 on 0, 3 on
    // 1; sorting gives 3 on 0, 7 on 1, 3 on 1. Ties keep the order of finding.
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.layer != b.layer ? a.layer < b.layer : a.net != b.net ? a.net < b.net : a.order < b.order;
    });
    for (const Found &f : found)
        out.append(f.item);
}

// Leaves the repaint to the caller. The listed items must still exist, since their type is read
// here.
void DrawScene::clearHighlight()
{
    DrawingInfo *d = drawing();
    if (!d)
        return;
    for (QGraphicsItem *item : std::as_const(d->highlightedItems)) {
        if (TextPadItem *pad = TextPadItem::from(item))
            pad->highlighted = false;
        else if (PartItem *part = asPart(item))
            part->highlightState = 0;
        else if (PCBLayer *layer = asLayer(item))
            layer->highlighted = false;
    }
    d->highlightedItems.clear();
}

// Flags pads and layers; a part is only listed, as its highlightState has more than one lit value
// and is set by the caller.
void DrawScene::addHighlight(QGraphicsItem *item)
{
    if (TextPadItem *pad = TextPadItem::from(item))
        pad->highlighted = true;
    else if (PCBLayer *layer = asLayer(item))
        layer->highlighted = true;
    if (DrawingInfo *d = drawing())
        d->highlightedItems.append(item);
}

void DrawScene::repaintViews()
{
    // The const copy keeps the loop from detaching the list. update() only schedules painting, so
    // several calls in a row end in one paint.
    const QList<QGraphicsView *> shown = views();
    for (QGraphicsView *view : shown)
        view->viewport()->update();
}

void DrawScene::highlightNetPads(int net)
{
    for (const Lookups::PadAt &at : lookups().netPads.value(net))
        addHighlight(at.pad);
}

void DrawScene::highlightNetLayers(int net, bool sidesToo)
{
    for (PCBLayer *layer : lookups().netLayers.value(net)) {
        if (isNetTrackLayer(layer->key(), sidesToo))
            addHighlight(layer);
    }
}

// A single pad is enough; otherwise a track layer of the net must hold at least one item, because
// a layer can exist for a net and be empty.
bool DrawScene::netHasItems(int net)
{
    if (net < 0)
        return false;
    if (!lookups().netPads.value(net).isEmpty())
        return true;
    const QList<PCBLayer *> layers = lookups().netLayers.value(net);
    return std::any_of(layers.begin(), layers.end(),
        [](const PCBLayer *layer) { return isNetTrackLayer(layer->key(), true) && !layer->items().isEmpty(); });
}

void DrawScene::highlightNet(int net)
{
    clearHighlight();
    highlightNetPads(net);
    highlightNetLayers(net, true);
    repaintViews();
}

void DrawScene::highlightNets(const QList<int> &nets)
{
    clearHighlight();
    for (const int net : nets) {
        highlightNetPads(net);
        highlightNetLayers(net, false);
    }
    repaintViews();
}

// A net of 0 or more takes precedence, and item and add are then ignored. Otherwise a part gets
// state 1, and a pad lights its net together with all nets of the same group: with a group of 4
// and 9, a pad on 9 lights both. With add, the old highlight stays and only the pad itself joins
// it.
void DrawScene::highlightItem(int net, QGraphicsItem *item, bool add)
{
    if (net >= 0) {
        highlightNet(net);
        return;
    }
    if (!add)
        clearHighlight();
    TextPadItem *pad = TextPadItem::from(item);
    if (PartItem *part = asPart(item)) {
        part->highlightState = 1;
        if (DrawingInfo *d = drawing())
            d->highlightedItems.append(part);
    } else if (pad && pad->record()->netIndex >= 0) {
        addHighlight(pad);
        if (!add) {
            const int padNet = pad->record()->netIndex;
            const int group = netGroupOf(padNet);
            const QList<int> shownNets = group < 0 ? QList<int> {padNet} : netGroups[group];
            for (const int n : shownNets) {
                for (const Lookups::PadAt &at : lookups().netPadsWithOvals.value(n)) {
                    // The clicked pad was listed above, and a second entry is avoided here.
                    if (at.pad != pad)
                        addHighlight(at.pad);
                }
                for (PCBLayer *layer : lookups().netLayers.value(n)) {
                    const OutLayerData &key = layer->key();
                    if (isNetTrackLayer(key, true) || key.group == 9)
                        addHighlight(layer);
                }
            }
        }
    }
    repaintViews();
}

// Parts of the first list get state 1, those of the second state 2; a part in both ends with 2.
void DrawScene::highlightPartSets(const QList<QGraphicsItem *> &first, const QList<QGraphicsItem *> &second)
{
    clearHighlight();
    DrawingInfo *d = drawing();
    for (int state : {1, 2}) {
        for (QGraphicsItem *item : state == 1 ? first : second) {
            if (PartItem *part = asPart(item)) {
                part->highlightState = state;
                if (d)
                    d->highlightedItems.append(part);
            }
        }
    }
    repaintViews();
}

void DrawScene::highlightParts(const QList<QGraphicsItem *> &parts)
{
    highlightPartSets(parts, {});
}

void DrawScene::highlightPads(const QList<QGraphicsItem *> &pads)
{
    clearHighlight();
    for (QGraphicsItem *item : pads) {
        if (item && BoardItemType::isPlainPad(item->type()) && TextPadItem::from(item))
            addHighlight(item);
    }
    repaintViews();
}

void DrawScene::highlightItems(const QList<QGraphicsItem *> &items)
{
    clearHighlight();
    DrawingInfo *d = drawing();
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        const int type = item->type();
        // Pads and the two track layer types are flagged and listed, parts are listed with their
        // highlightState untouched, and other items are passed over.
        if ((BoardItemType::isPlainPad(type) && TextPadItem::from(item))
            || ((type == LayerItemType::Tracks || type == LayerItemType::Copper) && asLayer(item)))
            addHighlight(item);
        else if (asPart(item) && d)
            d->highlightedItems.append(item);
    }
    repaintViews();
}
