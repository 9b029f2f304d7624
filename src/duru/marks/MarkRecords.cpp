/*
 * Holds the basic operations on a mark's data that geometry, painting and editing share. Which
 * fields give a mark its place depends on its style, and translateDrawRecord, markPosition and
 * refreshOrigin each choose them by it. Moving a mark does not update its origin; refreshOrigin
 * has to be called once the change is complete.
 */
#include "duru/marks/MarkRecords.h"

OperateRecord::~OperateRecord()
{
    // The type at the time of destruction decides. Code that puts the mark back into a list must
    // change the type or clear the pointer first, or the list would keep a deleted mark.
    if (operateTyep == OperateType::Remove)
        delete drawRecord;
}

void translateSegments(QList<QLine> *segments, int dx, int dy)
{
    for (QLine &segment : *segments)
        segment.translate(dx, dy);
}

void translateDrawRecord(DrawRecord *record, QPoint offset)
{
    switch (record->style) {
    case MarkTool::Rectangle:
    case MarkTool::Ellipse:
    case MarkTool::Arrow:
        record->shapeStartPoint -= offset;
        record->shapeEndPoint -= offset;
        if (record->style == MarkTool::Arrow)
            record->arrowIsValidate = false;
        break;
    case MarkTool::StraightLine:
        record->lineStartPoint -= offset;
        record->lineEndPoint -= offset;
        break;
    case MarkTool::FreeLine:
        // Both forms of the stroke must move together, since painting uses lines and hit testing
        // uses lines2.
        record->lines.translate(-offset.x(), -offset.y());
        translateSegments(&record->lines2, -offset.x(), -offset.y());
        break;
    case MarkTool::Text:
        record->textRect.translate(-offset);
        break;
    default:
        break;
    }
}

bool pointInRect(QPoint point, const QRectF &rect)
{
    return rect.x() < point.x() && point.x() < rect.x() + rect.width() && rect.y() < point.y()
        && point.y() < rect.y() + rect.height();
}

bool isTextBlank(const QString &text)
{
    if (text.isEmpty())
        return true;
    // trimmed() does not take U+0000 for white space, so a leading placeholder is skipped by hand.
    // Reading front() relies on the check for empty text above.
    if (text.front() == QChar(0))
        return text.mid(1).trimmed().isEmpty();
    return text.trimmed().isEmpty();
}

QPolygon strokePolyline(const QList<QLine> &segments)
{
    QPolygon polyline;
    if (segments.isEmpty())
        return polyline;
    polyline.reserve(segments.size() + 1);
    polyline << segments.front().p1();
    // Takes only the end points, so each segment must start where the previous one ended:
    // (0,0)-(5,0) and (5,0)-(5,5) give three points.
    for (const QLine &segment : segments)
        polyline << segment.p2();
    return polyline;
}

QPoint markPosition(const DrawRecord &record)
{
    switch (record.style) {
    case MarkTool::Rectangle:
    case MarkTool::Ellipse:
    case MarkTool::Arrow:
        return record.shapeStartPoint;
    case MarkTool::StraightLine:
        return record.lineStartPoint;
    case MarkTool::FreeLine:
        return record.lines.boundingRect().topLeft();
    case MarkTool::Text:
        return record.textRect.topLeft();
    default:
        return {};
    }
}

void refreshOrigin(DrawRecord *record)
{
    // markPosition gives (0, 0) for an eraser stroke, which would overwrite its origin.
    if (record->style == MarkTool::Eraser)
        return;
    const QPoint position = markPosition(*record);
    record->originX = position.x();
    record->originY = position.y();
    // Relies on the numbering: 0 to 2 are the styles placed by the two shape points.
    if (record->style <= MarkTool::Arrow) {
        record->originRectStartPoint = record->shapeStartPoint;
        record->originRectEndPoint = record->shapeEndPoint;
    } else if (record->style == MarkTool::StraightLine) {
        record->originRectStartPoint = record->lineStartPoint;
        record->originRectEndPoint = record->lineEndPoint;
    }
}
