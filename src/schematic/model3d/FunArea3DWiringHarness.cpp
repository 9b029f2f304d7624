#include "schematic/model3d/FunArea3DWiringHarness.h"

#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/model3d/ModelScene.h"

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QOpenGLWidget>
#include <QSurfaceFormat>

namespace {

// The scene is drawn as the background of an OpenGL viewport, whole on every repaint.
QGraphicsView *openGlView(QWidget *parent)
{
    auto *view = new QGraphicsView(parent);
    view->setObjectName(QStringLiteral("graphicsView"));
    auto *viewport = new QOpenGLWidget;
    viewport->setFormat(QSurfaceFormat::defaultFormat());
    view->setViewport(viewport);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    return view;
}

} // namespace

FunArea3DWiringHarness::FunArea3DWiringHarness(QWidget *parent)
    : QWidget(parent), m_graphicsView(openGlView(this)), m_scene(new OpenGLScene3D(this))
{
    FunctionTrace trace(QStringLiteral("FunArea3DWiringHarness::FunArea3DWiringHarness"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FunArea3DWiringHarness"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_graphicsView);
    m_graphicsView->setScene(m_scene);
}

FunArea3DWiringHarness::~FunArea3DWiringHarness()
{
    FunctionTrace trace(QStringLiteral("FunArea3DWiringHarness::~FunArea3DWiringHarness"));
}

void FunArea3DWiringHarness::setIndex(int drawingIndex)
{
    m_drawingIndex = drawingIndex;
    if (drawingIndex < 0 || size_t(drawingIndex) >= CKolFunction::nodeInfos.size())
        return;
    // The model file is named after the drawing's linked node.
    const auto path
        = dataFilePath(CKolFunction::nodeInfos[size_t(drawingIndex)].parentNameKey + QStringLiteral(".jm3d"));
    if (path && m_graphicsView->scene())
        m_scene->loadModel(*path);
}

Pcb3D::Pcb3D(QWidget *parent) : QWidget(parent), m_graphicsView(openGlView(this)), m_scene(new OpenGLScene(this))
{
    setObjectName(QStringLiteral("Pcb3D"));
    resize(658, 544);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_graphicsView);
    m_graphicsView->setScene(m_scene);
}
