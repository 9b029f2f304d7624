#include "MeasureFixtures.h"

#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/PinTable.h"

#include "core/Preferences.h"
#include "widgets/ComboBoxes.h"
#include "widgets/buttons/TabButton.h"

#include "support/ModalBoxAnswerer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

QString cell(const PinTable &table, int row, int column)
{
    const QTableWidgetItem *item = table.item(row, column);
    return item ? item->text() : QString();
}

class Options : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_skipEmptySolder = false;
        g_skipGroundSolder = false;
        g_sameNetworkAutoFill = false;
        g_errorRange = 25;
    }
};

} // namespace

TEST_F(Options, ReadingsFillTheNextFreeRowsPassingSkippedOnesAndStopWhenNoneIsLeft)
{
    g_skipEmptySolder = true;
    PinTable table;
    table.fill({"1", "2", "3"}, {"100", "100", "100"}, {"A", "NC", "B"}, false);
    table.selectRow(0);
    QStringList reached;
    QObject::connect(&table, &PinTable::pinReached, [&](const QString &pin) { reached << pin; });
    EXPECT_TRUE(table.placeReading(true, "0.1"));
    EXPECT_TRUE(table.placeReading(true, "0.3"));
    EXPECT_FALSE(table.placeReading(true, "0.1"));
    EXPECT_EQ(cell(table, 0, PinTable::ValueColumn), "100");
    EXPECT_EQ(cell(table, 0, PinTable::StatusColumn), "正常");
    EXPECT_EQ(cell(table, 1, PinTable::ValueColumn), "");
    EXPECT_EQ(cell(table, 2, PinTable::ValueColumn), "300");
    EXPECT_EQ(cell(table, 2, PinTable::StatusColumn), "异常");
    EXPECT_EQ(table.item(2, PinTable::StatusColumn)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(reached, (QStringList {"1", "3"}));
    EXPECT_TRUE(table.isRowHidden(1));
    // A reading that is no number takes no row.
    table.fill({"1"}, {"100"}, {"A"}, false);
    table.selectRow(0);
    EXPECT_FALSE(table.placeReading(true, "abc"));
    EXPECT_EQ(cell(table, 0, PinTable::ValueColumn), "");
}

TEST_F(Options, AValueSpreadsOverItsNetAndIsRatedThereAndARemeasuredPinTakesTheThemeColour)
{
    g_sameNetworkAutoFill = true;
    g_darkTheme = true;
    PinTable table;
    table.fill({"1", "2", "3", "4"}, {"gnd", "GND", "100", "GND"}, {"GND", "GND", "A", "GND"}, false);
    table.selectRow(0);
    ASSERT_TRUE(table.placeReading(true, "0"));
    for (int row : {0, 1, 3}) {
        EXPECT_EQ(cell(table, row, PinTable::ValueColumn), "0") << row;
        EXPECT_EQ(cell(table, row, PinTable::StatusColumn), "正常") << row;
    }
    EXPECT_EQ(cell(table, 2, PinTable::ValueColumn), "");

    // Typed: first out of range, then within it; "OL" typed is above the limit.
    table.item(2, PinTable::ValueColumn)->setText("300");
    EXPECT_EQ(table.item(2, PinTable::StatusColumn)->foreground().color(), QColor(Qt::red));
    table.item(2, PinTable::ValueColumn)->setText("101");
    EXPECT_EQ(cell(table, 2, PinTable::StatusColumn), "正常");
    EXPECT_EQ(table.item(2, PinTable::StatusColumn)->foreground().color(), QColor(Qt::white));
    table.item(0, PinTable::ValueColumn)->setText("OL");
    EXPECT_EQ(cell(table, 3, PinTable::ValueColumn), "OL");
    EXPECT_EQ(cell(table, 3, PinTable::StatusColumn), "异常");
    table.item(2, PinTable::ValueColumn)->setText("");
    EXPECT_EQ(cell(table, 2, PinTable::StatusColumn), "");

    // Filled again in another order: a value spreads by the nets the rows hold now.
    table.fill({"4", "3", "2", "1"}, {"GND", "100", "GND", "gnd"}, {"GND", "A", "GND", "GND"}, false);
    table.item(1, PinTable::ValueColumn)->setText("100");
    EXPECT_EQ(table.values(), (QStringList {"", "100", "", ""}));
    table.item(3, PinTable::ValueColumn)->setText("0");
    EXPECT_EQ(table.values(), (QStringList {"0", "100", "0", "0"}));

    // Unconnected pins are no net: a reading or a typed value stays on its own pin.
    table.fill({"A2", "A10", "B11"}, {"", "", ""}, {"NC", "NC", "NC"}, false);
    table.selectRow(0);
    ASSERT_TRUE(table.placeReading(true, "0.2"));
    table.item(2, PinTable::ValueColumn)->setText("7");
    EXPECT_EQ(table.values(), (QStringList {"200", "", "7"}));
}

TEST_F(Options, TheNetColumnShowsTheLongestNameWholeAndKeepsItsWidthForShortOnes)
{
    PinTable table;
    const int plain = table.columnWidth(PinTable::NetColumn);
    const QString name = "BB_TO_AP_WAKE7_PCIE_CLKREQ_L";
    table.fill({"1", "2"}, {"GND", "100"}, {"GND", name}, false);
    EXPECT_GT(table.columnWidth(PinTable::NetColumn), table.fontMetrics().horizontalAdvance(name) + 6);
    table.fill({"1", "2"}, {"GND", "100"}, {"GND", "PP1V8"}, true);
    EXPECT_EQ(table.columnWidth(PinTable::NetColumn), plain);
}

TEST_F(Options, ReturnStepsToTheNextRowThatIsNotSkippedAndGoesRoundOnceAtMost)
{
    g_skipGroundSolder = true;
    PinTable table;
    table.fill({"1", "2", "3"}, {}, {"A", "GND", "GND1"}, false);
    table.setCurrentCell(0, PinTable::ValueColumn);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&table, &enter);
    EXPECT_EQ(table.currentRow(), 0); // the only row not skipped, after one round

    table.fill({"1", "2"}, {}, {"GND", "GND"}, false);
    table.setCurrentCell(0, PinTable::ValueColumn);
    QApplication::sendEvent(&table, &enter); // every row skipped: it comes back instead of running on
    EXPECT_EQ(table.currentColumn(), PinTable::ValueColumn);

    g_skipGroundSolder = false;
    table.fill({"1", "2"}, {}, {"A", "B"}, false);
    table.setCurrentCell(1, PinTable::ValueColumn);
    QApplication::sendEvent(&table, &enter);
    EXPECT_EQ(table.currentRow(), 0);
    table.item(0, PinTable::ValueColumn)->setText("5");
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(&table, &erase);
    EXPECT_EQ(cell(table, 0, PinTable::ValueColumn), "");
}

TEST_F(Options, ValuesStayWithTheirTabThroughSortsAndModeChangesAndGoWithIt)
{
    const int drawing = MeasureFixtures::addDrawing("pcb-one", "model-one");
    FunAreaResisPreviewPage page;
    page.setIndex(drawing);
    page.loadResistanceAnalysisData(MeasureFixtures::pinList(drawing, "U1", {"A", "B"}, {"100", "200"}));
    page.pdfSearchTextSlots("U1", true);
    page.loadResistanceAnalysisData(MeasureFixtures::pinList(drawing, "U2", {"A", "B"}, {"100", "200"}));
    page.pdfSearchTextSlots("U2", true);
    ASSERT_EQ(page.partNames(), (QStringList {"U1", "U2"}));
    page.table(0)->item(0, PinTable::ValueColumn)->setText("11");
    page.table(1)->item(0, PinTable::ValueColumn)->setText("22");

    page.sortComboBox()->setCurrentIndex(2);
    page.measureComboBox()->setCurrentIndex(1); // voltage: no values yet, and no references
    EXPECT_EQ(cell(*page.table(0), 0, PinTable::ValueColumn), "");
    EXPECT_EQ(cell(*page.table(0), 0, PinTable::ReferenceColumn), "");
    page.table(0)->item(1, PinTable::ValueColumn)->setText("3.3");
    page.measureComboBox()->setCurrentIndex(0);
    EXPECT_EQ(cell(*page.table(0), 0, PinTable::ValueColumn), "11");
    EXPECT_EQ(cell(*page.table(1), 0, PinTable::ValueColumn), "22");
    EXPECT_EQ(cell(*page.table(0), 1, PinTable::ValueColumn), "");
    page.measureComboBox()->setCurrentIndex(1);
    EXPECT_EQ(cell(*page.table(0), 1, PinTable::ValueColumn), "3.3");

    // Closing the first tab keeps the second's table, number and values in step.
    ModalBoxAnswerer boxes;
    boxes.accept();
    const QList<TabButton *> tabs = page.findChildren<TabButton *>();
    ASSERT_EQ(tabs.size(), 2);
    emit tabs[0]->signal_CloseBtn();
    QCoreApplication::processEvents();
    EXPECT_EQ(page.partNames(), (QStringList {"U2"}));
    page.measureComboBox()->setCurrentIndex(0);
    EXPECT_EQ(page.currentTab(), 0);
    EXPECT_EQ(cell(*page.currentTable(), 0, PinTable::ValueColumn), "22");
    EXPECT_EQ(page.stack()->count(), 1);
}

TEST_F(Options, TwoDrawingsOfTwoTabsEachKeepEveryValueWithItsPartThroughSortsAndModeChanges)
{
    // Both drawings have parts "U1" and "U2" with pins of the same names, listed last pin first.
    const auto reversed = [](int drawing, const QString &part) {
        auto pins = MeasureFixtures::pinList(drawing, part, {"A", "B", "C"}, {"100", "200", "300"});
        std::reverse(pins->entries.begin(), pins->entries.end());
        return pins;
    };
    const int drawings[] = {MeasureFixtures::addDrawing("pcb-one", "m"), MeasureFixtures::addDrawing("pcb-two", "m")};
    FunAreaResisPreviewPage pages[2];
    for (int d = 0; d < 2; ++d) {
        pages[d].setIndex(drawings[d]);
        for (const char *part : {"U1", "U2"}) {
            pages[d].loadResistanceAnalysisData(reversed(drawings[d], part));
            pages[d].pdfSearchTextSlots(part, true);
        }
    }
    const auto valueOf = [&](int d, int tab, const QString &pin) {
        const PinTable *table = pages[d].table(tab);
        const qsizetype row = table->pins().indexOf(pin);
        return row < 0 ? QStringLiteral("no pin") : table->values().value(row);
    };
    const auto resistance = [](int d, int tab) { return QString::number(100 * (d + 1) + 10 * (tab + 1)); };
    const auto voltage = [](int d, int tab) { return QStringLiteral("%1.%2").arg(d + 1).arg(tab + 1); };
    for (int d = 0; d < 2; ++d) {
        for (int tab = 0; tab < 2; ++tab) {
            PinTable *table = pages[d].table(tab);
            table->item(int(table->pins().indexOf("1")), PinTable::ValueColumn)->setText(resistance(d, tab));
        }
    }

    pages[0].sortComboBox()->setCurrentIndex(2); // by pin name: the rows turn round
    ASSERT_EQ(pages[0].table(1)->pins(), (QStringList {"1", "2", "3"}));
    pages[1].measureComboBox()->setCurrentIndex(1); // every page goes to voltage
    for (int d = 0; d < 2; ++d) {
        for (int tab = 0; tab < 2; ++tab) {
            EXPECT_EQ(pages[d].table(tab)->values(), QStringList(3)) << d << tab;
            PinTable *table = pages[d].table(tab);
            table->item(int(table->pins().indexOf("3")), PinTable::ValueColumn)->setText(voltage(d, tab));
        }
    }
    pages[1].sortComboBox()->setCurrentIndex(2);
    pages[0].measureComboBox()->setCurrentIndex(0);
    for (int d = 0; d < 2; ++d) {
        for (int tab = 0; tab < 2; ++tab) {
            EXPECT_EQ(valueOf(d, tab, "1"), resistance(d, tab)) << d << tab;
            EXPECT_EQ(valueOf(d, tab, "3"), "") << d << tab;
        }
    }
    pages[1].sortComboBox()->setCurrentIndex(0);
    pages[1].measureComboBox()->setCurrentIndex(1);
    for (int d = 0; d < 2; ++d) {
        for (int tab = 0; tab < 2; ++tab) {
            EXPECT_EQ(valueOf(d, tab, "3"), voltage(d, tab)) << d << tab;
            EXPECT_EQ(valueOf(d, tab, "1"), "") << d << tab;
        }
    }
}
