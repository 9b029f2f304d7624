/*
 * Shows one model behind the items of a graphics scene and lets the user turn, zoom and light it.
 * A load reads the file on the thread pool, and its watcher hands the finished model to the
 * scene's thread, where it replaces the one before. Input handlers and panel controls only change
 * stored values and ask for a repaint; drawBackground turns those values into matrices, light and
 * colours. The concrete constructors must run build first, since loading and drawing use the
 * widgets and the sun made there.
 */
#include "schematic/model3d/ModelScene.h"

#include "schematic/model3d/Model.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDebug>
#include <QDialog>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <QtGui/qopengl.h>

#include <cmath>

namespace {

constexpr float DragDegreesPerPixel = 0.1f;
constexpr double WheelStep = 1.2;

} // namespace

// Does not call build itself: build needs text, which is pure virtual until the derived class is
// under construction.
ModelScene::ModelScene(bool panelsShown, QObject *parent) : QGraphicsScene(parent), m_panelsShown(panelsShown)
{ }

ModelScene::~ModelScene()
{
    // The sun belongs to the scene only while it is shown there.
    if (m_lightItem && !m_lightItem->scene())
        delete m_lightItem;
    // A load under way reads only its file; its model is dropped once read.
    for (QFutureWatcher<Model *> *watcher : std::as_const(m_pendingLoads)) {
        // Only loads whose finished handler has not run are still listed, so no model is deleted
        // twice. Waiting comes first because the result exists only once the worker is done.
        watcher->waitForFinished();
        delete watcher->result();
    }
}

bool ModelScene::isLoading() const
{
    // Tells of the newest load alone; an older one that was overtaken may still be running.
    return m_modelWatcher && m_modelWatcher->isRunning();
}

QDialog *ModelScene::panel(const QString &title, const QList<QWidget *> &widgets)
{
    // Made without a parent because a graphics scene can embed only a top-level widget. Once build
    // adds the dialog to the scene, its proxy owns it, and m_panels merely points to it.
    auto *dialog = new QDialog(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowOpacity(0.8);
    dialog->setWindowTitle(title);
    dialog->setLayout(new QVBoxLayout);
    for (QWidget *widget : widgets)
        dialog->layout()->addWidget(widget);
    m_panels.append(dialog);
    return dialog;
}

void ModelScene::build()
{
    m_modelButton = new QPushButton(text("Load model"));
    connect(m_modelButton, &QPushButton::clicked, this, qOverload<>(&ModelScene::loadModel));
    auto *wireframe = new QCheckBox(text("Render as wireframe"));
    connect(wireframe, &QCheckBox::toggled, this, &ModelScene::enableWireframe);
    auto *normals = new QCheckBox(text("Display normals vectors"));
    connect(normals, &QCheckBox::toggled, this, &ModelScene::enableNormals);
    auto *modelColour = new QPushButton(text("Choose model color"));
    connect(modelColour, &QPushButton::clicked, this, &ModelScene::setModelColor);
    auto *backgroundColour = new QPushButton(text("Choose background color"));
    connect(backgroundColour, &QPushButton::clicked, this, &ModelScene::setBackgroundColor);
    QDialog *controls = panel(text("Controls"), {m_modelButton, wireframe, normals, modelColour, backgroundColour});

    for (int i = 0; i < 4; ++i)
        m_infoLabels.append(new QLabel);
    QDialog *info = panel(text("Model info"), {m_infoLabels[0], m_infoLabels[1], m_infoLabels[2], m_infoLabels[3]});
    QDialog *instructions = panel(text("Instructions"),
        {new QLabel(text("Use mouse wheel to zoom model, and click and drag to rotate model")),
            new QLabel(text("Move the sun around to change the light position"))});

    // Passing on the window flags gives the proxy a title bar and frame.
    for (QDialog *dialog : {instructions, controls, info})
        addWidget(dialog, dialog->windowFlags())->setVisible(m_panelsShown);
    QPointF at(10, 10);
    // The sun is added after this loop, so that only the panels are stacked.
    for (QGraphicsItem *item : items(Qt::DescendingOrder)) {
        item->setFlag(QGraphicsItem::ItemIsMovable);
        item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        // The frame reaches beyond the item's own origin. If it starts at (-4, -24) from there,
        // the position becomes (14, 34) and the frame's corner lands on (10, 10).
        const QPointF topLeft = item->sceneBoundingRect().topLeft() - item->pos();
        item->setPos(at - topLeft);
        at.ry() += item->sceneBoundingRect().height() + 10;
    }

    // Made even when the panels are hidden, since drawBackground reads its position for the light.
    m_lightItem = new QGraphicsRectItem(0, 0, 80, 80);
    m_lightItem->setPen(Qt::NoPen);
    QRadialGradient sun(40, 40, 40, 40, 40);
    sun.setColorAt(0.2, Qt::yellow);
    sun.setColorAt(1.0, Qt::transparent);
    m_lightItem->setBrush(sun);
    m_lightItem->setFlag(QGraphicsItem::ItemIsMovable);
    m_lightItem->setPos(800, 200);
    if (m_panelsShown)
        addItem(m_lightItem);
}

void ModelScene::enableWireframe(bool enabled)
{
    m_wireframeEnabled = enabled;
    update();
}

void ModelScene::enableNormals(bool enabled)
{
    m_normalsEnabled = enabled;
    update();
}

void ModelScene::setModelColor()
{
    // A cancelled dialog returns an invalid colour, which leaves the present one in place.
    const QColor colour = QColorDialog::getColor(m_modelColor, nullptr, QString(), {});
    if (colour.isValid()) {
        m_modelColor = colour;
        update();
    }
}

void ModelScene::setBackgroundColor()
{
    const QColor colour = QColorDialog::getColor(m_backgroundColor, nullptr, QString(), {});
    if (colour.isValid()) {
        m_backgroundColor = colour;
        update();
    }
}

void ModelScene::loadModel()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, text("Choose model"), QString(), QStringLiteral("*.*"));
    if (!path.isEmpty())
        load(path, false);
}

void ModelScene::loadModel(const QString &filePath)
{
    load(filePath, true);
}

// Needs the button that build makes. The button stays disabled until the newest load is shown, but
// calls from code may still overlap.
void ModelScene::load(const QString &filePath, bool deleteRefused)
{
    if (filePath.isEmpty())
        return;
    m_modelButton->setEnabled(false);
    const Model::RefusedFile refused = deleteRefused ? Model::RefusedFile::Delete : Model::RefusedFile::Keep;
    // A newer load takes over: the one before it is still read, and its model dropped when it arrives.
    auto *watcher = new QFutureWatcher<Model *>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        // Taken off the list before its model is used or deleted, so that the destructor does not
        // handle the same result again.
        m_pendingLoads.removeOne(watcher);
        if (watcher == m_modelWatcher)
            modelLoaded();
        else
            delete watcher->result();
        // Deleted later because this handler runs inside the watcher's own signal.
        watcher->deleteLater();
    });
    m_modelWatcher = watcher;
    m_pendingLoads.append(watcher);
    // Set only after the connection, so that a load that ends at once is not missed. The worker
    // gets copies of the path and the choice and touches nothing of the scene.
    watcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), [filePath, refused] { return new Model(filePath, refused); }));
}

// Returns without effect when there is no finished load to take. A file that could not be read
// still arrives as a model without objects: it replaces the one before and shows counts of zero.
void ModelScene::modelLoaded()
{
    if (!m_modelWatcher || !m_modelWatcher->isFinished())
        return;
    m_model.reset(m_modelWatcher->result());
    // The watcher is not deleted here; the handler in load sees to that.
    m_modelWatcher = nullptr;
    showCounts();
    update();
    m_modelButton->setEnabled(true);
    emit modelShown();
}

void ModelScene::showCounts()
{
    m_infoLabels[0]->setText(text("File: %0").arg(m_model->fileName));
    m_infoLabels[1]->setText(text("Points: %0").arg(m_model->pointCount()));
    m_infoLabels[2]->setText(text("Edges: %0").arg(m_model->edgeCount()));
    // Counts triangles, so a face with four corners counts as two.
    m_infoLabels[3]->setText(text("Faces: %0").arg(m_model->faceCount()));
}

void ModelScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (!QOpenGLContext::currentContext()) {
        // A viewport that is no OpenGL widget gets the background colour alone.
        painter->fillRect(rect, m_backgroundColor);
        return;
    }
    // Tells the painter that raw OpenGL calls follow; the matching end call lets it restore the
    // state it relies on.
    painter->beginNativePainting();
    // The painter leaves depth writes off; the model needs them, and the clear of the depth buffer too.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glClearColor(m_backgroundColor.redF(), m_backgroundColor.greenF(), m_backgroundColor.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The viewport gives the shape of the picture, so that the model is not stretched.
    const QSize viewport(painter->device()->width(), painter->device()->height());
    // An empty viewport would make the aspect ratio below divide by zero.
    if (m_model && !viewport.isEmpty()) {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        QMatrix4x4 projection;
        // A vertical angle of 70 degrees; whatever lies nearer than 0.01 or farther than 1000 is
        // cut off.
        projection.perspective(70, float(viewport.width()) / float(viewport.height()), 0.01f, 1000);
        glLoadMatrixf(projection.constData());
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();

        // The sun's place on the screen, from the middle, is the direction the light comes from.
        QPointF sun = m_lightItem->pos();
        // The scene may be scrolled or scaled in its view, while the light is reckoned in viewport
        // pixels.
        if (!views().isEmpty())
            sun = views().first()->mapFromScene(sun);
        // The last 0 makes this a direction, not a place. In a viewport of 800 by 600, a sun at
        // (600, 100) gives (200, 200, 512): from the right, from above and from the viewer's side.
        // The y is turned round because the screen counts downwards.
        const GLfloat light[4]
            = {GLfloat(sun.x() - viewport.width() * 0.5), GLfloat(viewport.height() * 0.5 - sun.y()), 512, 0};
        // OpenGL transforms the direction by the modelview matrix of this moment. It is still the
        // identity, so the light stays put while the model turns.
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        glColor4f(m_modelColor.redF(), m_modelColor.greenF(), m_modelColor.blueF(), 1.0f);
        // The last call acts on the model first: it is turned about its own origin, then pushed
        // away from the eye.
        glTranslatef(0, 0, -m_distance);
        glRotatef(m_rotation.x(), 1, 0, 0);
        glRotatef(m_rotation.y(), 0, 1, 0);
        glRotatef(m_rotation.z(), 0, 0, 1);
        glEnable(GL_MULTISAMPLE);
        m_model->render(m_wireframeEnabled, m_normalsEnabled);
        glDisable(GL_MULTISAMPLE);

        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
    }
    painter->endNativePainting();
}

void ModelScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsScene::drawForeground(painter, rect);
}

void ModelScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Items come first, so that dragging a panel or the sun does not turn the model.
    QGraphicsScene::mousePressEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
}

void ModelScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (event->isAccepted() || !(event->buttons() & Qt::LeftButton))
        return;
    // Moving down turns about the x axis, moving right about the y axis: 50 to the right adds 5
    // degrees.
    const QPointF delta = event->scenePos() - event->lastScenePos();
    m_rotation.setX(m_rotation.x() + DragDegreesPerPixel * float(delta.y()));
    m_rotation.setY(m_rotation.y() + DragDegreesPerPixel * float(delta.x()));
    event->accept();
    update();
}

void ModelScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    update();
}

void ModelScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    QGraphicsScene::wheelEvent(event);
    if (event->isAccepted())
        return;
    // One notch forward (delta 120) divides the distance by 1.2, from 1.4 to about 1.17; one notch
    // back makes it 1.68. As a factor it never brings the distance past zero.
    const double factor = std::pow(WheelStep, -event->delta() / 120);
    m_distance = float(m_distance * factor);
    qDebug() << "qPow(1.2, -event->delta() / 120)=" << factor;
    qDebug() << "m_distance=" << m_distance;
    event->accept();
    update();
}

OpenGLScene3D::OpenGLScene3D(QObject *parent) : ModelScene(false, parent)
{
    build();
}

OpenGLScene::OpenGLScene(QObject *parent) : ModelScene(true, parent)
{
    // Must precede load, which disables the button made here.
    build();
    // Not a file of the data folder: whatever the reader finds in it, it stays.
    load(QStringLiteral("model.obj"), false);
}
