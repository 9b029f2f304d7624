#pragma once

class QLineF;
class QPainter;

// Draws lines as QPainter::drawLines does, with the painter's pen. A track is a round-capped line wider than a
// pixel at most zooms: on a raster device, under a view that only scales and moves, such a line is filled as a band
// on the device with a copied disc at each end, which takes a fraction of the time that tracing its outline with the
// caps takes; the caps' edges may differ from the traced ones by a shade.
void drawTrackLines(QPainter *painter, const QLineF *lines, int count);
