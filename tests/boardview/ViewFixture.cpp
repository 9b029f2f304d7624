/*
 * Builds the board the view tests run on; their pad indexes, names and coordinates depend on the
 * order of the records here.
 */
#include "ViewFixture.h"

BoardFileData sampleBoard()
{
    BoardFileData b;
    b.version = 3;
    b.boardRect = QRect(0, 0, 10000, 8000);
    b.outlines = {QPolygon({{0, 0}, {10000, 0}, {10000, 8000}, {0, 8000}})};
    b.thresholdsA = {400, 300, 200, 100, 50};
    b.thresholdsB = {400, 300, 200, 100, 50};
    b.parts[1] = {BoardPart {QPolygon({{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}}), {}, 0, 20, "U1"},
        BoardPart {QPolygon({{5000, 5000}, {5200, 5000}, {5200, 5200}, {5000, 5200}}), {}, 0, 20, "R7"},
        BoardPart {QPolygon({{7000, 1000}, {9000, 1000}, {9000, 1400}, {7000, 1400}}), {}, 0, 20, "J1"}};
    b.netNames = {"GND", "VBAT", "SDA", "SCL"};
    for (int pin = 1; pin <= 24; ++pin)
        b.pinNames.append(QString::number(pin));
    // part, pin and net are zero-based indexes: part 0, pin 2, net 2 is U1.3 on SDA.
    const auto pad = [](qint32 x, qint32 y, qint32 part, qint32 pin, qint32 net, qint32 size = 100) {
        return PadRecord {x, y, size, size, pin, part, net, 300, 300, 300};
    };
    b.rectPads
        = {pad(1100, 1100, 0, 0, 1), pad(1400, 1100, 0, 1, 1), pad(1700, 1100, 0, 2, 2), pad(5050, 5050, 1, 0, 0)};
    // Steps of 80 with pads of 60 leave gaps of 20; the last x is 7000 + 23 * 80 = 8840, within
    // J1.
    for (int pin = 0; pin < 24; ++pin)
        b.rectPads.append(pad(7000 + pin * 80, 1100, 2, pin, 3, 60));
    return b;
}
