/*
 * Checks how marks and their undo and redo entries are turned into a flat variant map and back,
 * and how such a value is stored as bytes or in a file. Lists are written as a count plus numbered
 * keys, so the tests pin down the key names, the handling of numbers that run together, and the
 * limits put on damaged counts and values. Round trips compare whole records, while the damaged
 * input is written by hand.
 */
#include "duru/marks/MarkState.h"
#include "duru/Serializer.h"

#include "support/TestEnvironment.h"

#include <QDataStream>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Segment j runs from (j, j) to (j + 1, j + 2), so a stored point tells which segment it came
// from. The polyline and the origin are derived last, once the fields they build on are set.
DrawRecord *stroke(int style, int segments)
{
    auto *record = new DrawRecord;
    record->style = style;
    record->colorNew = QStringLiteral("#ff112233");
    record->sizeNew = 5;
    for (int j = 0; j < segments; ++j)
        record->lines2.append(QLine(j, j, j + 1, j + 2));
    record->lines = strokePolyline(record->lines2);
    refreshOrigin(record);
    return record;
}

// Owns the records and entries in its lists, including those that readMarks adds. A copy would
// delete them a second time.
struct Marks
{
    QList<DrawRecord *> records;
    QList<OperateRecord *> undo, redo;
    ~Marks()
    {
        qDeleteAll(records);
        qDeleteAll(undo);
        qDeleteAll(redo);
    }
};

} // namespace

TEST(MarkState, WritesTheKeysAsStoredFilesHaveThem)
{
    Marks marks;
    // The last stroke gets 13 segments so that a two-digit segment number appears in a key.
    for (int i = 0; i < 4; ++i)
        marks.records.append(stroke(MarkTool::FreeLine, i == 3 ? 13 : 1));
    auto *scale = new OperateRecord;
    scale->operateTyep = OperateType::Scale;
    scale->scaleStack = {QRect(10, 20, 30, 40)};
    auto *removed = new OperateRecord;
    removed->operateTyep = OperateType::Remove;
    removed->drawRecord = stroke(MarkTool::FreeLine, 2);
    marks.undo = {scale, removed};
    auto *color = new OperateRecord;
    color->operateTyep = OperateType::Color;
    color->colorStack = {QStringLiteral("#ff000000")};
    marks.redo = {color};

    QVariantMap map;
    writeMarks(&map, marks.records, marks.undo, marks.redo);
    EXPECT_EQ(map.value("recordSize"), 4);
    // Record 3 and segment 12 are joined without a separator. Undo entries put their marks under a
    // "u" prefix and redo entries use "r". The odd spellings belong to the stored format, and
    // correcting one would lose that value in existing files.
    EXPECT_EQ(map.value("line2StartPoint312"), QPoint(12, 12));
    EXPECT_EQ(map.value("lines2Size3"), 13);
    EXPECT_EQ(map.value("preScaledRectStartPoint00"), QPoint(10, 20));
    // QRect's bottom right corner lies inside the rectangle: 10 + 30 - 1 = 39 and 20 + 40 - 1 =
    // 59.
    EXPECT_EQ(map.value("preScaledRectEndtPoint00"), QPoint(39, 59));
    EXPECT_EQ(map.value("operateTyep1"), OperateType::Remove);
    EXPECT_EQ(map.value("uLine2EndPoint11"), QPoint(2, 3));
    EXPECT_EQ(map.value("rColorStackIscolor00"), QStringLiteral("#ff000000"));
    EXPECT_FALSE(map.contains("uIsFill0")) << "only a removal stores its mark";
    EXPECT_FALSE(map.contains("rIsFill0"));
}

TEST(MarkState, KeepsPairsApartWhoseJoinedNumbersCollide)
{
    Marks marks;
    // Segments 10 to 12 of record 1 and segments 0 to 2 of record 11 both join to 110, 111 and
    // 112. The later record must take a separated key, or it would overwrite the earlier points.
    for (int i = 0; i < 12; ++i)
        marks.records.append(stroke(MarkTool::FreeLine, i == 1 ? 13 : 3));
    QVariantMap map;
    writeMarks(&map, marks.records, marks.undo, marks.redo);
    EXPECT_TRUE(map.contains("line2StartPoint11_2")) << "shape 11 segment 2 after shape 1 segment 12";

    Marks read;
    readMarks(map, &read.records, &read.undo, &read.redo);
    ASSERT_EQ(read.records.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(*read.records.at(i), *marks.records.at(i)) << i;
}

TEST(MarkState, ReadsBackMarksAndEntriesInOrder)
{
    Marks marks;
    auto *text = new DrawRecord;
    text->style = MarkTool::Text;
    // The leading null character must survive too, so the text cannot be handled as a
    // null-terminated string.
    text->textText = QString(QChar(0)) + QStringLiteral("中文");
    text->textRect = QRect(5, 6, 70, 20);
    text->textBold = true;
    marks.records = {stroke(MarkTool::Eraser, 0), text};
    auto *move = new OperateRecord;
    move->operateTyep = OperateType::Move;
    move->targetIdx = 1;
    move->moveStack = {{3, -4}, {1, 1}};
    auto *pen = new OperateRecord;
    pen->operateTyep = OperateType::PenStyle;
    pen->lineStyleStack = {{1, 2}};
    auto *removed = new OperateRecord;
    removed->operateTyep = OperateType::Remove;
    removed->targetIdx = 2;
    removed->drawRecord = stroke(MarkTool::FreeLine, 3);
    marks.undo = {move, pen};
    marks.redo = {removed};

    QVariantMap map;
    writeMarks(&map, marks.records, marks.undo, marks.redo);
    Marks read;
    // Going through bytes also proves that the types in the map can be serialized, which handing
    // over the map directly would not.
    readMarks(variantFromBytes(variantToBytes(map)).toMap(), &read.records, &read.undo, &read.redo);
    ASSERT_EQ(read.records.size(), 2);
    EXPECT_EQ(*read.records.at(1), *text);
    ASSERT_EQ(read.undo.size(), 2);
    EXPECT_EQ(read.undo.at(0)->moveStack, move->moveStack);
    EXPECT_EQ(read.undo.at(0)->targetIdx, 1);
    EXPECT_EQ(read.undo.at(0)->drawRecord, nullptr);
    EXPECT_EQ(read.undo.at(1)->lineStyleStack, pen->lineStyleStack);
    ASSERT_EQ(read.redo.size(), 1);
    ASSERT_NE(read.redo.at(0)->drawRecord, nullptr);
    EXPECT_EQ(*read.redo.at(0)->drawRecord, *removed->drawRecord);
}

TEST(MarkState, CountsOfADamagedMapAreCutToItsSize)
{
    // The map has five keys, so counts above five are cut to five; 3 stays and -5 gives an empty
    // list. Without the cut, a few damaged bytes could ask for two billion records.
    QVariantMap map {{"recordSize", 2000000000}, {"undoStackSize", 3}, {"redoStackSize", -5}, {"lines2Size0", 1 << 30},
        {"moveStackSize0", 999999}};
    Marks read;
    readMarks(map, &read.records, &read.undo, &read.redo);
    EXPECT_EQ(read.records.size(), map.size());
    EXPECT_EQ(read.records.at(0)->lines2.size(), map.size());
    EXPECT_EQ(read.undo.size(), 3);
    EXPECT_EQ(read.undo.at(0)->moveStack.size(), map.size());
    EXPECT_TRUE(read.redo.isEmpty());
}

TEST(MarkState, NumbersOfADamagedMapAreCutToWhatAPictureCanHold)
{
    // The limit is 16777216 in both directions. Values beyond it are cut to it with their sign
    // kept, so -16777217 becomes -16777216, while 16777000 passes unchanged.
    const int far = 1 << 24;
    const QVariantMap map {{"recordSize", 1}, {"style0", MarkTool::Arrow}, {"sizeNew0", -2147483647},
        {"shapeStartPoint0", QPoint(-2147483647, 16777000)}, {"shapeEndPoint0", QPoint(2147483647, 5)},
        {"lines2Size0", 1}, {"line2StartPoint00", QPoint(-16777217, 0)}, {"undoStackSize", 1}, {"moveStackSize0", 1},
        {"offsetX00", 2147483647}, {"offsetY00", 7}};
    Marks read;
    readMarks(map, &read.records, &read.undo, &read.redo);
    ASSERT_EQ(read.records.size(), 1);
    const DrawRecord &record = *read.records.at(0);
    EXPECT_EQ(record.style, MarkTool::Arrow);
    EXPECT_EQ(record.sizeNew, -far);
    EXPECT_EQ(record.shapeStartPoint, QPoint(-far, 16777000));
    EXPECT_EQ(record.shapeEndPoint, QPoint(far, 5));
    EXPECT_EQ(record.lines2.value(0).p1(), QPoint(-far, 0));
    ASSERT_EQ(read.undo.size(), 1);
    EXPECT_EQ(read.undo.at(0)->moveStack.value(0), QPoint(far, 7));
}

TEST(MarkState, AStyleThatNamesNoToolReadsAsNoTool)
{
    // -16777216 is what the number limit makes of a huge negative value, so it must be refused as
    // a style just like -1 and 8.
    const struct
    {
        int stored;
        int read;
    } cases[] = {{MarkTool::Arrow, MarkTool::Arrow}, {MarkTool::NoTool, MarkTool::NoTool},
        {-16777216, MarkTool::NoTool}, {-1, MarkTool::NoTool}, {8, MarkTool::NoTool}};
    for (const auto &c : cases) {
        Marks read;
        readMarks({{"recordSize", 1}, {"style0", c.stored}}, &read.records, &read.undo, &read.redo);
        ASSERT_EQ(read.records.size(), 1);
        EXPECT_EQ(read.records.at(0)->style, c.read) << c.stored;
    }
}

TEST(VariantFile, HoldsOneValueAtTheVersionOfQt60)
{
    const QString path = TestEnvironment::applicationFolder() + "/value";
    const QVariantMap map {{"a", 1}, {"b", QPoint(2, 3)}, {"c", QPolygon({{1, 2}})}};
    ASSERT_TRUE(writeVariantFile(path, map));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reading with a plain stream, not the project's own reader, proves that the file holds one
    // variant and nothing before or after it. The fixed version keeps the format the same when the
    // program is built with a newer Qt.
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    QVariant value;
    in >> value;
    EXPECT_EQ(value, QVariant(map));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(readVariantFile(path), QVariant(map));
}

TEST(VariantFile, DamagedFilesReadAsNothing)
{
    QByteArray good = variantToBytes(QVariantMap {{"lines0", QVariant::fromValue(QPolygon({{1, 2}, {3, 4}}))}});
    QByteArray hugePolygon = good;
    // The polygon's point count follows its type, null flag, the key and the map's own count.
    const qsizetype count = hugePolygon.indexOf(QByteArray::fromHex("00000002"), 20);
    ASSERT_GT(count, 0);
    // The count now claims 2147483647 points while the bytes of two follow, so a reader that
    // trusted it would reserve memory for all of them.
    hugePolygon.replace(count, 4, QByteArray::fromHex("7fffffff"));
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"cut short", good.left(good.size() - 3)},
        {"a count beyond the bytes", hugePolygon},
        {"an unknown type", QByteArray::fromHex("0000ffff00")},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(variantFromBytes(c.bytes).isValid()) << c.what;
    // The untouched bytes must still read, which shows that the failures above come from the
    // damage.
    EXPECT_TRUE(variantFromBytes(good).isValid());
}
