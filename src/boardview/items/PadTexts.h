#pragma once

class QPainter;
class QRectF;
class QString;

// The pads' texts, laid out once and shared by every pad that shows the same text in the same font: pad names,
// net names and values repeat all over a board. A text is drawn as QPainter::drawText(rect, flags, text) draws a
// line of plain text, aligned in the rectangle and clipped to it where it does not fit.
namespace PadTexts {

// The most texts kept; the least recently drawn go first.
inline constexpr int MostKept = 4096;

// Draws the text in the painter's font and pen, aligned by the flags (left or centred across, any way down). Other
// flags, texts of more than a line, painters that lay out from right to left, and painters on a thread other than
// the GUI thread take drawText itself: a laid-out text holds the font engines of the thread that laid it out.
void draw(QPainter *painter, const QRectF &rect, int flags, const QString &text);

// The texts kept now.
int kept();
// Lets every kept text go, as a board scene does when it closes.
void drop();

} // namespace PadTexts
