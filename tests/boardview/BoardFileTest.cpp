/*
 * Checks the board file parser against bytes built in memory, files on disk and generated sample
 * boards. Most tests take a small board from sampleBoard or emptyBoard, change one thing, turn it
 * into bytes and compare the parsed data or the error. One file is spelled out number by number,
 * so the layout is also checked without writeBoardFile. The last tests use the sample generator,
 * for all three versions, for the room that labels have on pads, and for the counts of a large
 * board.
 */
#include "BoardBytes.h"
#include "BoardTestSetup.h"

#include "boardview/format/BoardFile.h"
#include "boardview/items/BoardLook.h"
#include "boardview/view/InteractiveView.h"
#include "datafiles/Inflation.h"
#include "sample/set/BoardGenerator.h"

#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The smallest well-formed file of each version: every section empty.
QByteArray emptyBoard(int version, const QByteArray &header = boardHeader(0, false, 0, {}))
{
    BoardBytes out;
    out.u32(BoardFormat::FormatWords[version - 1]).i32(0).text("B").text(header).ints({0, 0, 100, 50});
    // There are 34 sections at most. Three of them hang on header flags and are left out here;
    // version 1 lacks three more and version 2 one. That gives 28, 30 and 31 zero counts for
    // versions 1, 2 and 3. A header that sets flags needs its extra sections added by the caller.
    const int sections = 34 - (version == 1 ? 3 : version == 2 ? 1 : 0) - 3;
    for (int i = 0; i < sections; ++i)
        out.i32(0);
    return out.u32(BoardFormat::TrailerWord).bytes();
}

BoardFileError parse(const QByteArray &bytes, BoardFileData *board = nullptr)
{
    BoardFileData scratch;
    // The scratch board serves callers that look only at the error.
    return BoardFormat::parse(bytes, board ? *board : scratch);
}

// Fills the sections of later versions whatever the version is, so a round trip can show that an
// older file leaves them out. The empty polygon, the part without segments and the empty polyline
// are there because they must keep their place in their lists.
BoardFileData sampleBoard(int version)
{
    BoardFileData b;
    b.version = version;
    b.boardRect = QRect(-10, -20, 300, 200);
    b.outlines = {QPolygon({{0, 0}, {100, 0}, {100, 50}}), QPolygon(), QPolygon({{1, 1}})};
    b.thresholdsA = {500, 400, 300};
    b.parts[0]
        = {BoardPart {{}, {QLine(0, 0, 10, 0), QLine(10, 0, 10, 10)}, 90, 12, "U1"}, BoardPart {{}, {}, 0, 8, "EMPTY"}};
    b.parts[3] = {BoardPart {QPolygon({{5, 5}, {9, 9}}), {}, -90, 10, "C7"}};
    b.netNames = {"GND", "VBAT"};
    b.pinNames = {"1", "2"};
    b.rectPads = {PadRecord {1, 2, 3, 4, 0, 0, 1, 5, 6, 7}};
    b.holePads = {HolePad {PadRecord {10, 10, 4, 4, 1, 0, 0, 1, 1, 1}, 2}};
    b.roundPads = {PadRecord {20, 20, 5, 5, 0, 1, -1, 1, 1, 1}};
    b.ovalPads1 = {OvalPad {PadRecord {30, 30, 8, 4, 0, 0, 1, 1, 1, 1}, 3, 1}};
    b.ovalPads3 = {OvalPad {PadRecord {31, 31, 8, 4, 0, 0, 1, 1, 1, 1}, 4, 2}};
    AngledOvalRecord angled;
    // Each value equals its index, so the four corners, which start at index 32, are (32, 33),
    // (34, 35), (36, 37) and (38, 39).
    for (int i = 0; i < 40; ++i)
        angled.values[i] = i;
    b.angledOvals = {angled};
    b.angledPads = {AngledPad {QPolygon({{0, 0}, {4, 2}, {2, 6}, {-2, 4}}), 1, 0, 1, 2, 3, 4}};
    b.tracks = {TrackLayer {12, 6, 1, {QPolygon({{0, 0}, {50, 0}}), QPolygon()}}};
    b.frontCopper = {CopperAreas {41, 2, 3, {QPolygon({{0, 0}, {9, 0}, {9, 9}})}}};
    b.vias = {ViaGroup {40, 42, {{7, 7}, {8, 8}}}};
    b.pinOneMarks = {QLine(1, 2, 3, 4)};
    return b;
}

} // namespace

TEST(BoardFile, ReadsAHandMadeVersionOneFile)
{
    BoardBytes out;
    // The format word is a literal here, which ties version 1 to this number and not just to the
    // table's first entry.
    out.u32(0x0C6445AF).i32(7).text("board").text(R"({"methodAB":"AB","tracksS":1})");
    out.ints({100, 200, 3000, -4000});
    out.ints({2, 1, 5, 6, 0}); // outlines: one of one point, one without points
    out.i32(0); // holes
    // The first threshold list has the count 2 and the values 900 and 100; the lone zero is the
    // empty second list.
    out.ints({2, 900, 100}).i32(0); // thresholds
    // In order: one part, one segment, its ends (0, 0) and (4, 4), rotation 90 and font size 20.
    // The name is stored with seven bytes but ends at the zero byte, so it reads as "R1".
    out.ints({1, 1, 0, 0, 4, 4, 90, 20}).text(QByteArray("R1\0junk", 7)); // a part of one segment
    // Two parts are announced. The first stops at its point count of 0, with no rotation, font
    // size or name behind it, and is not kept. The second has the point (9, 9), rotation 0 and
    // font size 30. That is why parts[1] is expected to hold one part.
    out.ints({2, 0, 1, 9, 9, 0, 30}).text("C2"); // no points, then one point
    // The remaining four part sections, parts[2] to parts[5].
    out.ints({0, 0, 0, 0});
    // One net name, no shields, one pin name.
    out.i32(1).text("VCC").i32(0).i32(1).text("A1");
    out.i32(1).ints({1, 2, 3, 4, 0, 1, 0, 5, 6, 7}); // one rectangular pad
    // The numbers are those of the full layout. Version 1 has no section 15, the hole pads, so the
    // rectangular pads in section 14 are followed directly by 16. Sections 25 and 26 are missing
    // in the same way before the tracks.
    for (int i = 0; i < 9; ++i) // sections 16 to 24
        out.i32(0);
    out.i32(0).i32(0).i32(0).i32(0); // tracks, copper, vias
    out.i32(1).ints({1, 1, 2, 2}); // pin-1 mark
    out.i32(1).ints({3, 3, 4, 4}); // section 32, since "tracksS" is 1
    out.u32(BoardFormat::TrailerWord);

    BoardFileData board;
    ASSERT_EQ(parse(out.bytes(), &board), BoardFileError::None);
    EXPECT_EQ(board.version, 1);
    EXPECT_EQ(board.methodAB, "AB");
    // The rectangle is stored as position and size, and a negative height comes back as it was,
    // not normalised.
    EXPECT_EQ(board.boardRect, QRect(100, 200, 3000, -4000));
    ASSERT_EQ(board.outlines.size(), 2);
    EXPECT_EQ(board.outlines[0], QPolygon({{5, 6}}));
    EXPECT_TRUE(board.outlines[1].isEmpty());
    EXPECT_EQ(board.thresholdsA, QList<qint32>({900, 100}));
    ASSERT_EQ(board.parts[0].size(), 1);
    EXPECT_EQ(board.parts[0][0].name, "R1");
    // A segment part gives its outline as the ends of its segments.
    EXPECT_EQ(board.parts[0][0].outline, QPolygon({{0, 0}, {4, 4}}));
    EXPECT_EQ(board.parts[0][0].rotation, 90);
    ASSERT_EQ(board.parts[1].size(), 1);
    EXPECT_EQ(board.parts[1][0].name, "C2");
    EXPECT_EQ(board.netNames, QStringList {"VCC"});
    EXPECT_EQ(board.pinNames, QStringList {"A1"});
    ASSERT_EQ(board.rectPads.size(), 1);
    EXPECT_EQ(board.rectPads[0].netIndex, 0);
    EXPECT_EQ(board.rectPads[0].netSize, 7);
    EXPECT_EQ(board.pinOneMarks, QList<QLine> {QLine(1, 1, 2, 2)});
    EXPECT_EQ(board.singlePinMarks, QList<QLine> {QLine(3, 3, 4, 4)});
}

TEST(BoardFile, WhatItReadsIsWhatWasWritten)
{
    // The same content goes through each version, so only the last three checks depend on it.
    for (int version : {1, 2, 3}) {
        BoardFileData written = sampleBoard(version);
        written.tracksS = 1;
        written.tracksS3 = true;
        written.singlePinMarks = {QLine(0, 0, 1, 1)};
        written.singlePinMarks2 = {QLine(2, 2, 3, 3)};
        written.extraTracks = {QPolygon({{1, 1}, {2, 2}, {3, 1}})};
        BoardFileData read;
        ASSERT_EQ(parse(writeBoardFile(written), &read), BoardFileError::None) << version;
        EXPECT_EQ(read.outlines, written.outlines);
        EXPECT_EQ(read.parts[0].size(), 2) << "a segment part without segments still counts";
        // Two segments give four points. The corner they share, (10, 0), appears twice because the
        // ends are strung together without merging.
        EXPECT_EQ(read.parts[0][0].outline, QPolygon({{0, 0}, {10, 0}, {10, 0}, {10, 10}}));
        EXPECT_EQ(read.parts[3][0].name, "C7");
        EXPECT_EQ(read.rectPads[0].valueSize, 6);
        // The sample wrote the net index -1, the number that stands for ground instead of a place
        // in the net names.
        EXPECT_EQ(read.roundPads[0].netIndex, GroundNet);
        EXPECT_EQ(read.ovalPads1[0].ring, 1);
        EXPECT_EQ(read.angledPads[0].corners, written.angledPads[0].corners);
        // The second polyline has no points and is still counted.
        EXPECT_EQ(read.tracks[0].polylines.size(), 2);
        EXPECT_EQ(read.frontCopper[0].polygons[0].size(), 3);
        EXPECT_EQ(read.vias[0].centres.size(), 2);
        EXPECT_EQ(read.extraTracks, written.extraTracks);
        EXPECT_EQ(read.singlePinMarks2, written.singlePinMarks2);
        // Sections that only later versions hold.
        EXPECT_EQ(read.holePads.size(), version >= 2 ? 1 : 0) << version;
        EXPECT_EQ(read.ovalPads3.size(), version >= 2 ? 1 : 0) << version;
        EXPECT_EQ(read.angledOvals.size(), version >= 3 ? 1 : 0) << version;
    }
}

TEST(BoardFile, HeaderFlagsDecideTheOptionalSections)
{
    // Each row gives a header, the flags it must yield and the number of sections those flags add:
    // one for a positive "tracksS", two for "tracksS3", three for both. "tracksS3" counts when it
    // holds a boolean, even false, but not when it holds a string. A header that is not JSON reads
    // as one without flags and is no error.
    struct Case
    {
        const char *header;
        bool tracksS3;
        qint32 tracksS;
        int extraSections; // empty sections after the pin-1 marks
    } cases[] = {
        {R"({})", false, 0, 0},
        {R"({"tracksS":0})", false, 0, 0},
        {R"({"tracksS":2})", false, 2, 1},
        {R"({"tracksS3":false})", true, 0, 2},
        {R"({"tracksS3":true,"tracksS":1})", true, 1, 3},
        {R"({"tracksS3":"yes"})", false, 0, 0},
        {R"(not json)", false, 0, 0},
    };
    for (const Case &c : cases) {
        QByteArray bytes = emptyBoard(1, c.header);
        // The trailer has to be the last four bytes, so it comes off before the extra sections are
        // added and goes back on after them.
        bytes.chop(4);
        for (int i = 0; i < c.extraSections; ++i)
            bytes.append(QByteArray(4, '\0'));
        bytes.append(BoardBytes().u32(BoardFormat::TrailerWord).bytes());
        BoardFileData board;
        EXPECT_EQ(parse(bytes, &board), BoardFileError::None) << c.header;
        EXPECT_EQ(board.tracksS3, c.tracksS3) << c.header;
        EXPECT_EQ(board.tracksS, c.tracksS) << c.header;
        // One more section than the flags call for is data left over, which is not looked at.
        bytes.insert(bytes.size() - 4, QByteArray(4, '\0'));
        // Only the error matters in this second parse: the spare zero count sits between the last
        // section and the trailer and must be passed over.
        EXPECT_EQ(parse(bytes), BoardFileError::None) << c.header;
    }
}

TEST(BoardFile, NetZkBlockIsTakenFromBeforeTheTrailer)
{
    const QByteArray block = R"({"netZK":[["A","B"]]})";
    BoardFileData written = sampleBoard(2);
    written.netZkText = block;
    // The generated header carries this length, and the reader takes that many bytes from before
    // the trailer. A length that differs from the text would cut the block or take in section
    // bytes.
    written.netZkLength = qint32(block.size());
    BoardFileData read;
    ASSERT_EQ(parse(writeBoardFile(written), &read), BoardFileError::None);
    EXPECT_EQ(read.netZkText, block);

    // Without a positive "netZK" the bytes before the trailer are not looked at.
    written.netZkLength = 0;
    // The block is still written, now as left-over bytes. Since read holds the block from the
    // first parse, the next check also needs parse to clear it.
    ASSERT_EQ(parse(writeBoardFile(written), &read), BoardFileError::None);
    EXPECT_TRUE(read.netZkText.isEmpty());
}

TEST(BoardFile, NamesUpToTheirLimitAreReadWhole)
{
    BoardFileData written = sampleBoard(1);
    // The letter is one byte in UTF-8, so characters and bytes agree: 63 are read whole, and the
    // 64 below make the whole file malformed, not a shortened name.
    const QString longest(63, QChar('x'));
    written.netNames = {longest};
    BoardFileData read;
    ASSERT_EQ(parse(writeBoardFile(written), &read), BoardFileError::None);
    EXPECT_EQ(read.netNames, QStringList {longest});

    written.netNames = {longest + "x"};
    EXPECT_EQ(parse(writeBoardFile(written)), BoardFileError::Malformed);
}

TEST(BoardFile, RefusesWhatItCannotRead)
{
    const QByteArray good = writeBoardFile(sampleBoard(3));
    ASSERT_EQ(parse(good), BoardFileError::None);

    // Overwrites four bytes in a copy and keeps the length, so everything else stays where it was
    // and the row's error comes from that one number.
    const auto patched = [&good](qsizetype at, qint32 value) {
        QByteArray bytes = good;
        const QByteArray v = BoardBytes().i32(value).bytes();
        bytes.replace(at, 4, v);
        return bytes;
    };
    // Before the header's length come the format word, one integer, the length of "board" and its
    // five bytes: 4 + 4 + 4 + 5 = 17.
    const qsizetype headerLengthAt = 4 + 4 + 4 + 5;
    // Past the header's length and text lie the 16 bytes of the board rectangle. The offset is
    // right only while these arguments give the same header as sampleBoard does, so a flag set
    // there has to be set here too.
    const qsizetype outlinesAt = headerLengthAt + 4 + boardHeader(0, false, 0, {}).size() + 16;
    QByteArray shortened = good;
    // Takes out 30 bytes starting 40 before the end. The last ten stay, trailer included, so the
    // trailer check passes and the error has to come from the sections.
    shortened.remove(good.size() - 40, 30); // the sections run into the trailer
    // Counting back from the outlines, x is at -16 and the width at -8. Each number fits 32 bits,
    // but 2147418112 + 268435456 is more than 2147483647.
    QByteArray farRect = patched(outlinesAt - 16, 0x7FFF0000); // x
    farRect.replace(outlinesAt - 8, 4, BoardBytes().i32(0x10000000).bytes()); // width
    // Pads whose rectangles no coordinate can hold: the board view takes the rectangle of every pad.
    const auto withPads = [](const std::function<void(BoardFileData &)> &change) {
        BoardFileData board = sampleBoard(3);
        change(board);
        return writeBoardFile(board);
    };
    // Position and width fit one by one, but the right edge, their sum, does not.
    const QByteArray farPad = withPads([](BoardFileData &b) { b.rectPads[0] = {0x7C7C7C18, 0, 0x7C7C7C7C, 1}; });
    const QByteArray wideAngledPad = withPads([](BoardFileData &b) {
        // Each corner is a valid coordinate; the distance between the outer two, 4000000000, is
        // not.
        b.angledPads[0].corners = QPolygon({{-2000000000, 0}, {2000000000, 0}, {0, 5}, {0, 6}});
    });
    const QByteArray farAngledOval = withPads([](BoardFileData &b) {
        // The corners all lie 15 below the largest coordinate. The pad is centred on them with a
        // size of 256, so its far edge, some 128 further on, falls out of range.
        std::fill(b.angledOvals[0].values.begin() + 32, b.angledOvals[0].values.end(), 0x7FFFFFF0); // the corners
        b.angledOvals[0].values[6] = 0x100; // the pad size
    });
    BoardFileData withZk = sampleBoard(1);
    withZk.netZkText = "{}";
    // The header promises 5000 bytes where the block has two, so counting back from the trailer
    // would pass the start of the file.
    withZk.netZkLength = 5000;

    // The rows also pin the order of the checks. Three bytes fail on the trailer and not on the
    // format word, while a file that is only a trailer passes that check and fails on the format
    // word. The counts of 1 << 28 are valid positive integers, so they can be refused only by
    // comparing them with the bytes left.
    struct Case
    {
        const char *what;
        QByteArray bytes;
        BoardFileError error;
    } cases[] = {
        {"nothing", {}, BoardFileError::Empty},
        {"three bytes", "abc", BoardFileError::Trailer},
        {"no trailer", good.chopped(4) + "xxxx", BoardFileError::Trailer},
        {"unknown format word", patched(0, 0x0C6445B0), BoardFileError::FormatWord},
        {"only a trailer", BoardBytes().u32(BoardFormat::TrailerWord).bytes(), BoardFileError::FormatWord},
        {"header of 256 bytes", patched(headerLengthAt, 256), BoardFileError::Malformed},
        {"negative header length", patched(headerLengthAt, -1), BoardFileError::Malformed},
        {"outline count past the end", patched(outlinesAt, 1 << 28), BoardFileError::Malformed},
        {"point count past the end", patched(outlinesAt + 4, 1 << 28), BoardFileError::Malformed},
        {"truncated sections", shortened, BoardFileError::Malformed},
        {"netZK longer than the file", writeBoardFile(withZk), BoardFileError::Malformed},
        {"board rectangle beyond the coordinates", farRect, BoardFileError::Malformed},
        {"pad beyond the coordinates", farPad, BoardFileError::Malformed},
        {"angled pad wider than the coordinates", wideAngledPad, BoardFileError::Malformed},
        {"angled oval pad beyond the coordinates", farAngledOval, BoardFileError::Malformed},
    };
    // The row's text names the failing case, and EXPECT lets the remaining rows run.
    for (const Case &c : cases)
        EXPECT_EQ(parse(c.bytes), c.error) << c.what;
}

// The file on disk is read as far as its compressed stream goes, and not at all when it is larger than any board.
TEST(BoardFile, FilesAreReadNoFurtherThanTheirStream)
{
    const QByteArray board = qCompress(emptyBoard(3));
    const QTemporaryDir folder;
    // The limit is inclusive: a file exactly as large as the bound is read, and one byte more is
    // refused, though the same small board stands at its start.
    const struct
    {
        const char *what;
        qint64 size; // the file's, with zero bytes behind the board
        BoardFileError error;
    } rows[] = {
        {"the board alone", board.size(), BoardFileError::None},
        {"a megabyte behind it", board.size() + (1 << 20), BoardFileError::None},
        {"as large as a board may inflate to", inflationBound(Inflated::Board), BoardFileError::None},
        {"larger", inflationBound(Inflated::Board) + 1, BoardFileError::TooLarge},
    };
    for (const auto &row : rows) {
        const QString path = folder.filePath(QStringLiteral("board.jmff"));
        QFile file(path);
        // The rows share one path, so the previous row's content has to be cut off first.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(board);
        ASSERT_TRUE(file.resize(row.size)); // the rest is a hole: nothing on the disk
        file.close();
        const BoardRead read = readBoardFile(path);
        // A file that is too large still counts as opened; opened and error answer different
        // questions.
        EXPECT_TRUE(read.opened) << row.what;
        EXPECT_EQ(read.error, row.error) << row.what;
        // After an error the data stays at its defaults, hence the null rectangle.
        EXPECT_EQ(read.data.boardRect, row.error == BoardFileError::None ? QRect(0, 0, 100, 50) : QRect()) << row.what;
    }
}

TEST(BoardFile, AngledRecordsGiveTheirPadRecords)
{
    const AngledPad pad {QPolygon({{0, 0}, {4, 2}, {2, 6}, {-2, 4}}), 1, 2, 3, 4, 5, 6};
    const PadRecord fromPad = pad.padRecord();
    // An angled pad's record takes the upright box around the corners, here from (-2, 0) to (4,
    // 6). The other numbers pass through in order: the net index is the third after the corners,
    // the net size the sixth.
    EXPECT_EQ(fromPad.rect(), QPolygon(pad.corners).boundingRect());
    EXPECT_EQ(fromPad.netIndex, 3);
    EXPECT_EQ(fromPad.netSize, 6);

    AngledOvalRecord oval;
    oval.values[6] = 10; // pad size
    const QList<QPoint> corners {{100, 100}, {120, 100}, {120, 140}, {100, 140}};
    for (int i = 0; i < 4; ++i) {
        // Corners are stored as x and y in turn from index 32, so the last y is at 39, the end of
        // the 40 values.
        oval.values[32 + 2 * i] = corners[i].x();
        oval.values[33 + 2 * i] = corners[i].y();
    }
    const PadRecord fromOval = oval.padRecord();
    const QPoint centre = QPolygon(corners).boundingRect().center();
    // Unlike the angled pad, the oval takes only its centre from the corners and its size from
    // value 6. The box from (100, 100) to (120, 140) has its centre at (110, 120), so a size of 10
    // gives the rectangle at (105, 115).
    EXPECT_EQ(fromOval.rect(), QRect(centre.x() - 5, centre.y() - 5, 10, 10));
}

TEST(BoardFile, ReadsTheSampleSetsBoardsInEveryVersion)
{
    SampleBoard::Board sample = SampleBoard::generate({}, QStringLiteral("CROSS"));
    for (int version : {1, 2, 3}) {
        // One generated board is written three times with only the version changed, so the checks
        // at the end expect hole pads from version 2 and angled ovals from version 3.
        sample.file.version = version;
        BoardFileData read;
        ASSERT_EQ(BoardFormat::parse(::BoardFile::bytes(sample.file), read), BoardFileError::None) << version;
        EXPECT_EQ(read.version, version);
        EXPECT_EQ(read.netNames, sample.file.netNames);
        EXPECT_EQ(read.pinNames, sample.file.pinNames);
        EXPECT_EQ(read.rectPads.size(), sample.file.rectPads.size());
        EXPECT_EQ(read.tracks.size(), sample.file.tracks.size());
        EXPECT_EQ(read.vias.size(), sample.file.vias.size());
        EXPECT_EQ(read.methodAB, sample.file.methodAB);
        // The generator keeps a yes or no where the file has a number, so only its sign is
        // compared.
        EXPECT_EQ(read.tracksS > 0, sample.file.withSinglePinMarks);
        EXPECT_EQ(read.holePads.size(), version >= 2 ? sample.file.holePads.size() : 0) << version;
        EXPECT_EQ(read.angledOvals.size(), version >= 3 ? sample.file.angleOvalPads.size() : 0) << version;
    }
}

// The sample's font numbers are a maker's: a pad's value (the widest three digits) in the middle, its pin name
// above and its net name below, each in the font its record names, fit inside the pad.
TEST(BoardFile, TheSampleBoardsLabelsFitTheirPads)
{
    fillBoardTables();
    // Both editions' first boards, and one of another name.
    for (const QString &key : {QStringLiteral("FIT"), QStringLiteral("IDS_IPHONE_12_motherboard_PCB"),
             QStringLiteral("IDS_TSL_MODEL3_motherboard_PCB")}) {
        const SampleBoard::Board sample = SampleBoard::generate({}, key);
        const ::BoardFile::Data &f = sample.file;
        const auto fits = [&](const ::BoardFile::Pad &pad, bool round) {
            // The shorter side limits the stacked lines; on a round pad it is the diameter.
            const double across = std::min(pad.rect.width(), pad.rect.height());
            // The two negative numbers are no places in the name list and get fixed labels. An
            // index past the list's end gives an empty string, which takes no width.
            const QString net = pad.net == -1 ? QStringLiteral("GND")
                : pad.net == -2               ? QStringLiteral("NC")
                                              : f.netNames.value(pad.net);
            // The font numbers are not in the order of the lines: value1 is for the pin name,
            // value2 for the value and value3 for the net name.
            const QFontMetricsF value(BoardLook::valueFont(pad.value2));
            const QFontMetricsF name(BoardLook::nameFont(pad.value1));
            const QFontMetricsF netName(BoardLook::nameFont(pad.value3));
            // The room across a line: on a round pad the chord at the line's base line, above or below the value.
            const auto room = [&](const QFontMetricsF &line) {
                if (!round)
                    return double(pad.rect.width());
                const double radius = across / 2;
                const double reach = value.height() / 2 + line.ascent();
                // The chord at distance d from the centre is 2 * sqrt(r * r - d * d). With a
                // radius of 50, a value 40 high and an ascent of 10, the reach is 30 and the room
                // 80. From the radius on there is no chord, and 0 also keeps the root from a
                // negative number.
                return reach < radius ? 2 * std::sqrt(radius * radius - reach * reach) : 0.0;
            };
            // All four conditions must hold: the value's width, with a tenth of the diameter kept
            // free on round pads, the two names in their own room, and the three heights together.
            return value.horizontalAdvance(QStringLiteral("888")) <= (round ? across * 0.9 : pad.rect.width())
                && name.horizontalAdvance(f.pinNames.value(pad.pin)) <= room(name)
                && netName.horizontalAdvance(net) <= room(netName)
                && value.height() + name.height() + netName.height() <= across;
        };
        int pads = 0;
        // Round and rectangular pads are measured differently, so each list is paired with its
        // shape.
        for (const auto &[list, round] : {std::pair(&f.roundPads, true), std::pair(&f.groundRoundPads, true),
                 std::pair(&f.unconnectedRoundPads, true), std::pair(&f.rectPads, false),
                 std::pair(&f.groundRectPads, false), std::pair(&f.unconnectedRectPads, false)}) {
            for (const ::BoardFile::Pad &pad : *list) {
                ++pads;
                // ASSERT ends the test at the first label that does not fit, so a wrong font does
                // not report thousands of pads.
                ASSERT_TRUE(fits(pad, round))
                    << qPrintable(key) << ": " << f.pinNames.value(pad.pin).toStdString() << " at " << pad.rect.x()
                    << ", " << pad.rect.y() << " of " << pad.rect.width() << " by " << pad.rect.height();
            }
        }
        // Without this, a board with no pads at all would pass the loop above.
        EXPECT_GT(pads, 1000);
    }
}

TEST(BoardFile, TheBenchmarkBoardHasTheStatedCounts)
{
    const SampleBoard::Board sample = SampleBoard::generate(SampleBoard::benchmarkSize(5000), QStringLiteral("BENCH"));
    BoardFileData read;
    ASSERT_EQ(BoardFormat::parse(::BoardFile::bytes(sample.file), read), BoardFileError::None);
    qsizetype parts = 0;
    // The parts are spread over several sections, so the total needs all of them.
    for (const QList<BoardPart> &group : read.parts)
        parts += group.size();
    // Only the six plain lists add up to the stated number; hole, oval and angled pads are not
    // part of it.
    const qsizetype pads = read.rectPads.size() + read.roundPads.size() + read.gndRectPads.size()
        + read.gndRoundPads.size() + read.ncRectPads.size() + read.ncRoundPads.size();
    // Polylines and vias are nested in layers and groups, so the inner lists are counted, not the
    // outer ones.
    qsizetype polylines = 0;
    for (const TrackLayer &layer : read.tracks)
        polylines += layer.polylines.size();
    qsizetype vias = 0;
    for (const ViaGroup &group : read.vias)
        vias += group.centres.size();
    // For 5000 parts this comes to 6 pads, 12 polylines and 4 vias a part, and 6 nets for every 5
    // parts. A change to the generator's proportions has to be followed here.
    EXPECT_EQ(parts, 5000);
    EXPECT_EQ(pads, 30000);
    EXPECT_EQ(read.netNames.size(), 6000);
    EXPECT_EQ(polylines, 60000);
    EXPECT_EQ(vias, 20000);
}
