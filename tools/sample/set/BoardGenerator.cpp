#include "sample/set/BoardGenerator.h"

#include <QMap>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace SampleBoard {

namespace {

using BoardFile::GroundNet;
using BoardFile::UnconnectedNet;

// Each side of a phone board is 34 by 88 mm at the base size. The file's unit is fine enough that the labels'
// fonts, whose smallest value font is 18 points, find room in a ball of a quarter millimetre.
constexpr int BaseWidth = 3400;
constexpr int BaseHeight = 8800;
constexpr int SideGap = 800;
// Parts that fill a board of the base size as densely as a phone's; larger boards grow to keep that density.
constexpr int BaseParts = 700;
constexpr int BallPitch = 40;
constexpr int BallSize = 24;
constexpr int ShieldMargin = 120;
// A passive's body across its two pads and along them.
constexpr int PassiveLength = 90;
constexpr int PassiveDepth = 44;

const char *const Rails[] = {"PP_VDD_MAIN", "PP_BATT_VCC", "PP_VDD_BOOST", "PP1V8_S2", "PP1V2_S2", "PP0V8_SOC",
    "PP_CPU_PCORE", "PP_GPU", "PP3V0_NAND", "PP1V8_IO", "PP3V3_USB", "VBUS_USB", "PP5V0_BOOST", "PP_LDO1", "PP_LDO2",
    "PP_LDO3", "PP1V1_DDR", "PP0V6_VDDQ", "PP_VDD_RTC", "PP2V9_CAM"};

const char *const SignalPatterns[] = {"I2C%1_SDA", "I2C%1_SCL", "UART%1_TXD", "UART%1_RXD", "SPI%1_SCLK", "SPI%1_MOSI",
    "MIPI%1_DATA0_P", "MIPI%1_DATA0_N", "AP_TO_PMU_IRQ%1", "PCIE%1_CLKREQ_L", "USB_DP%1", "USB_DN%1", "NAND_DQ%1",
    "DDR_DQ%1", "GPIO_%1", "CAM%1_RESET_L", "AUDIO_I2S%1_BCLK", "BB_TO_AP_WAKE%1"};

struct ChipSpec
{
    const char *prefix;
    int grid;
    const char *function;
};

const ChipSpec Chips[] = {{"U1000", 22, "应用处理器 / Application processor"},
    {"U2000", 14, "电源管理 / Power management"}, {"U3000", 12, "闪存 / NAND flash"}, {"U4000", 10, "基带 / Baseband"},
    {"U3300", 6, "充电 / Charger"}, {"U5000", 8, "音频 / Audio codec"}, {"U6000", 9, "射频收发 / RF transceiver"},
    {"U7000", 7, "Wi-Fi 蓝牙 / Wi-Fi Bluetooth"}, {"U2100", 4, "稳压器 / LDO regulator"},
    {"U2200", 4, "升压 / Boost converter"}, {"U4100", 4, "射频开关 / RF switch"},
    {"U4200", 5, "功放 / Power amplifier"}, {"U5100", 5, "扬声器功放 / Speaker amplifier"},
    {"U5200", 3, "麦克风 / Microphone"}, {"U6100", 3, "陀螺仪 / Gyroscope"}, {"U6200", 3, "指南针 / Compass"},
    {"U7100", 5, "NFC / NFC controller"}, {"U7200", 5, "触控 / Touch controller"},
    {"U8100", 4, "显示电源 / Display power"}, {"U3100", 3, "温度传感 / Thermal sensor"}};

// Font numbers as a drawing's maker writes them. A pad's labels are drawn in the small fonts, number k at
// (k + 1) * 0.9 points, which the screen draws at four thirds of a board unit a point: the value in the middle
// of the pad in the smallest value font (18 points), the pad's name above it and its net's name below, each in
// the largest small font, up to LargestLabelFont, in which its text fits the room the value leaves.
constexpr int LargestLabelFont = 60;
constexpr int SmallestValueFont = 20;
// A line with its ascent and descent, and the widest letters of the fonts that stand in for Tahoma.
constexpr double LineHeight = 1.3;
constexpr double LetterWidth = 0.7;
constexpr double ValueLine = 18 * 4.0 / 3.0 * LineHeight;

// The zoom level from which a label shows comes from where its font number stands in these tables, read at
// their second, third and fourth fifth: above the first cut from one step in, above the second from two, above
// the third from three, the rest from four. A font number and a value size are both about a point size over
// 0.9, and each zoom step doubles what the screen shows, so each cut is half the one before: a label shows from
// the first step at which its line is some sixteen pixels high on a board fitted to the window.
const QList<qint32> LabelThresholds = {320, 160, 80, 40, 20};

// The largest font in which the text fits a line of the given height; width gives the room across the line
// for a font of that em (on a round pad the line is a chord, narrower the further it lies from the middle).
template<typename Width> int labelFont(const QString &text, Width width, double height)
{
    for (int k = LargestLabelFont; k > 1; --k) {
        const double em = int((k + 1) * 0.9) * 4.0 / 3.0;
        if (em * LineHeight <= height && double(text.size()) * LetterWidth * em <= width(em))
            return k;
    }
    return 1;
}

int fileUnits(int v)
{
    return qRound(fromLayout(v));
}

QPoint fileUnits(const QPoint &p)
{
    return {fileUnits(p.x()), fileUnits(p.y())};
}

QRect fileUnits(const QRect &r)
{
    return {fileUnits(r.x()), fileUnits(r.y()), fileUnits(r.width()), fileUnits(r.height())};
}

QLine fileUnits(const QLine &l)
{
    return {fileUnits(l.p1()), fileUnits(l.p2())};
}

QPolygon fileUnits(QPolygon polygon)
{
    for (QPoint &p : polygon)
        p = fileUnits(p);
    return polygon;
}

template<typename T> void toFileUnits(QList<T> &list)
{
    for (T &v : list)
        v = fileUnits(v);
}

QString ballName(int row, int column)
{
    static const char Rows[] = "ABCDEFGHJKLMNPRTUVWY";
    QString name;
    if (row >= 20)
        name += QLatin1Char(Rows[row / 20 - 1]);
    name += QLatin1Char(Rows[row % 20]);
    return name + QString::number(column + 1);
}

class Builder
{
public:
    Builder(const Size &size, const QString &name)
        : m_size(size)
        , m_random(stableHash(name) ^ 20240506u)
        , m_scale(std::sqrt(std::max(1.0, double(size.parts) / BaseParts)))
        , m_width(int(BaseWidth * m_scale))
        , m_height(int(BaseHeight * m_scale))
        , m_partTarget(std::max(40, size.parts))
    {
        m_board.file.version = 3;
        m_board.file.name = name;
        m_board.file.methodAB = QStringLiteral("AB");
        m_board.file.rect = QRect(0, 0, 2 * m_width + SideGap, m_height);
        m_board.file.thresholdsA = LabelThresholds;
        m_board.file.thresholdsB = LabelThresholds;
        m_board.file.withSinglePinMarks = true;
        for (const char *rail : Rails)
            m_board.rails.append(QString::fromLatin1(rail));
        netIndex(QString()); // net 0 is reserved by the reader for the nets joined to it
    }

    Board build()
    {
        outlines();
        chips();
        connectors();
        decouplingRows();
        passiveRows();
        route();
        copper();
        balanceVias();
        balancePolylines();
        writtenInFileUnits();
        nameFonts();
        return std::move(m_board);
    }

private:
    // Where a pad is reached from: the pad itself on its outer layer, or for a ball the via it fans out to.
    struct Access
    {
        QPoint at;
        int side = 0;
        bool via = false;
    };

    int netIndex(const QString &name)
    {
        auto found = m_netIndexes.constFind(name);
        if (found != m_netIndexes.cend())
            return *found;
        const int index = int(m_board.file.netNames.size());
        m_board.file.netNames.append(name.isEmpty() ? QStringLiteral("NET_JOIN") : name);
        m_netIndexes.insert(name, index);
        return index;
    }

    int pinIndex(const QString &name)
    {
        auto found = m_pinIndexes.constFind(name);
        if (found != m_pinIndexes.cend())
            return *found;
        const int index = int(m_board.file.pinNames.size());
        m_board.file.pinNames.append(name);
        m_pinIndexes.insert(name, index);
        return index;
    }

    QString nextSignal()
    {
        const int n = m_signalCount++;
        const int patterns = int(std::size(SignalPatterns));
        QString name = QString::fromLatin1(SignalPatterns[n % patterns]).arg(n / patterns);
        m_board.signalNames.append(name);
        return name;
    }

    int xOffset(int side) const { return side == 0 ? 0 : m_width + SideGap; }
    int outerLayer(int side) const { return side == 0 ? BoardFile::SideALayer : BoardFile::SideBLayer; }

    QPolygon outline(int side) const
    {
        // A rounded rectangle with the camera cut-out at the top left and a notch for the battery connector.
        const int x = xOffset(side);
        const int w = m_width;
        const int h = m_height;
        const int c = int(300 * m_scale);
        const int cut = int(1100 * m_scale);
        QPolygon p;
        p << QPoint(x + cut, 0) << QPoint(x + w - c, 0) << QPoint(x + w, c) << QPoint(x + w, h - c)
          << QPoint(x + w - c, h) << QPoint(x + c, h) << QPoint(x, h - c) << QPoint(x, cut + c) << QPoint(x + c, cut)
          << QPoint(x + cut - c, cut) << QPoint(x + cut, cut - c);
        return p;
    }

    void outlines()
    {
        m_board.file.outlines = {outline(0), outline(1)};
        const int hole = int(160 * m_scale);
        for (int side = 0; side < 2; ++side) {
            for (const QPoint &at : {QPoint(m_width - 400, 400), QPoint(400, m_height - 400)}) {
                const QPoint centre = at + QPoint(xOffset(side), 0);
                QPolygon circle;
                for (int i = 0; i < 12; ++i) {
                    const double a = i * M_PI / 6;
                    circle << centre + QPoint(int(hole * std::cos(a)), int(hole * std::sin(a)));
                }
                m_board.file.holes.append(circle);
                m_taken.append(circle.boundingRect().adjusted(-60, -60, 60, 60));
            }
        }
    }

    bool free(const QRect &rect) const
    {
        const QRect grown = rect.adjusted(-30, -30, 30, 30);
        return std::none_of(
            m_taken.cbegin(), m_taken.cend(), [&](const QRect &taken) { return taken.intersects(grown); });
    }

    bool inside(int side, const QRect &rect) const
    {
        const QPolygon shape = outline(side);
        const QRect margin = rect.adjusted(-40, -40, 40, 40);
        return shape.containsPoint(margin.topLeft(), Qt::OddEvenFill)
            && shape.containsPoint(margin.bottomRight(), Qt::OddEvenFill)
            && shape.containsPoint(margin.topRight(), Qt::OddEvenFill)
            && shape.containsPoint(margin.bottomLeft(), Qt::OddEvenFill);
    }

    bool fits(int side, const QRect &rect) const { return inside(side, rect) && free(rect); }

    int addPart(Part part)
    {
        const int index = int(m_board.parts.size());
        BoardFile::OutlinePart record;
        record.outline = QPolygon(part.bounds);
        record.fontSize = part.kind == PartKind::Passive ? 3 : 8;
        record.rotation = part.bounds.width() >= part.bounds.height() ? 0 : 90;
        record.name = part.name;
        m_board.file.outlineParts[1].append(record); // the group whose names are labelled in both editions
        m_taken.append(part.bounds);
        m_board.parts.append(part);
        return index;
    }

    void addPad(int part, const QRect &rect, const QString &pin, const QString &net, bool round)
    {
        BoardFile::Pad pad;
        pad.rect = rect;
        pad.pin = pinIndex(pin);
        pad.part = part;
        pad.value2 = SmallestValueFont;
        const int side = m_board.parts[part].side;
        ++m_padCount;
        // A part's ground pin is on the ground net by name, as the part's other pins are on theirs, so that the
        // reference values of its pins reach it.
        const bool ground = net == QLatin1String("GND");
        if (net == QLatin1String("NC")) {
            pad.net = UnconnectedNet;
            (round ? m_board.file.unconnectedRoundPads : m_board.file.unconnectedRectPads).append(pad);
        } else {
            pad.net = netIndex(net);
            (round ? m_board.file.roundPads : m_board.file.rectPads).append(pad);
        }
        // Ground pads reach the planes and the pour; the other nets are routed. Where the vias are counted, which
        // ground balls fan out is decided once the other vias are known.
        if (round && ground && m_size.vias > 0) {
            m_groundBalls.append({rect.center(), side});
        } else if (pad.net != UnconnectedNet) {
            const Access access = round ? fanOut(rect.center(), side) : Access {rect.center(), side, false};
            if (!ground)
                m_access[pad.net].append(access);
        }
        m_board.parts[part].pins.append(pin);
        m_board.parts[part].nets.append(net);
    }

    // Everything the layout placed, in the file's unit; the sizes of the part names' fonts with it.
    void writtenInFileUnits()
    {
        BoardFile::Data &f = m_board.file;
        f.rect = fileUnits(f.rect);
        for (QList<QPolygon> *polygons : {&f.outlines, &f.holes, &f.shields, &f.extraTracks})
            toFileUnits(*polygons);
        for (QList<BoardFile::OutlinePart> &group : f.outlineParts) {
            for (BoardFile::OutlinePart &part : group) {
                part.outline = fileUnits(part.outline);
                part.fontSize = fileUnits(part.fontSize);
            }
        }
        for (QList<BoardFile::Pad> *pads : padLists())
            for (BoardFile::Pad &pad : *pads)
                pad.rect = fileUnits(pad.rect);
        for (BoardFile::TrackLayer &layer : f.tracks) {
            layer.width = fileUnits(layer.width);
            toFileUnits(layer.polylines);
        }
        for (QList<BoardFile::CopperArea> *areas : {&f.copperFront, &f.copperBack})
            for (BoardFile::CopperArea &area : *areas)
                toFileUnits(area.polygons);
        for (BoardFile::Vias &vias : f.vias)
            toFileUnits(vias.centres);
        for (QList<QLine> *lines : {&f.pin1Marks, &f.singlePinMarks, &f.singlePinMarks3})
            toFileUnits(*lines);
        for (Part &part : m_board.parts)
            part.bounds = fileUnits(part.bounds);
    }

    QList<QList<BoardFile::Pad> *> padLists()
    {
        BoardFile::Data &f = m_board.file;
        return {&f.rectPads, &f.roundPads, &f.groundRectPads, &f.groundRoundPads, &f.unconnectedRectPads,
            &f.unconnectedRoundPads};
    }

    // The pad's name above the value, its net's name below; round pads leave less room at the sides.
    void nameFonts()
    {
        const BoardFile::Data &f = m_board.file;
        const QList<const QList<BoardFile::Pad> *> round = {&f.roundPads, &f.groundRoundPads, &f.unconnectedRoundPads};
        for (QList<BoardFile::Pad> *pads : padLists()) {
            const bool isRound = round.contains(pads);
            for (BoardFile::Pad &pad : *pads) {
                const double across = std::min(pad.rect.width(), pad.rect.height());
                const double height = (across - ValueLine) / 2;
                // A line beside the value: on a round pad the chord where its letters end, away from the middle.
                const auto room = [&](double em) {
                    if (!isRound)
                        return across * 0.95;
                    const double radius = across / 2;
                    const double reach = ValueLine / 2 + em * (LineHeight - 0.3);
                    return reach < radius ? 2 * std::sqrt(radius * radius - reach * reach) * 0.95 : 0.0;
                };
                const QString net = pad.net == GroundNet ? QStringLiteral("GND")
                    : pad.net == UnconnectedNet          ? QStringLiteral("NC")
                                                         : f.netNames.value(pad.net);
                pad.value1 = labelFont(f.pinNames.value(pad.pin), room, height);
                pad.value3 = labelFont(net, room, height);
            }
        }
    }

    // A ball leaves through a short stub to a via in the middle of its square of four balls; the inner layers
    // take it from there. Ground balls drop straight into the ground planes.
    Access fanOut(QPoint ball, int side)
    {
        const QPoint via = ball + QPoint(BallPitch / 2, BallPitch / 2);
        m_stubs.append({outerLayer(side), QPolygon({ball, via})});
        m_fanoutVias[side].append(via);
        return {via, side, true};
    }

    QString ballNet(int row, int column, int grid)
    {
        const quint32 roll = m_random.bounded(100);
        const bool edge = row == 0 || column == 0 || row == grid - 1 || column == grid - 1;
        if (roll < 30 || (!edge && roll < 45))
            return QStringLiteral("GND");
        if (roll > 95)
            return QStringLiteral("NC");
        if (roll < 60)
            return m_board.rails[int(m_random.bounded(qint64(m_board.rails.size())))];
        // New signals until there are about six for every five parts; half the balls join an existing one.
        const bool fresh = m_signalCount < m_partTarget * 6 / 5 && roll % 4 != 0;
        return fresh || m_board.signalNames.isEmpty()
            ? nextSignal()
            : m_board.signalNames[int(m_random.bounded(qint64(m_board.signalNames.size())))];
    }

    void chip(const QString &name, int grid, const QString &function, int side, QPoint at)
    {
        const int extent = grid * BallPitch + 60;
        Part part;
        part.name = name;
        part.kind = PartKind::BallGrid;
        part.side = side;
        part.function = function;
        part.bounds = QRect(at, QSize(extent, extent));
        // The shield and the capacitors along the edges need their room as well.
        const QRect shield = part.bounds.adjusted(-ShieldMargin, -ShieldMargin, ShieldMargin, ShieldMargin);
        const bool clear = std::none_of(m_shields.cbegin(), m_shields.cend(),
            [&](const QPair<int, QRect> &other) { return other.first == side && other.second.intersects(shield); });
        if (!clear || !fits(side, shield))
            return;
        const int index = addPart(part);
        m_chips.append(index);
        for (int row = 0; row < grid; ++row) {
            for (int column = 0; column < grid; ++column) {
                const QPoint centre = at + QPoint(50 + column * BallPitch, 50 + row * BallPitch);
                addPad(index, QRect(centre - QPoint(BallSize / 2, BallSize / 2), QSize(BallSize, BallSize)),
                    ballName(row, column), ballNet(row, column, grid), true);
            }
        }
        m_board.file.pin1Marks.append(QLine(at + QPoint(-20, -20), at + QPoint(30, -20)));
        m_board.file.shields.append(QPolygon(shield));
        m_shields.append({side, shield});
    }

    void chips()
    {
        // Large boards get further memory and controller packages, so that pads stay about six per part.
        const int extra = m_partTarget > 1000 ? m_partTarget / 200 : 0;
        int placed = 0;
        for (int i = 0; i < int(std::size(Chips)) + extra; ++i) {
            const ChipSpec &spec = Chips[i % std::size(Chips)];
            const QString name
                = i < int(std::size(Chips)) ? QString::fromLatin1(spec.prefix) : QStringLiteral("U%1").arg(8000 + i);
            const int grid = i < int(std::size(Chips)) ? int(spec.grid * std::min(m_scale, 1.4)) : 26;
            for (int attempt = 0; attempt < 60; ++attempt) {
                const int side = (placed + attempt) % 2;
                const QPoint at(
                    int(m_random.bounded(std::max(1, m_width - grid * BallPitch - 400))) + 200 + xOffset(side),
                    int(m_random.bounded(std::max(1, m_height - grid * BallPitch - 1800))) + 1400);
                const qsizetype before = m_board.parts.size();
                chip(name, grid, QString::fromUtf8(spec.function), side, at);
                if (m_board.parts.size() > before) {
                    ++placed;
                    break;
                }
            }
        }
    }

    void connector(const QString &name, const QString &function, int side, QPoint at, int pins, bool vertical)
    {
        const int pitch = 40;
        const QSize extent = vertical ? QSize(200, pins / 2 * pitch + 80) : QSize(pins / 2 * pitch + 80, 200);
        Part part;
        part.name = name;
        part.kind = PartKind::Connector;
        part.side = side;
        part.function = function;
        part.bounds = QRect(at, extent);
        if (!fits(side, part.bounds))
            return;
        const int index = addPart(part);
        for (int i = 0; i < pins; ++i) {
            const int along = 40 + (i / 2) * pitch;
            const int across = i % 2 ? 140 : 30;
            const QPoint corner = vertical ? at + QPoint(across, along) : at + QPoint(along, across);
            const QString net = i % 4 == 0 ? QStringLiteral("GND")
                : i % 4 == 1               ? m_board.rails[(i / 4) % m_board.rails.size()]
                                           : nextSignal();
            addPad(index, QRect(corner, vertical ? QSize(30, 22) : QSize(22, 30)), QString::number(i + 1), net, false);
        }
    }

    void connectors()
    {
        struct Spec
        {
            const char *name;
            const char *function;
            int pins;
        } const specs[] = {{"J1200", "显示屏 / Display", 40}, {"J4300", "电池 / Battery", 8},
            {"J5600", "尾插 / Dock flex", 34}, {"J6400", "前摄 / Front camera", 30},
            {"J4000", "后摄 / Rear camera", 36}, {"J3200", "按键 / Buttons", 16}};
        int i = 0;
        for (const Spec &spec : specs) {
            const int side = i % 2;
            const bool vertical = i % 3 == 0;
            // Board-to-board connectors sit near the long edges, where the flex cables come in.
            const int band = std::max(1, m_width / 5);
            for (int attempt = 0; attempt < 80; ++attempt) {
                const int edge = attempt % 2 ? m_width - band - (vertical ? 200 : spec.pins / 2 * 40 + 80) : 100;
                const QPoint at(xOffset(side) + edge + int(m_random.bounded(band)),
                    int(m_random.bounded(std::max(1, m_height - 1800))) + 1400);
                const qsizetype before = m_board.parts.size();
                connector(
                    QString::fromLatin1(spec.name), QString::fromUtf8(spec.function), side, at, spec.pins, vertical);
                if (m_board.parts.size() > before)
                    break;
            }
            ++i;
        }
    }

    bool full() const { return int(m_board.parts.size()) >= m_partTarget; }

    // A two-pad passive; the name's letter says what it is. A third net makes it a transistor of three pads in
    // the same room.
    bool passive(QChar letter, int side, QPoint at, bool vertical, const QString &net1, const QString &net2,
        const QString &net3 = {})
    {
        const bool three = !net3.isEmpty();
        const int across = three ? 20 : 24;
        const QSize padSize = vertical ? QSize(30, across) : QSize(across, 30);
        const QSize extent = vertical ? QSize(PassiveDepth, PassiveLength) : QSize(PassiveLength, PassiveDepth);
        Part part;
        part.name = QStringLiteral("%1%2").arg(letter).arg(1000 + m_passiveNumber);
        part.side = side;
        part.function = three ? QStringLiteral("三极管 / Transistor")
            : letter == u'C'  ? QStringLiteral("去耦电容 / Decoupling")
            : letter == u'L'  ? QStringLiteral("电感 / Inductor")
                              : QStringLiteral("电阻 / Resistor");
        part.bounds = QRect(at, extent);
        if (full() || !fits(side, part.bounds))
            return false;
        ++m_passiveNumber;
        const int index = addPart(part);
        if (three) {
            const QString nets[] = {net1, net2, net3};
            for (int i = 0; i < 3; ++i) {
                const QPoint corner = vertical ? QPoint(7, 7 + 28 * i) : QPoint(7 + 28 * i, 7);
                addPad(index, QRect(at + corner, padSize), QString::number(i + 1), nets[i], false);
            }
            return true;
        }
        const QPoint second = vertical ? QPoint(7, 58) : QPoint(58, 7);
        addPad(index, QRect(at + QPoint(7, 7), padSize), QStringLiteral("1"), net1, false);
        addPad(index, QRect(at + second, padSize), QStringLiteral("2"), net2, false);
        return true;
    }

    // Where the pads are counted: whether the next part takes three pads, so that the pads still wanted spread
    // over the parts still to come.
    bool threePads() const
    {
        if (m_size.pads <= 0)
            return false;
        const int remaining = m_partTarget - int(m_board.parts.size());
        const int extra = m_size.pads - m_padCount - 2 * remaining;
        return extra > 0 && (extra >= remaining || m_passiveNumber % std::max(1, remaining / extra) == 0);
    }

    // Where the nets are counted: whether a new signal is still wanted. The switching nodes of the rails'
    // inductors are new nets to come.
    bool freshNetWanted() const
    {
        qsizetype coming = 0;
        for (const QString &rail : m_board.rails) {
            if (!m_netIndexes.contains(rail + QStringLiteral("_SW")))
                ++coming;
        }
        return m_board.file.netNames.size() + coming < m_size.nets;
    }

    // The signal of a passive's second pad: new or one of those the board has.
    QString passiveSignal(int number)
    {
        const bool fresh = m_size.nets > 0 ? freshNetWanted() : number % 2 == 0;
        return m_board.signalNames.isEmpty() || fresh ? nextSignal()
                                                      : m_board.signalNames[number % m_board.signalNames.size()];
    }

    // The rails a chip's balls carry, in ball order, each once.
    QStringList railsOf(const Part &chip) const
    {
        QStringList rails;
        for (const QString &net : chip.nets) {
            if (m_board.rails.contains(net) && !rails.contains(net))
                rails.append(net);
        }
        return rails.isEmpty() ? m_board.rails.mid(0, 1) : rails;
    }

    // Decoupling capacitors in a row along each edge of each chip, between the chip and its shield.
    void decouplingRows()
    {
        const int step = PassiveLength + 34;
        for (const int index : std::as_const(m_chips)) {
            const Part chip = m_board.parts[index];
            const QStringList rails = railsOf(chip);
            const QRect b = chip.bounds;
            int k = 0;
            const auto cap = [&](QPoint at, bool vertical) {
                if (passive(u'C', chip.side, at, vertical, rails[k % rails.size()], QStringLiteral("GND")))
                    ++k;
            };
            for (int x = b.left(); x + PassiveLength <= b.right(); x += step) {
                cap(QPoint(x, b.top() - 34 - PassiveDepth), false);
                cap(QPoint(x, b.bottom() + 35), false);
            }
            for (int y = b.top(); y + PassiveLength <= b.bottom(); y += step) {
                cap(QPoint(b.left() - 34 - PassiveDepth, y), true);
                cap(QPoint(b.right() + 35, y), true);
            }
        }
    }

    // The other passives in tight rows, the places nearest a chip first, so that they gather around the chips
    // as the support parts of a real board do.
    void passiveRows()
    {
        struct Place
        {
            int distance;
            int side;
            QPoint at;
        };
        QList<Place> places;
        const int rowPitch = PassiveDepth + 34;
        const int columnPitch = PassiveLength + 34;
        for (int side = 0; side < 2; ++side) {
            for (int y = 200; y + PassiveDepth < m_height - 200; y += rowPitch) {
                for (int x = 150; x + PassiveLength < m_width - 150; x += columnPitch) {
                    const QPoint at(x + xOffset(side), y);
                    if (!fits(side, QRect(at, QSize(PassiveLength, PassiveDepth))))
                        continue;
                    int best = std::numeric_limits<int>::max() / 2;
                    for (const int chip : std::as_const(m_chips)) {
                        const Part &part = m_board.parts[chip];
                        if (part.side == side)
                            best = std::min(best, (part.bounds.center() - at).manhattanLength());
                    }
                    places.append({best + int(m_random.bounded(120)), side, at});
                }
            }
        }
        std::stable_sort(
            places.begin(), places.end(), [](const Place &a, const Place &b) { return a.distance < b.distance; });
        int number = 0;
        for (const Place &place : std::as_const(places)) {
            if (full())
                break;
            const bool three = threePads();
            const char letter = three ? 'Q' : number % 7 == 6 ? 'L' : number % 3 == 2 ? 'R' : 'C';
            const QString rail = m_board.rails[number % m_board.rails.size()];
            const QString other = letter == 'C' ? QStringLiteral("GND")
                : letter == 'L'                 ? rail + QStringLiteral("_SW")
                                                : passiveSignal(number);
            const QString third = three ? QStringLiteral("GND") : QString();
            if (passive(QLatin1Char(letter), place.side, place.at, false, rail, other, third))
                ++number;
        }
    }

    // Each pad of a net joins the nearest pad of the net placed before it on the same side: short joins run on
    // the outer layer, the others go down a via and along an inner layer of the net. Balls start at their
    // fan-out vias, so their joins run on the inner layers.
    void route()
    {
        const qint32 layers[] = {BoardFile::SideALayer, BoardFile::SideBLayer, 40, 41, 42, 43, 44, 45, 46, 47};
        QMap<qint32, qsizetype> trackOf;
        for (const qint32 layer : layers) {
            BoardFile::TrackLayer track;
            track.layer = layer;
            track.width = layer < 40 ? 6 : 5;
            trackOf.insert(layer, m_board.file.tracks.size());
            m_board.file.tracks.append(track);
        }
        const auto add = [&](qint32 layer, QPolygon polyline) {
            m_board.file.tracks[trackOf.value(layer)].polylines.append(polyline);
        };
        // Along x, then along y, the corner cut at 45 degrees as routers do.
        const auto join = [&](qint32 layer, QPoint a, QPoint b) {
            const int dx = b.x() - a.x();
            const int dy = b.y() - a.y();
            const int cut = std::min({20, std::abs(dx) / 2, std::abs(dy) / 2});
            if (cut == 0) {
                add(layer, QPolygon({a, b}));
                return;
            }
            const QPoint before(b.x() - (dx > 0 ? cut : -cut), a.y());
            const QPoint after(b.x(), a.y() + (dy > 0 ? cut : -cut));
            add(layer, QPolygon({a, before}));
            add(layer, QPolygon({before, after}));
            add(layer, QPolygon({after, b}));
        };
        for (const auto &[layer, stub] : std::as_const(m_stubs))
            add(layer, stub);
        QMap<QPair<qint32, qint32>, QList<QPoint>> vias;
        const int shortJoin = 700;
        for (auto it = m_access.cbegin(); it != m_access.cend(); ++it) {
            const QList<Access> &pads = it.value();
            const qint32 inner = layers[2 + it.key() % 8];
            for (qsizetype p = 1; p < pads.size(); ++p) {
                const Access &b = pads[p];
                qsizetype nearest = -1;
                for (qsizetype q = 0; q < p; ++q) {
                    if (pads[q].side == b.side
                        && (nearest < 0
                            || (pads[q].at - b.at).manhattanLength() < (pads[nearest].at - b.at).manhattanLength()))
                        nearest = q;
                }
                if (nearest < 0)
                    continue; // the two sides are drawn apart; their nets meet through the flex and test points
                const Access &a = pads[nearest];
                const qint32 outer = outerLayer(b.side);
                if (!a.via && !b.via && (a.at - b.at).manhattanLength() < shortJoin) {
                    join(outer, a.at, b.at);
                    continue;
                }
                // Down from a surface pad through a via of its own; a ball is already at one.
                QPoint from = a.at;
                QPoint to = b.at;
                for (const auto &[end, access] : {std::pair(&from, &a), std::pair(&to, &b)}) {
                    if (access->via)
                        continue;
                    const QPoint via = access->at + QPoint(0, access == &a ? -40 : 40);
                    add(outer, QPolygon({access->at, via}));
                    vias[{outer, inner}].append(via);
                    *end = via;
                }
                join(inner, from, to);
            }
        }
        for (int side = 0; side < 2; ++side) {
            BoardFile::Vias fanout;
            fanout.firstLayer = outerLayer(side);
            fanout.secondLayer = 40;
            fanout.centres = m_fanoutVias[side];
            m_fanoutGroup[side] = m_board.file.vias.size();
            m_board.file.vias.append(fanout);
        }
        for (auto it = vias.cbegin(); it != vias.cend(); ++it)
            m_board.file.vias.append({it.key().first, it.key().second, it.value()});
        for (qsizetype i = 0; i < m_board.file.rectPads.size(); i += 97) {
            const QPoint c = m_board.file.rectPads[i].rect.center();
            m_board.file.singlePinMarks.append(QLine(c, c + QPoint(40, -40)));
        }
    }

    // Ground copper on both outer layers wherever the board is free: a grid of cells, those clear of parts,
    // holes and outer tracks joined into strips along each row; stitching vias through every few cells.
    void copper()
    {
        const int cell = int(60 * m_scale);
        for (int side = 0; side < 2; ++side) {
            const int columns = m_width / cell;
            const int rows = m_height / cell;
            std::vector<char> blocked(size_t(columns * rows), 0);
            const auto block = [&](QRect r) {
                r.translate(-xOffset(side), 0);
                r.adjust(-30, -30, 30, 30);
                for (int y = std::max(0, r.top() / cell); y <= std::min(rows - 1, r.bottom() / cell); ++y) {
                    for (int x = std::max(0, r.left() / cell); x <= std::min(columns - 1, r.right() / cell); ++x)
                        blocked[size_t(y * columns + x)] = 1;
                }
            };
            for (const Part &part : std::as_const(m_board.parts)) {
                if (part.side == side)
                    block(part.bounds);
            }
            for (const auto &[shieldSide, shield] : std::as_const(m_shields)) {
                if (shieldSide == side)
                    block(shield.adjusted(-20, -20, 20, 20));
            }
            for (const QPolygon &hole : std::as_const(m_board.file.holes))
                block(hole.boundingRect());
            for (const QPolygon &polyline : m_board.file.tracks[side].polylines)
                block(polyline.boundingRect());
            const QPolygon shape = outline(side);
            BoardFile::CopperArea ground;
            ground.layerType = outerLayer(side);
            ground.valueA = GroundNet;
            BoardFile::Vias stitching;
            stitching.firstLayer = outerLayer(side);
            stitching.secondLayer = outerLayer(1 - side);
            // Runs of open cells along each row; a run that the row below repeats grows down instead of starting
            // a rectangle of its own.
            QMap<QPair<int, int>, QRect> growing;
            for (int y = 0; y <= rows; ++y) {
                QMap<QPair<int, int>, QRect> next;
                int start = -1;
                for (int x = 0; x <= columns && y < rows; ++x) {
                    const QRect r(xOffset(side) + x * cell, y * cell, cell, cell);
                    const bool open = x < columns && !blocked[size_t(y * columns + x)]
                        && shape.containsPoint(r.topLeft() + QPoint(-20, -20), Qt::OddEvenFill)
                        && shape.containsPoint(r.bottomRight() + QPoint(20, 20), Qt::OddEvenFill)
                        && shape.containsPoint(r.topRight() + QPoint(20, -20), Qt::OddEvenFill)
                        && shape.containsPoint(r.bottomLeft() + QPoint(-20, 20), Qt::OddEvenFill);
                    if (open && start < 0)
                        start = x;
                    if (open)
                        (x % 4 == 0 && y % 4 == 0 ? stitching.centres : m_looseCells).append(r.center());
                    if (!open && start >= 0) {
                        const QPair<int, int> run(start, x);
                        const QRect strip(xOffset(side) + start * cell, y * cell, (x - start) * cell, cell);
                        next.insert(run, growing.contains(run) ? growing.take(run).united(strip) : strip);
                        start = -1;
                    }
                }
                for (const QRect &finished : std::as_const(growing))
                    ground.polygons.append(QPolygon(finished));
                growing = next;
            }
            (side == 0 ? m_board.file.copperFront : m_board.file.copperBack).append(ground);
            m_stitchingGroup[side] = m_board.file.vias.size();
            m_board.file.vias.append(stitching);
        }
    }

    // Where the vias are counted: the ground balls fan out as far as the vias wanted allow, after the vias of the
    // routing, and the stitching of the pours makes up the rest.
    void balanceVias()
    {
        if (m_size.vias <= 0)
            return;
        QList<QPoint> stitching;
        qsizetype others = 0;
        for (qsizetype g = 0; g < m_board.file.vias.size(); ++g) {
            if (g == m_stitchingGroup[0] || g == m_stitchingGroup[1])
                stitching += m_board.file.vias[g].centres;
            else
                others += m_board.file.vias[g].centres.size();
        }
        const qsizetype budget = std::max<qsizetype>(0, m_size.vias - others);
        const qsizetype fanned = std::clamp<qsizetype>(budget - stitching.size(), 0, m_groundBalls.size());
        const qsizetype stitches = budget - fanned;
        if (stitches <= stitching.size())
            stitching = spread(stitching, stitches);
        else
            stitching += spread(m_looseCells, stitches - stitching.size());
        for (const int side : {0, 1})
            m_board.file.vias[m_stitchingGroup[side]].centres.clear();
        for (const QPoint &at : std::as_const(stitching)) {
            const int side = at.x() >= xOffset(1) ? 1 : 0;
            m_board.file.vias[m_stitchingGroup[side]].centres.append(at);
        }
        for (const auto &[ball, side] : spread(m_groundBalls, fanned)) {
            const QPoint via = ball + QPoint(BallPitch / 2, BallPitch / 2);
            m_board.file.tracks[side].polylines.append(QPolygon({ball, via})); // the outer layers come first
            m_board.file.vias[m_fanoutGroup[side]].centres.append(via);
        }
    }

    // Where the polylines are counted: tracks are cut in two where they bend or halfway, which draws the same.
    void balancePolylines()
    {
        if (m_size.polylines <= 0)
            return;
        const auto count = [this] {
            qsizetype n = 0;
            for (const BoardFile::TrackLayer &layer : std::as_const(m_board.file.tracks))
                n += layer.polylines.size();
            return n;
        };
        for (qsizetype wanted = m_size.polylines - count(); wanted > 0;) {
            QList<QPair<qsizetype, qsizetype>> cuttable;
            for (qsizetype l = 0; l < m_board.file.tracks.size(); ++l) {
                const QList<QPolygon> &polylines = m_board.file.tracks[l].polylines;
                for (qsizetype p = 0; p < polylines.size(); ++p) {
                    const QPolygon &polyline = polylines[p];
                    if (polyline.size() > 2
                        || (polyline.size() == 2 && (polyline[1] - polyline[0]).manhattanLength() > 2))
                        cuttable.append({l, p});
                }
            }
            if (cuttable.isEmpty())
                break;
            const qsizetype now = std::min(wanted, cuttable.size());
            for (const auto &[l, p] : spread(cuttable, now)) {
                QList<QPolygon> &polylines = m_board.file.tracks[l].polylines;
                QPolygon first = polylines[p];
                QPolygon second;
                if (first.size() > 2) {
                    const qsizetype middle = first.size() / 2;
                    second = first.mid(middle);
                    first.resize(middle + 1);
                } else {
                    const QPoint middle = (first[0] + first[1]) / 2;
                    second = QPolygon({middle, first[1]});
                    first[1] = middle;
                }
                polylines[p] = first;
                polylines.append(second);
            }
            wanted -= now;
        }
    }

    // That many of the entries, evenly apart.
    template<typename T> static QList<T> spread(const QList<T> &from, qsizetype count)
    {
        QList<T> picked;
        if (from.isEmpty())
            return picked;
        count = std::min(count, from.size());
        picked.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            picked.append(from[i * from.size() / count]);
        return picked;
    }

    const Size m_size;
    QRandomGenerator m_random;
    double m_scale;
    int m_width;
    int m_height;
    int m_partTarget;
    int m_signalCount = 0;
    int m_passiveNumber = 0;
    Board m_board;
    QList<QRect> m_taken;
    QList<int> m_chips;
    QList<QPair<int, QRect>> m_shields;
    QHash<QString, int> m_netIndexes;
    QHash<QString, int> m_pinIndexes;
    // Ordered by net, so that the board comes out the same in every run.
    QMap<int, QList<Access>> m_access;
    QList<QPair<qint32, QPolygon>> m_stubs;
    QList<QPoint> m_fanoutVias[2];
    QList<QPair<QPoint, int>> m_groundBalls; // centre and side, where the vias are counted
    QList<QPoint> m_looseCells; // open cells of the pours without stitching
    qsizetype m_fanoutGroup[2] = {0, 0};
    qsizetype m_stitchingGroup[2] = {0, 0};
    int m_padCount = 0;
};

} // namespace

Size benchmarkSize(int parts)
{
    return {parts, parts * 6, parts * 6 / 5, parts * 12, parts * 4};
}

Board generate(const Size &size, const QString &name)
{
    return Builder(size, name).build();
}

quint32 stableHash(const QString &text)
{
    quint32 hash = 2166136261u; // FNV-1a over the UTF-8 bytes
    for (const char byte : text.toUtf8()) {
        hash ^= uchar(byte);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace SampleBoard
