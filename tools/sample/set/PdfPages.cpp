/*
 * Gives the PDF documents a common page setup and fonts that are built once and then reused.
 */
#include "sample/set/PdfPages.h"

#include <QHash>
#include <QPageSize>
#include <QPdfWriter>

namespace SamplePdf {

const QFont &font(double size, bool bold)
{
    static QHash<QPair<int, bool>, QFont> fonts;
    // The key counts tenths of a point and drops the rest: 9.5 and 9.55 both give 95 and share the
    // font built for whichever was asked first.
    const QPair<int, bool> key(int(size * 10), bold);
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        QFont f;
        f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
        f.setPointSizeF(size);
        f.setBold(bold);
        it = fonts.insert(key, f);
    }
    return *it;
}

void setUpWriter(QPdfWriter &writer, const QString &title)
{
    writer.setPageSize(QPageSize(QPageSize::A3));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72); // painter units are page points
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("KLV Drawing"));
}

} // namespace SamplePdf
