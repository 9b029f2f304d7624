/*
 * Turns the plain data of a board file into the layers and items of a DrawScene, the name tables
 * of the DrawingInfo and the BoardLayout. A read runs start, then the work of steps in its listed
 * order, then finish; build runs those steps in one go. The order matters because later steps use
 * what earlier ones leave: the side mode from the header, the outlines, the part and net names.
 * The first step also starts making part labels and track items on build threads, and the last one
 * waits for the labels and places them on their parts.
 */
#include "boardview/scene/BoardBuilder.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/BoardLook.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/scene/BoardNames.h"
#include "boardview/scene/BuildThreads.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/shapes/Shapes.h"
#include "core/Edition.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace {

// Boards whose sides are laid out one above the other whatever their header says.
const QStringList UpDownPhones {"IDS_IPHXNE8PLUS_QUAL", "IDS_IPHXNE8PLUS_INTEL", "IDS_IPHXNE8_QUAL",
    "IDS_IPHXNE8_INTEL", "IDS_IPHXNE7PLUS_QUAL", "IDS_IPHXNE7PLUS_INTEL", "IDS_IPHXNE7_QUAL", "IDS_IPHXNE7_INTEL",
    "IDS_IPHXNE6S_PLUS", "IDS_IPHXNE6S", "IDS_IPHXNE6_PLUS", "IDS_IPHXNE6"};

// This drawing puts the labels of its second and third part groups one side further.
constexpr const char *ShiftedLabels = "IDS_TSL_Car_Model3(2021)AP_1525339-00-C_motherboard_copperAB_PCB";

// Logs the raw text first, so a header that does not parse still reaches the log; the indented
// form follows only when parsing succeeds.
void logJson(const QByteArray &text)
{
    CKolFunction::sendErrorLog(QString::fromUtf8(text));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError)
        CKolFunction::sendErrorLog(QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
}

// The part names are measured on up to so many build threads beside the GUI thread, so many in a piece of the work.
constexpr int LabelThreads = 4;
constexpr size_t LabelsPerPiece = 256;

} // namespace

BoardBuilder::BoardBuilder(DrawScene &scene, DrawingInfo &drawing, int drawingIndex, BoardLayout &layout)
    : m_scene(scene), m_drawing(drawing), m_drawingIndex(drawingIndex), m_layout(layout)
{ }

// The side travels in the key's minZoom field, so keys that differ only in side, such as 1 and 2
// for the labels, stay distinct.
OutLayerData BoardBuilder::key(qint32 group, qint32 subGroup, qint32 kind, qint32 side) const
{
    OutLayerData k = layerKey(group, subGroup, kind);
    k.minZoom = side;
    return k;
}

// Fetches the layer or makes it on first use, so callers can ask for it again for each item. The
// rectangle comes from the layout, which is why start has to set layerRect before anything is
// added.
PCBLayer *BoardBuilder::layer(const OutLayerData &key)
{
    PCBLayer *l = m_scene.getOrCreateLayer(key, m_drawingIndex, true);
    l->setBoardRect(m_layout.layerRect);
    return l;
}

bool BoardBuilder::isGround(qint32 net) const
{
    return BoardNames::isGroundNet(m_drawing, net);
}

// Clears the layer flags, which are only ever raised afterwards by markLayer, and puts the
// drawing's selection state back to its defaults. The layer rectangle is set here because layer()
// hands it to each layer it returns.
void BoardBuilder::start()
{
    m_layout.layerPresent.fill(false);
    m_drawing.zoomLevel = 0;
    if (m_drawing.parentNameKey == QLatin1String(SpecialModel))
        m_layout.zoomStepFactor = 3.0;
    m_drawing.selectMode = 0;
    m_drawing.onlyCurrentNet = false;
    m_drawing.partToBottom = false;
    m_layout.layerRect = hugeRect();
}

void BoardBuilder::build(const BoardFileData &board)
{
    for (const std::function<void()> &step : steps(board))
        step();
}

// Each step captures a pointer to the board, not a copy, and the builder itself, so both have to
// outlive the returned list. The steps are not independent: run them once each and in this order.
QList<std::function<void()>> BoardBuilder::steps(const BoardFileData &board)
{
    const BoardFileData *b = &board;
    return {
        [this, b] {
            readHeader(*b);
            readBoardRect(b->boardRect);
            // The part labels and the track items need only the layout so far: they are made meanwhile.
            startLabels(*b);
            // Needs methodAB, which readHeader has just settled, and for an "Open" board fills in
            // the split of the sides before the track work is started.
            readOutlines(*b);
            startTracks(b->tracks);
            for (const QPolygon &hole : b->holes) {
                if (!hole.isEmpty())
                    layer(key(9, 10, 6, 0))->addItem(new PolygonItem(hole));
            }
            m_drawing.padValueThresholdsA.append(b->thresholdsA);
            m_drawing.padValueThresholdsB.append(b->thresholdsB);
            readParts(*b);
            m_drawing.netNames.append(b->netNames);
            // Comes after the net names are appended, since readNetGroups finds the pairs by
            // looking their names up in that table.
            if (b->netZkLength > 0 && !m_layout.netZkPairs.isEmpty())
                readNetGroups();
            readShields(b->shields);
            m_drawing.pinNames.append(b->pinNames);
        },
        [this, b] {
            readRectPads(b->rectPads);
            readHolePads(b->holePads);
        },
        [this, b] { readRoundPads(b->roundPads); },
        [this, b] { readGroundAndNcPads(*b); },
        [this, b] {
            readOvalPads(b->ovalPads1, 21);
            readOvalPads(b->ovalPads2, 22);
            readRingSlots(b->ringSlots);
            readPadAngleItems(b->angledPads);
            readOvalPads2(b->ovalPads3);
            readAngledOvals(b->angledOvals);
        },
        [this, b] { readTrackLayers(b->tracks); },
        [this, b] {
            readFrontCopper(b->frontCopper);
            readBackCopper(b->backCopper);
        },
        [this, b] {
            readVias(b->vias);
            readPinOneMarks(b->pinOneMarks);
            readSilkscreenSegments(b->singlePinMarks);
            readSilkscreenSegments(b->singlePinMarks2);
            readSilkscreenLines(b->extraTracks);
            // Kept to the very end to give the build threads the longest time to finish, so that
            // the wait in it is short or none.
            addPartLabels();
        },
    };
}

// Settles methodAB and derives the side mode from it. The words are tried in the order updown, AB,
// Open and the first found wins; text with none of them leaves the mode as it was.
void BoardBuilder::readHeader(const BoardFileData &board)
{
    logJson(board.headerText);
    m_drawing.methodAB = board.methodAB;
    if (board.netZkLength > 0)
        readNetZk(board.netZkText);
    // The listed boards override the header's own text, so this has to come after methodAB is
    // copied and before the mode is chosen.
    if (UpDownPhones.contains(m_drawing.parentNameKey)) {
        m_drawing.methodAB = QStringLiteral("updown");
    } else if (m_drawing.methodAB.isEmpty()) {
        CKolFunction::sendErrorLog(
            QStringLiteral("此文件格式不支持插件双面显示，需重新导出mac版数据(%1)").arg(m_drawing.displayName));
    }
    const QString &method = m_drawing.methodAB;
    if (method.contains(QLatin1String("updown")))
        m_layout.mode = SideLayout::UpDown;
    else if (method.contains(QLatin1String("AB")))
        m_layout.mode = SideLayout::AB;
    else if (method.contains(QLatin1String("Open")))
        m_layout.mode = SideLayout::Open;
}

// Collects the joined nets by name only; their indices stay -1 until readNetGroups runs. Text that
// does not parse is logged and adds no pairs, which lets the rest of the board load.
void BoardBuilder::readNetZk(const QByteArray &text)
{
    CKolFunction::sendErrorLog(QString::fromUtf8(text));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        CKolFunction::sendErrorLog(QStringLiteral("netZK is empty"));
        return;
    }
    CKolFunction::sendErrorLog(QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
    const QJsonArray pairs = document.object().value(QLatin1String("netZK")).toArray();
    for (const QJsonValue &pair : pairs) {
        const QJsonArray names = pair.toArray();
        // An entry with fewer than two names gives empty strings here, because QJsonArray::at
        // returns an undefined value outside the array.
        m_layout.netZkPairs.append({names.at(0).toString(), names.at(1).toString()});
    }
}

// Keeps the rectangle with its signs for the layout and the scene, but gives the drawing absolute
// sizes. The detail level, from 0 to 5, grows with the board's area.
void BoardBuilder::readBoardRect(const QRect &rect)
{
    const qint32 w = rect.width();
    const qint32 h = rect.height();
    m_layout.boardRect = QRectF(rect.x(), rect.y(), w, h);
    m_scene.boardRect = m_layout.boardRect;
    m_drawing.boardWidth = std::abs(w);
    m_drawing.boardHeight = std::abs(h);
    // Each side is cut to whole units of 10000 before multiplying, in 64 bits because the product
    // can exceed 32. A board of 300000 by 200000 gives 30 * 20 = 600, then 600 / 100 = 6, held to
    // 5. One of 120000 by 80000 gives 96, which is 0 by hundreds, but 96 / 10 = 9 is above 5, so
    // it gets level 1.
    const qint64 p = qint64(h / 10000) * qint64(w / 10000);
    int detail = int(std::min<qint64>(std::abs(p) / 100, 5));
    if (detail == 0 && std::abs(p) / 10 > 5)
        detail = 1;
    if (m_drawing.parentNameKey == QLatin1String(SpecialModel))
        detail = 1;
    m_drawing.detailLevel = detail;
    m_layout.detailLevel = detail;
}

void BoardBuilder::readOutlines(const BoardFileData &board)
{
    PCBLayer *frame = layer(key(9, 8, 5, 0));
    frame->updateColors();
    // The first half of the list belongs to side A and the rest to side B; with five outlines, two
    // go to A and three to B. Empty outlines are skipped but still count towards the position, so
    // the halves do not shift.
    const qsizetype half = board.outlines.size() / 2;
    for (qsizetype i = 0; i < board.outlines.size(); ++i) {
        const QPolygon &outline = board.outlines[i];
        if (outline.isEmpty())
            continue;
        m_scene.boardOutlines.append(outline);
        frame->addItem(new PolygonItem(outline));
        (i < half ? m_layout.sideAOutlines : m_layout.sideBOutlines).append(outline);
    }
    // Only an "Open" board needs the rest: the joint bounds of the side A outlines, whose middle
    // splitOpenOutline uses to sort the side B outlines into left and right. The mode is set to
    // Open here even if readHeader matched an earlier word.
    if (!m_drawing.methodAB.contains(QLatin1String("Open")))
        return;
    QPolygon points;
    for (const QPolygon &outline : std::as_const(m_layout.sideAOutlines))
        points << outline;
    m_layout.sideARect = QRectF(points.boundingRect()).normalized();
    m_layout.sideARectCopy = m_layout.sideARect;
    m_layout.mode = SideLayout::Open;
    splitOpenOutline(m_layout);
}

// Makes the frame items of the six sections and notes which parts get a label. The first three
// sections share side -10 and the others go to sides 1, 2 and 3; the parts of the first section
// also carry segments.
void BoardBuilder::readParts(const BoardFileData &board)
{
    FunctionTrace trace(QStringLiteral("器件边框及名称"));
    static constexpr qint32 FrameSides[6] = {-10, -10, -10, 1, 2, 3};
    for (int section = 0; section < 6; ++section) {
        OutLayerData frameKey = key(8, 7, 7, FrameSides[section]);
        frameKey.penWidth = 1;
        for (const BoardPart &record : board.parts[size_t(section)]) {
            PartItem *part
                = section == 0 ? new PartZkItem(record.outline, record.segments) : new PartItem(record.outline);
            // The counter and partNames advance together, one per part in file order, since pad
            // records find their part's name by this index.
            part->partIndex = m_partCounter++;
            part->rotation = record.rotation;
            part->fontSize = record.fontSize;
            part->partName = record.name;
            layer(frameKey)->addItem(part);
            m_drawing.partItems.append(part);
            m_drawing.partNames.append(record.name);
            // The same test and the same order as in startLabels, so that entry i here belongs to
            // label i there.
            if (labelled(record.name, section))
                m_named.push_back({part, section});
        }
    }
    // The label layers are made here, in the order of the parts, as when the labels were made here.
    for (size_t i = 0; i < m_named.size(); ++i) {
        // Sections come in rising order, so a change of section is enough to ask for each label
        // layer once.
        if (i == 0 || m_named[i].section != m_named[i - 1].section)
            layer(labelKey(m_named[i].section));
    }
}

// Gathers the texts and fonts on the calling thread, then hands the making of the labels to build
// threads. Nothing here touches the scene or the parts, which may not exist yet.
void BoardBuilder::startLabels(const BoardFileData &board)
{
    auto names = std::make_shared<LabelNames>();
    for (int section = 0; section < 6; ++section) {
        for (const BoardPart &record : board.parts[size_t(section)]) {
            if (!labelled(record.name, section))
                continue;
            names->texts.emplace_back(record.name, record.fontSize);
            // One font per size, made before the work starts; the threads only read the map, so it
            // needs no lock.
            if (!names->fonts.contains(record.fontSize))
                names->fonts.emplace(record.fontSize, BoardLook::tahoma(record.fontSize));
        }
    }
    // Measuring the names is most of the labels' cost: the labels are made on build threads while the parts, pads
    // and tracks are built here, and placed at the end.
    const size_t count = names->texts.size();
    // Sized in full beforehand: each piece writes its own slots, and the vector never moves while
    // threads write to it.
    names->labels.resize(count);
    // Rounds up, so 600 labels make 3 pieces: 0 to 255, 256 to 511 and 512 to 599. No labels make
    // no pieces.
    const int pieces = int((count + LabelsPerPiece - 1) / LabelsPerPiece);
    // The work shares ownership of the names, so they last as long as a piece may still use them.
    m_labelWork = BuildWork(pieces, LabelThreads, [names, count](int piece) {
        const size_t to = std::min(count, size_t(piece + 1) * LabelsPerPiece);
        for (size_t i = size_t(piece) * LabelsPerPiece; i < to; ++i) {
            const auto &[text, fontSize] = names->texts[i];
            names->labels[i]
                = new PartLabelItem(text, names->fonts.at(fontSize), PartLabelItem::sizeOf(text, fontSize));
        }
    });
    m_labelNames = std::move(names);
}

BoardBuilder::LabelNames::~LabelNames()
{
    // Those of a build that ended before its labels were added.
    qDeleteAll(labels);
}

// Waits for the build threads before reading what they made. If the labels and the named parts
// differ in number, none is placed, as they could no longer be matched by position.
void BoardBuilder::addPartLabels()
{
    m_labelWork.wait();
    // The same parts, in the same order, as both took them from the file's sections.
    if (!m_labelNames || m_labelNames->labels.size() != m_named.size())
        return;
    // The exchange leaves null in the slot, so the destructor of LabelNames does not delete a
    // label that now belongs to its layer.
    for (size_t i = 0; i < m_named.size(); ++i)
        addPartLabel(*m_named[i].part, m_named[i].section, std::exchange(m_labelNames->labels[i], nullptr));
    m_named.clear();
    m_labelNames.reset();
}

// Both startLabels and readParts ask this, and their lists match only while it gives the same
// answer to both; it must not depend on anything that changes between the two calls. Section 0 is
// never labelled, section 1 only in the vehicle edition and without two parts of certain drawings,
// and the later sections always.
bool BoardBuilder::labelled(const QString &partName, int section) const
{
    if (section == 0)
        return false;
    if (section == 1) {
        const bool excluded = m_drawing.nameKey.contains(QLatin1String(")PCSAC_"))
            && (partName == QLatin1String("X0347") || partName == QLatin1String("J18"));
        if (CKolFunction::getEdition() != CKolFunction::VehicleEdition || excluded)
            return false;
    }
    return true;
}

OutLayerData BoardBuilder::labelKey(int section) const
{
    // Sections up to 2 use side -10, and sections 3, 4 and 5 use sides 1, 2 and 3. In the shifted
    // drawing section 2 goes to side 1 and section 3 to side 2.
    qint32 side = section <= 2 ? -10 : section - 2;
    if (m_drawing.nameKey == QLatin1String(ShiftedLabels) && (section == 2 || section == 3))
        side = section - 1;
    return key(11, 11, 83, side);
}

// Links part and label to each other, centres the label on the part's bounds and adds it to its
// section's layer.
void BoardBuilder::addPartLabel(PartItem &part, int section, PartLabelItem *label)
{
    label->setPart(&part);
    part.label = label;
    if (section != 5)
        label->setLabelOpacity(0.9);
    const int w = int(label->size().width());
    const int h = int(label->size().height());
    const QPoint c = part.boundRect.center();
    // The position allows for the turn, with width and height changing roles. For a label 40 wide
    // and 10 high on a part centred at (100, 100), it is (80, 95) unturned, (105, 80) at 90
    // degrees and (95, 120) at 270. Rotations other than these leave the label upright.
    if (part.rotation == 90)
        label->place(QPointF(c.x() + h / 2, c.y() - w / 2), 90);
    else if (part.rotation == -90 || part.rotation == 270)
        label->place(QPointF(c.x() - h / 2, c.y() + w / 2), part.rotation);
    else
        label->place(QPointF(c.x() - w / 2, c.y() - h / 2), 0);
    layer(labelKey(section))->addItem(label);
}

// Resolves the pairs to net indices and gathers them into groups of joined nets. Pairs (3, 7) and
// (7, 9) first give 3, 7, 7, 9 and end as the sorted group 3, 7, 9.
void BoardBuilder::readNetGroups()
{
    // A name that occurs more than once in the table resolves to its last index, because each
    // insert replaces the one before.
    QHash<QString, int> lastIndex;
    for (qsizetype i = 0; i < m_drawing.netNames.size(); ++i)
        lastIndex.insert(m_drawing.netNames[i], int(i));
    for (NetZkPair &pair : m_layout.netZkPairs) {
        pair.firstIndex = lastIndex.value(pair.firstName, -1);
        // A net paired with itself gets -1 and is then passed over like an unknown name.
        pair.secondIndex = pair.secondName == pair.firstName ? -1 : lastIndex.value(pair.secondName, -1);
        // A pair with a name the board does not know joins nothing.
        if (pair.firstIndex < 0 || pair.secondIndex < 0)
            continue;
        auto group = std::find_if(m_scene.netGroups.begin(), m_scene.netGroups.end(),
            [&pair](const QList<int> &g) { return g.contains(pair.firstIndex) || g.contains(pair.secondIndex); });
        if (group != m_scene.netGroups.end())
            *group << pair.firstIndex << pair.secondIndex;
        else
            m_scene.netGroups.append({pair.firstIndex, pair.secondIndex});
    }
    // Duplicates can be dropped only once all pairs are in. The group that holds net 0 is also
    // kept in the layout.
    for (QList<int> &group : m_scene.netGroups) {
        const QSet<int> unique(group.cbegin(), group.cend());
        group = QList<int>(unique.cbegin(), unique.cend());
        std::sort(group.begin(), group.end());
        if (group.contains(0))
            m_layout.netsJoinedToZero = group;
    }
}

void BoardBuilder::readShields(const QList<QPolygon> &shields)
{
    for (const QPolygon &shield : shields) {
        if (shield.isEmpty())
            continue;
        auto *item = new GraphicsPolygonItem;
        item->appendPoints(QPolygonF(shield));
        // Selected, the outline shows its corners; a drag over it pans the board and leaves it where the file
        // puts it.
        item->placeHandles();
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        layer(key(9, 8, 32, 0))->addItem(item);
    }
}

// Works from the layer types and via pairs that the steps have collected, so it comes after them.
// With none collected it sets no flags, and still makes the label layers and prepares the first
// fit.
void BoardBuilder::finish()
{
    int lowest = 0;
    int highest = 0;
    // Only numbers from 40 to 55 count, which lets 0 stand for "none yet" in lowest.
    const auto consider = [&lowest, &highest](int number) {
        if (number < 40 || number > 55)
            return;
        lowest = lowest == 0 ? number : std::min(lowest, number);
        highest = std::max(highest, number);
    };
    for (const int type : std::as_const(m_layout.copperLayerTypes))
        consider(type);
    for (const QPoint &pair : std::as_const(m_layout.viaLayerPairs)) {
        consider(pair.x());
        consider(pair.y());
    }
    // Marks the whole range, gaps included: copper on 41 and a via to 44 mark 41, 42, 43 and 44.
    if (highest > 0 && lowest <= highest) {
        for (int number = lowest; number <= highest; ++number)
            m_layout.markLayer(number);
    }

    // Sides count from 1 but the lists from 0, so the layer of side 1 is the first entry of its
    // list.
    const auto labels = [this](QList<PCBLayer *> &list, qint32 subGroup, qint32 kind, int sides) {
        for (int side = 1; side <= sides; ++side) {
            PCBLayer *l = m_scene.getOrCreateLayer(key(11, subGroup, kind, side), m_drawingIndex, false);
            l->setBoardRect(hugeRect());
            list.append(l);
        }
    };
    labels(m_drawing.padNameLayers, 13, 82, 4);
    labels(m_drawing.valueLayersA, 14, 89, 4);
    labels(m_drawing.valueLayersB, 15, 89, 4);
    labels(m_drawing.netNameLayers, 12, 81, 6);

    m_scene.commitLayers(false);
    // Any value below -1 tells the view that the board has not been fitted yet.
    m_layout.lastScale = -100;
    m_layout.centre = m_layout.boardRect.center();
}

// Needs sideARect and the side B outlines. An outline goes right when its left edge lies beyond
// the middle of side A; one that straddles the middle goes left.
void splitOpenOutline(BoardLayout &layout)
{
    layout.leftGroup.clear();
    layout.rightGroup.clear();
    const double middle = layout.sideARect.center().x();
    for (const QPolygon &outline : std::as_const(layout.sideBOutlines))
        (QRectF(outline.boundingRect()).normalized().x() > middle ? layout.rightGroup : layout.leftGroup)
            .append(outline);
    // An empty group gives a null rectangle.
    const auto united = [](const QList<QPolygon> &group) {
        QRectF r;
        for (qsizetype i = 0; i < group.size(); ++i)
            r = i == 0 ? QRectF(group[i].boundingRect()) : r.united(QRectF(group[i].boundingRect()));
        return r;
    };
    layout.leftRect = united(layout.leftGroup);
    layout.rightRect = united(layout.rightGroup);
    layout.mirroredLeft = CKolFunction::mirrorRectF(layout.leftRect, layout.leftRect.right());
    layout.mirroredRight = CKolFunction::mirrorRectF(layout.rightRect, layout.rightRect.left());
    // The split lies midway between the facing edges of the mirrored halves, so edges at 100 and
    // 140 put it at 120; the axes are their outer edges.
    layout.split.splitX = (layout.mirroredLeft.right() + layout.mirroredRight.left()) / 2;
    layout.split.axisLeft = layout.mirroredLeft.left();
    layout.split.axisRight = layout.mirroredRight.right();
}
