/*
 * Paints the marks of an editor and the shape that is still being drawn. paintRecords draws the
 * stored marks in list order, so later ones cover earlier ones, and puts the selection signs on
 * top. paintCurrentShape draws the unfinished shape from the press point to the current point,
 * converted by toImage. Both take pen and brush from setStrokePen and draw arrows through
 * paintArrowRecord, which stores the outline it computes back where its caller points. Painting
 * therefore also changes state: record outlines, arrowScratch, strokePolygon and
 * currentShapePainted.
 */
#include "duru/marks/MarkEditor.h"

#include "duru/marks/MarkArrow.h"
#include "duru/marks/MarkGeometry.h"
#include "duru/marks/StylePanel.h"

#include <QPainter>

namespace {

const QColor Transparent(0, 0, 0, 0);

void paintSelection(QPainter *painter, const DrawRecord &record)
{
    painter->setPen(QPen(QColor(0, 0, 0, 255), 1));
    painter->setBrush(Qt::NoBrush);
    // The circle is 4 wide and starts 2 before the point, which centres it on the handle.
    const auto circleAt = [painter](QPoint p) { painter->drawEllipse(p.x() - 2, p.y() - 2, 4, 4); };
    const auto dottedBox = [painter](const QRect &box) {
        painter->save();
        painter->setPen(QPen(QColor(0, 0, 0, 255), 1, Qt::DotLine));
        painter->drawRect(box);
        painter->restore();
    };
    switch (record.style) {
    case MarkTool::Rectangle:
    case MarkTool::Ellipse:
    case MarkTool::Arrow:
    case MarkTool::StraightLine:
        for (const auto &handle : markHandles(record))
            circleAt(handle.second);
        // An ellipse does not reach the corners of its box, so the dotted box ties the corner
        // handles to the shape.
        if (record.style == MarkTool::Ellipse) {
            const QRect box = QRect(record.shapeStartPoint, record.shapeEndPoint).normalized();
            // QRect counts both edge pixels: from 10 to 30 its width is 31 - 10 = 21. drawRect
            // draws its far edge at left plus width, so one is taken off to land on 30 again.
            dottedBox(QRect(box.topLeft(), QSize(box.width() - 1, box.height() - 1)));
        }
        break;
    case MarkTool::FreeLine: {
        const QRect box = record.lines.boundingRect();
        dottedBox(QRect(box.topLeft(), QSize(box.width() - 1, box.height() - 1)));
        break;
    }
    case MarkTool::Text:
        dottedBox(record.textRect);
        break;
    }
}

} // namespace

void MarkEditor::setStrokePen(QPainter *painter, const QColor &color, int width, bool fill, bool eraser, int lineType)
{
    // A filled shape has no outline, so width, eraser and lineType have no effect on it.
    if (fill) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        return;
    }
    // An eraser stroke is painted with the texture as its brush instead of a colour. The clamp
    // keeps a stored number within Qt's pen styles, where 0 is NoPen and 5 CustomDashLine.
    QPen pen(eraser ? QBrush(m_eraserTexture) : QBrush(color), width, Qt::PenStyle(std::clamp(lineType, 0, 5)),
        Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Transparent);
}

void MarkEditor::paintArrowRecord(QPainter *painter, QPoint from, QPoint to, const QColor &color, int width, bool fill,
    QPolygon *outline, bool outlineValid, bool recompute)
{
    // Without a direction there is no arrow to draw; the stored outline stays untouched.
    if (from == to)
        return;
    painter->save();
    // The arrow's width goes into the outline computed by arrowOutline, so the pen that traces
    // this outline stays at 1.
    painter->setPen(QPen(color, 1));
    painter->setBrush(fill ? color : Transparent);
    // With recompute or a stale outline the polygon is computed and stored through the pointer,
    // which is also what hitsBody tests later. An outline marked valid but empty is filled from
    // arrowScratch, the polygon left by the last arrow preview.
    if (recompute || !outlineValid)
        *outline = arrowOutline(from, to, width);
    else if (outline->isEmpty())
        *outline = arrowScratch;
    painter->drawPolygon(*outline, Qt::OddEvenFill);
    painter->restore();
}

void MarkEditor::paintRecords(QPainter *painter)
{
    painter->save();
    for (DrawRecord *record : std::as_const(drawRecords)) {
        const QColor color(record->colorNew);
        const bool eraser = record->style == MarkTool::Eraser;
        // Other styles ignore their lineType field and are drawn solid.
        const int lineType = record->style == MarkTool::StraightLine ? record->lineType : int(Qt::SolidLine);
        setStrokePen(painter, color, record->sizeNew, record->isFill, eraser, lineType);
        const QPoint a = record->shapeStartPoint;
        const QPoint b = record->shapeEndPoint;
        switch (record->style) {
        case MarkTool::Rectangle:
            // Plain differences give the extents, so 10 to 50 spans 40 where QRect(a, b) would
            // count 41. They are negative for a box drawn leftwards or upwards.
            painter->drawRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
            break;
        case MarkTool::Ellipse:
            painter->drawEllipse(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
            break;
        case MarkTool::Arrow:
            paintArrowRecord(
                painter, a, b, color, record->sizeNew, record->isFill, &record->arrow, record->arrowIsValidate, false);
            break;
        case MarkTool::StraightLine:
            painter->drawLine(record->lineStartPoint, record->lineEndPoint);
            break;
        case MarkTool::FreeLine:
            painter->drawPolyline(record->lines);
            break;
        case MarkTool::Eraser:
            for (const QLine &segment : std::as_const(record->erases))
                painter->drawLine(segment);
            break;
        case MarkTool::Text: {
            QFont font(fontFamilyName(record->fontFamilyNew));
            // QFont accepts only point sizes above zero, hence the lower limit of 1.
            font.setPointSize(std::max(1, record->sizeNew));
            font.setWeight(QFont::Weight(record->textBold ? 700 : 400));
            font.setItalic(record->textItalic);
            painter->setFont(font);
            // The placeholder that carried the editor's format stays in the record but is no character to draw.
            QString text = record->textText;
            text.remove(QChar(0));
            painter->drawText(record->textRect, Qt::TextWordWrap, text);
            break;
        }
        }
    }
    if (const DrawRecord *selected = selectedRecord())
        paintSelection(painter, *selected);
    painter->restore();
}

bool MarkEditor::drawsCurrentShape() const
{
    // Moving and scaling act on a mark already in the list, so they need no preview. The range
    // leaves out Text and NoTool and keeps the tool number that paintCurrentShape uses as an index
    // within 0 to 5.
    return isDrawing && !isMovingShape && !isScalingShape && m_currentTool >= MarkTool::Rectangle
        && m_currentTool <= MarkTool::Eraser;
}

void MarkEditor::paintCurrentShape(QPainter *painter)
{
    if (!drawsCurrentShape())
        return;
    // Set before anything is drawn, so it is true even for a free-hand stroke that has no segments
    // yet.
    currentShapePainted = true;
    const int tool = m_currentTool;
    const QColor color(m_panel->colorName());
    const int width = toolSizes[tool];
    const bool fill = toolFill(tool);
    const QPoint p = toImage(pressPoint);
    const QPoint q = toImage(currentPoint);
    painter->save();
    setStrokePen(painter, color, width, fill, tool == MarkTool::Eraser,
        tool == MarkTool::StraightLine ? penStyle() : int(Qt::SolidLine));
    switch (tool) {
    case MarkTool::Rectangle:
        painter->drawRect(p.x(), p.y(), q.x() - p.x(), q.y() - p.y());
        break;
    case MarkTool::Ellipse:
        painter->drawEllipse(p.x(), p.y(), q.x() - p.x(), q.y() - p.y());
        break;
    case MarkTool::Arrow:
        // The end follows the pointer, so the outline is computed anew at each paint, and
        // arrowScratch keeps the latest one.
        paintArrowRecord(painter, p, q, color, width, fill, &arrowScratch, true, true);
        break;
    case MarkTool::StraightLine:
        painter->drawLine(p, q);
        break;
    case MarkTool::FreeLine:
        if (!strokeSegments.isEmpty()) {
            // Rebuilt from all segments at each paint; while the stroke is empty, strokePolygon
            // keeps its earlier content.
            strokePolygon = strokePolyline(strokeSegments);
            painter->drawPolyline(strokePolygon);
        }
        break;
    case MarkTool::Eraser:
        for (const QLine &segment : std::as_const(strokeSegments))
            painter->drawLine(segment);
        break;
    }
    painter->restore();
}
