/*
 * Drives the pin table, and the page that holds one table per part tab, and checks cell texts,
 * colours, widths and row moves. The table tests fill a PinTable with parallel lists of pins,
 * references and nets, then feed it readings, typed texts or key presses. The page tests hand over
 * a pin list, search for the part to get its tab, and then sort, switch between resistance and
 * voltage or close a tab. The preferences involved are globals, so a test sets them before it
 * fills the table or page.
 */
#include "MeasureFixtures.h"

#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/PinTable.h"

#include "core/Preferences.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/buttons/TabButton.h"

#include "support/Contrast.h"
#include "support/ModalBoxAnswerer.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QString cell(const PinTable &table, int row, int column)
{
    const QTableWidgetItem *item = table.item(row, column);
    return item ? item->text() : QString();
}

// The width that a column's widest text asks for.
int contentWidth(const PinTable &table, int column)
{
    // sizeHintForColumn is protected in QTableView but public in QAbstractItemView, so the call
    // goes through the base class; being virtual, it still runs the table's own version.
    return static_cast<const QAbstractItemView &>(table).sizeHintForColumn(column);
}

// The table's texts in longer words, as the English interface has them.
class LongerTexts : public QTranslator
{
public:
    // Qt takes a translator with no loaded file as empty and announces no language change when it
    // is installed; these texts come from code, so it has to say that it is not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        static const QHash<QString, QString> texts {{"位号", "Pin"}, {"测量值", "Measured"}, {"参考值", "Reference"},
            {"网络", "Net"}, {"正常", "Normal"}, {"异常", "Abnormal"}};
        return texts.value(QString::fromUtf8(source));
    }
};

class Options : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These globals outlive a test, so each test starts with nothing skipped, no spreading
        // over a net and an error range of 25. With a reference of 100, that range makes 100
        // normal and 300 abnormal in the tests below.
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
    // Row 1 is on the net "NC", which the option set above counts as an empty solder point; the
    // free rows are therefore 0 and 2.
    table.fill({"1", "2", "3"}, {"100", "100", "100"}, {"A", "NC", "B"}, false);
    table.selectRow(0);
    QStringList reached;
    QObject::connect(&table, &PinTable::pinReached, [&](const QString &pin) { reached << pin; });
    // A resistance reading arrives in thousands of ohms and is shown in whole ohms: "0.1" becomes
    // 100 and matches its reference, "0.3" becomes 300 and misses it.
    EXPECT_TRUE(table.placeReading(true, "0.1"));
    EXPECT_TRUE(table.placeReading(true, "0.3"));
    // Row 2 was the last free one. The reading is refused instead of going round to overwrite row
    // 0.
    EXPECT_FALSE(table.placeReading(true, "0.1"));
    EXPECT_EQ(cell(table, 0, PinTable::ValueColumn), "100");
    EXPECT_EQ(cell(table, 0, PinTable::StatusColumn), "正常");
    EXPECT_EQ(cell(table, 1, PinTable::ValueColumn), "");
    EXPECT_EQ(cell(table, 2, PinTable::ValueColumn), "300");
    EXPECT_EQ(cell(table, 2, PinTable::StatusColumn), "异常");
    EXPECT_EQ(table.item(2, PinTable::StatusColumn)->foreground().color(), panelRed());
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
    // The references "gnd" and "GND" rate alike, and 0 fits them. Rows 0, 1 and 3 share a net, so
    // one reading fills and rates three rows, while row 2 on net A stays empty.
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
    EXPECT_EQ(table.item(2, PinTable::StatusColumn)->foreground().color(), panelRed());
    table.item(2, PinTable::ValueColumn)->setText("101");
    EXPECT_EQ(cell(table, 2, PinTable::StatusColumn), "正常");
    // The status turned red at 300 and must be coloured anew at 101, or a pin now in range would
    // still look abnormal; white is expected because the dark theme is on.
    EXPECT_EQ(table.item(2, PinTable::StatusColumn)->foreground().color(), QColor(Qt::white));
    table.item(0, PinTable::ValueColumn)->setText("OL");
    EXPECT_EQ(cell(table, 3, PinTable::ValueColumn), "OL");
    EXPECT_EQ(cell(table, 3, PinTable::StatusColumn), "异常");
    table.item(2, PinTable::ValueColumn)->setText("");
    EXPECT_EQ(cell(table, 2, PinTable::StatusColumn), "");

    // Filled again in another order: a value spreads by the nets the rows hold now.
    table.fill({"4", "3", "2", "1"}, {"GND", "100", "GND", "gnd"}, {"GND", "A", "GND", "GND"}, false);
    // Row 1 was a GND row before this fill and is on net A now. A grouping kept from the last fill
    // would copy the 100 to rows 0 and 3.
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

TEST_F(Options, EveryColumnReadsWholeAtThePageWidthInEitherLanguageAndACutNetTellsItsNameInItsToolTip)
{
    // As wide as the page shows the table at the program's opening size.
    constexpr int PageWidth = 480;
    struct Case
    {
        const char *what;
        bool english;
        QString net;
        bool netWhole;
    };
    const Case cases[] = {
        {"Chinese", false, "AUDIO_I2S18_BCLK", true},
        {"English", true, "AUDIO_I2S18_BCLK", true},
        {"a name longer than the page", true, "BB_TO_AP_WAKE7_PCIE_CLKREQ_L_FROM_THE_BASEBAND_PROCESSOR", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LongerTexts english;
        if (c.english)
            QCoreApplication::installTranslator(&english);
        // Filled before the page shows it, as a new tab is.
        PinTable table;
        table.fill({"A1", "A2", "B10"}, {"100", "GND", "100"}, {"PP_LDO3", "GND", c.net}, false);
        table.resize(PageWidth, 300);
        table.show();
        table.selectRow(0);
        ASSERT_TRUE(table.placeReading(true, "0.3"));
        ASSERT_TRUE(table.placeReading(true, "0"));
        table.item(2, PinTable::ValueColumn)->setText("1234.567");
        // Pending layout and resize events have to run first, or the widths read below could be
        // those from before the table was shown.
        QCoreApplication::processEvents();
        EXPECT_EQ(cell(table, 0, PinTable::StatusColumn), c.english ? "Abnormal" : "异常");

        EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0) << "the table does not scroll sideways";
        int total = 0;
        for (int column = 0; column < table.columnCount(); ++column) {
            const int width = table.columnWidth(column);
            total += width;
            EXPECT_GE(width, table.horizontalHeader()->sectionSizeHint(column)) << "header " << column;
            // The net column is the one that may be cut, so it is left to the tool tip and the
            // netWhole check; the others must show their contents in full.
            if (column != PinTable::NetColumn) {
                EXPECT_GE(width, contentWidth(table, column)) << "column " << column;
            }
        }
        EXPECT_LE(total, table.viewport()->width());
        const QString tip = table.item(2, PinTable::NetColumn)->toolTip();
        EXPECT_EQ(tip, c.net);
        // Compared for equality, so the check works both ways: the shorter name must fit, and the
        // long one must really be cut, or its tool tip would prove nothing.
        EXPECT_EQ(table.columnWidth(PinTable::NetColumn) >= contentWidth(table, PinTable::NetColumn), c.netWhole);
        QCoreApplication::removeTranslator(&english);
    }
}

TEST_F(Options, ReturnStepsToTheNextRowThatIsNotSkippedAndGoesRoundOnceAtMost)
{
    g_skipGroundSolder = true;
    PinTable table;
    table.fill({"1", "2", "3"}, {}, {"A", "GND", "GND1"}, false);
    table.setCurrentCell(0, PinTable::ValueColumn);
    // sendEvent delivers at once and does not take ownership, so one event on the stack can be
    // sent again for each case.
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

    // The pins "1" and "2" are already in name order, so the rows keep their places and the checks
    // can go on addressing them by number.
    page.sortComboBox()->setCurrentIndex(2);
    page.measureComboBox()->setCurrentIndex(1); // voltage: no values yet, and no references
    EXPECT_EQ(cell(*page.table(0), 0, PinTable::ValueColumn), "");
    EXPECT_EQ(cell(*page.table(0), 0, PinTable::ReferenceColumn), "");
    // Row 1 gets the voltage while row 0 holds the resistance, so a value that leaked from one
    // mode into the other would show up in a cell expected to be empty.
    page.table(0)->item(1, PinTable::ValueColumn)->setText("3.3");
    page.measureComboBox()->setCurrentIndex(0);
    EXPECT_EQ(cell(*page.table(0), 0, PinTable::ValueColumn), "11");
    EXPECT_EQ(cell(*page.table(1), 0, PinTable::ValueColumn), "22");
    EXPECT_EQ(cell(*page.table(0), 1, PinTable::ValueColumn), "");
    page.measureComboBox()->setCurrentIndex(1);
    EXPECT_EQ(cell(*page.table(0), 1, PinTable::ValueColumn), "3.3");

    // Closing the first tab keeps the second's table, number and values in step.
    ModalBoxAnswerer boxes;
    // The answer is prepared before the signal, because a modal box would hold up the emit until
    // something answers it.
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

// The close-all button beside the part tabs reads on the panel the page stands on, in both themes, at rest and
// pressed.
TEST_F(Options, TheCloseAllMarkReadsOnThePanelInBothThemes)
{
    const bool wasDark = g_darkTheme;
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        const int drawing = MeasureFixtures::addDrawing("pcb-one", "model-one");
        QWidget panel;
        panel.setObjectName(QStringLiteral("panel"));
        panel.setAttribute(Qt::WA_StyledBackground);
        panel.setStyleSheet(QStringLiteral("QWidget#panel { background: %1; }").arg(panelGround().name()));
        auto *page = new FunAreaResisPreviewPage(&panel);
        page->setIndex(drawing);
        page->loadResistanceAnalysisData(MeasureFixtures::pinList(drawing, "U1", {"A"}, {"100"}));
        page->pdfSearchTextSlots("U1", true);
        page->resize(622, 686);
        panel.resize(page->size());
        auto *button = page->findChild<QPushButton *>(QStringLiteral("allCloseBtn"));
        // The panel is not shown on screen, so isVisible would be false here; isHidden tells
        // whether the button itself was hidden.
        ASSERT_TRUE(button && !button->isHidden());
        for (const bool pressed : {false, true}) {
            // setDown changes the look without sending clicked, so the tab stays open for the
            // second picture.
            button->setDown(pressed);
            // The whole panel first, so that its layouts have placed the button.
            const QImage whole = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage shown = whole.copy(QRect(button->mapTo(&panel, QPoint()), button->size()));
            const MarkReading mark = markReading(shown, shown.rect(), [](int) { return panelGround(); });
            EXPECT_TRUE(mark.reads()) << (pressed ? "pressed" : "at rest") << (dark ? " dark" : " light") << ": "
                                      << mark.reading << " of " << mark.drawn << " pixels at 4.5";
        }
        button->setDown(false);
    }
    g_darkTheme = wasDark;
}

TEST_F(Options, TwoDrawingsOfTwoTabsEachKeepEveryValueWithItsPartThroughSortsAndModeChanges)
{
    // Both drawings have parts "U1" and "U2" with pins of the same names, listed last pin first.
    const auto reversed = [](int drawing, const QString &part) {
        auto pins = MeasureFixtures::pinList(drawing, part, {"A", "B", "C"}, {"100", "200", "300"});
        // Whole entries are turned round, so a pin keeps its net and reference: row 0 is pin "3"
        // on net C with 300.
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
    // Looks a value up by pin name, so the checks hold in either row order; a missing pin gives a
    // text that no expected value equals.
    const auto valueOf = [&](int d, int tab, const QString &pin) {
        const PinTable *table = pages[d].table(tab);
        const qsizetype row = table->pins().indexOf(pin);
        return row < 0 ? QStringLiteral("no pin") : table->values().value(row);
    };
    // The four tabs get 110, 120, 210 and 220 for resistance and 1.1, 1.2, 2.1 and 2.2 for
    // voltage, so a value in the wrong tab or drawing betrays where it came from.
    const auto resistance = [](int d, int tab) { return QString::number(100 * (d + 1) + 10 * (tab + 1)); };
    const auto voltage = [](int d, int tab) { return QStringLiteral("%1.%2").arg(d + 1).arg(tab + 1); };
    for (int d = 0; d < 2; ++d) {
        for (int tab = 0; tab < 2; ++tab) {
            PinTable *table = pages[d].table(tab);
            table->item(int(table->pins().indexOf("1")), PinTable::ValueColumn)->setText(resistance(d, tab));
        }
    }

    // Page 0 is sorted and page 1 is not when the mode changes, so the two go into the switch with
    // opposite row orders.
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
    // Page 1 is sorted while voltage is shown. Its resistance values were typed under the old row
    // order and must come back by pin, not by row.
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
