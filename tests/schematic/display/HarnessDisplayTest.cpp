#include "schematic/model3d/FunArea3DWiringHarness.h"

#include "core/base/DataPath.h"
#include "datafiles/DrawingInfo.h"
#include "sample/set/SampleContent.h"
#include "sample/writers/FileWriters.h"
#include "schematic/model3d/Model.h"
#include "schematic/model3d/ModelScene.h"
#include "support/DisplayTest.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

const QColor Background(77, 77, 77);

class Harness : public DisplayTest
{
protected:
    // A drawing whose linked node names the model file.
    int drawing(const QString &node)
    {
        if (CKolFunction::nodeInfos.empty())
            CKolFunction::nodeInfos.emplace_back();
        CKolFunction::nodeInfos.emplace_back().parentNameKey = node;
        return int(CKolFunction::nodeInfos.size() - 1);
    }

    // What the screen shows of the viewport: the OpenGL picture reaches the window, not a widget grab.
    static QImage shown(FunArea3DWiringHarness &page)
    {
        QWidget *viewport = page.view()->viewport();
        viewport->repaint();
        QCoreApplication::processEvents();
        const QPoint at = viewport->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The box around what is not background.
    static QRect modelBounds(const QImage &image)
    {
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != Background)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }
};

} // namespace

TEST_F(Harness, TheModelShowsTurnsAndZooms)
{
    QDir().mkpath(dataFolder());
    ASSERT_TRUE(SampleWriters::writeModelFile(dataFolder() + "/X5.jm3d", SampleContent::harnessModel()));
    FunArea3DWiringHarness page;
    page.resize(900, 650);
    ASSERT_TRUE(showAndWait(&page));
    EXPECT_EQ(modelBounds(shown(page)), QRect()); // only the grey background before the model is read
    QSignalSpy loaded(page.scene(), &ModelScene::modelShown);
    page.setIndex(drawing("X5"));
    ASSERT_TRUE(loaded.wait(10000));
    ASSERT_EQ(page.scene()->model()->objects.size(), 4);
    for (QDialog *panel : page.scene()->panels())
        EXPECT_FALSE(panel->graphicsProxyWidget()->isVisible());
    const QImage first = shown(page);
    const QRect before = modelBounds(first);
    EXPECT_FALSE(before.isEmpty());
    screenshot("shown");

    // Dragging turns it; the picture changes.
    const QPoint centre = page.view()->viewport()->rect().center();
    QTest::mousePress(page.view()->viewport(), Qt::LeftButton, {}, centre);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(page.view()->viewport(), centre + QPoint(30 * step, 20 * step));
    QTest::mouseRelease(page.view()->viewport(), Qt::LeftButton, {}, centre + QPoint(300, 200));
    EXPECT_GT(page.scene()->rotation().y(), 10);
    const QImage turned = shown(page);
    EXPECT_NE(turned, first);
    screenshot("turned");

    // Two wheel steps towards the viewer make it larger.
    const QRect beforeZoom = modelBounds(turned);
    for (int i = 0; i < 2; ++i) {
        QWheelEvent wheel(QPointF(centre), page.view()->viewport()->mapToGlobal(QPointF(centre)), {}, QPoint(0, 120),
            Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(page.view()->viewport(), &wheel);
    }
    EXPECT_NEAR(page.scene()->distance(), 1.4 / 1.44, 1e-5);
    const QRect zoomed = modelBounds(shown(page));
    EXPECT_GT(zoomed.width() * zoomed.height(), beforeZoom.width() * beforeZoom.height());
    screenshot("zoomed");
}

TEST_F(Harness, TheModelKeepsItsShapeInAWideView)
{
    // A square face-on, a third of a unit wide.
    QDir().mkpath(dataFolder());
    SampleWriters::ModelMesh square;
    square.name = "square";
    square.points = {{-0.15f, -0.15f, 0}, {0.15f, -0.15f, 0}, {0.15f, 0.15f, 0}, {-0.15f, 0.15f, 0}};
    square.faces = {{0, 1, 2, 3}};
    ASSERT_TRUE(SampleWriters::writeModelFile(dataFolder() + "/SQUARE.jm3d", {square}));
    for (const QSize size : {QSize(500, 500), QSize(1200, 400), QSize(400, 900)}) {
        FunArea3DWiringHarness page;
        page.resize(size);
        ASSERT_TRUE(showAndWait(&page));
        QSignalSpy loaded(page.scene(), &ModelScene::modelShown);
        page.setIndex(drawing("SQUARE"));
        ASSERT_TRUE(loaded.wait(10000));
        const QRect box = modelBounds(shown(page));
        ASSERT_FALSE(box.isEmpty()) << size.width();
        EXPECT_NEAR(double(box.width()) / box.height(), 1.0, 0.05) << size.width() << "x" << size.height();
        // The picture fills the view, which scrolls nothing.
        EXPECT_FALSE(page.view()->horizontalScrollBar()->isVisible()) << size.width() << "x" << size.height();
        EXPECT_FALSE(page.view()->verticalScrollBar()->isVisible()) << size.width() << "x" << size.height();
    }
}

TEST_F(Harness, AMissingModelLeavesTheGreyBackground)
{
    for (const QString &node : {QStringLiteral("ABSENT"), QString()}) {
        FunArea3DWiringHarness page;
        page.resize(400, 300);
        ASSERT_TRUE(showAndWait(&page));
        QSignalSpy loaded(page.scene(), &ModelScene::modelShown);
        page.setIndex(drawing(node));
        ASSERT_TRUE(loaded.wait(10000));
        EXPECT_TRUE(page.scene()->model()->objects.isEmpty());
        EXPECT_EQ(modelBounds(shown(page)), QRect());
        EXPECT_FALSE(QFile::exists(dataFolder() + "/" + node + ".jm3d"));
    }
}

TEST_F(Harness, TheSecondFormShowsItsPanels)
{
    Pcb3D form;
    form.resize(658, 544);
    ASSERT_TRUE(showAndWait(&form));
    for (QDialog *panel : form.scene()->panels())
        EXPECT_TRUE(panel->graphicsProxyWidget()->isVisible());
    EXPECT_EQ(form.scene()->lightItem()->scene(), form.scene());
    form.view()->viewport()->repaint();
    QCoreApplication::processEvents();
    screenshot("panels");
}
