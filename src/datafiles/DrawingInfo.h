#pragma once

#include "datafiles/FaultRemark.h"
#include "datafiles/LocatingRecords.h"

#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "datafiles/StableList.h"

class QGraphicsItem;
class QObject;
class InteractiveView;
class JoinPage;
class PartItem;
class PCBLayer;
class SignalLine;
class SignalClass;
class SignalNode;
struct PadRecord;

// One pin reference entry of a drawing's resistance and voltage reference data.
struct PinReferenceRecord
{
    QString partName;
    QString pinName;
    QString label;
    QString fourthText;
    qint32 value1 = 0;
    qint32 value2 = 0;
    QGraphicsItem *pad = nullptr; // linked by the board-labelling worker
};

// A net or part annotation of the reference data: name, Chinese text, English text, two further texts.
struct AnnotationRecord
{
    QString name;
    QString chineseText;
    QString englishText;
    QString text4;
    QString text5;
};

// The board view's current selection.
struct SelectionRecord
{
    int kind = 0; // 0 nothing, 1 a part, 2 a rectangular pad, 3 a round or oval pad, 6 a track
    QGraphicsItem *item = nullptr;
    QString text; // the selected net's name
    QStringList netParts; // names of the parts on the selected net
    QStringList netPads; // the pads on the net, as part name, ".", pin name
    QList<int> partNets; // the nets of the selected part
    QStringList partNetNames;

    void clear() { *this = SelectionRecord(); }
};

// One drawing of the catalogue: a catalogue node, the names of its data files, and while it is open its board.
struct DrawingInfo
{
    QString currentFunButton;
    QString methodAB;
    bool workerFinished = false;
    bool pageClosed = false;
    QString code;
    QString displayName;
    QString displayNameHex;
    QString nameKey;
    QString docName;
    QString fileName;
    QString parentCode;
    QString parentNameKey;
    QString boardCodeText;
    qint32 kind = 0;
    bool flyLinesShown = false;
    bool copperLinesShown = false;
    qint32 selectMode = 0;
    bool onlyCurrentNet = false;
    bool partToBottom = false;
    qint32 boardWidth = 0;
    qint32 boardHeight = 0;
    qint32 detailLevel = 0;
    qint32 index = 0;
    qint32 parentIndex = -1;
    QJsonArray aiContext;
    QList<KolSite> sites;
    QList<SearchItem> partRects;
    QList<SearchItem> netRects;
    bool photoOverlay = false;
    bool hasBoardFile = false;
    bool hasFirstDocument = false;
    bool hasSecondDocument = false;
    bool hasArchive = false;
    bool hasFullArchive = false;
    QString boardFileName;
    QString kolrkFileName;
    QString archiveFileName;
    QString photoFileName;
    QString photoAltFileName;
    QString zebrvFileName;
    QString rvFileName;
    QString siteFileName;
    QString firstDocumentName;
    QString secondDocumentName;
    QString signalChainName;
    bool hasSignalChain = false;
    bool isPictureBoard = false;
    InteractiveView *view = nullptr;
    QObject *documentView = nullptr;
    JoinPage *connectionsPanel = nullptr;
    QList<QGraphicsItem *> faultRemarkItems;
    QList<QGraphicsItem *> highlightedItems;
    QList<PartItem *> partItems;
    QList<QGraphicsItem *> padItems;
    SelectionRecord selection;
    // The signal chain; the drawing owns the records (deleteSignalChain).
    QList<SignalLine *> signalLines;
    QList<SignalClass *> signalClasses;
    QList<SignalNode *> signalNodes;
    bool usbDataPositive2 = false;
    QStringList sourceTags;
    QList<int> padValueThresholdsA;
    QList<int> padValueThresholdsB;
    QList<PadRecord *> padRecords;
    QList<PadRecord *> roundPadRecords;
    QList<PadRecord *> gndRectPadRecords;
    QList<PadRecord *> gndRoundPadRecords;
    QList<PadRecord *> ncRectPadRecords;
    QList<PadRecord *> ncRoundPadRecords;
    QList<PinReferenceRecord> referenceList1;
    QList<AnnotationRecord> referenceList2; // net annotations
    QList<AnnotationRecord> referenceList3; // part annotations
    QList<PCBLayer *> padNameLayers;
    QList<PCBLayer *> valueLayersA;
    QList<PCBLayer *> valueLayersB;
    QList<PCBLayer *> netNameLayers;
    QStringList partNames;
    QStringList netNames;
    QStringList pinNames;
    QImage photo;
    QImage photoAlt;
    qint32 zoomLevel = 0;
    qint32 checkedMiddleLayers = 0;
    QList<FaultRemark> faultRemarks;

    // "GND" for -1, "NC" for -2, "unknown" for other negative indexes.
    QString netName(int netIndex) const;
    // The label text of the last pin reference entry linked to the pad; empty when none.
    QString referenceValueOfItem(const QGraphicsItem *pad) const;
    // Deletes the records of the three signal-chain lists and empties them.
    void deleteSignalChain();

    void resolveParentNode();
    void addSourceTags();
};

// A catalogue list. Items and workers keep pointers into its entries, which must stay where they are: entries
// are only appended, and the list never moves an entry when it grows, nor shares its storage.
using DrawingList = StableList<DrawingInfo>;

namespace CKolFunction {
extern DrawingList nodeInfos;

// Whether net netNumber of drawing drawingIndex is a ground net ("GND", "GND1" to "GND9"); false for net numbers
// below 1 (net 0 joins the nets of the reader) and for a drawing or net that does not exist.
bool isGroundPin(int drawingIndex, int netNumber);
} // namespace CKolFunction

// The vehicle edition's help and manual catalogue.
extern DrawingList nodeInfosHelp;
// The repair manual's documents as the catalogue tree lists them: each one's file name in displayName
// and its storage path in docName.
extern DrawingList g_manualDocuments;
// Positions in nodeInfos of the brand nodes, in catalogue order.
extern QList<int> g_brandNodeIndexes;
