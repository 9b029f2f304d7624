#pragma once

#include <QGraphicsItem>
#include <QTransform>

// What every copy of a shape takes over, placed a little above the original.
template<typename Source, typename Copy> void copyCommonState(const Source *source, Copy *copy)
{
    copy->setPos(source->pos());
    copy->setPen(source->pen());
    copy->setBrush(source->brush());
    copy->setTransform(source->transform());
    copy->setTransformOriginPoint(source->transformOriginPoint());
    copy->setRotation(source->rotation());
    copy->setScale(source->scale());
    copy->setZValue(source->zValue() + 0.1);
}

// The scaling about origin that a handle makes: the middle handles scale in one direction only.
QTransform shapeScaling(int handle, double sx, double sy, const QPointF &origin);
