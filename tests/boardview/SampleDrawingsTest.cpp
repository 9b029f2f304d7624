#include "sample/set/BoardGenerator.h"
#include "sample/set/BoardPhoto.h"
#include "sample/set/SchematicPdf.h"

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QtMath>

#include <gtest/gtest.h>

namespace {

const SampleBoard::Board &sampleBoard()
{
    static const SampleBoard::Board board = SampleBoard::generate({}, QStringLiteral("DRAWN"));
    return board;
}

QRect outlineExtent(const SampleBoard::Board &board)
{
    QRect extent;
    for (const QPolygon &outline : board.file.outlines)
        extent = extent.united(outline.boundingRect());
    return extent;
}

} // namespace

// The photo's pens and dots are sizes on the board, not in the file's unit: each shield's fence shows as a
// metal line some pixels wide along its edges.
TEST(SampleDrawings, ThePhotosFencesHaveTheirWidthOnTheBoard)
{
    const SampleBoard::Board &board = sampleBoard();
    constexpr int Width = 1600;
    const QImage photo = QImage::fromData(SampleBoard::photo(board, Width));
    ASSERT_FALSE(photo.isNull());
    const QRect extent = outlineExtent(board);
    const double scale = double(Width) / extent.width();
    const auto pixel = [&](const QPointF &onBoard) {
        const QPointF at = (onBoard - QPointF(extent.topLeft())) * scale;
        return photo.pixelColor(qFloor(at.x()), qFloor(at.y()));
    };
    ASSERT_FALSE(board.file.shields.isEmpty());
    // Two pixels to either side of an edge's middle are still on the fence, but for the few edges that a
    // connector or a chip drawn after the fences covers.
    const double across = 2 / scale;
    int edges = 0;
    int metal = 0;
    for (const QPolygon &shield : board.file.shields) {
        for (qsizetype i = 0; i + 1 < shield.size(); ++i) {
            const QLineF edge(shield[i], shield[i + 1]);
            if (edge.length() < 20 * across)
                continue;
            const QPointF normal = QPointF(-edge.dy(), edge.dx()) / edge.length() * across;
            ++edges;
            if (std::min(qGray(pixel(edge.center() + normal).rgb()), qGray(pixel(edge.center() - normal).rgb())) > 100)
                ++metal;
        }
    }
    EXPECT_GT(edges, 8);
    EXPECT_GE(metal, edges * 9 / 10) << "of " << edges << " fence edges";
}

// The layout drawing's passive names are sized on the board, so that they read at the page's own scale (a
// capacitor's name is some 4 points high, as large as its box allows).
TEST(SampleDrawings, TheLayoutDrawingsPassiveNamesFillTheirBoxes)
{
    const SampleBoard::Board &board = sampleBoard();
    QByteArray pdf = drawLayout(board, QStringLiteral("DRAWN"), {});
    QBuffer buffer(&pdf);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QPdfDocument document;
    document.load(&buffer);
    ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
    const QString text = document.getAllText(0).text();
    int checked = 0;
    for (const SampleBoard::Part &part : board.parts) {
        if (part.kind != SampleBoard::PartKind::Passive || part.side != 0)
            continue;
        const qsizetype at = text.indexOf(part.name);
        if (at < 0 || text.mid(at + part.name.size(), 1).front().isDigit())
            continue; // a longer name that starts with this one
        const QRectF shown = document.getSelectionAtIndex(0, int(at), int(part.name.size())).boundingRectangle();
        EXPECT_GE(shown.height(), 1.5) << part.name.toStdString();
        ++checked;
        if (checked == 20)
            break;
    }
    EXPECT_EQ(checked, 20);
}
