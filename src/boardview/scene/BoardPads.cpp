/*
 * Turns the pad, track, copper, via and silkscreen sections of a board file into scene items and
 * puts each item on a layer chosen by a key of numbers. Most pad readers also enter the item in
 * the drawing's pad list and its record in lists that later look-ups search. Tracks take a longer
 * path: startTracks makes their items on build threads, and readTrackLayers waits for them and
 * adds them to the layers in file order. When the layout is mirrored, some pad readers make a
 * second item from a mirrored copy of the record.
 */
#include "boardview/items/BoardItems.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/scene/BoardBuilder.h"
#include "boardview/scene/BuildThreads.h"
#include "boardview/scene/DrawScene.h"
#include "core/ColorScheme.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"

namespace {

// Colour numbers of the oval pads.
enum : int { NormalPad = 80, GroundPad = 79, OtherPad = 78 };

// The tracks of an item lie within a square of the board's longer side divided by so many parts.
constexpr double TrackItemParts = 4;
// The track items are made on up to so many build threads, beside those that make the part labels.
constexpr int TrackThreads = 10;

// Two special drawings whose copper areas nest: an area inside another of its type is drawn above it.
struct NestedCopper
{
    // Compared with the drawing's nameKey as a whole; types holds the values of CopperAreas::type
    // whose areas are tested for nesting in readFrontCopper.
    const char *drawing;
    QList<qint32> types;
};
const NestedCopper NestedDrawings[] = {
    {"IDS_TSL_Car_Model3(2019)Wireless_charging_module_1755100-00-D_motherboard_copperAB_PCB", {12, 41, 43}},
    {"IDS_TSL_Car_Model3(2021)system_1755000-00-D_motherboard_copperAB_PCB", {46}},
};

// The centre of the bounding box in whole units, not the centroid: for a bent track it may lie off
// the track itself.
QPoint polygonCentre(const QPolygon &polygon)
{
    return polygon.boundingRect().center();
}

} // namespace

// listIndex is the item's position in padItems, so it is read before the append. It stays right
// only while nothing is removed from the list or inserted ahead of the item.
TextPadItem *BoardBuilder::addPad(TextPadItem *item, const OutLayerData &layerKey)
{
    item->listIndex = int(m_drawing.padItems.size());
    m_drawing.padItems.append(item);
    layer(layerKey)->addItem(item);
    return item;
}

// Returns nothing; a caller that needs the new pad takes it from the end of padItems, as
// readGroundAndNcPads does.
void BoardBuilder::addPlainPad(const PadRecord &record, bool round, const OutLayerData &layerKey)
{
    // The two branches make different classes, so one is cast to the base to give the conditional
    // a common type.
    TextPadItem *item = round ? static_cast<TextPadItem *>(new PadCircleItem(record, &m_drawing.zoomLevel))
                              : new PadRectItem(record, &m_drawing.zoomLevel);
    addPad(item, layerKey);
}

// The record lists take the pointer that the item hands out, not the address of the loop's record,
// which belongs to the file data.
void BoardBuilder::readRectPads(const QList<PadRecord> &pads)
{
    for (const PadRecord &record : pads) {
        auto *item = new PadRectItem(record, &m_drawing.zoomLevel);
        addPad(item, key(1, 1, isGround(record.netIndex) ? 2 : 80, -10));
        m_drawing.padRecords.append(item->record());
        m_layout.allPads.append(item->record());
    }
}

void BoardBuilder::readHolePads(const QList<HolePad> &pads)
{
    const BoardMirror mirror(m_layout.mode, m_layout.boardRect, m_layout.split);
    for (const HolePad &pad : pads) {
        // Depends on the net alone, so a mirrored pad shares the layer of its original.
        const OutLayerData layerKey = key(1, 1, isGround(pad.pad.netIndex) ? 2 : 80, -10);
        auto *item = new PadRectItemHole(pad.pad, pad.hole, &m_drawing.zoomLevel);
        addPad(item, layerKey);
        m_drawing.padRecords.append(item->record());
        m_layout.allPads.append(item->record());
        if (!mirror.active())
            continue;
        // Mirroring changes the record in place, so it works on a copy. The mirrored pad goes into
        // padItems and padRecords, but allPads gets only the pad as stored.
        PadRecord copy = pad.pad;
        mirror.apply(copy);
        auto *mirrored = new PadRectItemHole(copy, pad.hole, &m_drawing.zoomLevel);
        addPad(mirrored, layerKey);
        m_drawing.padRecords.append(mirrored->record());
    }
}

void BoardBuilder::readRoundPads(const QList<PadRecord> &pads)
{
    for (const PadRecord &record : pads) {
        // A net listed in netsJoinedToZero counts as ground here as well, which the rectangular
        // pads do not test.
        const bool ground = isGround(record.netIndex) || m_layout.netsJoinedToZero.contains(record.netIndex);
        auto *item = new PadCircleItem(record, &m_drawing.zoomLevel);
        addPad(item, key(1, 3, ground ? 2 : 80, -10));
        // Kept apart from padRecords: the reference look-up in DataTaskForPCB searches this list
        // second, for names that padRecords does not have.
        m_drawing.roundPadRecords.append(item->record());
        m_layout.allPads.append(item->record());
    }
}

// Handles the four sections with one loop over a table. The net comes from the section and not
// from the file's record, and each kept record goes into three lists: the drawing's, the layout's
// and allPads.
void BoardBuilder::readGroundAndNcPads(const BoardFileData &board)
{
    struct Section
    {
        const QList<PadRecord> *pads;
        qint32 net;
        bool round;
        QList<PadRecord *> *drawingList;
        QList<PadRecord *> *viewList;
    } sections[] = {
        {&board.gndRectPads, GroundNet, false, &m_drawing.gndRectPadRecords, &m_layout.gndRectPads},
        {&board.gndRoundPads, GroundNet, true, &m_drawing.gndRoundPadRecords, &m_layout.gndRoundPads},
        {&board.ncRectPads, UnconnectedNet, false, &m_drawing.ncRectPadRecords, &m_layout.ncRectPads},
        {&board.ncRoundPads, UnconnectedNet, true, &m_drawing.ncRoundPadRecords, &m_layout.ncRoundPads},
    };
    for (const Section &s : sections) {
        const qint32 kind = s.net == GroundNet ? 79 : 78;
        // Taken by value because the net index is overwritten. That must happen before the item is
        // made, so that its record carries the special net that netLabel turns into a name.
        for (PadRecord record : *s.pads) {
            record.netIndex = s.net;
            addPlainPad(record, s.round, key(1, s.round ? 3 : 1, kind, -10));
            // The pad just made is the last in padItems; nothing may be appended between the two
            // lines.
            PadRecord *kept = TextPadItem::from(m_drawing.padItems.last())->record();
            s.drawingList->append(kept);
            s.viewList->append(kept);
            m_layout.allPads.append(kept);
        }
    }
}

// The section number selects the colour rule. For example, an ordinary net that is not ground gets
// kind 80 and colour 80 in section 21, but kind 0 and colour 78 in section 22, where only
// GroundNet itself counts as ground. The remaining sections single out the unconnected net first
// and then test for ground.
void BoardBuilder::readOvalPads(const QList<OvalPad> &pads, int section)
{
    const BoardMirror mirror(m_layout.mode, m_layout.boardRect, m_layout.split);
    // Gives two results: the layer key is returned and the item's colour number is written through
    // the reference. They are separate numbers, for ground kind 2 but colour 79.
    const auto place = [this, section](const PadRecord &record, int &colour) {
        const qint32 net = record.netIndex;
        qint32 kind = 0;
        if (section == 21) {
            kind = isGround(net) ? 2 : 80;
            colour = isGround(net) ? GroundPad : NormalPad;
        } else if (section == 22) {
            kind = net == GroundNet ? 2 : 0;
            colour = net == GroundNet ? GroundPad : OtherPad;
        } else if (net == UnconnectedNet) {
            kind = 0;
            colour = OtherPad;
        } else {
            const bool ground = net == GroundNet || isGround(net);
            kind = ground ? 2 : 80;
            colour = ground ? GroundPad : NormalPad;
        }
        return key(2, 4, kind, -10);
    };
    const auto add = [this, &place](const PadRecord &record, const OvalPad &pad) {
        int colour = 0;
        const OutLayerData layerKey = place(record, colour);
        auto *item = new PadOvalItem(record, pad.a, pad.ring, &m_drawing.zoomLevel);
        item->setColorIndex(colour);
        addPad(item, layerKey);
        m_drawing.padRecords.append(item->record());
        m_layout.allPads.append(item->record());
    };
    for (const OvalPad &pad : pads) {
        add(pad.pad, pad);
        // Section 25 is mirrored throughout, the others only where the pad has a ring. The copy
        // goes through add like the original, so it reaches allPads too, and it keeps the
        // original's a and ring.
        if (mirror.active() && (section == 25 || pad.ring > 0)) {
            PadRecord copy = pad.pad;
            mirror.apply(copy);
            add(copy, pad);
        }
    }
}

// These bypass addPad: they are in allPads but not in padItems, get no listIndex here, and
// searches over padItems do not meet them.
void BoardBuilder::readRingSlots(const QList<PadRecord> &pads)
{
    for (const PadRecord &record : pads) {
        auto *item = new PadRingSlotItem(record);
        layer(key(3, 5, 77, -10))->addItem(item);
        m_layout.allPads.append(item->record());
    }
}

void BoardBuilder::readPadAngleItems(const QList<AngledPad> &pads)
{
    FunctionTrace trace(QStringLiteral("InteractiveView::readPadAngleItems"));
    for (const AngledPad &pad : pads) {
        const PadRecord record = pad.padRecord();
        auto *item = new PadRectAngleItem(record, pad.corners, &m_drawing.zoomLevel);
        PadRecord *kept = item->record();
        // By the net index as stored: 0 goes with the ground pads, -1 and -2 with the unconnected ones.
        if (record.netIndex == 0) {
            addPad(item, key(1, 1, 79, -10));
            m_layout.gndRectPads.append(kept);
        } else if (record.netIndex == GroundNet || record.netIndex == UnconnectedNet) {
            addPad(item, key(1, 1, 78, -10));
            m_layout.ncRectPads.append(kept);
        } else {
            // Only this branch feeds padRecords, so the reference look-up by part and pin name
            // does not find the pads of the two branches above.
            addPad(item, key(1, 1, isGround(record.netIndex) ? 2 : 80, -10));
            m_drawing.padRecords.append(kept);
        }
        m_layout.allPads.append(kept);
    }
}

// Ground pads differ from normal ones by colour only: both use kind 80, and just the unconnected
// net goes to kind 0. With an active mirror each shape is made twice.
void BoardBuilder::readAngledOvals(const QList<AngledOvalRecord> &pads)
{
    const BoardMirror mirror(m_layout.mode, m_layout.boardRect, m_layout.split);
    const auto add = [this](const AngledOvalRecord &shape) {
        const qint32 net = shape.netIndex();
        const int colour = net == UnconnectedNet  ? OtherPad
            : (net == GroundNet || isGround(net)) ? GroundPad
                                                  : NormalPad;
        auto *item = new PadOvalItemAngle(shape.padRecord(), shape.corners(), shape, &m_drawing.zoomLevel);
        item->setColorIndex(colour);
        addPad(item, key(2, 4, net == UnconnectedNet ? 0 : 80, -10));
        m_drawing.padRecords.append(item->record());
        m_layout.allPads.append(item->record());
    };
    for (const AngledOvalRecord &shape : pads) {
        add(shape);
        if (mirror.active()) {
            AngledOvalRecord copy = shape;
            // The whole shape is mirrored before add takes the pad record and the corners from it,
            // so the two agree.
            mirror.apply(copy);
            add(copy);
        }
    }
}

// The most polylines that share one track item, and the most vias that share one via item.
int BoardBuilder::shapesPerItem = 32;

BoardBuilder::MadeTracks::~MadeTracks()
{
    // Those of a build that ended before its tracks joined their layers.
    for (const auto &entry : made) {
        // readTrackLayers leaves null in place of each track it hands to a layer, so this deletes
        // just those that no layer took over.
        for (const auto &[onSideB, track] : entry)
            delete track;
    }
}

// Begins the track items and returns while they are still being made. Piece e reads entry e of the
// list and writes only made[e], which is why the threads need no lock among themselves.
void BoardBuilder::startTracks(const QList<TrackLayer> &tracks)
{
    const QPointF boardCentre = m_layout.boardRect.center();
    // An item's tracks lie within a small part of the board, so that a frame draws few of them outside its view.
    const int itemSide = int(std::max(m_layout.boardRect.width(), m_layout.boardRect.height()) / TrackItemParts);
    // Copied into locals so that the lambda captures values and not this; the builder's members
    // may then change while the threads run.
    const SideLayout mode = m_layout.mode;
    const QRectF sideARect = m_layout.sideARect;
    const int drawingIndex = m_drawingIndex;
    const int perItem = shapesPerItem;
    // Owned by the lambda and by m_madeTracks together, so the list and the results outlive this
    // call.
    auto made = std::make_shared<MadeTracks>();
    // The groups below hold pointers to polygons of this list. QList shares its data, so keeping
    // it here costs no deep copy and keeps those polygons alive.
    made->tracks = tracks;
    // Sized before any thread starts: growing the outer vector later would move elements that
    // other threads are writing to.
    made->made.resize(size_t(tracks.size()));
    // The items of each entry are made on several threads at once while the parts and pads are built here; they
    // join their layers in readTrackLayers, in the order in which they were made.
    const auto make = [=](int e) {
        // Read only: several threads read the list at once.
        const TrackLayer &entry = made->tracks.at(e);
        std::vector<std::pair<bool, CopperLineItem *>> &into = made->made[size_t(e)];
        // The tracks of the outer layer go to the side they lie on.
        const bool sided = entry.layer == 12;
        // Tracks that follow one another on a layer share an item while they lie close together. An item is made
        // once all its tracks are known, with room for just their points.
        struct Open
        {
            bool onSideB = false;
            std::vector<const QPolygon *> polylines;
            qsizetype points = 0;
            QRect bounds;
        };
        // One open group for each side, so that tracks alternating between the sides do not keep
        // ending each other's group.
        Open openOwn;
        Open openSideB;
        openSideB.onSideB = true;
        // Makes the item of a group and empties the group. An empty group makes nothing, so an
        // entry without polylines yields no item. The bounds need no reset, because addTrack
        // ignores them while the group is empty.
        const auto close = [&](Open &open) {
            if (open.polylines.empty())
                return;
            auto *track = new CopperLineItem(*open.polylines.front(), entry.width);
            track->reserve(open.points, qsizetype(open.polylines.size()));
            // Starts at 1, since the constructor already took the first polyline.
            for (size_t i = 1; i < open.polylines.size(); ++i)
                track->addPolyline(*open.polylines[i]);
            track->drawingIndex = drawingIndex;
            into.emplace_back(open.onSideB, track);
            open.polylines.clear();
            open.points = 0;
        };
        // Adds the polyline to the open group or starts a new one. On a board 4000 by 2000
        // itemSide is 1000: with a group spanning x 0 to 599, a track spanning 900 to 1099 would
        // make it 1100 wide, so the group is closed and the track begins the next. An empty group
        // accepts a track of any length, so one longer than itemSide gets an item of its own.
        const auto addTrack = [&](Open &open, const QPolygon &polyline) {
            const QRect bounds = polyline.boundingRect();
            const QRect together = open.polylines.empty() ? bounds : open.bounds.united(bounds);
            if (open.polylines.empty()
                || (open.polylines.size() < size_t(perItem) && together.width() <= itemSide
                    && together.height() <= itemSide)) {
                open.polylines.push_back(&polyline);
                open.points += polyline.size();
                open.bounds = together;
                return;
            }
            close(open);
            open.polylines.push_back(&polyline);
            open.points = polyline.size();
            open.bounds = bounds;
        };
        for (const QPolygon &polyline : entry.polylines) {
            bool onB = false;
            if (sided) {
                const QPoint c = polygonCentre(polyline);
                // The comparisons are strict, so a track centred exactly on the board's middle
                // stays on its own layer: with the middle at x 2000, 2000 stays and 2001 goes to
                // side B. In Open mode side B is whatever lies outside side A's x range, to the
                // left or to the right.
                onB = (mode == SideLayout::AB && c.x() > boardCentre.x())
                    || (mode == SideLayout::UpDown && c.y() > boardCentre.y())
                    || (mode == SideLayout::Open && !(c.x() >= sideARect.left() && c.x() <= sideARect.right()));
            }
            addTrack(onB ? openSideB : openOwn, polyline);
        }
        // The last group of each side is still open when the loop ends and would be lost without
        // these calls.
        close(openOwn);
        close(openSideB);
    };
    // The assignment first waits for any work still held from before. The lambda has its own
    // reference to the results, so moving made into the member afterwards takes nothing from the
    // threads.
    m_trackWork = BuildWork(int(tracks.size()), TrackThreads, make);
    m_madeTracks = std::move(made);
}

// Entry e here is matched with made[e] by position, so startTracks, if it was called earlier, must
// have been given the same list. If it was not, the work is started here and waited for at once.
void BoardBuilder::readTrackLayers(const QList<TrackLayer> &tracks)
{
    FunctionTrace trace(QStringLiteral("中间层走线"));
    // The layers are found or made here, in the order of the file.
    struct Entry
    {
        PCBLayer *own = nullptr;
        PCBLayer *sideB = nullptr;
    };
    std::vector<Entry> entries(size_t(tracks.size()));
    for (qsizetype e = 0; e < tracks.size(); ++e) {
        const TrackLayer &entry = tracks[e];
        OutLayerData layerKey = key(8, 7, entry.layer, 0);
        layerKey.penWidth = entry.width;
        layerKey.net = entry.value;
        entries[size_t(e)].own = layer(layerKey);
        m_layout.markLayer(entry.layer);
        if (entry.layer == 12) {
            // The side B layer differs from the first one only in its kind. For other entries
            // sideB stays null, which is never followed because startTracks marks side B only for
            // layer 12.
            layerKey.kind = 13;
            entries[size_t(e)].sideB = layer(layerKey);
            m_layout.markLayer(13);
        }
    }
    if (!m_madeTracks)
        startTracks(tracks);
    // This thread makes the pieces nobody has begun, then waits for those under way. Only after
    // that may made be read.
    m_trackWork.wait();
    for (size_t e = 0; e < entries.size(); ++e) {
        // Leaves null behind, so that the destructor of MadeTracks does not delete a track its
        // layer now holds.
        for (auto &[onSideB, track] : m_madeTracks->made[e])
            (onSideB ? entries[e].sideB : entries[e].own)->addItem(std::exchange(track, nullptr));
    }
    // Lets a later call start its own tracks instead of finding these.
    m_madeTracks.reset();
}

// Works in three passes: collects the areas, counts how deeply they nest for the listed drawings,
// then puts them on layers. The nesting depth is part of the layer key, so areas of different
// depth get different keys.
void BoardBuilder::readFrontCopper(const QList<CopperAreas> &areas)
{
    QString name = QStringLiteral("%1中间层正面覆铜").arg(m_scene.layers().size());
    FunctionTrace trace(name);
    struct Area
    {
        const QPolygon *polygon;
        const CopperAreas *entry;
        int nesting;
    };
    QList<Area> records;
    for (const CopperAreas &entry : areas) {
        // Makes a second layer for the type, such as 17 for type 1, even when the entry has no
        // polygons; no area is added to it here.
        if (entry.type != 12 && entry.type != 13)
            layer(key(9, 8, entry.type + 16, 0));
        // Empty polygons are dropped because the nesting test calls first(), which needs at least
        // one point.
        for (const QPolygon &polygon : entry.polygons) {
            if (!polygon.isEmpty())
                records.append({&polygon, &entry, 0});
        }
    }
    for (const NestedCopper &nested : NestedDrawings) {
        if (m_drawing.nameKey != QLatin1String(nested.drawing))
            continue;
        for (qsizetype i = 0; i + 1 < records.size(); ++i) {
            if (!nested.types.contains(records[i].entry->type))
                continue;
            for (qsizetype j = i + 1; j < records.size(); ++j) {
                if (records[j].entry->type != records[i].entry->type)
                    continue;
                // Only the first point is tested, in both directions. Each containing area of the
                // same type adds one: with C inside B inside A, A keeps 0, B gets 1 and C gets 2.
                if (records[i].polygon->containsPoint(records[j].polygon->first(), Qt::WindingFill))
                    ++records[j].nesting;
                if (records[j].polygon->containsPoint(records[i].polygon->first(), Qt::WindingFill))
                    ++records[i].nesting;
            }
        }
    }
    for (const Area &area : std::as_const(records)) {
        OutLayerData layerKey = key(9, 8, area.entry->type, 0);
        layerKey.extraKey1 = 0;
        layerKey.darkCopper = area.entry->b;
        layerKey.net = area.entry->a;
        layerKey.zOffset = area.nesting;
        // Asked for before the test below, so the layer and its entry in copperLayerTypes exist
        // even if the area is then left out.
        PCBLayer *target = layer(layerKey);
        if (!m_layout.copperLayerTypes.contains(area.entry->type))
            m_layout.copperLayerTypes.append(area.entry->type);
        // An area of type 13 whose centre lies on side A gets no item.
        if (area.entry->type == 13 && m_layout.sideARect.contains(QRectF(area.polygon->boundingRect()).center()))
            continue;
        target->addItem(new PolygonItem(*area.polygon));
    }
    name += QStringLiteral("(%1)").arg(m_scene.layers().size());
}

void BoardBuilder::readBackCopper(const QList<CopperAreas> &areas)
{
    FunctionTrace trace(QStringLiteral("中间层反面覆铜"));
    for (const CopperAreas &entry : areas) {
        OutLayerData layerKey = key(9, 8, entry.type, 0);
        // Keeps back copper apart from front copper of the same type, whose key has 0 here.
        layerKey.extraKey1 = 1;
        layerKey.darkCopper = entry.b;
        layerKey.net = entry.a;
        layer(layerKey);
        PCBLayer *own = m_scene.createLayer(layerKey, m_drawingIndex, true);
        own->setBoardRect(m_layout.layerRect);
        for (const QPolygon &polygon : entry.polygons) {
            if (!polygon.isEmpty())
                own->addItem(new PolygonItem(polygon));
        }
    }
}

// Makes the via layer and the layer for names of each group even when the group has no centres.
void BoardBuilder::readVias(const QList<ViaGroup> &vias)
{
    FunctionTrace trace(QStringLiteral("中间层过孔"));
    const int size = g_viaDiameter;
    const int itemSide = int(std::max(m_layout.boardRect.width(), m_layout.boardRect.height()) / TrackItemParts);
    for (const ViaGroup &group : vias) {
        // Stored with the second layer as x and the first as y.
        m_layout.viaLayerPairs.append(QPoint(group.secondLayer, group.firstLayer));
        OutLayerData viaKey = key(4, 9, group.secondLayer, 0);
        viaKey.number = group.firstLayer;
        PCBLayer *viaLayer = layer(viaKey);
        OutLayerData nameKey = key(11, 16, group.secondLayer, 1);
        nameKey.number = group.firstLayer;
        layer(nameKey);
        // Vias that follow one another share an item while they lie close together, as tracks do.
        ViaItem *open = nullptr;
        QRect openBounds;
        for (const QPoint &centre : group.centres) {
            // A rectangle from a point to itself is one unit wide and high, so united() takes it
            // in. Only centres are measured; the diameter is not.
            const QRect together = open ? openBounds.united(QRect(centre, centre)) : QRect(centre, centre);
            if (open && open->viaCount() < shapesPerItem && together.width() <= itemSide
                && together.height() <= itemSide) {
                open->addVia(centre.x(), centre.y());
                openBounds = together;
                continue;
            }
            if (open)
                open->squeeze();
            // The new item joins the layer with its first via, and the following ones are added to
            // it there. squeeze is called when it will get no more, here before the next item or
            // after the loop for the last.
            open = new ViaItem(centre.x(), centre.y(), size, size);
            openBounds = QRect(centre, centre);
            viaLayer->addItem(open);
        }
        if (open)
            open->squeeze();
    }
}

void BoardBuilder::readPinOneMarks(const QList<QLine> &marks)
{
    for (const QLine &line : marks)
        layer(key(7, 6, 85, 0))->addItem(new OnefootItem(line));
}

// An empty section makes no layer.
void BoardBuilder::readSilkscreenSegments(const QList<QLine> &segments)
{
    for (const QLine &line : segments)
        layer(key(7, 6, 83, 0))->addItem(new OnefootItem(line));
}

// Each polyline becomes an item of its own with width 0; they are not grouped by distance as
// tracks are.
void BoardBuilder::readSilkscreenLines(const QList<QPolygon> &lines)
{
    for (const QPolygon &polyline : lines)
        layer(key(7, 7, 83, 0))->addItem(new CopperLineItem(polyline, 0));
}
