/*
 * Draws a wiring diagram PDF from a fixed table of harnesses, one page each. For a page, the wires
 * are first read to decide which edge of a housing each used pin sits on; that shared lookup then
 * places both the wire ends and the pin cavities, so that they meet. Wires are painted before
 * connectors, and bookmarks are added once the painter has ended and the buffer is closed.
 */
#include "sample/set/WiringPdf.h"

#include "sample/set/PdfPages.h"
#include "sample/writers/PdfOutline.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>

namespace {

using SamplePdf::font;

// A housing with numbered pins or a ground symbol. Names are Latin-1 and titles UTF-8.
struct Connector
{
    // The key by which wires find their connector, so it must be unique within a harness.
    const char *name;
    const char *title;
    // Pins count from 1, and the number also sets the height of the housing.
    int pins;
    // For a ground point this is the middle of its top bar instead, and the lead rises 14 points
    // above it.
    QPointF at; // top left of the housing, in page points
    bool ground = false; // a ground point rather than a housing
};

// Both ends name connectors of the same harness. A wire to ground must have the ground point in
// to, because the routing checks that end alone.
struct Wire
{
    const char *from;
    int fromPin;
    const char *to;
    int toPin;
    const char *colours; // the wire's colour code: base colour, then the stripe
    const char *size; // cross-section in mm²
    const char *signal;
};

struct Harness
{
    const char *title;
    QList<Connector> connectors;
    QList<Wire> wires;
};

// Built on the first call and kept until the program ends, so references and pointers into it stay
// valid while drawing.
const QList<Harness> &harnesses()
{
    static const QList<Harness> list = {
        {"前舱线束 Front harness",
            {{"F1", "保险丝盒 Fuse box", 8, {80, 160}}, {"X050", "车身控制器 Body controller", 12, {470, 120}},
                {"X051", "左前照灯 Left headlamp", 4, {930, 110}}, {"X052", "雨刮电机 Wiper motor", 4, {930, 420}},
                {"G101", "车身搭铁 Body ground", 1, {760, 650}, true}},
            {{"F1", 3, "X050", 1, "R", "2.5", "KL30 常电 Battery"},
                {"F1", 5, "X050", 2, "RW", "1.5", "KL15 点火 Ignition"},
                {"X050", 5, "X051", 1, "YW", "1.0", "远光 High beam"},
                {"X050", 6, "X051", 2, "Y", "1.0", "近光 Low beam"},
                {"X050", 7, "X051", 3, "GY", "0.5", "转向灯 Turn signal"},
                {"X050", 9, "X052", 1, "GB", "1.5", "雨刮低速 Wiper low"},
                {"X050", 10, "X052", 2, "GR", "1.5", "雨刮高速 Wiper high"},
                {"X051", 4, "G101", 1, "N", "1.5", "搭铁 Ground"}, {"X052", 4, "G101", 1, "N", "1.5", "搭铁 Ground"},
                {"X050", 12, "G101", 1, "N", "2.5", "搭铁 Ground"}}},
        {"仪表线束 Instrument harness",
            {{"F2", "保险丝盒 Fuse box", 6, {80, 160}}, {"X101", "CAN 网关 CAN gateway", 10, {470, 140}},
                {"X100", "显示屏 Display", 8, {930, 130}}, {"X102", "仪表 Instrument cluster", 6, {930, 440}},
                {"G201", "仪表台搭铁 Dash ground", 1, {760, 650}, true}},
            {{"F2", 2, "X101", 1, "R", "1.5", "KL30 常电 Battery"},
                {"F2", 4, "X101", 2, "RG", "1.0", "KL15 点火 Ignition"},
                {"X101", 7, "X100", 1, "RG", "1.0", "KL15 点火 Ignition"},
                {"X101", 3, "X100", 3, "YB", "0.35", "CAN_H 高"}, {"X101", 4, "X100", 4, "G", "0.35", "CAN_L 低"},
                {"X101", 5, "X102", 2, "YB", "0.35", "CAN_H 高"}, {"X101", 6, "X102", 3, "G", "0.35", "CAN_L 低"},
                {"X100", 8, "G201", 1, "N", "1.0", "搭铁 Ground"}, {"X102", 6, "G201", 1, "N", "1.0", "搭铁 Ground"},
                {"X101", 10, "G201", 1, "N", "1.5", "搭铁 Ground"}}},
    };
    return list;
}

// Maps one letter of a colour code; an unknown letter gives grey.
QColor wireColour(QChar code)
{
    switch (code.unicode()) {
    case 'R':
        return QColor(210, 30, 30);
    case 'W':
        return QColor(235, 235, 235);
    case 'Y':
        return QColor(230, 190, 20);
    case 'G':
        return QColor(30, 150, 60);
    case 'B':
        return QColor(20, 20, 20);
    case 'N':
        return QColor(120, 70, 30); // brown
    default:
        return QColor(130, 130, 130);
    }
}

// Cavities are 14 points high, which leaves 8 between neighbours.
constexpr double PinPitch = 22;
constexpr double HousingWidth = 190;

// A pin's cavity sits on the edge of the housing that faces the other end of its wire.
using FacingLeft = QHash<QPair<QString, int>, bool>;

// A pin without a wire faces the middle of the page, as the used ones of its housing mostly do.
bool facesLeft(const FacingLeft &facing, const Connector &connector, int pin)
{
    // Connectors at x 930 therefore face left by default, those at 80 or 470 right.
    return facing.value({QString::fromLatin1(connector.name), pin}, connector.at.x() > 600);
}

QPointF pinPoint(const Connector &connector, int pin, bool left)
{
    // Wires to a ground point meet at the top of its lead, whatever their pin or side.
    if (connector.ground)
        return connector.at + QPointF(0, -14);
    // Pin 1 lies 34 points down, leaving room for the title. Pin 12 lies at 34 + 11 * 22 = 276 in
    // a housing 288 high.
    const double y = connector.at.y() + 34 + (pin - 1) * PinPitch;
    return QPointF(left ? connector.at.x() : connector.at.x() + HousingWidth, y);
}

void drawConnector(QPainter &painter, const Connector &connector, const FacingLeft &facing)
{
    painter.setPen(QPen(Qt::black, 1.2));
    if (connector.ground) {
        const QPointF at = connector.at;
        painter.drawLine(at + QPointF(0, -14), at);
        // Three bars, each 5 points lower and 10 shorter than the one before: 28, 18 and 8 wide.
        for (int i = 0; i < 3; ++i)
            painter.drawLine(at + QPointF(-14 + 5 * i, 5 * i), at + QPointF(14 - 5 * i, 5 * i));
        painter.setFont(font(9, true));
        painter.drawText(at + QPointF(20, 4), QString::fromLatin1(connector.name));
        painter.setFont(font(7));
        painter.drawText(at + QPointF(20, 16), QString::fromUtf8(connector.title));
        return;
    }
    const QRectF housing(connector.at, QSizeF(HousingWidth, 24 + connector.pins * PinPitch));
    painter.setBrush(QColor(236, 240, 246));
    painter.drawRect(housing);
    painter.setFont(font(11, true));
    painter.drawText(housing.topLeft() + QPointF(0, -8), QString::fromLatin1(connector.name));
    painter.setFont(font(7.5));
    painter.drawText(
        housing.adjusted(8, 4, -8, 0), Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(connector.title));
    painter.setFont(font(7));
    for (int pin = 1; pin <= connector.pins; ++pin) {
        // Must be the same lookup that placed the wire's end, or the wire would stop at the
        // opposite edge.
        const bool left = facesLeft(facing, connector, pin);
        const QPointF end = pinPoint(connector, pin, left);
        // The cavity extends inwards from the edge on either side, so the wire's end touches its
        // outer side.
        const QRectF cavity(end.x() - (left ? 0 : 24), end.y() - 7, 24, 14);
        painter.setBrush(Qt::white);
        painter.drawRect(cavity);
        painter.drawText(cavity, Qt::AlignCenter, QString::number(pin));
    }
}

// The wire leaves sideways to the channel, follows it up or down, then goes sideways to the far
// pin.
void drawWire(QPainter &painter, const Wire &wire, QPointF from, QPointF to, double channel)
{
    const QList<QPointF> path = {from, QPointF(channel, from.y()), QPointF(channel, to.y()), to};
    const QString code = QString::fromLatin1(wire.colours);
    painter.setBrush(Qt::NoBrush);
    // A wider dark line goes first and shows 0.5 points on both sides of the colour, so that a
    // white wire stands out from the paper.
    painter.setPen(QPen(QColor(60, 60, 60), 3.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(path.constData(), int(path.size()));
    // The colour code must have at least one letter, as the first is read unchecked.
    painter.setPen(QPen(wireColour(code.at(0)), 2.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(path.constData(), int(path.size()));
    if (code.size() > 1) {
        // The code RW gives a red wire with white dashes on top.
        QPen stripe(wireColour(code.at(1)), 2.4, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        // Dash lengths count in pen widths: 2 * 2.4 = 4.8 points of stripe, then a gap of 7.2.
        stripe.setDashPattern({2, 3});
        painter.setPen(stripe);
        painter.drawPolyline(path.constData(), int(path.size()));
    }
    // Cross-section, colour code and signal, on the first run of the wire.
    painter.setPen(Qt::black);
    painter.setFont(font(6));
    const QString label
        = QStringLiteral("%1 %2  %3").arg(QString::fromLatin1(wire.size), code, QString::fromUtf8(wire.signal));
    // The first run may go either way, so the label starts from whichever end is further left.
    const double left = std::min(from.x(), channel) + 6;
    painter.drawText(QPointF(left, from.y() - 4), label);
}

} // namespace

QByteArray drawWiringDiagram(const QString &title)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SamplePdf::setUpWriter(writer, title);
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page = writer.pageLayout().fullRectPoints();
    QList<PdfBookmark> bookmarks;
    for (qsizetype h = 0; h < harnesses().size(); ++h) {
        const Harness &harness = harnesses()[h];
        if (h > 0)
            writer.newPage();
        painter.setPen(QPen(QColor(40, 40, 40), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(page.adjusted(20, 20, -20, -20));
        painter.setFont(font(16, true));
        painter.drawText(QPointF(40, 56), title + QStringLiteral("  ") + QString::fromUtf8(harness.title));
        // Points into the static table, so the entries stay valid for the whole page.
        QHash<QString, const Connector *> byName;
        for (const Connector &connector : harness.connectors)
            byName.insert(QString::fromLatin1(connector.name), &connector);
        // Filled from the whole list of wires before anything is drawn, since the wires and the
        // connectors both read it.
        FacingLeft facing;
        for (const Wire &wire : harness.wires) {
            const Connector *from = byName.value(QString::fromLatin1(wire.from));
            const Connector *to = byName.value(QString::fromLatin1(wire.to));
            if (from && to) {
                // From F1 at x 80 to X050 at 470, the pin of F1 faces right and that of X050 left.
                // If several wires share a pin the last one decides, which has no effect at a
                // ground point.
                facing.insert({QString::fromLatin1(wire.from), wire.fromPin}, to->at.x() < from->at.x());
                facing.insert({QString::fromLatin1(wire.to), wire.toPin}, from->at.x() < to->at.x());
            }
        }
        // Each wire runs in a vertical channel of its own between the two housings.
        for (qsizetype w = 0; w < harness.wires.size(); ++w) {
            const Wire &wire = harness.wires[w];
            const Connector *from = byName.value(QString::fromLatin1(wire.from));
            const Connector *to = byName.value(QString::fromLatin1(wire.to));
            // A wire that names an unknown connector is left out, as it was when the sides were
            // chosen.
            if (!from || !to)
                continue;
            const QPointF a = pinPoint(*from, wire.fromPin, facesLeft(facing, *from, wire.fromPin));
            const QPointF b = pinPoint(*to, wire.toPin, facesLeft(facing, *to, wire.toPin));
            // The first front harness wire runs from x 270 to 470, so its channel is 370 - 40 =
            // 330, and the second one's is 339. A wire to ground turns at the ground point itself
            // and drops straight onto its lead.
            const double channel = to->ground ? b.x() : (a.x() + b.x()) / 2 - 40 + w * 9;
            drawWire(painter, wire, a, b, channel);
        }
        // Drawn after the wires so that a housing covers whatever passes beneath it.
        for (const Connector &connector : harness.connectors)
            drawConnector(painter, connector, facing);
        // One page per harness makes the harness index the page index too; the page height points
        // the bookmark at the top.
        bookmarks.append({QString::fromUtf8(harness.title), int(h), page.height(), {}});
    }
    // The end of the PDF is written here, so the bytes must not be read earlier.
    painter.end();
    buffer.close();
    const QByteArray marked = addPdfBookmarks(pdf, bookmarks);
    return marked.isEmpty() ? pdf : marked;
}
