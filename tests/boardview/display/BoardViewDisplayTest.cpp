#include "support/DisplayTest.h"
#include "support/TestEnvironment.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/pages/JoinPage.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/scene/DataTaskForPCB.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/scene/FaultNotes.h"
#include "boardview/view/InteractiveView.h"
#include "core/ColorScheme.h"
#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "datafiles/DrawingInfo.h"
#include "sample/set/BoardGenerator.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

void closedServices()
{
    QFile file(Deployment::filePath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write("[hosts]\naccounts=https://127.0.0.1:9\nbusiness=https://127.0.0.1:9\n");
        file.close();
        Deployment::reload();
    }
}

// The sample set's phone board, written into the data folder as a drawing of the catalogue.
int sampleDrawing()
{
    const QString folder = TestEnvironment::applicationFolder() + QStringLiteral("/kolf");
    QDir().mkpath(folder);
    const SampleBoard::Board board = SampleBoard::generate({}, QStringLiteral("SAMPLE"));
    EXPECT_TRUE(BoardFile::write(folder + QStringLiteral("/sample.bin"), board.file));
    DrawingInfo entry;
    entry.nameKey = QStringLiteral("SAMPLE");
    entry.parentNameKey = QStringLiteral("SAMPLE-MODEL");
    entry.boardFileName = QStringLiteral("sample.bin");
    entry.index = int(CKolFunction::nodeInfos.size());
    CKolFunction::nodeInfos.push_back(entry);
    return entry.index;
}

// Repaints the widgets and waits until each of them has painted, so that a screenshot shows the change.
bool repainted(const QList<QWidget *> &widgets)
{
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    };
    bool all = true;
    for (QWidget *widget : widgets) {
        PaintCounter counter;
        widget->installEventFilter(&counter);
        widget->update();
        all = QTest::qWaitFor([&counter] { return counter.paints > 0; }, 10000) && all;
        widget->removeEventFilter(&counter);
    }
    return all;
}

class BoardViewDisplay : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        closedServices();
        if (g_boardFonts.isEmpty())
            CKolFunction::buildBoardFonts();
        g_viaDiameter = 20;
    }
};

} // namespace

TEST_F(BoardViewDisplay, TheSampleBoardInBothThemesAtThreeZoomLevels)
{
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        CKolFunction::SetAllLayersColor();
        g_closeGPU = qEnvironmentVariableIsSet("KLV_NO_GPU");
        const int index = sampleDrawing();
        QWidget window;
        window.resize(1400, 860);
        auto *row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        auto *page = new PcbPage(index, QStringLiteral("U1000"), &window);
        auto *panel = new JoinPage(index, &window);
        panel->setFixedWidth(300);
        row->addWidget(page, 1);
        row->addWidget(panel);
        ASSERT_TRUE(showAndWait(&window));
        InteractiveView *view = page->graphicsView();
        EXPECT_EQ(qobject_cast<QOpenGLWidget *>(view->viewport()) != nullptr, !g_closeGPU);
        view->loadDataTask();
        QSignalSpy labelled(view->worker(), &DataTaskForPCB::DataTaskForPCBFinishSignal);
        ASSERT_TRUE(labelled.wait(30000));
        for (const char *name : {"topBtn", "bottomBtn"})
            page->findChild<QPushButton *>(QLatin1String(name))->setChecked(true);
        auto *tracks = page->findChild<QCheckBox *>(QStringLiteral("copperCheckBox"));
        if (!tracks->isChecked())
            tracks->click();
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        const QList<QWidget *> painted {view->viewport(), panel->tree()->viewport()};

        view->zoomBoard();
        ASSERT_TRUE(repainted(painted));
        // The screen, not the window: a grab does not reach into an OpenGL viewport.
        screenshot(theme + QStringLiteral("-whole"));

        DrawingInfo &d = *view->drawing();
        d.flyLinesShown = true;
        TextPadItem *pad = nullptr;
        for (QGraphicsItem *item : d.padItems) {
            pad = TextPadItem::from(item);
            if (pad && pad->record()->netIndex > 0 && BoardItemType::isPlainPad(pad->type()))
                break;
        }
        ASSERT_NE(pad, nullptr);
        view->selectItem(-1, pad, false);
        view->zoomBoard();
        view->zoomAll(QRectF(pad->sceneBoundingRect().center() - QPointF(1000, 1000), QSizeF(2000, 2000)));
        EXPECT_GT(panel->tree()->topLevelItemCount(), 0) << "the panel lists the net";
        ASSERT_TRUE(repainted(painted));
        screenshot(theme + QStringLiteral("-net"));
        view->zoomAll(QRectF(pad->sceneBoundingRect().center() - QPointF(100, 100), QSizeF(200, 200)));
        ASSERT_TRUE(repainted(painted));
        screenshot(theme + QStringLiteral("-labels"));
        EXPECT_GT(d.zoomLevel, 2);
    }
}
