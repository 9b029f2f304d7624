#pragma once

#include "widgets/FunArea.h"

#include <QWidget>

class OpenGLScene;
class OpenGLScene3D;
class QGraphicsView;

// The function page with the 3D model of a vehicle's wiring harness: the model file named after the drawing's
// linked node in the data folder, turned and zoomed with the mouse.
class FunArea3DWiringHarness : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunArea3DWiringHarness(QWidget *parent = nullptr);
    ~FunArea3DWiringHarness() override;

    // Starts loading the drawing's model; a drawing without one leaves the grey background.
    void setIndex(int drawingIndex) override;

    QGraphicsView *view() const { return m_graphicsView; }
    OpenGLScene3D *scene() const { return m_scene; }
    int drawingIndex() const { return m_drawingIndex; }

private:
    QGraphicsView *m_graphicsView;
    OpenGLScene3D *m_scene;
    int m_drawingIndex = -1;
};

// A second frame of the same build around the scene that shows its panels. Nothing in the program opens it.
class Pcb3D : public QWidget
{
    Q_OBJECT

public:
    explicit Pcb3D(QWidget *parent = nullptr);

    QGraphicsView *view() const { return m_graphicsView; }
    OpenGLScene *scene() const { return m_scene; }

private:
    QGraphicsView *m_graphicsView;
    OpenGLScene *m_scene;
};
