#include "MarkFixture.h"

#include "ui_ControlWidget.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

void drawRectangle(MarkSurface &s)
{
    s.choose(MarkTool::Rectangle);
    s.drag({{100, 50}, {200, 90}, {300, 200}});
}

void dragBody(MarkSurface &s, QPoint by)
{
    // On the left side, away from the handles.
    const QPoint at = s.record(s.editor.selectedIndex).shapeStartPoint + QPoint(0, 22);
    s.hover(at);
    s.drag({at, at + by});
}

} // namespace

TEST(MarkEditor, DrawsMarksFromThePressToTheLastMove)
{
    MarkSurface s;
    drawRectangle(s);
    ASSERT_EQ(s.editor.drawRecords.size(), 1);
    EXPECT_EQ(s.record(0).shapeStartPoint, QPoint(100, 50));
    EXPECT_EQ(s.record(0).shapeEndPoint, QPoint(300, 200));
    EXPECT_EQ(s.editor.selectedIndex, 0);
    EXPECT_TRUE(s.toolbar->getUi()->returneditBtn->isEnabled());

    // A stroke that ends on its press point makes nothing, and its segments do not join the next stroke.
    s.choose(MarkTool::FreeLine);
    s.drag({{10, 10}, {20, 20}, {10, 10}});
    EXPECT_EQ(s.editor.drawRecords.size(), 1);
    s.drag({{400, 400}, {410, 410}, {420, 430}});
    ASSERT_EQ(s.editor.drawRecords.size(), 2);
    EXPECT_EQ(s.record(1).lines2.size(), 2);
    EXPECT_EQ(s.record(1).lines, QPolygon({{400, 400}, {410, 410}, {420, 430}}));
    EXPECT_EQ(s.editor.selectedIndex, -1) << "a free-hand stroke is not selected";

    s.choose(MarkTool::Arrow);
    s.drag({{100, 100}, {200, 100}});
    EXPECT_TRUE(s.record(2).arrowIsValidate);
    EXPECT_EQ(s.record(2).arrow.size(), 8) << "the outline is there from the release";
}

TEST(MarkEditor, UndoAndRedoStepThroughMergedDrags)
{
    MarkSurface s;
    drawRectangle(s);
    dragBody(s, {10, 0});
    dragBody(s, {0, 20});
    ASSERT_EQ(s.editor.undoList.size(), 2) << "two drags of one mark merge";
    EXPECT_EQ(s.editor.undoList.last()->moveStack.size(), 2);
    EXPECT_EQ(s.record(0).shapeStartPoint, QPoint(110, 70));

    s.editor.undo();
    EXPECT_EQ(s.record(0).shapeStartPoint, QPoint(110, 50));
    s.editor.undo();
    EXPECT_EQ(s.record(0).shapeStartPoint, QPoint(100, 50));
    s.editor.redo();
    s.editor.redo();
    EXPECT_EQ(s.record(0).shapeStartPoint, QPoint(110, 70));
    EXPECT_FALSE(s.toolbar->getUi()->redoBtn->isEnabled());

    // After an undo the next drag measures from where the mark now is.
    s.editor.undo();
    dragBody(s, {5, 0});
    s.editor.undo();
    EXPECT_EQ(s.record(0).shapeStartPoint, QPoint(110, 50));
}

TEST(MarkEditor, StyleChangesOfTheSelectedMarkUndo)
{
    MarkSurface s;
    s.choose(MarkTool::Arrow);
    s.drag({{100, 100}, {200, 160}});
    s.editor.setToolSize(MarkTool::Arrow, 6, true);
    s.editor.setToolSize(MarkTool::Arrow, 8, true);
    s.editor.setFill(MarkTool::Arrow, false, true);
    s.editor.setColor(QStringLiteral("#ff00ff00"), true);
    EXPECT_EQ(s.record(0).sizeNew, 8);
    EXPECT_FALSE(s.record(0).isFill);
    s.editor.undo();
    EXPECT_EQ(s.record(0).colorNew, QStringLiteral("#fffa0000"));
    s.editor.undo();
    EXPECT_TRUE(s.record(0).isFill);
    s.editor.undo();
    EXPECT_EQ(s.record(0).sizeNew, 4) << "merged size changes go back at once";
    s.editor.redo();
    EXPECT_EQ(s.record(0).sizeNew, 8);
    EXPECT_EQ(s.editor.toolSize(MarkTool::Arrow), 8) << "the tool follows the mark an undo selects";

    // Style changes leave the redo list alone.
    s.editor.setColor(QStringLiteral("#ff0000ff"), true);
    EXPECT_EQ(s.editor.redoList.size(), 2);
}

TEST(MarkEditor, DeletionAndEntriesThatNoLongerFit)
{
    MarkSurface s;
    drawRectangle(s);
    EXPECT_TRUE(s.editor.deleteSelected());
    EXPECT_TRUE(s.editor.drawRecords.isEmpty());
    s.editor.undo();
    ASSERT_EQ(s.editor.drawRecords.size(), 1);
    EXPECT_EQ(s.editor.selectedIndex, 0);

    // An eraser stroke that an undo puts back leaves nothing selected.
    s.choose(MarkTool::Eraser);
    s.drag({{10, 10}, {30, 30}});
    ASSERT_EQ(s.editor.selectedIndex, 1);
    EXPECT_TRUE(s.editor.deleteSelected());
    s.editor.setSelectedIndex(0);
    s.editor.undo();
    EXPECT_EQ(s.editor.drawRecords.size(), 2);
    EXPECT_EQ(s.editor.selectedIndex, -1);
    s.editor.undo();
    ASSERT_EQ(s.editor.drawRecords.size(), 1);

    // An entry from a damaged file whose target is not in the list changes nothing.
    auto *stray = new OperateRecord;
    stray->operateTyep = OperateType::Move;
    stray->targetIdx = 7;
    stray->moveStack = {{1, 1}};
    s.editor.undoList.append(stray);
    s.editor.syncUndoButtons();
    s.editor.undo();
    EXPECT_EQ(s.record(0).shapeStartPoint, QPoint(100, 50));
    EXPECT_EQ(s.editor.undoList.size(), 1);
}

TEST(MarkEditor, TextsAreCommittedAndReopened)
{
    MarkSurface s;
    s.surface->show();
    s.choose(MarkTool::Text);
    s.drag({{50, 60}});
    QTextEdit *editor = s.editor.textEdit();
    ASSERT_TRUE(editor->isVisible());
    editor->insertPlainText(QStringLiteral("中"));
    s.editor.setTool(MarkTool::Rectangle);
    ASSERT_EQ(s.editor.drawRecords.size(), 1) << "one character outside Latin-1 is a text";
    EXPECT_EQ(s.record(0).style, MarkTool::Text);
    EXPECT_EQ(s.record(0).textRect.topLeft(), QPoint(50, 60));

    // Re-open it with another tool current; undo puts it back before it applies anything.
    s.editor.setTool(MarkTool::Text);
    s.editor.setSelectedIndex(0);
    ASSERT_TRUE(s.editor.reopenText({55, 65}));
    EXPECT_TRUE(s.editor.drawRecords.isEmpty());
    s.editor.setTool(MarkTool::Arrow);
    s.editor.setTool(MarkTool::Text);
    s.editor.setSelectedIndex(0);
    ASSERT_TRUE(s.editor.reopenText({55, 65}));
    s.editor.undo();
    EXPECT_TRUE(s.editor.drawRecords.isEmpty()) << "the undo removed the text it had put back";
    EXPECT_FALSE(editor->isVisible());
    s.editor.redo();
    ASSERT_EQ(s.editor.drawRecords.size(), 1);
    EXPECT_EQ(s.record(0).style, MarkTool::Text);

    // A shape drawn while a text is re-opened under another tool comes after the text, and its undo takes it.
    s.choose(MarkTool::Rectangle);
    s.editor.setSelectedIndex(0);
    ASSERT_TRUE(s.editor.reopenText({55, 65}));
    s.drag({{200, 200}, {260, 240}});
    ASSERT_EQ(s.editor.drawRecords.size(), 2);
    EXPECT_EQ(s.record(0).style, MarkTool::Text);
    s.editor.undo();
    ASSERT_EQ(s.editor.drawRecords.size(), 1);
    EXPECT_EQ(s.record(0).style, MarkTool::Text);

    // A blank new text is dropped.
    s.choose(MarkTool::Text);
    s.drag({{300, 300}});
    s.editor.finishText();
    EXPECT_EQ(s.editor.drawRecords.size(), 1);
}

TEST(MarkEditor, ZoomedSurfacesStoreImagePositions)
{
    MarkSurface s(MarkEditor::Rules {.selectsEraserStroke = false}, 2.0);
    drawRectangle(s);
    EXPECT_EQ(s.record(0).shapeStartPoint, QPoint(50, 25));
    EXPECT_EQ(s.record(0).shapeEndPoint, QPoint(150, 100));
    // The tolerance of the outline stays in window pixels: 2 pixels off the painted side.
    s.hover({150, 52});
    EXPECT_TRUE(s.editor.hoverShape);
    s.hover({150, 54});
    EXPECT_FALSE(s.editor.hoverShape);

    s.choose(MarkTool::Eraser);
    s.drag({{10, 10}, {30, 30}});
    EXPECT_EQ(s.editor.selectedIndex, -1) << "a pin selects no eraser stroke";
}

TEST(MarkEditor, TheTextPanelShowsAFontFamilysWholeName)
{
    MarkSurface s;
    s.choose(MarkTool::Text);
    s.panel->setWindowFlags(Qt::Window);
    s.panel->setFixedSize(MarkToolbar::panelSize(MarkTool::Text));
    s.panel->grab(); // lays the panel out for the tool
    auto *box = s.panel->findChild<QComboBox *>(QStringLiteral("comboBoxFontFamily"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisibleTo(s.panel));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    for (const char *family : {"DejaVu Sans", "Liberation Serif", "Noto Sans Mono"})
        EXPECT_LE(box->fontMetrics().horizontalAdvance(QString::fromLatin1(family)), field.width()) << family;
}

TEST(MarkEditor, TheTextPanelsSizeBoxDrawsTwoDigitSizesWhole)
{
    MarkSurface s;
    s.choose(MarkTool::Text);
    s.panel->setWindowFlags(Qt::Window);
    s.panel->setFixedSize(MarkToolbar::panelSize(MarkTool::Text));
    s.panel->grab();
    auto *box = s.panel->findChild<QComboBox *>(QStringLiteral("comboBoxFontSize"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisibleTo(s.panel));
    box->setEnabled(true); // as while a text is typed
    const auto inked = [](QRgb pixel) { return qGray(pixel) < 192; }; // the blue frame is lighter
    for (const char *size : {"20", "48", "50"}) {
        box->setCurrentText(QString::fromLatin1(size));
        const QImage image = box->grab().toImage();
        // The text starts at the first dark column; its last glyph must be drawn to its own right edge, not cut
        // where the drop-down begins (20 read "2C").
        int first = -1;
        for (int x = 2; x < image.width() && first < 0; ++x)
            for (int y = 2; y < image.height() - 2 && first < 0; ++y)
                if (inked(image.pixel(x, y)))
                    first = x;
        ASSERT_GE(first, 0) << size;
        const int width = box->fontMetrics().tightBoundingRect(QString::fromLatin1(size)).width();
        int last = first;
        for (int x = first; x < first + width + 2 && x < image.width(); ++x)
            for (int y = 2; y < image.height() - 2; ++y)
                if (inked(image.pixel(x, y)))
                    last = x;
        EXPECT_GE(last - first + 1, width - 1) << size << ": drawn " << last - first + 1 << " of " << width;
    }
}
