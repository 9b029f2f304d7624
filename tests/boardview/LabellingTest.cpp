/*
 * Takes boards through the background labelling end to end. The first two tests write a board
 * file, register it as a drawing, load it into a view and wait for the worker's finish signal
 * before they read pads and parts. Reference values come from a file beside the board, measured
 * values from a global list guarded by a mutex. The last test runs no labelling and checks a board
 * that consists of one picture.
 */
#include "ViewFixture.h"
#include "support/Eventually.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/pages/JoinPage.h"
#include "boardview/scene/DataTaskForPCB.h"
#include "boardview/scene/DrawScene.h"
#include "core/LoginInfo.h"
#include "datafiles/ReferenceData.h"
#include "sample/writers/FileWriters.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool labelled(InteractiveView &view)
{
    // The spy needs the worker, so the task is started first. The wait runs the event loop for up
    // to 20 seconds and gives false on a timeout, which the callers assert on.
    view.loadDataTask();
    QSignalSpy done(view.worker(), &DataTaskForPCB::DataTaskForPCBFinishSignal);
    return done.wait(20000);
}

PinReferenceRecord pinReference(const QString &part, const QString &pin, const QString &value)
{
    PinReferenceRecord r;
    r.partName = part;
    r.pinName = pin;
    r.label = value;
    // The fourth text differs from the label, "10K" against "10KV", so that a mix-up of valueText
    // and valueText2 shows.
    r.fourthText = value + "V";
    return r;
}

} // namespace

TEST(Labelling, ReferenceValuesGoToTheirPadsAndAnnotationsToTheirParts)
{
    fillBoardTables();
    g_closeGPU = true;
    ViewFixture::writeFile("values.bin", qCompress(writeBoardFile(sampleBoard())));
    const int index = ViewFixture::addDrawing("values.bin");
    DrawingInfo &d = CKolFunction::nodeInfos[size_t(index)];
    d.rvFileName = "values.zebrv";
    // The first annotation list is keyed by net name, the second by part name. X9 is not on the
    // board, so two of the three values remain.
    ASSERT_TRUE(SampleWriters::writeReferenceData(ViewFixture::dataFolder() + "/values.zebrv", false,
        {pinReference("U1", "1", "10K"), pinReference("X9", "1", "0"), pinReference("U1", "3", "47R")},
        {AnnotationRecord {"VBAT", "电池", "battery", {}, {}}},
        {AnnotationRecord {"U1", "处理器", "processor", {}, {}}}));
    InteractiveView view;
    ASSERT_TRUE(view.loadData(index, {}));
    // The panel attaches itself to the drawing by index, so it has to exist before the selection
    // below can fill its label.
    JoinPage panel(index);
    ASSERT_TRUE(labelled(view));
    // The first value is polled rather than read at once after the finish signal; the checks that
    // follow build on it having arrived.
    ASSERT_EVENTUALLY(TextPadItem::from(d.padItems[0])->valueText == QString("10K"));
    EXPECT_EQ(TextPadItem::from(d.padItems[0])->valueText2, "10KV");
    EXPECT_EQ(TextPadItem::from(d.padItems[2])->valueText, "47R");
    ASSERT_EQ(d.referenceList1.size(), 2) << "an entry without a pad on the board is dropped";
    EXPECT_EQ(d.referenceList1[0].pad, d.padItems[0]);
    EXPECT_EQ(d.referenceValueOfItem(d.padItems[2]), "47R");
    ASSERT_NE(d.partItems[0]->referenceEntry, nullptr);
    view.selectItem(-1, d.partItems[0], false);
    EXPECT_TRUE(panel.findChild<QLabel *>("commentLabel")->text().contains("processor"));
}

TEST(Labelling, TheUsersMeasuredValuesGoToTheFirstPadOfTheirPin)
{
    fillBoardTables();
    g_closeGPU = true;
    ViewFixture::writeFile("measured.bin", qCompress(writeBoardFile(sampleBoard())));
    const int index = ViewFixture::addDrawing("measured.bin");
    DrawingInfo &d = CKolFunction::nodeInfos[size_t(index)];
    d.parentNameKey = "MODEL-M";
    CKolFunction::loginInfo.userId = "me";
    const auto value = [](const QString &model, const QString &account, const QString &pin, const QString &text) {
        PinValueRecord r;
        r.model = model;
        r.createAccount = account;
        r.part = "U1";
        r.pinNo = pin;
        r.value = text;
        return r;
    };
    {
        // The inner block releases the mutex before the view loads and labels, so nothing that
        // needs the list is held up by this thread.
        QMutexLocker lock(&g_pinResistancesLock);
        // One record fits in account, model and pin: the third. The others fail by account, by
        // model, and by pin 404.
        g_pinResistances = {value("MODEL-M", "other", "1", "1.0"), value("MODEL-N", "me", "1", "2.0"),
            value("MODEL-M", "me", "3", "3.0"), value("MODEL-M", "me", "404", "4.0")};
    }
    InteractiveView view;
    ASSERT_TRUE(view.loadData(index, {}));
    ASSERT_TRUE(labelled(view));
    ASSERT_EVENTUALLY(TextPadItem::from(d.padItems[2])->measuredText == QString("3.0"));
    EXPECT_TRUE(TextPadItem::from(d.padItems[0])->measuredText.isEmpty())
        << "values of another account or another board stay off the board";
    QMutexLocker lock(&g_pinResistancesLock);
    g_pinResistances.clear();
}

TEST(PictureBoard, ThePictureIsTheBoard)
{
    fillBoardTables();
    g_closeGPU = true;
    QImage picture(1000, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    ASSERT_TRUE(SampleWriters::writeDocument(ViewFixture::dataFolder(), "photo-board", "jmpp", png, 0x11194D8C));
    // The second round names a document that was not written: loading gives false and the layout
    // stays empty, while the last scale is -100 either way.
    for (const bool present : {true, false}) {
        const int index = ViewFixture::addDrawing({});
        DrawingInfo &d = CKolFunction::nodeInfos[size_t(index)];
        d.isPictureBoard = true;
        d.firstDocumentName = present ? "photo-board" : "missing-board";
        InteractiveView view;
        EXPECT_EQ(view.loadData(index, {}), present);
        EXPECT_EQ(view.lastScale(), -100);
        if (!present) {
            EXPECT_TRUE(view.layout().boardRect.isNull());
            continue;
        }
        EXPECT_EQ(view.layout().boardRect, QRectF(0, 0, 1000, 600));
        EXPECT_EQ(view.viewCentre(), QPointF(500, 300));
        // At scale 1 a turn of 180 degrees gives m11 = cos(180°) = -1.
        EXPECT_EQ(view.transform().m11(), -1) << "turned by half a turn";
        // value(0) gives null on an empty list, so a missing layer fails the assertion below
        // instead of reading out of range.
        PCBLayer *frame = view.drawScene()->layers().value(0);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->key().kind, 5);
        EXPECT_EQ(frame->boundingRect(), QRectF(0, 0, 1000, 600));
    }
}
