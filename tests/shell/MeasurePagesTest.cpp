#include "ShellFixture.h"

#include "boardview/items/BoardItems.h"
#include "boardview/scene/BoardNames.h"
#include "boardview/view/InteractiveView.h"
#include "datafiles/BusData.h"
#include "datafiles/DrawingInfo.h"
#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/FunAreaSignalDetectPage.h"
#include "pages/measure/PinTable.h"
#include "pages/measure/ProjectionScreen.h"
#include "pages/measure/ResistanceMeterLinks.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "shell/TopForm.h"
#include "widgets/buttons/MenuItem.h"
#include "widgets/buttons/PushButton.h"

#include "support/Eventually.h"
#include "support/TestEnvironment.h"

#include "MeterInstruments.h"
#include "PortList.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>

// A part clicked on a sample board fills the resistance page of its drawing, and a detection on a bus of that board
// marks its parts on the board, normal and abnormal apart.
TEST_F(ShellFixture, AClickedPartOpensItsPinsAndADetectedBusMarksItsPartsOnTheBoard)
{
    BusBoxInstrument box(PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "box"), {.model = "WYNDAL"});
    makeWindow();
    PortList::write({{box.serial().port().linkPath(), "KOLV_WYNDAL_T1"}});
    const int board = drawingNumber(FirstBoard);
    window->doTreeItemDoubleClicked(board, QString());
    FunAreaPage *functions = window->funAreaPage(1);
    auto *resistance = qobject_cast<FunAreaResisPreviewPage *>(functions->madePage(FunResistanceAnalysis));
    auto *signal = qobject_cast<FunAreaSignalDetectPage *>(functions->madePage(FunSignalDetection));
    ASSERT_TRUE(resistance && signal);
    DrawingInfo &drawing = CKolFunction::nodeInfos[size_t(board)];
    ASSERT_EVENTUALLY(drawing.view && drawing.partItems.size() >= 2);

    PartItem *first = drawing.partItems[0];
    const QString firstName = BoardNames::entry(drawing.partNames, first->partIndex);
    // A bus of two parts of this board: one at an address that answers, one at one that does not.
    PartItem *second = drawing.partItems[1];
    const QString secondName = BoardNames::entry(drawing.partNames, second->partIndex);
    CKolBusDataName *bus
        = CKolBusDataResultNew::findCKolBusDataName(g_busOther.official, drawing.parentNameKey, "g", "RFFE1");
    CKolBusData record;
    record.modelKey = drawing.parentNameKey;
    record.pointText = QStringLiteral("%1-1~%2-4~").arg(firstName, secondName);
    bus->addCKolBusData(record, g_busAllRecords);

    functions->button(FunResistanceAnalysis)->click();
    drawing.view->selectItem(-1, first, false); // as a click on the part does
    ASSERT_EQ(resistance->partNames(), QStringList {firstName});
    PinTable *pins = resistance->currentTable();
    ASSERT_GT(pins->rowCount(), 0);
    const int row = pins->currentRow();
    resistance->showMetricalData("resis", "0.1");
    EXPECT_EQ(pins->item(row, PinTable::ValueColumn)->text(), "100");

    box.answering = {1};
    functions->button(FunSignalDetection)->click();
    ASSERT_EQ(signal->resultTable()->rowCount(), 2);
    signal->button("refreshBtn")->click();
    signal->button("connectBtn")->click();
    ASSERT_EVENTUALLY(box.boxWords().contains("KOL_RFFE"));
    signal->button("startDetectBtn")->click();
    EXPECT_EVENTUALLY(signal->lastVerdict() == "异常");
    EXPECT_EQ(first->highlightState, 1);
    EXPECT_EQ(second->highlightState, 2);
}

// The top bar's projection item: on the home tab it starts the multimeter readout on the meter's serial port, on a
// drawing the resistance page's projection screen; the readout ends with its screen.
TEST_F(ShellFixture, TheProjectionItemReadsTheMeterFromTheHomeTabAndFromADrawing)
{
    MeterInstrument meter(PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "meter"), {.model = "PELLAN"});
    makeWindow();
    PortList::write({{meter.serial().port().linkPath(), "KOLV_PELLAN_T1"}});
    QPushButton *notes = window->topForm()->menuItem(QStringLiteral("notesMenuItem"));
    ASSERT_TRUE(notes);
    notes->click();
    EXPECT_EVENTUALLY(meter.screenOpen());
    ProjectionScreen *screen = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<ProjectionScreen *>(top); found && found->isVisible())
            screen = found;
    }
    ASSERT_TRUE(screen);
    meter.sendScreenReading("0.25");
    EXPECT_EVENTUALLY(screen->valueLabel()->text() == "0.25");
    screen->closeButton()->click();
    EXPECT_EVENTUALLY(meter.meterWords().contains("kol_bus_close_multimeter"));

    // On a drawing the item goes to its resistance page, which asks for a connected meter first.
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    auto *resistance = qobject_cast<FunAreaResisPreviewPage *>(window->funAreaPage(1)->madePage(FunResistanceAnalysis));
    ASSERT_TRUE(resistance);
    resistance->button("refreshBtn")->click();
    resistance->button("connectBtn")->click();
    ASSERT_EVENTUALLY(ResistanceMeterLinks::existing()->connected());
    notes->click();
    EXPECT_EVENTUALLY(meter.meterWords().count("kol_bus_open_screen") == 2);
}
