#pragma once

#include "duru/marks/MarkEditor.h"
#include "duru/marks/MarkToolbar.h"
#include "duru/marks/StylePanel.h"

#include <QWidget>

#include <memory>

// A surface with its own editor, toolbar and panel, as the capture board and the pins have them, driven by the
// gesture steps that their mouse handlers call.
class TestPanel : public StylePanel
{
public:
    using StylePanel::StylePanel;
    QColor picked;

protected:
    QColor pickColor(const QColor &) override { return picked; }
};

struct MarkSurface
{
    explicit MarkSurface(MarkEditor::Rules rules = {}, double zoom = 1.0)
        : surface(std::make_unique<QWidget>())
        , editor(surface.get(), rules, QString())
        , toolbar(new MarkToolbar(surface.get()))
        , panel(new TestPanel(surface.get()))
    {
        surface->resize(800, 600);
        editor.setControls(toolbar, panel);
        editor.setZoom(zoom);
    }

    void choose(int tool)
    {
        editor.setSelectedIndex(-1);
        editor.setTool(tool);
    }

    // A left-button gesture from one window point through others to the last.
    void drag(std::initializer_list<QPoint> points)
    {
        auto it = points.begin();
        editor.pressPoint = editor.lastMovePoint = editor.currentPoint = *it;
        editor.pressStep(true);
        for (++it; it != points.end(); ++it) {
            editor.currentPoint = *it;
            if (editor.moveStep())
                continue;
            editor.shapeMoveStep();
            editor.lastMovePoint = editor.currentPoint;
        }
        editor.releaseStep();
        editor.currentShapePainted = false;
    }

    // Hovers over a point first, as the mouse does before it presses there.
    void hover(QPoint point)
    {
        editor.currentPoint = point;
        editor.moveStep();
    }

    DrawRecord &record(int index) { return *editor.drawRecords.at(index); }

    std::unique_ptr<QWidget> surface;
    MarkEditor editor;
    MarkToolbar *toolbar;
    TestPanel *panel;
};
