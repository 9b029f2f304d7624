#pragma once

#include "duru/marks/MarkRecords.h"

#include <QCursor>
#include <QPixmap>
#include <QTransform>

#include <array>
#include <functional>

class MarkToolbar;
class QPainter;
class QTextEdit;
class QWidget;
class StylePanel;

// The marks of one surface (the capture board, or one pinned image) and everything that makes and changes them:
// the tools and their settings, the gestures of the mouse, the text editor, the selection, undo and redo. The
// surface owns one editor, one toolbar and one style panel and forwards its mouse, key and paint events to the
// steps below at fixed points.
//
// A surface may be zoomed: its marks are stored in image positions, the gesture points are window positions, and
// window = image x zoom.
class MarkEditor
{
public:
    // What a capture board and a pinned image do differently with the same marks.
    struct Rules
    {
        bool selectsEraserStroke = true; // a new eraser stroke becomes the selected mark
        bool fitGivesFocus = true; // a restyled text editor takes the keyboard focus
        bool redoKeepsMark = false; // undo entries made by redo hold their mark, so later changes merge into them
        bool redoActivatesWindow = true;
    };

    MarkEditor(QWidget *surface, Rules rules, const QString &editorStyleSheet);
    ~MarkEditor();
    MarkEditor(const MarkEditor &) = delete;
    MarkEditor &operator=(const MarkEditor &) = delete;

    // The surface's toolbar and panel; both are set before any step runs.
    void setControls(MarkToolbar *toolbar, StylePanel *panel);
    MarkToolbar *toolbar() const { return m_toolbar; }
    StylePanel *panel() const { return m_panel; }
    QWidget *surface() const { return m_surface; }

    void setZoom(double zoom);
    QTransform transform() const { return m_transform; }
    QPoint toImage(QPoint window) const;
    // The texture that an eraser stroke paints: the clean picture under the marks.
    void setEraserTexture(const QPixmap &texture) { m_eraserTexture = texture; }

    // The steps of a gesture; the surface sets the gesture points before each.
    // A left press; inDrawingArea says whether the press may start drawing there.
    void pressStep(bool inDrawingArea);
    // A mouse move; true when a handle drag took the move and the event ends.
    bool moveStep();
    // A move with the left button held over the marks: drags the selected mark when the pointer holds it.
    void shapeMoveStep();
    void releaseStep();
    // Re-opens the selected text mark under the position for editing.
    bool reopenText(QPoint windowPosition);
    // Delete and Backspace.
    bool deleteSelected();
    // Turns the text being typed into a mark, unless it is a blank new text, and hides the editor.
    void finishText();
    // Escape on the text editor: the text is finished and the panel's font boxes wait for the next text.
    void endTyping();
    // Escape with a tool: no tool, no selection, the arrow cursor, no tool button checked, no panel.
    void putToolDown();
    // Ctrl+Z and Ctrl+Y on the surface's window; each activates the window after its step.
    void addUndoShortcuts();
    // Hides the text editor; the keyboard goes back to the surface, so that its shortcuts work again.
    void hideTextEditor();
    // The new size of the current tool for a wheel turn, or -1 without a tool; an eraser takes its new cursor.
    int wheelSize(int angleDelta);
    // Every mark and entry goes; the tool becomes none; the tool settings stay.
    void reset();

    void paintRecords(QPainter *painter);
    // The mark being drawn, when there is one.
    void paintCurrentShape(QPainter *painter);
    bool drawsCurrentShape() const;

    // The operations of the toolbar and the panel.
    void setTool(int tool);
    void setSelectedIndex(int index) { selectedIndex = index; }
    int currentTool() const { return m_currentTool; }
    int toolSize(int tool) const;
    bool toolFill(int tool) const;
    bool isBold() const { return m_isBold; }
    bool isItalic() const { return m_isItalic; }
    int fontFamilyIndex() const { return m_fontFamilyIndex; }
    int penStyle() const;
    QTextEdit *textEdit() const { return m_textEdit; }
    int setToolSize(int tool, int size, bool record);
    void setPenStyle(int style, bool record);
    int setFill(int tool, bool fill, bool record);
    void setFontFamily(int index);
    void setBold(bool bold, bool record);
    void setItalic(bool italic, bool record);
    void setColor(const QString &colorName, bool record);
    void undo() { step(true); }
    void redo() { step(false); }

    DrawRecord *selectedRecord() const;
    // The marks as they are to be saved: a text being re-edited counts at its place.
    QList<DrawRecord *> savedRecords() const;
    QCursor eraserCursor() const;
    // Enables undo and redo exactly while their lists hold entries.
    void syncUndoButtons();
    void onTextChanged();

    // Called after an undo or redo has loaded a mark's settings into the tools and the panel.
    std::function<void()> shapeSynced;

    // The gesture, in window positions.
    QPoint pressPoint;
    QPoint currentPoint;
    QPoint lastMovePoint;
    QPoint strokeLastPoint;

    QList<DrawRecord *> drawRecords; // paint order
    QList<OperateRecord *> undoList; // the last entry is the top
    QList<OperateRecord *> redoList;
    int selectedIndex = -1;
    bool modified = false;
    bool isDrawing = false;
    bool isMovingShape = false;
    bool isScalingShape = false;
    bool hoverShape = false;
    bool hoverHandle = false;
    bool currentShapePainted = false;
    bool isEditingText = false;
    std::array<int, MarkTool::Count> toolSizes {4, 4, 4, 4, 4, 10, 9};
    std::array<bool, MarkTool::Count> toolFills {false, false, true, false, false, false, false};

private:
    void step(bool undoing);
    bool applyEntry(OperateRecord *entry, bool undoing);
    void pushInverse(QList<OperateRecord *> &list, int type, int target, DrawRecord *record, bool undoing,
        const std::function<void(OperateRecord *)> &add);
    OperateRecord *entryFor(int type, DrawRecord *record);
    void syncPanelToSelection();
    void shiftSelection(int index, int delta);
    void restoreEditedText();
    void clearRedoList();
    void pushAdd(DrawRecord *record);
    void addDrawnShape();
    void endScale();
    void endMove();
    bool beginScale(QPoint windowPoint);
    // One move of a handle drag: the selected mark takes its points from where the drag began.
    void scaleSelected();
    void commitText();
    void prepareTextEditor();
    void fitTextEditor();
    void applyTextSettings();
    void hidePlaceholder();
    void setEditorColor(const QString &colorName);
    QString fontFamilyName(int index) const;
    void paintArrowRecord(QPainter *painter, QPoint from, QPoint to, const QColor &color, int width, bool fill,
        QPolygon *outline, bool outlineValid, bool recompute);
    void setStrokePen(QPainter *painter, const QColor &color, int width, bool fill, bool eraser, int lineType);

    QWidget *m_surface;
    Rules m_rules;
    MarkToolbar *m_toolbar = nullptr;
    StylePanel *m_panel = nullptr;
    QTextEdit *m_textEdit;
    QTransform m_transform;
    QPixmap m_eraserTexture;
    QPixmap m_eraserCursorSource;
    QPixmap m_eraserCursorImage;

    int m_currentTool = MarkTool::NoTool;
    int m_penStyle = 1;
    bool m_isBold = false;
    bool m_isItalic = false;
    int m_fontFamilyIndex = 0;
    QList<QLine> strokeSegments; // image positions
    QPolygon strokePolygon;
    QPolygon arrowScratch;
    bool editorWasHidden = false;
    DrawRecord scaleOrigin;
    int scaleHandle = 0;
    int editIndex = -1;
    DrawRecord *editedRecord = nullptr;
};
