/*
 * Draws sample PDFs for a generated board: a schematic, a plain text document and a scaled layout
 * of the board's sides. A QPainter paints through a QPdfWriter into an in-memory buffer; the
 * painter is ended and the buffer closed before bookmarks are added to the finished bytes, and the
 * unmarked PDF is kept if adding them yields nothing. In the schematic, a Sheet paints one page
 * and records the rectangles of names, nets and pins in the shared Schematic as it goes, so the
 * search data matches the drawing. Symbol widths are measured before painting, from the same pin
 * choice the symbol uses.
 */
#include "sample/set/SchematicPdf.h"

#include "sample/set/PdfPages.h"
#include "sample/writers/PdfOutline.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

using SampleBoard::Part;
using SampleBoard::PartKind;
using SamplePdf::font;
using SamplePdf::setUpWriter;

constexpr double PageWidth = 1190.55; // A3 landscape, in points
constexpr double PageHeight = 841.89;
// At the limit a symbol has 24 pins a side and is 24 * 12 + 20 = 308 points tall.
constexpr int MaxPinsShown = 48;
// The row wrapping keeps the same margin on the right.
constexpr double FrameLeft = 30; // where drawing starts inside the frame

// Titles hold UTF-8 and chip names Latin-1, so they are converted differently where they are used.
struct Circuit
{
    const char *title;
    QStringList chips; // the chips and connectors drawn on its page
    // With nullptr the page takes its passives by a hash of their names instead.
    const char *railPrefix; // passives on rails with this prefix go here too
};

constexpr double SymbolWidth = 150;
constexpr double PinLength = 40;
constexpr double LabelGap = 4;
constexpr double NetFontSize = 6;

// The pins a symbol shows: signals and rails first, ground pins in what room is left, in pin order.
QList<int> shownPins(const Part &part)
{
    // The result holds indexes into part.pins and part.nets, which run in parallel, so nets needs
    // an entry for each pin.
    QList<int> pins;
    // The limit is shared by both passes: 40 signal pins and 20 ground pins give 40 signals and
    // the first 8 grounds.
    for (const bool ground : {false, true}) {
        for (int i = 0; i < part.pins.size() && pins.size() < MaxPinsShown; ++i) {
            // Unconnected pins are left out in both passes. Just the exact name GND counts as
            // ground; a net such as AGND would pass as a signal.
            if (part.nets[i] != QLatin1String("NC") && (part.nets[i] == QLatin1String("GND")) == ground)
                pins.append(i);
        }
    }
    // The second pass put the ground pins at the end, so sorting restores the order of the part's
    // own pin list.
    std::sort(pins.begin(), pins.end());
    return pins;
}

// The integer division rounds an odd pin count up to a full row: 7 pins make 4 rows and 4 * 12 +
// 20 = 68 points. Up to 6 pins the minimum of 60 applies.
double symbolHeight(const QList<int> &pins)
{
    return std::max(60.0, (pins.size() + 1) / 2 * 12.0 + 20);
}

// How far a symbol reaches left and right of its box with its pins and net names, and how tall its box is.
struct SymbolExtent
{
    double left = 0;
    double right = 0;
    double height = 0;
};

// Must use the same pins, split between sides, font size and gaps as Sheet::symbol; otherwise the
// room reserved in a row would not fit what is drawn.
SymbolExtent symbolExtent(const Part &part)
{
    const QList<int> pins = shownPins(part);
    const qsizetype perSide = (pins.size() + 1) / 2;
    const QFontMetricsF metrics(font(NetFontSize));
    // Both sides start at 44 points, the pin line plus the gap, which holds even for a side
    // without pins.
    SymbolExtent extent {PinLength + LabelGap, PinLength + LabelGap, symbolHeight(pins)};
    for (qsizetype k = 0; k < pins.size(); ++k) {
        // A reference, so that the maximum below is written back into extent. A net name 30 points
        // wide on the left makes that side 74.
        double &side = k < perSide ? extent.left : extent.right;
        side = std::max(side, PinLength + LabelGap + metrics.horizontalAdvance(part.nets[pins[k]]));
    }
    return extent;
}

// Paints one page and records what it painted there. It keeps references, so the painter and the
// Schematic must outlive it, and page is the zero-based index stored in the records. The methods
// leave their pen, brush and font set on the painter, so each drawing step sets what it depends
// on.
class Sheet
{
public:
    Sheet(QPainter &painter, Schematic &out, int page) : m_painter(painter), m_out(out), m_page(page) { }

    void frame(const QString &title, const QString &drawing)
    {
        m_painter.setPen(QPen(QColor(40, 40, 40), 1.2));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRectF(20, 20, PageWidth - 40, PageHeight - 40));
        const QRectF block(PageWidth - 340, PageHeight - 90, 320, 70);
        m_painter.drawRect(block);
        m_painter.setFont(font(14, true));
        m_painter.drawText(block.adjusted(10, 4, -10, -36), Qt::AlignLeft | Qt::AlignVCenter, title);
        m_painter.setFont(font(8));
        // Both %2 markers are filled by the one page number, which is printed counting from 1.
        m_painter.drawText(block.adjusted(10, 36, -10, -4), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1   第 %2 页 / Page %2").arg(drawing).arg(m_page + 1));
    }

    // The point is the left end of the baseline, not the top of the text. The font's bounding
    // rectangle is relative to that point, so translating it gives the area covered on the page,
    // ready to be recorded. The current pen gives the colour.
    QRectF text(const QString &s, QPointF at, double size, bool bold = false)
    {
        m_painter.setFont(font(size, bold));
        const QRectF bounds = QFontMetricsF(font(size, bold)).boundingRect(s).translated(at);
        m_painter.drawText(at, s);
        return bounds;
    }

    // A chip or connector: a box with its pins on both sides, the net written at each pin.
    double symbol(Part part, QPointF at)
    {
        const QList<int> pins = shownPins(part);
        // The first half goes left and the rest right, an odd pin to the left: 7 pins are split 4
        // and 3.
        const int perSide = int((pins.size() + 1) / 2);
        const double height = symbolHeight(pins);
        const QRectF box(at, QSizeF(SymbolWidth, height));
        m_painter.setPen(QPen(QColor(150, 20, 20), 1.4));
        m_painter.setBrush(QColor(255, 250, 225));
        m_painter.drawRect(box);
        m_painter.setPen(Qt::black);
        addPart(part.name, text(part.name, at + QPointF(0, -6), 10, true));
        // Needed again because text() above left the large bold font on the painter.
        m_painter.setFont(font(6.5));
        // The replacement changes the string in place, which is why part is taken by value; the
        // caller's copy still has its separator when the bookmark is named.
        m_painter.drawText(box.adjusted(26, 0, -26, 0), Qt::AlignCenter | Qt::TextWordWrap,
            part.function.replace(QStringLiteral(" / "), QStringLiteral("\n")));
        for (int k = 0; k < pins.size(); ++k) {
            const int pin = pins[k];
            const bool left = k < perSide;
            // Rows are 12 points apart, and the right side starts again at row 0. The last row
            // ends up 16 points above the bottom edge when the height comes from the rows.
            const double y = at.y() + 16 + (left ? k : k - perSide) * 12;
            // The left end of the pin line on either side: the outer end for a left pin, the edge
            // of the box for a right one.
            const double x0 = left ? box.left() - PinLength : box.right();
            m_painter.drawLine(QLineF(x0, y, x0 + PinLength, y));
            m_painter.setFont(font(NetFontSize));
            const QString &pinName = part.pins[pin];
            m_painter.drawText(QPointF(left ? box.left() + 3 : box.right() - 22, y + 2), pinName);
            // The site covers the pin line and is 10 points high, less than the row pitch, so
            // neighbouring pins stay apart.
            addSite(part.name, pinName, QRectF(x0, y - 5, PinLength, 10));
            const QString &net = part.nets[pin];
            const QFontMetricsF metrics(font(NetFontSize));
            // A left name is moved back by its own width so that it ends just before the pin; a
            // right name starts just after it.
            const QPointF netAt(
                left ? x0 - metrics.horizontalAdvance(net) - LabelGap : x0 + PinLength + LabelGap, y + 2);
            // Recorded once per pin, so a net on several shown pins has several rectangles under
            // the same name.
            addNet(net, text(net, netAt, NetFontSize));
        }
        return height;
    }

    // A passive: two pins, its name and its two nets.
    void passive(const Part &part, QPointF at)
    {
        // The symbol is 44 points tall: a lead of 14, a body of 16 and a lead of 14.
        m_painter.setPen(QPen(QColor(20, 60, 140), 1.2));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawLine(QLineF(at, at + QPointF(0, 14)));
        m_painter.drawLine(QLineF(at + QPointF(0, 30), at + QPointF(0, 44)));
        // Names starting with C get the two plates of a capacitor; other passives get a box.
        if (part.name.startsWith(u'C')) {
            m_painter.drawLine(QLineF(at + QPointF(-8, 14), at + QPointF(8, 14)));
            m_painter.drawLine(QLineF(at + QPointF(-8, 30), at + QPointF(8, 30)));
        } else {
            m_painter.drawRect(QRectF(at + QPointF(-4, 14), QSizeF(8, 16)));
        }
        m_painter.setPen(Qt::black);
        addPart(part.name, text(part.name, at + QPointF(10, 20), 6.5, true));
        // Pin 0 is the upper end and pin 1 the lower. The second test covers a part with fewer
        // than two pins.
        for (int pin = 0; pin < 2 && pin < part.pins.size(); ++pin) {
            const QPointF end = at + QPointF(0, pin == 0 ? 0 : 44);
            addSite(part.name, part.pins[pin], QRectF(end - QPointF(4, 4), QSizeF(8, 8)));
            // The upper name sits above its lead's end and the lower one below it, clear of the
            // part name in the middle.
            addNet(part.nets[pin], text(part.nets[pin], end + QPointF(6, pin == 0 ? -2 : 8), 5.5));
        }
    }

private:
    void addPart(const QString &name, const QRectF &rect)
    {
        SearchItem item;
        item.page = m_page;
        item.text = name;
        item.rect = rect;
        m_out.partRects.append(item);
    }

    void addNet(const QString &name, const QRectF &rect)
    {
        SearchItem item;
        item.page = m_page;
        item.text = name;
        item.rect = rect;
        m_out.netRects.append(item);
    }

    void addSite(const QString &part, const QString &pin, const QRectF &rect)
    {
        KolSite site;
        site.page = m_page;
        site.partName = part;
        site.pinName = pin;
        // Sites use whole points, and the rectangle is grown outwards to them: x from 10.5 to 50.5
        // becomes 10 to 51.
        site.rect = rect.toAlignedRect();
        m_out.sites.append(site);
    }

    QPainter &m_painter;
    Schematic &m_out;
    int m_page;
};

} // namespace

Schematic drawSchematic(const SampleBoard::Board &board, const QString &title)
{
    const auto names = [](std::initializer_list<const char *> list) {
        QStringList out;
        for (const char *name : list)
            out.append(QString::fromLatin1(name));
        return out;
    };
    // The order fixes the pages: entry i is drawn on page index i + 1, after the contents. Adding
    // or removing an entry also changes the modulo below and so moves passives between pages.
    const QList<Circuit> circuits = {{"电源管理 Power", names({"U2000", "U2100", "U2200", "U8100", "J4300"}), "PP_"},
        {"处理器 Processor", names({"U1000", "U3100"}), nullptr}, {"存储 Memory", names({"U3000"}), nullptr},
        {"基带与射频 Baseband and RF", names({"U4000", "U4100", "U4200", "U6000"}), nullptr},
        {"无线连接 Wireless", names({"U7000", "U7100"}), nullptr},
        {"充电与尾插 Charging and dock", names({"U3300", "J5600"}), "VBUS"},
        {"音频与传感器 Audio and sensors", names({"U5000", "U5100", "U5200", "U6100", "U6200", "U7200"}), nullptr},
        {"接口 Connectors", names({"J1200", "J6400", "J4000", "J3200"}), nullptr}};
    Schematic out;
    QBuffer buffer(&out.pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpWriter(writer, title);
    QPainter painter(&writer);
    QList<PdfBookmark> bookmarks;

    // Contents.
    {
        // The writer starts with its first page open, so newPage() is called just for the
        // circuits.
        Sheet sheet(painter, out, 0);
        sheet.frame(QStringLiteral("目录 Contents"), title);
        sheet.text(title, QPointF(60, 90), 22, true);
        for (int i = 0; i < circuits.size(); ++i)
            sheet.text(QStringLiteral("%1   ……   %2").arg(QString::fromUtf8(circuits[i].title)).arg(i + 2),
                QPointF(80, 150 + i * 30), 13);
        // Bookmark heights count from the bottom of the page, as PDF coordinates do, so PageHeight
        // means the top.
        bookmarks.append({QStringLiteral("目录 Contents"), 0, PageHeight, {}});
    }
    // Points into board.parts, which must stay unchanged while the pages are drawn. With duplicate
    // names the last part wins.
    QHash<QString, const Part *> byName;
    for (const Part &part : board.parts)
        byName.insert(part.name, &part);
    for (int c = 0; c < circuits.size(); ++c) {
        writer.newPage();
        const int page = c + 1;
        Sheet sheet(painter, out, page);
        const QString circuitTitle = QString::fromUtf8(circuits[c].title);
        sheet.frame(circuitTitle, title);
        PdfBookmark bookmark {circuitTitle, page, PageHeight, {}};
        // The symbols in rows, each as wide as its net names reach, so that no two overlap.
        double cursor = FrameLeft;
        double rowTop = 70;
        double rowHeight = 0;
        for (const QString &name : circuits[c].chips) {
            const Part *part = byName.value(name);
            // A chip the board lacks is passed over, but its page is still made, so the page
            // numbers in the contents hold.
            if (!part)
                continue;
            const SymbolExtent extent = symbolExtent(*part);
            // The first symbol of a row is placed however wide it is, since a new row would give
            // it no more room. With the smallest reach of 44 on both sides a symbol takes 238
            // points plus a gap of 16, so four fit: the fourth starts at 792, and a fifth at 1046
            // would end at 1284, past 1160.55.
            if (cursor > FrameLeft && cursor + extent.left + SymbolWidth + extent.right > PageWidth - FrameLeft) {
                cursor = FrameLeft;
                rowTop += rowHeight + 40;
                rowHeight = 0;
            }
            // The box starts after the left reach, so the longest net name on that side begins at
            // the cursor.
            const QPointF at(cursor + extent.left, rowTop);
            sheet.symbol(*part, at);
            rowHeight = std::max(rowHeight, extent.height);
            cursor = at.x() + SymbolWidth + extent.right + 16;
            // Aims 20 points above the box so that the part name is in view: a box at y 70 gives
            // 841.89 - 70 + 20 = 791.89.
            bookmark.children.append({name + u' ' + part->function, page, PageHeight - at.y() + 20, {}});
        }
        // The passives of this circuit's rails in rows below the chips, as far as the page has room.
        double px = 60;
        double py = rowTop + rowHeight + 40;
        for (const Part &part : board.parts) {
            // The nets are checked here because the prefix test reads the first one.
            if (part.kind != PartKind::Passive || part.nets.isEmpty())
                continue;
            // A rail page looks at the first net alone. Elsewhere the hash spreads the parts over
            // the circuits: a hash of 19 with 8 circuits gives 3, the baseband page.
            const bool here = circuits[c].railPrefix
                ? part.nets[0].startsWith(QLatin1String(circuits[c].railPrefix))
                : SampleBoard::stableHash(part.name) % uint(circuits.size()) == uint(c);
            // The last row can start at 691.89, so its symbols and lower net names end above the
            // title block, which begins at 751.89. Passives beyond that are left off the page.
            if (!here || py > PageHeight - 150)
                continue;
            sheet.passive(part, QPointF(px, py));
            // Columns run from 60 to 1050, which makes 12 to a row.
            px += 90;
            if (px > PageWidth - 120) {
                px = 60;
                py += 70;
            }
        }
        // The list takes a copy, so this must come after the chips have been added as children.
        bookmarks.append(bookmark);
    }
    // Ending the painter writes the end of the PDF, so out.pdf is complete only after this.
    painter.end();
    buffer.close();
    const QByteArray marked = addPdfBookmarks(out.pdf, bookmarks);
    if (!marked.isEmpty())
        out.pdf = marked;
    return out;
}

// Puts each section on a page of its own. Text does not flow on to a next page, so a section has
// to fit between its title and y 750.
QByteArray drawTextDocument(const QString &title, const QStringList &sections)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpWriter(writer, title);
    // The page size and orientation must be set before the painter begins, or the first page would
    // keep the earlier layout.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter(&writer);
    QList<PdfBookmark> bookmarks;
    const double height = writer.pageLayout().fullRectPoints().height();
    for (int i = 0; i < sections.size(); ++i) {
        if (i > 0)
            writer.newPage();
        painter.setFont(font(18, true));
        // A long title takes a second line rather than running off the page, and the text starts below it.
        QRectF titleBox;
        painter.drawText(QRectF(50, 52, 495, 100), Qt::TextWordWrap, title, &titleBox);
        // A title box ending at 96 moves the text to 112 and leaves it 638 points; a short title
        // keeps the start at 100.
        const double top = std::max(100.0, titleBox.bottom() + 16);
        painter.setFont(font(11));
        painter.drawText(QRectF(50, top, 495, 750 - top), Qt::TextWordWrap, sections[i]);
        // The first line of a section serves as its bookmark, so it should read as a heading.
        bookmarks.append({sections[i].section(u'\n', 0, 0), i, height, {}});
    }
    painter.end();
    buffer.close();
    const QByteArray marked = addPdfBookmarks(pdf, bookmarks);
    return marked.isEmpty() ? pdf : marked;
}

namespace {

// One side of the board scaled into the frame of an A3 portrait page.
void drawSide(QPainter &painter, const SampleBoard::Board &board, int side, const QRectF &area)
{
    // The caller makes sure this side has an outline; it needs a width and height above zero for
    // the division below.
    const QPolygon &outline = board.file.outlines[side];
    const QRectF extent = outline.boundingRect();
    // The smaller ratio makes both directions fit: ratios of 0.1 and 0.2 give 0.1.
    const double scale = std::min(area.width() / extent.width(), area.height() / extent.height());
    painter.save();
    // Points pass through these steps in reverse: the outline's centre moves to the origin, is
    // scaled, then moves to the centre of the area.
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-extent.center());
    // Pen widths are scaled too, so dividing first gives 0.6 points on paper: at scale 0.1 the pen
    // is 6 units wide.
    const double hairline = 0.6 / scale;
    painter.setPen(QPen(QColor(30, 30, 30), 2 * hairline));
    painter.setBrush(QColor(246, 248, 244));
    painter.drawPolygon(outline);
    painter.setBrush(Qt::NoBrush);
    for (const QPolygon &hole : board.file.holes) {
        // Holes and shields are assigned to a side by position: their bounds must lie within the
        // bounds of its outline.
        if (outline.boundingRect().contains(hole.boundingRect()))
            painter.drawPolygon(hole);
    }
    painter.setPen(QPen(QColor(120, 120, 120), hairline, Qt::DashLine));
    for (const QPolygon &shield : board.file.shields) {
        if (outline.boundingRect().contains(shield.boundingRect()))
            painter.drawPolygon(shield);
    }
    for (const Part &part : board.parts) {
        if (part.side != side)
            continue;
        const QRectF bounds(part.bounds);
        const bool passive = part.kind == PartKind::Passive;
        painter.setPen(QPen(passive ? QColor(20, 60, 140) : QColor(150, 20, 20), hairline));
        painter.setBrush(passive ? QColor(225, 233, 250) : QColor(255, 246, 220));
        painter.drawRect(bounds);
        // The text is sized in board units, so that it scales with the drawing and stays real text.
        QFont label = font(8, !passive);
        // Passives share one size, while the text of other parts grows with their box: a height of
        // 900 asks for 100 units, unless the minimum is larger.
        label.setPointSizeF(
            passive ? SampleBoard::fromLayout(22) : std::max(SampleBoard::fromLayout(40), bounds.height() / 9));
        painter.setFont(label);
        painter.setPen(Qt::black);
        const QString text
            = passive ? part.name : part.name + u'\n' + part.function.section(QStringLiteral(" / "), 0, 0);
        // Without TextDontClip a name larger than a small part would be cut off at its edges.
        painter.drawText(bounds, Qt::AlignCenter | Qt::TextDontClip, text);
    }
    // Brings back page coordinates, which the caller's next drawing relies on.
    painter.restore();
}

} // namespace

QByteArray drawLayout(const SampleBoard::Board &board, const QString &title, const QStringList &listSections)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpWriter(writer, title);
    // Changes the orientation alone; the paper size stays as setUpWriter left it.
    writer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter(&writer);
    QList<PdfBookmark> bookmarks;
    const QRectF page = writer.pageLayout().fullRectPoints();
    const QString sides[] = {QStringLiteral("A 面 Side A"), QStringLiteral("B 面 Side B")};
    // Bounded by the two side names as well as by the outlines the board has.
    for (int side = 0; side < 2 && side < board.file.outlines.size(); ++side) {
        if (side > 0)
            writer.newPage();
        painter.setPen(QPen(QColor(40, 40, 40), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(page.adjusted(20, 20, -20, -20));
        painter.setFont(font(16, true));
        painter.drawText(QPointF(40, 56), title + QStringLiteral("  ") + sides[side]);
        drawSide(painter, board, side, page.adjusted(60, 80, -60, -50));
        bookmarks.append({sides[side], side, page.height(), {}});
    }
    for (const QString &section : listSections) {
        writer.newPage();
        painter.setFont(font(16, true));
        painter.drawText(QPointF(50, 70), title);
        painter.setFont(font(10));
        painter.drawText(page.adjusted(50, 100, -50, -50), Qt::TextWordWrap, section);
        // The pages before this one have added a bookmark each, so the count is this page's index:
        // after two sides the first section gets 2.
        bookmarks.append({section.section(u'\n', 0, 0), int(bookmarks.size()), page.height(), {}});
    }
    painter.end();
    buffer.close();
    const QByteArray marked = addPdfBookmarks(pdf, bookmarks);
    return marked.isEmpty() ? pdf : marked;
}
