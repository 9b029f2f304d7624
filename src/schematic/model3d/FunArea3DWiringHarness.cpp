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

// The scene is drawn as the background of an OpenGL viewport, whole on every repaint: the view scrolls nothing.
QGraphicsView *openGlView(QWidget *parent)
{
    auto *view = new QGraphicsView(parent);
    view->setObjectName(QStringLiteral("graphicsView"));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *viewport = new QOpenGLWidget;
    viewport->setFormat(QSurfaceFormat::defaultFormat());
    view->setViewport(viewport);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    return view;
}

// The form of both frames: the view alone in a layout without spacing or margins, so that it fills the frame.
void setUpForm(QWidget &frame, const char *name, QSize size, const QString &title, QBoxLayout *layout,
    const char *layoutName, QGraphicsView *view)
{
    if (frame.objectName().isEmpty())
        frame.setObjectName(QLatin1String(name));
    frame.resize(size);
    frame.setWindowTitle(title);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

} // namespace

FunArea3DWiringHarness::FunArea3DWiringHarness(QWidget *parent)
    : QWidget(parent), m_graphicsView(openGlView(this)), m_scene(new OpenGLScene3D(this))
{
    FunctionTrace trace(QStringLiteral("FunArea3DWiringHarness::FunArea3DWiringHarness"));
    setUpForm(*this, "FunArea3DWiringHarness", QSize(400, 300), tr("Form"), new QHBoxLayout(this), "horizontalLayout",
        m_graphicsView);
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
    setUpForm(*this, "Pcb3D", QSize(658, 544), tr("Form"), new QVBoxLayout(this), "verticalLayout", m_graphicsView);
    m_graphicsView->setScene(m_scene);
}
