/*
 * Checks the XML that board shapes write and read, against literal text rather than by a plain
 * round trip. One helper collects the output of writeXml in a string; the other puts a reader on
 * the root element, where readXml expects it. The expected strings fix the order of attributes and
 * the form of numbers, so a change to either fails here.
 */
#include "boardview/shapes/Shapes.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

namespace {

QString written(EditableShape &shape)
{
    QString text;
    QXmlStreamWriter writer(&text);
    shape.writeXml(&writer);
    return text;
}

// Positions the reader on the first element of text and lets the shape read it.
void readInto(EditableShape &shape, const QString &text)
{
    QXmlStreamReader reader(text);
    reader.readNextStartElement();
    shape.readXml(&reader);
}

} // namespace

TEST(ShapeXml, RoundedRectanglesWriteTheirRatiosFirst)
{
    GraphicsRectItem rect(QRect(0, 0, 30, 20), true);
    const QString text = written(rect);
    // The match ends at the width, so attributes after it can change without failing here.
    EXPECT_TRUE(text.startsWith(R"(<roundrect rx="0.1" ry="0.333333" rotate="0" x="0" y="0" z="0" width="30")"))
        << text.toStdString();
    GraphicsRectItem plain(QRect(0, 0, 30, 20), false);
    EXPECT_TRUE(written(plain).startsWith("<rect rotate")) << written(plain).toStdString();
}

TEST(ShapeXml, PolygonPointsComeBack)
{
    GraphicsPolygonItem polygon;
    polygon.appendPoints(QPolygonF({{0, 0}, {10.5, 0}, {5, 7.25}}));
    const QString text = written(polygon);
    EXPECT_EQ(text.count("<point "), 3);

    GraphicsPolygonItem read;
    readInto(read,
        R"(<polygon x="5" y="6"><point x="0" y="0"/><foo><point x="9" y="9"/></foo>)"
        R"(<point x="10.5" y="7.25"/></polygon>)");
    ASSERT_EQ(read.points().size(), 2) << "a foreign child is skipped whole";
    // Eight frame handles plus one for each of the two points read.
    EXPECT_EQ(read.handles().size(), 10);
}

TEST(ShapeXml, LargeNumbersKeepSixDigits)
{
    GraphicsRectItem rect(QRect(0, 0, 10, 10), false);
    // Seven digits before the decimal point are more than the six kept, so the number turns to
    // exponent form. Reading it back would give 1234570, 2.2 away from the position set.
    rect.setPos(1234567.8, 0);
    EXPECT_TRUE(written(rect).contains(R"(x="1.23457e+06")")) << written(rect).toStdString();
}

TEST(ShapeXml, EllipseAnglesAreWholeNumbers)
{
    GraphicsEllipseItem ellipse(QRect(0, 0, 10, 10));
    ellipse.setAngles(30, 120);
    EXPECT_TRUE(written(ellipse).startsWith(R"(<ellipse startAngle="30" spanAngle="120")"));
    // A start that is no number becomes 0 instead of keeping the earlier 30, and the span is still
    // read.
    readInto(ellipse, R"(<ellipse startAngle="x" spanAngle="200" width="10" height="10"/>)");
    EXPECT_EQ(ellipse.startAngle(), 0);
    EXPECT_EQ(ellipse.spanAngle(), 200);
}

TEST(ShapeXml, TheElementSaysWhetherABezierIsCurved)
{
    // Starts out curved, so the false below can only come from the element name.
    GraphicsBezier bezier(true);
    readInto(bezier, R"(<polyline><point x="1" y="1"/></polyline>)");
    EXPECT_FALSE(bezier.curved());
    EXPECT_TRUE(written(bezier).startsWith("<polyline"));
    readInto(bezier, R"(<bezier/>)");
    EXPECT_TRUE(bezier.curved());
}

TEST(ShapeXml, GroupsWriteTheirMembersAndReadNone)
{
    auto *a = new GraphicsRectItem(QRect(0, 0, 10, 10), false);
    auto *b = new GraphicsEllipseItem(QRect(20, 0, 10, 10));
    std::unique_ptr<GraphicsItemGroup> group(groupItems({a, b}));
    const QString text = written(*group);
    EXPECT_TRUE(text.startsWith(R"(<group x="0" y="0" rotate="0">)")) << text.toStdString();
    EXPECT_EQ(text.count("<rect "), 1);
    EXPECT_EQ(text.count("<ellipse "), 1);

    GraphicsItemGroup read;
    // Counted before reading, so the test holds whatever children a new group starts with.
    const int children = int(read.childItems().size());
    readInto(read, text);
    EXPECT_EQ(read.childItems().size(), children);
}
