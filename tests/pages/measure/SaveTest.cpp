#include "MeasureFixtures.h"
#include "StandinFixture.h"

#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/PinTable.h"

#include "boardview/items/PadItems.h"
#include "support/ModalBoxAnswerer.h"
#include "widgets/buttons/TabButton.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QString BatchPath = QStringLiteral("/api/v1/user/pin/createPinRBatch");

struct SaveTest : StandinFixture
{
    void SetUp() override
    {
        StandinFixture::SetUp();
        ASSERT_TRUE(logIn());
        drawing = MeasureFixtures::addDrawing("pcb-one", "model-one");
        page.setIndex(drawing);
        pinList = MeasureFixtures::pinList(drawing, "U1", {"GND", "NET_A", "NET_B"});
        page.loadResistanceAnalysisData(pinList);
        page.pdfSearchTextSlots("U1", true);
        page.currentTable()->item(1, PinTable::ValueColumn)->setText("120");
        pinFile = MeasureFixtures::writeDataFile("pinRFile.json", "[]");
    }

    int drawing = -1;
    QSharedPointer<ResistanceAnalysisData> pinList;
    FunAreaResisPreviewPage page;
    QString pinFile;
};

} // namespace

TEST_F(SaveTest, TheValuesOfTheTabAreSavedTheLocalCopyIsDroppedAndItsFirstSignalPinLocated)
{
    QSignalSpy locates(&page, &FunAreaResisPreviewPage::locatePartPinNetPdfViewToPcbViewSignals);
    page.on_saveToServerBtn_clicked();
    const auto requests = server->requests(BatchPath);
    ASSERT_EQ(requests.size(), 1);
    const QJsonArray sent = requests[0].json().array();
    ASSERT_EQ(sent.size(), 1); // empty values are not sent
    EXPECT_EQ(sent[0].toObject().value("pinNo").toString(), "2");
    EXPECT_EQ(sent[0].toObject().value("pinR").toString(), "120");
    EXPECT_EQ(sent[0].toObject().value("part").toString(), "U1");
    EXPECT_FALSE(QFile::exists(pinFile));
    ASSERT_EQ(locates.size(), 3);
    EXPECT_EQ(locates[0], (QList<QVariant> {"U1", "2", 1}));
    EXPECT_EQ(locates[2], (QList<QVariant> {"U1", "2", 0}));
}

TEST_F(SaveTest, ARefusedSaveIsReportedAndKeepsTheLocalCopy)
{
    ModalBoxAnswerer boxes;
    boxes.accept().accept();
    server->setFault(BatchPath, Standin::Fault::envelope("1001", "型号不存在").once());
    page.on_saveToServerBtn_clicked();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes()[0].texts.contains("型号不存在"));
    EXPECT_TRUE(QFile::exists(pinFile));
    server->setFault(BatchPath, Standin::Fault::envelope("1001", "").once());
    page.on_saveToServerBtn_clicked();
    ASSERT_EQ(boxes.boxes().size(), 2);
    // A refusal without a message of its own gets the page's own words.
    EXPECT_TRUE(boxes.boxes()[1].texts.contains("保存失败，请重试")) << boxes.boxes()[1].texts.join(',').toStdString();
    EXPECT_TRUE(QFile::exists(pinFile));
}

TEST_F(SaveTest, ThePadsShowTheValuesOnlyOnceTheServerHasTakenThemAndTheTableKeepsThemForAnotherTry)
{
    const int zoom = 0;
    std::vector<std::unique_ptr<PadRectItem>> pads;
    for (qsizetype i = 0; i < pinList->entries.size(); ++i) {
        pads.push_back(std::make_unique<PadRectItem>(PadRecord {int(i) * 20, 0, 10, 10, int(i)}, &zoom));
        pinList->entries[i].item = pads.back().get();
    }
    ModalBoxAnswerer boxes;
    boxes.accept();
    server->setFault(BatchPath, Standin::Fault::envelope("1001", "型号不存在").once());
    page.on_saveToServerBtn_clicked();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(pads[1]->measuredText.isEmpty()) << "the board shows what is stored";
    EXPECT_EQ(page.currentTable()->values(), (QStringList {"", "120", ""}));
    page.on_saveToServerBtn_clicked();
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(pads[1]->measuredText, "120");
    EXPECT_TRUE(pads[0]->measuredText.isEmpty());
}

TEST_F(SaveTest, ATabClosedWhileItsSaveWaitsForTheServerIsLeftAlone)
{
    ModalBoxAnswerer boxes;
    boxes.accept(); // closing the tab
    server->setFault(BatchPath, Standin::Fault::stall().once());
    whenHeld([&] {
        emit page.findChildren<TabButton *>().value(0)->signal_CloseBtn();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        server->release();
    });
    QSignalSpy locates(&page, &FunAreaResisPreviewPage::locatePartPinNetPdfViewToPcbViewSignals);
    page.on_saveToServerBtn_clicked();
    EXPECT_TRUE(page.partNames().isEmpty());
    EXPECT_FALSE(QFile::exists(pinFile));
    ASSERT_EQ(locates.size(), 3);
    EXPECT_EQ(locates[0], (QList<QVariant> {"U1", "", 1}));
}
