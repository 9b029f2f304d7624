/*
 * Drives pinned images through zooming, restoring, marking, closing and saving, and checks the
 * state that each action leaves. A small fixture makes the pin from a clipboard image of 100 x 50
 * pixels, which the expected sizes rest on. The Escape test takes one pin from an open text to its
 * deletion, so its steps depend on their order.
 */
#include "BoardFixture.h"

#include "duru/pins/Label.h"
#include "duru/pins/LabelGroup.h"
#include "duru/pins/MarkControls.h"

#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "ui_ControlWidget.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTextEdit>

#include <limits>

#include <gtest/gtest.h>

namespace {

// The label is a plain pointer that dangles once the pin closes, so a test that closes it must
// watch it through a QPointer.
struct Pin
{
    Pin() : screen(Screen::PaintingMode, 1, {})
    {
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::gray);
        // The pin takes its image from the clipboard, so this must come before doLabelShort.
        QGuiApplication::clipboard()->setImage(image);
        screen.doLabelShort();
        label = screen.labelGroups().front()->labels.constLast();
    }

    void wheel(int notches)
    {
        for (int i = 0; i < std::abs(notches); ++i)
            label->zoomStep(notches > 0 ? 120 : -120);
    }

    Screen screen;
    Duru::Label *label;
};

} // namespace

TEST(Label, TheWheelZoomsInTenthsWithinItsBounds)
{
    Pin pin;
    pin.wheel(-9);
    // Nine subtractions of 0.1 from 1.0 leave a rounding error just off 0.1; the tenth step runs
    // into the bound and gives exactly 0.1.
    EXPECT_NE(pin.label->zoom(), 0.1);
    pin.wheel(-1);
    EXPECT_EQ(pin.label->zoom(), 0.1);
    pin.wheel(-3);
    EXPECT_EQ(pin.label->zoom(), 0.1);
    EXPECT_GE(pin.label->width(), 1);
    pin.label->setZoom(1.0);
    // Ninety steps would reach about 10; one more makes up for the accumulated rounding, so the
    // bound itself is hit.
    pin.wheel(91);
    EXPECT_EQ(pin.label->zoom(), 10.0);
    EXPECT_EQ(pin.label->size(), QSize(1000, 500));
}

TEST(Label, APresetAlwaysApplies)
{
    Pin pin;
    pin.label->setZoom(0.5);
    // 0.5 plus five steps ends a hair below 1.0. A preset skipped as nearly equal would keep that
    // value.
    pin.wheel(5);
    ASSERT_NE(pin.label->zoom(), 1.0);
    pin.label->setZoom(1.0);
    EXPECT_EQ(pin.label->zoom(), 1.0);
    EXPECT_EQ(pin.label->size(), QSize(100, 50));
}

TEST(Label, AStoredZoomIsOneThatThePinCanShow)
{
    // A missing value counts as too small. NaN compares false with every number, so a careless
    // bounds check would let it through.
    const struct
    {
        QVariant stored;
        double zoom;
    } rows[] = {
        {2.5, 2.5},
        {QVariant(), 0.1},
        {-3.0, 0.1},
        {1e300, 10.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.1},
    };
    for (const auto &row : rows) {
        Pin pin;
        pin.label->fromVariant(QVariantMap {{"labelWidth", 100}, {"labelHeight", 50}, {"zoomValue", row.stored}});
        pin.label->updateScaledImage();
        EXPECT_EQ(pin.label->zoom(), row.zoom) << row.stored.toString().toStdString();
    }
}

TEST(Label, MarksAtAZoomAreStoredAtFullSize)
{
    Pin pin;
    // Window positions are divided by the zoom: (40, 40) is stored as (20, 20) and (100, 80) as
    // (50, 40).
    pin.label->setZoom(2.0);
    pin.label->showControl();
    pin.label->marks().setTool(MarkTool::Rectangle);
    dragOn(pin.label, {{40, 40}, {100, 80}});
    ASSERT_EQ(pin.label->marks().drawRecords.size(), 1);
    EXPECT_EQ(pin.label->marks().drawRecords.front()->shapeStartPoint, QPoint(20, 20));
    EXPECT_EQ(pin.label->marks().drawRecords.front()->shapeEndPoint, QPoint(50, 40));

    // A press on the window's left column starts no mark.
    dragOn(pin.label, {{0, 30}, {60, 60}});
    EXPECT_EQ(pin.label->marks().drawRecords.size(), 1);

    pin.label->markControlWidget()->doMarkOk();
    EXPECT_FALSE(pin.label->markControlWidget()->isVisible());
    EXPECT_EQ(pin.label->marks().currentTool(), MarkTool::NoTool);
    EXPECT_EQ(pin.label->marks().drawRecords.size(), 1) << "the marks stay with the pin";
}

TEST(Label, EachEscapeTakesThePinBackOneLayer)
{
    Pin pin;
    pin.label->showControl();
    pin.label->markControlWidget()->getUi()->textEditBtn->click();
    ASSERT_EQ(pin.label->marks().currentTool(), MarkTool::Text);
    dragOn(pin.label, {{20, 20}});
    ASSERT_TRUE(pin.label->marks().textEdit()->isVisible());
    pin.label->marks().textEdit()->insertPlainText(QStringLiteral("A"));
    const QString file = pin.label->bgImgPath();
    QPointer<Duru::Label> label = pin.label;

    // In order, the presses commit the text, put the tool down, hide the toolbar and close the
    // pin.
    const auto escape = [&] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &event);
    };
    escape();
    ASSERT_EQ(label->marks().drawRecords.size(), 1) << "the text is a mark";
    EXPECT_EQ(label->marks().drawRecords.front()->style, MarkTool::Text);
    EXPECT_FALSE(label->marks().textEdit()->isVisible());
    escape();
    EXPECT_EQ(label->marks().currentTool(), MarkTool::NoTool);
    EXPECT_FALSE(label->markControlWidget()->getUi()->textEditBtn->isChecked());
    EXPECT_TRUE(label->markControlWidget()->isVisible());
    escape();
    EXPECT_FALSE(label->markControlWidget()->isVisible());
    EXPECT_FALSE(label->markAction()->isChecked());
    escape();
    // The pin is deleted by a deferred event and no event loop runs here, so the event is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(label.isNull()) << "the plain pin closes";
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(pin.screen.labelGroups().front()->labels.isEmpty());
}

TEST(Label, ASaveAsThatFailsIsReported)
{
    Pin pin;
    const QString folder = TestEnvironment::applicationFolder();
    ModalBoxAnswerer answers;
    // The first box is the file dialog; the accepted second one is the report that names the path.
    answers.act(chooseFile(folder + "/missing/pin.png")).accept();
    pin.label->doSaveAs();
    ASSERT_EQ(answers.boxes().size(), 2);
    EXPECT_TRUE(answers.boxes().at(1).texts.join(' ').contains(folder + "/missing/pin.png"));
    // A name without a suffix is saved as .png.
    answers.act(chooseFile(folder + "/pin"));
    pin.label->doSaveAs();
    EXPECT_EQ(QImage(folder + "/pin.png").size(), QSize(100, 50));
}
