#pragma once

#include "datafiles/DrawingInfo.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class FaultRemarkItem;
class TextPadItem;

// What the labelling works out, in two parts that the view applies on the GUI thread when the two
// finish signals arrive: the items are painted there, so the worker writes none of them.
struct BoardReferences
{
    QList<PinReferenceRecord> pins; // linked to their pads
    QList<AnnotationRecord> nets;
    QList<AnnotationRecord> parts;
    QList<QPair<PartItem *, int>> partAnnotations; // position in parts
    struct PadValue
    {
        TextPadItem *pad;
        QString value;
        QString value2;
    };
    QList<PadValue> values;
};

struct BoardLabels
{
    struct PadLabels
    {
        TextPadItem *pad;
        QString padName;
        QString netName;
        int nameMinZoom;
        int netMinZoom;
        int valueMinZoom;
    };
    QList<PadLabels> pads;
    QList<QPair<TextPadItem *, QString>> measured;
    bool sitesRead = false;
    QList<SearchItem> partRects;
    QList<SearchItem> netRects;
    QList<KolSite> sites;
    bool photoRead = false;
    QImage photo; // the photo of the theme
    QList<FaultRemark> remarks;
    QList<FaultRemarkItem *> notes; // owned until applied

    BoardLabels() = default;
    BoardLabels(const BoardLabels &) = delete;
    BoardLabels &operator=(const BoardLabels &) = delete;
    ~BoardLabels();
};

// The labelling of one drawing on a thread of its own: reference values, pad and net names with the
// zoom levels from which they show, measured values, locating data, the photo and the fault notes.
class DataTaskForPCB : public QObject
{
    Q_OBJECT

public:
    explicit DataTaskForPCB(int drawingIndex);
    ~DataTaskForPCB() override;

    int drawingIndex() const { return m_drawingIndex; }
    // Label levels against the drawing's two threshold tables cut into fifths.
    int labelLevel(int size) const;
    int labelLevelB(int size) const;

    // Taken by the view when the matching signal has arrived; null before or when taken already.
    std::unique_ptr<BoardReferences> takeReferences();
    std::unique_ptr<BoardLabels> takeLabels();

public slots:
    void textForPCBSlot();
    void FaultRemarkModifySlot(QString createAccount, int accountType, int offsetX, int offsetY, int remarkId);

signals:
    void textForPCBSignal();
    void FaultRemarkModifySignal(QString createAccount, int accountType, int offsetX, int offsetY, int remarkId);
    void textForPCBFinishSignal();
    void DataTaskForPCBFinishSignal();

private:
    std::unique_ptr<BoardReferences> readReferences(DrawingInfo &drawing) const;
    void nameTheBoard(DrawingInfo &drawing, BoardLabels &labels) const;
    void measuredValues(const DrawingInfo &drawing, BoardLabels &labels) const;
    void readFiles(DrawingInfo &drawing, BoardLabels &labels) const;
    void faultNotes(const DrawingInfo &drawing, BoardLabels &labels, const QList<AnnotationRecord> &partNotes,
        const QList<AnnotationRecord> &netNotes) const;
    void checkLoginAndCount(const DrawingInfo &drawing) const;

    int m_drawingIndex;
    std::unique_ptr<BoardReferences> m_references;
    std::unique_ptr<BoardLabels> m_labels;
};
