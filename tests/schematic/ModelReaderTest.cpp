/*
 * Checks model reading in two layers: readModelData, which turns uncompressed bytes into
 * ModelObjects, and Model, which takes a compressed file from disk and may delete one it refuses.
 * The data is built word by word with ModelBytes, so a test can make a count, a length or a corner
 * wrong on purpose. The number of words skipped before the first object is worked out from the
 * header, so header and skip have to agree for a stream to read correctly. Normals and the limits
 * on a model's size are tested in between.
 */
#include "schematic/model3d/Model.h"

#include "datafiles/Inflation.h"
#include "schematic/fixture/ModelFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// objSize goes in as raw JSON, so a caller chooses between a string, passed with its quotes, and a
// bare number. The reader tells the two apart.
QByteArray header(int modelSize, const char *objSize, int pointSize, int faceSize)
{
    return QStringLiteral(R"({"modelSize":%1,"objSize":%2,"pointSize":%3,"faceSize":%4})")
        .arg(modelSize)
        .arg(QLatin1String(objSize))
        .arg(pointSize)
        .arg(faceSize)
        .toUtf8();
}

// The header is not adjusted to count or skip, so a caller can declare more objects than follow.
// Objects are named part0, part1 and so on.
QByteArray withObjects(const QByteArray &head, int skip, int count)
{
    ModelBytes b;
    b.start(head, skip);
    for (int i = 0; i < count; ++i)
        triangle(b, "part" + QByteArray::number(i));
    return b.finish();
}

// The file is closed, and so flushed, when this returns. WriteOnly truncates, so table rows can
// reuse one name.
QString writeFile(const QString &name, const QByteArray &contents)
{
    const QString path = QDir(TestEnvironment::applicationFolder()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(contents);
    return path;
}

} // namespace

TEST(ModelReader, FirstObjectFollowsTheSkipThatTheHeaderChooses)
{
    struct Row
    {
        QByteArray header;
        int skip;
        int objects;
    };
    // The number in "objSize" picks the rule, and the rules cut large sizes down differently. For
    // 25, 400 and 80, "3" gives 5 + 150 + 30 = 185 words, "4" gives 65, and "5" takes them whole,
    // 505.
    const Row rows[] = {
        {header(2, R"("3")", 10, 5), 17, 2}, // rule 0: 2 + 10 + 5
        {header(2, R"("4")", 10, 5), 17, 2}, // rule 1: 5 + 10 + 2
        {header(2, R"("5")", 10, 5), 17, 2}, // rule 2: 5 + 10 + 2
        {header(2, R"("3")", 260, 5), 17, 2}, // 260 mod 250
        {header(25, R"("3")", 400, 80), 5 + 150 + 30, 25},
        {header(25, R"("4")", 400, 80), 10 + 50 + 5, 25},
        {header(25, R"("5")", 400, 80), 80 + 400 + 25, 25},
        {header(25, "4", 400, 80), 5 + 150 + 30, 25}, // a number is no "objSize": rule 0
        {header(1, R"("x")", 13, 7), 1 + 13 + 7, 1},
    };
    for (const Row &row : rows) {
        QList<ModelObject> objects;
        ASSERT_EQ(readModelData(withObjects(row.header, row.skip, row.objects), objects), ModelDataResult::Read)
            << row.header.constData();
        ASSERT_EQ(objects.size(), row.objects) << row.header.constData();
        // The last name comes out right if the reader kept in step through the objects before it.
        EXPECT_EQ(objects.last().name, "part" + QString::number(row.objects - 1));
        EXPECT_EQ(objects.first().points.size(), 3);
    }

    // A negative "objSize" fits no rule and skips as many words as the header has bytes.
    const QByteArray negative = header(1, R"("-1")", 0, 0);
    QList<ModelObject> objects;
    EXPECT_EQ(readModelData(withObjects(negative, int(negative.size()), 1), objects), ModelDataResult::Read);
    EXPECT_EQ(objects.size(), 1);
}

TEST(ModelReader, FacesGiveTrianglesAndUpwardEdges)
{
    QList<QVector3D> eight(8);
    // Corner indices go up to 7, so eight points are needed; where they lie does not matter to the
    // indices checked here.
    for (int i = 0; i < 8; ++i)
        eight[i] = QVector3D(float(i), float(i * i), 1);
    ModelBytes b;
    b.start(header(3, R"("3")", 0, 0), 3);
    // A quad a, b, c, d is split into a, b, c and c, d, a. Of its sides, those that run from a
    // lower to a higher index become edges: 5-2 and 7-3 are dropped, 2-7 and the closing 3-5 stay.
    b.object("quad", eight, {{5, 2, 7, 3}});
    // The edge rule looks at one face at a time, so side 0-1, walked upwards by both faces, is
    // listed twice.
    b.object("shared", eight, {{0, 1, 2}, {0, 1, 3}});
    // Walked downwards, the triangle keeps its closing side 0-2 alone.
    b.object("downward", eight, {{2, 1, 0}});
    QList<ModelObject> objects;
    ASSERT_EQ(readModelData(b.finish(), objects), ModelDataResult::Read);
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(objects[0].triangleIndices, (QList<qint32> {5, 2, 7, 7, 3, 5}));
    EXPECT_EQ(objects[0].edgeIndices, (QList<qint32> {2, 7, 3, 5}));
    EXPECT_EQ(objects[1].edgeIndices, (QList<qint32> {0, 1, 1, 2, 0, 1, 1, 3}));
    EXPECT_EQ(objects[2].edgeIndices, (QList<qint32> {0, 2}));
}

TEST(ModelReader, AnyOtherCornerCountIsATriangle)
{
    ModelBytes b;
    b.start(header(1, R"("3")", 0, 0), 1);
    // Written by hand, because object() would write as many corners as the count says.
    b.text("odd").i32(4).f32(0).f32(0).f32(0).f32(1).f32(0).f32(0).f32(0).f32(1).f32(0).f32(1).f32(1).f32(0);
    // The first face declares five corners, but three follow. A reader that took five would
    // swallow the count of the next face and lose its place.
    b.i32(2).i32(5).i32(0).i32(1).i32(2).i32(3).i32(1).i32(2).i32(3);
    QList<ModelObject> objects;
    ASSERT_EQ(readModelData(b.finish(), objects), ModelDataResult::Read);
    EXPECT_EQ(objects[0].triangleIndices, (QList<qint32> {0, 1, 2, 1, 2, 3}));
}

TEST(ModelReader, NamesAndHeadersEndAtTheirFirstZeroByte)
{
    QByteArray head = header(1, R"("3")", 0, 0);
    const int skip = 1;
    // The length written for the header covers the garbage too, so the objects still start in the
    // right place while the JSON ends at the zero byte.
    head.append('\0').append("garbage");
    ModelBytes b;
    b.start(head, skip);
    // The explicit length keeps the bytes after the zero, which a plain literal would lose.
    b.object(QByteArray("wire\0tail", 9), {{0, 0, 0}}, {});
    QList<ModelObject> objects;
    ASSERT_EQ(readModelData(b.finish(), objects), ModelDataResult::Read);
    EXPECT_EQ(objects[0].name, "wire");
    EXPECT_EQ(objects[0].normals, (QList<QVector3D> {{0, 0, 0}})); // a point of no triangle stays zero
}

TEST(ModelReader, HeadersWithoutContentReadNothingAndAreNoDamage)
{
    // The check words are right here, so a header without content is told apart from damage. The
    // triangle that follows is left unread.
    for (const char *text : {"not json", "{}", "[1,2]"}) {
        ModelBytes b;
        b.start(text, 0);
        triangle(b, "a");
        QList<ModelObject> objects;
        EXPECT_EQ(readModelData(b.finish(), objects), ModelDataResult::NoHeader) << text;
        EXPECT_TRUE(objects.isEmpty());
    }
}

TEST(ModelReader, DataThatRunsOutOrOutOfRangeIsDamage)
{
    const QByteArray head = header(1, R"("3")", 0, 0); // skip 1
    const QByteArray good = withObjects(head, 1, 1);
    // Overwrites one word in a copy, so good stays whole for the next row.
    const auto mend = [](QByteArray data, qsizetype at, qint32 value) {
        qToLittleEndian(value, data.data() + at);
        return data;
    };
    // Check word, unread word and header length take 12 bytes; after the header comes one skip
    // word of 4.
    const qsizetype object = 12 + head.size() + 4;
    const qsizetype points = object + 4 + 5; // after the name "part0"
    // Four bytes of point count, then three points of three floats.
    const qsizetype faces = points + 4 + 36;
    // Past the face count and the first face's corner count, four bytes each.
    const qsizetype firstCorner = faces + 8;
    struct Row
    {
        const char *what;
        QByteArray data;
    };
    // Corner 3 is one past the points 0 to 2. The 100000 declared objects are within the limit on
    // objects, so that row fails because the bytes run out. In the last row the skip comes to -5 +
    // 0 - 49 = -54 words.
    const Row rows[] = {
        {"check words differ", mend(good, good.size() - 4, 1)},
        {"too short", good.first(7)},
        {"header length 256", ModelBytes().start(QByteArray(256, ' '), 0).finish()},
        {"header past the end", mend(good, 8, 2000)},
        {"name of 256 bytes", ModelBytes().start(head, 1).object(QByteArray(256, 'n'), {}, {}).finish()},
        {"negative name length", mend(good, object, -1)},
        {"points past the end", mend(good, points, 1000)},
        {"faces past the end", mend(good, faces, 1000)},
        {"corner beyond the points", mend(good, firstCorner, 3)},
        {"negative corner", mend(good, firstCorner, -1)},
        {"more objects than bytes", withObjects(header(100000, R"("3")", 0, 0), 0, 1)},
        {"skip before the start", withObjects(header(-5, R"("3")", -250, -49), 0, 0)},
    };
    for (const Row &row : rows) {
        QList<ModelObject> objects;
        EXPECT_EQ(readModelData(row.data, objects), ModelDataResult::Damaged) << row.what;
        EXPECT_TRUE(objects.isEmpty()) << row.what;
    }
    QList<ModelObject> objects;
    // The unchanged data reads, so the failures above that start from it come from the changes.
    EXPECT_EQ(readModelData(good, objects), ModelDataResult::Read);
}

// A model holds a bounded number of objects, points and faces in all, however many its bytes could hold.
TEST(ModelReader, ModelsBeyondTheirLimitsAreDamage)
{
    // An empty name, no points and no faces are three zero words, the smallest object there is.
    // The skip is the count modulo ten, as rule 0 has it.
    const auto empties = [](int count) {
        ModelBytes b;
        b.start(header(count, R"("3")", 0, 0), count % 10);
        for (int i = 0; i < count; ++i)
            b.i32(0).i32(0).i32(0);
        return b.finish();
    };
    const QList<QVector3D> three(3);
    const auto meshes = [&](int objects, int facesEach) {
        ModelBytes b;
        b.start(header(objects, R"("3")", 0, 0), objects % 10);
        for (int i = 0; i < objects; ++i)
            b.object("m", three, QList<QList<qint32>>(facesEach, {0, 1, 2}));
        return b.finish();
    };
    // At most 4 objects, 6 points and 5 faces, the last two summed over the whole model.
    const ModelLimits small {4, 6, 5};
    struct Row
    {
        const char *what;
        QByteArray data;
        ModelLimits limits;
        ModelDataResult result;
    };
    // With three points each, three objects reach 9 points against 6, and two objects of three
    // faces reach 6 faces against 5. Reaching a limit exactly is allowed.
    const Row rows[] = {
        {"objects over the limit, each twelve bytes", empties(100001), {}, ModelDataResult::Damaged},
        {"objects at the limit", empties(100000), {}, ModelDataResult::Read},
        {"objects over a small limit", meshes(5, 1), small, ModelDataResult::Damaged},
        {"points over, counted across objects", meshes(3, 1), small, ModelDataResult::Damaged},
        {"faces over, counted across objects", meshes(2, 3), small, ModelDataResult::Damaged},
        {"at every limit", meshes(2, 2), {2, 6, 4}, ModelDataResult::Read},
    };
    for (const Row &row : rows) {
        QList<ModelObject> objects;
        EXPECT_EQ(readModelData(row.data, objects, row.limits), row.result) << row.what;
        EXPECT_EQ(objects.isEmpty(), row.result == ModelDataResult::Damaged) << row.what;
    }
    // The start of the data is enough, since the object count stands in the header. Data too short
    // to hold one declares nothing.
    EXPECT_TRUE(declaresTooMany(empties(100001).first(300)));
    EXPECT_FALSE(declaresTooMany(empties(100000).first(300)));
    EXPECT_FALSE(declaresTooMany(QByteArray("short")));
}

TEST(ModelReader, NegativeCountsReadAsNone)
{
    ModelBytes b;
    b.start(header(1, R"("3")", 0, 0), 1);
    b.text("empty").i32(-3).i32(-1);
    QList<ModelObject> objects;
    ASSERT_EQ(readModelData(b.finish(), objects), ModelDataResult::Read);
    EXPECT_TRUE(objects[0].points.isEmpty());
    EXPECT_TRUE(objects[0].triangleIndices.isEmpty());

    // The skip is -2 + 2 + 0 = 0, and the negative object count reads as none. The object left in
    // the list by the read before must be gone.
    EXPECT_EQ(readModelData(withObjects(header(-2, R"("3")", 2, 0), 0, 0), objects), ModelDataResult::Read);
    EXPECT_TRUE(objects.isEmpty());
}

TEST(ModelReader, NormalsAreUnitSumsOfTheFaceNormals)
{
    ModelObject object;
    // Two faces meet at the edge 0-1: one in the xy plane, one in the xz plane; a third has no area.
    object.points = {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 5}, {1, 1, 1}, {2, 2, 2}};
    // The first two cross products are (0, 0, 6) and (0, 10, 0). The expected (0, h, h) needs them
    // brought to unit length before they are added, or the larger face would pull the normal its
    // way. The third face uses point 4 twice and must add nothing.
    object.triangleIndices = {0, 1, 2, 0, 3, 1, 4, 5, 4};
    computeNormals(object);
    const float h = float(1.0 / std::sqrt(2.0));
    const QList<QVector3D> expected = {{0, h, h}, {0, h, h}, {0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(object.normals.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_LT((object.normals[i] - expected[i]).length(), 1e-6f) << i;
}

TEST(ModelFile, RefusedFilesOfTheDataFolderAreDeleted)
{
    const QByteArray good = withObjects(header(2, R"("3")", 10, 5), 17, 2);
    QByteArray lying = qCompress(good);
    // qCompress puts the length in front of the stream as four big-endian bytes, and these are
    // overwritten here.
    qToBigEndian<quint32>(0xfffffff0u, lying.data()); // a declared length that no deflate stream reaches
    struct Row
    {
        const char *what;
        QByteArray file;
        bool kept;
        int objects;
    };
    // Data without a usable header leaves the model empty but is not damage, so its file is kept.
    const Row rows[] = {
        {"good", qCompress(good), true, 2},
        {"empty", {}, false, 0},
        {"not compressed", good, false, 0},
        {"declared length too large", lying, false, 0},
        {"check words differ", qCompress(good.first(good.size() - 1) + 'x'), false, 0},
        {"no header", qCompress(ModelBytes().start("nonsense", 0).finish()), true, 0},
        // Refused from its header, before the rest is inflated.
        {"more objects than a model holds", qCompress(ModelBytes().start(header(100001, R"("3")", 0, 0), 1).finish()),
            false, 0},
    };
    for (const Row &row : rows) {
        const QString path = writeFile("X5.jm3d", row.file);
        // The constructor reads the file, so the objects and the deletion can be checked straight
        // away.
        const Model model(path);
        EXPECT_EQ(model.objects.size(), row.objects) << row.what;
        EXPECT_EQ(model.fileName, "X5.jm3d");
        EXPECT_EQ(QFile::exists(path), row.kept) << row.what;
    }

    // A file larger than any model inflates to is not read, whatever lies at its start.
    const QString padded = writeFile("X6.jm3d", qCompress(good));
    // The file is one byte over the bound with a good model at its start, so the size alone must
    // decide.
    ASSERT_TRUE(QFile(padded).resize(inflationBound(Inflated::Model) + 1));
    EXPECT_TRUE(Model(padded).objects.isEmpty());
    EXPECT_FALSE(QFile::exists(padded));

    const QString picked = writeFile("picked.jm3d", "damaged");
    // With Keep, damage still empties the model but the file stays.
    EXPECT_TRUE(Model(picked, Model::RefusedFile::Keep).objects.isEmpty());
    EXPECT_TRUE(QFile::exists(picked));

    // What cannot be opened is left alone.
    const QString folder = QDir(TestEnvironment::applicationFolder()).filePath("folder.jm3d");
    QDir().mkpath(folder);
    EXPECT_TRUE(Model(folder).objects.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(Model(folder + "/missing.jm3d").objects.isEmpty());
}

TEST(ModelFile, CountsAddUpOverObjects)
{
    ModelBytes b;
    b.start(header(2, R"("3")", 0, 0), 2);
    QList<QVector3D> four(4), six(6);
    // 4 + 6 points, 10 + 12 edge indices, 9 + 12 triangle indices.
    b.object("a", four, {{0, 1, 2, 3}, {0, 1, 2}});
    b.object("b", six, {{0, 1, 2, 3}, {0, 1, 2, 3}});
    // In a, the quad gives edges 0-1, 1-2 and 2-3 and the triangle 0-1 and 1-2: five edges and
    // three triangles. In b, two quads give six and four. faceCount counts triangles, so a quad
    // adds two.
    const Model model(writeFile("two.jm3d", qCompress(b.finish())));
    ASSERT_EQ(model.objects.size(), 2);
    EXPECT_EQ(model.pointCount(), 10);
    EXPECT_EQ(model.edgeCount(), 11);
    EXPECT_EQ(model.faceCount(), 7);
}
