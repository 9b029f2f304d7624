/*
 * Checks the 3D model scenes without a view: mouse and wheel events go straight to the scene, and
 * the tests read back rotation, distance, panels and light. Loading runs in the background and
 * ends with modelShown, so a test starts a load and waits for that signal. OpenGLScene3D starts
 * with its panels and light hidden, while OpenGLScene shows them, so the first serves for turning
 * the model and the second for presses that land on an item.
 */
#include "schematic/model3d/ModelScene.h"

#include "schematic/fixture/ModelFixture.h"
#include "schematic/model3d/Model.h"
#include "support/Eventually.h"
#include "support/TestEnvironment.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The data is compressed here, as the scene expects, even when it is no model. The file is closed
// on return, before the scene opens it.
QString writeModel(const QString &name, const QByteArray &data)
{
    const QString path = QDir(TestEnvironment::applicationFolder()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(qCompress(data));
    return path;
}

// Two objects: 4 + 6 points, 5 + 6 edges, 3 + 4 faces.
QByteArray twoObjects()
{
    ModelBytes b;
    // These sizes give a skip of 2 + 0 + 0 words, so the second argument has to change along with
    // the header.
    b.start(R"({"modelSize":2,"objSize":"3","pointSize":0,"faceSize":0})", 2);
    b.object("a", QList<QVector3D>(4), {{0, 1, 2, 3}, {0, 1, 2}});
    b.object("b", QList<QVector3D>(6), {{0, 1, 2, 3}, {0, 1, 2, 3}});
    return b.finish();
}

// The step of a drag is the difference between at and last, so both are set. A move has no button
// of its own; what is held goes in buttons.
void send(ModelScene &scene, QEvent::Type type, QPointF at, QPointF last, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setLastScenePos(last);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(buttons);
    event.setAccepted(false);
    QCoreApplication::sendEvent(&scene, &event);
}

// The whole distance lies in the one move; press and release have no step of their own.
void drag(ModelScene &scene, QPointF from, QPointF to)
{
    send(scene, QEvent::GraphicsSceneMousePress, from, from, Qt::LeftButton);
    send(scene, QEvent::GraphicsSceneMouseMove, to, from, Qt::LeftButton);
    send(scene, QEvent::GraphicsSceneMouseRelease, to, to, Qt::NoButton);
}

void wheel(ModelScene &scene, int delta)
{
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setScenePos(QPointF(600, 600));
    event.setDelta(delta);
    event.setAccepted(false);
    QCoreApplication::sendEvent(&scene, &event);
}

} // namespace

TEST(ModelScene, LoadsOnThePoolAndCountsWhatItRead)
{
    OpenGLScene3D scene;
    EXPECT_EQ(scene.model(), nullptr);
    for (QDialog *panel : scene.panels())
        EXPECT_FALSE(panel->graphicsProxyWidget()->isVisible());
    EXPECT_EQ(scene.lightItem()->scene(), nullptr);

    QSignalSpy shown(&scene, &ModelScene::modelShown);
    scene.loadModel(writeModel("X5.jm3d", twoObjects()));
    // loadModel returns before the model is read, and the button stays off until it is shown.
    EXPECT_FALSE(scene.modelButton()->isEnabled());
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_TRUE(scene.modelButton()->isEnabled());
    QStringList texts;
    for (const QLabel *label : scene.infoLabels())
        texts.append(label->text());
    EXPECT_EQ(texts, (QStringList {"File: X5.jm3d", "Points: 10", "Edges: 11", "Faces: 7"}));

    // Only the newer of two loads shows; a damaged file of the data folder goes.
    const QString damaged = writeModel("damaged.jm3d", "no model");
    scene.loadModel(writeModel("other.jm3d", twoObjects()));
    // This load starts before the other has been shown, and the one signal waited for must be its
    // own. The text inflates well but is no model, which is why the file is deleted.
    scene.loadModel(damaged);
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(scene.model()->fileName, "damaged.jm3d");
    EXPECT_TRUE(scene.model()->objects.isEmpty());
    EXPECT_EQ(scene.infoLabels()[1]->text(), "Points: 0");
    EXPECT_FALSE(QFile::exists(damaged));
    scene.loadModel(QString()); // nothing
    EXPECT_FALSE(scene.isLoading());
}

TEST(ModelScene, DragTurnsAndTheWheelMovesTheModel)
{
    OpenGLScene3D scene;
    drag(scene, QPointF(500, 500), QPointF(510, 500));
    // Ten pixels across turn the model by 1 about y; ten down, below, by 1 about x.
    EXPECT_FLOAT_EQ(scene.rotation().y(), 1.0f);
    drag(scene, QPointF(500, 500), QPointF(500, 510));
    EXPECT_FLOAT_EQ(scene.rotation().x(), 1.0f);
    // A move without the button held turns nothing.
    send(scene, QEvent::GraphicsSceneMouseMove, QPointF(600, 600), QPointF(500, 500), Qt::NoButton);
    EXPECT_FLOAT_EQ(scene.rotation().y(), 1.0f);

    struct Row
    {
        QList<int> deltas;
        float distance;
    };
    // A notch of 120 divides or multiplies the distance by 1.2, starting from 1.4. Whole notches
    // count, so 240 makes two: 1.4 / 1.44, about 0.97.
    const Row rows[] = {
        {{120}, 1.4f / 1.2f},
        {{-120, -120}, 1.4f * 1.44f},
        {{60}, 1.4f}, // a touchpad's half step changes nothing
        {{240}, 1.4f / 1.44f},
    };
    for (const Row &row : rows) {
        // Distance builds up from event to event, so each row needs a scene of its own.
        OpenGLScene3D fresh;
        for (int delta : row.deltas)
            wheel(fresh, delta);
        EXPECT_NEAR(fresh.distance(), row.distance, 1e-5) << row.deltas.first();
    }
}

TEST(ModelScene, PanelsAndTheSunTakeTheirOwnPresses)
{
    OpenGLScene shown; // the twin with its panels on show; its "model.obj" is not there
    EXPECT_EQ(shown.lightItem()->scene(), &shown);
    for (QDialog *panel : shown.panels())
        EXPECT_TRUE(panel->graphicsProxyWidget()->isVisible());
    // Stacked from the top left, the last added first.
    const QList<QDialog *> &panels = shown.panels(); // controls, info, instructions
    EXPECT_DOUBLE_EQ(panels[1]->graphicsProxyWidget()->sceneBoundingRect().top(), 10);
    EXPECT_DOUBLE_EQ(panels[1]->graphicsProxyWidget()->sceneBoundingRect().left(), 10);

    const QPointF onPanel = panels[0]->graphicsProxyWidget()->sceneBoundingRect().center();
    drag(shown, onPanel, onPanel + QPointF(30, 30));
    const QPointF onSun = shown.lightItem()->sceneBoundingRect().center();
    drag(shown, onSun, onSun + QPointF(-40, 10));
    // Neither drag reached the model, or the rotation would have changed. The light followed the
    // cursor by (-40, 10), from (800, 200).
    EXPECT_EQ(shown.rotation(), QVector3D());
    EXPECT_EQ(shown.lightItem()->pos(), QPointF(760, 210)); // the sun moved instead
}
