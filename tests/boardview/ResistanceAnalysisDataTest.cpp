/*
 * Checks how ResistanceAnalysisData turns a part's pads into entries, one per pin name, and how
 * values move between entries and pads. Each test builds a one-part board, fills the data from its
 * pad items with setData, then reads the entries, sorts them or writes values back. The entries
 * point at the board's pad items, so the board has to outlive the checks.
 */
#include "BuiltBoard.h"

#include "boardview/items/BoardItems.h"
#include "boardview/scene/ResistanceAnalysisData.h"

#include <gtest/gtest.h>

namespace {

// One part with pads named by pinNames, laid out at positions.
struct PartPads
{
    // Pad i takes pin name i, so positions needs at least as many elements as pins. Odd pads get
    // net 1, "VCC", and even pads net -1, which the first test expects to read as "GND".
    PartPads(const QStringList &pins, const QList<QPoint> &positions)
    {
        BoardFileData b;
        b.version = 3;
        b.boardRect = QRect(0, 0, 1000, 1000);
        b.netNames = {"GND", "VCC"};
        b.pinNames = pins;
        for (int i = 0; i < pins.size(); ++i)
            b.rectPads.append(PadRecord {positions[i].x(), positions[i].y(), 10, 10, i, 0, i % 2 ? 1 : -1, 0, 0, 0});
        board = std::make_unique<BuiltBoard>(b);
    }
    std::unique_ptr<BuiltBoard> board;
};

QStringList pinsOf(const ResistanceAnalysisData &data)
{
    QStringList pins;
    for (const ResistanceAnalysisEntry &entry : data.entries)
        pins.append(entry.pinName);
    return pins;
}

} // namespace

TEST(ResistanceAnalysisData, PinsSortByNameWithShortNamesPadded)
{
    // Plain text order would put "10" before "2". Pin "1" is pad 3, an odd index, hence "VCC"
    // below.
    PartPads part({"10", "A1", "2", "1", "2"}, {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}});
    ResistanceAnalysisData data;
    data.setData(part.board->index, "U1", part.board->drawing.padItems);
    EXPECT_EQ(pinsOf(data), QStringList({"1", "2", "10", "A1"})) << "a repeated pin name gives one entry";
    EXPECT_EQ(data.entries[0].netName, "VCC");
    EXPECT_EQ(data.entries[1].netName, "GND");
}

TEST(ResistanceAnalysisData, ValuesComeFromMeasurementsThenReferences)
{
    PartPads part({"1", "2", "3"}, {{0, 0}, {20, 0}, {40, 0}});
    DrawingInfo &d = part.board->drawing;
    // Measurement and reference are in place before setData, since the entries are checked
    // straight after it.
    TextPadItem::from(d.padItems[0])->measuredText = "12.5";
    PinReferenceRecord reference;
    reference.label = "300";
    reference.pad = d.padItems[1];
    d.referenceList1 = {reference};
    ResistanceAnalysisData data;
    data.setData(part.board->index, "U1", d.padItems);
    EXPECT_EQ(data.entries[0].value, "12.5");
    EXPECT_EQ(data.entries[1].value, "300");
    EXPECT_TRUE(data.entries[2].value.isEmpty());
}

TEST(ResistanceAnalysisData, RowsAndColumnsOfStaggeredPads)
{
    // Two staggered rows, for which the row and column orders are not transitive.
    QStringList pins;
    QList<QPoint> positions;
    for (int i = 0; i < 40; ++i) {
        pins.append(QString::number(i + 1));
        // Odd pads sit 5 lower while rows are 8 apart: pad 1 is at y 5 and pad 8 at y 8, closer to
        // each other than pad 1 is to pad 0.
        positions.append(QPoint((i % 8) * 12, (i / 8) * 8 + (i % 2) * 5));
    }
    PartPads part(pins, positions);
    ResistanceAnalysisData data;
    data.setData(part.board->index, "U1", part.board->drawing.padItems);
    QStringList sorted, values, nets;
    for (const int order : {ResistanceAnalysisData::ByRows, ResistanceAnalysisData::ByColumns}) {
        // The same lists serve both passes, so a size of 40 also shows that sortPins replaces
        // their old contents.
        data.sortPins(order, sorted, values, nets);
        EXPECT_EQ(sorted.size(), 40);
        EXPECT_EQ(values.size(), 40);
    }
    // Pins "2" and "1" form the top row and "4" and "3" the bottom one, so by columns "2" is
    // followed by "4" below it.
    PartPads grid({"1", "2", "3", "4"}, {{20, 0}, {0, 0}, {20, 20}, {0, 20}});
    ResistanceAnalysisData simple;
    simple.setData(grid.board->index, "U1", grid.board->drawing.padItems);
    simple.sortPins(ResistanceAnalysisData::ByRows, sorted, values, nets);
    EXPECT_EQ(sorted, QStringList({"2", "1", "4", "3"}));
    simple.sortPins(ResistanceAnalysisData::ByColumns, sorted, values, nets);
    EXPECT_EQ(sorted, QStringList({"2", "4", "1", "3"}));
}

TEST(ResistanceAnalysisData, MeasuredResistancesReachThePadsOnlyOnceTheServerHasThem)
{
    PartPads part({"1", "2", "3"}, {{0, 0}, {20, 0}, {40, 0}});
    ResistanceAnalysisData data;
    data.setData(part.board->index, "U1", part.board->drawing.padItems);
    QString error;
    // The services of the tests are closed: the save fails and no pad shows the values.
    EXPECT_FALSE(data.savePinR(error, {"1", "2", "3"}, {"10.5", "", "7"}));
    for (const ResistanceAnalysisEntry &entry : data.entries)
        EXPECT_TRUE(TextPadItem::from(entry.item)->measuredText.isEmpty()) << entry.pinName.toStdString();
    // Values match entries by position, not by pin name.
    data.showMeasuredValues({"10.5", "", "7"});
    EXPECT_EQ(TextPadItem::from(data.entries[0].item)->measuredText, "10.5");
    EXPECT_TRUE(TextPadItem::from(data.entries[1].item)->measuredText.isEmpty()) << "an empty value writes nothing";
    EXPECT_EQ(TextPadItem::from(data.entries[2].item)->measuredText, "7");
    data.savePinV(error, {"1"}, {"3.3"});
    EXPECT_EQ(TextPadItem::from(data.entries[0].item)->measuredText, "10.5") << "voltages change no pad";
}
