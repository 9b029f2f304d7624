#pragma once

#include <QTransform>

class QPainter;
class QPointF;
class QRectF;

// Draws an ellipse as QPainter::drawEllipse does, with the painter's pen and brush. A board repeats a few sizes of
// round pads and vias thousands of times: on a raster device, under a view that only scales and moves, each size,
// colour and place within a pixel (to an eighth) is drawn once and then copied. Several threads may draw at once.
void drawBoardEllipse(QPainter *painter, const QRectF &rect);
// The world transformation under which the painter, of the combined transformation given, draws in device pixels:
// none, unless the device has more pixels than its size, as on a screen scaled up, or the painter has a view
// transformation.
QTransform deviceWorld(const QPainter *painter, const QTransform &combined);
// Round discs of one diameter around the centres, each as drawBoardEllipse draws it, filled with the painter's
// brush and no pen.
void drawBoardDiscs(QPainter *painter, const QPointF *centres, int count, qreal diameter);
