#include "sample/set/BoardGenerator.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace SampleBoard {

namespace {

using BoardFile::GroundNet;
using BoardFile::UnconnectedNet;

// Board units are hundredths of a millimetre: each side of a phone board 34 by 88 mm at the default size.
constexpr int BaseWidth = 3400;
constexpr int BaseHeight = 8800;
constexpr int SideGap = 800;
constexpr int BallPitch = 40;
constexpr int BallSize = 24;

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
    {"U7000", 7, "Wi-Fi 蓝牙 / Wi-Fi Bluetooth"}};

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
        : m_random(qHash(name, 20240506))
        , m_scale(std::sqrt(std::max(1.0, size.parts / 320.0)))
        , m_width(int(BaseWidth * m_scale))
        , m_height(int(BaseHeight * m_scale))
        , m_partTarget(std::max(40, size.parts))
    {
        m_board.file.version = 3;
        m_board.file.name = name;
        m_board.file.methodAB = QStringLiteral("AB");
        m_board.file.rect = QRect(0, 0, 2 * m_width + SideGap, m_height);
        m_board.file.thresholdsA = {20, 40, 80, 160};
        m_board.file.thresholdsB = {24, 48, 96};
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
        passives();
        route();
        copper();
        return std::move(m_board);
    }

private:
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
        return shape.containsPoint(rect.topLeft(), Qt::OddEvenFill)
            && shape.containsPoint(rect.bottomRight(), Qt::OddEvenFill)
            && shape.containsPoint(rect.topRight(), Qt::OddEvenFill)
            && shape.containsPoint(rect.bottomLeft(), Qt::OddEvenFill);
    }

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
        pad.value1 = rect.width();
        pad.value2 = rect.height();
        pad.value3 = std::min(rect.width(), rect.height());
        if (net == QLatin1String("GND")) {
            pad.net = GroundNet;
            (round ? m_board.file.groundRoundPads : m_board.file.groundRectPads).append(pad);
        } else if (net == QLatin1String("NC")) {
            pad.net = UnconnectedNet;
            (round ? m_board.file.unconnectedRoundPads : m_board.file.unconnectedRectPads).append(pad);
        } else {
            pad.net = netIndex(net);
            (round ? m_board.file.roundPads : m_board.file.rectPads).append(pad);
            m_netPads[pad.net].append(rect.center());
            m_netSides[pad.net].append(m_board.parts[part].side);
        }
        m_board.parts[part].pins.append(pin);
        m_board.parts[part].nets.append(net);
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
        if (!inside(side, part.bounds) || !free(part.bounds))
            return;
        const int index = addPart(part);
        for (int row = 0; row < grid; ++row) {
            for (int column = 0; column < grid; ++column) {
                const QPoint centre = at + QPoint(50 + column * BallPitch, 50 + row * BallPitch);
                addPad(index, QRect(centre - QPoint(BallSize / 2, BallSize / 2), QSize(BallSize, BallSize)),
                    ballName(row, column), ballNet(row, column, grid), true);
            }
        }
        m_board.file.pin1Marks.append(QLine(at + QPoint(-20, -20), at + QPoint(30, -20)));
        // A shield can over the chip.
        m_board.file.shields.append(QPolygon(part.bounds.adjusted(-120, -120, 120, 120)));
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
            for (int attempt = 0; attempt < 40; ++attempt) {
                const int side = (placed + attempt) % 2;
                const QPoint at(
                    int(m_random.bounded(std::max(1, m_width - grid * BallPitch - 200))) + 100 + xOffset(side),
                    int(m_random.bounded(std::max(1, m_height - grid * BallPitch - 1600))) + 1300);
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
        if (!inside(side, part.bounds) || !free(part.bounds))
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
            for (int attempt = 0; attempt < 60; ++attempt) {
                const QPoint at(int(m_random.bounded(std::max(1, m_width - 1800))) + 200 + xOffset(side),
                    int(m_random.bounded(std::max(1, m_height - 1600))) + 1300);
                const qsizetype before = m_board.parts.size();
                connector(
                    QString::fromLatin1(spec.name), QString::fromUtf8(spec.function), side, at, spec.pins, vertical);
                if (m_board.parts.size() > before)
                    break;
            }
            ++i;
        }
    }

    void passive(const QString &name, int side, QPoint at, bool vertical, const QString &net1, const QString &net2)
    {
        const QSize padSize = vertical ? QSize(30, 24) : QSize(24, 30);
        const QSize extent = vertical ? QSize(44, 90) : QSize(90, 44);
        Part part;
        part.name = name;
        part.side = side;
        part.function = name.startsWith(u'C') ? QStringLiteral("去耦电容 / Decoupling")
            : name.startsWith(u'L')           ? QStringLiteral("电感 / Inductor")
                                              : QStringLiteral("电阻 / Resistor");
        part.bounds = QRect(at, extent);
        if (!free(part.bounds))
            return;
        const int index = addPart(part);
        const QPoint second = vertical ? QPoint(7, 58) : QPoint(58, 7);
        addPad(index, QRect(at + QPoint(7, 7), padSize), QStringLiteral("1"), net1, false);
        addPad(index, QRect(at + second, padSize), QStringLiteral("2"), net2, false);
    }

    void passives()
    {
        // Rows of passives spread over the space left around the chips, on both sides.
        QList<QPair<int, QPoint>> places;
        for (int y = 200; y < m_height - 200; y += 130) {
            for (int side = 0; side < 2; ++side) {
                for (int x = 150; x < m_width - 200; x += 120) {
                    const QPoint at(x + xOffset(side), y);
                    if (inside(side, QRect(at, QSize(90, 90))) && free(QRect(at, QSize(90, 90))))
                        places.append({side, at});
                }
            }
        }
        // Most passives sit close to the chips they decouple: the places nearest a chip come first.
        const auto distance = [this](const QPair<int, QPoint> &place) {
            int best = std::numeric_limits<int>::max() / 2;
            for (const Part &part : std::as_const(m_board.parts)) {
                if (part.kind == PartKind::BallGrid && part.side == place.first)
                    best = std::min(best, (part.bounds.center() - place.second).manhattanLength());
            }
            return best + int(m_random.bounded(900));
        };
        QList<QPair<int, QPair<int, QPoint>>> ranked;
        for (const auto &place : std::as_const(places))
            ranked.append({distance(place), place});
        std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        places.clear();
        for (const auto &entry : std::as_const(ranked))
            places.append(entry.second);
        const double stride = 1.0;
        const char prefixes[] = {'C', 'R', 'L'};
        int number = 0;
        for (double at = 0; at < places.size() && int(m_board.parts.size()) < m_partTarget; at += stride) {
            const auto &[side, corner] = places[qsizetype(at)];
            const char prefix = prefixes[number % 7 == 6 ? 2 : number % 3 == 2 ? 1 : 0];
            const QString name = QStringLiteral("%1%2").arg(QLatin1Char(prefix)).arg(1000 + number);
            const QString rail = m_board.rails[number % m_board.rails.size()];
            const QString other = prefix == 'C' ? QStringLiteral("GND")
                : prefix == 'L'                 ? rail + QStringLiteral("_SW")
                : m_board.signalNames.isEmpty() || number % 2 == 0
                ? nextSignal()
                : m_board.signalNames[number % m_board.signalNames.size()];
            passive(name, side, corner, (number / 5) % 2 == 1, rail, other);
            ++number;
        }
    }

    // Each pad of a net is joined to the previous one: an L-shaped run on one layer down to a via, and on to the
    // pad on a second layer.
    void route()
    {
        const qint32 layers[] = {BoardFile::SideALayer, BoardFile::SideBLayer, 40, 41, 42, 43, 44, 45, 46, 47};
        QHash<qint32, BoardFile::TrackLayer *> byLayer;
        for (const qint32 layer : layers) {
            BoardFile::TrackLayer track;
            track.layer = layer;
            track.width = layer < 40 ? 12 : 8;
            m_board.file.tracks.append(track);
        }
        for (qsizetype i = 0; i < m_board.file.tracks.size(); ++i)
            byLayer.insert(m_board.file.tracks[i].layer, &m_board.file.tracks[i]);
        BoardFile::Vias throughVias;
        throughVias.firstLayer = BoardFile::SideALayer;
        throughVias.secondLayer = BoardFile::SideBLayer;
        QHash<qint32, BoardFile::Vias> buried;
        for (auto it = m_netPads.cbegin(); it != m_netPads.cend(); ++it) {
            const QList<QPoint> &pads = it.value();
            const QList<int> &sides = m_netSides[it.key()];
            const qint32 inner = layers[2 + it.key() % 8];
            for (qsizetype p = 1; p < pads.size(); ++p) {
                if (sides[p] != sides[p - 1])
                    continue; // the two sides are drawn apart; their nets meet through the flex and test points
                // Out of the first pad on the outer layer, down to an inner layer, and up again next to the second.
                const QPoint a = pads[p - 1];
                const QPoint b = pads[p];
                const QPoint down = a + QPoint(a.x() < b.x() ? 30 : -30, 30);
                const QPoint up = b + QPoint(a.x() < b.x() ? -30 : 30, -30);
                const QPoint bend(up.x(), down.y());
                const qint32 outer = sides[p] == 0 ? BoardFile::SideALayer : BoardFile::SideBLayer;
                byLayer[outer]->polylines.append(QPolygon({a, down}));
                byLayer[inner]->polylines.append(QPolygon({down, bend}));
                byLayer[inner]->polylines.append(QPolygon({bend, up}));
                byLayer[outer]->polylines.append(QPolygon({up, b}));
                BoardFile::Vias &vias = buried[inner];
                vias.firstLayer = outer;
                vias.secondLayer = inner;
                vias.centres << down << up;
                if (p % 3 == 0)
                    throughVias.centres.append(b + QPoint(0, 20));
            }
        }
        for (auto it = buried.cbegin(); it != buried.cend(); ++it)
            m_board.file.vias.append(it.value());
        m_board.file.vias.append(throughVias);
        // Breakout stubs of the balls, and the single-pin marks of the test points.
        for (const QList<BoardFile::Pad> *balls : {&m_board.file.groundRoundPads, &m_board.file.roundPads,
                 &m_board.file.groundRectPads, &m_board.file.rectPads}) {
            for (const BoardFile::Pad &pad : *balls) {
                const QPoint c = pad.rect.center();
                const bool sideA = m_board.parts[pad.part].side == 0;
                byLayer[sideA ? BoardFile::SideALayer : BoardFile::SideBLayer]->polylines.append(
                    QPolygon({c, c + QPoint(14, 14)}));
            }
        }
        for (qsizetype i = 0; i < m_board.file.rectPads.size(); i += 97) {
            const QPoint c = m_board.file.rectPads[i].rect.center();
            m_board.file.singlePinMarks.append(QLine(c, c + QPoint(40, -40)));
        }
    }

    void copper()
    {
        for (int side = 0; side < 2; ++side) {
            BoardFile::CopperArea ground;
            ground.layerType = side == 0 ? BoardFile::SideALayer : BoardFile::SideBLayer;
            ground.valueA = GroundNet;
            const int x = xOffset(side);
            ground.polygons.append(QPolygon(QRect(x + 120, m_height - 1600, m_width - 240, 1400)));
            ground.polygons.append(QPolygon(QRect(x + 2000, 150, m_width - 2200, 600)));
            (side == 0 ? m_board.file.copperFront : m_board.file.copperBack).append(ground);
        }
        // Ground stitching through the pours, as phone boards have along their edges.
        BoardFile::Vias stitching;
        for (const QList<BoardFile::CopperArea> *areas : {&m_board.file.copperFront, &m_board.file.copperBack}) {
            for (const QPolygon &pour : areas->first().polygons) {
                const QRect box = pour.boundingRect();
                for (int y = box.top() + 60; y < box.bottom(); y += 140) {
                    for (int x = box.left() + 60; x < box.right(); x += 140)
                        stitching.centres.append(QPoint(x, y));
                }
            }
        }
        m_board.file.vias.append(stitching);
    }

    QRandomGenerator m_random;
    double m_scale;
    int m_width;
    int m_height;
    int m_partTarget;
    int m_signalCount = 0;
    Board m_board;
    QList<QRect> m_taken;
    QHash<QString, int> m_netIndexes;
    QHash<QString, int> m_pinIndexes;
    QHash<int, QList<QPoint>> m_netPads;
    QHash<int, QList<int>> m_netSides;
};

} // namespace

Board generate(const Size &size, const QString &name)
{
    return Builder(size, name).build();
}

} // namespace SampleBoard
