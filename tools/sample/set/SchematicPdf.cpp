#include "sample/set/SchematicPdf.h"

#include "sample/writers/PdfOutline.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

using SampleBoard::Part;
using SampleBoard::PartKind;

constexpr double PageWidth = 1190.55; // A3 landscape, in points
constexpr double PageHeight = 841.89;
constexpr int MaxPinsShown = 48;

struct Circuit
{
    const char *title;
    QStringList chips; // the chips and connectors drawn on its page
    const char *railPrefix; // passives on rails with this prefix go here too
};

const QFont &font(double size, bool bold = false)
{
    static QHash<QPair<int, bool>, QFont> fonts;
    const QPair<int, bool> key(int(size * 10), bold);
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        // Latin text from a font whose digits keep their text in the PDF; Chinese from the CJK font.
        QFont f;
        f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
        f.setPointSizeF(size);
        f.setBold(bold);
        it = fonts.insert(key, f);
    }
    return *it;
}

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
        m_painter.drawText(block.adjusted(10, 36, -10, -4), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1   第 %2 页 / Page %2").arg(drawing).arg(m_page + 1));
    }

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
        // Signals and rails first; ground pins fill what room is left.
        QList<int> pins;
        for (const bool ground : {false, true}) {
            for (int i = 0; i < part.pins.size() && pins.size() < MaxPinsShown; ++i) {
                if (part.nets[i] != QLatin1String("NC") && (part.nets[i] == QLatin1String("GND")) == ground)
                    pins.append(i);
            }
        }
        std::sort(pins.begin(), pins.end());
        const int perSide = int((pins.size() + 1) / 2);
        const double height = std::max(60.0, perSide * 12.0 + 20);
        const QRectF box(at, QSizeF(150, height));
        m_painter.setPen(QPen(QColor(150, 20, 20), 1.4));
        m_painter.setBrush(QColor(255, 250, 225));
        m_painter.drawRect(box);
        m_painter.setPen(Qt::black);
        addPart(part.name, text(part.name, at + QPointF(0, -6), 10, true));
        m_painter.setFont(font(6.5));
        m_painter.drawText(box.adjusted(26, 0, -26, 0), Qt::AlignCenter | Qt::TextWordWrap,
            part.function.replace(QStringLiteral(" / "), QStringLiteral("\n")));
        for (int k = 0; k < pins.size(); ++k) {
            const int pin = pins[k];
            const bool left = k < perSide;
            const double y = at.y() + 16 + (left ? k : k - perSide) * 12;
            const double x0 = left ? box.left() - 40 : box.right();
            m_painter.drawLine(QLineF(x0, y, x0 + 40, y));
            m_painter.setFont(font(6));
            const QString &pinName = part.pins[pin];
            m_painter.drawText(QPointF(left ? box.left() + 3 : box.right() - 22, y + 2), pinName);
            addSite(part.name, pinName, QRectF(x0, y - 5, 40, 10));
            const QString &net = part.nets[pin];
            const QFontMetricsF metrics(font(6));
            const QPointF netAt(left ? x0 - metrics.horizontalAdvance(net) - 4 : x0 + 44, y + 2);
            addNet(net, text(net, netAt, 6));
        }
        return height;
    }

    // A passive: two pins, its name and its two nets.
    void passive(const Part &part, QPointF at)
    {
        m_painter.setPen(QPen(QColor(20, 60, 140), 1.2));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawLine(QLineF(at, at + QPointF(0, 14)));
        m_painter.drawLine(QLineF(at + QPointF(0, 30), at + QPointF(0, 44)));
        if (part.name.startsWith(u'C')) {
            m_painter.drawLine(QLineF(at + QPointF(-8, 14), at + QPointF(8, 14)));
            m_painter.drawLine(QLineF(at + QPointF(-8, 30), at + QPointF(8, 30)));
        } else {
            m_painter.drawRect(QRectF(at + QPointF(-4, 14), QSizeF(8, 16)));
        }
        m_painter.setPen(Qt::black);
        addPart(part.name, text(part.name, at + QPointF(10, 20), 6.5, true));
        for (int pin = 0; pin < 2 && pin < part.pins.size(); ++pin) {
            const QPointF end = at + QPointF(0, pin == 0 ? 0 : 44);
            addSite(part.name, part.pins[pin], QRectF(end - QPointF(4, 4), QSizeF(8, 8)));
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
        site.rect = rect.toAlignedRect();
        m_out.sites.append(site);
    }

    QPainter &m_painter;
    Schematic &m_out;
    int m_page;
};

void setUpWriter(QPdfWriter &writer, const QString &title)
{
    writer.setPageSize(QPageSize(QPageSize::A3));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72); // painter units are page points
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("KLV Drawing"));
}

} // namespace

Schematic drawSchematic(const SampleBoard::Board &board, const QString &title)
{
    const QList<Circuit> circuits = {{"电源管理 Power", {QStringLiteral("U2000"), QStringLiteral("J4300")}, "PP_"},
        {"处理器 Processor", {QStringLiteral("U1000")}, nullptr}, {"存储 Memory", {QStringLiteral("U3000")}, nullptr},
        {"基带与射频 Baseband and RF", {QStringLiteral("U4000"), QStringLiteral("U6000"), QStringLiteral("U7000")},
            nullptr},
        {"充电与尾插 Charging and dock", {QStringLiteral("U3300"), QStringLiteral("J5600")}, "VBUS"},
        {"音频与接口 Audio and connectors",
            {QStringLiteral("U5000"), QStringLiteral("J1200"), QStringLiteral("J6400"), QStringLiteral("J4000"),
                QStringLiteral("J3200")},
            nullptr}};
    Schematic out;
    QBuffer buffer(&out.pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpWriter(writer, title);
    QPainter painter(&writer);
    QList<PdfBookmark> bookmarks;

    // Contents.
    {
        Sheet sheet(painter, out, 0);
        sheet.frame(QStringLiteral("目录 Contents"), title);
        sheet.text(title, QPointF(60, 90), 22, true);
        for (int i = 0; i < circuits.size(); ++i)
            sheet.text(QStringLiteral("%1   ……   %2").arg(QString::fromUtf8(circuits[i].title)).arg(i + 2),
                QPointF(80, 150 + i * 30), 13);
        bookmarks.append({QStringLiteral("目录 Contents"), 0, PageHeight, {}});
    }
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
        double x = 170;
        double tallest = 0;
        for (const QString &name : circuits[c].chips) {
            const Part *part = byName.value(name);
            if (!part)
                continue;
            const double height = sheet.symbol(*part, QPointF(x, 70));
            tallest = std::max(tallest, height);
            bookmark.children.append({name + u' ' + part->function, page, PageHeight - 50, {}});
            x += 330;
        }
        // The passives of this circuit's rails in rows below the chips.
        double px = 60;
        double py = std::min(PageHeight - 170, 110 + tallest);
        for (const Part &part : board.parts) {
            if (part.kind != PartKind::Passive || part.nets.isEmpty())
                continue;
            const bool here = circuits[c].railPrefix ? part.nets[0].startsWith(QLatin1String(circuits[c].railPrefix))
                                                     : qHash(part.name) % circuits.size() == uint(c);
            if (!here || py > PageHeight - 150)
                continue;
            sheet.passive(part, QPointF(px, py));
            px += 90;
            if (px > PageWidth - 120) {
                px = 60;
                py += 70;
            }
        }
        bookmarks.append(bookmark);
    }
    painter.end();
    buffer.close();
    const QByteArray marked = addPdfBookmarks(out.pdf, bookmarks);
    if (!marked.isEmpty())
        out.pdf = marked;
    return out;
}

QByteArray drawTextDocument(const QString &title, const QStringList &sections)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpWriter(writer, title);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter(&writer);
    QList<PdfBookmark> bookmarks;
    const double height = writer.pageLayout().fullRectPoints().height();
    for (int i = 0; i < sections.size(); ++i) {
        if (i > 0)
            writer.newPage();
        painter.setFont(font(18, true));
        painter.drawText(QPointF(50, 70), title);
        painter.setFont(font(11));
        painter.drawText(QRectF(50, 100, 495, 650), Qt::TextWordWrap, sections[i]);
        bookmarks.append({sections[i].section(u'\n', 0, 0), i, height, {}});
    }
    painter.end();
    buffer.close();
    const QByteArray marked = addPdfBookmarks(pdf, bookmarks);
    return marked.isEmpty() ? pdf : marked;
}
