#pragma once

#include "boardview/format/BoardFile.h"
#include "boardview/items/OutLayerData.h"
#include "boardview/scene/BoardLayout.h"
#include "boardview/scene/BuildThreads.h"

#include <QFont>
#include <QList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CopperLineItem;
class DrawScene;
class PartItem;
class PartLabelItem;
class PCBLayer;
class TextPadItem;
struct DrawingInfo;

// Builds a board from the plain data of its file: the drawing's name tables and item lists, the
// layers of the scene with their items, and the view's layout. Every pad gets a mirrored copy for
// the other side where the sections ask for one.
class BoardBuilder
{
public:
    BoardBuilder(DrawScene &scene, DrawingInfo &drawing, int drawingIndex, BoardLayout &layout);

    // Resets the reader's part of the drawing and the layout; the first step of every read.
    void start();
    void build(const BoardFileData &board);
    // The same work in the order of the file's sections, cut where the GUI thread may look at its events
    // between two steps; the board's data must last until the last step has run.
    QList<std::function<void()>> steps(const BoardFileData &board);
    // The common end, also of a board whose file could not be opened: the middle-layer flags,
    // the label layers and the first fit. The build threads are left to the caller to let go (endBuildThreads).
    void finish();

    static constexpr const char *SpecialModel = "IDS_TSL_Car_Model3(2021)AP_1525339-00-C_TYPE";
    // At most so many tracks, or vias, that follow one another on a layer share an item, while they lie close
    // together.
    static int shapesPerItem;

private:
    PCBLayer *layer(const OutLayerData &key);
    OutLayerData key(qint32 group, qint32 subGroup, qint32 kind, qint32 side) const;
    bool isGround(qint32 net) const;

    void readHeader(const BoardFileData &board);
    void readNetZk(const QByteArray &text);
    void readBoardRect(const QRect &rect);
    void readOutlines(const BoardFileData &board);
    void readParts(const BoardFileData &board);
    // Whether a part of a section of the file has its name shown beside it.
    bool labelled(const QString &partName, int section) const;
    // Starts making the labels of the parts that have their names shown on build threads; addPartLabels places
    // them.
    void startLabels(const BoardFileData &board);
    // The layer of the labels of a section's parts.
    OutLayerData labelKey(int section) const;
    void addPartLabel(PartItem &part, int section, PartLabelItem *label);
    // Places the labels made meanwhile for the parts that readParts made and adds them to their layers.
    void addPartLabels();
    void readNetGroups();
    void readShields(const QList<QPolygon> &shields);

    // Pads, copper and vias (BoardPads.cpp).
    TextPadItem *addPad(TextPadItem *item, const OutLayerData &layerKey);
    void addPlainPad(const PadRecord &record, bool round, const OutLayerData &layerKey);
    void readRectPads(const QList<PadRecord> &pads);
    void readHolePads(const QList<HolePad> &pads);
    void readRoundPads(const QList<PadRecord> &pads);
    void readGroundAndNcPads(const BoardFileData &board);
    // The first two oval groups; the third (readOvalPads2) places its pads by other rules.
    void readOvalPads(const QList<OvalPad> &pads, int section);
    void readOvalPads2(const QList<OvalPad> &pads) { readOvalPads(pads, 25); }
    void readRingSlots(const QList<PadRecord> &pads);
    void readPadAngleItems(const QList<AngledPad> &pads);
    void readAngledOvals(const QList<AngledOvalRecord> &pads);
    // Starts making the track items on build threads; readTrackLayers adds them to their layers.
    void startTracks(const QList<TrackLayer> &tracks);
    void readTrackLayers(const QList<TrackLayer> &tracks);
    void readFrontCopper(const QList<CopperAreas> &areas);
    void readBackCopper(const QList<CopperAreas> &areas);
    void readVias(const QList<ViaGroup> &vias);
    void readPinOneMarks(const QList<QLine> &marks);
    // The silkscreen: single-pin marks as segments, extra tracks as polylines.
    void readSilkscreenSegments(const QList<QLine> &segments);
    void readSilkscreenLines(const QList<QPolygon> &lines);

    DrawScene &m_scene;
    DrawingInfo &m_drawing;
    int m_drawingIndex;
    BoardLayout &m_layout;
    int m_partCounter = 0;
    // The parts that have their names shown, and their labels, made meanwhile.
    struct Named
    {
        PartItem *part;
        int section;
    };
    std::vector<Named> m_named;
    struct LabelNames
    {
        ~LabelNames();
        std::vector<std::pair<QString, int>> texts; // with their font sizes
        std::map<int, QFont> fonts; // the GUI thread's, for each font size
        std::vector<PartLabelItem *> labels;
    };
    std::shared_ptr<LabelNames> m_labelNames;
    BuildWork m_labelWork;
    // The track items made meanwhile, for each entry of the file's tracks, with the side they go to.
    struct MadeTracks
    {
        ~MadeTracks();
        QList<TrackLayer> tracks;
        std::vector<std::vector<std::pair<bool, CopperLineItem *>>> made;
    };
    std::shared_ptr<MadeTracks> m_madeTracks;
    BuildWork m_trackWork;
};
