#pragma once

#include <QFont>
#include <QString>

class QPdfWriter;

// What the sample documents share: their fonts and their pages.
namespace SamplePdf {

// Latin text from a font whose digits keep their text in the PDF; Chinese from the CJK font.
const QFont &font(double size, bool bold = false);

// A3 landscape without margins, painter units in page points, the document's title and creator.
void setUpWriter(QPdfWriter &writer, const QString &title);

} // namespace SamplePdf
