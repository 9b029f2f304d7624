#pragma once

#include <QList>
#include <QString>

class FaultRemarkItem;
struct AnnotationRecord;
struct DrawingInfo;
struct FaultRemark;

// The notes of fault remarks on a board: where each one goes and the box of its text.
namespace FaultNotes {

// How a note's text reads: the loaded notes show the function annotation and the description, the
// notes added while the board is open the author and a heading too.
enum class Wording { Loaded, Added };

QString text(const FaultRemark &remark, Wording wording);
// The server keeps no function annotation with a note: a part or net note without one takes the
// drawing's annotation of its part or net, which the note dialog showed when the note was added.
void fillAnnotation(FaultRemark &remark, const QList<AnnotationRecord> &parts, const QList<AnnotationRecord> &nets);
// The note of the remark at position remarkIndex of the drawing's list; null when the part, net or
// pins it names are not on the board.
FaultRemarkItem *make(const DrawingInfo &drawing, const FaultRemark &remark, int remarkIndex, Wording wording);

} // namespace FaultNotes

// The page's close flag and the labelling's end flag, written by one thread and read by another.
bool isPageClosed(DrawingInfo &drawing);
void setPageClosed(DrawingInfo &drawing, bool closed);
bool isWorkerFinished(DrawingInfo &drawing);
void setWorkerFinished(DrawingInfo &drawing, bool finished);
